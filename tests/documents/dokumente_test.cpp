// Dokumentliste eines Kindes: dok.dat Byte für Byte, neue Bilder/PDF/Briefe, fehlende Dateien
// und ihre Wiederverwendung, Beschreibung, Öffnen nach Art, Löschen des letzten Eintrags,
// Namen außerhalb des Kindordners.
#include "common/datum.h"
#include "documents/bildfenster.h"
#include "documents/dokumente.h"
#include "documents/dokumentefenster.h"
#include "documents/editorfenster.h"
#include "documents/rtf_textfeld.h"
#include "people/kindfenster.h"
#include "shell/start.h"
#include "storage/katalog.h"
#include "storage/saetze.h"
#include "testumgebung.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

namespace {

// Fixed "today" as a yyyymmdd number; init installs it with Heute_setzen, so every record written
// during a test carries 20261210, which the grid shows as "10.12.2026".
constexpr int Heute = 20261210;

// Starts from TDokRec::leer() so every field not set here keeps its empty default; expected
// records must be built this way because the tests compare whole records byte for byte against
// what the program writes.
TDokRec Satz(int datum, int kind, const QString& name, const QString& text = {})
{
    TDokRec r = TDokRec::leer();
    r.Datum = datum;
    r.KindNr = kind;
    r.DateiName = name;
    r.Beschreibungstext = text;
    return r;
}

// Returns the raw sizeof r bytes of the record, including any padding, so comparisons cover every
// byte stored in dok.dat and not just the visible fields.
QByteArray Bytes(const TDokRec& r) { return QByteArray(reinterpret_cast<const char*>(&r), sizeof r); }

// Writes dok.dat into the child's folder, named with five zero-padded digits (3 gives
// "00003/dok.dat"); rest is appended after the whole records to simulate a file whose length is
// not a multiple of the record size.
void Dokdatei(int kind, const QList<TDokRec>& saetze, const QByteArray& rest = {})
{
    QByteArray b;
    for (const TDokRec& r : saetze)
        b += Bytes(r);
    Datei_schreiben(QStringLiteral("%1/dok.dat").arg(kind, 5, 10, QLatin1Char('0')), b + rest);
}

// Reads only whole records: the loop stops once fewer than sizeof(TDokRec) bytes remain, so two
// records followed by 50 stray bytes yield a list of two.
QList<TDokRec> Dokdatei_lesen(int kind)
{
    const QByteArray b = Datei_lesen(QStringLiteral("%1/dok.dat").arg(kind, 5, 10, QLatin1Char('0')));
    QList<TDokRec> l;
    for (qsizetype i = 0; i + qsizetype(sizeof(TDokRec)) <= b.size(); i += sizeof(TDokRec)) {
        TDokRec r;
        std::memcpy(&r, b.constData() + i, sizeof r);
        l << r;
    }
    return l;
}

// Ein kleines Bild als Datei außerhalb des Arbeitsordners (wie ein Foto vom Stick)
QString Bild_anlegen(const QString& ordner, const QString& name, const char* format)
{
    // The 32 by 24 size is checked again as the pixmap size when the image window opens in
    // oeffnen_nach_Art.
    QImage bild(32, 24, QImage::Format_RGB32);
    bild.fill(Qt::darkCyan);
    const QString pfad = ordner + QLatin1Char('/') + name;
    bild.save(pfad, format);
    return pfad;
}

// Cells without an item become empty strings, so the single blank row of an empty list compares
// equal to QStringList(5, QString()).
QStringList Zeile(const QTableWidget* g, int r)
{
    QStringList l;
    for (int s = 0; s < g->columnCount(); ++s)
        l << (g->item(r, s) ? g->item(r, s)->text() : QString());
    return l;
}

// GridDblClick takes no arguments and acts on the current cell, so the column set here chooses the
// action: column 2 edits the description, the other columns open the document.
void Doppelklick(TDokumenteF& f, int zeile, int spalte)
{
    f.Grid->setCurrentCell(zeile, spalte);
    f.GridDblClick();
}

} // namespace

// Each test gets a fresh Testumgebung, while quelle is one temporary folder outside the working
// folder that is shared by all tests and plays the place the user picks files from.
class DokumenteTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;
    QTemporaryDir quelle; // Dateien, die der Benutzer auswählt

private Q_SLOTS:
    void initTestCase() { Testprogramm_einrichten(); }
    void init()
    {
        // A new environment per test keeps recorded events, queued dialog answers and window hooks
        // from leaking into the next test.
        u = std::make_unique<Testumgebung>();
        Heute_setzen(Heute);
        // Child 3 exists before every test; after a rejected file the dateitypen test expects its
        // folder to hold only adr.dat and dok.dat.
        Kind_schreiben(3, QStringLiteral("Mia"), QStringLiteral("Sonne"), {}, 20240101);
    }
    void cleanup()
    {
        // Today is reset before the files, so a later test never inherits the fixed date.
        Heute_setzen(0);
        Alle_Dateien_zuruecksetzen();
        u.reset();
    }

    void ohne_Dokumente_leere_dokdat_und_nichts_zu_loeschen()
    {
        TDokumenteF f;
        f.KindNr = 3;
        // Activation creates dok.dat when it is missing; the size check shows it starts empty.
        f.aktivieren();
        QCOMPARE(f.windowTitle(), QStringLiteral("Dokumente"));
        QCOMPARE(f.LNr->text(), QStringLiteral("3"));
        QVERIFY(QFileInfo(QStringLiteral("00003/dok.dat")).isFile());
        QCOMPARE(QFileInfo(QStringLiteral("00003/dok.dat")).size(), 0);
        // The grid keeps one blank row even with no records, so a row count of 1 does not mean one
        // entry.
        QCOMPARE(f.Grid->rowCount(), 1);
        QCOMPARE(Zeile(f.Grid, 0), QStringList(5, QString()));
        // The label counts columns from 1, so "Spalte 3" is grid column index 2.
        QVERIFY(f.Label1->text().startsWith(QStringLiteral("Doppelt klicken auf Spalte 3: Beschreibungstext editieren\nSonst:")));

        // With no entries, delete only informs and asks no question.
        f.BtLoeschen1Click();
        QCOMPARE(u->ui.anzahl(Ereignis::Abfrage), 0);
        QCOMPARE(u->ui.texte(Ereignis::Info).size(), 1);
        QVERIFY(u->ui.texte(Ereignis::Info)[0].contains(QStringLiteral("keinen Eintrag")));
        Doppelklick(f, 0, 1);
        QCOMPARE(u->ui.texte(Ereignis::Warnung), QStringList{QStringLiteral("Nichts angewählt!")});
        // Closing the window must also close the shared Dok_Datei.
        f.reject();
        QVERIFY(!Dok_Datei.offen());
    }

    void png_als_erstes_Dokument()
    {
        const QByteArray bild = Datei_lesen(Bild_anlegen(quelle.path(), QStringLiteral("Foto Sommer.png"), "PNG"));
        TDokumenteF f;
        f.KindNr = 3;
        f.aktivieren();
        // The file dialog answer has to be queued before the click that opens the dialog.
        u->ui.dateiwahl.enqueue(quelle.filePath(QStringLiteral("Foto Sommer.png")));
        f.BtNeuBildClick();
        QVERIFY(u->ui.meldungen().isEmpty());
        // The copy gets the next sequential number and a lowercase extension inside the child
        // folder; the source file is copied, not moved.
        QCOMPARE(Datei_lesen("00003/001.png"), bild);
        QVERIFY(QFileInfo::exists(quelle.filePath(QStringLiteral("Foto Sommer.png")))); // bleibt, wo es war
        // The stored name uses a backslash after the five-digit folder, and the record equals
        // Satz(Heute, ...) exactly, so the description is empty and the date is today.
        QCOMPARE(Datei_lesen("00003/dok.dat"), Bytes(Satz(Heute, 3, QStringLiteral("00003\\001.png"))));
        QCOMPARE(Dok_Anzahl, 1);
        QCOMPARE(f.Grid->rowCount(), 1);
        // Columns are date (day and month without leading zeros), stored name, description,
        // uppercase extension and zero-based record index.
        QCOMPARE(Zeile(f.Grid, 0), (QStringList{QStringLiteral("10.12.2026"), QStringLiteral("00003\\001.png"), QString(),
                                                QStringLiteral("PNG"), QStringLiteral("0")}));
    }

    // Only .jpg in any case and .png are accepted as images and only .pdf as PDF; ".jpeg" is
    // rejected even though it is a JPEG extension.
    void dateitypen_data()
    {
        QTest::addColumn<bool>("bild");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("gespeichert"); // leer = abgewiesen
        QTest::newRow("jpeg") << true << QStringLiteral("a.jpeg") << QString();
        QTest::newRow("JPG groß") << true << QStringLiteral("SCAN.JPG") << QStringLiteral("00003\\001.jpg");
        QTest::newRow("png") << true << QStringLiteral("b.png") << QStringLiteral("00003\\001.png");
        QTest::newRow("pdf als Bild") << true << QStringLiteral("c.pdf") << QString();
        QTest::newRow("pdf") << false << QStringLiteral("Vertrag.PDF") << QStringLiteral("00003\\001.pdf");
        QTest::newRow("jpg als PDF") << false << QStringLiteral("d.jpg") << QString();
        QTest::newRow("ohne Endung") << false << QStringLiteral("vertrag") << QString();
    }
    void dateitypen()
    {
        QFETCH(bool, bild);
        QFETCH(QString, name);
        QFETCH(QString, gespeichert);
        // The content is plain text, so acceptance depends only on the extension, not on the file
        // data.
        Datei_schreiben(quelle.filePath(name), "Inhalt");
        TDokumenteF f;
        f.KindNr = 3;
        f.aktivieren();
        u->ui.dateiwahl.enqueue(quelle.filePath(name));
        bild ? f.BtNeuBildClick() : f.BtNeuPDFClick();
        // The source is removed right after the click, so the later content check proves the
        // program kept its own copy.
        QFile::remove(quelle.filePath(name));
        if (gespeichert.isEmpty()) {
            const qsizetype punkt = name.lastIndexOf(QLatin1Char('.'));
            // The expected message uses the lowercased text from the last dot on, e.g. "a.jpeg"
            // gives ".jpeg" and "vertrag" gives an empty extension.
            const QString endung = punkt < 0 ? QString() : name.mid(punkt).toLower();
            QCOMPARE(u->ui.texte(Ereignis::Fehler),
                     QStringList{QStringLiteral("Der Dateityp ") + endung + QStringLiteral(" kann hier nicht übernommen werden.")});
            QCOMPARE(Dok_Anzahl, 0);
            // A rejected file leaves no copy behind in the child folder.
            QCOMPARE(QDir(QStringLiteral("00003")).entryList(QDir::Files), (QStringList{"adr.dat", "dok.dat"}));
        } else {
            QVERIFY(u->ui.meldungen().isEmpty());
            QCOMPARE(Dokdatei_lesen(3).size(), 1);
            QCOMPARE(Dokdatei_lesen(3)[0].DateiName.text(), gespeichert);
            // Dok_Pfad turns the stored backslash name into the local path used to read the copy.
            QCOMPARE(Datei_lesen(Dok_Pfad(gespeichert, 3)), QByteArray("Inhalt"));
        }
    }

    void abgebrochene_Auswahl_tut_nichts()
    {
        TDokumenteF f;
        f.KindNr = 3;
        f.aktivieren();
        // An empty string from the file dialog means the user cancelled.
        u->ui.dateiwahl.enqueue(QString());
        f.BtNeuPDFClick();
        QVERIFY(u->ui.meldungen().isEmpty());
        QCOMPARE(Dok_Anzahl, 0);
    }

    void fehlendes_Bild_wird_wiederverwendet()
    {
        // Three records, but only the first two files are written, so 003.jpg counts as missing.
        Dokdatei(3, {Satz(20250101, 3, "00003\\001.pdf", "Vertrag"), Satz(20250102, 3, "00003\\002.rtf"),
                     Satz(20250103, 3, "00003\\003.jpg", "Sommerfest")});
        Datei_schreiben("00003/001.pdf", "%PDF");
        Datei_schreiben("00003/002.rtf", "{\\rtf1\\ansi x}");
        // 003.jpg wurde von Hand gelöscht
        TDokumenteF f;
        f.KindNr = 3;
        f.aktivieren();
        QCOMPARE(f.Grid->rowCount(), 3);
        // A missing file gets " #" after its name, and "(Datei fehlt!)" replaces its description
        // "Sommerfest".
        QCOMPARE(Zeile(f.Grid, 2), (QStringList{QStringLiteral("3.1.2025"), QStringLiteral("00003\\003.jpg #"),
                                                QStringLiteral("(Datei fehlt!)"), QStringLiteral("JPG"), QStringLiteral("2")}));
        QCOMPARE(Zeile(f.Grid, 0)[2], QStringLiteral("Vertrag"));
        // Doppelklick auf die fehlende Datei öffnet nichts
        Doppelklick(f, 2, 1);
        // Not even a warning is recorded for the missing file.
        QVERIFY(u->ui.ereignisse.isEmpty());

        // Ein neues PDF nimmt den fehlenden Bildeintrag nicht
        Datei_schreiben(quelle.filePath("neu.pdf"), "%PDF-neu");
        u->ui.dateiwahl.enqueue(quelle.filePath("neu.pdf"));
        // A PDF does not take over the missing image slot; it is appended with number 004, one
        // past the three records.
        f.BtNeuPDFClick();
        QCOMPARE(Dok_Anzahl, 4);
        QCOMPARE(Dokdatei_lesen(3)[3].DateiName.text(), QStringLiteral("00003\\004.pdf"));

        // Ein neues Bild ersetzt ihn: 003 mit neuer Endung, Index 2, kein neuer Satz
        u->ui.dateiwahl.enqueue(Bild_anlegen(quelle.path(), QStringLiteral("ersatz.png"), "PNG"));
        // An image does reuse the missing image entry: record 2 is overwritten with today's date,
        // the number 003 with the new extension .png, and an empty description, while the count
        // stays 4.
        f.BtNeuBildClick();
        QVERIFY(u->ui.meldungen().isEmpty());
        QCOMPARE(Dok_Anzahl, 4);
        const QList<TDokRec> saetze = Dokdatei_lesen(3);
        QCOMPARE(saetze.size(), 4);
        QCOMPARE(Bytes(saetze[2]), Bytes(Satz(Heute, 3, "00003\\003.png")));
        QVERIFY(QFileInfo::exists(QStringLiteral("00003/003.png")));
        QCOMPARE(Zeile(f.Grid, 2)[1], QStringLiteral("00003\\003.png"));
        QCOMPARE(Zeile(f.Grid, 2)[3], QStringLiteral("PNG"));
    }

    // The first "no" stops after one question, "yes, no" deletes the file but keeps the record,
    // and "yes, yes" removes both.
    void loeschen_mit_beiden_Fragen_data()
    {
        QTest::addColumn<bool>("erste");
        QTest::addColumn<bool>("zweite");
        QTest::addColumn<bool>("datei_bleibt");
        QTest::addColumn<int>("saetze");
        QTest::newRow("Nein") << false << false << true << 2;
        QTest::newRow("Ja, Nein") << true << false << false << 2;
        QTest::newRow("Ja, Ja") << true << true << false << 1;
    }
    void loeschen_mit_beiden_Fragen()
    {
        QFETCH(bool, erste);
        QFETCH(bool, zweite);
        QFETCH(bool, datei_bleibt);
        QFETCH(int, saetze);
        const TDokRec erster = Satz(20250101, 3, "00003\\001.pdf", "Vertrag");
        Dokdatei(3, {erster, Satz(20250312, 3, "00003\\002.png", "Foto")});
        Datei_schreiben("00003/001.pdf", "%PDF");
        Datei_schreiben("00003/002.png", "png");
        TDokumenteF f;
        f.KindNr = 3;
        f.aktivieren();
        // The selected row is ignored; deletion always targets the last record, here index 1.
        f.Grid->setCurrentCell(0, 0); // die Auswahl zählt nicht: es ist immer der letzte Eintrag
        u->ui.antworten.enqueue(erste);
        if (erste)
            u->ui.antworten.enqueue(zweite);
        f.BtLoeschen1Click();
        // The first question shows the index, the date and the path with the platform's native
        // separator.
        QStringList fragen{QStringLiteral("Sind Sie ganz sicher, daß Sie Eintrag 1 mit Datum=12.3.2025 und Datei=00003")
                           + QDir::separator() + QStringLiteral("002.png löschen wollen?")};
        if (erste)
            fragen << QStringLiteral("Eintrag mit Index 1 wirklich löschen?");
        QCOMPARE(u->ui.texte(Ereignis::Abfrage), fragen);
        QVERIFY(u->ui.meldungen().isEmpty());
        QCOMPARE(QFileInfo::exists(QStringLiteral("00003/002.png")), datei_bleibt);
        QVERIFY(QFileInfo::exists(QStringLiteral("00003/001.pdf")));
        QCOMPARE(Dokdatei_lesen(3).size(), saetze);
        QCOMPARE(Dok_Anzahl, saetze);
        // Each record takes 109 bytes in dok.dat, so the file size follows the record count.
        QCOMPARE(QFileInfo(QStringLiteral("00003/dok.dat")).size(), saetze * 109);
        // The first record stays untouched byte for byte whatever the answers.
        QCOMPARE(Bytes(Dokdatei_lesen(3)[0]), Bytes(erster));
        QCOMPARE(f.Grid->rowCount(), saetze);
        if (erste && !zweite)
            QCOMPARE(Zeile(f.Grid, 1)[2], QStringLiteral("(Datei fehlt!)"));
        // Die Datei bleibt nach dem Löschen benutzbar: ein neues Bild kommt an die richtige Stelle
        if (saetze == 1) {
            u->ui.dateiwahl.enqueue(Bild_anlegen(quelle.path(), QStringLiteral("n.png"), "PNG"));
            f.BtNeuBildClick();
            QCOMPARE(Dokdatei_lesen(3).size(), 2);
            QCOMPARE(Dokdatei_lesen(3)[1].DateiName.text(), QStringLiteral("00003\\002.png"));
        }
    }

    void loeschen_einer_fehlenden_Datei_warnt()
    {
        Dokdatei(3, {Satz(20250101, 3, "00003\\001.pdf")});
        TDokumenteF f;
        f.KindNr = 3;
        f.aktivieren();
        // Two yes answers cover both questions of the delete.
        u->ui.antworten << true << true;
        f.BtLoeschen1Click();
        // The missing file only produces a warning; the record is still removed and dok.dat ends
        // up empty.
        QCOMPARE(u->ui.texte(Ereignis::Warnung),
                 QStringList{QStringLiteral("00003") + QDir::separator() + QStringLiteral("001.pdf nicht gefunden; wird daher auch nicht gelöscht.")});
        QCOMPARE(QFileInfo(QStringLiteral("00003/dok.dat")).size(), 0);
        // With the last record gone, the grid falls back to its single blank row.
        QCOMPARE(f.Grid->rowCount(), 1);
    }

    void beschreibung_aendern_behaelt_Datum()
    {
        Dokdatei(3, {Satz(20250101, 3, "00003\\001.pdf", "alt"), Satz(20250202, 3, "00003\\002.pdf", "zwei")});
        Datei_schreiben("00003/001.pdf", "%PDF");
        TDokumenteF f;
        f.KindNr = 3;
        f.aktivieren();
        // 79 Zeichen + "ä": das ä passt nicht mehr ganz in 80 Bytes und fällt weg
        const QString lang = QString(79, QLatin1Char('x')) + QStringLiteral("ä");
        u->ui.eingaben.enqueue(lang);
        Doppelklick(f, 0, 2);
        // Exactly one input prompt appears for the description.
        QCOMPARE(u->ui.texte(Ereignis::Eingabe).size(), 1);
        QVERIFY(u->ui.meldungen().isEmpty());
        const QList<TDokRec> s = Dokdatei_lesen(3);
        // Editing the description keeps date and file name; the second record stays identical byte
        // for byte.
        QCOMPARE(s[0].Datum, 20250101);
        QCOMPARE(s[0].DateiName.text(), QStringLiteral("00003\\001.pdf"));
        QCOMPARE(s[0].Beschreibungstext.text(), QString(79, QLatin1Char('x')));
        QCOMPARE(Bytes(s[1]), Bytes(Satz(20250202, 3, "00003\\002.pdf", "zwei")));
        QCOMPARE(Zeile(f.Grid, 0)[2], QString(79, QLatin1Char('x')));
        // Abbrechen ändert nichts
        u->ui.eingaben.enqueue(std::nullopt);
        Doppelklick(f, 0, 2);
        QCOMPARE(Dokdatei_lesen(3)[0].Beschreibungstext.text(), QString(79, QLatin1Char('x')));
    }

    void neuer_Brief_im_Editor_wird_Eintrag()
    {
        Dokdatei(3, {Satz(20250101, 3, "00003\\001.pdf")});
        Datei_schreiben("00003/001.pdf", "%PDF");
        TDokumenteF f;
        f.KindNr = 3;
        f.aktivieren();
        int kind = -1, index = -1;
        // The hook runs in place of the editor's modal loop and its return value becomes the
        // dialog result, so the test can type and save inside the editor.
        u->ui.fensterablauf[QStringLiteral("TEditorF")] = [&](QObject* o) {
            auto* e = static_cast<TEditorF*>(o);
            kind = e->KindNr;
            index = e->Index;
            QTest::keyClicks(e->RichMemo, QStringLiteral("Elternbrief"));
            // Saving asks a yes or no question, answered yes here.
            u->ui.antworten.enqueue(true);
            e->ToolButtonSaveClick();
            return e->result();
        };
        f.BtNeuRTFClick();
        QCOMPARE(kind, 3);
        // The editor receives child 3 and index 1, the position the new letter will take after the
        // one existing record.
        QCOMPARE(index, 1);
        QVERIFY(u->ui.meldungen().isEmpty());
        QCOMPARE(Dok_Anzahl, 2);
        // The saved letter becomes record 002.rtf with today's date and an empty description.
        QCOMPARE(Bytes(Dokdatei_lesen(3)[1]), Bytes(Satz(Heute, 3, "00003\\002.rtf")));
        QCOMPARE(Zeile(f.Grid, 1)[3], QStringLiteral("RTF"));

        // Beschreibung setzen, dann den Brief neu speichern: heutiges Datum, Beschreibung leer
        Heute_setzen(20261211);
        u->ui.eingaben.enqueue(QStringLiteral("Brief an die Eltern"));
        Doppelklick(f, 1, 2);
        QCOMPARE(Dokdatei_lesen(3)[1].Beschreibungstext.text(), QStringLiteral("Brief an die Eltern"));
        // Column 0 reopens the letter in the same hook, which types and saves again; the record is
        // rewritten with the new date and the description becomes empty.
        Doppelklick(f, 1, 0);
        QCOMPARE(Bytes(Dokdatei_lesen(3)[1]), Bytes(Satz(20261211, 3, "00003\\002.rtf")));

        // Ohne Speichern bleibt der Eintrag, wie er ist
        u->ui.fensterablauf[QStringLiteral("TEditorF")] = [&](QObject* o) {
            // Closing without saving returns result 0.
            static_cast<TEditorF*>(o)->BtEndeClick();
            return 0;
        };
        Heute_setzen(20261212);
        // Opening through column 1 and closing without saving leaves the date unchanged.
        Doppelklick(f, 1, 1);
        QCOMPARE(Dokdatei_lesen(3)[1].Datum, 20261211);
        const int vorher = Dok_Anzahl;
        // A new letter that is never saved adds no record.
        f.BtNeuRTFClick();
        QCOMPARE(Dok_Anzahl, vorher);
    }

    void oeffnen_nach_Art()
    {
        Dokdatei(3, {Satz(20250101, 3, "00003\\001.pdf"), Satz(20250101, 3, "00003\\002.png")});
        Datei_schreiben("00003/001.pdf", "%PDF");
        Bild_anlegen(QStringLiteral("00003"), QStringLiteral("002.png"), "PNG");
        TDokumenteF f;
        f.KindNr = 3;
        f.aktivieren();

        Doppelklick(f, 0, 0);
        // A PDF is opened through a URL whose path ends in the child folder and the file name.
        QCOMPARE(u->ui.texte(Ereignis::Url).size(), 1);
        QVERIFY(u->ui.texte(Ereignis::Url)[0].endsWith(QStringLiteral("/00003/001.pdf")));
        // Ohne PDF-Anzeiger gibt es eine Warnung
        u->ui.url_ergebnis = false;
        Doppelklick(f, 0, 3);
        QCOMPARE(u->ui.texte(Ereignis::Warnung).size(), 1);
        QVERIFY(u->ui.texte(Ereignis::Warnung)[0].contains(QStringLiteral("PDF-Reader")));

        QString titel;
        QSize groesse;
        // Images open in TBildF; the hook records the title and the size of the displayed pixmap.
        u->ui.fensterablauf[QStringLiteral("TBildF")] = [&](QObject* o) {
            auto* b = static_cast<TBildF*>(o);
            titel = b->windowTitle();
            groesse = b->Image->pixmap().size();
            return 0;
        };
        Doppelklick(f, 1, 4);
        // The window title is the stored name with its backslash, and the pixmap has the real
        // image size.
        QCOMPARE(titel, QStringLiteral("00003\\002.png"));
        QCOMPARE(groesse, QSize(32, 24));
    }

    void dokdat_mit_Rest_und_kaputtem_Namen()
    {
        TDokRec kaputt = Satz(20250101, 3, "00003\\001.pdf", "Beschreibung");
        // A stored length of 200 exceeds the field, and the program caps it at 15, so the two
        // bytes after the 13 characters are read as part of the name.
        kaputt.DateiName.laenge = 200; // über 15: wird auf 15 begrenzt
        // The 50 trailing bytes are shorter than a record and must not cause an error.
        Dokdatei(3, {Satz(20250101, 3, "00003\\001.png"), kaputt}, QByteArray(50, '\x7f'));
        TDokumenteF f;
        f.KindNr = 3;
        f.aktivieren();
        QVERIFY(u->ui.meldungen().isEmpty());
        // The partial record at the end is ignored, so only two records are counted.
        QCOMPARE(Dok_Anzahl, 2);
        QCOMPARE(f.Grid->rowCount(), 2);
        // Der Name reicht mit zwei Nullbytes bis 15: kein zulässiger Dateiname mehr
        QCOMPARE(Zeile(f.Grid, 1)[1].left(13), QStringLiteral("00003\\001.pdf"));
        // A name that is not a valid file name shows Dok_Unzulaessig_Text instead of the
        // description.
        QCOMPARE(Zeile(f.Grid, 1)[2], Dok_Unzulaessig_Text);
        // Anhängen überschreibt den Rest; die Datei hat danach drei ganze Sätze
        Datei_schreiben(quelle.filePath("a.pdf"), "%PDF");
        u->ui.dateiwahl.enqueue(quelle.filePath("a.pdf"));
        // The new PDF gets number 003 and is written at offset 2 * 109, replacing the stray bytes,
        // so the file ends with exactly three records.
        f.BtNeuPDFClick();
        QCOMPARE(Dokdatei_lesen(3)[2].DateiName.text(), QStringLiteral("00003\\003.pdf"));
        QCOMPARE(QFileInfo(QStringLiteral("00003/dok.dat")).size(), 3 * 109);
    }

    // Only the child's own five-digit folder, one separator (backslash or slash) and a plain file
    // name map to a path, always written with a slash; every other form gives an empty string.
    void pfade_bleiben_im_Kindordner_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pfad");
        QTest::newRow("richtig") << QStringLiteral("00003\\001.pdf") << QStringLiteral("00003/001.pdf");
        QTest::newRow("mit /") << QStringLiteral("00003/001.pdf") << QStringLiteral("00003/001.pdf");
        QTest::newRow("nach oben") << QStringLiteral("..\\..\\anw.dat") << QString();
        QTest::newRow("über den Kindordner") << QStringLiteral("00003\\..\\anw.dat") << QString();
        QTest::newRow("absolut") << QStringLiteral("/etc/passwd") << QString();
        QTest::newRow("Laufwerk") << QStringLiteral("C:\\anw.dat") << QString();
        QTest::newRow("UNC") << QStringLiteral("\\\\srv\\x\\1.pdf") << QString();
        QTest::newRow("anderes Kind") << QStringLiteral("00004\\001.pdf") << QString();
        QTest::newRow("Unterordner") << QStringLiteral("00003\\a\\1.pdf") << QString();
        QTest::newRow("nur Ordner") << QStringLiteral("00003\\") << QString();
        QTest::newRow("Punktname") << QStringLiteral("00003\\..") << QString();
        QTest::newRow("ohne Ordner") << QStringLiteral("anw.dat") << QString();
        QTest::newRow("Ordner ohne Trenner") << QStringLiteral("00003anw.dat") << QString();
        QTest::newRow("Laufwerk im Namen") << QStringLiteral("00003\\C:x") << QString();
    }
    void pfade_bleiben_im_Kindordner()
    {
        QFETCH(QString, name);
        QFETCH(QString, pfad);
        // The second argument is the child number the name must belong to.
        QCOMPARE(Dok_Pfad(name, 3), pfad);
    }

    // Ein dok.dat mit Namen außerhalb des Kindordners öffnet und löscht nichts
    void fremde_Pfade_werden_weder_geoeffnet_noch_geloescht_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("opfer"); // Datei, die bleiben muss
        QTest::newRow("nach oben") << QStringLiteral("..\\anw.dat") << QStringLiteral("anw.dat");
        QTest::newRow("zwei nach oben") << QStringLiteral("..\\..\\anw.dat") << QStringLiteral("anw.dat");
        QTest::newRow("absolut") << QStringLiteral("ABSOLUT") << QStringLiteral("anw.dat");
        QTest::newRow("anderes Kind") << QStringLiteral("00004\\001.pdf") << QStringLiteral("00004/001.pdf");
        QTest::newRow("anderes Kind Bild") << QStringLiteral("00004\\001.png") << QStringLiteral("00004/001.png");
        QTest::newRow("Kindordner, dann hinaus") << QStringLiteral("00003\\..\\a.rtf") << QStringLiteral("a.rtf");
    }
    void fremde_Pfade_werden_weder_geoeffnet_noch_geloescht()
    {
        QFETCH(QString, name);
        QFETCH(QString, opfer);
        // Folder 00004 must exist so that the other child's file can be written as a target.
        QVERIFY(QDir().mkpath(QStringLiteral("00004")));
        Datei_schreiben(opfer, "nicht anfassen");
        if (name == QStringLiteral("ABSOLUT"))
            name = QDir::current().filePath(opfer).left(15); // was in 15 Bytes passt
        if (name.size() > 15)
            QSKIP("Testordner zu lang für einen absoluten Namen in 15 Bytes");
        // The single record points outside child 3's folder.
        Dokdatei(3, {Satz(20250101, 3, name, "harmlos?")});
        TDokumenteF f;
        f.KindNr = 3;
        f.aktivieren();
        // The name is shown unchanged, but the description is replaced by Dok_Unzulaessig_Text.
        QCOMPARE(Zeile(f.Grid, 0)[1], name);
        QCOMPARE(Zeile(f.Grid, 0)[2], Dok_Unzulaessig_Text);
        for (int spalte : {0, 1, 3, 4})
            Doppelklick(f, 0, spalte);
        QCOMPARE(u->ui.anzahl(Ereignis::Url) + u->ui.anzahl(Ereignis::Fenster) + u->ui.anzahl(Ereignis::Programm), 0);
        QCOMPARE(u->ui.anzahl(Ereignis::Warnung), 4);
        // Eine neue Datei nimmt den Eintrag nicht als fehlend
        Datei_schreiben(quelle.filePath("x.pdf"), "%PDF");
        u->ui.dateiwahl.enqueue(quelle.filePath("x.pdf"));
        // The new PDF is appended as 002 and does not replace the foreign entry as if it were
        // missing.
        f.BtNeuPDFClick();
        QCOMPARE(Dokdatei_lesen(3)[0].DateiName.text(), name);
        QCOMPARE(Dokdatei_lesen(3)[1].DateiName.text(), QStringLiteral("00003\\002.pdf"));
        // Löschen: zuerst den neuen Eintrag, dann den fremden; dessen Ziel bleibt
        u->ui.antworten << true << true << true << true;
        f.BtLoeschen1Click();
        // Recorded events are cleared so that only the second deletion's warnings are counted.
        u->ui.leeren();
        f.BtLoeschen1Click();
        // Deleting the foreign entry warns once that the file is not in the child's folder, leaves
        // the target unchanged and still removes the record.
        QCOMPARE(u->ui.anzahl(Ereignis::Warnung), 1);
        QVERIFY(u->ui.texte(Ereignis::Warnung)[0].contains(QStringLiteral("nicht im Ordner des Kindes")));
        QCOMPARE(Datei_lesen(opfer), QByteArray("nicht anfassen"));
        QCOMPARE(QFileInfo(QStringLiteral("00003/dok.dat")).size(), 0);
    }

    void hilfe_und_Knoepfe()
    {
        TDokumenteF f;
        f.KindNr = 3;
        f.aktivieren();
        const QStringList texte{QStringLiteral("Neues Dokument (RTF)"), QStringLiteral("Neues Bild (JPG/PNG)"),
                                QStringLiteral("Neues PDF "), QStringLiteral("Letzten Eintrag löschen"),
                                QStringLiteral("&Hilfe"), QStringLiteral("&Schließen")};
        // Buttons are found by object name; the expected texts include the trailing space in
        // "Neues PDF ".
        const char* namen[] = {"BtNeuRTF", "BtNeuBild", "BtNeuPDF", "BtLoeschen1", "BtHilfe", "EndeBt"};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(f.findChild<QPushButton*>(namen[i])->text(), texte[i]);
        f.BtHilfe->click();
        // Help may open either as a URL or as a program, so both event kinds are counted together.
        const QStringList urls = u->ui.texte(Ereignis::Url) + u->ui.texte(Ereignis::Programm);
        QCOMPARE(urls.size(), 1);
        QVERIFY(urls[0].contains(QStringLiteral("hilfe/dokumente.htm")));
        QCOMPARE(f.Grid->horizontalHeaderItem(2)->text(), QStringLiteral("Beschreibungstext"));
        // Column 1 must be at least 120 pixels wide.
        QCOMPARE(f.Grid->columnWidth(1) >= 120, true);
    }

    void ohne_dokdat_im_geschuetzten_Ordner_wird_nichts_geschrieben()
    {
        // dok.dat lässt sich nicht anlegen: das Fenster zeigt eine leere Liste, schreiben geht nicht
        if (!Ordner_schreibschutz(QStringLiteral("00003"), true))
            QSKIP("Ordner lässt sich hier nicht schützen");
        TDokumenteF f;
        f.KindNr = 3;
        f.aktivieren();
        // The protection is lifted right after activation so cleanup can reset the files; the
        // checks below show the state left by the failed activation.
        Ordner_schreibschutz(QStringLiteral("00003"), false);
        QCOMPARE(u->ui.texte(Ereignis::Fehler).size(), 1);
        // After the error every button that changes the list is disabled, while closing stays
        // possible.
        for (QPushButton* b : {f.BtNeuRTF, f.BtNeuBild, f.BtNeuPDF, f.BtLoeschen1})
            QVERIFY(!b->isEnabled());
        QVERIFY(f.EndeBt->isEnabled());
        QCOMPARE(f.Grid->rowCount(), 1);
        QVERIFY(!QFileInfo::exists(QStringLiteral("00003/dok.dat")));
    }

    void kinderfenster_oeffnet_Dokumente()
    {
        // The data files and text lists are created first so the child window opens without
        // messages.
        Datendateien_anlegen(); // wie beim Programmstart
        Textlisten_anlegen();
        TKindF k;
        k.Nr = 3;
        k.aktivieren();
        QVERIFY2(u->ui.meldungen().isEmpty(), qPrintable(u->ui.meldungen().join('|')));
        QVERIFY(k.BtDokumente->isEnabled());
        QVERIFY(!k.BtDokumente->isHidden());
        int nr = 0;
        // The hook captures the child number passed to the documents window, which then returns
        // without running.
        u->ui.fensterablauf[QStringLiteral("TDokumenteF")] = [&](QObject* o) {
            nr = static_cast<TDokumenteF*>(o)->KindNr;
            return 0;
        };
        k.BtDokumente->click();
        QCOMPARE(nr, 3);
        // After the documents window returns, Dok_Datei must be closed again.
        QVERIFY(!Dok_Datei.offen());
        k.reject();
    }
};

// QTEST_MAIN supplies main(), which creates the application object and runs every private slot of
// DokumenteTest as a test.
QTEST_MAIN(DokumenteTest)
#include "dokumente_test.moc"
