#pragma once
// Export der Stammdaten aller Kinder oder der Kinder einer Gruppe nach adr.csv
// (Trenner "|", jede Zeile mit CR LF).
#include <QByteArray>
#include <QString>

struct TAdrRec;

// Kopfzeile und Datenzeile eines Kindes, jeweils mit Zeilenende
QByteArray CSV_Kopfzeile();
QByteArray CSV_Zeile(int nr, const TAdrRec& satz);

// gruppe leer = alle Kinder. Meldet Fehler und am Ende die Zahl der exportierten Kinder.
void A_Export_CSV(const QString& gruppe);
