// RTF lesen und schreiben: echte Dateien aus Word, WordPad, LibreOffice und TextEdit, kleine
// Einzelfälle, kaputte Eingaben und Lesen → Schreiben → Lesen.
#include "documents/rtf_leser.h"
#include "documents/rtf_schreiber.h"
#include "rtf_hilfe.h"
#include "testumgebung.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QTextCursor>
#include <QTextDocumentFragment>

namespace {

// Reads into d and returns the raw text, so a case can compare text in one call and still inspect
// d afterwards, for example its block count.
QString Lesen(const QByteArray& rtf, QTextDocument& d)
{
    Rtf_Lesen(rtf, d);
    return Rtf_Rohtext(d);
}

// Format des ersten Zeichens von "stueck", oder des Zeichens nach "|" darin
QTextCharFormat Format_bei(const QTextDocument& d, QString stueck)
{
    // marke is the index of '|' in the snippet, or 0 when there is none (indexOf gives -1, raised
    // to 0). The '|' is then removed before searching.
    const qsizetype marke = std::max<qsizetype>(stueck.indexOf(QLatin1Char('|')), 0);
    stueck.remove(QLatin1Char('|'));
    QTextCursor c = d.find(stueck, 0, QTextDocument::FindCaseSensitively);
    // A missing snippet yields a default format; zeichenformate checks for the snippet separately
    // so this is not mistaken for a wrong format.
    if (c.isNull())
        return {};
    // charFormat() reports the character before the cursor, hence +1. Example: for
    // "bold+underlined|, normal", marke is 15 and the cursor lands after the ',' at offset 15 of
    // the cleaned snippet. Setting the position also drops the selection.
    c.setPosition(c.selectionStart() + marke + 1);
    return c.charFormat();
}

// Extracts the text of the single run of a one-paragraph document, for comparing escapes. If
// nothing matches, a marker string is returned so QCOMPARE shows a readable mismatch.
QString Nur_Rtf_Text(QByteArray rtf)
{
    // Der Lauf zwischen dem Format und "}\par" eines einzelnen Absatzes
    static const QRegularExpression lauf(QStringLiteral(R"(\{\\plain[^ ]* (.*)\}\\par)"));
    const auto m = lauf.match(QString::fromLatin1(rtf));
    return m.hasMatch() ? m.captured(1) : QStringLiteral("<kein Lauf>");
}

} // namespace

class RtfTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this once before the first test function.
    void initTestCase() { Testprogramm_einrichten(); }

    // Jede Datei mit .txt ergibt genau diesen Text. Die Vorlage endet mit dem LF des letzten \par;
    // im Dokument folgt auf diesen Absatz kein leerer mehr, daher darf dort ein LF fehlen.
    void vorlagen_data()
    {
        QTest::addColumn<QString>("datei");
        const QStringList alle = Rtf_Testdateien();
        int mit_text = 0;
        for (const QString& rtf : alle) {
            // chopped(4) removes ".rtf", so "x.rtf" is paired with "x.txt" in the same folder.
            const QString txt = rtf.chopped(4) + QStringLiteral(".txt");
            if (QFile::exists(Rtf_Datenordner() + QLatin1Char('/') + txt)) {
                QTest::newRow(qPrintable(rtf)) << rtf;
                ++mit_text;
            }
        }
        // A lower bound on the matched files, so a missing or incomplete data folder fails instead
        // of quietly running fewer rows.
        QVERIFY2(mit_text >= 23, "Testdateien fehlen");
    }
    void vorlagen()
    {
        QFETCH(QString, datei);
        // The expected text files are decoded as UTF-8.
        const QString erwartet = QString::fromUtf8(Rtf_Testdatei(datei.chopped(4) + QStringLiteral(".txt")));
        QTextDocument d;
        // In kaputte_eingaben the return value is expected to be false only for empty input and
        // plain text, and true whenever the RTF header is there.
        QVERIFY(Rtf_Lesen(Rtf_Testdatei(datei), d));
        QString ist = Rtf_Rohtext(d);
        // Adds exactly one LF, and only when that makes the two equal. "a\nb" matches a file with
        // "a\nb\n", but a file ending in two LFs still fails.
        if (ist + QLatin1Char('\n') == erwartet)
            ist += QLatin1Char('\n');
        QCOMPARE(ist, erwartet);
    }

    // Alle Dateien, auch die ohne .txt (Tabellen, Listen, Fußnoten, verborgener Text)
    void alle_dateien_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QStringList>("enthalten");
        QTest::addColumn<QStringList>("nicht");
        // Maps a file name to the snippets its text must contain and the ones it must not. These
        // check that fonts, style names and hidden text do not leak into the text.
        const QHash<QString, std::pair<QStringList, QStringList>> stichproben{
            {"pandoc_footnote.rtf",
             {{"Mead's landmark study has been amply annotated. It was her work in America"},
              {"Sahlins", "bibliography"}}},
            {"pandoc_formatting.rtf",
             {{"This is a test of formatting.  This is hidden: .\nSmall Caps\nbold\nitalics\n"},
              {"secret", "Normal", "Default Paragraph Font"}}},
            {"rtfpipe_List.rtf", {{"Paragraph\n\u00b7\tBullet\n\u00b7\tBullet 2\nParagraph 2\n1.\tList 1\n2.\tList 2"}, {}}},
            {"striprtf_Speiseplan_KW_32-33_Eybl.rtf",
             {{"Speiseplan\n05.08. \u201309.08.2019\n", "Suppe:\tM 1\t Gem\u00fcserostbraten mit Semmelkn\u00f6del",
               "Berner W\u00fcrstel"},
              {"Calibri", "heading"}}},
            {"striprtf_nested_table.rtf",
             {{"Coronararterie\tCalcium-Score\nRCA\t0 \nLM\t0  \n", "Alter:\t42 \n"}, {"Times New Roman"}}},
            {"striprtf_calcium_score.rtf",
             {{"Calcium-Score\nCoronararterie\tCalcium-Score\nRCA\t 0\nLM\t 0\n"}, {"Liberation"}}},
        };
        for (const QString& rtf : Rtf_Testdateien()) {
            // value() gives an empty pair for files not in the map, so those rows only run the
            // general checks.
            const auto s = stichproben.value(rtf);
            QTest::newRow(qPrintable(rtf)) << rtf << s.first << s.second;
        }
    }
    void alle_dateien()
    {
        QFETCH(QString, datei);
        QFETCH(QStringList, enthalten);
        QFETCH(QStringList, nicht);
        QTextDocument d;
        QVERIFY(Rtf_Lesen(Rtf_Testdatei(datei), d));
        const QString text = Rtf_Rohtext(d);
        // This one file is exempt from the non-empty check; every other file must yield some
        // visible text.
        if (datei != QLatin1String("pandoc_image.rtf"))
            QVERIFY(!text.trimmed().isEmpty());
        // Checks the document's own raw characters rather than the helper's text. An empty result
        // means nothing forbidden was found.
        QCOMPARE(Rtf_Verbotene_Zeichen(d.toRawText()), QString());
        for (const QString& s : enthalten)
            QVERIFY2(text.contains(s), qPrintable(s));
        for (const QString& s : nicht)
            QVERIFY2(!text.contains(s), qPrintable(s));
    }

    void zeichenformate_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("stueck");
        QTest::addColumn<QString>("format");
        const QString lo = QStringLiteral("lo74_brief_de.rtf");
        // The expected strings are Rtf_Zeichenbeschreibung output: attribute words, then the size,
        // colours and the font name.
        QTest::newRow("Brief Grundschrift") << lo << "Sehr geehrte" << "12pt schrift=Liberation Serif";
        QTest::newRow("Brief Titel") << lo << "Elternbeitrag" << "fett 14pt schrift=Liberation Sans";
        QTest::newRow("Brief fett") << lo << "Beitrags\u00fcbersicht" << "fett 12pt schrift=Liberation Serif";
        QTest::newRow("Brief kursiv") << lo << "J\u00f6rg" << "kursiv 12pt schrift=Liberation Serif";
        QTest::newRow("Brief unterstrichen") << lo << "ge\u00e4nderte" << "unterstrichen 12pt schrift=Liberation Serif";
        QTest::newRow("Brief Farbe") << lo << "neuen Betrag" << "12pt farbe=#c00000 schrift=Liberation Serif";
        QTest::newRow("Brief klein") << lo << "Leitung" << "9pt schrift=Liberation Sans";
        const QString js = QStringLiteral("rtfjs_colors.rtf");
        QTest::newRow("cf0 automatisch") << js << "Normal Line 1" << "8.5pt schrift=Courier New";
        QTest::newRow("cf7") << js << "Colored Line" << "8.5pt farbe=#00ff00 schrift=Courier New";
        QTest::newRow("highlight3") << js << "Highlighted" << "8.5pt hinten=#ff0000 schrift=Courier New";
        QTest::newRow("cf2 highlight4") << js << "Colored &" << "8.5pt farbe=#ffffff hinten=#0000ff schrift=Courier New";
        const QString it = QStringLiteral("itenso_RtfInterpreterTest_2.rtf");
        QTest::newRow("verschachtelt") << it << "bold+italic," << "fett kursiv 12pt schrift=Arial";
        // The '|' moves the probe to the ',' after "bold+underlined", which is expected to be
        // plain again.
        QTest::newRow("plain in Gruppe") << it << "bold+underlined|, normal" << "12pt schrift=Verdana";
        QTest::newRow("durchgestrichen") << it << "strikethrough" << "durchgestrichen 12pt schrift=Arial";
        QTest::newRow("Symbolschrift") << it << "abc" << "kursiv 12pt farbe=#ff0000 schrift=Symbol";
        const QString pf = QStringLiteral("pandoc_formatting.rtf");
        QTest::newRow("Kapitälchen") << pf << "Small Caps" << "kapitaelchen 12pt schrift=Helvetica";
        QTest::newRow("hochgestellt") << pf << "superscript" << "hoch 12pt schrift=Helvetica";
        QTest::newRow("tiefgestellt") << pf << "subscript" << "tief 12pt schrift=Helvetica";
        // Expects bold and italic to be taken from the font name itself.
        QTest::newRow("Mac fett über Schriftname") << "rtf2xml_os_x_text_edit_faces_mixed.rtf" << "bold&underlined"
                                                   << "fett kursiv unterstrichen 12pt schrift=Helvetica-BoldOblique";
    }
    void zeichenformate()
    {
        QFETCH(QString, datei);
        QFETCH(QString, stueck);
        QFETCH(QString, format);
        QTextDocument d;
        Rtf_Lesen(Rtf_Testdatei(datei), d);
        // Works on a copy, because remove() changes the string. It fails with the snippet as its
        // message if the text is not in the document at all.
        QVERIFY2(!d.find(QString(stueck).remove('|')).isNull(), qPrintable(stueck));
        // schriftnamen expects "schrift=-" for an unknown font number, so the "-" passed here is
        // what the description shows when no font is set.
        QCOMPARE(Rtf_Zeichenbeschreibung(Format_bei(d, stueck), QStringLiteral("-")), format);
    }

    void absatzformate_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QStringList>("absaetze");
        // Tab kinds are read as prefixes: \tqr, \tqc and \tqdec set the kind of the next \tx stop,
        // and a bare \tx is a left stop. That gives L1000,R2000,C3000,D4000.
        QTest::newRow("alles")
            << QByteArray("{\\rtf1\\pard\\qc\\li720\\ri360\\fi-360\\sb120\\sa240\\tx1000\\tqr\\tx2000\\tqc\\tx3000"
                          "\\tqdec\\tx4000 a\\par}")
            << QStringList{"mittig li=720 ri=360 fi=-360 sb=120 sa=240 tabs=L1000,R2000,C3000,D4000"};
        QTest::newRow("pard setzt zurück") << QByteArray("{\\rtf1\\qr\\tx500 a\\par\\pard b\\par}")
                                           << QStringList{"rechts tabs=L500", "links"};
        QTest::newRow("gilt in der Gruppe") << QByteArray("{\\rtf1{\\qc a\\par}b\\par}") << QStringList{"mittig", "links"};
        // \qj comes after the text but before \par, and is still expected to apply to the whole
        // paragraph.
        QTest::newRow("am Absatzende zählt") << QByteArray("{\\rtf1 a\\qj\\par}") << QStringList{"block"};
        // The dot leader is expected to leave no trace, and the \tb bar stop to be dropped, so
        // only L720 and R2160 remain.
        QTest::newRow("Füllzeichen und Balken")
            << QByteArray("{\\rtf1\\tldot\\tx720\\tb1440\\tqr\\tx2160 a\\par}") << QStringList{"links tabs=L720,R2160"};
        QTest::newRow("Format gilt weiter") << QByteArray("{\\rtf1\\qr a\\par b\\par}") << QStringList{"rechts", "rechts"};
        // A last paragraph without \par is expected to keep its format.
        QTest::newRow("letzter Absatz ohne par") << QByteArray("{\\rtf1\\qc a}") << QStringList{"mittig"};
        // One entry per paragraph of the letter, 21 in all; a missing or extra paragraph fails the
        // comparison too.
        QTest::newRow("Brief") << Rtf_Testdatei("lo74_brief_de.rtf")
                               << QStringList{"rechts", "rechts", "links", "links", "links", "links", "links",
                                              "mittig", "links", "links", "links", "links tabs=L2268,R6803",
                                              "links tabs=L2268,R6803", "links tabs=L2268,R6803",
                                              "links tabs=L2268,R6803", "links", "links", "links", "links",
                                              "links", "links"};
        QTest::newRow("Ausrichtungen") << Rtf_Testdatei("itenso_RtfInterpreterTest_3.rtf")
                                       << QStringList{"links", "mittig", "rechts", "block"};
    }
    void absatzformate()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QStringList, absaetze);
        QTextDocument d;
        Rtf_Lesen(rtf, d);
        QStringList ist;
        // Collects one description per block in document order, so the list length also checks the
        // paragraph count.
        for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
            ist << Rtf_Absatzbeschreibung(b.blockFormat());
        QCOMPARE(ist, absaetze);
    }

    void einzelfaelle_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("absaetze");
        // Each row gives the RTF input, the expected raw text and the expected block count.
        auto fall = [](const char* name, const QByteArray& rtf, const QString& text, int absaetze) {
            QTest::newRow(name) << rtf << text << absaetze;
        };
        fall("uc1 überspringt Ersatzbyte", "{\\rtf1 a\\u228\\'e4b}", "a\u00e4b", 1);
        fall("uc2", "{\\rtf1\\uc2 a\\u8364\\'80\\'80b}", "a\u20acb", 1);
        fall("uc0", "{\\rtf1\\uc0 a\\u8364 b}", "a\u20acb", 1);
        // The skipped fallback may be a whole control word such as \tab.
        fall("Ersatz ist ein Steuerwort", "{\\rtf1 a\\u8364\\tab b}", "a\u20acb", 1);
        fall("Ersatz ist ein Tabulator", "{\\rtf1 a\\u8364\tb}", "a\u20acb", 1);
        // CR and LF do not count toward the skip, so the '?' after them is the skipped character.
        fall("Zeilenende zählt nicht", "{\\rtf1 a\\u8364\r\n?b}", "a\u20acb", 1);
        fall("Klammer beendet Überspringen", "{\\rtf1\\uc3 a{\\u8364}bc}", "a\u20acbc", 1);
        fall("uc gilt nur in der Gruppe", "{\\rtf1 {\\uc2 x}\\u8364?b}", "x\u20acb", 1);
        // A negative value has 65536 added: -4064 + 65536 = 61472 = 0xF020.
        fall("negativer Wert", "{\\rtf1 \\u-4064?}", QString(QChar(0xF020)), 1);
        // -10179 and -8704 become 0xD83D and 0xDE00, a high/low surrogate pair that combines to
        // U+1F600.
        fall("Surrogatpaar", "{\\rtf1 \\u-10179?\\u-8704?}", QStringLiteral("\U0001F600"), 1);
        // The space ends the number and the '?' is skipped: 1252 = 0x4E4.
        fall("Leerzeichen als Trenner", "{\\rtf1 \\u1252 ?}", "\u04e4", 1);
        fall("Sonderzeichen",
             "{\\rtf1 \\lquote\\rquote\\ldblquote\\rdblquote\\bullet\\endash\\emdash\\~\\_\\-\\enspace\\emspace}",
             "\u2018\u2019\u201c\u201d\u2022\u2013\u2014\u00a0\u2011\u00ad\u2002\u2003", 1);
        // The raw text shows the break as "\n", but the block count stays 1;
        // zeilenumbruch_bleibt_im_absatz checks the character itself.
        fall("Zeilenumbruch im Absatz", "{\\rtf1 a\\line b}", "a\nb", 1);
        // A backslash before CR, LF or CR LF each starts a new paragraph, and CR LF counts once,
        // giving 4 blocks.
        fall("Backslash vor Zeilenende", "{\\rtf1 a\\\r\nb\\\nc\\\rd}", "a\nb\nc\nd", 4);
        fall("sect", "{\\rtf1 a\\sect b}", "a\nb", 2);
        // A trailing \par adds no empty last paragraph; a second \par (next case) adds exactly
        // one.
        fall("par am Ende ohne leeren Absatz", "{\\rtf1 a\\par}", "a", 1);
        fall("zwei par am Ende", "{\\rtf1 a\\par\\par}", "a\n", 2);
        // Cells are joined by tabs and \row ends the paragraph, so a one-row table plus "x" gives
        // two blocks.
        fall("Tabelle", "{\\rtf1\\trowd\\cellx1000\\cellx2000\\pard\\intbl a\\cell b\\cell\\row\\pard x\\par}",
             "a\tb\nx", 2);
        // An empty cell still adds its tab separator.
        fall("Tabelle mit leerer Zelle", "{\\rtf1\\trowd\\pard\\intbl a\\cell\\cell\\row}", "a\t", 1);
        // \nestcell acts like \cell and \nestrow ends a row. Text and \par inside \nonesttables
        // are expected to be dropped, leaving 2 blocks.
        fall("geschachtelte Tabelle",
             "{\\rtf1\\intbl\\itap2 a\\nestcell b\\nestcell{\\*\\nesttableprops\\trowd\\nestrow}"
             "{\\nonesttables\\par}\\itap1 c\\cell\\row}",
             "a\tb\nc", 2);
        // Only the field result is kept; the instruction is dropped with or without \*.
        fall("Feld", "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt Link}}}", "Link", 1);
        fall("Feld ohne Stern", "{\\rtf1 {\\field{\\fldinst PAGE}{\\fldrslt 3}}}", "3", 1);
        fall("Objekt", "{\\rtf1 {\\object\\objemb{\\*\\objdata 0102}{\\result Ergebnis}}}", "Ergebnis", 1);
        fall("upr nimmt ud", "{\\rtf1 {\\upr{A}{\\*\\ud{\\u915?}}}}", "\u0393", 1);
        fall("Listennummern bleiben", "{\\rtf1 {\\pntext 1.\\tab}Eins\\par{\\listtext 2.\\tab}Zwei}",
             "1.\tEins\n2.\tZwei", 2);
        // \v hides text until \v0 or the end of its group.
        fall("verborgen", "{\\rtf1 a{\\v geheim}b\\v x\\v0 c}", "abc", 1);
        // An unknown \* destination is dropped together with its nested groups.
        fall("unbekanntes Ziel", "{\\rtf1 a{\\*\\foo geheim{\\b x}}b}", "ab", 1);
        // The \par inside the footnote must not add a paragraph: the count stays 1.
        fall("Kopf, Fuß, Fußnote", "{\\rtf1 {\\header H}{\\footerr F}a{\\footnote N\\par}b}", "ab", 1);
        fall("Info und Formatvorlagen", "{\\rtf1{\\info{\\title T}}{\\stylesheet{\\s0 Normal;}}a}", "a", 1);
        // \bin4 consumes the 4 raw bytes "}}{\" after its delimiter space, so those braces do not
        // change the group depth.
        fall("Bild mit Binärdaten", "{\\rtf1 a{\\pict\\bin4 }}{\\}b}", "ab", 1);
        // Outside a picture, \bin2 still consumes "xy", and b is kept.
        fall("Binärdaten außerhalb", "{\\rtf1 a\\bin2 xyb}", "ab", 1);
        // Each \'e0 is decoded with its own font's charset: 204 gives the Cyrillic U+0430, and 0
        // gives U+00E0 from cp1252.
        fall("fcharset", "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset204 X;}{\\f1\\fcharset0 Y;}}\\f0\\'e0\\f1\\'e0}",
             "\u0430\u00e0", 1);
        fall("ansicpg", "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0 X;}}\\f0\\'e0}", "\u0430", 1);
        // The font's fcharset 238 takes precedence over \ansicpg1251 for \'e8.
        fall("fcharset vor ansicpg", "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset238 X;}}\\f0\\'e8}", "\u010d", 1);
        // \deff1 makes the Greek font f1 apply before any \f, and \plain returns to it. So \'e1
        // and \'e2 become alpha and beta.
        fall("deff bestimmt Code-Seite", "{\\rtf1\\deff1{\\fonttbl{\\f0 X;}{\\f1\\fcharset161 G;}}\\'e1\\plain\\'e2}",
             "\u03b1\u03b2", 1);
        // Without a font table, cp1252 is used: \'80 gives the euro sign and \'9f gives U+0178.
        fall("ohne Schrifttabelle cp1252", "{\\rtf1 \\'80\\'e4\\'9f}", "\u20ac\u00e4\u0178", 1);
        fall("Mac", "{\\rtf1\\mac \\'8a\\'d0}", "\u00e4\u2013", 1);
        // A raw byte above 0x7F is read as a character of the current code page.
        fall("rohe 8-Bit-Bytes", "{\\rtf1\\ansi caf\xe9}", "caf\u00e9", 1);
        // With fcharset 128, two hex escapes form one character.
        fall("Doppelbyte", "{\\rtf1{\\fonttbl{\\f0\\fcharset128 MS;}}\\f0\\'82\\'a0x}", "\u3042x", 1);
        // With fcharset 2, letters are kept as written.
        fall("Symbolschrift bleibt wörtlich", "{\\rtf1{\\fonttbl{\\f0\\fcharset2 Symbol;}}\\f0 abc}", "abc", 1);
        fall("Maskierte Zeichen", "{\\rtf1 \\{\\}\\\\}", "{}\\", 1);
        // A parameter ends at the first non-digit, which stays as text; a '-' without a digit
        // after it is text too.
        fall("Parameter endet an Nichtziffer", "{\\rtf1 \\fs20x\\b-y}", "x-y", 1);
        // Only the one space ending \rtf1 is a delimiter; the other spaces are kept.
        fall("Leerzeichen bleiben", "{\\rtf1   a  b  }", "  a  b  ", 1);
        fall("CR und LF zählen nicht", "{\\rtf1 a\r\nb\rc\nd}", "abcd", 1);
        // A raw tab and \'09 both become tabs, while raw CR/LF (previous case) are ignored.
        fall("Tabulator wörtlich", "{\\rtf1 a\tb\\'09c}", "a\tb\tc", 1);
        // The explicit length 14 keeps the embedded NUL in the input.
        fall("Steuerbytes fallen weg", QByteArray("{\\rtf1 a\x01\x00\x1f\x7f" "b}", 14), "ab", 1);
        fall("Text nach dem Ende", "{\\rtf1 a} b", "a b", 1);
        // Unbalanced closing braces before and after are ignored, and the text outside the group
        // is still read.
        fall("überzählige Klammern", "}}a{\\rtf1 b}}c", "abc", 1);
        // Adding 65536 turns -560, -559 and -4 into 0xFDD0, 0xFDD1 and 0xFFFC; these and 65535 are
        // expected to be dropped.
        fall("Rahmen- und Objektmarken", "{\\rtf1 a\\u-560?\\u-559?\\u-4?\\u65535?b}", "ab", 1);
        // 8233 = 0x2029. It breaks the line in the raw text but does not start a new block.
        fall("Absatztrenner als Zeichen", "{\\rtf1 a\\u8233?b}", "a\nb", 1);
        fall("Schriftname mit Unterguppen", "{\\rtf1{\\fonttbl{\\f0\\fnil{\\*\\panose 0}Arial{\\*\\falt x};}}\\f0 a}", "a", 1);
        fall("Farbtabelle ohne Text", "{\\rtf1{\\colortbl;\\red1\\green2\\blue3;}a}", "a", 1);
    }
    void einzelfaelle()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        QFETCH(int, absaetze);
        QTextDocument d;
        QCOMPARE(Lesen(rtf, d), text);
        QCOMPARE(d.blockCount(), absaetze);
        QCOMPARE(Rtf_Verbotene_Zeichen(d.toRawText()), QString());
    }

    // \line stays inside its block as U+2028, while \par starts a new block.
    void zeilenumbruch_bleibt_im_absatz()
    {
        QTextDocument d;
        Rtf_Lesen("{\\rtf1 a\\line b\\par c}", d);
        QCOMPARE(d.blockCount(), 2);
        QCOMPARE(d.begin().text(), QString(QStringLiteral("a") + QChar(0x2028) + QStringLiteral("b")));
    }

    void schriftnamen_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("schrift");
        auto fall = [](const char* name, const QByteArray& tabelle, const char* text, const QString& schrift) {
            // No delimiter follows \rtf1, because every table starts with '{' or a backslash.
            QTest::newRow(name) << QByteArray("{\\rtf1" + tabelle + text + "}") << schrift;
        };
        fall("einfach", "{\\fonttbl{\\f0\\fswiss Arial;}}", "\\f0 x", "Arial");
        // Without groups, the entries are separated only by their semicolons.
        fall("ohne Gruppen", "{\\fonttbl\\f0\\fswiss Helvetica;\\f1\\froman Times;}", "\\f1 x", "Times");
        fall("Hex in cp1252", "{\\fonttbl{\\f0 Caf\\'e9;}}", "\\f0 x", "Caf\u00e9");
        // Hex escapes in a font name are decoded with that font's own charset, here 204.
        fall("Hex in Code-Seite der Schrift", "{\\fonttbl{\\f0\\fcharset204 \\'d2\\'e5\\'ea\\'f1\\'f2;}}", "\\f0 x",
             "\u0422\u0435\u043a\u0441\u0442");
        fall("Unicode", "{\\fonttbl{\\f0 Gr\\u246?n;}}", "\\f0 x", "Gr\u00f6n");
        // The \panose and \falt subgroups are not part of the name.
        fall("Unterziele", "{\\fonttbl{\\f0{\\*\\panose 02}Liberation Serif{\\*\\falt Times New Roman};}}", "\\f0 x",
             "Liberation Serif");
        fall("ohne Semikolon", "{\\fonttbl{\\f0 Arial}}", "\\f0 x", "Arial");
        fall("Leerzeichen außen", "{\\fonttbl{\\f0   Courier New  ;}}", "\\f0 x", "Courier New");
        // Zeilenumbrüche in der Schrifttabelle trennen nur; danach folgen weiter Steuerwörter
        fall("LF vor fcharset", "{\\fonttbl{\\f0\\fswiss\n  \\fcharset0 Arial;}}", "\\f0 x", "Arial");
        fall("CRLF vor fcharset", "{\\fonttbl{\\f0\\fswiss\r\n\\fcharset0 Arial;}}", "\\f0 x", "Arial");
        fall("LF nach Nummer", "{\\fonttbl\n{\\f0\n\\fnil\n\\fcharset0\nArial;}\n}", "\\f0 x", "Arial");
        // \f7 is not in the table, so no font is set and "-" is shown.
        fall("unbekannte Nummer", "{\\fonttbl{\\f0 Arial;}}", "\\f7 x", "-");
        fall("deff", "\\deff1{\\fonttbl{\\f0 Arial;}{\\f1 Verdana;}}", "x", "Verdana");
        // \plain resets \f0 back to the \deff font.
        fall("plain nimmt deff", "\\deff1{\\fonttbl{\\f0 Arial;}{\\f1 Verdana;}}", "\\f0\\plain x", "Verdana");
        fall("in upr die ud-Hälfte", "{\\upr{\\fonttbl{\\f0 Ansi;}}{\\*\\ud{\\fonttbl{\\f0 Uni;}}}}", "\\f0 x", "Uni");
    }
    void schriftnamen()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, schrift);
        QTextDocument d;
        QCOMPARE(Lesen(rtf, d), QStringLiteral("x"));
        // Every row expects 12pt, the size read when no \fs is given.
        QCOMPARE(Rtf_Zeichenbeschreibung(Format_bei(d, "x"), "-"), "12pt schrift=" + schrift);
    }

    void viele_formatwechsel_in_einem_absatz()
    {
        // 16 000 Läufe in einem Absatz, mit Seitenformat wie im Editor. Früher legte Qt den Absatz
        // bei jedem Einfügen neu aus (quadratisch: Minuten); heute entsteht er in einem Bearbeitungsblock.
        QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 ";
        // 8000 iterations with two single-letter runs each give 16000 runs, alternating bold and
        // plain.
        for (int i = 0; i < 8000; ++i)
            rtf += "\\b a\\b0 b";
        rtf += "\\par}";
        QTextDocument d;
        // With a page size set, pageCount() has to lay out pages, so the time below covers layout
        // as well as parsing.
        d.setPageSize(QSizeF(794, 1123));
        QElapsedTimer uhr;
        uhr.start();
        QVERIFY(Rtf_Lesen(rtf, d));
        QVERIFY(d.pageCount() >= 1); // Layout gehört zur Ladezeit
        const qint64 ms = uhr.elapsed();
        QCOMPARE(d.blockCount(), 1);
        // 16000 letters plus the one extra character QTextDocument counts for its final paragraph.
        QCOMPARE(d.characterCount(), 16001);
        int laeufe = 0;
        // Counts the fragments of the first block. Neighbouring runs differ in weight, so 16000
        // fragments means none were merged or lost.
        for (auto it = d.begin().begin(); !it.atEnd(); ++it)
            ++laeufe;
        QCOMPARE(laeufe, 16000);
        qInfo("16000 Läufe gelesen in %lld ms", ms);
        // A generous limit: it fails only on a slowdown by orders of magnitude, not on ordinary
        // timing noise.
        QVERIFY2(ms < 30000, qPrintable(QString::number(ms) + " ms"));
    }

    void schrift_und_farbtabelle()
    {
        // Farbe 0 = automatisch, leere Einträge, Schrift ohne Gruppen, Unterstreichungsfarbe ist keine Unterstreichung
        QTextDocument d;
        // Colour 0 is the empty first entry, colour 1 is also empty, and colour 2 is (10,20,30) =
        // #0a141e. \cf1 and the out-of-range \cf9 are expected to give no colour.
        Rtf_Lesen("{\\rtf1{\\fonttbl\\f0\\fswiss Helvetica;\\f1\\froman Times;}"
                  "{\\colortbl;;\\red10\\green20\\blue30;}"
                  "\\f1\\cf2 a\\cf1 b\\cf9 c\\f0\\cf0\\ulc2 d\\ul e\\ulnone f\\uldb g\\ul0 h}",
                  d);
        QCOMPARE(Rtf_Zeichenbeschreibung(Format_bei(d, "a"), "-"), QString("12pt farbe=#0a141e schrift=Times"));
        QCOMPARE(Rtf_Zeichenbeschreibung(Format_bei(d, "b"), "-"), QString("12pt schrift=Times"));
        QCOMPARE(Rtf_Zeichenbeschreibung(Format_bei(d, "c"), "-"), QString("12pt schrift=Times"));
        QCOMPARE(Rtf_Zeichenbeschreibung(Format_bei(d, "d"), "-"), QString("12pt schrift=Helvetica"));
        QCOMPARE(Rtf_Zeichenbeschreibung(Format_bei(d, "e"), "-"), QString("unterstrichen 12pt schrift=Helvetica"));
        QCOMPARE(Rtf_Zeichenbeschreibung(Format_bei(d, "f"), "-"), QString("12pt schrift=Helvetica"));
        QCOMPARE(Rtf_Zeichenbeschreibung(Format_bei(d, "g"), "-"), QString("unterstrichen 12pt schrift=Helvetica"));
        QCOMPARE(Rtf_Zeichenbeschreibung(Format_bei(d, "h"), "-"), QString("12pt schrift=Helvetica"));
    }

    // Kaputte Eingaben: nie abstürzen, hängen oder über das Ende lesen; lesen, was lesbar ist.
    void kaputte_eingaben_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("kopf");
        // kopf defaults to true; only the first two rows expect false.
        auto fall = [](const char* name, const QByteArray& rtf, const QString& text, bool kopf = true) {
            QTest::newRow(name) << rtf << text << kopf;
        };
        // Empty input and plain text have no header, but plain text is still read as text.
        fall("leer", "", "", false);
        fall("kein RTF", "Hallo Welt", "Hallo Welt", false);
        fall("abgeschnitten im Wort", "{\\rtf1 abc\\pa", "abc");
        fall("abgeschnitten in Gruppe", "{\\rtf1 {\\b fett", "fett");
        fall("abgeschnitten nach Backslash", "{\\rtf1 a\\", "a");
        fall("abgeschnitten in Hex", "{\\rtf1 a\\'e", "a");
        fall("abgeschnitten nach Apostroph", "{\\rtf1 a\\'", "a");
        fall("abgeschnitten nach u", "{\\rtf1 \\u65", "A");
        fall("abgeschnitten im Parameter", "{\\rtf1 a\\fs-", "a-");
        // Cut off inside the font table, so all that was read is table content and no text.
        fall("abgeschnitten in Schrifttabelle", "{\\rtf1{\\fonttbl{\\f0 Ari", "");
        fall("bin ohne Zahl", "{\\rtf1 a{\\pict\\bin ffd8}b}", "ab");
        // Too few bytes remain, so \bin consumes the rest and only "a" is left.
        fall("bin größer als Datei", "{\\rtf1 a\\bin99999 xyz}", "a");
        // A negative \bin count skips nothing, so b is kept.
        fall("bin negativ", "{\\rtf1 a\\bin-5 b}", "ab");
        fall("bin riesig", "{\\rtf1 a\\bin99999999999999999999 b}", "a");
        // \bin3 takes "}}}" as data even inside a skipped destination; the next '}' closes the
        // group.
        fall("bin im Überspringen", "{\\rtf1 a{\\*\\x\\bin3 }}}}b}", "ab");
        QByteArray tief = "{\\rtf1 a";
        // The expected "ab" shows that x at depth 10000 is not kept.
        tief += QByteArray(10000, '{') + "x" + QByteArray(10000, '}') + "b}";
        fall("10000 Gruppen geschachtelt", tief, "ab");
        fall("10000 offene Gruppen", "{\\rtf1 a" + QByteArray(10000, '{') + "x", "a");
        fall("10000 schließende Klammern", "{\\rtf1 a}" + QByteArray(10000, '}') + "b", "ab");
        fall("fs riesig", "{\\rtf1 \\fs99999999999 a}", "a");
        // An out-of-range value becomes U+FFFD, and the following 'a' is skipped as its fallback.
        fall("u riesig", "{\\rtf1 \\u99999999999 ab}", "\ufffdb");
        fall("u sehr negativ", "{\\rtf1 \\u-99999 ab}", "\ufffdb");
        // The huge skip count stops at the group's closing brace, so "de" after it is kept.
        fall("uc riesig", "{\\rtf1 \\uc99999999999 \\u65 abc}de", "Ade");
        fall("f riesig und negativ", "{\\rtf1 \\f99999999999 a\\f-5 b\\deff-3 c}", "abc");
        fall("Farbe riesig", "{\\rtf1{\\colortbl;\\red999999\\green-5\\blue7;}\\cf99999999999 a\\cf1 b}", "ab");
        fall("100000 Ziffern", "{\\rtf1 \\fs" + QByteArray(100000, '9') + " a}", "a");
        fall("Wort mit 5000 Buchstaben", "{\\rtf1 \\" + QByteArray(5000, 'a') + " b}", "b");
        fall("Tabstopps riesig", "{\\rtf1 \\tx99999999999\\tx-5\\li-99999999999\\sb99999999 a\\par}", "a");
        // In \'zz nothing valid follows, and "zz" is kept as text. In \'4g the 4 is consumed and g
        // is kept.
        fall("ungültige Hex-Escapes", "{\\rtf1 a\\'zzb\\'4g\\'}", "azzbg");
        // Each unpaired surrogate becomes U+FFFD.
        fall("einzelne Surrogate", "{\\rtf1 \\u-10179?x\\u-8704?\\u-10179?}", "\ufffdx\ufffd\ufffd");
        // The first high surrogate has no partner and becomes U+FFFD; the second pairs with the
        // low one.
        fall("zwei hohe Surrogate", "{\\rtf1 \\u-10179?\\u-10179?\\u-8704?}", "\ufffd\U0001F600");
        fall("Stern ohne Wort", "{\\rtf1 a{\\*}b}", "ab");
        fall("upr ohne Teile", "{\\rtf1 {\\upr}a}", "a");
        fall("upr mit Text statt Gruppe", "{\\rtf1 {\\upr x{y}{\\*\\ud z}}a}", "za");
        // An unknown code page still decodes \'e4 as U+00E4, the same as cp1252.
        fall("unbekannte Code-Seite", "{\\rtf1\\ansicpg424242 \\'e4}", "\u00e4");
        // A lead byte alone at the end of a group is expected to produce nothing.
        fall("halbes Doppelbyte", "{\\rtf1\\ansicpg932 \\'82}x", "x");
        // The explicit length 14 keeps both NULs, including the one directly after a backslash.
        fall("NUL-Bytes", QByteArray("{\\rtf1 a\0b\\\0c}", 14), "abc");
    }
    void kaputte_eingaben()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        QFETCH(bool, kopf);
        QTextDocument d;
        QCOMPARE(Rtf_Lesen(rtf, d), kopf);
        QCOMPARE(Rtf_Rohtext(d), text);
        QCOMPARE(Rtf_Verbotene_Zeichen(d.toRawText()), QString());
        // Was gelesen wurde, lässt sich auch wieder schreiben und lesen
        QTextDocument zurueck;
        // The expected text must also survive writing and rereading unchanged.
        Rtf_Lesen(Rtf_Schreiben(d), zurueck);
        QCOMPARE(Rtf_Rohtext(zurueck), text);
    }

    void zufallsbytes()
    {
        // Feste Saat: ein Fehler ist wiederholbar
        QRandomGenerator zufall(20240315);
        for (int runde = 0; runde < 50; ++runde) {
            // Filled right after; the uninitialized buffer is never read.
            QByteArray daten(4096, Qt::Uninitialized);
            for (char& c : daten)
                c = char(zufall.bounded(256));
            // Odd rounds start with a valid header, so random bytes also reach the parser past the
            // header.
            if (runde % 2)
                daten.prepend("{\\rtf1\\ansi ");
            QTextDocument d;
            Rtf_Lesen(daten, d);
            // No expected text here, only that nothing forbidden ends up in the document.
            QCOMPARE(Rtf_Verbotene_Zeichen(d.toRawText()), QString());
        }
    }

    // --- Schreiben -------------------------------------------------------------------------------

    void schreiber_kopf_und_aufbau()
    {
        QTextDocument d;
        QTextCursor c(&d);
        c.insertText(QStringLiteral("Erster"));
        c.insertBlock();
        c.insertBlock();
        c.insertText(QStringLiteral("Dritter { mit } \\"));
        const QByteArray rtf = Rtf_Schreiben(d);
        QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0"));
        QVERIFY(rtf.contains("\\deflang1031"));
        QVERIFY(rtf.contains("\\uc1"));
        QVERIFY(rtf.contains("\\paperw11906\\paperh16838"));
        QVERIFY(rtf.contains("{\\fonttbl{\\f0\\fnil\\fcharset0 "));
        QVERIFY(rtf.contains("{\\colortbl;"));
        // Only printable 7-bit bytes and LF may appear in the output.
        for (const char b : rtf)
            QVERIFY2(static_cast<unsigned char>(b) < 0x80 && (b >= 0x20 || b == '\n'), "nur 7-Bit-ASCII ohne Steuerzeichen");
        // Three blocks give three \pard and three "\par\n"; even the last paragraph ends with
        // \par.
        QCOMPARE(rtf.count("\\pard"), 3);
        QCOMPARE(rtf.count("\\par\n"), 3);
        // Klammern gehen auf, ohne maskierte
        int tiefe = 0;
        for (qsizetype i = 0; i < rtf.size(); ++i) {
            if (rtf[i] == '\\') {
                ++i;
                continue;
            }
            tiefe += rtf[i] == '{' ? 1 : rtf[i] == '}' ? -1 : 0;
            QVERIFY(tiefe >= 0);
            // The depth may reach 0 only in the last two bytes, i.e. at the final '}' with at most
            // one byte after it, so one outer group encloses everything.
            QVERIFY(tiefe > 0 || i >= rtf.size() - 2);
        }
        QCOMPARE(tiefe, 0);
    }

    void schreiber_zeichen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rtf");
        QTest::newRow("ASCII") << "Kita 1-2" << "Kita 1-2";
        // Characters in cp1252 are written as \'hh escapes of their cp1252 byte.
        QTest::newRow("Umlaute") << "\u00e4\u00f6\u00fc\u00df\u00c4" << "\\'e4\\'f6\\'fc\\'df\\'c4";
        QTest::newRow("Euro") << "5 \u20ac" << "5 \\'80";
        QTest::newRow("cp1252 oben") << "\u201e\u201c\u2013\u2026" << "\\'84\\'93\\'96\\'85";
        QTest::newRow("nicht cp1252") << "\u010c\u03a9" << "\\u268?\\u937?";
        // U+FF21 = 65313, which is above 32767 and is written as 65313 - 65536 = -223.
        QTest::newRow("über 32767") << "\uff21" << "\\u-223?";
        QTest::newRow("außerhalb BMP") << QStringLiteral("\U0001F600") << "\\u-10179?\\u-8704?";
        QTest::newRow("Klammern und Backslash") << "{a}\\" << "\\{a\\}\\\\";
        QTest::newRow("Tabulator") << "a\tb" << "a\\tab b";
        QTest::newRow("geschützte Zeichen") << "a\u00a0b\u00adc\u2011d" << "a\\~b\\-c\\_d";
        QTest::newRow("Zeilenumbruch") << "a\u2028b" << "a\\line b";
        QTest::newRow("unbelegtes cp1252") << "\u0081" << "\\u129?";
    }
    void schreiber_zeichen()
    {
        QFETCH(QString, text);
        QFETCH(QString, rtf);
        QTextDocument d;
        QTextCursor(&d).insertText(text);
        QCOMPARE(Nur_Rtf_Text(Rtf_Schreiben(d)), rtf);
    }

    void schreiber_formate_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("lauf");
        // \fs counts half points: 12 pt gives \fs24, 10.5 pt gives \fs21 and 14 pt gives \fs28.
        QTest::newRow("schlicht") << "" << "{\\plain\\f0\\fs24 x}";
        QTest::newRow("fett") << "fett" << "{\\plain\\f0\\fs24\\b x}";
        QTest::newRow("kursiv unterstrichen") << "kursiv unterstrichen" << "{\\plain\\f0\\fs24\\i\\ul x}";
        QTest::newRow("durchgestrichen") << "durchgestrichen" << "{\\plain\\f0\\fs24\\strike x}";
        QTest::newRow("10,5 pt") << "10.5pt" << "{\\plain\\f0\\fs21 x}";
        QTest::newRow("14 pt") << "14pt" << "{\\plain\\f0\\fs28 x}";
        // Colour 0 stays automatic, so the first colour used becomes index 1.
        QTest::newRow("Farbe") << "rot" << "{\\plain\\f0\\fs24\\cf1 x}";
        QTest::newRow("Hintergrund") << "gelb hinten" << "{\\plain\\f0\\fs24\\highlight1 x}";
        // The default font is f0, so the first other family becomes f1.
        QTest::newRow("Schrift") << "Courier New" << "{\\plain\\f1\\fs24 x}";
        QTest::newRow("hoch") << "hoch" << "{\\plain\\f0\\fs24\\super x}";
    }
    void schreiber_formate()
    {
        QFETCH(QString, art);
        QFETCH(QString, lauf);
        QTextDocument d;
        // The default font fills the f0 entry that is checked below.
        d.setDefaultFont(QFont(QStringLiteral("Liberation Serif"), 12));
        QTextCharFormat f;
        if (art.contains("fett"))
            f.setFontWeight(QFont::Bold);
        if (art.contains("kursiv"))
            f.setFontItalic(true);
        if (art.contains("unterstrichen"))
            f.setFontUnderline(true);
        if (art.contains("durchgestrichen"))
            f.setFontStrikeOut(true);
        // chopped(2) drops "pt": "10.5pt" becomes 10.5.
        if (art.endsWith("pt"))
            f.setFontPointSize(art.chopped(2).toDouble());
        if (art == "rot")
            f.setForeground(QColor(255, 0, 0));
        if (art.contains("hinten"))
            f.setBackground(QColor(255, 255, 0));
        if (art == "Courier New")
            f.setFontFamilies({art});
        if (art == "hoch")
            f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        QTextCursor(&d).insertText(QStringLiteral("x"), f);
        const QByteArray rtf = Rtf_Schreiben(d);
        QVERIFY2(rtf.contains(lauf.toLatin1()), rtf.constData());
        QVERIFY(rtf.contains("{\\fonttbl{\\f0\\fnil\\fcharset0 Liberation Serif;}"));
        if (art == "rot")
            QVERIFY(rtf.contains("{\\colortbl;\\red255\\green0\\blue0;}"));
        if (art == "Courier New")
            QVERIFY(rtf.contains("{\\f1\\fnil\\fcharset0 Courier New;}}"));
    }

    void schreiber_absatz_data()
    {
        QTest::addColumn<int>("ausrichtung");
        QTest::addColumn<QString>("pard");
        QTest::newRow("links") << int(Qt::AlignLeft) << "\\pard\\ql\\plain";
        QTest::newRow("mittig") << int(Qt::AlignHCenter) << "\\pard\\qc\\plain";
        QTest::newRow("rechts") << int(Qt::AlignRight) << "\\pard\\qr\\plain";
        QTest::newRow("Block") << int(Qt::AlignJustify) << "\\pard\\qj\\plain";
        // The vertical AlignVCenter bit must not change the \qr.
        QTest::newRow("rechts mit Tabs und Einzug")
            << int(Qt::AlignRight | Qt::AlignVCenter) << "\\pard\\qr\\li720\\fi-360\\tqc\\tx1000\\tqr\\tx2000\\tx3000\\plain";
    }
    void schreiber_absatz()
    {
        QFETCH(int, ausrichtung);
        QFETCH(QString, pard);
        QTextDocument d;
        QTextBlockFormat f;
        f.setAlignment(Qt::Alignment(ausrichtung));
        if (pard.contains("\\tx")) {
            // Lengths go through the twips conversion, so 720 and -360 are expected back as
            // \li720\fi-360.
            f.setLeftMargin(Rtf_Twips_zu_Pixel(720));
            f.setTextIndent(Rtf_Twips_zu_Pixel(-360));
            // Unsortiert gegeben, sortiert geschrieben
            f.setTabPositions({QTextOption::Tab(Rtf_Twips_zu_Pixel(3000), QTextOption::LeftTab),
                               QTextOption::Tab(Rtf_Twips_zu_Pixel(1000), QTextOption::CenterTab),
                               QTextOption::Tab(Rtf_Twips_zu_Pixel(2000), QTextOption::RightTab)});
        }
        QTextCursor c(&d);
        c.setBlockFormat(f);
        c.insertText(QStringLiteral("x"));
        QVERIFY(Rtf_Schreiben(d).contains(pard.toLatin1()));
    }

    // --- Lesen → Schreiben → Lesen -----------------------------------------------------------

    void rundreise_dateien_data()
    {
        QTest::addColumn<QString>("datei");
        for (const QString& rtf : Rtf_Testdateien())
            QTest::newRow(qPrintable(rtf)) << rtf;
    }
    void rundreise_dateien()
    {
        QFETCH(QString, datei);
        QTextDocument a;
        Rtf_Lesen(Rtf_Testdatei(datei), a);
        const QByteArray rtf = Rtf_Schreiben(a);
        QTextDocument b;
        QVERIFY(Rtf_Lesen(rtf, b));
        QCOMPARE(Rtf_Rohtext(b), Rtf_Rohtext(a));
        QCOMPARE(Rtf_Formatliste(b), Rtf_Formatliste(a));
        // Writing the reread document must give the same bytes, so the output is stable after one
        // round.
        QCOMPARE(Rtf_Schreiben(b), rtf);
    }

    void rundreise_gebaut_data()
    {
        QTest::addColumn<int>("art");
        QTest::newRow("leeres Dokument") << 0;
        QTest::newRow("nur leere Absätze") << 1;
        QTest::newRow("Brief mit allen Formaten") << 2;
    }
    void rundreise_gebaut()
    {
        QFETCH(int, art);
        QTextDocument a;
        a.setDefaultFont(QFont(QStringLiteral("Liberation Serif"), 12));
        QTextCursor c(&a);
        if (art == 1) {
            // Together with the block the document starts with, this makes three empty paragraphs.
            c.insertBlock();
            c.insertBlock();
        } else if (art == 2) {
            QTextCharFormat f;
            f.setFontPointSize(14);
            f.setFontWeight(QFont::Bold);
            QTextBlockFormat mittig;
            mittig.setAlignment(Qt::AlignHCenter);
            c.setBlockFormat(mittig);
            c.insertText(QStringLiteral("Elternbrief \u00fcber Geb\u00fchren"), f);
            QTextBlockFormat rechts;
            rechts.setAlignment(Qt::AlignRight);
            rechts.setTabPositions({QTextOption::Tab(Rtf_Twips_zu_Pixel(2268), QTextOption::LeftTab),
                                    QTextOption::Tab(Rtf_Twips_zu_Pixel(6803), QTextOption::RightTab)});
            QTextCharFormat klein;
            klein.setFontPointSize(9);
            // The new block takes the right-aligned format with two tab stops, and text typed into
            // it defaults to 9 pt.
            c.insertBlock(rechts, klein);
            c.insertText(QStringLiteral("Betrag\t12,50 \u20ac\tfällig"), klein);
            // Passing default formats drops the alignment, tabs and size for the next block.
            c.insertBlock(QTextBlockFormat(), QTextCharFormat());
            QTextBlockFormat block;
            block.setAlignment(Qt::AlignJustify);
            c.insertBlock(block);
            QTextCharFormat kursiv;
            kursiv.setFontItalic(true);
            kursiv.setFontUnderline(true);
            kursiv.setForeground(QColor(0x12, 0x34, 0x56));
            c.insertText(QStringLiteral("Gr\u00fc\u00dfe an J\u00f6rg \u010c. "), kursiv);
            QTextCharFormat markiert;
            markiert.setBackground(QColor(255, 255, 0));
            markiert.setFontFamilies({QStringLiteral("Courier New")});
            markiert.setFontStrikeOut(true);
            // Covers braces, backslash, a non-BMP character, a non-breaking space and a line
            // separator in one run.
            c.insertText(QStringLiteral("{x}\\ \U0001F600 a\u00a0b\u2028neu"), markiert);
        }
        const QByteArray rtf = Rtf_Schreiben(a);
        QTextDocument b;
        QVERIFY(Rtf_Lesen(rtf, b));
        QCOMPARE(b.blockCount(), a.blockCount());
        QCOMPARE(Rtf_Rohtext(b), Rtf_Rohtext(a));
        // Was gesetzt war, kommt wieder; ungesetzte Größen liest man als 12 pt zurück
        QStringList erwartet = Rtf_Formatliste(a);
        // The leading space keeps " 0pt" from matching inside a size like "10pt". Explicit sizes
        // such as 14 and 9 stay unchanged.
        erwartet.replaceInStrings(QStringLiteral(" 0pt"), QStringLiteral(" 12pt"));
        QCOMPARE(Rtf_Formatliste(b), erwartet);
    }
};

// Creates the application and runs the slots in declaration order, feeding each from its _data
// function.
QTEST_MAIN(RtfTest)
#include "rtf_test.moc"
