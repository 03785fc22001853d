// Textumformungen, Zahlen aus Texten, Bitmengen, Nummern aus Listeneinträgen, Vornamen.
#include "common/texte.h"
#include "common/vornamen.h"
#include "common/zahlen.h"
#include "testumgebung.h"

#include <QTest>
#include <climits>

// Tests text, number and bit helpers with table data; none of them may record an interface event,
// which cleanup() checks after every row.
class TexteTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;

private Q_SLOTS:
    void initTestCase() { Testprogramm_einrichten(); }
    void init() { u = std::make_unique<Testumgebung>(); }
    void cleanup()
    {
        // Keine dieser Prozeduren zeigt etwas oder piept.
        QVERIFY(u->ui.ereignisse.isEmpty());
        u.reset();
    }

    // Only leading '0' characters are removed, so "000" becomes empty while "0a0" keeps its last
    // zero; the space helpers remove spaces but leave tabs.
    void abschneiden_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ohne_nullen");
        QTest::addColumn<QString>("ohne_leer_vorn");
        QTest::addColumn<QString>("ohne_leer_hinten");
        QTest::newRow("leer") << "" << "" << "" << "";
        QTest::newRow("007") << "007" << "7" << "007" << "007";
        QTest::newRow("nur Nullen") << "000" << "" << "000" << "000";
        QTest::newRow("Null in der Mitte") << "0a0" << "a0" << "0a0" << "0a0";
        QTest::newRow("Leerzeichen") << "  a b  " << "  a b  " << "a b  " << "  a b";
        QTest::newRow("Tabulator bleibt") << "\ta\t" << "\ta\t" << "\ta\t" << "\ta\t";
        QTest::newRow("nur Leerzeichen") << "   " << "   " << "" << "";
    }
    void abschneiden()
    {
        QFETCH(QString, text);
        QTEST(A_Fuehrende_Nullen_weg(text), "ohne_nullen");
        QTEST(A_Fuehrende_Leerzeichen_weg(text), "ohne_leer_vorn");
        QTEST(A_Folgende_Leerzeichen_weg(text), "ohne_leer_hinten");
    }

    // Pads to n characters with zeros in front or spaces behind; longer text is never shortened,
    // and n of 0 or less leaves it unchanged.
    void auffuellen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("nullen");
        QTest::addColumn<QString>("leerzeichen");
        QTest::newRow("7 auf 2") << "7" << 2 << "07" << "7 ";
        QTest::newRow("123 auf 2") << "123" << 2 << "123" << "123";
        QTest::newRow("leer auf 3") << "" << 3 << "000" << "   ";
        QTest::newRow("Kindordner") << "7" << 5 << "00007" << "7    ";
        QTest::newRow("n 0") << "5" << 0 << "5" << "5";
        QTest::newRow("n negativ") << "5" << -3 << "5" << "5";
        // Zeichen, nicht Bytes: "Jörg" hat 4 Zeichen und 5 Bytes
        QTest::newRow("Umlaut") << "Jörg" << 6 << "00Jörg" << "Jörg  ";
        // U+1F600 takes two UTF-16 units in a QString but counts as one character, so padding to 3
        // adds two zeros.
        QTest::newRow("Emoji zählt einmal") << "\U0001F600" << 3 << "00\U0001F600" << "\U0001F600  ";
    }
    void auffuellen()
    {
        QFETCH(QString, text);
        QFETCH(int, n);
        QTEST(A_Nullen_voran(text, n), "nullen");
        QTEST(A_Leerzeichen_anhaengen(text, n), "leerzeichen");
        // The text overload of A_Nullen_links must give the same result as A_Nullen_voran.
        QTEST(A_Nullen_links(text, n), "nullen");
    }

    // Only the first comma becomes a dot and only the first dot becomes a comma: "1.234.5" gives
    // "1,234.5".
    void komma_punkt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("punkt");
        QTest::addColumn<QString>("komma");
        QTest::newRow("nur erstes") << "1,5,6" << "1.5,6" << "1,5,6";
        QTest::newRow("Punkte") << "1.234.5" << "1.234.5" << "1,234.5";
        QTest::newRow("ohne") << "abc" << "abc" << "abc";
        QTest::newRow("leer") << "" << "" << "";
        // kein Kürzen auf 255 Zeichen
        QTest::newRow("langer Text") << QString(300, QLatin1Char('x')) + "," << QString(300, QLatin1Char('x')) + "."
                                     << QString(300, QLatin1Char('x')) + ",";
    }
    void komma_punkt()
    {
        QFETCH(QString, text);
        QTEST(A_Komma_zu_Punkt(text), "punkt");
        QTEST(A_Punkt_zu_Komma(text), "komma");
    }

    // Either a comma or a dot is accepted as the decimal separator, with surrounding spaces and a
    // separator at either end; thousands separators, exponents, inf, nan, values beyond double
    // range, non-ASCII digits and broken UTF-8 all yield 0.0.
    void text_zu_zahl_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("zahl");
        QTest::newRow("3,5") << "3,5" << 3.5;
        QTest::newRow("3.5") << "3.5" << 3.5;
        QTest::newRow("abc") << "abc" << 0.0;
        QTest::newRow("1.234,5") << "1.234,5" << 0.0;
        QTest::newRow("leer") << "" << 0.0;
        QTest::newRow("negativ") << "-2,25" << -2.25;
        QTest::newRow("Leerzeichen") << " 7 " << 7.0;
        QTest::newRow(",5") << ",5" << 0.5;
        QTest::newRow("5,") << "5," << 5.0;
        QTest::newRow("nur Komma") << "," << 0.0;
        QTest::newRow("Exponent") << "1e5" << 0.0;
        QTest::newRow("inf") << "inf" << 0.0;
        QTest::newRow("nan") << "nan" << 0.0;
        QTest::newRow("zu groß für double") << "1" + QString(400, QLatin1Char('0')) << 0.0;
        QTest::newRow("arabische Ziffern") << QString::fromUtf8("١٢") << 0.0;
        QTest::newRow("kaputtes UTF-8") << QString::fromUtf8("1\xff") << 0.0;
    }
    void text_zu_zahl()
    {
        QFETCH(QString, text);
        QTEST(A_Text_zu_Zahl(text), "zahl");
    }

    // An empty optional means the text is not an integer; leading zeros, surrounding spaces and a
    // sign are accepted, and the whole qint64 range is accepted down to the minimum, while one
    // more than the maximum fails.
    void ganzzahl_lesen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("zahl");
        QTest::addColumn<qint64>("wert");
        QTest::newRow("12") << "12" << true << qint64(12);
        QTest::newRow("Leerzeichen") << " 12 " << true << qint64(12);
        QTest::newRow("+12") << "+12" << true << qint64(12);
        QTest::newRow("-12") << "-12" << true << qint64(-12);
        QTest::newRow("größter Wert") << "9223372036854775807" << true << std::numeric_limits<qint64>::max();
        QTest::newRow("kleinster Wert") << "-9223372036854775808" << true << std::numeric_limits<qint64>::min();
        QTest::newRow("Überlauf") << "9223372036854775808" << false << qint64(0);
        QTest::newRow("viele Nullen") << QString(100, QLatin1Char('0')) + "5" << true << qint64(5);
        QTest::newRow("leer") << "" << false << qint64(0);
        QTest::newRow("nur Vorzeichen") << "-" << false << qint64(0);
        QTest::newRow("1,5") << "1,5" << false << qint64(0);
        QTest::newRow("Leerzeichen innen") << "1 2" << false << qint64(0);
    }
    void ganzzahl_lesen()
    {
        QFETCH(QString, text);
        QFETCH(bool, zahl);
        const auto w = Ganzzahl_lesen(text);
        QCOMPARE(w.has_value(), zahl);
        if (zahl)
            QTEST(*w, "wert");
        // The 32-bit reader has its limit at INT_MAX, and A_Zahl_Text must print INT_MIN in full.
        QCOMPARE(Ganzzahl32_lesen("2147483647").value_or(0), INT_MAX);
        QVERIFY(!Ganzzahl32_lesen("2147483648"));
        QCOMPARE(A_Zahl_Text(INT_MIN), QStringLiteral("-2147483648"));
    }

    // An empty text counts as digits only; the trimming helpers drop non-digits before the first
    // digit or after the last one, and a text without digits becomes empty. Only ASCII 0 to 9
    // count as digits.
    void ziffern_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("nur_ziffern");
        QTest::addColumn<QString>("vorn_weg");
        QTest::addColumn<QString>("hinten_weg");
        QTest::newRow("leer") << "" << true << "" << "";
        QTest::newRow("12a") << "12a" << false << "12a" << "12";
        QTest::newRow("alle Ziffern") << "0123456789" << true << "0123456789" << "0123456789";
        QTest::newRow("ab12cd") << "ab12cd" << false << "12cd" << "ab12";
        QTest::newRow("keine Ziffer") << "abc" << false << "" << "";
        QTest::newRow("Leerzeichen") << " 1" << false << "1" << " 1";
        QTest::newRow("arabische Ziffer") << QString::fromUtf8("١") << false << "" << "";
    }
    void ziffern()
    {
        QFETCH(QString, text);
        QTEST(A_Nur_Ziffern(text), "nur_ziffern");
        QTEST(A_Nichtziffern_vorn_weg(text), "vorn_weg");
        QTEST(A_Nichtziffern_hinten_weg(text), "hinten_weg");
        for (QChar c : text)
            QCOMPARE(A_Ist_Ziffer(c), c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    }

    // Conversion covers ASCII and the Latin-1 letters, plus the pair ÿ and Ÿ, where Ÿ lies outside
    // Latin-1.
    void gross_klein_data()
    {
        QTest::addColumn<QString>("klein");
        QTest::addColumn<QString>("gross");
        QTest::newRow("a–z") << "abcxyz" << "ABCXYZ";
        QTest::newRow("Umlaute") << "äöü" << "ÄÖÜ";
        QTest::newRow("Akzente") << "àéîõøþ" << "ÀÉÎÕØÞ";
        QTest::newRow("ÿ") << "ÿ" << "Ÿ";
        QTest::newRow("Name") << "müller-lüdenscheidt" << "MÜLLER-LÜDENSCHEIDT";
    }
    void gross_klein()
    {
        QFETCH(QString, klein);
        QFETCH(QString, gross);
        QCOMPARE(A_Gross(klein), gross);
        QCOMPARE(A_Klein(gross), klein);
    }

    // These texts must come back unchanged in both directions, including ß, letters outside
    // Latin-1 and a character outside the basic plane.
    void gross_klein_unveraendert_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("ß") << "ß";
        QTest::newRow("Geteilt/Mal") << "÷×";
        QTest::newRow("Satzzeichen") << "1-2 ?!";
        QTest::newRow("Latin Extended") << "ąčęĄČĘ";
        QTest::newRow("Griechisch") << "αβΩ";
        QTest::newRow("Emoji") << "\U0001F600";
    }
    void gross_klein_unveraendert()
    {
        QFETCH(QString, text);
        QCOMPARE(A_Gross(text), text);
        QCOMPARE(A_Klein(text), text);
    }

    void gross_klein_genau_die_zuordnung()
    {
        // Genau a–z, à–þ ohne ÷ und ÿ werden groß (wie Unicode sie groß schreibt); alles andere bleibt.
        for (char16_t c = 0; c < 0x300; ++c) {
            const QString s(QChar{c});
            const bool klein = (c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) || c == 0xFF;
            QCOMPARE(A_Gross(s), klein ? s.toUpper() : s);
            const bool gross = (c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
            // 0x178 is outside the uppercase set yet must become ÿ, so it is left out of the loop
            // and checked on its own below.
            if (c != 0x178)
                QCOMPARE(A_Klein(s), gross ? s.toLower() : s);
        }
        QCOMPARE(A_Klein(QString(QChar(0x178))), QStringLiteral("ÿ"));
    }

    // A backslash is appended unless the path already ends in a backslash or a slash; an empty
    // path becomes a single backslash.
    void backslash_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QString>("ergebnis");
        QTest::newRow("leer") << "" << "\\";
        QTest::newRow("ohne") << "C:\\mondhaus" << "C:\\mondhaus\\";
        QTest::newRow("mit") << "C:\\mondhaus\\" << "C:\\mondhaus\\";
        QTest::newRow("Schrägstrich") << "/media/stick/" << "/media/stick/";
        QTest::newRow("Kindordner") << "00007" << "00007\\";
    }
    void backslash()
    {
        QFETCH(QString, pfad);
        QTEST(A_Backslash_anhaengen(pfad), "ergebnis");
    }

    // The width includes the sign, which stays in front: -5 to width 3 gives "-05". The qint64
    // minimum has 19 digits plus the sign, so width 25 inserts 5 zeros.
    void nullen_links_zahl_data()
    {
        QTest::addColumn<qint64>("zahl");
        QTest::addColumn<int>("breite");
        QTest::addColumn<QString>("text");
        QTest::newRow("7 auf 3") << qint64(7) << 3 << "007";
        QTest::newRow("nicht kürzen") << qint64(1234) << 2 << "1234";
        QTest::newRow("0") << qint64(0) << 0 << "0";
        QTest::newRow("negativ") << qint64(-5) << 3 << "-05";
        QTest::newRow("kleinste Zahl") << std::numeric_limits<qint64>::min() << 25 << "-000009223372036854775808";
    }
    void nullen_links_zahl()
    {
        QFETCH(qint64, zahl);
        QFETCH(int, breite);
        QTEST(A_Nullen_links(zahl, breite), "text");
    }

    // Only trailing zeros are removed, so "100" becomes "1" and "000" becomes empty.
    void nullen_rechts_weg_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ergebnis");
        QTest::newRow("1.500") << "1.500" << "1.5";
        QTest::newRow("100") << "100" << "1";
        QTest::newRow("000") << "000" << "";
        QTest::newRow("abc") << "abc" << "abc";
        QTest::newRow("leer") << "" << "";
    }
    void nullen_rechts_weg()
    {
        QFETCH(QString, text);
        QTEST(A_Nullen_rechts_weg(text), "ergebnis");
    }

    // The number is taken only from a bracket pair that closes the text, and it must be plain
    // digits that fit, with no sign or space; other brackets earlier in the name do not matter,
    // and otherwise the result is -1.
    void nr_aus_text_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("nr");
        QTest::newRow("Anna Muster [12]") << "Anna Muster [12]" << 12;
        QTest::newRow("ohne Klammer") << "Anna Muster" << -1;
        QTest::newRow("[x]") << "[x]" << -1;
        QTest::newRow("[]") << "[]" << -1;
        QTest::newRow("nicht geschlossen") << "Anna [12" << -1;
        QTest::newRow("Umlaute") << "Jörg Müller [7]" << 7;
        QTest::newRow("] vor [") << "a] b [3]" << 3;
        QTest::newRow("letzte Klammer zählt") << "x [1] y [2]" << 2;
        QTest::newRow("Klammer im Namen") << "Lena [2] [1]" << 1;
        QTest::newRow("Wort in Klammern im Namen") << "Anna [Zwilling] [3]" << 3;
        QTest::newRow("Klammer nicht am Ende") << "Anna [3] x" << -1;
        QTest::newRow("nur Klammer") << "[4]" << 4;
        QTest::newRow("Überlauf") << "Anna [99999999999]" << -1;
        QTest::newRow("negativ") << "Anna [-3]" << -1;
        QTest::newRow("Leerzeichen") << "Anna [ 12]" << -1;
        // Byte 173 (0xAD) steckt in "í" (C3 AD) und im weichen Trennstrich (C2 AD)
        QTest::newRow("í") << "Ríta [5]" << 5;
        // A soft hyphen inside the name must not change the result either.
        QTest::newRow("weicher Trennstrich") << QString::fromUtf8("Ma\xc2\xadrie [4]") << 4;
        QTest::newRow("kaputtes UTF-8") << QString::fromUtf8("\xad\xff [8]") << 8;
    }
    void nr_aus_text()
    {
        QFETCH(QString, text);
        QTEST(A_Nr_aus_Text(text), "nr");
    }

    // Bits are numbered from 1, so bit n has the value 2^(n-1); bit 0 and negative numbers are
    // never set, and bit 33 is false even for -1, so only bits 1 to 32 are looked at.
    void bit_gesetzt_data()
    {
        QTest::addColumn<qint64>("wert");
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("gesetzt");
        QTest::newRow("5 Bit 1") << qint64(5) << 1 << true;
        QTest::newRow("5 Bit 2") << qint64(5) << 2 << false;
        QTest::newRow("5 Bit 3") << qint64(5) << 3 << true;
        QTest::newRow("Bit 32 von INT_MIN") << qint64(INT_MIN) << 32 << true;
        QTest::newRow("Bit 31 von INT_MIN") << qint64(INT_MIN) << 31 << false;
        QTest::newRow("Bit 16 von 0x8000") << qint64(0x8000) << 16 << true;
        QTest::newRow("Bit 0") << qint64(1) << 0 << false;
        QTest::newRow("Bit 33") << qint64(-1) << 33 << false;
        QTest::newRow("Bit -1") << qint64(-1) << -1 << false;
    }
    void bit_gesetzt()
    {
        QFETCH(qint64, wert);
        QFETCH(int, n);
        QTEST(A_Bit_gesetzt(wert, n), "gesetzt");
    }

    void bits_schreiben()
    {
        // Bit n hat den Wert 2^(n-1)
        for (int n = 1; n <= 32; ++n) {
            std::uint32_t w32 = 0;
            A_Bit_setzen(w32, n);
            QCOMPARE(w32, std::uint32_t(1) << (n - 1));
            QVERIFY(A_Bit_gesetzt(w32, n));
            A_Bit_loeschen(w32, n);
            QCOMPARE(w32, 0u);
            std::int32_t i32 = -1;
            A_Bit_schreiben(i32, n, false);
            // Clearing one bit of -1 must leave every other bit set.
            QCOMPARE(std::uint32_t(i32), ~(std::uint32_t(1) << (n - 1)));
            A_Bit_schreiben(i32, n, true);
            QCOMPARE(i32, -1);
        }
        for (int n = 1; n <= 16; ++n) {
            std::uint16_t w = 0;
            A_Bit_setzen(w, n);
            QCOMPARE(int(w), 1 << (n - 1));
            A_Bit_schreiben(w, n, false);
            QCOMPARE(int(w), 0);
        }
        // außerhalb des Worts: nichts ändert sich
        std::uint16_t w16 = 0x1234;
        A_Bit_setzen(w16, 17);
        A_Bit_setzen(w16, 0);
        A_Bit_loeschen(w16, -4);
        QCOMPARE(int(w16), 0x1234);
        std::int32_t i = 0;
        // Bit 32 of a signed 32-bit value is the sign bit, which gives INT_MIN; bit 33 is outside
        // and changes nothing.
        A_Bit_setzen(i, 32);
        QCOMPARE(i, INT_MIN);
        A_Bit_setzen(i, 33);
        QCOMPARE(i, INT_MIN);
    }

    // The result is 'm', 'w' or a space for unknown. Names joined by a hyphen or a space are
    // judged by their first part, and upper or lower case does not matter, umlauts included. Only
    // whole names are matched, so "Ann" and "Annas" are unknown, as are names with a leading
    // separator and broken UTF-8.
    void geschlecht_data()
    {
        QTest::addColumn<QString>("vorname");
        QTest::addColumn<QString>("geschlecht");
        QTest::newRow("Anna-Lena") << "Anna-Lena" << "w";
        QTest::newRow("Jan Peter") << "Jan Peter" << "m";
        QTest::newRow("Kim") << "Kim" << " ";
        QTest::newRow("lukas") << "lukas" << "m";
        QTest::newRow("Jörg") << "Jörg" << "m";
        QTest::newRow("JÖRG") << "JÖRG" << "m";
        QTest::newRow("jörg") << "jörg" << "m";
        QTest::newRow("Andre") << "Andre" << "m";
        QTest::newRow("Andrea") << "Andrea" << "w";
        QTest::newRow("erster Junge") << "Adam" << "m";
        QTest::newRow("letzter Junge") << "Wolfgang" << "m";
        QTest::newRow("Björn") << "Björn" << "m";
        QTest::newRow("Günther") << "Günther" << "m";
        QTest::newRow("erstes Mädchen") << "Alexandra" << "w";
        QTest::newRow("letztes Mädchen") << "Zoe" << "w";
        QTest::newRow("Renesmee") << "Renesmee" << "w";
        QTest::newRow("Swenja") << "Swenja" << "w";
        QTest::newRow("Sven-Ole") << "Sven-Ole" << "m";
        QTest::newRow("leer") << "" << " ";
        QTest::newRow("Strich vorn") << "-Anna" << " ";
        QTest::newRow("Leerzeichen vorn") << " Anna" << " ";
        QTest::newRow("Teil eines Namens") << "Ann" << " ";
        QTest::newRow("länger als ein Name") << "Annas" << " ";
        QTest::newRow("kaputtes UTF-8") << QString::fromUtf8("J\xf6rg") << " ";
    }
    void geschlecht()
    {
        QFETCH(QString, vorname);
        QFETCH(QString, geschlecht);
        // The expected column holds a one-character string, and its first character is compared
        // with the returned character.
        QCOMPARE(A_Geschlecht_aus_Vorname(vorname), geschlecht.at(0));
    }
};

QTEST_GUILESS_MAIN(TexteTest)
#include "texte_test.moc"
