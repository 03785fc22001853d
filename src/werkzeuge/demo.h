#pragma once
// Zustand eines Demo-Laufs, den Personen-, Kalender- und Finanzteil gemeinsam nutzen.
#include "werkzeuge/erzeugerhilfe.h"

#include <QList>
#include <QStringList>

struct Demoausflug
{
    int datum = 0;
    QString ziel;
    double preis = 0;
    QList<int> gruppen; // Indizes in Demolauf::kennungen
    QString zeile;      // Zeile in ausfluege.txt
};

struct Demolauf
{
    explicit Demolauf(std::uint32_t saat, int heute_) : z(saat), heute(heute_) {}
    Zufall z;
    int heute;
    QStringList kennungen;         // Gruppenkennungen; 0, 1 Krippe, 2, 3 Elementar
    QList<TAdrRec> kinder;         // Kind nr an Stelle nr − 1
    QList<int> gruppe_des_kindes;  // Index in kennungen
    QList<int> abgemeldet_ab;      // Monatserster, ab dem nicht mehr abgerechnet wird; 0 = nie
    QStringList mitarbeiter;       // Namen
    QList<Demoausflug> ausfluege;
};

// Einnahmen-/Ausgabenvorlagen, zwölf Monate Rechnungen mit Leistungszeilen und ein Jahr Ausgaben
bool Demo_Finanzen(Demolauf& lauf);
