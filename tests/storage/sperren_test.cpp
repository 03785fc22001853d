// Sperrmarken: nehmen, verweigern, freigeben, zurücksetzen.
#include "people/kinddatei.h"
#include "storage/sperren.h"
#include "testumgebung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

// Each test function gets a new Testumgebung, created in init and released in cleanup. The tests
// read the messages that u->ui collected during the calls.
class SperrenTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;

private Q_SLOTS:
    void initTestCase() { Testprogramm_einrichten(); }
    void init() { u = std::make_unique<Testumgebung>(); }
    void cleanup() { u.reset(); }

    // The mark for child N is an empty adr.def inside that child's folder, here 00007 for 7. Only
    // the second take of the same mark is refused; a mark on child 8 is separate and can still be
    // taken.
    void kindsperre_nehmenVerweigernFreigeben()
    {
        QVERIFY(QDir().mkdir("00007"));
        QVERIFY(QDir().mkdir("00008"));
        QVERIFY(Adr_Sperren(7));
        QVERIFY(QFileInfo::exists("00007/adr.def"));
        QCOMPARE(QFileInfo("00007/adr.def").size(), 0);
        QVERIFY(!Adr_Sperren(7));
        QVERIFY(Adr_Sperren(8)); // anderes Kind unberührt
        QVERIFY(Adr_Entsperren(7));
        QVERIFY(!QFileInfo::exists("00007/adr.def"));
        QVERIFY(Adr_Entsperren(7)); // schon frei: still erfolgreich
        // Only the refused second Adr_Sperren(7) left a message. Taking, releasing and releasing
        // an already free mark report nothing.
        QCOMPARE(u->ui.meldungen(), QStringList{"Kind-Eintrag 7 ist momentan in Bearbeitung und daher gesperrt."});
    }

    // Child number 0 means a new entry, and its mark is adr.def directly in the working folder. A
    // mark that already has content is treated as held by someone else. Taking it fails with an
    // Info text, and Adr_Entsperren(0) still returns true but leaves the file in place.
    void neueintrag_undMarkeMitInhalt()
    {
        Datei_schreiben("adr.def", "von Hand geschrieben");
        QVERIFY(!Adr_Sperren(0));
        QCOMPARE(u->ui.texte(Ereignis::Info),
                 QStringList{"Momentan wird in der Kind-Datei ein Neueintrag vorgenommen,\rdaher ist sie in Bearbeitung und gesperrt."});
        QVERIFY(Sperre_vorhanden("adr.def"));
        // fremde Marke: Entsperren lässt sie stehen
        QVERIFY(Adr_Entsperren(0));
        QVERIFY(Sperre_vorhanden("adr.def"));
        // This program can take and release its own mark only after the foreign file is removed.
        QVERIFY(QFile::remove("adr.def"));
        QVERIFY(Adr_Sperren(0));
        QVERIFY(Adr_Entsperren(0));
        QVERIFY(!Sperre_vorhanden("adr.def"));
    }

    // Each row holds an index into the function tables of dateisperren, the marker file for that
    // data area, and the text shown when the mark is refused.
    void dateisperren_data()
    {
        QTest::addColumn<int>("welche");
        QTest::addColumn<QString>("marke");
        QTest::addColumn<QString>("text");
        QTest::newRow("gru") << 0 << "gru.def" << "Gruppendatei in Bearbeitung und daher gesperrt. Abbruch.";
        QTest::newRow("kon") << 1 << "kon.def" << "Kontaktdatei in Bearbeitung und daher gesperrt. Abbruch.";
        QTest::newRow("mit") << 2 << "mit.def" << "Mitarbeiterdatei in Bearbeitung und daher gesperrt. Abbruch.";
        QTest::newRow("kal") << 3 << "kal.def" << "Kalenderdatei in Bearbeitung und daher gesperrt. Abbruch.";
        QTest::newRow("fin") << 4 << "fin.def" << "Finanzdaten in Bearbeitung und daher gesperrt. Abbruch.";
    }
    void dateisperren()
    {
        QFETCH(int, welche);
        QFETCH(QString, marke);
        // Both tables must keep the order used by the welche column: 0 groups, 1 contacts, 2
        // staff, 3 calendar, 4 finances.
        bool (*sperren[])() = {Grup_Sperren, Kont_Sperren, Mitarb_Sperren, Kal_Sperren, Fin_Sperren};
        bool (*entsperren[])() = {Grup_Entsperren, Kont_Entsperren, Mitarb_Entsperren, Kal_Entsperren, Fin_Entsperren};
        QFETCH(QString, text);
        // Eine vorhandene Marke (anderer Platz) wird weder gekürzt noch übernommen
        Datei_schreiben(marke, "alt");
        // A marker written beforehand with the three bytes "alt" blocks the take. Its size is
        // still 3 afterwards, so a refused take neither truncates nor takes over the file.
        QVERIFY(!sperren[welche]());
        QCOMPARE(u->ui.meldungen(), QStringList{text});
        QCOMPARE(QFileInfo(marke).size(), 3);
        QVERIFY(entsperren[welche]());
        QVERIFY(Sperre_vorhanden(marke)); // nicht die eigene: bleibt
        QVERIFY(QFile::remove(marke));
        // Clearing the messages here means the final comparison sees only the refusal from the
        // repeated take below.
        u->ui.leeren();
        QVERIFY(sperren[welche]());
        QCOMPARE(QFileInfo(marke).size(), 0);
        QVERIFY(!sperren[welche]()); // auch dasselbe Programm bekommt sie kein zweites Mal
        QVERIFY(entsperren[welche]());
        QVERIFY(!Sperre_vorhanden(marke));
        // Releasing a mark that is already free returns true and adds no message.
        QVERIFY(entsperren[welche]());
        QCOMPARE(u->ui.meldungen(), QStringList{text});
    }

    // Folder 00009 is missing, so the marker cannot be created. The error text carries the full
    // path built from Adr_Ordner(9).
    void sperreNichtAnlegbar_Fehler()
    {
        QVERIFY(!Adr_Sperren(9)); // Ordner 00009 fehlt
        QCOMPARE(u->ui.meldungen(), QStringList{"Fehler beim Anlegen von " + Adr_Ordner(9) + "adr.def"});
    }

    // kal.def is taken while the folder is still writable. After write protection is set, creating
    // gru.def and deleting kal.def both fail. The results are stored and the protection is lifted
    // before any QVERIFY, so a failed check cannot leave the folder read-only.
    void schreibgeschuetzterOrdner_SperreNichtAnlegbarNichtLoeschbar()
    {
        QVERIFY(QDir().mkdir("00001"));
        QVERIFY(Kal_Sperren());
        if (!Ordner_schreibschutz(u->ordner(), true))
            QSKIP("Ordner lässt sich hier nicht schützen");
        const bool gru = Grup_Sperren();
        const bool kal = Kal_Entsperren();
        Ordner_schreibschutz(u->ordner(), false);
        QVERIFY(!gru);
        QVERIFY(!kal);
        // value() yields an empty string for a missing index, so a missing message fails the
        // comparison instead of crashing. The deletion error may carry further text, hence
        // startsWith.
        QCOMPARE(u->ui.meldungen().value(0), QStringLiteral("Fehler beim Anlegen von gru.def"));
        QVERIFY(u->ui.meldungen().value(1).startsWith("Fehler beim Löschen von kal.def"));
        QVERIFY(Sperre_vorhanden("kal.def")); // bleibt, bis zurückgesetzt wird
    }

    // Resetting deletes the .def marks in the working folder and in the child folders but keeps
    // other files such as 00002/adr.dat and notiz.txt. It shows a single Info notice.
    void zuruecksetzen_loeschtAlleMarken()
    {
        for (const char* n : {"00001", "00002", "00003"})
            QVERIFY(QDir().mkdir(n));
        for (const char* n : {"gru.def", "fin.def", "adr.def", "00001/adr.def", "00003/adr.def"})
            Datei_schreiben(n, "");
        Datei_schreiben("00002/adr.dat", "bleibt");
        Datei_schreiben("notiz.txt", "bleibt");
        Netzverwaltung_zuruecksetzen();
        QCOMPARE(u->ui.texte(Ereignis::Info).size(), 1);
        QVERIFY(u->ui.texte(Ereignis::Info)[0].startsWith("Mit diesem Befehl wird die Netzverwaltung initialisiert.\r"));
        for (const char* n : {"gru.def", "fin.def", "adr.def", "00001/adr.def", "00003/adr.def"})
            QVERIFY2(!QFileInfo::exists(n), n);
        QVERIFY(QFileInfo::exists("00002/adr.dat"));
        QVERIFY(QFileInfo::exists("notiz.txt"));
        // ohne Marken: nur der Hinweis
        u->ui.leeren();
        // Even with no marks left, the reset still shows its notice, and nothing else.
        Netzverwaltung_zuruecksetzen();
        QCOMPARE(u->ui.meldungen().size(), 1);
    }
};

// The GUI-less test main is enough here because no window is created.
QTEST_GUILESS_MAIN(SperrenTest)
#include "sperren_test.moc"
