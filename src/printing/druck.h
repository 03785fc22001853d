#pragma once
// Listendruck über dr.txt und Zeilendruck (Rechnungen, Aufstellungen) auf dem Drucker
// DruckerName. Positionen in Geräteeinheiten von 1/600 Zoll.
#include "printing/druckausgabe.h"

#include <QString>

// ---- Listendruck ----

inline const QString Listendatei = QStringLiteral("dr.txt");
inline constexpr int Liste_Zeilen_je_Seite = 114;
inline constexpr int Liste_Zeichen_je_Zeile = 155;
inline constexpr int Liste_Zeilenabstand = 60;

// Legt dr.txt neu an (oder leert sie) und hält sie zum Schreiben offen; andere Schreiber
// werden abgewiesen. false nach Warnung.
bool A_Liste_oeffnen();
// Schreibt den Text als eine Zeile (UTF-8, CR LF). false nach Warnung.
bool A_Liste_schreiben(const QString& text);
// Schließt dr.txt; eine nicht offene Datei ist kein Fehler.
void A_Liste_schliessen();
// Druckt dr.txt in Courier New 6 pt; Fehler werden gemeldet, nicht zurückgegeben.
void A_Liste_drucken(const QString& titel);

// Teilt eine Zeile in Stücke von höchstens n Zeichen (Schriftzeichen, nicht Bytes);
// eine leere Zeile gibt ein leeres Stück.
QStringList Liste_Stuecke(const QString& zeile, int n = Liste_Zeichen_je_Zeile);

// ---- Zeilendruck ----

// Zustand, den die Aufrufer zwischen den Zeilen lesen und ändern dürfen
extern int Druck_Y;            // Oberkante der nächsten Zeile
extern int Druck_Zeilenhoehe;  // Abstand der Zeilen
extern int Druck_Zeilennummer; // Nummer der nächsten Zeile, ab 1
// Schrift der nächsten Zeilen (Name, Größe, Stil)
extern Druckschrift Druck_Schrift;

void A_Druck_beginnen(const QString& titel);
void A_Druck_Zeile(int x, const QString& text);
void A_Druck_Zeile_fett(int x, const QString& text);
void A_Druck_Zeile_rechts(int x, const QString& text);
void A_Druck_Leerzeile();
// Ende des Auftrags; false, wenn keiner lief oder er misslang (dann mit Warnung).
bool A_Druck_beenden();
// Verwirft den laufenden Auftrag (nichts wird gedruckt, keine PDF-Datei bleibt).
void A_Druck_abbrechen();
// Neue Seite im laufenden Auftrag; Druck_Y := 0, die Zeilennummer zählt weiter.
void A_Druck_Seitenumbruch();
// Läuft ein Auftrag des Zeilendrucks?
bool A_Druck_laeuft();
// Bedruckbare Höhe der Seite des laufenden Auftrags (ohne Auftrag: A4)
int Druck_Seitenhoehe();
// Gedruckte Breite des Textes in der Schrift Druck_Schrift (Geräteeinheiten)
int Druck_Textbreite(const QString& text);

// Tests und Programmstart: dr.txt zu, Auftrag verworfen, Zustand wie nach dem Start.
void Druck_zuruecksetzen();
