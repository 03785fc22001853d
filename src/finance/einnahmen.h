#pragma once
// Einnahmenbuch: Zeilen der Einnahmen-Übersicht mit den Leistungen ihrer Ketten, Summen eines
// Satzes und der Vorschlag der nächsten Rechnungsnummer. auf.dat wird in Blöcken gelesen,
// lst.dat je Füllen einmal geöffnet.
#include "finance/zeitraum.h"

#include <QList>
#include <QStringList>

struct AufSatz;

// Spalten der Einnahmen-Übersicht
namespace Einnahmespalte {
enum { Name, PLZOrt, Kind, Datum, EUR, Prozent, ReNr, BezDatum, Anz, Leistungen, ix, deakt, Anzahl };
}
QStringList Einnahmen_Titel();

bool Ist_Einnahme(const AufSatz& a);

// "2419-007": zwei Jahresziffern des Rechnungsdatums, Satz zweistellig, "-", Nummer dreistellig;
// leer für ReNr < 1
QString Einnahmen_ReNr_Text(const AufSatz& a);

// ReTitel[1] + ": " + die ersten Zeilen der Leistungen mit "; " getrennt; beginnt der Text mit
// der Vorsilbe (nicht leer), fällt sie weg.
QString Einnahmen_Leistungstext(const QString& titel, const QStringList& zeilen, const QString& vorsilbe);

// Zeile der Übersicht; zeilen = erste Zeilen der Leistungen, ganz = false bei beschädigter Kette
QStringList Einnahmen_Zeile(const AufSatz& a, int ix, const QStringList& zeilen, bool ganz, const QString& vorsilbe);

// Anhang an der Leistungsspalte einer Kette, die nicht bis zum Ende gelesen werden konnte
inline const QString KetteUnvollstaendigText = QStringLiteral(" … (Leistungskette beschädigt)");

// Satzauswahl der Übersicht: ein Satz (19, 16, 7, 5, 0), alle (-1) oder offene Rechnungen (-99)
inline constexpr int Einnahmen_Alle = -1;
inline constexpr int Einnahmen_Offene = -99;

struct Einnahmen_Liste
{
    QList<QStringList> zeilen;
    QList<int> beschaedigt; // Einträge, deren Kette beschädigt ist oder nicht ganz lesbar war
    bool ok = true;         // false: auf.dat oder lst.dat ließ sich nicht öffnen oder lesen (gemeldet)
};

// Alle Einnahmen zu den Filtern in Indexfolge. Öffnet und schließt auf.dat und lst.dat;
// beschädigte Ketten werden einmal gemeinsam gemeldet.
Einnahmen_Liste Einnahmen_Zeilen(const Zeitraumfilter& zeitraum, int satzauswahl, bool nur_storniert,
                                 const QString& vorsilbe);

struct Einnahmen_Summe
{
    double brutto = 0;
    double mwst = 0;
    double netto = 0;
};

// Summe der Bruttobeträge der nicht stornierten Einnahmen zum Satz im Zeitraum (A_Zeitraum);
// deaktivierte zählen mit. false, wenn die Felder keinen Zeitraum ergeben.
bool Einnahmen_Summieren(const QString& monat, const QString& quartal, const QString& jahr, int satz,
                         Einnahmen_Summe& ergebnis);

// Vorschlag der Rechnungsnummer für eine neue Einnahme zum Satz: ReNr der zuletzt angehängten
// Einnahme dieses Satzes + 1 (Ausgaben und andere Sätze zählen nicht, Eintrag 0 zählt mit);
// 1, wenn es keine gibt. auf.dat muss offen sein; -1 nach einem (gemeldeten) Lesefehler.
int Einnahmen_Neu_ReNr(int satz);
