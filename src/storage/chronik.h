#pragma once
// Chronik: wichtige Speicher- und Druckvorgänge mit Zeitstempel in chronik.txt (Ini-Form,
// ein Abschnitt je Tag).
#include <QDateTime>
#include <QString>
#include <functional>

bool Chronik_Eintrag(const QString& titel, const QString& text);

// Uhr der Chronik; Tests setzen eine feste Zeit, nullptr stellt die echte Uhr wieder her.
void Chronik_Uhr_setzen(std::function<QDateTime()> uhr);
