#pragma once
// Kalenderdatei kal.dat: Tagesseiten in Datumsfolge, sieben Farbschablonen (1.–7.1.2001),
// Suchen einer Seite, Einsortieren, Seitenlisten und Volltextsuche. Ganze Durchläufe lesen
// blockweise (ein Aufruf je Block statt je Seite).
#include "storage/saetze.h"

#include <QColor>
#include <QString>
#include <QStringList>

// Erste und letzte erlaubte Seite; die Woche 1.–7.1.2001 sind die Farbschablonen
constexpr int Kal_Erster_Tag = 20010101;
constexpr int Kal_Letzter_Tag = 21991231;
constexpr int Kal_Schablone_Erste = 20010101;
constexpr int Kal_Schablone_Letzte = 20010107;

inline bool Kal_ist_Schablone(int datum) { return datum >= Kal_Schablone_Erste && datum <= Kal_Schablone_Letzte; }
inline bool Kal_Datum_erlaubt(int datum) { return datum >= Kal_Erster_Tag && datum <= Kal_Letzter_Tag; }

// Datum der Farbschablone zum Wochentag eines Datums (Montag → 20010101 … Sonntag → 20010107);
// 0, wenn die Zahl kein Datum ist.
int Kal_Schablonendatum(int datum);

// Leerer Seitensatz: Datum 0, Reservebytes 0, alle Zellen leer.
void Kal_Seite_leeren(TKalRec& seite);

// Seite suchen: von der letzten Seite rückwärts bis zu einer mit diesem Datum (kal.dat ist offen).
// Nicht gefunden oder Lesefehler: seite ist geleert. lesefehler meldet, ob ein Lesen scheiterte
// (Meldung ist dann gezeigt).
bool Kal_Seite_finden(int datum, TKalRec& seite, bool* lesefehler = nullptr);
// Schablone suchen: von vorn, über die anderen Schablonen hinweg bis zur ersten anderen Seite.
// Nicht gefunden oder Lesefehler: schablone ist geleert.
bool Kal_Schablone_finden(int schablonendatum, TKalRec& schablone);
// Seite speichern: gleiches Datum wird überschrieben, sonst vor der ersten späteren Seite
// eingefügt (die folgenden rücken eins auf) oder angehängt; Kal_Anzahl wächst dann um eins.
// Ein gescheitertes Lesen oder Schreiben beendet den Vorgang (Meldung ist gezeigt).
bool Kal_Seite_speichern(const TKalRec& seite);

// Seitenliste des Monatsfensters: alle Seiten in Dateifolge, Schablonen mit " Farbschablone",
// z. B. "5.3.2024 (Di)". Öffnet und schließt kal.dat selbst.
QStringList Kal_Seitenliste();
// Liste des Hauptfensters: wie oben, aber ohne die Schablonen.
QStringList Kal_Tagesliste();
// Volltextsuche (Groß-/Kleinschreibung genau) in allen Seiten ab 1.1.2002, Zeilen 1–48,
// Spalten 1–7; je Treffer-Seite ihr Datumstext einmal. Ein leerer Begriff findet nichts.
// abgebrochen meldet, ob kal.dat nicht zu öffnen oder nicht zu lesen war (Meldung ist gezeigt;
// die Suche sagt dann nichts weiter).
QStringList Kal_Suchen(const QString& begriff, bool* abgebrochen = nullptr);

// Farbwörter der Schablonen ("grün", "purpur", "olive", "gelb", "blau", "grau", "rot"),
// genau verglichen; ungültige Farbe für jeden anderen Text.
QColor Kal_Farbe(const QString& wort);
QStringList Kal_Farbwoerter();

// Eintrag für eine Zelle: höchstens 35 Bytes UTF-8, an einer Zeichengrenze gekürzt.
// gekuerzt meldet, ob etwas abgeschnitten wurde.
QString Kal_Zelle_kuerzen(const QString& text, bool* gekuerzt = nullptr);
