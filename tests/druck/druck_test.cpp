// Listen- und Zeilendruck auf dem Rekorder: Seitenumbrüche, Stücke, dr.txt, Druckerwahl.
#include "printing/druck.h"
#include "printing/schriften.h"
#include "shell/start.h"
#include "testpfade.h"
#include "testumgebung.h"

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QTest>

namespace {
// Drucker des Systems nach Wunsch des Tests, jeder mit eigenem Rekorder
class Testsystem final : public Druckersystem
{
public:
    // Names the fake system reports as its printers, in the given order and case. The tests use
    // them to check lookup, ordering and fallback.
    QStringList namen;
    QString standard;
    // One recorder per constructor name, keyed by the exact name. A name given twice keeps only
    // the last recorder, because QMap::insert replaces.
    QMap<QString, std::shared_ptr<Druckrekorder>> rekorder;

    Testsystem(const QStringList& n, const QString& s) : namen(n), standard(s)
    {
        for (const auto& name : n)
            rekorder.insert(name, std::make_shared<Druckrekorder>());
    }
    QStringList drucker() const override { return namen; }
    QString standarddrucker() const override { return standard; }
    // QMap::value returns an empty shared_ptr for a name that is not a key, so a lookup that
    // differs only in case yields no output here.
    std::shared_ptr<Druckausgabe> ausgabe(const QString& name) override { return rekorder.value(name); }
};

// The six spaces the list printout puts before every line. berichtszeilen strips exactly these
// six, and the page checks expect them on header lines too.
const QString Einzug(6, QLatin1Char(' '));

// Fills dr.txt through the same open, write and close calls the program uses. A failed QVERIFY
// here records the failure but returns only from this helper, so the calling test keeps running.
void liste_anlegen(const QStringList& zeilen)
{
    QVERIFY(A_Liste_oeffnen());
    for (const auto& z : zeilen)
        QVERIFY(A_Liste_schreiben(z));
    A_Liste_schliessen();
}

// Berichtszeilen ohne Seitenkopf und ohne Einzug, über alle Seiten
QStringList berichtszeilen(const Druckauftrag& a)
{
    QStringList l;
    // Pages are numbered from 1 to a.seiten inclusive, matching Druckauftrag::seite.
    for (int s = 1; s <= a.seiten; ++s) {
        const auto laeufe = a.seite(s);
        // Skips the header runs: page 1 has four (two blank lines, the title, one blank line) and
        // every later page has two blank lines.
        for (int i = s == 1 ? 4 : 2; i < laeufe.size(); ++i) {
            const QString t = laeufe[i].text;
            l << (t.startsWith(Einzug) ? t.mid(6) : QStringLiteral("<ohne Einzug>") + t);
        }
    }
    return l;
}
} // namespace

class DruckTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;
    std::shared_ptr<Druckrekorder> pdf;        // "Microsoft Print to PDF"
    std::shared_ptr<Druckrekorder> pdfcreator; // "PDFCreator"

private Q_SLOTS:
    // Runs once for the whole test run. The program and its print fonts are set up here so every
    // text width is measured with the same fonts.
    void initTestCase()
    {
        Testprogramm_einrichten();
        Druckschriften_einsetzen();
    }
    // Each test function gets a fresh environment and reset print state. Both built-in PDF printer
    // names are redirected to new recorders, so auftraege starts empty in every test.
    void init()
    {
        u = std::make_unique<Testumgebung>();
        Druck_zuruecksetzen();
        Druckverzeichnis_zuruecksetzen();
        pdf = std::make_shared<Druckrekorder>();
        pdfcreator = std::make_shared<Druckrekorder>();
        Druckausgabe_umleiten(Drucker_PDF_Microsoft, pdf);
        Druckausgabe_umleiten(Drucker_PDF_Creator, pdfcreator);
    }
    // Resets print state again so a test that failed midway leaves no running job or redirection
    // behind. The environment is dropped last.
    void cleanup()
    {
        Druck_zuruecksetzen();
        Druckverzeichnis_zuruecksetzen();
        u.reset();
    }

    // ---- Listendruck ----

    void liste_seiten_data()
    {
        // Rows give the list length, the printable height and the expected report lines per page.
        // Every run takes 60 units, so a page holds height/60 runs minus its header runs.
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<QList<int>>("je_seite");
        QTest::newRow("leer: nur Titel") << 0 << Druck_A4_Hoehe << QList<int>{0};
        QTest::newRow("eine") << 1 << Druck_A4_Hoehe << QList<int>{1};
        // On A4, page 1 holds 110 report lines after its four header runs and each later page
        // holds 112. For example, 300 lines split as 110 + 112 + 78.
        QTest::newRow("Seite 1 voll") << 110 << Druck_A4_Hoehe << QList<int>{110};
        QTest::newRow("eine mehr") << 111 << Druck_A4_Hoehe << QList<int>{110, 1};
        QTest::newRow("Seite 2 voll") << 222 << Druck_A4_Hoehe << QList<int>{110, 112};
        QTest::newRow("300") << 300 << Druck_A4_Hoehe << QList<int>{110, 112, 78};
        // Drucker mit kleinerem bedruckbarem Bereich: 3000/60 = 50 Zeilen je Seite
        QTest::newRow("kurzes Blatt") << 100 << 3000 << QList<int>{46, 48, 6};
    }
    // Checks every run on every page: the exact text, x at 0, y restarting at 0 on each page in
    // steps of 60, Courier New 6 pt plain, and left alignment.
    void liste_seiten()
    {
        QFETCH(int, anzahl);
        QFETCH(int, hoehe);
        QFETCH(QList<int>, je_seite);
        // The printable height is set on the recorder before printing, because the page breaks are
        // derived from it.
        pdf->hoehe = hoehe;
        QStringList zeilen;
        for (int i = 1; i <= anzahl; ++i)
            zeilen << QStringLiteral("Kind %1").arg(i, 3, 10, QLatin1Char('0'));
        liste_anlegen(zeilen);

        A_Liste_drucken(QStringLiteral("Kinderliste"));

        QVERIFY(u->ui.meldungen().isEmpty());
        QCOMPARE(pdf->auftraege.size(), 1);
        const Druckauftrag& a = pdf->letzter();
        // The job title is the list name with "Adr " in front of it.
        QCOMPARE(a.titel, QStringLiteral("Adr Kinderliste"));
        QVERIFY(a.beendet);
        QCOMPARE(a.seiten, je_seite.size());
        // naechste is the 1-based number of the next list line expected across all pages. Ending
        // at anzahl + 1 proves each line was printed exactly once and in order.
        int naechste = 1;
        for (int s = 1; s <= a.seiten; ++s) {
            const auto laeufe = a.seite(s);
            const int kopf = s == 1 ? 4 : 2;
            QCOMPARE(laeufe.size(), kopf + je_seite[s - 1]);
            QStringList erwartet{Einzug, Einzug};
            if (s == 1)
                erwartet << Einzug + QStringLiteral("Kinderliste:") << Einzug;
            for (int i = 0; i < je_seite[s - 1]; ++i)
                erwartet << Einzug + zeilen[naechste++ - 1];
            for (int i = 0; i < laeufe.size(); ++i) {
                QCOMPARE(laeufe[i].text, erwartet[i]);
                QCOMPARE(laeufe[i].x, 0);
                QCOMPARE(laeufe[i].y, i * 60);
                QCOMPARE(laeufe[i].schrift, (Druckschrift{QStringLiteral("Courier New"), 6, false, false, false}));
                QCOMPARE(laeufe[i].ausrichtung, Ausrichtung::Links);
            }
        }
        QCOMPARE(naechste, anzahl + 1);
    }

    void liste_stuecke_data()
    {
        // A long line is cut into pieces of at most 155 characters, counted as code points and not
        // as UTF-16 units or bytes. For example, 400 becomes 155 + 155 + 90.
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QList<int>>("zeichen"); // Schriftzeichen je Stück
        QTest::newRow("400") << QString(400, QLatin1Char('a')) << QList<int>{155, 155, 90};
        QTest::newRow("155") << QString(155, QLatin1Char('a')) << QList<int>{155};
        QTest::newRow("156") << QString(156, QLatin1Char('a')) << QList<int>{155, 1};
        // An empty line still gives one empty piece, so a blank list line prints as a blank line.
        QTest::newRow("leer") << QString() << QList<int>{0};
        // Zeichen zählen, nicht Bytes: ä ist in UTF-8 zwei Bytes lang
        QTest::newRow("Umlaute") << QString(320, QChar(0xE4)) << QList<int>{155, 155, 10};
        // Ersatzzeichenpaare und zerlegte Umlaute bleiben ganz
        QString lachen;
        // Each emoji is two UTF-16 units but one character, so 160 of them split as 155 + 5 and no
        // surrogate pair is torn apart.
        for (int i = 0; i < 160; ++i)
            lachen += QStringLiteral("\U0001F600");
        QTest::newRow("Ersatzzeichenpaare") << lachen << QList<int>{155, 5};
        QString zerlegt;
        // Each "u" plus a combining diaeresis counts as one visible letter here. 157 of them split
        // as 155 + 2, and no piece begins with the combining mark.
        for (int i = 0; i < 157; ++i)
            zerlegt += QStringLiteral("u\u0308");
        QTest::newRow("zerlegtes ü") << zerlegt << QList<int>{155, 2};
    }
    void liste_stuecke()
    {
        QFETCH(QString, zeile);
        QFETCH(QList<int>, zeichen);
        // Joining the pieces must give back the original line, so the cut neither drops nor adds
        // anything.
        const QStringList stuecke = Liste_Stuecke(zeile);
        QCOMPARE(stuecke.join(QString()), zeile);
        QCOMPARE(stuecke.size(), zeichen.size());
        for (int i = 0; i < stuecke.size(); ++i) {
            const QString& s = stuecke[i];
            QVERIFY(s.isEmpty() || !s.front().isLowSurrogate());
            QVERIFY(s.isEmpty() || !s.back().isHighSurrogate());
            QVERIFY(s.isEmpty() || s.front().category() != QChar::Mark_NonSpacing);
            // For the decomposed row, which alone starts with 'u', the code points are halved so
            // the count is in visible letters. The other rows are compared as code points.
            QCOMPARE(int(s.toUcs4().size()) / (zeile.startsWith(QLatin1Char('u')) ? 2 : 1), zeichen[i]);
        }

        // Auf dem Papier: jedes Stück eine eigene Zeile direkt untereinander
        liste_anlegen({zeile});
        A_Liste_drucken(QStringLiteral("Stücke"));
        const auto laeufe = pdf->letzter().seite(1);
        // Page 1 holds the four header runs plus one run per piece. Each piece gets its own line
        // directly below the previous one at (4 + i) * 60.
        QCOMPARE(laeufe.size(), 4 + stuecke.size());
        for (int i = 0; i < stuecke.size(); ++i) {
            QCOMPARE(laeufe[4 + i].text, Einzug + stuecke[i]);
            QCOMPARE(laeufe[4 + i].y, (4 + i) * 60);
        }
    }

    // With 109 short lines plus four header runs, 113 of the 114 slots on page 1 are used. Only
    // the first 155-character piece fits there. The 'b' and 'c' pieces continue on page 2 after
    // its two header runs, so the 'b' piece sits at y = 2 * 60 = 120.
    void liste_langeZeileAmSeitenende()
    {
        // 109 kurze Zeilen füllen Seite 1 bis 113; die 400 Zeichen passen nicht mehr ganz
        QStringList zeilen;
        for (int i = 0; i < 109; ++i)
            zeilen << QStringLiteral("k");
        const QString lang = QString(155, QLatin1Char('a')) + QString(155, QLatin1Char('b')) + QString(90, QLatin1Char('c'));
        zeilen << lang << QStringLiteral("Ende");
        liste_anlegen(zeilen);
        A_Liste_drucken(QStringLiteral("T"));
        const Druckauftrag& a = pdf->letzter();
        QCOMPARE(a.seiten, 2);
        const auto s1 = a.seite(1);
        const auto s2 = a.seite(2);
        QCOMPARE(s1.size(), 114);
        QCOMPARE(s1.last().text, Einzug + QString(155, QLatin1Char('a')));
        QCOMPARE(s2.size(), 5);
        QCOMPARE(s2[2].text, Einzug + QString(155, QLatin1Char('b')));
        QCOMPARE(s2[2].y, 120);
        QCOMPARE(s2[3].text, Einzug + QString(90, QLatin1Char('c')));
        QCOMPARE(s2[4].text, Einzug + QStringLiteral("Ende"));
    }

    void liste_zeilenenden_data()
    {
        // Raw file bytes against the expected report lines. CR LF, LF and CR alone all end a line,
        // and a trailing terminator adds no extra empty line.
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QStringList>("zeilen");
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("letzte ohne Ende") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("nur LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("nur CR") << QByteArray("a\rb\r") << QStringList{"a", "b"};
        QTest::newRow("Leerzeilen") << QByteArray("\r\na\r\n\r\nb\r\n") << QStringList{"", "a", "", "b"};
        // A file holding only one terminator is one empty line, not zero lines.
        QTest::newRow("eine leere Zeile") << QByteArray("\r\n") << QStringList{""};
        // A UTF-8 byte order mark is dropped and not printed as part of the first line.
        QTest::newRow("BOM") << QByteArray("\xEF\xBB\xBFM\xC3\xBCller\r\n") << QStringList{"Müller"};
        // Bytes that are not UTF-8 must still come out as the umlauts in the expected strings.
        QTest::newRow("alte Codeseite") << QByteArray("M\xFCller\r\nGr\xF6\xDF" "e\r\n") << QStringList{"Müller", "Größe"};
        // CR LF genau an der Grenze eines Leseblocks
        QByteArray gross(65535, 'x');
        gross += "\r\ny";
        // The expected pieces come from Liste_Stuecke itself: 65535 characters give 422 full
        // pieces of 155 plus a final piece of 125, followed by "y".
        QStringList erwartet = Liste_Stuecke(QString(65535, QLatin1Char('x')));
        erwartet << "y";
        QTest::newRow("Blockgrenze") << gross << erwartet;
    }
    void liste_zeilenenden()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QStringList, zeilen);
        // Writes the bytes directly, bypassing A_Liste_schreiben, so that reading foreign line
        // endings and encodings is what gets tested.
        Datei_schreiben(Listendatei, inhalt);
        A_Liste_drucken(QStringLiteral("Z"));
        QVERIFY(u->ui.meldungen().isEmpty());
        QCOMPARE(berichtszeilen(pdf->letzter()), zeilen);
    }

    // Opening truncates old content. Each line is written as UTF-8 followed by CR LF, and an empty
    // string becomes an empty line.
    void liste_schreiben_Bytes()
    {
        Datei_schreiben(Listendatei, "alter Inhalt, der verschwinden muss\r\n");
        liste_anlegen({QStringLiteral("Müller"), QString(), QStringLiteral("Ende")});
        QCOMPARE(Datei_lesen(Listendatei), QByteArray("M\xC3\xBCller\r\n\r\nEnde\r\n"));
        // Neu öffnen leert die Liste
        QVERIFY(A_Liste_oeffnen());
        A_Liste_schliessen();
        QCOMPARE(Datei_lesen(Listendatei), QByteArray());
        QVERIFY(u->ui.meldungen().isEmpty());
    }

    // ---- Fehler der Listendatei ----

    void liste_fehlt()
    {
        // A missing dr.txt gives exactly one warning and no print job.
        A_Liste_drucken(QStringLiteral("X"));
        QCOMPARE(u->ui.texte(Ereignis::Warnung), QStringList{"dr.txt- ErrMsg_KeineDatei"});
        QVERIFY(pdf->auftraege.isEmpty());
    }

    // Both the failed open and the failed write warn with the same text and a sound, giving two of
    // each. Closing a list that never opened adds nothing.
    void liste_nichtAnlegbar()
    {
        // Ein Ordner namens dr.txt lässt sich nicht als Datei öffnen
        QVERIFY(QDir().mkdir(Listendatei));
        QVERIFY(!A_Liste_oeffnen());
        QVERIFY(!A_Liste_schreiben(QStringLiteral("x")));
        A_Liste_schliessen();
        QCOMPARE(u->ui.texte(Ereignis::Warnung),
                 QStringList(2, QStringLiteral("Liste kann nicht in Datei dr.txt geschrieben werden!")));
        QCOMPARE(u->ui.anzahl(Ereignis::Ton), 2);
    }

    void liste_schreibenOhneOeffnen()
    {
        A_Liste_schliessen(); // nicht offen: still
        QVERIFY(u->ui.meldungen().isEmpty());
        QVERIFY(!A_Liste_schreiben(QStringLiteral("x")));
        QCOMPARE(u->ui.texte(Ereignis::Warnung), QStringList{"Liste kann nicht in Datei dr.txt geschrieben werden!"});
        // A failed write must not create dr.txt as a side effect.
        QVERIFY(!QFileInfo::exists(Listendatei));
    }

    // MH_SPERRHALTER holds the given file and answers "bereit" once it holds it, or "besetzt" if
    // it could not get it. After its stdin is closed, the test waits up to ten seconds for it to
    // finish.
    void liste_vonAnderemGesperrt()
    {
        Datei_schreiben(Listendatei, "Liste des anderen\r\n");
        QProcess halter;
        halter.start(MH_SPERRHALTER, {"datei", QDir::current().absoluteFilePath(Listendatei)});
        QVERIFY(halter.waitForStarted());
        QVERIFY(halter.waitForReadyRead(10000));
        QCOMPARE(halter.readLine().trimmed(), QByteArray("bereit"));

        // Opening fails while another process holds the file. The other process's content must
        // survive, so opening may not truncate before it has access.
        QVERIFY(!A_Liste_oeffnen());
        QCOMPARE(u->ui.texte(Ereignis::Warnung), QStringList{"Liste kann nicht in Datei dr.txt geschrieben werden!"});
        QCOMPARE(Datei_lesen(Listendatei), QByteArray("Liste des anderen\r\n"));

        halter.closeWriteChannel();
        QVERIFY(halter.waitForFinished(10000));
        // Und umgekehrt: unsere offene Liste weist den anderen ab
        QVERIFY(A_Liste_oeffnen());
        QProcess zweiter;
        zweiter.start(MH_SPERRHALTER, {"datei", QDir::current().absoluteFilePath(Listendatei)});
        QVERIFY(zweiter.waitForStarted());
        QVERIFY(zweiter.waitForReadyRead(10000));
        QCOMPARE(zweiter.readLine().trimmed(), QByteArray("besetzt"));
        zweiter.closeWriteChannel();
        QVERIFY(zweiter.waitForFinished(10000));
        A_Liste_schliessen();
    }

    // ---- Druckerwahl ----

    void liste_druckerwahl_data()
    {
        // Columns: the fake system's printers, its default printer, the printer the program is set
        // to, the name whose recorder must get the job, and whether the not-found warning appears.
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("druckername");
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<bool>("warnung");
        // With no system printers, an unknown name warns and falls back to the built-in PDF
        // printer.
        QTest::newRow("ohne Systemdrucker") << QStringList{} << QString() << "Gibtsnicht" << Drucker_PDF_Microsoft << true;
        // An empty name also warns and falls back to the system default printer.
        QTest::newRow("leerer Name") << QStringList{"Kyocera"} << "Kyocera" << "" << "Kyocera" << true;
        // A system default that is missing from the system's own list is not used, so the built-in
        // PDF printer takes the job.
        QTest::newRow("Standard fehlt in Liste") << QStringList{"Kyocera"} << "Weg" << "X" << Drucker_PDF_Microsoft << true;
        QTest::newRow("gewählter da") << QStringList{"Kyocera", "HP"} << "HP" << "Kyocera" << "Kyocera" << false;
        // Matching of the chosen name ignores case. The job goes to the system's spelling of the
        // name, without a warning.
        QTest::newRow("groß/klein") << QStringList{"Kyocera", "HP"} << "HP" << "kyocera" << "Kyocera" << false;
        // The second built-in PDF name is found without any system entry and without a warning.
        QTest::newRow("PDFCreator") << QStringList{"Kyocera"} << QString() << "PDFCreator" << Drucker_PDF_Creator << false;
    }
    void liste_druckerwahl()
    {
        QFETCH(QStringList, system);
        QFETCH(QString, standard);
        QFETCH(QString, druckername);
        QFETCH(QString, ziel);
        QFETCH(bool, warnung);
        auto sys = std::make_shared<Testsystem>(system, standard);
        Druckersystem_setzen(sys);
        DruckerName = druckername;
        liste_anlegen({QStringLiteral("eins")});

        A_Liste_drucken(QStringLiteral("Wahl"));

        // The two sentences of the warning are joined by a bare CR.
        const QStringList erwartet = warnung ? QStringList{"Der gewählte Drucker " + druckername + " wurde nicht gefunden!\r"
                                                           "Es wird der Windows-Standarddrucker genommen."}
                                             : QStringList{};
        QCOMPARE(u->ui.meldungen(), erwartet);
        // All recorders are checked, both the system's and the two built-in ones. Only the target
        // gets a job, which holds exactly the one list line.
        QMap<QString, std::shared_ptr<Druckrekorder>> alle = sys->rekorder;
        alle.insert(Drucker_PDF_Microsoft, pdf);
        alle.insert(Drucker_PDF_Creator, pdfcreator);
        for (auto it = alle.cbegin(); it != alle.cend(); ++it) {
            QCOMPARE(it.value()->auftraege.size(), it.key() == ziel ? 1 : 0);
            if (it.key() == ziel)
                QCOMPARE(berichtszeilen(it.value()->letzter()), QStringList{"eins"});
        }
    }

    // System printers come first. A built-in name is added only if no system printer matches it
    // ignoring case, so nothing appears twice. Drucker_suchen matches whole names only and returns
    // empty for a prefix.
    void druckerliste()
    {
        Druckersystem_setzen(std::make_shared<Testsystem>(QStringList{"Kyocera", "microsoft print to pdf"}, "Kyocera"));
        // Ein gleichnamiger Systemdrucker ersetzt den eingebauten, nichts doppelt
        QCOMPARE(Drucker_Liste(), (QStringList{"Kyocera", "microsoft print to pdf", Drucker_PDF_Creator}));
        QCOMPARE(Drucker_suchen(QStringLiteral("KYOCERA")), QStringLiteral("Kyocera"));
        QCOMPARE(Drucker_suchen(QStringLiteral("Kyo")), QString());
        QCOMPARE(Standarddrucker(), QStringLiteral("Kyocera"));
        // Without a printer system, only the two built-in printers remain, the default becomes the
        // built-in PDF printer, and a system name has no output.
        Druckersystem_setzen(nullptr);
        QCOMPARE(Drucker_Liste(), (QStringList{Drucker_PDF_Microsoft, Drucker_PDF_Creator}));
        QCOMPARE(Standarddrucker(), Drucker_PDF_Microsoft);
        QVERIFY(Druckausgabe_fuer(QStringLiteral("Kyocera")) == nullptr);
    }

    void liste_druckerNimmtNichtAn()
    {
        // The recorder refuses the job at its start.
        pdf->beginnen_gelingt = false;
        liste_anlegen({QStringLiteral("eins")});
        A_Liste_drucken(QStringLiteral("X"));
        QCOMPARE(u->ui.texte(Ereignis::Warnung), QStringList{"Der Drucker nimmt keinen Auftrag an."});
        QVERIFY(pdf->auftraege.isEmpty());
        // dr.txt bleibt lesbar für den nächsten Versuch
        QCOMPARE(Datei_lesen(Listendatei), QByteArray("eins\r\n"));
    }

    // ---- Zeilendruck ----

    void zeilen_positionen()
    {
        // Starting a job resets Druck_Y to 0, the line number to 1 and the line height to 105, and
        // sets the font to ZapfCalligr BT 10.
        A_Druck_beginnen(QStringLiteral("Rechnung Müller"));
        QVERIFY(A_Druck_laeuft());
        QCOMPARE(Druck_Y, 0);
        QCOMPARE(Druck_Zeilennummer, 1);
        QCOMPARE(Druck_Zeilenhoehe, 105);
        const Druckschrift zapf{QStringLiteral("ZapfCalligr BT"), 10, false, false, false};
        QCOMPARE(Druck_Schrift, zapf);

        // Each line call prints at the current Druck_Y, then advances Druck_Y by Druck_Zeilenhoehe
        // and the line number by one. The blank line is an empty run at y 0.
        A_Druck_Leerzeile();
        A_Druck_Zeile(500, QStringLiteral("Text"));
        A_Druck_Zeile_fett(2200, QStringLiteral("Rechnung"));
        A_Druck_Zeile_rechts(4600, QStringLiteral("1.234,50"));
        A_Druck_Zeile(500, QStringLiteral("wieder links"));
        // Briefkopf: andere Schrift und Zeilenhöhe, eine Zeile zurück
        Druck_Schrift = Druckschrift{QStringLiteral("NewsGoth Cn BT"), 16, true, false, false};
        Druck_Zeilenhoehe = 180;
        A_Druck_Zeile(3400, QStringLiteral("KITA"));
        // Undoing one advance by hand puts "darüber" on the same y (525) as "KITA".
        Druck_Y -= Druck_Zeilenhoehe;
        Druck_Zeilennummer -= 1;
        Druck_Schrift.kursiv = true;
        A_Druck_Zeile_fett(600, QStringLiteral("darüber"));
        A_Druck_Zeile(600, QStringLiteral("normal"));
        A_Druck_beenden();

        QVERIFY(!A_Druck_laeuft());
        QVERIFY(u->ui.meldungen().isEmpty());
        // Eight line calls minus one manual step back gives line number 8. Y is five lines of 105,
        // then +180 -180 +180 +180, which is 525 + 360.
        QCOMPARE(Druck_Zeilennummer, 8);
        QCOMPARE(Druck_Y, 5 * 105 + 180 + 180);
        const Druckauftrag& a = pdf->letzter();
        QCOMPARE(a.titel, QStringLiteral("Adr Rechnung Müller"));
        QVERIFY(a.beendet);
        QCOMPARE(a.seiten, 1);

        const auto L = Ausrichtung::Links;
        const auto R = Ausrichtung::Rechts;
        Druckschrift zapf_fett = zapf;
        zapf_fett.fett = true;
        const Druckschrift news{QStringLiteral("NewsGoth Cn BT"), 16, true, false, false};
        const Druckschrift news_fk{QStringLiteral("NewsGoth Cn BT"), 16, true, true, false};
        const Druckschrift news_normal{QStringLiteral("NewsGoth Cn BT"), 16, false, false, false};
        const QList<Drucklauf> erwartet{
            {1, 0, 0, " ", Druckschrift{}, L}, // das einzelne Leerzeichen zu Beginn
            {1, 0, 0, "", zapf, L},
            {1, 500, 105, "Text", zapf, L},
            {1, 2200, 210, "Rechnung", zapf_fett, L},
            {1, 4600, 315, "1.234,50", zapf, R},
            {1, 500, 420, "wieder links", zapf, L},
            {1, 3400, 525, "KITA", news, L},
            {1, 600, 525, "darüber", news_fk, L},
            {1, 600, 705, "normal", news_normal, L},
        };
        QCOMPARE(a.laeufe.size(), erwartet.size());
        for (int i = 0; i < erwartet.size(); ++i) {
            const auto& ist = a.laeufe[i];
            const auto& soll = erwartet[i];
            // The run index is used as the failure message, so a mismatch names the run that
            // failed.
            const QByteArray wo = QByteArray::number(i);
            QVERIFY2(ist.seite == soll.seite && ist.x == soll.x && ist.y == soll.y, wo);
            QVERIFY2(ist.text == soll.text, wo);
            QVERIFY2(ist.schrift == soll.schrift, wo);
            QVERIFY2(ist.ausrichtung == soll.ausrichtung, wo);
        }
    }

    void zeilen_ohneDrucker_data()
    {
        QTest::addColumn<QString>("druckername");
        QTest::newRow("unbekannt") << "Gibtsnicht";
        QTest::newRow("leer") << "";
    }
    // Runs once for an unknown name and once for an empty name, with no system printers. Druck_Y
    // and the line number are preset to prove that starting resets them even when it fails.
    void zeilen_ohneDrucker()
    {
        QFETCH(QString, druckername);
        DruckerName = druckername;
        Druck_Y = 777;
        Druck_Zeilennummer = 9;
        A_Druck_beginnen(QStringLiteral("Rechnung"));
        QCOMPARE(u->ui.texte(Ereignis::Warnung), QStringList{"Drucker=" + druckername + " nicht gefunden. Abbruch."});
        QVERIFY(!A_Druck_laeuft());
        QCOMPARE(Druck_Y, 0);
        QCOMPARE(Druck_Zeilennummer, 1);

        // Die Aufrufer drucken weiter, ohne zu prüfen: nur der Zustand läuft
        A_Druck_Leerzeile();
        A_Druck_Zeile(500, QStringLiteral("a"));
        A_Druck_Zeile_fett(500, QStringLiteral("b"));
        A_Druck_Zeile_rechts(4600, QStringLiteral("c"));
        A_Druck_Seitenumbruch();
        QCOMPARE(Druck_Y, 4 * Druck_Zeilenhoehe);
        QCOMPARE(Druck_Zeilennummer, 5);
        // Text width is measured even without a running job.
        QVERIFY(Druck_Textbreite(QStringLiteral("Summe")) > 0);
        A_Druck_beenden();
        // Only the single start warning is shown; the later calls add no messages.
        QCOMPARE(u->ui.meldungen().size(), 1);
        QVERIFY(pdf->auftraege.isEmpty());
        QVERIFY(pdfcreator->auftraege.isEmpty());
    }

    void zeilen_druckerNimmtNichtAn()
    {
        // A refused job gives one warning, and the later calls neither print nor warn again.
        pdf->beginnen_gelingt = false;
        A_Druck_beginnen(QStringLiteral("Rechnung"));
        QCOMPARE(u->ui.texte(Ereignis::Warnung), QStringList{"Der Drucker nimmt keinen Auftrag an."});
        QVERIFY(!A_Druck_laeuft());
        A_Druck_Zeile(500, QStringLiteral("a"));
        A_Druck_beenden();
        QVERIFY(pdf->auftraege.isEmpty());
        QCOMPARE(u->ui.meldungen().size(), 1);
    }

    void zeilen_beendenMisslingt()
    {
        // If finishing fails, there is a warning and the job stays not marked as finished.
        pdf->beenden_gelingt = false;
        A_Druck_beginnen(QStringLiteral("Rechnung"));
        A_Druck_Zeile(500, QStringLiteral("a"));
        A_Druck_beenden();
        QCOMPARE(u->ui.texte(Ereignis::Warnung), QStringList{"Der Druckauftrag ist fehlgeschlagen."});
        QVERIFY(!pdf->letzter().beendet);
    }

    void zeilen_vergessenesEnde_und_Abbruch()
    {
        // Starting a second job while one is running finishes the first, so it ends with beendet
        // set. Cancelling marks the second job abgebrochen and not beendet. A later
        // A_Druck_beenden has nothing to close and shows no message.
        A_Druck_beginnen(QStringLiteral("eins"));
        A_Druck_Zeile(500, QStringLiteral("a"));
        // Neuer Auftrag ohne Ende des alten: der alte wird fertig gedruckt
        A_Druck_beginnen(QStringLiteral("zwei"));
        QCOMPARE(pdf->auftraege.size(), 2);
        QVERIFY(pdf->auftraege[0].beendet);
        QVERIFY(A_Druck_laeuft());
        A_Druck_Zeile(500, QStringLiteral("b"));
        A_Druck_abbrechen();
        QVERIFY(!A_Druck_laeuft());
        QVERIFY(pdf->auftraege[1].abgebrochen);
        QVERIFY(!pdf->auftraege[1].beendet);
        A_Druck_beenden(); // nichts mehr offen
        QCOMPARE(pdf->auftraege.size(), 2);
        QVERIFY(u->ui.meldungen().isEmpty());
    }

    void zeilen_seitenumbruch()
    {
        A_Druck_beginnen(QStringLiteral("lang"));
        A_Druck_Zeile(500, QStringLiteral("S1"));
        // A page break resets Druck_Y to 0. Line printing adds no header runs, so page 2 holds
        // only "S2" at y 0, while the line number keeps counting up to 3.
        A_Druck_Seitenumbruch();
        QCOMPARE(Druck_Y, 0);
        A_Druck_Zeile(500, QStringLiteral("S2"));
        A_Druck_beenden();
        const Druckauftrag& a = pdf->letzter();
        QCOMPARE(a.seiten, 2);
        QCOMPARE(a.seite(2).size(), 1);
        QCOMPARE(a.seite(2)[0].text, QStringLiteral("S2"));
        QCOMPARE(a.seite(2)[0].y, 0);
        QCOMPARE(Druck_Zeilennummer, 3);
    }

    // At 600 dpi, Courier New 6 pt is 0.6 em * 6 pt = 3.6 pt per character, and 3.6 / 72 * 600 =
    // 30 units. So 10 'M' make 300 and 155 'i' make 4650, within rounding.
    void textbreite_600dpi()
    {
        // Courier New 6 pt: jedes Zeichen 0,6 Geviert = 3,6 pt = 30 Geräteeinheiten
        Druck_Schrift = Druckschrift{QStringLiteral("Courier New"), 6, false, false, false};
        QVERIFY(qAbs(Druck_Textbreite(QString(10, QLatin1Char('M'))) - 300) <= 1);
        QVERIFY(qAbs(Druck_Textbreite(QString(155, QLatin1Char('i'))) - 4650) <= 2);
        // Gleiches Ergebnis mit laufendem Auftrag auf dem Rekorder
        A_Druck_beginnen(QStringLiteral("Breite"));
        Druck_Schrift = Druckschrift{QStringLiteral("Courier New"), 12, false, false, false};
        QVERIFY(qAbs(Druck_Textbreite(QString(10, QLatin1Char('M'))) - 600) <= 1);
        Druck_Schrift = Druckschrift{QStringLiteral("ZapfCalligr BT"), 10, false, false, false};
        const int schmal = Druck_Textbreite(QStringLiteral("iiii"));
        const int breit = Druck_Textbreite(QStringLiteral("MMMM"));
        QVERIFY2(schmal > 0 && breit > 2 * schmal, qPrintable(QStringLiteral("%1 %2").arg(schmal).arg(breit)));
        A_Druck_beenden();
    }
};

// QTEST_MAIN creates the application object and runs every private slot, with init and cleanup
// around each test function.
QTEST_MAIN(DruckTest)
#include "druck_test.moc"
