// Versionsmarke der Programmdatei, Fehlercodes des Systems, Textfelder der Sätze.
#include "platform/fehlercode.h"
#include "platform/programmdatei.h"
#include "storage/text.h"
#include "testpfade.h"
#include "testumgebung.h"

#include <QIODevice>
#include <QTest>
#include <cerrno>

// Tests three platform helpers without a GUI: the search for a version marker in a program file,
// the mapping of errno values to the program's error codes depending on the access kind, and the
// fixed-size text fields used in records. Version tests write a file into the fresh Testumgebung
// of each test and read it back through A_Programmversion; an unmarked or missing file yields
// 0.0.0.0. The error-code tests are data driven. The text tests fill the struct with junk first,
// so truncation and zero padding become visible.
class PlattformTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;

private Q_SLOTS:
    void initTestCase() { Testprogramm_einrichten(); }
    void init() { u = std::make_unique<Testumgebung>(); }
    void cleanup() { u.reset(); }

    void echtesProgramm_traegtProjektversion()
    {
        // The built program must carry the project version that the build passes in.
        QCOMPARE(A_Programmversion(MH_PROGRAMM), QStringLiteral(MH_PROJEKTVERSION));
    }

    void versionsmarke_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("version");
        const QByteArray m = QByteArray("MHVER") + "SION=";
        QTest::newRow("leer") << QByteArray() << "0.0.0.0";
        QTest::newRow("ohne Marke") << QByteArray(5000, 'a') << "0.0.0.0";
        // A marker not followed by a number is skipped, and the search goes on to the next marker.
        QTest::newRow("Marke ohne Zahl") << (m + "abc" + m + "1.0.2.5") << "1.0.2.5";
        QTest::newRow("führende Nullen") << (m + "01.00.09.09") << "1.0.9.9";
        QTest::newRow("nur drei Teile") << (m + "1.0.2") << "0.0.0.0";
        // Marke über der Grenze zweier Leseblöcke
        QTest::newRow("Blockgrenze") << (QByteArray((1 << 20) - 7, 'z') + m + "1.1.0.0") << "1.1.0.0";
    }
    void versionsmarke()
    {
        QFETCH(QByteArray, inhalt);
        Datei_schreiben("prog", inhalt);
        QTEST(A_Programmversion("prog"), "version");
        QCOMPARE(A_Programmversion("fehlt"), QStringLiteral("0.0.0.0"));
    }

    void versionsmarke_Lesefehler_endetSuche()
    {
        // Ein Gerät, dessen Lesen scheitert, ohne je am Ende zu sein (wie eine defekte Platte)
        class Defekt : public QIODevice
        {
        public:
            // atEnd never turns true and every read fails, so the search has to stop on the failed
            // read instead of waiting for the end.
            bool atEnd() const override { return false; }
            qint64 size() const override { return 1 << 30; }

        protected:
            qint64 readData(char*, qint64) override { return -1; }
            qint64 writeData(const char*, qint64) override { return -1; }
        } defekt;
        QVERIFY(defekt.open(QIODevice::ReadOnly));
        QCOMPARE(Programmversion_aus(defekt), QStringLiteral("0.0.0.0"));
    }

    void fehlercodes_data()
    {
        QTest::addColumn<int>("fehler");
        QTest::addColumn<int>("zugriff");
        QTest::addColumn<int>("code");
        QTest::newRow("ENOENT") << ENOENT << 2 << 2;
        QTest::newRow("ENOTDIR") << ENOTDIR << 2 << 3;
        QTest::newRow("EMFILE") << EMFILE << 2 << 4;
        QTest::newRow("ENFILE") << ENFILE << 2 << 4;
        QTest::newRow("EACCES") << EACCES << 2 << 5;
        QTest::newRow("EPERM") << EPERM << 2 << 5;
        QTest::newRow("EAGAIN") << EAGAIN << 2 << 32;
        QTest::newRow("EBUSY") << EBUSY << 2 << 32;
        QTest::newRow("EINVAL") << EINVAL << 2 << 87;
        // For EIO the access kind decides the code: reading (0) gives 100, writing (1) gives 101.
        QTest::newRow("EIO lesen") << EIO << 0 << 100;
        QTest::newRow("EIO schreiben") << EIO << 1 << 101;
        QTest::newRow("ENOSPC") << ENOSPC << 1 << 101;
        QTest::newRow("EDQUOT") << EDQUOT << 1 << 101;
        QTest::newRow("EROFS") << EROFS << 1 << 150;
        QTest::newRow("EEXIST") << EEXIST << 2 << 183;
        // ELOOP has no entry of its own and is returned unchanged.
        QTest::newRow("ELOOP bleibt") << ELOOP << 2 << ELOOP;
        QTest::newRow("EISDIR") << EISDIR << 2 << 5;
        QTest::newRow("ENXIO") << ENXIO << 2 << 21;
        QTest::newRow("EPIPE") << EPIPE << 1 << 101;
        QTest::newRow("ECONNRESET") << ECONNRESET << 0 << 3;
    }
    void fehlercodes()
    {
        QFETCH(int, fehler);
        QFETCH(int, zugriff);
        QTEST(Fehlercode_aus_errno(fehler, static_cast<Zugriff>(zugriff)), "code");
    }

    void unbekannteSystemnummern_treffenKeinenTabellencode()
    {
        // Eine durchgereichte Nummer darf nie einen fremden deutschen Text bekommen
        const QList<int> tabelle{0, 2, 3, 4, 5, 6, 21, 32, 87, 100, 101, 102, 103, 104, 105, 150, 151, 152, 153,
                                 154, 155, 156, 157, 158, 159, 160, 161, 162, 183};
        // Only numbers that the mapping returns unchanged are checked here; mapped numbers are
        // covered by the data rows above.
        for (int e = 1; e < 134; ++e) {
            const int code = Fehlercode_aus_errno(e, Zugriff::Sonstiges);
            if (code == e && e != ENOENT && e != ESRCH) // ENOENT ist gewollt 2; ESRCH kommt bei Dateien nicht vor
                QVERIFY2(!tabelle.contains(code), qPrintable(QString::number(e)));
        }
    }

    void text_kuerztAnZeichengrenze()
    {
        Text<100> t;
        // Filling with 0x33 leaves junk in every byte, so the later check on zeichen[99] shows
        // that the unused tail is zeroed.
        std::memset(&t, 0x33, sizeof t);
        // 50 × "ä" (100 Bytes) passen genau; ein Zeichen mehr wird nicht halb gespeichert
        t = QString(50, QChar(0xE4));
        QCOMPARE(int(t.laenge), 100);
        // This string is 101 bytes in UTF-8 and is cut at the last whole character: 1 + 49 × 2 =
        // 99 bytes.
        t = QStringLiteral("a") + QString(50, QChar(0xE4));
        QCOMPARE(int(t.laenge), 99);
        QCOMPARE(t.text(), QStringLiteral("a") + QString(49, QChar(0xE4)));
        QCOMPARE(t.zeichen[99], '\0');
        // Vierbyte-Zeichen am Rand
        Text<5> k;
        // 'ab' plus a four-byte character needs 6 bytes; the character is dropped whole, which
        // leaves length 2 and three zero bytes.
        k = QStringLiteral("ab") + QString::fromUcs4(U"\U0001F600");
        QCOMPARE(int(k.laenge), 2);
        QCOMPARE(QByteArray(k.zeichen, 5), QByteArray("ab\0\0\0", 5));
    }

    void text_beschaedigteLaengeWirdBegrenzt()
    {
        Text<10> t;
        std::memcpy(t.zeichen, "0123456789", 10);
        // A length beyond the 10-byte buffer, as from a damaged record, is clamped by
        // gueltige_laenge, and text() then reads only those 10 bytes.
        t.laenge = 200;
        QCOMPARE(t.gueltige_laenge(), 10);
        QCOMPARE(t.text(), QStringLiteral("0123456789"));
    }
};

QTEST_GUILESS_MAIN(PlattformTest)
#include "plattform_test.moc"
