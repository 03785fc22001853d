#pragma once
// Schnittstelle zu allem, was der Benutzer sieht oder beantwortet: Meldungen, Fragen,
// Eingabefelder, Töne, Mauszeiger, modale Fenster, Datei- und Druckerdialoge, Zwischenablage,
// Öffnen von Dateien und Adressen, Programmende. Die echte Umsetzung zeigt Qt-Dialoge, die
// Testumsetzung spielt ein Drehbuch ab. Kein Fenster ruft Qt-Dialoge direkt.
#include <QString>
#include <QStringList>
#include <QUrl>

class QObject;

enum class MeldungsArt { Info, Warnung, Fehler };
enum class TonArt { Standard, Ausruf };

class Oberflaeche
{
public:
    virtual ~Oberflaeche() = default;

    virtual void meldung(MeldungsArt art, const QString& text) = 0;
    // Frage mit "Ja"/"Nein" und Titel "Abfrage"; true nur bei "Ja".
    virtual bool abfrage(const QString& text) = 0;
    // Einzeilige Eingabe; false bei Abbruch (wert bleibt dann unverändert).
    virtual bool eingabe(const QString& titel, const QString& frage, QString& wert, bool verdeckt) = 0;
    virtual void ton(TonArt art) = 0;
    virtual void sanduhr(bool an) = 0;
    // Zeigt ein Fenster (QDialog) modal und liefert dessen Ergebnis.
    virtual int fenster_zeigen(QObject* fenster) = 0;
    // Öffnet eine Datei oder Adresse mit dem zugeordneten Programm.
    virtual bool url_oeffnen(const QUrl& adresse) = 0;
    // Startet ein Programm mit Argumenten, ohne Befehlszeile und ohne zu warten.
    virtual bool programm_starten(const QString& programm, const QStringList& argumente) = 0;
    // Dateiauswahl; leerer Text bei Abbruch.
    virtual QString datei_oeffnen_dialog(const QString& titel, const QString& ordner, const QString& filter) = 0;
    virtual QString datei_speichern_dialog(const QString& titel, const QString& ordner, const QString& filter) = 0;
    virtual void zwischenablage_setzen(const QString& text) = 0;
    virtual QString zwischenablage_text() = 0;
    // Beendet das Programm (Rückgabewert des Prozesses): die Ereignisschleife endet, sobald der
    // Aufrufer zu ihr zurückkehrt; läuft sie noch nicht, endet sie gleich nach ihrem Anfang.
    virtual void programm_beenden(int code) = 0;
    // Standard-Webbrowser des Systems: ordner mit Trenner am Ende, programm = Dateiname;
    // false, wenn keiner bekannt ist (dann öffnet url_oeffnen die Adresse).
    virtual bool browser_ermitteln(QString& ordner, QString& programm) = 0;
};

// Die eingesetzte Umsetzung; ohne Einsetzen gilt eine stille, die nichts zeigt.
Oberflaeche& Dienste();
void Dienste_setzen(Oberflaeche* dienste);
