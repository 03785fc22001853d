#pragma once
// Ausgabenrubriken: feste Tabelle Nummer → Name und die Auswahllisten daraus.
#include <QString>
#include <QStringList>

// Name der Rubrik; "?" für eine Nummer ohne Eintrag
QString Rubrikenname(int nr);
// Eintrag einer Auswahlliste: Name + " [" + nr + "]"
QString Rubrik_Eintrag(int nr);
// Alle Rubriken 0 … 99 mit Namen, in Nummernfolge, als Einträge
QStringList Rubriken_Liste();
