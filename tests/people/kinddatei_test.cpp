// Kinderordner, Zählung, Nummer für neue Kinder, Satz schreiben und lesen.
#include "people/kinddatei.h"
#include "storage/saetze.h"
#include "testumgebung.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

class KinddateiTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;

private Q_SLOTS:
    void initTestCase() { Testprogramm_einrichten(); }
    // Each test starts with a fresh environment, so child folders created by one test are not seen
    // by the next.
    void init() { u = std::make_unique<Testumgebung>(); }
    void cleanup() { u.reset(); }

    void zaehlen_nurZiffernordner()
    {
        QCOMPARE(Adr_Anzahl_Ermitteln(), 0);
        QCOMPARE(Adr_Neue_Nummer(), 1);
        // Only directories whose names consist solely of digits count: 00001, 00002, 00003 and
        // 123456 make 4. "0012a", "texte" and "hilfe" do not.
        for (const char* n : {"00001", "00002", "00003", "0012a", "texte", "hilfe", "123456"})
            QVERIFY(QDir().mkdir(n));
        Datei_schreiben("00009", "keine Ordner"); // Datei mit Ziffernnamen zählt nicht
        QCOMPARE(Adr_Anzahl_Ermitteln(), 4);
        // Folder names are padded to five digits with leading zeros. Longer numbers stay as they
        // are, and the separator is appended.
        QCOMPARE(Adr_Ordner(7), QStringLiteral("00007") + QDir::separator());
        QCOMPARE(Adr_Ordner(123456), QStringLiteral("123456") + QDir::separator());
    }

    void neueNummer_ueberschreibtNieEinBestehendesKind()
    {
        // Ordner 00002 von Hand entfernt: Anzahl 2, aber 00003 ist belegt
        for (const char* n : {"00001", "00003"})
            QVERIFY(QDir().mkdir(n));
        QCOMPARE(Adr_Anzahl_Ermitteln(), 2);
        // The new number is the first free number (2), not the count plus one (3), which is
        // already taken.
        QCOMPARE(Adr_Neue_Nummer(), 2);
        QVERIFY(QDir().mkdir("00002"));
        // Once 1 to 3 are all taken, the next free number is 4.
        QCOMPARE(Adr_Neue_Nummer(), 4);
        // abweichende Schreibweise "5" zählt mit, belegt aber nicht 00005
        QVERIFY(QDir().mkdir("5"));
        QVERIFY(QDir().mkdir("00004"));
        QCOMPARE(Adr_Anzahl_Ermitteln(), 5);
        // "5" counts as a child folder, but because 00005 does not exist, 5 is still free.
        QCOMPARE(Adr_Neue_Nummer(), 5); // 00005 gibt es nicht: die Lücke wird geschlossen
    }

    void satz_schreibenUndLesen_ReserveBleibt()
    {
        TAdrRec s = TAdrRec::leer();
        // Every byte is set to 0x5a first, so each field below can only have its expected value
        // because Adr_Initialisieren reset it.
        std::memset(&s, 0x5a, sizeof s);
        s.Gruppe = QStringLiteral("Igel");
        Adr_Initialisieren(s);
        QCOMPARE(s.Reserve1, 0);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(s.Reserve2[i], -1);
        QCOMPARE(s.Geschlecht, ' ');
        QCOMPARE(s.Gruppe.text(), QStringLiteral("Igel")); // Gruppe bleibt
        QVERIFY(s.VorName.leer() && s.Anmerkung3.leer() && s.Land2.leer());
        // Sixty "ü" take 120 bytes in UTF-8. The assignment cuts the text to 100 bytes at a
        // character boundary, leaving 50 characters.
        s.VorName = QString(60, QChar(0xFC)); // 120 Bytes Umlaute
        s.NachName = QStringLiteral("Berg");
        s.PLZ1 = 101067;

        QVERIFY(Adr_Open_RW(1));
        QVERIFY(Adr_Schreiben(1, s));
        Adr_Close();
        // adr.dat holds exactly one record, and its bytes equal the record in memory.
        QCOMPARE(QFileInfo("00001/adr.dat").size(), qint64(sizeof(TAdrRec)));
        const QByteArray bytes = Datei_lesen("00001/adr.dat");
        QCOMPARE(bytes, QByteArray(reinterpret_cast<const char*>(&s), sizeof s));
        // Versatz 14: fünfmal -1, Versatz 6: 0
        QCOMPARE(bytes.mid(14, 20), QByteArray(20, '\xff'));
        QCOMPARE(bytes.mid(6, 4), QByteArray(4, '\0'));

        TAdrRec r;
        QVERIFY(Adr_Einmal_Lesen(1, r));
        QCOMPARE(r.VorName.text(), QString(50, QChar(0xFC))); // auf 100 Bytes an Zeichengrenze
        // Last name first joins with ", ". The list entry appends " [1]" to the first-name-first
        // form.
        QCOMPARE(Adr_Name_Nachname_zuerst(r), QString("Berg, ") + QString(50, QChar(0xFC)));
        QCOMPARE(Adr_Listeneintrag(Adr_Name_Vorname_zuerst(r), 1), QString(50, QChar(0xFC)) + " Berg [1]");
        QVERIFY(u->ui.meldungen().isEmpty());
    }

    void name101Bytes_wirdAuf100Gekuerzt()
    {
        TAdrRec s = TAdrRec::leer();
        s.VorName = QString(101, QLatin1Char('x'));
        // The length byte shows 100: assignment drops everything beyond 100 bytes.
        QCOMPARE(int(s.VorName.laenge), 100);
        QCOMPARE(s.VorName.text(), QString(100, QLatin1Char('x')));
    }

    void fehlendeOderKurzeAdrDat_Lesefehler()
    {
        QVERIFY(QDir().mkdir("00003"));
        TAdrRec r;
        // A child folder without adr.dat gives an open error, and reading does not create the
        // file.
        QVERIFY(!Adr_Einmal_Lesen(3, r));
        QVERIFY(!QFileInfo::exists("00003/adr.dat")); // Lesen legt nichts an
        QVERIFY(QDir().mkdir("00004"));
        // 2590 bytes are fewer than one record, so reading fails with a read error. The file keeps
        // its size and is left closed.
        Datei_schreiben("00004/adr.dat", QByteArray(2590, 'a'));
        QVERIFY(!Adr_Einmal_Lesen(4, r));
        QCOMPARE(u->ui.meldungen(), (QStringList{"Adr_Open_Proc: Kinder-Datei adr.dat: Fehler beim Öffnen",
                                                 "Kinder-Datei adr.dat: Fehler beim Lesen!"}));
        QCOMPARE(QFileInfo("00004/adr.dat").size(), 2590); // nichts verändert
        QVERIFY(!Adr_Datei.offen());
    }

    void oeffnen_Fehlermeldungen()
    {
        // Number 0 is refused outright. Reading a missing child neither opens nor creates its
        // folder.
        QVERIFY(!Adr_Open_Read(0));
        QVERIFY(!Adr_Open_Read(2)); // fehlt: Lesen legt nichts an
        QVERIFY(!QFileInfo::exists("00002"));
        // Opening for writing creates folder 00002. A second open while it is still open fails and
        // names the new number 5.
        QVERIFY(Adr_Open_RW(2));
        QVERIFY(!Adr_Open_RW(5));
        Adr_Close();
        TAdrRec r = TAdrRec::leer();
        // After Adr_Close, writing fails, because Adr_Schreiben needs an open file.
        QVERIFY(!Adr_Schreiben(2, r));
        // A plain file named 00006 blocks creating the folder, so opening for writing fails. The
        // five messages must appear in exactly this order.
        Datei_schreiben("00006", "ich bin eine Datei");
        QVERIFY(!Adr_Open_RW(6));
        QCOMPARE(u->ui.meldungen(), (QStringList{"Adr_Open_Proc: Adr_N=0 ungültig!",
                                                 "Adr_Open_Proc: Kinder-Datei adr.dat: Fehler beim Öffnen",
                                                 "Adr_Open_Proc: Datei adr.dat ist bereits geöffnet. Adr_N=5",
                                                 "Adr_Datei nicht offen",
                                                 "Adr_Open_Proc: Subordner 00006" + QString(QDir::separator())
                                                     + " kann nicht angelegt werden."}));
    }

    void plzAnzeige_data()
    {
        QTest::addColumn<int>("plz");
        QTest::addColumn<QString>("text");
        // The values 0 and 100000 show an empty postcode. 101067 drops the leading 1 to give
        // "01067", 1234 is padded to "01234", and 80331 stays as it is.
        QTest::newRow("0") << 0 << "";
        QTest::newRow("100000") << 100000 << "";
        QTest::newRow("101067") << 101067 << "01067";
        QTest::newRow("1234") << 1234 << "01234";
        QTest::newRow("80331") << 80331 << "80331";
    }
    void plzAnzeige()
    {
        QFETCH(int, plz);
        // QTEST compares the result with the "text" column of the current row.
        QTEST(Adr_PLZ_Text(plz), "text");
    }

    void vertragsadresse_nachBit1()
    {
        TAdrRec s = TAdrRec::leer();
        s.NachName1 = QStringLiteral("Berg");
        s.Ort1 = QStringLiteral("Dresden");
        s.NachName2 = QStringLiteral("Tal");
        s.Ort2 = QStringLiteral("Leipzig");
        s.PLZ2 = 4109;
        // Without flags, the contract address is the first parent's.
        QCOMPARE(Adr_Vertragsadresse(s).NachName, QStringLiteral("Berg"));
        // Bit 1 selects the second parent, and the extra bit 16 does not change that. Name, city
        // and postcode all come from the second address.
        s.Flags = 1 | 16;
        const auto a = Adr_Vertragsadresse(s);
        QCOMPARE(a.NachName, QStringLiteral("Tal"));
        QCOMPARE(a.Ort, QStringLiteral("Leipzig"));
        QCOMPARE(a.PLZ, 4109);
    }
};

// No widgets are used here, so a GUI-less application object is enough.
QTEST_GUILESS_MAIN(KinddateiTest)
#include "kinddatei_test.moc"
