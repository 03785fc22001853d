#pragma once
// Datentest: zählt Kinder, Aufträge und Leistungszeilen und prüft, ob jede aktive
// Leistungszeile von der Kette des Auftrags erreicht wird, den ihr Stamm nennt, und jede
// Kette genau die aktiven Zeilen ihres Auftrags erreicht. Liest nur; Reparaturen macht
// die Rekonstruktion (Neu_Anlegen).

// Feste Kapazität der Zähllisten: mehr Aufträge oder Zeilen werden abgewiesen.
inline constexpr int Datentest_Max = 50000;

// a1/a2 Kinder aktiv/deaktiviert, a3/a4 Aufträge aktiv/deaktiviert, a5 aktive Zeilen,
// a6 über alle Ketten erreichte Zeilen, a7 freie Zeilen. true: ohne Abweichung zu Ende
// gelaufen; Abweichungen stehen in einer Meldung "Unstimmig:".
bool Datentest(int& a1, int& a2, int& a3, int& a4, int& a5, int& a6, int& a7);
