/*
 * Handles date numbers as plain ints of the form JJJJMMTT, so splitting and comparing need only
 * decimal arithmetic. Single steps (A_Naechster_Tag, A_Voriger_Tag) change the day, month and year
 * fields directly. Wide jumps and weekdays go through tage_seit_1970 and its inverse
 * datum_aus_tagen, which count days in the proleptic Gregorian calendar. Text is read by two
 * parsers: A_Datum_aus_Text for calendar lines, and A_Text_zu_Datum for input fields, which
 * returns -1 for invalid input. The shared state is gesetztes_heute and Aktuelles_Jahr;
 * Heute_setzen changes both together, and A_Heute and A_Alter follow it.
 */
#include "common/datum.h"
#include "common/texte.h"
#include "common/zahlen.h"

#include <limits>

namespace {
// Gesetztes Heute der Tests; 0 = Systemuhr
int gesetztes_heute = 0;

int uhr_heute() { return A_Datum_aus_Zeitwert(QDate::currentDate()); }

bool ziffer(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Zweistellige Jahre: unter 90 → 20xx, 90–99 → 19xx
int jahr_erweitern(int jahr)
{
    // Only years 0–99 are widened: 24 → 2024, 89 → 2089, 90 → 1990, 0 → 2000. Negative years and
    // years from 100 up stay as they are.
    if (jahr >= 0 && jahr < 100)
        return jahr < 90 ? 2000 + jahr : 1900 + jahr;
    return jahr;
}

// Achtstellige Datumszahl mit Monat 1–12 und Tag 0–31: nur solche werden weitergezählt.
bool zaehlbar(int datum, int& tag, int& monat, int& jahr)
{
    // Eight digits mean years 1000–9999. Day 0 passes, so 20240300 steps forward to 20240301; day
    // 31 in a 30-day month also passes and steps into the next month.
    if (datum < 10000000 || datum > 99999999)
        return false;
    tag = datum % 100;
    monat = datum / 100 % 100;
    jahr = datum / 10000;
    return monat >= 1 && monat <= 12 && tag <= 31;
}

// Tage seit 1.1.1970 (proleptisch gregorianisch), für Wochentag und große Sprünge
qint64 tage_seit_1970(qint64 j, qint64 m, qint64 t)
{
    // Shifts the year so that it starts in March and a leap day is its last day. Traced for
    // 1.1.1970: j=1969, era 4, yoe 369, doy 306, doe 135080, and 4·146097+135080−719468 = 0.
    j -= m <= 2;
    const qint64 era = (j >= 0 ? j : j - 399) / 400;
    const qint64 yoe = j - era * 400;
    const qint64 doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + t - 1;
    const qint64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// Inverse of tage_seit_1970: day 0 gives j=1970, m=1, t=1. The era division rounds toward minus
// infinity, so days before 1970 work too.
void datum_aus_tagen(qint64 z, int& j, int& m, int& t)
{
    z += 719468;
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const qint64 doe = z - era * 146097;
    const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const qint64 mp = (5 * doy + 2) / 153;
    t = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    j = int(yoe + era * 400 + (m <= 2));
}

constexpr int LetztesDatum = 99991231;
} // namespace

// Set from the system clock at program start: 20240315 / 10000 = 2024.
int Aktuelles_Jahr = uhr_heute() / 10000;

int A_Heute() { return gesetztes_heute > 0 ? gesetztes_heute : uhr_heute(); }

void Heute_setzen(int datum)
{
    // A zero or negative value returns to the system clock.
    gesetztes_heute = datum > 0 ? datum : 0;
    Aktuelles_Jahr = A_Heute() / 10000;
}

void Heute_zuruecksetzen() { Heute_setzen(0); }

bool A_Schaltjahr(int jahr) { return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0; }

int A_Monatstage(int jahr, int monat)
{
    static const int tage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (monat < 1 || monat > 12)
        return 0;
    if (monat == 2 && A_Schaltjahr(jahr))
        return 29;
    return tage[monat - 1];
}

int A_Datum_bilden(int tag, int monat, int jahr)
{
    if (jahr == 0)
        return 0;
    if (jahr < 0 || tag < 0 || tag > 99 || monat < 0 || monat > 99)
        return 0;
    // Computed in 64 bits, so a year that would push the number past the int range gives 0 instead
    // of overflowing. Example: 5, 3, 24 → 2024·10000 + 300 + 5 = 20240305.
    const qint64 zahl = qint64(jahr_erweitern(jahr)) * 10000 + monat * 100 + tag;
    return zahl > std::numeric_limits<int>::max() ? 0 : int(zahl);
}

void A_Datum_zerlegen(int datum, int& tag, int& monat, int& jahr2, int& jahr4)
{
    if (datum < 10000000) {
        tag = monat = jahr2 = jahr4 = 0;
        return;
    }
    tag = datum % 100;
    monat = datum / 100 % 100;
    jahr4 = datum / 10000;
    jahr2 = jahr4 % 100;
}

QString A_Datum_zu_Text(int datum)
{
    if (datum <= 0)
        return {};
    const int tag = datum % 100;
    const int monat = datum / 100 % 100;
    // "00" bei Tag oder Monat wird 1 (Zahlen ohne genauen Tag)
    return QString::number(tag == 0 ? 1 : tag) + QLatin1Char('.') + QString::number(monat == 0 ? 1 : monat)
         + QLatin1Char('.') + QString::number(datum / 10000);
}

int A_Datum_aus_Text(const QString& text)
{
    QString t = text;
    if (!t.contains(QLatin1Char('.')) || t.size() < 6)
        return 0;
    // Pads the day and month to two digits: "5.3.24" → "05.3.24" → "05.03.24". At eight characters
    // the century is inserted, giving "05.03.2024" and then 20240305. A non-numeric two-digit year
    // counts as 0 and gets "20".
    if (t.at(1) == QLatin1Char('.'))
        t.insert(0, QLatin1Char('0'));
    if (t.at(4) == QLatin1Char('.'))
        t.insert(3, QLatin1Char('0'));
    if (t.size() == 8) {
        const QString jj = t.mid(6, 2);
        const int j = A_Nur_Ziffern(jj) ? jj.toInt() : 0;
        t.insert(6, j < 90 ? QStringLiteral("20") : QStringLiteral("19"));
    }
    const QString zahl = t.mid(6, 4) + t.mid(3, 2) + t.mid(0, 2);
    if (zahl.size() != 8 || !A_Nur_Ziffern(zahl))
        return 0;
    return zahl.toInt();
}

void A_Naechster_Tag(int& datum)
{
    int tag, monat, jahr;
    if (!zaehlbar(datum, tag, monat, jahr))
        return;
    // Past the month's end, the day restarts at 1 in the next month: 20241231 → 20250101. From
    // 99991231 the step would reach year 10000, so the number stays unchanged.
    ++tag;
    if (tag > A_Monatstage(jahr, monat)) {
        tag = 1;
        if (++monat > 12) {
            monat = 1;
            ++jahr;
        }
    }
    if (jahr > 9999)
        return;
    datum = jahr * 10000 + monat * 100 + tag;
}

void A_Voriger_Tag(int& datum)
{
    int tag, monat, jahr;
    if (!zaehlbar(datum, tag, monat, jahr))
        return;
    // From day 0 or 1 the step goes to the last day of the previous month: 20240300 and 20240301
    // both → 20240229. A step below year 1000 changes nothing.
    --tag;
    if (tag < 1) {
        if (--monat < 1) {
            monat = 12;
            --jahr;
        }
        tag = A_Monatstage(jahr, monat);
    }
    if (jahr < 1000)
        return;
    datum = jahr * 10000 + monat * 100 + tag;
}

int A_Tage_addieren(int datum, int n)
{
    if (n <= 0)
        return datum;
    // Der erste Schritt rückt auch einen Tag jenseits des Monatsendes (31.2.) zurecht;
    // danach ist es ein echtes Datum, und der Rest geht in einem Sprung.
    const int vorher = datum;
    A_Naechster_Tag(datum);
    // An unchanged number is either not countable or already 99991231.
    if (datum == vorher)
        return datum;
    // One day is already done, so n − 1 remain. Example: 20240131 + 30 → first 20240201, then 29
    // more days in leap-year February → 20240301.
    const qint64 ziel = tage_seit_1970(datum / 10000, datum / 100 % 100, datum % 100) + (n - 1);
    if (ziel >= tage_seit_1970(9999, 12, 31))
        return LetztesDatum;
    int j, m, t;
    datum_aus_tagen(ziel, j, m, t);
    return j * 10000 + m * 100 + t;
}

void A_Naechstes_Quartal(int& quartal, int& jahr)
{
    if (quartal >= 4) {
        if (jahr == std::numeric_limits<int>::max())
            return;
        quartal = 1;
        ++jahr;
    } else {
        // A quarter below 1 becomes 1 without changing the year. At int's limits the year and
        // quarter stay as they are instead of overflowing.
        quartal = quartal < 1 ? 1 : quartal + 1;
    }
}

void A_Voriges_Quartal(int& quartal, int& jahr)
{
    if (quartal <= 1) {
        if (jahr == std::numeric_limits<int>::min())
            return;
        quartal = 4;
        --jahr;
    } else {
        quartal = quartal > 4 ? 4 : quartal - 1;
    }
}

// (monat + 2) / 3 maps months 1–3 to 1, month 4 to 2, and month 12 to 4.
int A_Quartal(int monat) { return monat >= 1 && monat <= 12 ? (monat + 2) / 3 : 0; }

void A_Quartalsgrenzen(int quartal, int jahr, int& erster, int& letzter)
{
    erster = letzter = 0;
    jahr = jahr_erweitern(jahr);
    if (quartal < 1 || quartal > 4 || jahr < 1 || jahr > 9999)
        return;
    // m is the quarter's last month, so quarter 2 of 2024 gives 20240401 and 20240630.
    const int m = quartal * 3;
    erster = jahr * 10000 + (m - 2) * 100 + 1;
    letzter = jahr * 10000 + m * 100 + A_Monatstage(jahr, m);
}

bool A_Zeitraum(const QString& monat, const QString& quartal, const QString& jahr, int& erster, int& letzter)
{
    const auto j = Ganzzahl32_lesen(jahr);
    if (!j || *j < 0 || *j > 9999)
        return false;
    if (!monat.isEmpty() && !quartal.isEmpty())
        return false;
    if (monat.isEmpty() && quartal.isEmpty()) {
        erster = *j * 10000 + 101;
        letzter = *j * 10000 + 1231;
        return true;
    }
    if (!monat.isEmpty()) {
        // ohne Zweistellen-Regel: das Jahr gilt, wie es dasteht
        const auto m = Ganzzahl32_lesen(monat);
        if (!m || *m < 1 || *m > 12)
            return false;
        erster = *j * 10000 + *m * 100 + 1;
        letzter = *j * 10000 + *m * 100 + A_Monatstage(*j, *m);
        return true;
    }
    // A quarter goes through A_Quartalsgrenzen, which widens a two-digit year ("24" → 2024); a
    // month or a whole year keeps the year as typed.
    const auto q = Ganzzahl32_lesen(quartal);
    if (!q || *q < 1 || *q > 4)
        return false;
    int e, l;
    A_Quartalsgrenzen(*q, *j, e, l);
    if (e == 0)
        return false;
    erster = e;
    letzter = l;
    return true;
}

QString A_Wochentagsname(int index)
{
    static const char* const namen[7] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                         "Donnerstag", "Freitag", "Samstag"};
    if (index < 1 || index > 6)
        index = 0;
    return QString::fromLatin1(namen[index]);
}

QString A_Wochentag(int datum)
{
    int tag, monat, jahr;
    if (!zaehlbar(datum, tag, monat, jahr) || tag < 1)
        return {};
    // 1.1.1970 war ein Donnerstag (4); ein Tag über dem Monatsende zählt in den nächsten Monat
    const qint64 tage = tage_seit_1970(jahr, monat, 1) + (tag - 1);
    // % on a negative day count before 1970 is negative; adding 7 and taking % 7 again keeps the
    // index in 0–6.
    return A_Wochentagsname(int(((tage + 4) % 7 + 7) % 7));
}

int A_Datum_aus_Zeitwert(const QDateTime& zeit)
{
    return zeit.isValid() ? A_Datum_aus_Zeitwert(zeit.toLocalTime().date()) : 0;
}

int A_Datum_aus_Zeitwert(const QDate& tag)
{
    if (!tag.isValid() || tag.year() < 1 || tag.year() > 9999)
        return 0;
    return tag.year() * 10000 + tag.month() * 100 + tag.day();
}

int A_Alter(int geburtsdatum)
{
    if (geburtsdatum < 18000001)
        return 0;
    // Differenz der Datumszahlen durch 10000 = vollendete Jahre
    const qint64 differenz = qint64(A_Heute()) - geburtsdatum;
    // Example: 20240314 − 19900615 = 339699 → 33. On 20240615 the difference is 340000 → 34,
    // because month and day sit in the lower four digits.
    return differenz > 0 ? int(differenz / 10000) : 0;
}

QString A_Alter_Text(int geburtsdatum)
{
    if (geburtsdatum == 0)
        return {};
    return QString::number(A_Alter(geburtsdatum));
}

QString A_Datum_Text(int datum)
{
    if (datum < 1)
        return {};
    return QString::number(datum % 100) + QLatin1Char('.') + QString::number(datum / 100 % 100) + QLatin1Char('.')
         + QString::number(datum / 10000);
}

QString A_Datum_Text_lang(int datum)
{
    if (datum < 1)
        return {};
    return A_Nullen_links(datum % 100, 2) + QLatin1Char('.') + A_Nullen_links(datum / 100 % 100, 2) + QLatin1Char('.')
         + A_Nullen_links(datum / 10000, 4);
}

bool A_Datum_gueltig(int tag, int monat, int jahr)
{
    if (jahr < 0)
        return false;
    // A_Monatstage returns 0 for a month outside 1–12, so every day fails then.
    return tag >= 1 && tag <= A_Monatstage(jahr_erweitern(jahr), monat);
}

int A_Quartal_von(int datum) { return datum > 0 ? A_Quartal(datum / 100 % 100) : 0; }

int A_Text_zu_Datum(const QString& text)
{
    // Leerzeichen vorn zählen nicht; am ersten Leerzeichen danach ist das Datum zu Ende.
    QString t = A_Fuehrende_Leerzeichen_weg(text);
    const qsizetype blank = t.indexOf(QLatin1Char(' '));
    if (blank >= 0)
        t.truncate(blank);
    if (t.isEmpty())
        return 0;
    t.truncate(10);
    // Trailing non-digits are dropped, so "5.3.2024," reads like "5.3.2024". The cut to 10
    // characters still fits "05.03.2024" exactly.
    while (!t.isEmpty() && !ziffer(t.back()))
        t.chop(1);
    QString teil[3];
    int punkte = 0;
    for (QChar c : t) {
        if (c == QLatin1Char('.')) {
            ++punkte;
            continue;
        }
        if (c == QLatin1Char(' '))
            c = QLatin1Char('0');
        if (punkte < 3)
            teil[punkte] += c;
    }
    // Ohne Punkte und ohne Ziffern (etwa "abc") wäre der Tag 0: ungültig.
    if (punkte != 2 || teil[0].isEmpty() || teil[1].isEmpty() || teil[2].isEmpty())
        return -1;
    if (!A_Nur_Ziffern(teil[0]) || !A_Nur_Ziffern(teil[1]) || !A_Nur_Ziffern(teil[2]))
        return -1;
    // höchstens 10 Zeichen: passt in int
    const int tag = teil[0].toInt();
    const int monat = teil[1].toInt();
    int jahr = teil[2].toInt();
    // Example: "5.3.24" gives parts 5, 3, 24 → year 2024 → 20240305. "31.4.2024" passes this check
    // but fails at A_Datum_gueltig with -1.
    if (tag < 1 || tag > 31 || monat < 1 || monat > 12 || jahr > 2999)
        return -1;
    // Dreistellige Jahre gäben eine siebenstellige Zahl, die nirgends als Datum gilt.
    if (jahr >= 100 && jahr < 1000)
        return -1;
    jahr = jahr_erweitern(jahr);
    if (!A_Datum_gueltig(tag, monat, jahr))
        return -1;
    return jahr * 10000 + monat * 100 + tag;
}
