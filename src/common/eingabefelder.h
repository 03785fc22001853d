#pragma once
// Prüfungen der Eingabefelder und die kleinen Pfeile daneben. Eine falsche Eingabe färbt das
// Feld rein rot, piept und holt den Fokus ins Feld; eine richtige setzt die Farbe zurück.
#include <QtGlobal>

class QLineEdit;
class QWidget;

// Postleitzahl; "0…" mit fünf Zeichen wird + 100000 gespeichert. Fehler: Warnung 123.
qint32 A_PLZ_pruefen(QLineEdit* feld, bool& fehler);
// Ganze Zahl ≥ 0; leer gilt als 0.
qint32 A_Zahl_pruefen(QLineEdit* feld, bool& fehler);
// Wie A_Zahl_pruefen, aber höchstens 65535.
quint16 A_Wort_pruefen(QLineEdit* feld, bool& fehler);
// Datumszahl, 0 = leer, -1 = ungültig (Feld markiert, keine Meldung)
int A_Datum_pruefen(QLineEdit* feld);
// Betrag mit Komma oder Punkt; leer gilt als 0; nicht gerundet.
double A_Betrag_pruefen(QLineEdit* feld, bool& fehler);

// Zahl + 1; ein Ergebnis ≤ 0 (oder über int32) wird 0. Keine Zahl: nur ein Piepton.
void A_Plus(QLineEdit* feld);
// Zahl - 1, nie unter die Untergrenze. Keine Zahl: nur ein Piepton.
void A_Minus(QLineEdit* feld, int untergrenze);
// Datum einen Tag vor/zurück als T.M.JJJJ; ein ungültiges Datum wird markiert,
// ein leeres Feld piept nur.
void A_Tag_vor(QLineEdit* feld);
void A_Tag_zurueck(QLineEdit* feld);
// Quartal und Jahr ein Quartal vor/zurück; beide Felder müssen ganze Zahlen ≥ 0 sein.
void A_Quartal_vor(QLineEdit* quartal, QLineEdit* jahr);
void A_Quartal_zurueck(QLineEdit* quartal, QLineEdit* jahr);

// Die einheitliche Reaktion auf falsche Eingaben (rot, Piepton, Fokus) und ihr Gegenstück
void Feld_markieren(QLineEdit* feld);
// Nur die rote Farbe, ohne Ton und Fokus (wenn gleich eine Warnung mit eigenem Ton folgt)
void Feld_rot(QLineEdit* feld);
void Feld_normal(QLineEdit* feld);
bool Feld_ist_rot(const QLineEdit* feld);
// Alle roten Felder eines Fensters zurücksetzen (am Anfang jeder neuen Prüfung beim Speichern).
// Ein rotes Feld wird außerdem normal, sobald der Anwender darin etwas ändert.
void Markierungen_loeschen(QWidget* fenster);
