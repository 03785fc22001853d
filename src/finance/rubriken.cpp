/*
 * Fixed table from expense category number to name, plus the combo entries built from it.
 * Rubriken_Liste probes every number from 0 to 99 and keeps each one whose name is not "?", so a
 * category appears in the list only if its number lies in that range.
 */
#include "finance/rubriken.h"

QString Rubrikenname(int nr)
{
    switch (nr) {
    case 1: return QStringLiteral("Wareneinkauf Hardware");
    case 2: return QStringLiteral("Wareneinkauf Software");
    case 3: return QStringLiteral("Büromaterial");
    case 11: return QStringLiteral("Telefon/Fax/Internetzugang");
    case 12: return QStringLiteral("Verlagskosten 7%");
    case 13: return QStringLiteral("Werbekosten");
    case 21: return QStringLiteral("AfA bewegl. Wirtschaftsgüter");
    case 30: return QStringLiteral("Porto 0%");
    case 31: return QStringLiteral("Porto 19%");
    case 32: return QStringLiteral("Reisekosten 19%");
    case 33: return QStringLiteral("Reisekosten 7%");
    case 34: return QStringLiteral("Sonstige (KBV, MMI, Anwalt etc.)");
    default: return QStringLiteral("?");
    }
}

// The template window puts this text into its combo box and reads the number back from the combo
// text with A_Nr_aus_Text.
QString Rubrik_Eintrag(int nr) { return Rubrikenname(nr) + QStringLiteral(" [") + QString::number(nr) + QLatin1Char(']'); }

QStringList Rubriken_Liste()
{
    QStringList liste;
    for (int n = 0; n <= 99; ++n)
        if (Rubrikenname(n) != QLatin1String("?"))
            liste << Rubrik_Eintrag(n);
    return liste;
}
