#pragma once
// Übersetzung der Fehlernummern des Systems in die Codes der deutschen Fehlertexte.
#include <QString>

// Richtung des Zugriffs: EIO beim Lesen ist 100, beim Schreiben 101.
enum class Zugriff { Lesen, Schreiben, Sonstiges };

// errno → Code der Fehlertexttabelle; unbekannte Nummern bleiben, wie sie sind.
int Fehlercode_aus_errno(int fehler, Zugriff zugriff = Zugriff::Sonstiges);

// Text des Systems zu einer Nummer (für Codes ohne eigenen Text).
QString System_Fehlertext(int code);
