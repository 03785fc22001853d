#pragma once
// Betragsaufstellung für die Steuererklärung: die einzelnen Bruttobeträge einer Übersicht
// untereinander, Spalte um Spalte, dann Summe, enthaltene Steuer und Netto. Dient der
// Ausgaben- und der Einnahmen-Übersicht.
#include <QString>

class Rastermodell;

enum class Buch { Einnahmen, Ausgaben };

// Spalten des Rasters, die die Aufstellung liest
inline constexpr int Steuer_Betragsspalte_Einnahmen = 4;
inline constexpr int Steuer_Betragsspalte_Ausgaben = 3;
inline constexpr int Steuer_Stornospalte = 7;
inline const QString StornoText = QStringLiteral("#Storno#");

// Geräteeinheiten: Anfang der ersten Spalte, Abstand der Spalten; eine neue Spalte beginnt,
// wenn Druck_Zeilennummer diese Grenze überschreitet
inline constexpr int Steuer_X = 500;
inline constexpr int Steuer_Spaltenabstand = 530;
inline constexpr int Steuer_Zeilengrenze = 62;

// Titel: "Ausgaben 3.2024 19 % gesamt" bzw. mit Rubrik statt " gesamt"
QString Steuerbetraege_Titel(const QString& monat, const QString& jahr, const QString& rubrik, int satz, Buch buch);

// Druckt die Aufstellung auf dem Zeilendrucker (DruckerName). rubrik leer = keine Rubrik.
void Steuerbetraege(const QString& monat, const QString& jahr, const QString& rubrik, int satz, Buch buch,
                    const Rastermodell& raster);
