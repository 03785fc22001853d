// Datumszahlen: bilden, lesen, schreiben, weiterzählen, Quartale, Zeiträume, Alter.
#include "common/datum.h"
#include "testumgebung.h"

#include <QTest>
#include <climits>

// Checks the date helpers that work on whole-number dates of the form JJJJMMTT, as `zahl` builds
// them; for example, 15.3.2024 becomes 20240315. Most checks are data-driven: each `_data` slot
// fills a table, and the matching slot fetches every row and compares it with the helper's result.
// Invalid input is expected to give 0, an empty text or an unchanged value, depending on the
// helper. Some helpers read a settable "today", so init and cleanup reset it around every test and
// data row. A few loop tests cross-check helpers against each other or against QDate as the
// reference calendar.
class DatumTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;

    // Turns a QDate into the JJJJMMTT number the helpers use, so QDate can act as the reference
    // calendar; 29.2.2024 gives 2024*10000 + 2*100 + 29 = 20240229.
    static int zahl(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }

private Q_SLOTS:
    void initTestCase() { Testprogramm_einrichten(); }
    // Each test gets a fresh Testumgebung and starts with the real system date as today, so a
    // Heute_setzen call in an earlier test cannot carry over.
    void init()
    {
        u = std::make_unique<Testumgebung>();
        Heute_zuruecksetzen();
    }
    // Resets today before dropping the environment, mirroring init, so the next test again starts
    // from the system date.
    void cleanup()
    {
        Heute_zuruecksetzen();
        u.reset();
    }

    // Gregorian rule: a year divisible by 4 is a leap year, except centuries, which must also be
    // divisible by 400. So 1900 and 2100 fail, 1600 and 2000 pass, and 2204 is an ordinary fourth
    // year.
    void schaltjahr_data()
    {
        QTest::addColumn<int>("jahr");
        QTest::addColumn<bool>("schalt");
        QTest::newRow("2000") << 2000 << true;
        QTest::newRow("1900") << 1900 << false;
        QTest::newRow("2100") << 2100 << false;
        QTest::newRow("2024") << 2024 << true;
        QTest::newRow("2023") << 2023 << false;
        QTest::newRow("1600") << 1600 << true;
        QTest::newRow("2204") << 2204 << true;
    }
    void schaltjahr()
    {
        QFETCH(int, jahr);
        QTEST(A_Schaltjahr(jahr), "schalt");
    }

    // February follows the leap-year rule; months outside 1..12 give 0 days rather than an error.
    void monatstage_data()
    {
        QTest::addColumn<int>("jahr");
        QTest::addColumn<int>("monat");
        QTest::addColumn<int>("tage");
        QTest::newRow("Feb 2024") << 2024 << 2 << 29;
        QTest::newRow("Feb 2023") << 2023 << 2 << 28;
        QTest::newRow("Feb 1900") << 1900 << 2 << 28;
        QTest::newRow("Feb 2000") << 2000 << 2 << 29;
        QTest::newRow("Jan") << 2023 << 1 << 31;
        QTest::newRow("Apr") << 2024 << 4 << 30;
        QTest::newRow("Nov") << 2024 << 11 << 30;
        QTest::newRow("Dez") << 2024 << 12 << 31;
        QTest::newRow("Monat 0") << 2024 << 0 << 0;
        QTest::newRow("Monat 13") << 2024 << 13 << 0;
    }
    void monatstage()
    {
        QFETCH(int, jahr);
        QFETCH(int, monat);
        QTEST(A_Monatstage(jahr, monat), "tage");
    }

    // Two-digit years are split at 90: 89 becomes 2089 and 90 becomes 1990. Year 0 yields no date
    // (0) here, unlike A_Datum_gueltig where 0 means 2000. Year 300000 would give 300000*10000 =
    // 3,000,000,000, beyond INT_MAX, so 0 is expected instead.
    void datum_bilden_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("monat");
        QTest::addColumn<int>("jahr");
        QTest::addColumn<int>("datum");
        QTest::newRow("89 → 2089") << 1 << 1 << 89 << 20890101;
        QTest::newRow("90 → 1990") << 1 << 1 << 90 << 19900101;
        QTest::newRow("99 → 1999") << 31 << 12 << 99 << 19991231;
        QTest::newRow("00 → kein Datum") << 1 << 1 << 0 << 0;
        QTest::newRow("vierstellig") << 15 << 3 << 2024 << 20240315;
        QTest::newRow("zweistellig 24") << 5 << 3 << 24 << 20240305;
        QTest::newRow("negatives Jahr") << 1 << 1 << -5 << 0;
        QTest::newRow("Monat 100") << 1 << 100 << 2024 << 0;
        QTest::newRow("Überlauf") << 1 << 1 << 300000 << 0;
    }
    void datum_bilden()
    {
        QFETCH(int, tag);
        QFETCH(int, monat);
        QFETCH(int, jahr);
        QTEST(A_Datum_bilden(tag, monat, jahr), "datum");
    }

    void datum_zerlegen_data()
    {
        QTest::addColumn<int>("datum");
        QTest::addColumn<QList<int>>("teile"); // Tag, Monat, JJ, JJJJ
        QTest::newRow("15.3.2024") << 20240315 << QList<int>{15, 3, 24, 2024};
        QTest::newRow("31.12.1999") << 19991231 << QList<int>{31, 12, 99, 1999};
        QTest::newRow("1.1.2000") << 20000101 << QList<int>{1, 1, 0, 2000};
        QTest::newRow("sieben Stellen") << 1234567 << QList<int>{0, 0, 0, 0};
        QTest::newRow("0") << 0 << QList<int>{0, 0, 0, 0};
        QTest::newRow("negativ") << -20240315 << QList<int>{0, 0, 0, 0};
    }
    void datum_zerlegen()
    {
        QFETCH(int, datum);
        QFETCH(QList<int>, teile);
        // The outputs start at -9 so the rows prove that every output is written, including the
        // zeros set for a seven-digit, zero or negative number.
        int t = -9, m = -9, j2 = -9, j4 = -9;
        A_Datum_zerlegen(datum, t, m, j2, j4);
        QCOMPARE((QList<int>{t, m, j2, j4}), teile);
    }

    // The text has no leading zeros, and a day or month of 00 is printed as 1, so 20240000 reads
    // as 1.1.2024. Zero and negative numbers give an empty text.
    void datum_zu_text_data()
    {
        QTest::addColumn<int>("datum");
        QTest::addColumn<QString>("text");
        QTest::newRow("31.12.2024") << 20241231 << "31.12.2024";
        QTest::newRow("ohne Nullen") << 20240305 << "5.3.2024";
        QTest::newRow("Tag und Monat 00") << 20240000 << "1.1.2024";
        QTest::newRow("Tag 00") << 20240300 << "1.3.2024";
        QTest::newRow("0") << 0 << "";
        QTest::newRow("-1") << -1 << "";
    }
    void datum_zu_text()
    {
        QFETCH(int, datum);
        QTEST(A_Datum_zu_Text(datum), "text");
    }

    // Reads day.month.year with a two- or four-digit year, split at 90 as in A_Datum_bilden (95 →
    // 1995, 03 → 2003). Text after the date is ignored, as in a calendar line. Day ranges are not
    // checked here: 31.02.2024 gives 20240231. Anything unreadable, including invalid UTF-8, gives
    // 0.
    void datum_aus_text_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("datum");
        QTest::newRow("1.2.03") << "1.2.03" << 20030201;
        QTest::newRow("01.02.1999") << "01.02.1999" << 19990201;
        QTest::newRow("zu kurz") << "1.2." << 0;
        QTest::newRow("ohne Punkt") << "12345" << 0;
        QTest::newRow("Buchstabe im Jahr") << "01.02.20x4" << 0;
        QTest::newRow("31.02. angenommen") << "31.02.2024" << 20240231;
        QTest::newRow("05.03.24") << "05.03.24" << 20240305;
        QTest::newRow("5.3.95") << "5.3.95" << 19950305;
        QTest::newRow("Kalenderzeile") << "5.3.2024 Ausflug in den Zoo" << 20240305;
        QTest::newRow("leer") << "" << 0;
        QTest::newRow("Umlaute") << "ä.ö.üäöü" << 0;
        QTest::newRow("kaputtes UTF-8") << QString::fromUtf8("\xff\xfe.1.2024") << 0;
    }
    void datum_aus_text()
    {
        QFETCH(QString, text);
        QTEST(A_Datum_aus_Text(text), "datum");
    }

    void datum_text_hin_und_zurueck()
    {
        // Was A_Datum_zu_Text schreibt, liest A_Datum_aus_Text wieder (jeder Tag eines Schaltjahrs)
        for (QDate d(2024, 1, 1); d.year() == 2024; d = d.addDays(1))
            QCOMPARE(A_Datum_aus_Text(A_Datum_zu_Text(zahl(d))), zahl(d));
    }

    // Each row is checked both ways: the next day of `datum` must be `naechster`, and stepping
    // back must restore `datum`. The rows cover month, year and century ends.
    void tag_weiter_zurueck_data()
    {
        QTest::addColumn<int>("datum");
        QTest::addColumn<int>("naechster");
        QTest::newRow("28.2. Schaltjahr") << 20240228 << 20240229;
        QTest::newRow("29.2.") << 20240229 << 20240301;
        QTest::newRow("28.2. Gemeinjahr") << 20230228 << 20230301;
        QTest::newRow("1900 kein Schaltjahr") << 19000228 << 19000301;
        QTest::newRow("2000 Schaltjahr") << 20000228 << 20000229;
        QTest::newRow("Jahresende") << 20241231 << 20250101;
        QTest::newRow("1999/2000") << 19991231 << 20000101;
        QTest::newRow("Januarende") << 20240131 << 20240201;
        QTest::newRow("Aprilende") << 20240430 << 20240501;
        QTest::newRow("Monatsmitte") << 20240615 << 20240616;
    }
    void tag_weiter_zurueck()
    {
        QFETCH(int, datum);
        QFETCH(int, naechster);
        // Works on a copy because both helpers change their argument in place.
        int d = datum;
        A_Naechster_Tag(d);
        QCOMPARE(d, naechster);
        A_Voriger_Tag(d);
        QCOMPARE(d, datum);
    }

    // Steps on numbers that are not real calendar days. 31.2. moves forward to 1.3. but back only
    // to 30.2., and day 00 of March sits between 29.2. and 1.3. Numbers that are not dates stay
    // unchanged. The range ends at 31.12.9999 and 1.1.1000; a step past either edge leaves the
    // value as it is.
    void tag_sonderfaelle_data()
    {
        QTest::addColumn<int>("datum");
        QTest::addColumn<int>("naechster");
        QTest::addColumn<int>("voriger");
        QTest::newRow("31.2. wird 1.3.") << 20240231 << 20240301 << 20240230;
        QTest::newRow("Tag 00") << 20240300 << 20240301 << 20240229;
        QTest::newRow("kein Datum") << 0 << 0 << 0;
        QTest::newRow("sieben Stellen") << 1234567 << 1234567 << 1234567;
        QTest::newRow("Monat 13") << 20241301 << 20241301 << 20241301;
        QTest::newRow("Ende des Jahres 9999") << 99991231 << 99991231 << 99991230;
        QTest::newRow("Anfang des Jahres 1000") << 10000101 << 10000102 << 10000101;
    }
    void tag_sonderfaelle()
    {
        QFETCH(int, datum);
        int n = datum, v = datum;
        A_Naechster_Tag(n);
        A_Voriger_Tag(v);
        QTEST(n, "naechster");
        QTEST(v, "voriger");
    }

    // Zero or negative n leaves the date unchanged. Results past 31.12.9999 are clamped to that
    // day, even for n = INT_MAX, and an input of 0 stays 0. Adding 1 and 2 to 31.2. gives 1.3. and
    // 2.3., the same as repeated single steps.
    void tage_addieren_data()
    {
        QTest::addColumn<int>("datum");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("ergebnis");
        QTest::newRow("0 Tage") << 20240101 << 0 << 20240101;
        QTest::newRow("negativ") << 20240101 << -5 << 20240101;
        QTest::newRow("1 Tag") << 20240101 << 1 << 20240102;
        QTest::newRow("366 Tage im Schaltjahr") << 20240101 << 366 << 20250101;
        QTest::newRow("über den 29.2.") << 20231231 << 60 << 20240229;
        QTest::newRow("31.2. + 1") << 20240231 << 1 << 20240301;
        QTest::newRow("31.2. + 2") << 20240231 << 2 << 20240302;
        QTest::newRow("Kalenderende") << 99991230 << 5 << 99991231;
        QTest::newRow("riesiges n") << 20240101 << INT_MAX << 99991231;
        QTest::newRow("kein Datum") << 0 << 10 << 0;
    }
    void tage_addieren()
    {
        QFETCH(int, datum);
        QFETCH(int, n);
        QTEST(A_Tage_addieren(datum, n), "ergebnis");
    }

    void tage_addieren_wie_einzelschritte()
    {
        // Der Sprung muss dasselbe ergeben wie n einzelne Schritte
        for (int start : {20240231, 20231215, 19991201, 20240300}) {
            // Each start is advanced one day at a time and compared after every step, so every n
            // from 1 to 800 must agree with the jump. The starts include 31.2. and day 00, and the
            // runs from 1999 and 2023 cross a 29.2.
            int schritt = start;
            for (int n = 1; n <= 800; ++n) {
                A_Naechster_Tag(schritt);
                QCOMPARE(A_Tage_addieren(start, n), schritt);
            }
        }
    }

    // Table for months 1..12 (January to March → 1, …, October to December → 4); months 0 and 13
    // give quarter 0.
    void quartal_data()
    {
        QTest::addColumn<int>("monat");
        QTest::addColumn<int>("quartal");
        const int erwartet[] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};
        for (int m = 1; m <= 12; ++m)
            QTest::addRow("Monat %d", m) << m << erwartet[m - 1];
        QTest::newRow("Monat 0") << 0 << 0;
        QTest::newRow("Monat 13") << 13 << 0;
    }
    // For valid months the same quarter is also expected from A_Quartal_von on the 15th of that
    // month in 2024; for example, monat 4 gives 20240000 + 400 + 15 = 20240415.
    void quartal()
    {
        QFETCH(int, monat);
        QFETCH(int, quartal);
        QCOMPARE(A_Quartal(monat), quartal);
        // dieselbe Regel über eine Datumszahl
        if (quartal > 0)
            QCOMPARE(A_Quartal_von(20240000 + monat * 100 + 15), quartal);
    }

    // A_Quartal_von gives quarter 0 when there is no date.
    void quartal_von_ohne_datum() { QCOMPARE(A_Quartal_von(0), 0); }

    // Gives the first and last day of a quarter. A two-digit year is widened as in A_Datum_bilden
    // (24 → 2024, 95 → 1995). A quarter outside 1..4, or a year too large for a date number, sets
    // both outputs to 0.
    void quartalsgrenzen_data()
    {
        QTest::addColumn<int>("quartal");
        QTest::addColumn<int>("jahr");
        QTest::addColumn<int>("erster");
        QTest::addColumn<int>("letzter");
        QTest::newRow("Q1 2024") << 1 << 2024 << 20240101 << 20240331;
        QTest::newRow("Q2 2024") << 2 << 2024 << 20240401 << 20240630;
        QTest::newRow("Q3 2024") << 3 << 2024 << 20240701 << 20240930;
        QTest::newRow("Q4 2024") << 4 << 2024 << 20241001 << 20241231;
        QTest::newRow("Q1 zweistellig 24") << 1 << 24 << 20240101 << 20240331;
        QTest::newRow("Q1 zweistellig 95") << 1 << 95 << 19950101 << 19950331;
        QTest::newRow("Quartal 0") << 0 << 2024 << 0 << 0;
        QTest::newRow("Quartal 5") << 5 << 2024 << 0 << 0;
        QTest::newRow("Jahr zu groß") << 1 << 300000 << 0 << 0;
    }
    void quartalsgrenzen()
    {
        QFETCH(int, quartal);
        QFETCH(int, jahr);
        // Preset to -1 so the rows show that the function writes 0 for invalid input instead of
        // leaving the outputs alone.
        int e = -1, l = -1;
        A_Quartalsgrenzen(quartal, jahr, e, l);
        QTEST(e, "erster");
        QTEST(l, "letzter");
    }

    // Quarter steps carry into the year: Q4 forward is Q1 of the next year, and Q1 back is Q4 of
    // the previous year. Q0 acts like a quarter before Q1 and Q7 like one after Q4. At INT_MAX no
    // step forward into the next year is made, and at INT_MIN no step back, so the year stays in
    // int range.
    void quartal_schritte_data()
    {
        QTest::addColumn<int>("quartal");
        QTest::addColumn<int>("jahr");
        QTest::addColumn<int>("q_vor");
        QTest::addColumn<int>("j_vor");
        QTest::addColumn<int>("q_zurueck");
        QTest::addColumn<int>("j_zurueck");
        QTest::newRow("Q1") << 1 << 2024 << 2 << 2024 << 4 << 2023;
        QTest::newRow("Q2") << 2 << 2024 << 3 << 2024 << 1 << 2024;
        QTest::newRow("Q4") << 4 << 2024 << 1 << 2025 << 3 << 2024;
        QTest::newRow("Q0") << 0 << 2024 << 1 << 2024 << 4 << 2023;
        QTest::newRow("Q7") << 7 << 2024 << 1 << 2025 << 4 << 2024;
        QTest::newRow("Jahr am Zahlende") << 4 << INT_MAX << 4 << INT_MAX << 3 << INT_MAX;
        QTest::newRow("Jahr am Zahlanfang") << 1 << INT_MIN << 2 << INT_MIN << 1 << INT_MIN;
    }
    void quartal_schritte()
    {
        QFETCH(int, quartal);
        QFETCH(int, jahr);
        // Both steps start from the row's values; q and j are reset between them because the
        // helpers change them in place.
        int q = quartal, j = jahr;
        A_Naechstes_Quartal(q, j);
        QTEST(q, "q_vor");
        QTEST(j, "j_vor");
        q = quartal;
        j = jahr;
        A_Voriges_Quartal(q, j);
        QTEST(q, "q_zurueck");
        QTEST(j, "j_zurueck");
    }

    // At most one of month and quarter may be given, and both empty selects the whole year. Only
    // the quarter path widens a two-digit year: month 2 with year 24 yields 240201..240229 as is.
    // Non-numeric or out-of-range parts, an empty year, or a year beyond int range return false.
    void zeitraum_data()
    {
        QTest::addColumn<QString>("monat");
        QTest::addColumn<QString>("quartal");
        QTest::addColumn<QString>("jahr");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("erster");
        QTest::addColumn<int>("letzter");
        QTest::newRow("ganzes Jahr") << "" << "" << "2024" << true << 20240101 << 20241231;
        QTest::newRow("Februar Schaltjahr") << "2" << "" << "2024" << true << 20240201 << 20240229;
        QTest::newRow("Februar Gemeinjahr") << "2" << "" << "2023" << true << 20230201 << 20230228;
        QTest::newRow("Dezember") << "12" << "" << "2024" << true << 20241201 << 20241231;
        QTest::newRow("Quartal 4") << "" << "4" << "2024" << true << 20241001 << 20241231;
        QTest::newRow("Quartal mit JJ") << "" << "1" << "24" << true << 20240101 << 20240331;
        QTest::newRow("Monat ohne JJ-Regel") << "2" << "" << "24" << true << 240201 << 240229;
        QTest::newRow("Monat und Quartal") << "2" << "1" << "2024" << false << -1 << -1;
        QTest::newRow("Jahr keine Zahl") << "" << "" << "abc" << false << -1 << -1;
        QTest::newRow("Jahr leer") << "" << "" << "" << false << -1 << -1;
        QTest::newRow("Jahr riesig") << "" << "" << "99999999999" << false << -1 << -1;
        QTest::newRow("Monat keine Zahl") << "Mai" << "" << "2024" << false << -1 << -1;
        QTest::newRow("Monat 13") << "13" << "" << "2024" << false << -1 << -1;
        QTest::newRow("Monat 0") << "0" << "" << "2024" << false << -1 << -1;
        QTest::newRow("Quartal 5") << "" << "5" << "2024" << false << -1 << -1;
        QTest::newRow("Quartal keine Zahl") << "" << "x" << "2024" << false << -1 << -1;
    }
    void zeitraum()
    {
        QFETCH(QString, monat);
        QFETCH(QString, quartal);
        QFETCH(QString, jahr);
        // The -1 presets show that on failure the outputs are left untouched, not zeroed.
        int e = -1, l = -1;
        QTEST(A_Zeitraum(monat, quartal, jahr, e, l), "ok");
        QTEST(e, "erster");
        QTEST(l, "letzter");
    }

    // Index 0 is Sunday and 6 is Saturday; any other index, such as 7 or -1, falls back to Sunday.
    void wochentagsname_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        const QStringList namen{"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
        for (int i = 0; i < 7; ++i)
            QTest::addRow("%d", i) << i << namen[i];
        QTest::newRow("7") << 7 << "Sonntag";
        QTest::newRow("-1") << -1 << "Sonntag";
    }
    void wochentagsname()
    {
        QFETCH(int, index);
        QTEST(A_Wochentagsname(index), "name");
    }

    // Gives the weekday name for a date number. 31.2.2024 is counted as 2.3.2024, a Saturday,
    // while no date or month 13 gives an empty name.
    void wochentag_data()
    {
        QTest::addColumn<int>("datum");
        QTest::addColumn<QString>("name");
        QTest::newRow("15.3.2024") << 20240315 << "Freitag";
        QTest::newRow("1.1.2000") << 20000101 << "Samstag";
        QTest::newRow("29.2.2024") << 20240229 << "Donnerstag";
        QTest::newRow("1.1.1970") << 19700101 << "Donnerstag";
        QTest::newRow("31.2.2024 = 2.3.") << 20240231 << "Samstag";
        QTest::newRow("kein Datum") << 0 << "";
        QTest::newRow("Monat 13") << 20241301 << "";
    }
    void wochentag()
    {
        QFETCH(int, datum);
        QTEST(A_Wochentag(datum), "name");
    }

    // Walks in 13-day steps from 20.12.1899 to early 2101, crossing the non-leap years 1900 and
    // 2100. Since 13 and 7 share no factor, the walk hits every weekday. dayOfWeek % 7 turns Qt's
    // Sunday (7) into index 0.
    void wochentag_wie_kalender()
    {
        // Qt zählt Montag = 1 … Sonntag = 7
        for (QDate d(1899, 12, 20); d < QDate(2101, 1, 10); d = d.addDays(13))
            QCOMPARE(A_Wochentag(zahl(d)), A_Wochentagsname(d.dayOfWeek() % 7));
    }

    // Heute_setzen fixes both A_Heute and Aktuelles_Jahr, its year part (20240615 → 2024). After
    // Heute_zuruecksetzen the system date applies again. Reading the clock before and after
    // A_Heute lets the test pass even if midnight falls in between.
    void heute_setzbar()
    {
        Heute_setzen(20240615);
        QCOMPARE(A_Heute(), 20240615);
        QCOMPARE(Aktuelles_Jahr, 2024);
        Heute_setzen(19991231);
        QCOMPARE(Aktuelles_Jahr, 1999);
        Heute_zuruecksetzen();
        const int vorher = zahl(QDate::currentDate());
        const int heute = A_Heute();
        const int nachher = zahl(QDate::currentDate());
        QVERIFY(heute == vorher || heute == nachher);
        QCOMPARE(Aktuelles_Jahr, heute / 10000);
    }

    // The time of day is dropped, so 23:59:59 and 0:00 give the same day. QDateTime and QDate
    // inputs both work, and invalid values give 0.
    void datum_aus_zeitwert()
    {
        QCOMPARE(A_Datum_aus_Zeitwert(QDateTime(QDate(2024, 3, 15), QTime(23, 59, 59))), 20240315);
        QCOMPARE(A_Datum_aus_Zeitwert(QDateTime(QDate(2024, 3, 15), QTime(0, 0))), 20240315);
        QCOMPARE(A_Datum_aus_Zeitwert(QDateTime()), 0);
        QCOMPARE(A_Datum_aus_Zeitwert(QDate(1999, 12, 31)), 19991231);
        QCOMPARE(A_Datum_aus_Zeitwert(QDate()), 0);
    }

    // With today fixed at 15.6.2024, the age goes up on the birthday itself. Future dates give 0,
    // as do birth dates before 1.1.1800; 1.1.1800 itself still counts (224). Someone born on
    // 29.2.2020 is 4. Only a missing date gives an empty text; every other case prints the number.
    void alter_data()
    {
        QTest::addColumn<int>("geburt");
        QTest::addColumn<int>("alter");
        QTest::addColumn<QString>("text");
        // heute ist der 15.6.2024
        QTest::newRow("Geburtstag heute") << 20180615 << 6 << "6";
        QTest::newRow("Geburtstag morgen") << 20180616 << 5 << "5";
        QTest::newRow("gestern geboren") << 20240614 << 0 << "0";
        QTest::newRow("nach heute") << 20240616 << 0 << "0";
        QTest::newRow("weit in der Zukunft") << 99991231 << 0 << "0";
        QTest::newRow("kein Datum") << 0 << 0 << "";
        QTest::newRow("vor 1800") << 17991231 << 0 << "0";
        QTest::newRow("1.1.1800") << 18000101 << 224 << "224";
        QTest::newRow("am 29.2. geboren") << 20200229 << 4 << "4";
    }
    void alter()
    {
        // Set in each row because init resets today before every data row.
        Heute_setzen(20240615);
        QFETCH(int, geburt);
        QTEST(A_Alter(geburt), "alter");
        QTEST(A_Alter_Text(geburt), "text");
    }

    // Unlike A_Datum_zu_Text, these print a day and month of 00 as given. The short form has no
    // leading zeros; the long form pads day and month to two digits.
    void datum_text_kurz_lang_data()
    {
        QTest::addColumn<int>("datum");
        QTest::addColumn<QString>("kurz");
        QTest::addColumn<QString>("lang");
        QTest::newRow("5.1.2024") << 20240105 << "5.1.2024" << "05.01.2024";
        QTest::newRow("31.12.2024") << 20241231 << "31.12.2024" << "31.12.2024";
        QTest::newRow("Tag und Monat 00") << 20240000 << "0.0.2024" << "00.00.2024";
        QTest::newRow("0") << 0 << "" << "";
        QTest::newRow("negativ") << -5 << "" << "";
    }
    void datum_text_kurz_lang()
    {
        QFETCH(int, datum);
        QTEST(A_Datum_Text(datum), "kurz");
        QTEST(A_Datum_Text_lang(datum), "lang");
    }

    // Full calendar check: the year is widened first (0 → 2000, 89 → 2089, 96 → 1996), then the
    // day must lie within that month. Negative years are invalid.
    void datum_gueltig_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("monat");
        QTest::addColumn<int>("jahr");
        QTest::addColumn<bool>("gueltig");
        QTest::newRow("29.2.2024") << 29 << 2 << 2024 << true;
        QTest::newRow("29.2.2023") << 29 << 2 << 2023 << false;
        // gregorianisch: 1900 und 2100 kennen keinen 29.2., 1600 und 2204 schon
        QTest::newRow("29.2.1900") << 29 << 2 << 1900 << false;
        QTest::newRow("29.2.2100") << 29 << 2 << 2100 << false;
        QTest::newRow("29.2.1600") << 29 << 2 << 1600 << true;
        QTest::newRow("29.2.2204") << 29 << 2 << 2204 << true;
        QTest::newRow("29.2.00 = 2000") << 29 << 2 << 0 << true;
        QTest::newRow("29.2.89 = 2089") << 29 << 2 << 89 << false;
        QTest::newRow("29.2.96 = 1996") << 29 << 2 << 96 << true;
        QTest::newRow("31.4.") << 31 << 4 << 2024 << false;
        QTest::newRow("30.4.") << 30 << 4 << 2024 << true;
        QTest::newRow("31.12.") << 31 << 12 << 2024 << true;
        QTest::newRow("Tag 0") << 0 << 1 << 2024 << false;
        QTest::newRow("Monat 0") << 1 << 0 << 2024 << false;
        QTest::newRow("Monat 13") << 1 << 13 << 2024 << false;
        QTest::newRow("Jahr negativ") << 1 << 1 << -1 << false;
    }
    void datum_gueltig()
    {
        QFETCH(int, tag);
        QFETCH(int, monat);
        QFETCH(int, jahr);
        QTEST(A_Datum_gueltig(tag, monat, jahr), "gueltig");
    }

    // Strict parsing with three results: 0 for empty or blank text, -1 for anything malformed or
    // not a real day, otherwise the date. One-, two- and four-digit years up to 2999 are accepted;
    // three-digit years and 3000 are not. Leading spaces are skipped and signs are rejected. Text
    // after the year is ignored, including a fifth year digit. A very long digit run and invalid
    // UTF-8 give -1.
    void text_zu_datum_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("datum");
        QTest::newRow("1.1.02") << "1.1.02" << 20020101;
        QTest::newRow("31.12.89") << "31.12.89" << 20891231;
        QTest::newRow("1.1.90") << "1.1.90" << 19900101;
        QTest::newRow("1.1.0") << "1.1.0" << 20000101;
        QTest::newRow("01.02.2024") << "01.02.2024" << 20240201;
        QTest::newRow("29.2.2023") << "29.2.2023" << -1;
        QTest::newRow("29.2.2024") << "29.2.2024" << 20240229;
        QTest::newRow("29.2.1900") << "29.2.1900" << -1;
        QTest::newRow("29.2.2000") << "29.2.2000" << 20000229;
        QTest::newRow("1.13.2020") << "1.13.2020" << -1;
        QTest::newRow("Rest nach Leerzeichen") << "15.6.2020 abc" << 20200615;
        QTest::newRow("Nichtziffer am Ende") << "15.6.2020x" << 20200615;
        QTest::newRow("Leerzeichen davor") << " 5.3.2024" << 20240305;
        QTest::newRow("leer") << "" << 0;
        QTest::newRow("nur Leerzeichen") << "   " << 0;
        QTest::newRow("abc") << "abc" << -1;
        QTest::newRow("nur Ziffern") << "12" << -1;
        QTest::newRow("ein Punkt") << "1.2" << -1;
        QTest::newRow("drei Punkte") << "1.2.3.4" << -1;
        QTest::newRow("leerer Monat") << "1..2024" << -1;
        QTest::newRow("Tag 0") << "0.1.2024" << -1;
        QTest::newRow("Monat 0") << "1.0.2024" << -1;
        QTest::newRow("Tag 32") << "32.1.2024" << -1;
        QTest::newRow("Jahr 3000") << "1.1.3000" << -1;
        QTest::newRow("Jahr 2999") << "1.1.2999" << 29990101;
        QTest::newRow("dreistelliges Jahr") << "1.1.500" << -1;
        QTest::newRow("Buchstabe im Tag") << "1a.2.2024" << -1;
        QTest::newRow("Vorzeichen") << "+1.2.2024" << -1;
        QTest::newRow("mehr als 10 Zeichen") << "01.02.20245" << 20240201;
        QTest::newRow("lange Ziffernfolge") << QString(10000, QLatin1Char('9')) << -1;
        QTest::newRow("kaputtes UTF-8") << QString::fromUtf8("1.\xc3.2024") << -1;
    }
    void text_zu_datum()
    {
        QFETCH(QString, text);
        QTEST(A_Text_zu_Datum(text), "datum");
    }
};

// Runs without a widget application, since only date helpers are exercised.
QTEST_GUILESS_MAIN(DatumTest)
#include "datum_test.moc"
