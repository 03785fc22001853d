#pragma once
// Zeitraumfilter der Finanzübersichten aus den Feldern Monat, Quartal und Jahr: ein Eintrag mit
// Datum passt, wenn die ersten vier Ziffern seines Datums den Jahrtext ergeben und (falls
// angegeben) Monat und Quartal stimmen. Einträge ohne Datum (< 1) passen immer.
#include <QString>

class Zeitraumfilter
{
public:
    Zeitraumfilter(const QString& monat, const QString& quartal, const QString& jahr);
    bool passt(int datum) const;

private:
    QString jahr_;
    bool mit_monat_ = false;
    int monat_ = -1;
    bool mit_quartal_ = false;
    int quartal_ = -1;
};
