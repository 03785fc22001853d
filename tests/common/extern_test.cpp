// Browser, Öffnen von Dateien, Textlisten.
#include "common/extern.h"
#include "common/echte_oberflaeche.h"
#include "testumgebung.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

// Each test gets its own Testumgebung through init and cleanup. The tests never watch real
// windows: they read what u->ui recorded, sorted by event kind (Url, Programm, Warnung), and set
// u->ui.browser or u->ui.url_ergebnis to choose how the environment answers.
class ExternTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;

private Q_SLOTS:
    void initTestCase() { Testprogramm_einrichten(); }
    // A fresh environment before every test keeps recorded events and settings such as browser and
    // url_ergebnis from one test out of the next; cleanup destroys it again afterwards.
    void init() { u = std::make_unique<Testumgebung>(); }
    void cleanup() { u.reset(); }

    // Codes 42 and 33 expect an empty text, while 32 and below expect a message, so the boundary
    // lies between 32 and 33. Codes 2 and 26 have their own texts, and any other code gets the
    // generic "Fehler <code> beim Ausführen von ShellExecute".
    void shellExecuteText_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("42") << 42 << "";
        QTest::newRow("33") << 33 << "";
        QTest::newRow("12") << 12 << "Fehler 12 beim Ausführen von ShellExecute";
        QTest::newRow("32") << 32 << "Fehler 32 beim Ausführen von ShellExecute";
        QTest::newRow("-1") << -1 << "Fehler -1 beim Ausführen von ShellExecute";
        QTest::newRow("2") << 2 << "Datei nicht gefunden";
        QTest::newRow("26") << 26 << "A sharing violation occurred.";
    }
    void shellExecuteText()
    {
        QFETCH(int, code);
        // QTEST compares the result with the "text" column of the current row.
        QTEST(A_ShellExecute_Text(code), "text");
    }

    // The expected path is the bare executable taken from a stored browser command line. The
    // placeholder (%1, %u), the arguments and the surrounding quotes are all dropped, and an empty
    // command gives an empty path.
    void browserBefehl_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QString>("pfad");
        QTest::newRow("Registry") << R"("C:\Program Files\Mozilla Firefox\firefox.exe" "%1")"
                                  << R"(C:\Program Files\Mozilla Firefox\firefox.exe)";
        // Here the quotes are doubled: from ""C:\Prog\b.exe"" -osint "%1" both layers of quotes
        // and the arguments must go, which leaves C:\Prog\b.exe.
        QTest::newRow("doppelte Anführungszeichen") << R"(""C:\Prog\b.exe"" -osint "%1")" << R"(C:\Prog\b.exe)";
        QTest::newRow("Desktop-Eintrag") << "/usr/bin/firefox-esr %u" << "/usr/bin/firefox-esr";
        QTest::newRow("leer") << "" << "";
    }
    void browserBefehl()
    {
        QFETCH(QString, befehl);
        QTEST(Browser_Befehl_saeubern(befehl), "pfad");
    }

    void hilfeseite_behaeltAnker()
    {
        A_Im_Browser_oeffnen(Hilfeseite_Adresse("wartung.htm"), "#reko");
        // Url and Programm events are summed because which of the two appears depends on whether a
        // browser is known; exactly one open must happen in either case.
        const QStringList geoeffnet = u->ui.texte(Ereignis::Url) + u->ui.texte(Ereignis::Programm);
        QCOMPARE(geoeffnet.size(), 1);
        // The help address resolves against the current working directory, and the anchor "#reko"
        // must stay attached to the page.
        QVERIFY2(geoeffnet[0].endsWith(QDir::currentPath() + "/hilfe/wartung.htm#reko"), qPrintable(geoeffnet[0]));
        QVERIFY(u->ui.meldungen().isEmpty());
        // Nur Leerzeichen als Anhang wird nicht angehängt
        u->ui.leeren();
        A_Im_Browser_oeffnen("https://example.org/hilfe/index.htm", "   ");
        const QStringList zweite = u->ui.texte(Ereignis::Url) + u->ui.texte(Ereignis::Programm);
        // value(0) yields an empty string if nothing was opened, so the check then fails instead
        // of indexing past the end.
        QVERIFY(zweite.value(0).endsWith("https://example.org/hilfe/index.htm"));
    }

    void browser_ausDenDiensten()
    {
        u->ui.browser = "/opt/netz/surfer";
        A_Im_Browser_oeffnen(Hilfeseite_Adresse("wartung.htm"), "#reko");
        // With a known browser the program is started directly; the recorded text is the program
        // and the full address joined by '|', and no Url event appears.
        QCOMPARE(u->ui.texte(Ereignis::Programm), QStringList{"/opt/netz/surfer|" + Hilfeseite_Adresse("wartung.htm") + "#reko"});
        QCOMPARE(u->ui.anzahl(Ereignis::Url), 0);
        u->ui.leeren();
        u->ui.browser.clear(); // keiner bekannt: das System öffnet die Adresse
        A_Im_Browser_oeffnen("https://example.org/a.htm");
        QCOMPARE(u->ui.texte(Ereignis::Url), QStringList{"https://example.org/a.htm"});
        QCOMPARE(u->ui.anzahl(Ereignis::Programm), 0);
    }

    void browser_nurWebUndDateiadressen()
    {
        u->ui.browser = "/opt/netz/surfer";
        // Strings starting with '-' could be read as browser options, and javascript: and mailto:
        // are not web or file addresses. Each of them must be refused, both with a browser set
        // and, below, without one.
        for (const QString a : {"--remote-debugging-port=9222", "-https://x.example", "javascript:alert(1)", "mailto:a@b.de"})
            A_Im_Browser_oeffnen(a);
        u->ui.browser.clear();
        A_Im_Browser_oeffnen("--new-window");
        // A sum of zero means none of the five calls produced an event of either kind.
        QCOMPARE(u->ui.anzahl(Ereignis::Programm) + u->ui.anzahl(Ereignis::Url), 0);
    }

    void echteDienste_endenUeberDieEreignisschleife()
    {
        EchteOberflaeche echt;
        // beim Start verlangt, bevor die Schleife läuft: sie endet gleich nach ihrem Anfang
        echt.programm_beenden(4);
        QVERIFY(echt.beendet());
        // exec must return 4 at once; if the request made before the loop were lost, this call
        // would not return.
        QCOMPARE(QCoreApplication::exec(), 4);
        // in der laufenden Schleife verlangt: der Aufrufer kehrt zurück, dann endet sie
        bool zurueck = false;
        // singleShot(0) runs the lambda only once the loop handles events, so the request is made
        // while exec is running.
        QTimer::singleShot(0, [&] {
            echt.programm_beenden(3);
            zurueck = true;
        });
        QCOMPARE(QCoreApplication::exec(), 3);
        // zurueck being true shows that programm_beenden returned to its caller, and the loop
        // ended only after that.
        QVERIFY(zurueck);
        QCOMPARE(echt.beendet_code(), 3);
    }

    void dateiAnzeigen()
    {
        QVERIFY(!A_Datei_anzeigen("fehlt.pdf"));
        Datei_schreiben("brief.pdf", "%PDF");
        QVERIFY(A_Datei_anzeigen("brief.pdf"));
        // A successful call records the file URL of the absolute path and adds no warning.
        QCOMPARE(u->ui.texte(Ereignis::Url).value(0), QUrl::fromLocalFile(QDir::current().absoluteFilePath("brief.pdf")).toString());
        u->ui.url_ergebnis = false; // kein Programm für die Endung
        // Both failures warn: the missing file and then the reader hint, so exactly two warnings
        // are expected in this order.
        QVERIFY(!A_Datei_anzeigen("brief.pdf"));
        const QStringList w = u->ui.texte(Ereignis::Warnung);
        QCOMPARE(w.size(), 2);
        QCOMPARE(w[0], QStringLiteral("Datei fehlt.pdf nicht gefunden."));
        // Only the first sentence up to its "\r" is compared; the rest of the message is left
        // open.
        QVERIFY(w[1].startsWith("Für die Anzeige von brief.pdf wird ein PDF-Reader benötigt, z.B. der Acrobat Reader.\r"));
    }

    void textliste_hinUndZurueck()
    {
        const QStringList liste{"Nüsse", "", "Laktose = Milchzucker", "  eingerückt"};
        QVERIFY(A_Stringlist_to_File(liste, "essen.txt"));
        // Every line, the last one included, ends in CR LF. Empty lines and leading spaces are
        // kept byte for byte.
        QCOMPARE(Datei_lesen("essen.txt"), QByteArray("N\xc3\xbc" "sse\r\n\r\nLaktose = Milchzucker\r\n  eingerückt\r\n"));
        QStringList gelesen{"alt"};
        // gelesen started as {"alt"}; the result equaling liste shows that reading replaces the
        // old content instead of appending to it.
        QCOMPARE(A_Textfile_to_Stringlist("essen.txt", gelesen), 4);
        QCOMPARE(gelesen, liste);

        QVERIFY(A_Stringlist_to_File({}, "leer.txt"));
        QCOMPARE(QFileInfo("leer.txt").size(), 0);
        // An empty list writes a file of zero bytes, and reading it back returns 0.
        QCOMPARE(A_Textfile_to_Stringlist("leer.txt", gelesen), 0);
    }

    void textliste_letzteZeileOhneEnde_undFehler()
    {
        // LF and CRLF endings are mixed, and the last line has no ending; all three lines must
        // still be read.
        Datei_schreiben("risiken.txt", "Asthma\nAllergie\r\nEpilepsie");
        QStringList l;
        QCOMPARE(A_Textfile_to_Stringlist("risiken.txt", l), 3);
        QCOMPARE(l, (QStringList{"Asthma", "Allergie", "Epilepsie"}));
        Datei_schreiben("alt.txt", "K\xf6ln\r\n"); // alte Windows-Kodierung
        // The byte is not valid UTF-8, yet the line must come back as "Köln".
        QCOMPARE(A_Textfile_to_Stringlist("alt.txt", l), 1);
        QCOMPARE(l, QStringList{"Köln"});

        QStringList bleibt{"x"};
        // A missing file returns -1 and leaves the list untouched.
        QCOMPARE(A_Textfile_to_Stringlist("fehlt.txt", bleibt), -1);
        QCOMPARE(bleibt, QStringList{"x"});
        // A directory named ordner.txt makes creating the file fail. Each of the two failures adds
        // exactly one warning, in call order.
        QVERIFY(QDir().mkdir("ordner.txt"));
        QVERIFY(!A_Stringlist_to_File({"a"}, "ordner.txt"));
        QCOMPARE(u->ui.texte(Ereignis::Warnung),
                 (QStringList{"A_File_to_Stringlist: Datei fehlt.txt nicht gefunden/nicht lesbar!",
                              "A_Stringlist_to_File: Fehler beim Anlegen von ordner.txt"}));
    }
};

QTEST_GUILESS_MAIN(ExternTest)
#include "extern_test.moc"
