#pragma once
// Daten-Rekonstruktion: schreibt Kinder, Dokumentlisten, Aufträge und Leistungszeilen in
// neue Dateien (*.neu) und repariert dabei, was sich reparieren lässt; nach einer Rückfrage
// tritt jede neue Datei durch Umbenennen an die Stelle der alten.
#include <QString>

// Text, mit dem die Rekonstruktion abweist, solange marke (eine Sperrdatei) besteht
QString Rekonstruktion_gesperrt_Text(const QString& marke);

// Das Argument ist ohne Bedeutung (der Aufruf aus dem Wartungsfenster übergibt 1).
void Neu_Anlegen(int art = 1);
