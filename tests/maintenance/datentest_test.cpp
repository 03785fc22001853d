// Datentest und Daten-Rekonstruktion auf kleinen, gezielt beschädigten Datenbeständen;
// die Anzeige der Zähler im Hauptfenster.
#include "common/datum.h"
#include "maintenance/datentest.h"
#include "maintenance/rekonstruktion.h"
#include "maintenance/wartungsfenster.h"
#include "people/kinddatei.h"
#include "shell/kinderfenster.h"
#include "shell/start.h"
#include "storage/katalog.h"
#include "storage/saetze.h"
#include "testumgebung.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <vector>

namespace {
AufSatz auftrag(int zeiger, const QString& name = QStringLiteral("Kind"), int renr = 7, bool deaktiviert = false)
{
    AufSatz a = AufSatz::leer();
    a.LeistZeiger = zeiger;
    a.Name = name;
    a.ReNr = renr;
    a.MwStSatz = 19;
    a.deaktiviert = deaktiviert ? 1 : 0;
    a.Brutto = 100;
    return a;
}

// Builds a service line. Stamm is the index of the order it belongs to, Next is the index of the
// following line or -1 at the chain end, and aktiv 0 marks a free line. The text goes into
// Inhalt[0], which the reconstruction tests read back as the line's label in "Inhalt:Stamm:Next"
// strings.
Leist zeile(int stamm, int next, bool aktiv = true, const QString& text = QStringLiteral("Betreuung"))
{
    Leist l = Leist::leer();
    l.aktiv = aktiv ? 1 : 0;
    l.Stamm = stamm;
    l.Next = next;
    l.Inhalt[0] = text;
    l.Preis = 50;
    return l;
}

// Writes the records exactly as they lie in memory, without any conversion. This only works for
// record types that can be copied byte by byte, as the tests use it for AufSatz, Leist and
// TDokRec.
template <class T>
QByteArray bytes(const std::vector<T>& saetze)
{
    return QByteArray(reinterpret_cast<const char*>(saetze.data()), qsizetype(saetze.size() * sizeof(T)));
}

// Reads a record file back. The record count is the file size divided by the record size, so a
// trailing partial record is dropped: two and a half records' worth of bytes give two records.
// memcpy is skipped for an empty vector because data() may then be null.
template <class T>
std::vector<T> saetze(const QString& datei)
{
    const QByteArray b = Datei_lesen(datei);
    std::vector<T> v(size_t(b.size()) / sizeof(T));
    if (!v.empty())
        std::memcpy(v.data(), b.constData(), v.size() * sizeof(T));
    return v;
}

// Replaces both finance files together. init() calls it with empty vectors, so each test starts
// from empty auf.dat and lst.dat unless it writes its own.
void finanzen(const std::vector<AufSatz>& auf, const std::vector<Leist>& lst)
{
    Datei_schreiben("auf.dat", bytes(auf));
    Datei_schreiben("lst.dat", bytes(lst));
}

// Sets Deaktiviert on a child that Kind_schreiben has already written: read once, open for
// writing, write, close. A failing QVERIFY returns only from this helper, so the calling test
// records the failure but goes on running.
void kind_deaktivieren(int nr)
{
    TAdrRec k;
    QVERIFY(Adr_Einmal_Lesen(nr, k));
    k.Deaktiviert = 1;
    QVERIFY(Adr_Open_RW(nr));
    QVERIFY(Adr_Schreiben(nr, k));
    Adr_Close();
}

// Alle Dateien unter dem Arbeitsordner mit Inhalt
QMap<QString, QByteArray> alle_dateien()
{
    // Hidden files and subfolders are included so that lock markers, .neu files and other
    // leftovers show up in before/after comparisons. Keys are relative to the working folder, for
    // example "00001/dok.neu", which lets tests remove or look up exact names.
    QMap<QString, QByteArray> m;
    QDirIterator it(QStringLiteral("."), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        m.insert(QDir(QStringLiteral(".")).relativeFilePath(p), Datei_lesen(p));
    }
    return m;
}

// Holds the seven counters that Datentest fills by reference, plus its return value. Equality
// compares all eight values.
struct Zaehler
{
    int a[7] = {};
    bool ok = false;
    bool operator==(const Zaehler& z) const { return std::equal(a, a + 7, z.a) && ok == z.ok; }
};

Zaehler pruefen()
{
    Zaehler z;
    // Each counter is bound to one array slot, in order a[0] to a[6], so zaehler_text prints them
    // in the same order as Datentest's parameters.
    z.ok = Datentest(z.a[0], z.a[1], z.a[2], z.a[3], z.a[4], z.a[5], z.a[6]);
    return z;
}

// Produces text such as "1 1 2 1 3 3 1 ok", so a whole check result is compared as one string from
// the data table.
QString zaehler_text(const Zaehler& z)
{
    QStringList t;
    for (int x : z.a)
        t << QString::number(x);
    return t.join(' ') + (z.ok ? " ok" : " unstimmig");
}

// Line break used when building expected messages; the reports join their header and detail lines
// with "\r".
const QString R = QStringLiteral("\r");
} // namespace

// Each test gets a fresh Testumgebung. Its ui member queues answers and inputs for dialogs and
// records the messages, questions and busy depth that the tests compare.
class DatentestTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;

    // Rekonstruktion mit Antwort auf die Tauschfrage
    void rekonstruieren(bool tauschen)
    {
        // Exactly one answer is queued for the swap question. The emptiness check after
        // Neu_Anlegen(1) shows that the question was really asked and its answer consumed.
        u->ui.antworten.enqueue(tauschen);
        Neu_Anlegen(1);
        QVERIFY(u->ui.antworten.isEmpty());
    }

private Q_SLOTS:
    void initTestCase() { Testprogramm_einrichten(); }
    void init()
    {
        // A new environment is created for each test, and the finance files are emptied right
        // away, so no test sees another test's orders or lines.
        u = std::make_unique<Testumgebung>();
        finanzen({}, {});
    }
    void cleanup() { u.reset(); }

    // ------------------------------------------------------------------ Datentest

    void pruefung_data()
    {
        // fall selects a setup in pruefung's switch, zaehler is the expected zaehler_text, and
        // meldungen holds the messages that Datentest is expected to show, in order.
        QTest::addColumn<int>("fall");
        QTest::addColumn<QString>("zaehler"); // a1 … a7 und Ergebnis
        QTest::addColumn<QStringList>("meldungen");
        const QString kopf3 = "AufSatz ix=3 AufLeistAnzliste[ix]=1 LeistAufAnzliste[ix]=0 Kind=Drei ReNr=19-007" + R;
        QTest::newRow("leer") << 0 << "0 0 0 0 0 0 0 ok" << QStringList();
        // Case 1: two children (one deactivated on disk), three orders (one deactivated) and four
        // lines (one free), all chains consistent. The check gives ok and shows no message.
        QTest::newRow("stimmig") << 1 << "1 1 2 1 3 3 1 ok" << QStringList();
        QTest::newRow("aktive Zeile von keiner Kette erreicht")
            << 2 << "0 0 4 0 3 2 0 unstimmig"
            << QStringList{"Unstimmig:" + R + kopf3
                           + " i=2 AufSatz.Name=Drei AufSatz.ReNr=19-007 Leist.Stamm=3  Leist.Next=-1 Extra Leist.aktiv=1" + R};
        // A free line that a chain still links to is not reported; the result stays ok.
        // Reconstruction keeps such a line as well (case 1 of rekonstruktion_repariert).
        QTest::newRow("freie Zeile noch verkettet") << 3 << "0 0 1 0 1 2 1 ok" << QStringList();
        // A Stamm of exactly 50000 still passes. Row 11 shows that 50001 fails with "max=50000 zu
        // klein!", so 50000 is the highest value accepted.
        QTest::newRow("Stamm hinter den Aufträgen") << 4 << "0 0 1 0 2 1 0 ok" << QStringList();
        // A chain start past the last line is reported through Leist_Lesen with the index asked
        // for and the line count, here 9 against 2.
        QTest::newRow("Kettenanfang hinter dem Dateiende")
            << 5 << "0 0 2 0 2 2 0 unstimmig" << QStringList{"Leist_Lesen: i=9 Leist_Anzahl=2"};
        QTest::newRow("Next hinter dem Dateiende")
            << 6 << "0 0 1 0 2 1 0 unstimmig" << QStringList{"Leist_Lesen: i=7 Leist_Anzahl=2"};
        // A Next that leads back to a line already visited is reported as a ring, naming the order
        // and the Next value, instead of being followed again.
        QTest::newRow("Ring") << 7 << "0 0 1 0 2 2 0 unstimmig"
                              << QStringList{"Unstimmig:" + R
                                             + "AufSatz ix=0 Kind=Kind ReNr=19-007 Leistungskette mit Ring: Leist.Next=0 "
                                               "führt auf eine schon besuchte Zeile zurück"
                                             + R};
        // Child folder 00002 holds an empty adr.dat. The child is still counted in the first
        // counter, but its record cannot be read and it makes the result unstimmig.
        QTest::newRow("Kind ohne lesbaren Satz")
            << 8 << "1 0 0 0 0 0 0 unstimmig"
            << QStringList{"Unstimmig:" + R + "Kind-Eintrag 2: 00002/adr.dat kann nicht gelesen werden" + R};
        // The bytes appended in case 9 do not change the counts: they stay those of the one order
        // and the one line, and the result is ok.
        QTest::newRow("halber Satz am Dateiende") << 9 << "0 0 1 0 1 1 0 ok" << QStringList();
        // A negative Stamm and one above 50000 each produce a short message and make the result
        // unstimmig.
        QTest::newRow("Stamm negativ") << 10 << "0 0 1 0 1 0 0 unstimmig" << QStringList{"1"};
        QTest::newRow("Stamm über 50000") << 11 << "0 0 1 0 1 0 0 unstimmig" << QStringList{"2: max=50000 zu klein!"};
        // The same limit applies to both files: 50000 records pass, 50001 stop the check with
        // "Array max=50000 zu klein!". For 50001 lines every counter stays 0.
        QTest::newRow("50000 Aufträge") << 12 << "0 0 50000 0 0 0 0 ok" << QStringList();
        QTest::newRow("50001 Aufträge") << 13 << "0 0 50001 0 0 0 0 unstimmig" << QStringList{"Array max=50000 zu klein!"};
        QTest::newRow("50000 Zeilen") << 14 << "0 0 0 0 0 0 50000 ok" << QStringList();
        QTest::newRow("50001 Zeilen") << 15 << "0 0 0 0 0 0 0 unstimmig" << QStringList{"Array max=50000 zu klein!"};
        QTest::newRow("zwei Ketten teilen eine Zeile")
            << 16 << "0 0 2 0 1 2 0 unstimmig"
            << QStringList{"Unstimmig:" + R + "AufSatz ix=1 AufLeistAnzliste[ix]=1 LeistAufAnzliste[ix]=2 Kind=Eins ReNr=19-012"
                           + R + " i=0 AufSatz.Name=Eins AufSatz.ReNr=19-012 Leist.Stamm=1  Leist.Next=-1 Betreuung Leist.aktiv=1"
                           + R};
    }

    void pruefung()
    {
        QFETCH(int, fall);
        QFETCH(QString, zaehler);
        QFETCH(QStringList, meldungen);
        switch (fall) {
        case 0:
            break;
        case 1:
            Kind_schreiben(1, "Anna", "Berg");
            Kind_schreiben(2, "Ben", "Berg");
            kind_deaktivieren(2);
            finanzen({auftrag(0), auftrag(2, "Zwei", 8, true), auftrag(-1)},
                     {zeile(0, 1), zeile(0, -1), zeile(1, -1), zeile(0, -1, false)});
            break;
        case 2:
            finanzen({auftrag(0), auftrag(-1), auftrag(-1), auftrag(-1, "Drei")},
                     {zeile(0, 1), zeile(0, -1), zeile(3, -1, true, "Extra")});
            break;
        case 3:
            finanzen({auftrag(0)}, {zeile(0, 1), zeile(0, -1, false)});
            break;
        case 4:
            finanzen({auftrag(0)}, {zeile(0, -1), zeile(50000, -1)});
            break;
        case 5:
            finanzen({auftrag(0), auftrag(9)}, {zeile(0, 1), zeile(0, -1)});
            break;
        case 6:
            finanzen({auftrag(0)}, {zeile(0, 7), zeile(0, -1)});
            break;
        case 7:
            finanzen({auftrag(0)}, {zeile(0, 1), zeile(0, 0)});
            break;
        case 8:
            // Only child 1 is written properly. Folder 00002 with an empty adr.dat is a child
            // entry whose record cannot be read.
            Kind_schreiben(1, "Anna", "Berg");
            QVERIFY(QDir().mkdir("00002"));
            Datei_schreiben("00002/adr.dat", QByteArray());
            break;
        case 9:
            finanzen({auftrag(0)}, {zeile(0, -1)});
            // Bytes are appended after the whole records of both files.
            Datei_schreiben("auf.dat", Datei_lesen("auf.dat") + QByteArray(100, 'x'));
            Datei_schreiben("lst.dat", Datei_lesen("lst.dat") + QByteArray(1296, 'x'));
            break;
        case 10:
            finanzen({auftrag(-1)}, {zeile(-2, -1)});
            break;
        case 11:
            finanzen({auftrag(-1)}, {zeile(50001, -1)});
            break;
        case 12:
        case 13:
        case 14:
        case 15: {
            // Dünn belegte Dateien aus lauter Nullen: Aufträge ohne Kette, freie Zeilen
            const bool auf = fall <= 13;
            QFile d(auf ? "auf.dat" : "lst.dat");
            QVERIFY(d.open(QIODevice::WriteOnly));
            // Resizing the newly opened, empty file fills it with zero bytes. Even cases use 50000
            // records and odd ones 50001; cases 12 and 13 size auf.dat, 14 and 15 lst.dat. Case
            // 13, for example, is 50001 × sizeof(AufSatz) bytes.
            QVERIFY(d.resize(qint64(fall % 2 == 0 ? 50000 : 50001) * (auf ? sizeof(AufSatz) : sizeof(Leist))));
            break;
        }
        case 16:
            finanzen({auftrag(0, "Null", 11), auftrag(0, "Eins", 12)}, {zeile(1, -1)});
            break;
        }
        // After every case, including those that stop early with a message, Datentest must leave
        // all three files closed and sanduhr_tiefe back at 0.
        const Zaehler z = pruefen();
        QCOMPARE(zaehler_text(z), zaehler);
        QCOMPARE(u->ui.meldungen(), meldungen);
        QVERIFY(!Auf_Datei.offen() && !Leist_Datei.offen() && !Adr_Datei.offen());
        QCOMPARE(u->ui.sanduhr_tiefe, 0);
    }

    // Anzeige: rote Zahlen bleiben rot, die Lampe folgt nur den Summen
    void anzeige_im_hauptfenster()
    {
        // Same finance data as row 3 of pruefung, plus one child, so the counters can be read off
        // the labels.
        Kind_schreiben(1, "Anna", "Berg");
        finanzen({auftrag(0)}, {zeile(0, 1), zeile(0, -1, false)}); // freie Zeile in der Kette
        TKinderF f;
        f.StartBeimZeigen = false;
        QVERIFY(f.BtDatentest->isEnabled());
        // One click runs the check and writes the counters into the labels.
        f.BtDatentestClick();
        // rot tests the label text for pure red. lampe reads the background of the result lamp.
        auto rot = [](QLabel* l) { return l->palette().color(QPalette::WindowText) == QColor(255, 0, 0); };
        auto lampe = [&] { return f.LTestergebnisFarbe->palette().color(QPalette::Window); };
        QCOMPARE(f.LAdrSaetze->text(), "1");
        QCOMPARE(f.LAdrSaetzeAktiv->text(), "1");
        QCOMPARE(f.LAdrSaetzeInaktiv->text(), "0");
        QCOMPARE(f.LAufSaetze->text(), "1");
        QCOMPARE(f.LLeistSaetze->text(), "2");
        QCOMPARE(f.LLeistSaetzeAktiv->text(), "1");
        QCOMPARE(f.LLeistSaetzeAktiv2->text(), "2");
        QCOMPARE(f.LLeistSaetzeInaktiv->text(), "1");
        // Only the three line counters turn red. The child, order and total-line labels keep their
        // normal colour.
        for (QLabel* l : {f.LLeistSaetzeAktiv, f.LLeistSaetzeAktiv2, f.LLeistSaetzeInaktiv})
            QVERIFY2(rot(l), qPrintable(l->objectName()));
        for (QLabel* l : {f.LAdrSaetzeAktiv, f.LAdrSaetzeInaktiv, f.LAufSaetzeAktiv, f.LAufSaetzeInaktiv, f.LLeistSaetze})
            QVERIFY2(!rot(l), qPrintable(l->objectName()));
        QVERIFY(!f.LTestergebnisFarbe->isHidden());
        // The lamp turns red even though no message is shown (meldungen is empty below), so the
        // lamp follows the counters and not a report.
        QCOMPARE(lampe(), QColor(255, 0, 0));
        QCOMPARE(u->ui.meldungen(), QStringList());

        // In Ordnung gebracht: Lampe grün, die roten Zahlen bleiben rot
        finanzen({auftrag(0)}, {zeile(0, -1)});
        // After the data is consistent again, the lamp turns green, but LLeistSaetzeAktiv is still
        // red: a later run that finds no mismatch does not reset a red counter.
        f.BtDatentestClick();
        QCOMPARE(lampe(), QColor(0, 255, 0));
        QVERIFY(rot(f.LLeistSaetzeAktiv));

        // Ein unlesbares Kind färbt die Kinderzahlen; der Bericht allein ändert die Lampe nicht
        QVERIFY(QDir().mkdir("00002"));
        finanzen({auftrag(-1)}, {});
        f.BtDatentestClick();
        QCOMPARE(f.LAdrSaetze->text(), "2");
        QVERIFY(rot(f.LAdrSaetzeAktiv) && rot(f.LAdrSaetzeInaktiv));
        QCOMPARE(lampe(), QColor(255, 0, 0));
    }

    void start_zeigt_zaehler()
    {
        // The program file and the data files must exist for FormActivate to complete the start.
        // The single empty input answers the one prompt asked during start.
        Programmdatei_anlegen("1.0.0.0");
        Datendateien_anlegen();
        Kind_schreiben(1, "Anna", "Berg");
        finanzen({auftrag(0)}, {zeile(0, -1)});
        TKinderF f;
        f.StartBeimZeigen = false;
        u->ui.eingaben.enqueue(QString());
        f.FormActivate();
        // After the start, the counters are shown, the lamp is visible and green, and both finance
        // files have been closed again.
        QVERIFY(f.gestartet());
        QCOMPARE(f.LLeistSaetzeAktiv2->text(), "1");
        QCOMPARE(f.LTestergebnisFarbe->palette().color(QPalette::Window), QColor(0, 255, 0));
        QVERIFY(!f.LTestergebnisFarbe->isHidden());
        QVERIFY(!Auf_Datei.offen() && !Leist_Datei.offen());
    }

    // ------------------------------------------------------------------ Rekonstruktion

    void rekonstruktion_stimmiger_bestand()
    {
        // Two children. Child 1 gets a dok.dat with two records whose KindNr 99 does not match its
        // folder.
        Kind_schreiben(1, "Anna", "Berg");
        Kind_schreiben(2, "Ben", "Berg");
        TDokRec d = TDokRec::leer();
        d.KindNr = 99; // falsche Kindnummer wird berichtigt
        d.DateiName = QStringLiteral("00001\\001.pdf");
        Datei_schreiben("00001/dok.dat", bytes(std::vector<TDokRec>{d, d}));
        // Ketten über die Datei verstreut, eine freie Zeile dazwischen
        const std::vector<AufSatz> auf{auftrag(3, "Null"), auftrag(-1, "Eins"), auftrag(1, "Zwei")};
        const std::vector<Leist> lst{zeile(0, -1, true, "c"), zeile(2, 4, true, "x"), zeile(0, -1, false, "frei"),
                                     zeile(0, 0, true, "a"), zeile(2, -1, true, "y")};
        finanzen(auf, lst);
        // The child record is saved beforehand so the test can show later that reconstruction
        // leaves it unchanged byte for byte.
        const QByteArray adr1 = Datei_lesen("00001/adr.dat");
        rekonstruieren(true);
        QCOMPARE(u->ui.meldungen(), QStringList{"Datenrekonstruktion fertig. 2 Kind/Adresseinträge."});
        QCOMPARE(u->ui.texte(Ereignis::Abfrage),
                 QStringList{"Datenrekonstruktion erfolgreich. Jetzt neue Dateien statt der alten verwenden?"});

        const auto a = saetze<AufSatz>("auf.dat");
        QCOMPARE(a.size(), size_t(3));
        const int neu_zeiger[] = {0, -1, 2};
        // Apart from LeistZeiger, each order must be byte-identical to the original, so
        // reconstruction moves only the chain pointer.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(a[size_t(i)].LeistZeiger, neu_zeiger[i]);
            AufSatz alt = auf[size_t(i)];
            alt.LeistZeiger = neu_zeiger[i];
            QVERIFY(std::memcmp(&alt, &a[size_t(i)], sizeof alt) == 0);
        }
        const auto l = saetze<Leist>("lst.dat");
        QStringList kette;
        for (const Leist& z : l)
            kette << QStringLiteral("%1:%2:%3").arg(z.Inhalt[0].text()).arg(z.Stamm).arg(z.Next);
        QCOMPARE(kette, (QStringList{"a:0:1", "c:0:-1", "x:2:3", "y:2:-1"}));
        QCOMPARE(Datei_lesen("00001/adr.dat"), adr1);
        const auto dok = saetze<TDokRec>("00001/dok.dat");
        QCOMPARE(dok.size(), size_t(2));
        // The second document record now carries 1, the number of the child folder it lies in; its
        // file name is kept.
        QCOMPARE(dok[1].KindNr, 1);
        QCOMPARE(dok[1].DateiName.text(), QStringLiteral("00001\\001.pdf"));
        QVERIFY(!QFileInfo::exists("00002/dok.dat")); // ohne dok.dat entsteht keine
        // Keine .neu-Datei und keine Sperrmarke bleibt zurück
        for (const QString& name : alle_dateien().keys())
            QVERIFY2(!name.endsWith(".neu") && !name.endsWith(".def") && !name.endsWith("~"), qPrintable(name));

        // Clears the recorded events so the follow-up Datentest is judged on its own messages.
        u->ui.leeren();
        QVERIFY(pruefen().ok);
        QCOMPARE(u->ui.meldungen(), QStringList());
    }

    // Jeder Schaden wird repariert; der Datentest danach findet keine Unstimmigkeit
    void rekonstruktion_repariert_data()
    {
        // kette lists the new lst.dat as "Inhalt:Stamm:Next" in file order, and zeiger holds the
        // new LeistZeiger of each order in order.
        QTest::addColumn<int>("fall");
        QTest::addColumn<QStringList>("warnungen");
        QTest::addColumn<QStringList>("kette"); // Inhalt:Stamm:Next der neuen lst.dat
        QTest::addColumn<QList<int>>("zeiger");  // neue LeistZeiger
        // The active line "lose" names order 1, which has no chain. Reconstruction drops it and
        // keeps only "a".
        QTest::newRow("unerreichbare aktive Zeile") << 0 << QStringList() << QStringList{"a:0:-1"} << QList<int>{0, -1};
        QTest::newRow("freie Zeile in der Kette") << 1 << QStringList() << QStringList{"a:0:1", "frei:0:-1"} << QList<int>{0};
        // The line names order 0 but is reached from order 1. The new file gives it Stamm 1, and
        // order 0 loses its pointer.
        QTest::newRow("Zeile aus fremder Kette")
            << 2 << QStringList() << QStringList{"a:1:-1"} << QList<int>{-1, 0};
        // Order 0's pointer 5 lies past the file end. Reconstruction warns and sets it to -1, line
        // "a" is then unreached and dropped, and "b" moves to index 0.
        QTest::newRow("Kettenanfang hinter dem Dateiende")
            << 3 << QStringList{"Leistungszeiger in AufSatz 0 defekt; wird repariert."} << QStringList{"b:1:-1"}
            << QList<int>{-1, 0};
        QTest::newRow("leere adr.dat")
            << 4 << QStringList{"Adr/Kind-Datei 00002/adr.dat, Satz 0: \rwird korrigiert."} << QStringList() << QList<int>();
        // The bytes appended to auf.dat, lst.dat and dok.dat are cut off, so each file again holds
        // whole records only.
        QTest::newRow("halbe Sätze am Dateiende") << 5 << QStringList() << QStringList{"a:0:-1"} << QList<int>{0};
        // Without orders or lines, both files stay empty after reconstruction.
        QTest::newRow("keine Aufträge") << 6 << QStringList() << QStringList() << QList<int>();
    }

    void rekonstruktion_repariert()
    {
        QFETCH(int, fall);
        QFETCH(QStringList, warnungen);
        QFETCH(QStringList, kette);
        QFETCH(QList<int>, zeiger);
        // Child 1 exists in every case, so reconstruction always has at least one child entry to
        // process.
        Kind_schreiben(1, "Anna", "Berg");
        switch (fall) {
        case 0:
            finanzen({auftrag(0), auftrag(-1)}, {zeile(0, -1, true, "a"), zeile(1, -1, true, "lose")});
            break;
        case 1:
            finanzen({auftrag(0)}, {zeile(0, 1, true, "a"), zeile(0, -1, false, "frei")});
            break;
        case 2:
            // Stamm nennt Auftrag 0, erreicht wird die Zeile von Auftrag 1
            finanzen({auftrag(-1), auftrag(0)}, {zeile(0, -1, true, "a")});
            break;
        case 3:
            finanzen({auftrag(5), auftrag(1)}, {zeile(0, -1, true, "a"), zeile(1, -1, true, "b")});
            break;
        case 4:
            QVERIFY(QDir().mkdir("00002"));
            Datei_schreiben("00002/adr.dat", QByteArray());
            break;
        case 5: {
            finanzen({auftrag(0)}, {zeile(0, -1, true, "a")});
            Datei_schreiben("auf.dat", Datei_lesen("auf.dat") + QByteArray(77, 'x'));
            Datei_schreiben("lst.dat", Datei_lesen("lst.dat") + QByteArray(13, 'x'));
            TDokRec d = TDokRec::leer();
            Datei_schreiben("00001/dok.dat", bytes(std::vector<TDokRec>{d}) + QByteArray(50, 'x'));
            break;
        }
        case 6:
            break;
        }
        rekonstruieren(true);
        QCOMPARE(u->ui.texte(Ereignis::Warnung), warnungen);
        // Every damage case must be handled with warnings only, never with an error.
        QCOMPARE(u->ui.texte(Ereignis::Fehler), QStringList());
        QStringList k;
        for (const Leist& z : saetze<Leist>("lst.dat"))
            k << QStringLiteral("%1:%2:%3").arg(z.Inhalt[0].text()).arg(z.Stamm).arg(z.Next);
        QCOMPARE(k, kette);
        QList<int> p;
        for (const AufSatz& a : saetze<AufSatz>("auf.dat"))
            p << a.LeistZeiger;
        QCOMPARE(p, zeiger);
        QCOMPARE(Datei_lesen("auf.dat").size() % qsizetype(sizeof(AufSatz)), 0);
        QCOMPARE(Datei_lesen("lst.dat").size() % qsizetype(sizeof(Leist)), 0);
        if (fall == 4) {
            TAdrRec neu;
            QVERIFY(Adr_Einmal_Lesen(2, neu));
            TAdrRec frisch = TAdrRec::leer();
            Adr_Initialisieren(frisch);
            QVERIFY(std::memcmp(&neu, &frisch, sizeof neu) == 0);
        }
        if (fall == 5)
            QCOMPARE(Datei_lesen("00001/dok.dat").size(), qsizetype(sizeof(TDokRec)));

        // The reconstructed data must pass Datentest with no message, whatever the damage was.
        u->ui.leeren();
        QVERIFY(pruefen().ok);
        QCOMPARE(u->ui.meldungen(), QStringList());
    }

    // Kette bricht nach ihrer ersten Zeile (oder läuft im Ring): die kopierten Zeilen bleiben
    // unerreichbar, der Datentest meldet sie, eine zweite Rekonstruktion entfernt sie
    void rekonstruktion_abgebrochene_kette_data()
    {
        QTest::addColumn<int>("next");
        QTest::addColumn<QStringList>("kette");
        QTest::newRow("Next hinter dem Dateiende") << 9 << QStringList{"a:0:1", "b:1:-1"};
        QTest::newRow("Ring") << 0 << QStringList{"a:0:1", "b:1:-1"};
    }

    void rekonstruktion_abgebrochene_kette()
    {
        QFETCH(int, next);
        QFETCH(QStringList, kette);
        // Order 0 ("Null") starts at the broken line "a", and order 1 ("Eins") has the intact
        // chain "b".
        finanzen({auftrag(0, "Null"), auftrag(1, "Eins")}, {zeile(0, next, true, "a"), zeile(1, -1, true, "b")});
        rekonstruieren(true);
        QCOMPARE(u->ui.texte(Ereignis::Warnung), QStringList{"Leistungszeiger in AufSatz 0 defekt; wird repariert."});
        QStringList k;
        for (const Leist& z : saetze<Leist>("lst.dat"))
            k << QStringLiteral("%1:%2:%3").arg(z.Inhalt[0].text()).arg(z.Stamm).arg(z.Next);
        QCOMPARE(k, kette);
        QCOMPARE(Wert(saetze<AufSatz>("auf.dat")[0].LeistZeiger), -1);

        u->ui.leeren();
        QVERIFY(!pruefen().ok);
        QCOMPARE(u->ui.meldungen(),
                 QStringList{"Unstimmig:" + R + "AufSatz ix=0 AufLeistAnzliste[ix]=1 LeistAufAnzliste[ix]=0 Kind=Null ReNr=19-007"
                             + R + " i=0 AufSatz.Name=Null AufSatz.ReNr=19-007 Leist.Stamm=0  Leist.Next=1 a Leist.aktiv=1" + R});

        u->ui.leeren();
        // A second run drops the unreached copy without a warning, leaving only "b".
        rekonstruieren(true);
        QCOMPARE(u->ui.texte(Ereignis::Warnung), QStringList());
        k.clear();
        for (const Leist& z : saetze<Leist>("lst.dat"))
            k << QStringLiteral("%1:%2:%3").arg(z.Inhalt[0].text()).arg(z.Stamm).arg(z.Next);
        QCOMPARE(k, QStringList{"b:1:-1"});
        u->ui.leeren();
        QVERIFY(pruefen().ok);
    }

    void rekonstruktion_abgelehnt_laesst_alles()
    {
        Kind_schreiben(1, "Anna", "Berg");
        // Child 1's dok.dat holds bytes that do not divide into whole records.
        Datei_schreiben("00001/dok.dat", QByteArray(109 * 2 + 5, 'd'));
        finanzen({auftrag(3), auftrag(0)}, {zeile(1, -1), zeile(7, -1)});
        Datei_schreiben("lst.dat", Datei_lesen("lst.dat") + "Rest");
        const auto vorher = alle_dateien();
        rekonstruieren(false);
        QCOMPARE(u->ui.texte(Ereignis::Warnung), QStringList{"Leistungszeiger in AufSatz 0 defekt; wird repariert."});
        QCOMPARE(u->ui.texte(Ereignis::Info), QStringList());
        auto nachher = alle_dateien();
        // Declining the swap leaves exactly these four .neu files next to the originals. remove()
        // returning 1 proves that each one exists, and after removing them the folder must match
        // the snapshot.
        for (const char* neu : {"auf.neu", "lst.neu", "00001/adr.neu", "00001/dok.neu"})
            QVERIFY2(nachher.remove(QString::fromLatin1(neu)) == 1, neu);
        QCOMPARE(nachher, vorher);

        // Der nächste Lauf überschreibt die .neu-Dateien
        Datei_schreiben("lst.neu", QByteArray(5000, 'z'));
        u->ui.leeren();
        rekonstruieren(false);
        QCOMPARE(Datei_lesen("lst.neu").size(), qsizetype(sizeof(Leist)));
    }

    void rekonstruktion_weist_bei_sperren_ab_data()
    {
        // marke is the name of a lock marker relative to the working folder; ordner tells whether
        // it is created as a folder.
        QTest::addColumn<QString>("marke");
        QTest::addColumn<bool>("ordner"); // Marke als Ordner: nur das eigene Anlegen scheitert
        QTest::newRow("Finanzen") << "fin.def" << false;
        QTest::newRow("Kind") << "00001/adr.def" << false;
        QTest::newRow("fremde Marke") << "xyz.def" << false;
        QTest::newRow("Kalender beim Nehmen") << "kal.def" << true;
    }

    void rekonstruktion_weist_bei_sperren_ab()
    {
        QFETCH(QString, marke);
        QFETCH(bool, ordner);
        Kind_schreiben(1, "Anna", "Berg");
        finanzen({auftrag(0)}, {zeile(0, -1)});
        // A folder of that name blocks reconstruction from creating its own marker under the same
        // name. A file marker is found as a lock that already exists.
        if (ordner)
            QVERIFY(QDir().mkdir(marke));
        else
            Datei_schreiben(marke, QByteArray());
        // The snapshot includes the marker itself, so the comparison below also shows that
        // reconstruction does not remove a marker it did not create.
        const auto vorher = alle_dateien();
        Neu_Anlegen(1);
        // The expected message comes from Rekonstruktion_gesperrt_Text with the marker name.
        QCOMPARE(u->ui.meldungen(), QStringList{Rekonstruktion_gesperrt_Text(marke)});
        QVERIFY(u->ui.meldungen().first().startsWith("Die Daten-Rekonstruktion ist nicht möglich"));
        QCOMPARE(alle_dateien(), vorher); // keine .neu-Datei, keine Marke bleibt
    }

    void wartungsfenster_startet_rekonstruktion()
    {
        Kind_schreiben(1, "Anna", "Berg");
        finanzen({auftrag(0)}, {zeile(0, -1), zeile(0, -1)});
        TWartungF f;
        // Two yes answers: one for the maintenance window's confirmation question and one for the
        // swap question. The test checks that exactly two questions were asked.
        u->ui.antworten.enqueue(true);
        u->ui.antworten.enqueue(true);
        f.BtRekoClick();
        QCOMPARE(u->ui.texte(Ereignis::Abfrage).size(), 2);
        QCOMPARE(u->ui.meldungen(), QStringList{"Datenrekonstruktion fertig. 1 Kind/Adresseinträge."});
        QCOMPARE(Datei_lesen("lst.dat").size(), qsizetype(sizeof(Leist)));
    }
};

QTEST_MAIN(DatentestTest)
#include "datentest_test.moc"
