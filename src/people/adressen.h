#pragma once
// Mitarbeiter (mit.dat) und Kontakte (kon.dat): Übersichtstexte und Löschen über eine
// zweite Datei, die dann die erste ersetzt.
#include <QString>

struct TMitRec;
struct TKonRec;

// Kurzanschrift der Übersichten: (Land + " " ohne führende Leerzeichen) + PLZ + " " + Ort
QString Adresse_kurz(const QString& land, int plz, const QString& ort);
// Telefon der Mitarbeiterübersicht: Tel1 + " " + Tel2 ohne Leerzeichen außen
QString Mitarb_Tel_Text(const TMitRec& satz);
// Telefon der Kontaktübersicht: Tel1, bei Tel2 gefolgt von ",  " + Tel2
QString Kont_Tel_Text(const TKonRec& satz);

// Löscht den Satz index aus der zum Schreiben geöffneten Datei: alle anderen Sätze in die
// Zwischendatei (mit2.dat bzw. kont2.dat), die dann über die alte umbenannt wird; danach
// ist die Datei wieder zum Schreiben offen und der Zähler neu gezählt. Meldet Fehler selbst.
// Bei false ist die Datei unverändert, außer nur das Wiederöffnen scheiterte (dann ist der
// Satz gelöscht, die Datei aber zu: Mitarb_Datei.offen() / Kont_Datei.offen() sagt es).
bool Mitarb_Loeschen(int index);
bool Kont_Loeschen(int index);
