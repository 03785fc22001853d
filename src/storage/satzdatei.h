#pragma once
// Mechanik aller Datendateien: Öffnen, Satz i lesen/schreiben, Zähler, Offen-Merker, Schließen.
// Je Datei gibt es genau eine Instanz im ganzen Programm (katalog.h); ihre Meldungstexte
// stehen in einer Tabelle.
#include "platform/rohdatei.h"

#include <QByteArray>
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
    friend class Satzleser;
public:
    Satzdatei(QString name, int satzgroesse, Dateiart art, bool hat_offen_merker, Satzdatei_Texte texte,
              std::function<QString(const void*)> zusatz = {});

    // Öffnet die bestehende Datei pfad; bei Satzdateien immer schreibend und gesperrt.
    bool oeffnen(const QString& pfad, bool schreibend, const QString& ordner = {});
    // Wie oeffnen, legt die Datei aber leer an, wenn es sie nicht gibt.
    bool oeffnen_oder_anlegen(const QString& pfad, bool schreibend, const QString& ordner = {});
    bool lesen(int i, void* puffer);
    // Liest die Sätze erster … erster+anzahl−1 mit einem Aufruf (alle innerhalb des Zählers);
    // Meldungen wie lesen(), mit dem Index des ersten Satzes.
    bool lesen_mehrere(int erster, int anzahl, void* puffer);
    bool schreiben(int i, const void* puffer);
    // Liest anzahl Sätze ab Satz i ohne Bereichsprüfung und ohne Meldung (für Aufrufer, die
    // selbst melden und reparieren); 0 oder Fehlercode, hinter dem Dateiende 100.
    int roh_lesen(int i, void* puffer, int anzahl = 1);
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

// Liest eine offene Satzdatei von vorn nach hinten in großen Blöcken (ein Aufruf je Block statt
// je Satz: auf einem Netzlaufwerk ist jeder Aufruf ein Weg über das Netz). Sprünge (Ketten)
// lesen einzeln, außer der Satz liegt schon im Block.
class Satzleser
{
public:
    explicit Satzleser(Satzdatei& datei, int blockbytes = 256 * 1024);
    // Satz i der Reihe nach: aus dem Block, sonst wird der Block ab i geladen.
    bool lesen(int i, void* puffer);
    // Satz i außer der Reihe: aus dem Block, sonst ein einzelnes Lesen.
    bool holen(int i, void* puffer);
    // Nach Schreibzugriffen auf die Datei: Block verwerfen.
    void vergessen() { anzahl_ = 0; }

private:
    bool im_block(int i, void* puffer) const;
    Satzdatei& datei_;
    int block_saetze_;
    QByteArray block_;
    int erster_ = 0;
    int anzahl_ = 0;
};
