/*
 * Builds a period filter from the three text fields of the financial overviews and tests dates
 * that are stored as integers in the form yyyymmdd. Example: 20240315 has year text "2024" and
 * month 3, so it passes with jahr "2024", monat "3", or quartal "1" if A_Quartal maps month 3 to
 * 1. An empty month or quarter field switches off that check.
 */
#include "finance/zeitraum.h"
#include "common/datum.h"
#include "common/zahlen.h"

namespace {
// Zahl eines Feldes; keine Zahl passt zu keinem Datum
int feldzahl(const QString& text)
{
    const auto z = Ganzzahl32_lesen(text);
    return z ? *z : -1;
}
} // namespace

// Text that is not a number becomes -1, which no month or quarter can match, so such a filter
// rejects every dated entry.
Zeitraumfilter::Zeitraumfilter(const QString& monat, const QString& quartal, const QString& jahr)
    : jahr_(jahr), mit_monat_(!monat.isEmpty()), monat_(feldzahl(monat)), mit_quartal_(!quartal.isEmpty()),
      quartal_(feldzahl(quartal))
{
}

bool Zeitraumfilter::passt(int datum) const
{
    if (datum < 1)
        return true;
    // The year is compared as text: jahr "24" never matches 2024, because the first four digits
    // are "2024".
    if (QString::number(datum).left(4) != jahr_)
        return false;
    const int monat = (datum / 100) % 100;
    if (mit_monat_ && monat != monat_)
        return false;
    if (mit_quartal_ && A_Quartal(monat) != quartal_)
        return false;
    return true;
}
