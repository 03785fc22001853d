#pragma once
// Geldbeträge (double in Euro): Runden auf Cent, Texte mit Komma, Tausenderpunkten und Euro.
#include <QString>

// Rundet stellenweise von der fünften zur zweiten Nachkommastelle, jeweils halb vom Nullpunkt
// weg (2.3449 → 2.35). Beträge über 180000 und nicht endliche Werte bleiben unverändert.
double A_Runden(double betrag);
// "1234,50"; "0,00" für 0 und für nicht endliche Werte; nie "-0,00"
QString A_Betrag_Text(double betrag);
// "1.234,50 €"
QString A_Euro_Text(double betrag);
// Eurozeichen durch "EUR" ersetzt
QString A_EUR_Text(const QString& text);
// Im Bruttobetrag enthaltene Steuer zum Satz in Prozent, gerundet; 0 bei Satz -100
double A_MwSt_Anteil(double brutto, double satz);
// Erstes "," wird "."; keine Zahl ergibt 0. Nicht gerundet.
double A_Text_zu_Betrag(const QString& text);
