#pragma once
// Sperrmarken für den Netzbetrieb: leere Dateien "*.def", deren bloßes Dasein einen
// Bereich oder ein Kind als "in Bearbeitung" kennzeichnet.
#include <QString>

// Kind nr sperren (0 = Neueintrag, Marke im Arbeitsordner); false bei bestehender Sperre.
bool Adr_Sperren(int nr);
bool Adr_Entsperren(int nr);

bool Grup_Sperren();
bool Grup_Entsperren();
bool Kont_Sperren();
bool Kont_Entsperren();
bool Mitarb_Sperren();
bool Mitarb_Entsperren();
bool Kal_Sperren();
bool Kal_Entsperren();
bool Fin_Sperren();
bool Fin_Entsperren();

// Gibt es die Marke (z. B. "gru.def") im Arbeitsordner?
bool Sperre_vorhanden(const QString& marke);

// Löscht alle Marken des Arbeitsordners und aller Kinderordner (nach Abstürzen).
void Netzverwaltung_zuruecksetzen();
