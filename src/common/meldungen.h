#pragma once
// Meldungen, Fragen, Töne und Sanduhr über die Oberflächendienste.
#include <QString>

void A_Info(const QString& text);
void A_Warnung(const QString& text);
void A_Fehler(const QString& text);
bool A_Abfrage(const QString& text);
void A_Ton();
void A_Ton_Ausruf();
void A_Sanduhr_an();
void A_Sanduhr_aus();

// Hinweis, dass das Laufwerk von pfad keine Dateisperren kennt; erscheint einmal je Programmlauf.
void Sperren_fehlen_melden(const QString& pfad);
void Sperrhinweis_zuruecksetzen(); // für Tests

// Zeilentrenner innerhalb von Meldungstexten (Wagenrücklauf)
inline const QString CR = QStringLiteral("\r");

// Fehlertext zu einem Ein-/Ausgabe- oder Systemcode
QString Dateifehler_Text(int code);
// name + CR + Fehlertext + CR + zusatz
QString Dateifehler_Meldung(const QString& name, int code, const QString& zusatz);
