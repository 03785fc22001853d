// Satzdateien: Zähler, Lesen/Schreiben an Grenzen, Meldungen, Sperre gegen zweite Öffner.
#include "storage/katalog.h"
#include "storage/saetze.h"
#include "common/meldungen.h"
#include "platform/rohdatei.h"
#include "testpfade.h"
#include "testumgebung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

// Each test gets a fresh Testumgebung. Record files are opened, read and closed through global
// functions and counters such as Grup_Anzahl, which keep their state between calls.
class SatzdateiTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;

private Q_SLOTS:
    void initTestCase() { Testprogramm_einrichten(); }
    void init() { u = std::make_unique<Testumgebung>(); }
    void cleanup() { u.reset(); }

    void leereDatei_LesebereichsMeldung_data()
    {
        // datei picks one of eight open, read and close sets. The expected message names the file
        // kind, the index asked for and the record count.
        QTest::addColumn<int>("datei");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("gru") << 0 << "Gruppen-Datei i=0 Grup_Anzahl=0";
        QTest::newRow("kon") << 1 << "Kontakt-Datei i=0 Kont_Anzahl=0";
        QTest::newRow("mit") << 2 << "Mitarbeiter-Datei i=0 Mitarb_Anzahl=0";
        QTest::newRow("kal") << 3 << "Kalender-Datei i=0 Kal_Anzahl=0";
        QTest::newRow("auf") << 4 << "Auftrag-Datei i=0 Auf_Anzahl=0";
        QTest::newRow("lst") << 5 << "Leist_Lesen: i=0 Leist_Anzahl=0";
        QTest::newRow("vor") << 6 << "Vorlage-Datei i=0 Vorl_Anzahl=0";
        QTest::newRow("vor2") << 7 << "VorlAusgabe-Datei i=0 VorlAusg_Anzahl=0";
    }
    void leereDatei_LesebereichsMeldung()
    {
        QFETCH(int, datei);
        QFETCH(QString, meldung);
        // All eight files are written empty so each one opens. Reading record 0 must then fail
        // with a range message and exactly one exclamation sound.
        for (const char* n : {"gru.dat", "kon.dat", "mit.dat", "kal.dat", "auf.dat", "lst.dat", "vor.dat", "vor2.dat"})
            Datei_schreiben(QString::fromLatin1(n), {});
        // gelesen starts true, so the check below fails if no case ran.
        bool offen = false, gelesen = true;
        switch (datei) {
        case 0: { TGruRec r; offen = Grup_Open_Read(); gelesen = Grup_Lesen(0, r); Grup_Close(); break; }
        case 1: { TKonRec r; offen = Kont_Open_Read(); gelesen = Kont_Lesen(0, r); Kont_Close(); break; }
        case 2: { TMitRec r; offen = Mitarb_Open_Read(); gelesen = Mitarb_Lesen(0, r); Mitarb_Close(); break; }
        case 3: { auto r = std::make_unique<TKalRec>(); offen = Kal_Open_Read(); gelesen = Kal_Lesen(0, *r); Kal_Close(); break; }
        case 4: { AufSatz r; offen = Auf_Open(); gelesen = Auf_Lesen(0, r); Auf_Close(); break; }
        case 5: { Leist r; offen = Leist_Open(); gelesen = Leist_Lesen(0, r); Leist_Close(); break; }
        case 6: { TVorlRec r; offen = Vorl_Open(); gelesen = Vorl_Lesen(0, r); Vorl_Close(); break; }
        case 7: { TVorlRec r; offen = VorlAusg_Open(); gelesen = VorlAusg_Lesen(0, r); VorlAusg_Close(); break; }
        }
        QVERIFY(offen);
        QVERIFY(!gelesen);
        QCOMPARE(u->ui.meldungen(), QStringList{meldung});
        QCOMPARE(u->ui.anzahl(Ereignis::TonAusruf), 1);
    }

    void vorDat_ohneOeffnen_Lesebereich()
    {
        TVorlRec r;
        // Reading vor.dat without opening it gives the same range message as an empty file, not
        // the "nicht offen" message that Grup_Lesen gives in nichtOffen_Meldungen.
        QVERIFY(!Vorl_Lesen(0, r));
        QCOMPARE(u->ui.meldungen(), QStringList{"Vorlage-Datei i=0 Vorl_Anzahl=0"});
    }

    void anwDat_leer_liefertFrischenSatz()
    {
        Datei_schreiben("anw.dat", {});
        TAnwRec r;
        // Filling the record with 0x55 first makes any byte Anw_Laden leaves unset show up in the
        // loop below.
        std::memset(&r, 0x55, sizeof r);
        QVERIFY(Anw_Laden(r));
        QCOMPARE(r.DatenVersionHaupt, 1);
        QCOMPARE(r.DatenVersionNeben, 0);
        QVERIFY(r.AdminPasswort.leer());
        QVERIFY(r.UserPasswort.leer());
        // alles außer den beiden Versionsfeldern ist 0
        const auto* b = reinterpret_cast<const unsigned char*>(&r);
        // Starts at byte 8, where the two version fields are taken to end.
        for (size_t i = 8; i < sizeof r; ++i)
            QVERIFY2(b[i] == 0, qPrintable(QString::number(i)));
        QVERIFY(u->ui.meldungen().isEmpty());
        // After loading, anw.dat is expected to be closed again.
        QVERIFY(!Anw_Datei.offen());
    }

    void anwDat_fehlt_OeffnungsMeldung()
    {
        TAnwRec r;
        QVERIFY(!Anw_Laden(r));
        QCOMPARE(u->ui.meldungen(), QStringList{"anw.dat: Anwender-Datei anw.dat\rDatei nicht gefunden!\r"});
    }

    void teilsatzAmEnde_wirdIgnoriertUndUeberschrieben()
    {
        // The file holds one whole record plus 100 stray bytes. Only whole records count, so the
        // counter is 1 and reading index 1 fails.
        TGruRec a = TGruRec::leer();
        a.Kennung = QStringLiteral("Igel");
        QByteArray inhalt(reinterpret_cast<const char*>(&a), sizeof a);
        inhalt += QByteArray(100, '\x11'); // abgerissener zweiter Satz
        Datei_schreiben("gru.dat", inhalt);

        QVERIFY(Grup_Open_RW());
        QCOMPARE(Grup_Anzahl, 1);
        TGruRec r;
        QVERIFY(Grup_Lesen(0, r));
        QCOMPARE(r.Kennung.text(), QStringLiteral("Igel"));
        QVERIFY(!Grup_Lesen(1, r));

        TGruRec b = TGruRec::leer();
        b.Kennung = QStringLiteral("Bären");
        // Writing at index Grup_Anzahl replaces the stray bytes from the end of the last whole
        // record, so the file ends at exactly two records while the counter stays 1.
        QVERIFY(Grup_Schreiben(Grup_Anzahl, b)); // Anhängen am Zähler
        QCOMPARE(Grup_Anzahl, 1);                 // Zähler bleibt
        Grup_Close();
        const QByteArray neu = Datei_lesen("gru.dat");
        QCOMPARE(neu.size(), qsizetype(2 * sizeof(TGruRec)));
        QCOMPARE(neu.mid(sizeof(TGruRec)), QByteArray(reinterpret_cast<const char*>(&b), sizeof b));
    }

    void schreibenHinterZaehler_scheitertOhneAenderung()
    {
        Datei_schreiben("auf.dat", {});
        QVERIFY(Auf_Open());
        AufSatz s = AufSatz::leer();
        s.Name = QStringLiteral("Familie Berg");
        // With the counter at 0, index 1 and index -1 are both rejected with a message each, and
        // the file and counter stay unchanged.
        QVERIFY(!Auf_Schreiben(1, s));
        QVERIFY(!Auf_Schreiben(-1, s));
        QCOMPARE(u->ui.meldungen(),
                 (QStringList{"Auf-Datei: Fehler beim Schreiben! i=1 Auf_Anzahl=0 Name=Familie Berg",
                              "Auf-Datei: Fehler beim Schreiben! i=-1 Auf_Anzahl=0 Name=Familie Berg"}));
        Auf_Close();
        QCOMPARE(QFileInfo("auf.dat").size(), 0);
        QCOMPARE(Auf_Anzahl, 0);
    }

    void nichtOffen_Meldungen()
    {
        TGruRec g;
        Leist l = Leist::leer();
        l.Inhalt[0] = QStringLiteral("Betreuung");
        // Without opening, both a read and a write fail, each with a "nicht offen" message for its
        // own file.
        QVERIFY(!Grup_Lesen(0, g));
        QVERIFY(!Leist_Schreiben(0, l));
        QCOMPARE(u->ui.meldungen(), (QStringList{"Grup_Datei nicht offen", "Leist_Datei nicht offen"}));
    }

    void zaehlerBleibtNachDemSchliessen_doppeltesSchliessen()
    {
        Leist l = Leist::leer();
        QByteArray inhalt;
        for (int i = 0; i < 3; ++i)
            inhalt += QByteArray(reinterpret_cast<const char*>(&l), sizeof l);
        Datei_schreiben("lst.dat", inhalt);
        QVERIFY(Leist_Open());
        // Three whole records give a counter of 3, and the counter keeps that value after closing.
        QCOMPARE(Leist_Anzahl, 3);
        Leist_Close();
        Leist_Close(); // zweites Schließen tut nichts
        QCOMPARE(Leist_Anzahl, 3);
        QVERIFY(!Leist_Datei.offen());
        QVERIFY(u->ui.meldungen().isEmpty());
    }

    void dokDat_wirdAngelegt_ohneOrdnerFehler()
    {
        QVERIFY(QDir().mkdir("00003"));
        // dok.dat is created in an existing child folder. Folder 00004 does not exist, so creating
        // it there fails with a message and nothing is left open.
        QVERIFY(Dok_Open(3));
        QCOMPARE(Dok_Anzahl, 0);
        Dok_Close();
        QVERIFY(QFile::exists("00003/dok.dat"));

        QVERIFY(!Dok_Open(4));
        QCOMPARE(u->ui.meldungen(), QStringList{"00004/dok.dat: Dokumente-Datei: Fehler beim Anlegen!"});
        QVERIFY(!Dok_Datei.offen());
    }

    void laufwerkOhneSperren_einmalGesagt()
    {
        Datei_schreiben("auf.dat", {});
        Datei_schreiben("lst.dat", {});
        // Simulates a drive without file locks. The hint is reset before and after, so its state
        // does not leak into other tests.
        Dateisperren_fehlen_lassen(true);
        Sperrhinweis_zuruecksetzen();
        const bool auf = Auf_Open();
        const bool lst = Leist_Open();
        // Switched back off right after opening, so later tests see locks again.
        Dateisperren_fehlen_lassen(false);
        QVERIFY(auf && lst); // Öffnen geht trotzdem
        Auf_Close();
        Leist_Close();
        const QStringList m = u->ui.meldungen();
        // Two opens give one warning, which names the first file, auf.dat.
        QCOMPARE(m.size(), 1);
        QCOMPARE(u->ui.anzahl(Ereignis::Warnung), 1);
        QVERIFY2(m[0].startsWith("Das Laufwerk von " + QDir::toNativeSeparators(QDir::current().absoluteFilePath("auf.dat"))
                                 + " unterstützt keine Dateisperren."), qPrintable(m[0]));
        Sperrhinweis_zuruecksetzen();
    }

    void satzdatei_zweiterProzess_wirdAbgewiesen()
    {
        Datei_schreiben("auf.dat", {});
        QProcess halter;
        // The helper holds a lock on the file and prints bereit once it does. After that Auf_Open
        // must fail with the lock message.
        halter.start(MH_SPERRHALTER, {"datei", QDir::current().absoluteFilePath("auf.dat")});
        QVERIFY(halter.waitForStarted());
        QVERIFY(halter.waitForReadyRead(10000));
        QCOMPARE(halter.readLine().trimmed(), QByteArray("bereit"));

        QVERIFY(!Auf_Open());
        QVERIFY(!Auf_Datei.offen());
        QCOMPARE(u->ui.meldungen(),
                 QStringList{"auf.dat: Auftrag-Datei auf.dat\rGesperrt: bereits geöffnet, in Netz-Bearbeitung oder schreibgeschützt\r"});

        // Stromdateien dürfen andere mitbenutzen
        Datei_schreiben("gru.dat", {});
        QProcess halter2;
        halter2.start(MH_SPERRHALTER, {"datei", QDir::current().absoluteFilePath("gru.dat")});
        QVERIFY(halter2.waitForStarted());
        QVERIFY(halter2.waitForReadyRead(10000));
        // The helper holds gru.dat too, yet opening it read-only still works.
        QVERIFY(Grup_Open_Read());
        Grup_Close();

        // Closing the helpers' stdin lets them end, as waitForFinished expects. Only then may
        // auf.dat be opened again.
        halter.closeWriteChannel();
        halter2.closeWriteChannel();
        QVERIFY(halter.waitForFinished(10000));
        QVERIFY(halter2.waitForFinished(10000));
        u->ui.leeren();
        QVERIFY(Auf_Open()); // nach dem Ende des anderen wieder frei
        Auf_Close();
    }

    void satzdatei_offen_sperrtAuchZweitenProzess()
    {
        Datei_schreiben("lst.dat", {});
        QVERIFY(Leist_Open());
        QProcess halter;
        halter.start(MH_SPERRHALTER, {"datei", QDir::current().absoluteFilePath("lst.dat")});
        QVERIFY(halter.waitForStarted());
        QVERIFY(halter.waitForReadyRead(10000));
        // The reverse case: while lst.dat is open here, the helper reports besetzt.
        QCOMPARE(halter.readLine().trimmed(), QByteArray("besetzt"));
        halter.closeWriteChannel();
        QVERIFY(halter.waitForFinished(10000));
        Leist_Close();
    }

    void kurzerSatz_Lesefehler()
    {
        // Ein Satz liegt im Zähler, aber die Datei wird danach gekürzt: kurzes Lesen = Fehler 100
        Leist l = Leist::leer();
        Datei_schreiben("lst.dat", QByteArray(reinterpret_cast<const char*>(&l), sizeof l));
        QVERIFY(Leist_Open());
        // The file is cut to 10 bytes after opening, while the counter still says 1.
        QVERIFY(QFile::resize("lst.dat", 10));
        QVERIFY(!Leist_Lesen(0, l));
        QCOMPARE(u->ui.meldungen(), QStringList{"Leist_Lesen: Fehler beim Lesen! code=100 Fehler beim Lesen!"});
        Leist_Close();
    }

    void schreibgeschuetzt_OeffnenScheitert()
    {
        Datei_schreiben("vor.dat", {});
        QFile::setPermissions("vor.dat", QFile::ReadOwner);
        // If the file still opens for writing, permissions have no effect for this user, so the
        // test skips.
        if (QFile("vor.dat").open(QIODevice::ReadWrite))
            QSKIP("Als root greifen Dateirechte nicht");
        QVERIFY(!Vorl_Open());
        QCOMPARE(u->ui.meldungen(),
                 QStringList{"vor.dat: Vorlagen-Datei vor.dat\rGesperrt: bereits geöffnet, in Netz-Bearbeitung oder schreibgeschützt\r"});
    }

    // Der Blockleser liefert dieselben Sätze wie einzelnes Lesen, auch über Blockgrenzen,
    // bei Sprüngen zurück und mit einem halben Satz am Dateiende.
    void blockleser_wieEinzelnesLesen()
    {
        QByteArray inhalt;
        for (int i = 0; i < 23; ++i) {
            TGruRec g = TGruRec::leer();
            g.Kennung = QStringLiteral("G%1").arg(i);
            g.Eintragung = 20240000 + i;
            inhalt += QByteArray(reinterpret_cast<const char*>(&g), sizeof g);
        }
        inhalt += QByteArray(100, 'x'); // halber Satz am Ende zählt nicht
        Datei_schreiben("gru.dat", inhalt);
        QVERIFY(Grup_Open_Read());
        QCOMPARE(Grup_Anzahl, 23);
        // The block size is five records plus 7 bytes. The leftover bytes cannot hold a sixth
        // record, so each block holds five.
        Satzleser leser(Grup_Datei, 5 * int(sizeof(TGruRec)) + 7); // 5 Sätze je Block
        TGruRec a, b;
        // 0 to 6 crosses the first block boundary at 5, 12 jumps ahead, and 3 jumps back. 22 is
        // the last record, in the short block 20 to 22, and 21 and 0 step back again.
        for (int i : {0, 1, 2, 3, 4, 5, 6, 12, 3, 22, 21, 0}) {
            QVERIFY(leser.lesen(i, &a));
            QVERIFY(Grup_Lesen(i, b));
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(&a), sizeof a), QByteArray(reinterpret_cast<const char*>(&b), sizeof b));
            QCOMPARE(int(a.Eintragung), 20240000 + i);
        }
        // holen must give every record in order, with the same names that were written.
        for (int i = 0; i < 23; ++i) {
            QVERIFY(leser.holen(i, &a));
            QCOMPARE(a.Kennung.text(), QStringLiteral("G%1").arg(i));
        }
        QVERIFY(u->ui.meldungen().isEmpty());
        QVERIFY(!leser.lesen(23, &a)); // jenseits des Zählers: Meldung wie beim einzelnen Lesen
        QCOMPARE(u->ui.meldungen(), QStringList{"Gruppen-Datei i=23 Grup_Anzahl=23"});
        Grup_Close();
    }
};

QTEST_GUILESS_MAIN(SatzdateiTest)
#include "satzdatei_test.moc"
