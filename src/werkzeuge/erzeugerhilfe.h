#pragma once
// Gemeinsames der Erzeuger: Zufall mit fester Saat, Namen und Orte, Datumsrechnung,
// Sätze füllen und über die Satzprozeduren schreiben.
#include "storage/saetze.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <random>

// Zufall mit fester Saat. Eigene Abbildung auf Bereiche statt std::uniform_int_distribution,
// deren Ergebnisse von der Standardbibliothek abhängen: so bleiben die Daten überall gleich.
class Zufall
{
public:
    explicit Zufall(std::uint32_t saat) : r_(saat) {}
    // von … bis einschließlich
    int zahl(int von, int bis) { return von + int(r_() % std::uint32_t(bis - von + 1)); }
    bool prozent(int p) { return zahl(1, 100) <= p; }
    template <typename T>
    const T& wahl(const QList<T>& liste)
    {
        return liste.at(zahl(0, int(liste.size()) - 1));
    }

private:
    std::mt19937 r_;
};

struct Ort
{
    QString name;
    int plz; // wie gespeichert: führende 0 als +100000
};

namespace Namen {
extern const QStringList Jungen;
extern const QStringList Maedchen;
extern const QStringList Frauen;
extern const QStringList Maenner;
extern const QStringList Nachnamen;
extern const QStringList Strassen;
extern const QList<Ort> Orte;
} // namespace Namen

// Umlaute und ß für E-Mail-Adressen umschreiben, klein
QString Ascii_klein(const QString& text);
// Straße mit Hausnummer
QString Strasse_zufaellig(Zufall& z);
// Fiktive Telefonnummer (Vorwahl 01234)
QString Telefon(Zufall& z);
// Betrag mit Komma und zwei Stellen ("3,80")
QString Betrag_text(double betrag);
// "März 2025"
QString Monat_text(int datum);

// Datumsrechnung über QDate
int Tage_dazu(int datum, int tage);
int Monatserster(int datum, int monate_dazu);
bool Werktag(int datum); // Montag bis Freitag
int Werktage_im_Monat(int datum);

// Kind mit Eltern, Adresse(n), Geburtstag im Altersbereich, Risiken, Essen, Anmerkung
struct Kindvorgaben
{
    QString gruppe;
    int alter_von = 1;
    int alter_bis = 6;
    QStringList risiken, krankheiten, essen, anmerkungen;
};
TAdrRec Kind_zufaellig(Zufall& z, const Kindvorgaben& v, int heute);
// Geschwister: Eltern und Anschriften von vorbild, eigener Vorname und Geburtstag
TAdrRec Kind_Geschwister(Zufall& z, const TAdrRec& vorbild, const Kindvorgaben& v, int heute);

// Anwendersatz (Satz 0 von anw.dat): fiktive Anschrift und Bank, beide Passwörter leer
bool Anwender_schreiben(const QString& name);

// Schreibt das Kind nr in seinen Ordner (Adr_Open_RW, Adr_Schreiben, Adr_Close)
bool Kind_speichern(int nr, const TAdrRec& kind);

// Mitarbeiter und Kontakte
TMitRec Mitarbeiter_zufaellig(Zufall& z, const QString& aufgabe, const QString& anmerkung);
TKonRec Kontakt(Zufall& z, const QString& name, const QString& zusatz, const QString& anmerkung);

// Anhängen an die jeweils offene Datei (zählt den Zähler hoch)
bool Gruppe_anhaengen(const TGruRec& g);
bool Mitarbeiter_anhaengen(const TMitRec& m);
bool Kontakt_anhaengen(const TKonRec& k);
bool Vorlage_anhaengen(int modus, const TVorlRec& v);
bool Eintrag_anhaengen(const AufSatz& a, int& index);

// Farbschablonen 1.–7.1.2001: Frühdienst, Mittagessen, Mittagsschlaf, Spätdienst, feste
// Termine einzelner Wochentage; Wochenende grau
TKalRec Farbschablone(int wochentag_1_bis_7);
