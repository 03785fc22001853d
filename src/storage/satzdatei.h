#pragma once
// Mechanik aller Datendateien: Öffnen, Satz i lesen/schreiben, Zähler, Offen-Merker, Schließen.
// Je Datei gibt es genau eine Instanz im ganzen Programm (katalog.h); ihre Meldungstexte
// stehen in einer Tabelle.
#include "platform/rohdatei.h"

#include <QString>
#include <functional>

// Meldungstexte einer Datei. Platzhalter: {i} Index, {n} Zähler, {code} Fehlercode,
// {text} Fehlertext, {meldung} Dateifehler_Meldung(Name, Code, ""), {ordner} Kindordner,
// {x} Zusatz aus dem Satz (z. B. Name). Leerer Text = keine Meldung.
struct Satzdatei_Texte
{
    QString offen;
    QString anlegen;
    QString nicht_offen;
    QString lesebereich;
    QString lesefehler;
    QString schreibbereich;
    QString schreibfehler;
    QString schliessen;
};

enum class Dateiart {
    Satzdatei, // immer Lesen+Schreiben, andere dürfen nur lesen (Sperre)
    Stromdatei // Lesen oder Lesen+Schreiben nach Wahl, keine Sperre
};

class Satzdatei
{
public:
    Satzdatei(QString name, int satzgroesse, Dateiart art, bool hat_offen_merker, Satzdatei_Texte texte,
              std::function<QString(const void*)> zusatz = {});

    // Öffnet die bestehende Datei pfad; bei Satzdateien immer schreibend und gesperrt.
    bool oeffnen(const QString& pfad, bool schreibend, const QString& ordner = {});
    // Wie oeffnen, legt die Datei aber leer an, wenn es sie nicht gibt.
    bool oeffnen_oder_anlegen(const QString& pfad, bool schreibend, const QString& ordner = {});
    bool lesen(int i, void* puffer);
    bool schreiben(int i, const void* puffer);
    void schliessen();

    // Für Tests: schließen ohne Meldung, Zähler auf 0.
    void zuruecksetzen();

    const QString& name() const { return name_; }
    int satzgroesse() const { return groesse_; }
    bool offen() const { return offen_; }
    // Zähler: vom Öffnen gesetzt, von anhängenden Aufrufern erhöht, bleibt nach dem Schließen.
    int anzahl = 0;

private:
    bool oeffnen_intern(const QString& pfad, bool schreibend, const QString& ordner, bool anlegen);
    QString text(const QString& muster, int i = 0, int code = 0, const QString& x = {}) const;
    void melden(const QString& muster, int i = 0, int code = 0, const QString& x = {}) const;

    QString name_;
    int groesse_;
    Dateiart art_;
    bool hat_offen_merker_;
    Satzdatei_Texte texte_;
    std::function<QString(const void*)> zusatz_;
    Rohdatei datei_;
    bool offen_ = false;
    QString ordner_;
};
