#pragma once
// Datei-Prozeduren mit eigenen deutschen Meldungen.
#include <QString>

// Legt eine leere Datei an, wenn es keine gibt; true auch, wenn sie schon da war.
bool A_Datei_anlegen(const QString& pfad);
