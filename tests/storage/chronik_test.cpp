// Chronik: ein Abschnitt je Tag, ein Eintrag je Ereignis, sicher neu geschrieben.
#include "storage/chronik.h"
#include "storage/ini.h"
#include "testpfade.h"
#include "testumgebung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QProcess>
#include <QTest>

// Each test fixes the clock through the member zeit. Entries land in a section named "dd.MM.yyyy"
// under a key "hh:mm:ss: title", which the tests read back with IniDatei.
class ChronikTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;
    // Read by the clock lambda at every Chronik_Eintrag call, so changing it between calls moves
    // entries to another day or time.
    QDateTime zeit;

private Q_SLOTS:
    void initTestCase() { Testprogramm_einrichten(); }
    void init()
    {
        u = std::make_unique<Testumgebung>();
        // The lambda captures this; cleanup removes it so later code uses the real clock again.
        Chronik_Uhr_setzen([this] { return zeit; });
    }
    void cleanup()
    {
        Chronik_Uhr_setzen(nullptr);
        u.reset();
    }

    // Two days give two sections in order. A value containing "=", such as "Summe=12,50 €", must
    // come back whole.
    void zweiTage_zweiAbschnitte_GleichheitszeichenImText()
    {
        zeit = QDateTime(QDate(2026, 12, 10), QTime(14, 5, 33));
        QVERIFY(Chronik_Eintrag("Kinderdaten geändert", "Berg, Anna, 7"));
        QVERIFY(Chronik_Eintrag("Einnahme abgespeichert", "Summe=12,50 €"));
        zeit = QDateTime(QDate(2026, 12, 11), QTime(8, 0, 1));
        QVERIFY(Chronik_Eintrag("Kinderdaten geändert", "Tal, Ben, 8"));

        IniDatei ini;
        QVERIFY(ini.laden("chronik.txt"));
        QCOMPARE(ini.abschnitte(), (QStringList{"10.12.2026", "11.12.2026"}));
        QCOMPARE(ini.schluessel("10.12.2026"),
                 (QStringList{"14:05:33: Kinderdaten geändert", "14:05:33: Einnahme abgespeichert"}));
        QCOMPARE(ini.wert("10.12.2026", "14:05:33: Einnahme abgespeichert"), QStringLiteral("Summe=12,50 €"));
        QCOMPARE(ini.wert("11.12.2026", "08:00:01: Kinderdaten geändert"), QStringLiteral("Tal, Ben, 8"));
        QVERIFY(u->ui.meldungen().isEmpty());
    }

    // Three identical keys in the same second must all be kept, in order, and the lock file must
    // be gone afterwards.
    void gleicherTitelInDerselbenSekunde_beideBleiben()
    {
        zeit = QDateTime(QDate(2026, 12, 10), QTime(14, 5, 33));
        QVERIFY(Chronik_Eintrag("Kinderdaten geändert", "Berg, Anna [7]"));
        QVERIFY(Chronik_Eintrag("Kinderdaten geändert", "Tal, Ben [8]"));
        QVERIFY(Chronik_Eintrag("Kinderdaten geändert", "Ufer, Cem [9]"));
        IniDatei ini;
        QVERIFY(ini.laden("chronik.txt"));
        QStringList werte;
        for (const QString& s : ini.schluessel("10.12.2026"))
            werte << ini.wert("10.12.2026", s);
        QCOMPARE(werte, (QStringList{"Berg, Anna [7]", "Tal, Ben [8]", "Ufer, Cem [9]"}));
        QVERIFY(!QFileInfo::exists("chronik.txt.lock"));
    }

    // Two processes each write 200 entries, titled A or B, with the real clock. Every entry must
    // survive, and exit code 0 shows that none of their writes failed.
    void zweiArbeitsplaetze_keinEintragGehtVerloren()
    {
        Chronik_Uhr_setzen(nullptr);
        QList<QProcess*> schreiber;
        for (const char* titel : {"A", "B"}) {
            auto* p = new QProcess(this);
            p->setWorkingDirectory(QDir::currentPath());
            p->start(MH_SPERRHALTER, {"chronik", "200", titel});
            schreiber << p;
        }
        for (QProcess* p : schreiber) {
            QVERIFY(p->waitForFinished(180000));
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0); // kein Eintrag gescheitert
        }
        qDeleteAll(schreiber);
        IniDatei ini;
        QVERIFY(ini.laden("chronik.txt"));
        QSet<QString> gesehen;
        for (const QString& tag : ini.abschnitte())
            for (const QString& s : ini.schluessel(tag))
                gesehen.insert(s.section(": ", 1).left(1) + ini.wert(tag, s));
        QCOMPARE(gesehen.size(), 400);
        for (int i = 0; i < 200; ++i)
            QVERIFY(gesehen.contains("A" + QString::number(i)) && gesehen.contains("B" + QString::number(i)));
    }

    // One existing line is in an older single-byte encoding and the rest are UTF-8. After a new
    // entry is added, every line must read back correctly as UTF-8.
    void einAltesByte_verdirbtNichtDieUebrigenZeilen()
    {
        // eine Zeile in alter Windows-Kodierung (0xFC = ü), die übrigen in UTF-8
        Datei_schreiben("chronik.txt", "[09.12.2026]\r\n10:00:00: Kinderdaten geändert=Jürgens, Jörg\r\n"
                                       "10:00:01: Kinderdaten ge\xe4ndert=M\xfcller\r\n");
        zeit = QDateTime(QDate(2026, 12, 10), QTime(9, 0, 0));
        QVERIFY(Chronik_Eintrag("Kinderdaten geändert", "Öz, Ümit"));
        const QString neu = QString::fromUtf8(Datei_lesen("chronik.txt"));
        QVERIFY2(neu.contains("10:00:00: Kinderdaten geändert=Jürgens, Jörg"), qPrintable(neu));
        QVERIFY(neu.contains("10:00:01: Kinderdaten geändert=Müller"));
        QVERIFY(neu.contains("09:00:00: Kinderdaten geändert=Öz, Ümit"));
    }

    // Line breaks inside the text must not start a new section such as "[Falsch]"; only the day's
    // section may exist.
    void zeilenumbruchImText_bleibtEinEintrag()
    {
        zeit = QDateTime(QDate(2026, 12, 10), QTime(9, 0, 0));
        QVERIFY(Chronik_Eintrag("Kinderdaten geändert", "Berg\r\n[Falsch]\r\nx=y"));
        IniDatei ini;
        QVERIFY(ini.laden("chronik.txt"));
        QCOMPARE(ini.abschnitte(), QStringList{"10.12.2026"});
    }

    // In a read-only folder the entry fails with exactly one message, and chronik.txt stays byte
    // for byte as before.
    void schreibgeschuetzterOrdner_alteChronikBleibt()
    {
        zeit = QDateTime(QDate(2026, 12, 10), QTime(9, 0, 0));
        QVERIFY(Chronik_Eintrag("Kinderdaten geändert", "erste"));
        const QByteArray vorher = Datei_lesen("chronik.txt");
        if (!Ordner_schreibschutz(u->ordner(), true))
            QSKIP("Ordner lässt sich hier nicht schützen");
        const bool ok = Chronik_Eintrag("Kinderdaten geändert", "zweite");
        Ordner_schreibschutz(u->ordner(), false);
        QVERIFY(!ok);
        QCOMPARE(u->ui.meldungen().size(), 1);
        QCOMPARE(Datei_lesen("chronik.txt"), vorher);
    }

    // A folder named chronik.txt cannot be written. The message carries the whole entry, section
    // included, so its text is not lost.
    void nichtSchreibbar_Meldung()
    {
        zeit = QDateTime(QDate(2026, 12, 10), QTime(9, 0, 0));
        QVERIFY(QDir().mkdir("chronik.txt")); // ein Ordner lässt sich nicht als Datei schreiben
        QVERIFY(!Chronik_Eintrag("Kinderdaten geändert", "Berg, Anna, 7"));
        QCOMPARE(u->ui.meldungen(), QStringList{"Fehler beim Schreiben von chronik.txt\r[10.12.2026] "
                                                "09:00:00: Kinderdaten geändert=Berg, Anna, 7"});
    }
};

// Only file access is tested, so no GUI application is created.
QTEST_GUILESS_MAIN(ChronikTest)
#include "chronik_test.moc"
