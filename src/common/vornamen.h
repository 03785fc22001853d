#pragma once
// Vorschlag des Geschlechts aus dem Vornamen (Kinderfenster).
#include <QChar>
#include <QString>

// 'm', 'w' oder ' ' (kein Vorschlag). Geschnitten am ersten "-" und dann am ersten Leerzeichen;
// verglichen ohne Rücksicht auf Groß-/Kleinschreibung, erst mit den Jungen-, dann mit den
// Mädchennamen.
QChar A_Geschlecht_aus_Vorname(const QString& vorname);
