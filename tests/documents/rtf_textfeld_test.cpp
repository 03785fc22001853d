// Die Dienste des RTF-Textfelds für den Texteditor: Laden, Speichern, Ausrichtung, Änderungsmarke.
#include "common/meldungen.h"
#include "documents/rtf_schreiber.h"
#include "documents/rtf_textfeld.h"
#include "rtf_hilfe.h"
#include "testumgebung.h"

#include <QDir>
#include <QTest>
#include <QTextCursor>

namespace {

// Vier Absätze: Anna 0–4, Bert 5–9, Carl 10–14, Dora 15–19
void Vier_Absaetze(QTextDocument& d, Qt::Alignment ausrichtung)
{
    // The cursor starts at position 0 of the empty document, so setting the block format here
    // gives the first paragraph ("Anna") the requested alignment before any text is inserted.
    QTextCursor c(&d);
    QTextBlockFormat f;
    f.setAlignment(ausrichtung);
    c.setBlockFormat(f);
    c.insertText(QStringLiteral("Anna"));
    for (const char* name : {"Bert", "Carl", "Dora"}) {
        // Each later paragraph copies the first paragraph's format, so all four share one
        // alignment. Only "Bert" also gets one right tab stop of 1134 twips; the alignment test
        // counts it to show that changing the alignment keeps other block properties.
        QTextBlockFormat g = f;
        if (QLatin1String(name) == QLatin1String("Bert"))
            g.setTabPositions({QTextOption::Tab(Rtf_Twips_zu_Pixel(1134), QTextOption::RightTab)});
        c.insertBlock(g);
        c.insertText(QString::fromLatin1(name));
    }
    // Reset because the inserts above set the modified flag. Without this, tests could not tell
    // whether the function under test marked the document as changed.
    d.setModified(false);
}

// Walks the blocks from begin() while they are valid and collects one alignment text per paragraph
// in document order. For Vier_Absaetze the result always has four entries, e.g. {"links",
// "mittig", "mittig", "links"}.
QStringList Ausrichtungen(const QTextDocument& d)
{
    QStringList aus;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
        aus << Rtf_Ausrichtungstext(b.blockFormat().alignment());
    return aus;
}

QStringList Dateien_im_Arbeitsordner()
{
    // Hidden entries are included and "." and ".." are left out, sorted by name. A temporary or
    // backup file left behind by saving would therefore make the list comparisons fail.
    return QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace

// Each test gets a fresh Testumgebung in init() and drops it in cleanup(), so the events checked
// through u->ui come only from the current test.
class RtfTextfeldTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;

private Q_SLOTS:
    void initTestCase() { Testprogramm_einrichten(); }
    void init() { u = std::make_unique<Testumgebung>(); }
    void cleanup() { u.reset(); }

    // The rows show that Rtf_Kennung accepts only data that begins exactly with "{\rtf1\ansi". A
    // Mac code page header, a bare "{\rtf1", a leading space, plain text and an empty array are
    // all rejected.
    void kennung_data()
    {
        QTest::addColumn<QByteArray>("anfang");
        QTest::addColumn<bool>("rtf");
        QTest::newRow("WordPad") << QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0") << true;
        QTest::newRow("genau die Kennung") << QByteArray("{\\rtf1\\ansi") << true;
        QTest::newRow("Mac") << QByteArray("{\\rtf1\\mac\\ansicpg10000") << false;
        QTest::newRow("nur rtf1") << QByteArray("{\\rtf1 Hallo}") << false;
        QTest::newRow("Leerzeichen davor") << QByteArray(" {\\rtf1\\ansi") << false;
        QTest::newRow("Text") << QByteArray("Liebe Eltern,") << false;
        QTest::newRow("leer") << QByteArray() << false;
    }
    void kennung()
    {
        QFETCH(QByteArray, anfang);
        QFETCH(bool, rtf);
        QCOMPARE(Rtf_Kennung(anfang), rtf);
    }

    // Loads a sample file into a document that already holds modified text. The old text must be
    // replaced, the modified flag cleared and no message shown.
    void laden()
    {
        Datei_schreiben(QStringLiteral("brief.rtf"), Rtf_Testdatei(QStringLiteral("lo74_brief_de.rtf")));
        QTextDocument d;
        d.setPlainText(QStringLiteral("alter Text"));
        d.setModified(true);
        QVERIFY(Rtf_Laden(d, QStringLiteral("brief.rtf")));
        QVERIFY(!Rtf_Geaendert(d));
        QString erwartet = QString::fromUtf8(Rtf_Testdatei(QStringLiteral("lo74_brief_de.txt")));
        erwartet.chop(1); // das LF des letzten \par
        QCOMPARE(Rtf_Rohtext(d), erwartet);
        // A successful load produces no event at all, not even an informational one.
        QVERIFY(u->ui.ereignisse.isEmpty());
        // Das Laden selbst lässt sich nicht rückgängig machen; Tippen danach ändert den Text
        QVERIFY(!d.isUndoAvailable());
        // Typing at position 0 after loading is the first undoable step, and it sets the modified
        // flag again.
        QTextCursor(&d).insertText(QStringLiteral("x"));
        QVERIFY(Rtf_Geaendert(d));
        QVERIFY(d.isUndoAvailable());
    }

    void laden_fehler_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<int>("code");
        // Both a missing file and a missing parent folder must give the same code 2; opening a
        // directory as a file gives 5.
        QTest::newRow("Datei fehlt") << "fehlt.rtf" << 2;
        QTest::newRow("Ordner fehlt") << "texte/fehlt.rtf" << 2;
        QTest::newRow("ist ein Ordner") << "ordner" << 5;
    }
    void laden_fehler()
    {
        QFETCH(QString, pfad);
        QFETCH(int, code);
        // Created in every row so the "ist ein Ordner" row has a directory to open; the other rows
        // do not touch it.
        QVERIFY(QDir().mkdir(QStringLiteral("ordner")));
        QTextDocument d;
        d.setPlainText(QStringLiteral("bleibt"));
        d.setModified(true);
        QVERIFY(!Rtf_Laden(d, pfad));
        // Exactly one error message, built from the path in native separators, the code and the
        // load text.
        QCOMPARE(u->ui.texte(Ereignis::Fehler),
                 QStringList{Dateifehler_Meldung(QDir::toNativeSeparators(pfad), code,
                                                 QStringLiteral("Der Text konnte nicht geladen werden."))});
        // A failed load leaves both the content and the modified flag as they were.
        QCOMPARE(d.toPlainText(), QStringLiteral("bleibt"));
        QVERIFY(Rtf_Geaendert(d));
    }

    void speichern()
    {
        QTextDocument d;
        Vier_Absaetze(d, Qt::AlignLeft);
        QTextCharFormat fett;
        fett.setFontWeight(QFont::Bold);
        // Inserted in bold at position 0, before "Anna". The ü, ß and euro sign check that
        // non-ASCII text survives the RTF round trip.
        QTextCursor(&d).insertText(QStringLiteral("Gr\u00fc\u00dfe \u20ac "), fett);
        QVERIFY(Rtf_Geaendert(d));
        // Eine längere alte Datei wird ganz ersetzt, nicht überschrieben
        Datei_schreiben(QStringLiteral("brief.rtf"), QByteArray(100000, 'x'));
        QVERIFY(Rtf_Speichern(d, QStringLiteral("brief.rtf")));
        QVERIFY(!Rtf_Geaendert(d));
        QVERIFY(u->ui.ereignisse.isEmpty());
        const QByteArray inhalt = Datei_lesen(QStringLiteral("brief.rtf"));
        // A byte-for-byte match with Rtf_Schreiben shows that no tail of the 100000-byte old file
        // remains.
        QCOMPARE(inhalt, Rtf_Schreiben(d));
        QVERIFY(Rtf_Kennung(inhalt));
        // Only the target remains, with no temporary file beside it.
        QCOMPARE(Dateien_im_Arbeitsordner(), QStringList{QStringLiteral("brief.rtf")});
        // Zurückgeladen: derselbe Text mit denselben Formaten
        QTextDocument zurueck;
        // Gives the reloaded document the same default font, so the size and family in the format
        // list can match the original.
        zurueck.setDefaultFont(d.defaultFont());
        QVERIFY(Rtf_Laden(zurueck, QStringLiteral("brief.rtf")));
        QCOMPARE(Rtf_Rohtext(zurueck), Rtf_Rohtext(d));
        // The second entry of the format list must be the bold run with the default font's point
        // size and family.
        QCOMPARE(Rtf_Formatliste(zurueck).mid(1, 1), QStringList{"\"Gr\u00fc\u00dfe \u20ac \" fett " +
                                                                 QString::number(d.defaultFont().pointSizeF()) +
                                                                 "pt schrift=" + d.defaultFont().family()});
    }

    void speichern_fehler_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<int>("code");
        QTest::newRow("Ordner fehlt") << "fehlt/brief.rtf" << 2;
        QTest::newRow("Ziel ist ein Ordner") << "ordner" << 5;
    }
    // A failed save must keep the modified flag and write nothing. The working folder holds only
    // "ordner", and "ordner" stays empty.
    void speichern_fehler()
    {
        QFETCH(QString, pfad);
        QFETCH(int, code);
        QVERIFY(QDir().mkdir(QStringLiteral("ordner")));
        QTextDocument d;
        d.setPlainText(QStringLiteral("Text"));
        d.setModified(true);
        QVERIFY(!Rtf_Speichern(d, pfad));
        QCOMPARE(u->ui.texte(Ereignis::Fehler),
                 QStringList{Dateifehler_Meldung(QDir::toNativeSeparators(pfad), code,
                                                 QStringLiteral("Der Text wurde nicht gespeichert."))});
        QVERIFY(Rtf_Geaendert(d));
        QCOMPARE(Dateien_im_Arbeitsordner(), QStringList{QStringLiteral("ordner")});
        QVERIFY(QDir(QStringLiteral("ordner")).isEmpty());
    }

    // Positions follow Vier_Absaetze. For example, anchor 7 (in Bert) to 12 (in Carl) changes Bert
    // and Carl. Anchor 4 (end of Anna) to 10 (start of Carl) changes Anna, Bert and Carl, because
    // touching a paragraph's edge counts. A bare cursor at 17 changes only Dora.
    void ausrichtung_data()
    {
        QTest::addColumn<int>("vorher");
        QTest::addColumn<int>("anker");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("ausrichtung");
        QTest::addColumn<QStringList>("erwartet");
        // Stored as int because the data columns are int; the test converts them back with
        // Qt::Alignment.
        const int L = Qt::AlignLeft, M = Qt::AlignHCenter, R = Qt::AlignRight;
        QTest::newRow("über zwei Absätze") << L << 7 << 12 << M << QStringList{"links", "mittig", "mittig", "links"};
        QTest::newRow("rückwärts markiert") << L << 12 << 7 << R << QStringList{"links", "rechts", "rechts", "links"};
        QTest::newRow("ohne Auswahl") << L << 17 << 17 << R << QStringList{"links", "links", "links", "rechts"};
        QTest::newRow("vom Absatzende bis Absatzanfang")
            << L << 4 << 10 << R << QStringList{"rechts", "rechts", "rechts", "links"};
        QTest::newRow("ganzes Dokument") << L << 0 << 19 << M << QStringList{"mittig", "mittig", "mittig", "mittig"};
        QTest::newRow("zurück nach links") << M << 6 << 6 << L << QStringList{"mittig", "links", "mittig", "mittig"};
    }
    void ausrichtung()
    {
        QFETCH(int, vorher);
        QFETCH(int, anker);
        QFETCH(int, position);
        QFETCH(int, ausrichtung);
        QFETCH(QStringList, erwartet);
        QTextDocument d;
        Vier_Absaetze(d, Qt::Alignment(vorher));
        // Captured before the change, to prove that setting the alignment leaves the text
        // untouched.
        const QString text = Rtf_Rohtext(d);
        QTextCursor c(&d);
        c.setPosition(anker);
        // Setting the anchor first and then moving with KeepAnchor allows selections in both
        // directions, as in the "rückwärts markiert" row.
        c.setPosition(position, QTextCursor::KeepAnchor);
        QVERIFY(Rtf_Ausrichtung_setzen(c, Qt::Alignment(ausrichtung)));
        QCOMPARE(Ausrichtungen(d), erwartet);
        QVERIFY(Rtf_Geaendert(d));
        QCOMPARE(Rtf_Rohtext(d), text);
        // Nur die Ausrichtung ändert sich; Tabstopps bleiben
        QCOMPARE(d.findBlockByNumber(1).blockFormat().tabPositions().size(), 1);
        // Die Auswahl des Aufrufers bleibt, wie sie war
        QCOMPARE(c.anchor(), anker);
        QCOMPARE(c.position(), position);
    }

    void ausrichtung_ohne_dokument()
    {
        // A default-constructed cursor has no document, and Rtf_Ausrichtung_setzen must then
        // report failure.
        QVERIFY(!Rtf_Ausrichtung_setzen(QTextCursor(), Qt::AlignRight));
    }

    // Rtf_Geaendert and Rtf_Geaendert_setzen follow QTextDocument::isModified in both directions;
    // a new document starts unchanged.
    void aenderungsmarke()
    {
        QTextDocument d;
        QVERIFY(!Rtf_Geaendert(d));
        Rtf_Geaendert_setzen(d, true);
        QVERIFY(Rtf_Geaendert(d));
        QVERIFY(d.isModified());
        Rtf_Geaendert_setzen(d, false);
        QVERIFY(!d.isModified());
    }
};

// QTEST_MAIN creates main() and runs the private slots. The .moc include is needed because the
// Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(RtfTextfeldTest)
#include "rtf_textfeld_test.moc"
