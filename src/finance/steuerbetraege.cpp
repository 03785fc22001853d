/*
 * Prints a tax listing of one Rastermodell on the line printer: the title, then each gross amount
 * from the income or expense column on its own line, then the gross total, the tax it contains,
 * the net amount and a count of cancelled rows. The spaltenpruefung lambda runs before every
 * printed line and moves to a new column at the top of the page, or to a new page, once the
 * printer's line counter passes Steuer_Zeilengrenze.
 */
#include "finance/steuerbetraege.h"
#include "common/betraege.h"
#include "printing/druck.h"
#include "common/zahlen.h"
#include "finance/rastermodell.h"

#include <cmath>

// Example: Einnahmen, empty monat, jahr "2024", satz 0, rubrik "Porto 0%" gives "Einnahmen 2024 0
// % Porto 0%".
QString Steuerbetraege_Titel(const QString& monat, const QString& jahr, const QString& rubrik, int satz, Buch buch)
{
    QString t = buch == Buch::Einnahmen ? QStringLiteral("Einnahmen ") : QStringLiteral("Ausgaben ");
    t += monat.isEmpty() ? jahr : monat + QLatin1Char('.') + jahr;
    t += QLatin1Char(' ') + QString::number(satz) + QStringLiteral(" %");
    t += rubrik.isEmpty() ? QStringLiteral(" gesamt") : QLatin1Char(' ') + rubrik;
    return t;
}

void Steuerbetraege(const QString& monat, const QString& jahr, const QString& rubrik, int satz, Buch buch,
                    const Rastermodell& raster)
{
    const QString titel = Steuerbetraege_Titel(monat, jahr, rubrik, satz, buch);
    A_Druck_beginnen(titel);
    A_Druck_Leerzeile();
    A_Druck_Leerzeile();
    int x = Steuer_X;
    A_Druck_Zeile(x, titel + QLatin1Char(':'));
    A_Druck_Leerzeile();

    // Neue Spalte oben auf derselben Seite; passt keine Spalte mehr auf das Blatt, geht es auf
    // einer neuen Seite links weiter (sonst liefen die Beträge über den Rand hinaus).
    auto spaltenpruefung = [&] {
        if (Druck_Zeilennummer <= Steuer_Zeilengrenze)
            return;
        // Columns start at 500, 1030, 1560 and so on; a new column is only used if one full
        // spacing still fits to its right within Druck_A4_Breite.
        x += Steuer_Spaltenabstand;
        if (x + Steuer_Spaltenabstand > Druck_A4_Breite) {
            A_Druck_Seitenumbruch();
            x = Steuer_X;
        }
        // Both printer counters are reset so that the new column starts again at the top; the four
        // blank lines keep the amounts clear of the top edge.
        Druck_Y = 1;
        Druck_Zeilennummer = 1;
        for (int i = 0; i < 4; ++i)
            A_Druck_Leerzeile();
    };

    const int spalte = buch == Buch::Einnahmen ? Steuer_Betragsspalte_Einnahmen : Steuer_Betragsspalte_Ausgaben;
    qint64 summe = 0; // in Zehntausendstel Euro: keine Rundungsfehler beim Aufaddieren
    int storniert = 0;
    for (int r = 0; r < raster.zeilenzahl(); ++r) {
        spaltenpruefung();
        const QString betrag = raster.zelle(r, spalte);
        // Cancelled rows are still printed, marked " #S#", but stay out of the sum and are counted
        // for the closing line.
        if (raster.zelle(r, Steuer_Stornospalte) == StornoText) {
            A_Druck_Zeile(x, betrag + QStringLiteral(" #S#"));
            ++storniert;
        } else {
            A_Druck_Zeile(x, betrag);
            // Example: 0.10 and 0.20 are added as 1000 + 2000 = 3000, which divides back to
            // exactly 0.3.
            summe += std::llround(A_Text_zu_Zahl(betrag) * 10000);
        }
    }

    const double gesamt = double(summe) / 10000;
    const double mwst = A_MwSt_Anteil(gesamt, satz);
    // The net amount is taken as the remainder, so the tax and net figures always add up to the
    // gross total before they are formatted.
    const double netto = gesamt - mwst;
    const QStringList schluss{QStringLiteral("-------"),
                              A_EUR_Text(A_Euro_Text(gesamt)) + QStringLiteral(" brutto"),
                              A_EUR_Text(A_Euro_Text(mwst)) + QLatin1Char(' ') + QString::number(satz) + QLatin1Char('%'),
                              A_EUR_Text(A_Euro_Text(netto)) + QStringLiteral(" netto")};
    // The closing lines pass through the same check, so the totals can move into the next column
    // or onto the next page.
    for (const QString& zeile : schluss) {
        spaltenpruefung();
        A_Druck_Zeile(x, zeile);
    }
    if (storniert > 0) {
        // The blank line also advances the counter, so the check runs again before the count line.
        spaltenpruefung();
        A_Druck_Leerzeile();
        spaltenpruefung();
        A_Druck_Zeile(x, QString::number(storniert) + QStringLiteral(" storniert"));
    }
    A_Druck_beenden();
}
