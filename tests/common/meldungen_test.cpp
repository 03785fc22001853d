// Meldungen mit Tönen und die Tabelle der Fehlertexte.
#include "common/meldungen.h"
#include "common/oberflaeche.h"
#include "testumgebung.h"

#include <QFileInfo>
#include <QTest>

// Qt Test class for message calls, including their tones, for the file error text table and for
// the scripted dialog answers that the test interface replays in place of real dialogs.
class MeldungenTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;

private Q_SLOTS:
    void initTestCase() { Testprogramm_einrichten(); }
    void init() { u = std::make_unique<Testumgebung>(); }
    void cleanup() { u.reset(); }

    // Each warning is expected to be preceded by a Ton event and the error by a TonAusruf, while
    // an info message has no tone: two warnings give 4 events, the error gives 2 and the info
    // gives 1, for 7 in all.
    void toeneVorDenMeldungen()
    {
        A_Warnung("w1");
        A_Warnung("w2");
        A_Fehler("f");
        A_Info("");
        QCOMPARE(u->ui.ereignisse.size(), 7);
        const QList<Ereignis::Art> erwartet{Ereignis::Ton,       Ereignis::Warnung, Ereignis::Ton, Ereignis::Warnung,
                                            Ereignis::TonAusruf, Ereignis::Fehler,  Ereignis::Info};
        for (int i = 0; i < erwartet.size(); ++i)
            QCOMPARE(u->ui.ereignisse[i].art, erwartet[i]);
        // meldungen() yields only the message texts without the tone events; an empty info text
        // still counts as a message.
        QCOMPARE(u->ui.meldungen(), (QStringList{"w1", "w2", "f", ""}));
    }

    void abfrage_JaNein()
    {
        // Answers are consumed in queue order, so the first question gets true and the second gets
        // false.
        u->ui.antworten << true << false;
        QVERIFY(A_Abfrage("Löschen?"));
        QVERIFY(!A_Abfrage("Wirklich?"));
        QCOMPARE(u->ui.texte(Ereignis::Abfrage), (QStringList{"Löschen?", "Wirklich?"}));
        // Questions are expected to produce no tone.
        QCOMPARE(u->ui.anzahl(Ereignis::Ton), 0);
    }

    // Das Drehbuch selbst: ein unerwarteter Dialog nennt die Zeile im Test, eine übrige
    // Antwort lässt den Test scheitern, ein Passwortfeld wird als verdeckt aufgezeichnet.
    void drehbuch_unerwarteterDialog_nenntTestzeile()
    {
        // Continue lets the test run on after the expected failure, so the checks below can
        // inspect where the unanswered question was reported.
        QEXPECT_FAIL("", "gewollt: Frage ohne Antwort", Continue);
        // __LINE__ + 1 is the line of the A_Abfrage call, which the recorded fehlerort must name
        // exactly.
        const int zeile = __LINE__ + 1;
        const bool ja = A_Abfrage("Ohne Antwort?");
        // A question with no queued answer is expected to yield false.
        QVERIFY(!ja);
        // fehlerort has the form path:line; section(':', -1) takes only the text after the last
        // colon, so a path that itself contains colons does not break the line number.
        QCOMPARE(u->ui.fehlerort.section(':', -1).toInt(), zeile);
        // Only the file names are compared, because the recorded path and __FILE__ may differ in
        // how much of the directory they include.
        QCOMPARE(QFileInfo(u->ui.fehlerort.section(':', 0, -2)).fileName(), QFileInfo(__FILE__).fileName());
    }

    void drehbuch_uebrigeAntwort_laesstTestScheitern()
    {
        QEXPECT_FAIL("", "gewollt: eine Antwort bleibt übrig", Continue);
        {
            // A nested interface that still holds an unused answer when it leaves scope at the
            // closing brace; that leftover is what the expected failure announces.
            TestOberflaeche innen;
            innen.antworten << true;
        }
        // Once the nested interface is gone, Dienste() must refer to the outer one again.
        QVERIFY(&Dienste() == &u->ui); // die äußeren Dienste gelten wieder
    }

    void drehbuch_eigeneWarteschlangen_undVerdeckteEingabe()
    {
        // Open and save dialogs take their answers from separate queues; the save dialog is called
        // first to show that it does not take from the open queue.
        u->ui.dateiwahl << "auf.txt";
        u->ui.speicherwahl << "zu.txt";
        QCOMPARE(Dienste().datei_speichern_dialog("Speichern", {}, {}), QStringLiteral("zu.txt"));
        QCOMPARE(Dienste().datei_oeffnen_dialog("Öffnen", {}, {}), QStringLiteral("auf.txt"));
        u->ui.eingaben << QString("geheim") << QString("offen");
        QString wert;
        QVERIFY(Dienste().eingabe("Login", "Passwort", wert, true));
        QVERIFY(Dienste().eingabe("Name", "Name", wert, false));
        // Two events are expected, and their verdeckt flags follow the last argument of the two
        // eingabe calls in call order.
        QCOMPARE(u->ui.ereignisse.size(), 2);
        QVERIFY(u->ui.ereignisse[0].verdeckt);
        QVERIFY(!u->ui.ereignisse[1].verdeckt);
    }

    void fehlertext_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        // Codes 5 and 32 share this text, so both rows use the same string.
        const QString gesperrt = "Gesperrt: bereits geöffnet, in Netz-Bearbeitung oder schreibgeschützt";
        QTest::newRow("0") << 0 << "Logischer Fehler";
        QTest::newRow("2") << 2 << "Datei nicht gefunden!";
        // Multi-line texts use \r as the line break, as the other messages in these tests do.
        QTest::newRow("3") << 3 << "Suchweg nicht gefunden!\rWenn es sich um einen mobilen Datenträger handelt, prüfen Sie, ob dieser angeschlossen ist.";
        QTest::newRow("4") << 4 << "Zu viele Dateien offen! [-> files= in config.sys]";
        QTest::newRow("5") << 5 << gesperrt;
        QTest::newRow("32") << 32 << gesperrt;
        QTest::newRow("6") << 6 << "Seltener Fehler; Dateivariable zerstört";
        QTest::newRow("21") << 21 << "Ggf. kein Datenträger im Laufwerk oder nicht lesbar.\rFalls CD-ROM: auf Laufwerkstart warten, dann nochmal versuchen.";
        QTest::newRow("87") << 87 << "Fehler beim Lesen!";
        QTest::newRow("100") << 100 << "Fehler beim Lesen!";
        QTest::newRow("101") << 101 << "Fehler beim Schreiben! Evtl. Datenträger voll";
        QTest::newRow("103") << 103 << "Nicht offen!";
        QTest::newRow("104") << 104 << "Nicht offen für Lesen!";
        QTest::newRow("105") << 105 << "Nicht offen für Schreiben!";
        QTest::newRow("150") << 150 << "Laufwerk schreibgeschützt!";
        // addRow with a format string names each row after its code, for groups of codes that
        // share one text.
        for (int c : {151, 159, 160, 161})
            QTest::addRow("%d", c) << c << "Fehler in Peripheriegerät!";
        for (int c : {152, 154, 155, 156, 157, 158})
            QTest::addRow("%d", c) << c << "Laufwerks-Fehler!";
        QTest::newRow("162") << 162 << "Zugriff verweigert (evtl. in Bearbeitung)";
        QTest::newRow("183") << 183 << "Datei oder Ordner bereits vorhanden";
    }
    void fehlertext()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(Dateifehler_Text(code), text);
    }

    void fehlertext_sonstige_vomSystem()
    {
        // Codes ohne eigenen Text: der Text des Systems, nie leer und nie aus der Tabelle
        const QStringList tabelle{Dateifehler_Text(2), Dateifehler_Text(5), Dateifehler_Text(100), Dateifehler_Text(0)};
        // 153 lies in the gap between 152 and 154 to 158, so it has no table entry; negative and
        // large codes are included as well.
        for (int c : {1, 153, 999, -7}) {
            const QString t = Dateifehler_Text(c);
            QVERIFY2(!t.isEmpty(), qPrintable(QString::number(c)));
            QVERIFY(!tabelle.contains(t));
        }
        // Repeated calls must give the same text, and different unlisted codes must give different
        // texts.
        QCOMPARE(Dateifehler_Text(153), Dateifehler_Text(153));
        QVERIFY(Dateifehler_Text(153) != Dateifehler_Text(999));
    }

    // Expected messages are file name, \r, the error text, \r and the extra text; each row fixes
    // which code the text is taken from, for example 1005 uses the text of 5 and 12345 uses that
    // of 234, and INT_MIN must not overflow.
    void meldung_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("zusatz");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("-2") << -2 << "" << "auf.dat\rDatei nicht gefunden!\r";
        QTest::newRow("1005") << 1005 << "" << "auf.dat\r" + Dateifehler_Text(5) + "\r";
        QTest::newRow("1032") << 1032 << "x" << "auf.dat\r" + Dateifehler_Text(32) + "\rx";
        QTest::newRow("12345") << 12345 << "" << "auf.dat\r" + Dateifehler_Text(234) + "\r";
        QTest::newRow("INT_MIN") << INT_MIN << "" << "auf.dat\r" + Dateifehler_Text(147) + "\r";
    }
    void meldung()
    {
        QFETCH(int, code);
        QFETCH(QString, zusatz);
        QTEST(Dateifehler_Meldung("auf.dat", code, zusatz), "erwartet");
    }
};

// Creates a main() that runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(MeldungenTest)
#include "meldungen_test.moc"
