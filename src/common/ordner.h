#pragma once
// Ordner-Prozeduren. Der aktuelle Ordner bleibt der Arbeitsordner: geprüft wird, ohne
// ihn zu wechseln.
#include <QString>

// Legt den Ordner an (eine Ebene), wenn er sich nicht betreten lässt.
bool A_Ordner_anlegen(const QString& pfad);
