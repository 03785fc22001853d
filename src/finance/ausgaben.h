#pragma once
// Ausgabenbuch: Zeilen der Ausgaben-Übersicht und ihre Summen, aus auf.dat in einem Durchgang
// mit dem Blockleser gelesen.
#include "finance/zeitraum.h"

#include <QList>
#include <QStringList>
#include <functional>

struct AufSatz;

// Spalten der Ausgaben-Übersicht
namespace Ausgabenspalte {
enum { Name, Posten, Beschreibung, EUR, Prozent, Netto, MwSt, Datum, Typ, ix, deakt, Anzahl };
}
QStringList Ausgaben_Titel();

bool Ist_Ausgabe(const AufSatz& a);
// Eine Zeile der Übersicht zum Eintrag mit Index ix
QStringList Ausgaben_Zeile(const AufSatz& a, int ix);

// Alle Ausgaben, die zu den Filtern passen, in Indexfolge. satz -1 = alle Sätze; rubrik < 1 =
// alle Rubriken. Öffnet und schließt auf.dat; ein Lesefehler beendet die Liste (gemeldet).
QList<QStringList> Ausgaben_Zeilen(const Zeitraumfilter& zeitraum, int satz, int rubrik);

struct Ausgaben_Summe
{
    double brutto = 0;
    double mwst = 0;
    double netto = 0;
};

// Summe der Bruttobeträge zum Satz im Zeitraum (A_Zeitraum); rubrik < 1 = alle Rubriken.
// false, wenn die Felder keinen Zeitraum ergeben (dann geschieht nichts).
bool Ausgaben_Summieren(const QString& monat, const QString& quartal, const QString& jahr, int satz, int rubrik,
                        Ausgaben_Summe& ergebnis);
// Summe der je Eintrag gerundeten Steuer aller Ausgaben im Zeitraum; false ohne Zeitraum.
bool Ausgaben_MwSt_alle(const QString& monat, const QString& quartal, const QString& jahr, double& mwst);

// Geht alle Einträge von auf.dat der Reihe nach durch (Blockleser); false nach einem
// gemeldeten Öffnungs- oder Lesefehler. Öffnet und schließt die Datei selbst.
bool Auf_alle_lesen(const std::function<void(int, const AufSatz&)>& je_eintrag);
