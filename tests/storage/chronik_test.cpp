// Chronik: ein Abschnitt je Tag, ein Eintrag je Ereignis, sicher neu geschrieben.
#include "storage/chronik.h"
#include "storage/ini.h"
#include "testumgebung.h"

#include <QDir>
#include <QFile>
#include <QTest>

class ChronikTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;
    QDateTime zeit;

private Q_SLOTS:
    void initTestCase() { Testprogramm_einrichten(); }
    void init()
    {
        u = std::make_unique<Testumgebung>();
        Chronik_Uhr_setzen([this] { return zeit; });
    }
    void cleanup()
    {
        Chronik_Uhr_setzen(nullptr);
        u.reset();
    }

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

    void zeilenumbruchImText_bleibtEinEintrag()
    {
        zeit = QDateTime(QDate(2026, 12, 10), QTime(9, 0, 0));
        QVERIFY(Chronik_Eintrag("Kinderdaten geändert", "Berg\r\n[Falsch]\r\nx=y"));
        IniDatei ini;
        QVERIFY(ini.laden("chronik.txt"));
        QCOMPARE(ini.abschnitte(), QStringList{"10.12.2026"});
    }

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

    void nichtSchreibbar_Meldung()
    {
        zeit = QDateTime(QDate(2026, 12, 10), QTime(9, 0, 0));
        QVERIFY(QDir().mkdir("chronik.txt")); // ein Ordner lässt sich nicht als Datei schreiben
        QVERIFY(!Chronik_Eintrag("Kinderdaten geändert", "Berg, Anna, 7"));
        QCOMPARE(u->ui.meldungen(), QStringList{"Fehler beim Schreiben von chronik.txt\r[10.12.2026] "
                                                "09:00:00: Kinderdaten geändert=Berg, Anna, 7"});
    }
};

QTEST_GUILESS_MAIN(ChronikTest)
#include "chronik_test.moc"
