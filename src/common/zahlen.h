#pragma once
// Zahlen aus Texten lesen, Zahlen als Text, Bitmengen der Merkmalwörter.
#include <QString>
#include <cstdint>
#include <optional>

// Ganze Zahl: Leerzeichen davor/danach erlaubt, ein Vorzeichen, sonst nur Ziffern 0–9.
// Leer, anderes oder über 64 Bit: keine Zahl.
std::optional<qint64> Ganzzahl_lesen(const QString& text);
// Wie Ganzzahl_lesen, aber nur im Bereich von int32.
std::optional<qint32> Ganzzahl32_lesen(const QString& text);
// Dezimalzahl mit "." als Trenner (12, 12.5, .5, 12.), Vorzeichen und Leerzeichen wie oben;
// ohne Exponent, nur endliche Werte.
std::optional<double> Dezimalzahl_lesen(const QString& text);

// Erstes "," wird ".", dann als Dezimalzahl gelesen; keine Zahl ergibt 0.
double A_Text_zu_Zahl(const QString& text);
// Dezimaltext einer ganzen Zahl ohne Leerzeichen
QString A_Zahl_Text(qint32 zahl);

// Bitmengen: Bit n (ab 1 gezählt) hat den Wert 2^(n-1). Ein n außerhalb des Worts
// ändert nichts und gilt als nicht gesetzt.
bool A_Bit_gesetzt(qint64 wert, int n);
void A_Bit_setzen(std::uint16_t& wort, int n);
void A_Bit_setzen(std::int32_t& wort, int n);
void A_Bit_setzen(std::uint32_t& wort, int n);
void A_Bit_loeschen(std::uint16_t& wort, int n);
void A_Bit_loeschen(std::int32_t& wort, int n);
void A_Bit_loeschen(std::uint32_t& wort, int n);
void A_Bit_schreiben(std::uint16_t& wort, int n, bool wert);
void A_Bit_schreiben(std::int32_t& wort, int n, bool wert);
void A_Bit_schreiben(std::uint32_t& wort, int n, bool wert);
