#pragma once
// Rechnung und Mahnung einer Einnahme auf dem Zeilendrucker (DruckerName): Briefkopf rechts,
// Absenderzeile und Anschrift für das Fenster des Umschlags, Nummer und Datum, Überschrift,
// Text, Leistungszeilen mit Preisen, Summen, Zahlungssatz, Bank- und Steuerzeilen; danach die
// Chronik. Positionen in Geräteeinheiten (1/600 Zoll).
#include "storage/saetze.h"

#include <QString>

// Art des Belegs (Optionsfelder RBRechn, RBMahn, RBLMahn)
inline constexpr int Beleg_Rechnung = 0;
inline constexpr int Beleg_Mahnung = 2;
inline constexpr int Beleg_LetzteMahnung = 3;

// Spalten und Abstände
inline constexpr int Rechnung_X_Kopf = 3400;     // Briefkopf, Nummer und Datum, Bank und Steuer
inline constexpr int Rechnung_X_Anschrift = 600; // Absenderzeile und Anschrift
inline constexpr int Rechnung_X_Ueberschrift = 2200;
inline constexpr int Rechnung_X_Text = 500;      // Text und Leistungszeilen
inline constexpr int Rechnung_X_Preise = 4600;   // rechte Kante der Preise und Summen
// Unterer Rand: eine Zeile, die darüber hinausginge, kommt auf die nächste Seite
inline constexpr int Rechnung_Unterer_Rand = 420;

// "Rechnung", "Mahnung", "Letzte Mahnung" (jede andere Art gilt als Rechnung)
QString Rechnung_Ueberschrift(int art);

// "Rechnungsnummer: " + Jahr des Drucktags (zwei Stellen) + Steuersatz + "-" + ReNr
// (dreistellig): 257-012 am 10.1.2025 für 7 % und ReNr 12.
QString Rechnung_Nummernzeile(const AufSatz& auf);

// Druckdatum: ReDatum, außer ein abweichendes Datum ist eingetragen und ist ein anderes.
// false, wenn der abweichende Text kein gültiges Datum ist: dann wird nicht gedruckt.
bool Rechnung_Druckdatum(int ReDatum, const QString& abweichend, int& druckdatum);

// Was der Druck vom Einnahmefenster braucht
struct Rechnung_Eingaben
{
    AufSatz auf = AufSatz::leer(); // der Eintrag, wie er eben gespeichert wurde
    int eintrag = -1;              // sein Index in auf.dat (Meldung einer beschädigten Kette)
    double netto = 0;              // Netto-Summe des Fensters (Leist_Summen)
    int art = Beleg_Rechnung;
    int druckdatum = 0;            // Rechnung_Druckdatum; unter 1: leere Datumszeile
    QString datum_text;            // Text von EDatum für die Chronik (leer: aus ReDatum)
    QString renr_text;             // Text von EReNr für die Chronik (leer: aus ReNr)
};

// Liest die Leistungskette (lst.dat wird geöffnet und wieder geschlossen), druckt den Beleg
// und trägt ihn in die Chronik ein. true nur, wenn der Auftrag vollständig abgeschlossen ist.
// Lässt sich die Kette nicht ganz lesen, beginnt kein Auftrag: die Lesemeldung und eine
// Warnung, dass nicht gedruckt wurde, sind gezeigt. Fehlt der Drucker oder misslingt das
// Abschließen, hat der Zeilendruck gewarnt. In allen Fehlerfällen keine Chronik.
// Was nicht auf eine Seite passt, geht auf weiteren Seiten weiter, jede mit der Nummernzeile.
bool Rechnung_drucken(const Rechnung_Eingaben& e, const TAnwRec& anwender);
