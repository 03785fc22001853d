#pragma once
// Sperrmarken für den Netzbetrieb: leere Dateien "*.def", deren bloßes Dasein einen
// Bereich oder ein Kind als "in Bearbeitung" kennzeichnet.
//
// Jede Marke wird ausschließlich angelegt (O_EXCL): gibt es sie schon, hat ein anderer
// Arbeitsplatz oder ein anderes Fenster den Bereich, und das Sperren wird mit dem Text des
// Bereichs abgewiesen. Entsperren löscht nur eine Marke, die dieses Programm selbst angelegt
// hat; die Marke eines anderen Arbeitsplatzes bleibt unberührt.
#include <QString>

// Abweistexte der Bereiche ("… in Bearbeitung und daher gesperrt. Abbruch.")
extern const QString GruppeGesperrtText;
extern const QString KontaktGesperrtText;
extern const QString MitarbeiterGesperrtText;
extern const QString KalenderGesperrtText;
extern const QString FinanzGesperrtText;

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

// Allgemein: Marke (Pfad relativ zum Arbeitsordner) ausschließlich anlegen. Gibt es sie,
// erscheint sperrtext als Info (leer = still) und das Ergebnis ist false; scheitert das
// Anlegen, erscheint "Fehler beim Anlegen von " + marke.
bool Marke_nehmen(const QString& marke, const QString& sperrtext);
// Löscht die Marke, wenn dieses Programm sie angelegt hat; sonst true ohne Wirkung.
bool Marke_freigeben(const QString& marke);
// Hat dieses Programm die Marke angelegt (und noch nicht freigegeben)?
bool Marke_eigen(const QString& marke);

// Gibt es die Marke (z. B. "gru.def") im Arbeitsordner?
bool Sperre_vorhanden(const QString& marke);

// Löscht alle Marken des Arbeitsordners und aller Kinderordner (nach Abstürzen).
void Netzverwaltung_zuruecksetzen();
