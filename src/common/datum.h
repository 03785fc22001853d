#pragma once
// Datumszahlen JJJJMMTT (20240315; 0 = kein Datum): bilden, zerlegen, lesen, schreiben,
// weiterzählen, Quartale, Alter, Wochentage. Sie werden als ganze Zahlen verglichen.
#include <QDate>
#include <QDateTime>
#include <QString>

// Jahr des Programmstarts; Vorgabe der Übersichten. Folgt einem gesetzten Heute.
extern int Aktuelles_Jahr;

// Heutiges Datum (Ortszeit) als Datumszahl.
int A_Heute();
// Für Tests: Heute festlegen (Datumszahl > 0) und zurück auf die Systemuhr.
void Heute_setzen(int datum);
void Heute_zuruecksetzen();

// Schaltjahr nach gregorianischer Regel
bool A_Schaltjahr(int jahr);
// Tage des Monats; 0 für einen Monat außerhalb 1–12
int A_Monatstage(int jahr, int monat);
// Datumszahl; 0 bei Jahr 0. Zweistellige Jahre: unter 90 → 20xx, 90–99 → 19xx.
// Was sich nicht als Datumszahl schreiben lässt (negativ, Tag/Monat über 99, zu groß), ergibt 0.
int A_Datum_bilden(int tag, int monat, int jahr);
// Alle vier Werte 0, wenn die Zahl weniger als acht Stellen hat.
void A_Datum_zerlegen(int datum, int& tag, int& monat, int& jahr2, int& jahr4);
// T.M.JJJJ; Tag oder Monat "00" wird "1"; leer für 0 (und negative Zahlen).
QString A_Datum_zu_Text(int datum);
// Liest "T.M.JJJJ", "TT.MM.JJ" usw. zurück (Anfang der Kalenderzeilen); 0, wenn es kein Datum ist.
int A_Datum_aus_Text(const QString& text);

// Nächster/voriger Tag. Zahlen, die kein achtstelliges Datum mit Monat 1–12 sind, und
// Schritte, die aus vier Jahresstellen führen würden, bleiben unverändert.
void A_Naechster_Tag(int& datum);
void A_Voriger_Tag(int& datum);
// n Tage später (n-mal A_Naechster_Tag); n ≤ 0 lässt das Datum, wie es ist.
int A_Tage_addieren(int datum, int n);

// Quartal weiter/zurück über Jahresgrenzen
void A_Naechstes_Quartal(int& quartal, int& jahr);
void A_Voriges_Quartal(int& quartal, int& jahr);
// Quartal 1–4 eines Monats; 0 für einen Monat außerhalb 1–12
int A_Quartal(int monat);
// Erster und letzter Tag; beide 0 bei einem Quartal außerhalb 1–4 oder unmöglichem Jahr
void A_Quartalsgrenzen(int quartal, int jahr, int& erster, int& letzter);
// Monat, Quartal oder ganzes Jahr aus den Texten der Übersichten; false, wenn sich kein
// Zeitraum ergibt (Jahr keine Zahl, Monat und Quartal zugleich, Monat nicht 1–12 usw.).
bool A_Zeitraum(const QString& monat, const QString& quartal, const QString& jahr, int& erster, int& letzter);

// "Sonntag" (0) bis "Samstag" (6); andere Nummern ergeben "Sonntag".
QString A_Wochentagsname(int index);
// Wochentag eines Datums; leer, wenn die Zahl kein Datum ist.
QString A_Wochentag(int datum);
// Tag eines Zeitwerts (Ortszeit); 0 für einen ungültigen
int A_Datum_aus_Zeitwert(const QDateTime& zeit);
int A_Datum_aus_Zeitwert(const QDate& tag);
// Alter in ganzen Jahren heute; 0 vor 1800 und für ein Geburtsdatum nach heute
int A_Alter(int geburtsdatum);
// Alter als Text; leer für Geburtsdatum 0
QString A_Alter_Text(int geburtsdatum);

// Datumstexte der Eingabefelder:
// T.M.JJJJ ohne führende Nullen (Tag 00 bleibt "0"); leer für Zahlen < 1
QString A_Datum_Text(int datum);
// TT.MM.JJJJ; leer für Zahlen < 1
QString A_Datum_Text_lang(int datum);
// Tag 1 bis Monatslänge, Monat 1–12; zweistellige Jahre werden erweitert.
bool A_Datum_gueltig(int tag, int monat, int jahr);
// Quartal 1–4 des Monats einer Datumszahl (0 ohne Monat)
int A_Quartal_von(int datum);
// Eingabe zu Datumszahl: 0 = leer, -1 = ungültig
int A_Text_zu_Datum(const QString& text);
