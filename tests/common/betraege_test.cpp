// Runden auf Cent und die Geldtexte der Rechnungen und Übersichten.
#include "common/betraege.h"
#include "testumgebung.h"

#include <QTest>
#include <cmath>
#include <limits>

// Each case gets a fresh Testumgebung in init; most cases are data-driven, with a _data method
// supplying rows to the slot of the same name.
class BetraegeTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;

private Q_SLOTS:
    void initTestCase() { Testprogramm_einrichten(); }
    void init() { u = std::make_unique<Testumgebung>(); }
    void cleanup()
    {
        // Any message, question or sound recorded during a case makes that case fail here, so
        // every function tested in this class must stay silent.
        QVERIFY(u->ui.ereignisse.isEmpty());
        u.reset();
    }

    void runden_data()
    {
        QTest::addColumn<double>("betrag");
        QTest::addColumn<double>("gerundet");
        QTest::newRow("2.345") << 2.345 << 2.35;
        // The expectations follow rounding in steps from the fourth decimal down: 2.3449 → 2.345 →
        // 2.35, whereas 2.3444 → 2.344 → 2.34.
        QTest::newRow("2.3449 stellenweise") << 2.3449 << 2.35;
        QTest::newRow("2.3444") << 2.3444 << 2.34;
        QTest::newRow("-2.345") << -2.345 << -2.35;
        QTest::newRow("-2.3449") << -2.3449 << -2.35;
        QTest::newRow("1.005") << 1.005 << 1.01;
        QTest::newRow("2.675") << 2.675 << 2.68;
        QTest::newRow("0.125") << 0.125 << 0.13;
        QTest::newRow("0.12345") << 0.12345 << 0.12;
        // The same steps carry 0.004999 up: 0.0050 → 0.005 → 0.01.
        QTest::newRow("0.004999 Kaskade") << 0.004999 << 0.01;
        QTest::newRow("0.004") << 0.004 << 0.0;
        QTest::newRow("0") << 0.0 << 0.0;
        QTest::newRow("ganze Zahl") << 1234.0 << 1234.0;
        // 179999.995 is still rounded up to 180000, while amounts of 180000 and above, of either
        // sign, come back unchanged.
        QTest::newRow("179999.995") << 179999.995 << 180000.0;
        QTest::newRow("über 180000 bleibt") << 200000.125 << 200000.125;
        QTest::newRow("180000.125 bleibt") << 180000.125 << 180000.125;
        QTest::newRow("-200000.125 bleibt") << -200000.125 << -200000.125;
        // 2.344449 ends at 2.34: stepping starts at four decimals (2.3444), so the later digits
        // cannot carry.
        QTest::newRow("2.344449 über den Betrag, nicht den Text") << 2.344449 << 2.34;
        QTest::newRow("-2.344449") << -2.344449 << -2.34;
    }
    void runden()
    {
        QFETCH(double, betrag);
        QFETCH(double, gerundet);
        const double r = A_Runden(betrag);
        // Compared with a 1e-9 tolerance instead of exact equality; on failure the actual result
        // is printed to 10 places.
        QVERIFY2(std::abs(r - gerundet) < 1e-9, qPrintable(QString::number(r, 'f', 10)));
    }

    void runden_ergibt_ganze_cent()
    {
        // Jeder Betrag bis 180000 wird ein Vielfaches von 0,01 und weicht um weniger als 1 Cent ab.
        int geprueft = 0;
        // b grows by a factor of 1.37 plus a small offset, which spreads samples over every order
        // of magnitude from about 0.001 to 180000; each sample is also tested negated.
        for (double b = 0.0012345; b < 180000; b = b * 1.37 + 0.012345) {
            for (double x : {b, -b}) {
                const double r = A_Runden(x);
                const double cent = r * 100;
                // r*100 may carry floating error, so being within 1e-6 of a whole number counts as
                // whole cents.
                QVERIFY2(std::abs(cent - std::round(cent)) < 1e-6, qPrintable(QString::number(x, 'f', 8)));
                QVERIFY(std::abs(r - x) < 0.01);
                ++geprueft;
            }
        }
        // Guards against the loop ending early and checking almost nothing.
        QVERIFY(geprueft > 50);
    }

    void runden_nicht_endlich()
    {
        QVERIFY(std::isnan(A_Runden(std::nan(""))));
        QCOMPARE(A_Runden(std::numeric_limits<double>::infinity()), std::numeric_limits<double>::infinity());
        QCOMPARE(A_Runden(-std::numeric_limits<double>::infinity()), -std::numeric_limits<double>::infinity());
        // sehr große negative Beträge: kein Überlauf, Wert bleibt
        QCOMPARE(A_Runden(-1e300), -1e300);
        QCOMPARE(A_Runden(-1e305), -1e305);
        // A negative text is the positive text with a leading minus; a length over 300 shows the
        // digits are written out, not in exponent form.
        QCOMPARE(A_Betrag_Text(-1e305), QLatin1Char('-') + A_Betrag_Text(1e305));
        QVERIFY(A_Betrag_Text(-1e305).startsWith(QLatin1Char('-')) && A_Betrag_Text(-1e305).size() > 300);
    }

    void betrag_text_data()
    {
        QTest::addColumn<double>("betrag");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("euro");
        QTest::newRow("0") << 0.0 << "0,00" << "0,00 €";
        QTest::newRow("0.004") << 0.004 << "0,00" << "0,00 €";
        // -0.004 rounds to zero, and zero is printed without a sign.
        QTest::newRow("-0.004 ohne Minus") << -0.004 << "0,00" << "0,00 €";
        QTest::newRow("12") << 12.0 << "12,00" << "12,00 €";
        QTest::newRow("123") << 123.0 << "123,00" << "123,00 €";
        // The plain text has no thousands separator, while the euro text groups by dots: 1234.5
        // gives 1234,50 and 1.234,50 €.
        QTest::newRow("1234.5") << 1234.5 << "1234,50" << "1.234,50 €";
        QTest::newRow("-1234.5") << -1234.5 << "-1234,50" << "-1.234,50 €";
        QTest::newRow("-123.45") << -123.45 << "-123,45" << "-123,45 €";
        QTest::newRow("2.3449") << 2.3449 << "2,35" << "2,35 €";
        QTest::newRow("2.344449") << 2.344449 << "2,34" << "2,34 €";
        // Rounding happens before formatting: 999.999 becomes 1000,00 and only then gets a
        // separator.
        QTest::newRow("999.999") << 999.999 << "1000,00" << "1.000,00 €";
        QTest::newRow("100000") << 100000.0 << "100000,00" << "100.000,00 €";
        QTest::newRow("-100000") << -100000.0 << "-100000,00" << "-100.000,00 €";
        QTest::newRow("1234567.89") << 1234567.89 << "1234567,89" << "1.234.567,89 €";
        QTest::newRow("-1234567.891") << -1234567.891 << "-1234567,89" << "-1.234.567,89 €";
        QTest::newRow("Milliarde") << 1e9 << "1000000000,00" << "1.000.000.000,00 €";
        // Values that are not finite print as zero.
        QTest::newRow("NaN") << std::nan("") << "0,00" << "0,00 €";
        QTest::newRow("unendlich") << std::numeric_limits<double>::infinity() << "0,00" << "0,00 €";
    }
    void betrag_text()
    {
        QFETCH(double, betrag);
        QFETCH(QString, euro);
        QTEST(A_Betrag_Text(betrag), "text");
        QCOMPARE(A_Euro_Text(betrag), euro);
        // QString::replace changes euro itself, so this line must stay after the comparison with
        // the € form.
        QCOMPARE(A_EUR_Text(A_Euro_Text(betrag)), euro.replace(QStringLiteral("€"), QStringLiteral("EUR")));
    }

    void eur_text_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ergebnis");
        QTest::newRow("Betrag") << "1.234,56 €" << "1.234,56 EUR";
        QTest::newRow("leer") << "" << "";
        // Every € is replaced, not only the first.
        QTest::newRow("zweimal") << "€ und €" << "EUR und EUR";
        QTest::newRow("ohne Zeichen") << "12,00" << "12,00";
    }
    void eur_text()
    {
        QFETCH(QString, text);
        QTEST(A_EUR_Text(text), "ergebnis");
    }

    void mwst_anteil_data()
    {
        QTest::addColumn<double>("brutto");
        QTest::addColumn<double>("satz");
        QTest::addColumn<double>("steuer");
        // The rows fit brutto × satz / (100 + satz), rounded to cents: 10 at 19 gives 1.5966 and
        // is expected as 1.6.
        QTest::newRow("119 zu 19") << 119.0 << 19.0 << 19.0;
        QTest::newRow("107 zu 7") << 107.0 << 7.0 << 7.0;
        QTest::newRow("10 zu 19") << 10.0 << 19.0 << 1.6;
        QTest::newRow("negativ") << -119.0 << 19.0 << -19.0;
        QTest::newRow("Satz 0") << 100.0 << 0.0 << 0.0;
        QTest::newRow("Brutto 0") << 0.0 << 19.0 << 0.0;
        // A rate of -100 would make that divisor zero; the result must still be finite and is
        // expected as 0.
        QTest::newRow("Satz -100") << 50.0 << -100.0 << 0.0;
    }
    void mwst_anteil()
    {
        QFETCH(double, brutto);
        QFETCH(double, satz);
        QFETCH(double, steuer);
        const double r = A_MwSt_Anteil(brutto, satz);
        QVERIFY(std::isfinite(r));
        QVERIFY2(std::abs(r - steuer) < 1e-9, qPrintable(QString::number(r, 'f', 10)));
    }

    void text_zu_betrag_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("betrag");
        QTest::newRow("12,5") << "12,5" << 12.5;
        QTest::newRow("12.5") << "12.5" << 12.5;
        // Dots are not read as thousands separators: 1.234,50 gives 0, as do two commas, a euro
        // sign or any other text that does not parse.
        QTest::newRow("1.234,50") << "1.234,50" << 0.0;
        // Parsing does not round: 2,345 stays 2.345.
        QTest::newRow("nicht gerundet") << "2,345" << 2.345;
        QTest::newRow("abc") << "abc" << 0.0;
        QTest::newRow("leer") << "" << 0.0;
        QTest::newRow("Leerzeichen") << " 3,25" << 3.25;
        QTest::newRow("negativ") << "-0,5" << -0.5;
        QTest::newRow("zwei Kommas") << "1,2,3" << 0.0;
        QTest::newRow("Euro dabei") << "12,00 €" << 0.0;
        // A 100000-digit number is not accepted and yields 0.
        QTest::newRow("sehr lang") << QString(100000, QLatin1Char('9')) << 0.0;
    }
    void text_zu_betrag()
    {
        QFETCH(QString, text);
        QTEST(A_Text_zu_Betrag(text), "betrag");
    }
};

QTEST_GUILESS_MAIN(BetraegeTest)
#include "betraege_test.moc"
