#pragma once
// Oberflächendienste nach Drehbuch: zeichnet Meldungen und Töne auf, beantwortet Fragen und
// Eingaben aus Warteschlangen, ruft beim modalen Zeigen eines Fensters den für seine Klasse
// hinterlegten Ablauf auf. Ein unerwarteter Dialog lässt den laufenden Test scheitern (mit
// Datei und Zeile des Tests), ebenso eine Antwort, die am Ende des Tests übrig ist.
#include "common/oberflaeche.h"

#include <QList>
#include <QMap>
#include <QQueue>
#include <functional>

struct Ereignis
{
    enum Art { Info, Warnung, Fehler, Abfrage, Eingabe, Ton, TonAusruf, Fenster, Url, Programm, Beendet };
    Art art;
    QString text;
    bool verdeckt = false; // Eingabe: Text wird nicht angezeigt (Passwort)
};

class TestOberflaeche final : public Oberflaeche
{
public:
    TestOberflaeche();
    ~TestOberflaeche() override;

    // Antworten für die nächsten Fragen ("Ja" = true) und Eingaben (nullopt = Abbruch)
    QQueue<bool> antworten;
    QQueue<std::optional<QString>> eingaben;
    QQueue<QString> dateiwahl;   // Öffnen-Dialoge
    QQueue<QString> speicherwahl; // Speichern-Dialoge
    // Ablauf beim modalen Zeigen eines Fensters, nach Klassenname; Rückgabe = Ergebnis von exec
    QMap<QString, std::function<int(QObject*)>> fensterablauf;

    QList<Ereignis> ereignisse;
    bool beendet = false;
    int beendet_code = -1;
    QString zwischenablage;
    // Antwort auf das Öffnen von Adressen (false = kein zugeordnetes Programm)
    bool url_ergebnis = true;
    // Standardbrowser des Systems als voller Pfad; leer = keiner bekannt
    QString browser;

    // Datei:Zeile im Test, die der letzte vom Drehbuch gemeldete Fehler nannte
    QString fehlerort;

    // Nur die Meldungen (Info, Warnung, Fehler) als Texte
    QStringList meldungen() const;
    QStringList texte(Ereignis::Art art) const;
    int anzahl(Ereignis::Art art) const;
    void leeren();

    void meldung(MeldungsArt art, const QString& text) override;
    bool abfrage(const QString& text) override;
    bool eingabe(const QString& titel, const QString& frage, QString& wert, bool verdeckt) override;
    void ton(TonArt art) override;
    void sanduhr(bool an) override;
    int fenster_zeigen(QObject* fenster) override;
    bool url_oeffnen(const QUrl& adresse) override;
    bool programm_starten(const QString& programm, const QStringList& argumente) override;
    QString datei_oeffnen_dialog(const QString& titel, const QString& ordner, const QString& filter) override;
    QString datei_speichern_dialog(const QString& titel, const QString& ordner, const QString& filter) override;
    void zwischenablage_setzen(const QString& text) override;
    QString zwischenablage_text() override;
    void programm_beenden(int code) override;
    bool browser_ermitteln(QString& ordner, QString& programm) override;

    int sanduhr_tiefe = 0;

private:
    void scheitern(const QString& text);
    Oberflaeche* vorher_ = nullptr;
};
