#pragma once
// Vorlagendateien: vor.dat (Einnahmen, Modus 1) und vor2.dat (Ausgaben, Modus 0).
#include "storage/saetze.h"

class Satzdatei;

inline constexpr int Vorlagen_Einnahmen = 1;
inline constexpr int Vorlagen_Ausgaben = 0;

Satzdatei& Vorlagendatei(int modus);
bool Vorlage_Open(int modus);
bool Vorlage_Lesen(int modus, int i, TVorlRec& satz);
bool Vorlage_Schreiben(int modus, int i, const TVorlRec& satz);
void Vorlage_Close(int modus);
int& Vorlage_Anzahl(int modus);

// Entfernt Vorlage index aus der offenen Datei: die übrigen Vorlagen werden in eine neue Datei
// geschrieben, die dann über die alte umbenannt wird. Eine Unterbrechung lässt die alte oder
// die neue Datei zurück, nie eine Vorlage doppelt. Danach ist die Datei wieder offen und der
// Zähler folgt ihrer Größe. false nach einer Meldung; die alte Datei bleibt dann unverändert.
bool Vorlage_Loeschen(int modus, int index);
