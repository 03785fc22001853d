#pragma once
// Gruppen: Kennungen für Auswahllisten und das Löschen über gru2.dat.
#include <QStringList>

// Kennungen aller Gruppen in Dateireihenfolge; bricht beim ersten Fehler ab.
QStringList Gruppen_Kennungen();

// Löscht die Gruppe index aus dem (zum Schreiben geöffneten) gru.dat: alle anderen
// Gruppen nach gru2.dat, das dann gru.dat ersetzt; danach ist gru.dat wieder offen.
// Meldet Fehler selbst. Bei false ist gru.dat unverändert, wenn das Lesen, Schreiben oder
// Umbenennen scheiterte; scheiterte erst das Wiederöffnen, ist die Gruppe gelöscht, aber
// gru.dat zu (Grup_Datei.offen() sagt es).
bool Grup_Loeschen(int index);
