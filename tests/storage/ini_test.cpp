// Ini-Dateien nach Windows-Regeln und das Lesen einzelner Werte aus dem Arbeitsordner.
#include "storage/ini.h"
#include "storage/einstellungen.h"
#include "testumgebung.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Each test gets a fresh Testumgebung in init, which cleanup drops again, so an mh.ini written by
// one test is not seen by the next. Relative names such as mh.ini resolve against the current
// folder.
class IniTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;

private Q_SLOTS:
    void initTestCase() { Testprogramm_einrichten(); }
    void init() { u = std::make_unique<Testumgebung>(); }
    void cleanup() { u.reset(); }

    // All rows but the last three share one file. It mixes CRLF and bare LF line ends and has a
    // leading comment line and a commented-out Drucker key. It also has a key with blanks around
    // name and value, and a second section. Most rows spell section and key in a different case
    // from the file.
    void windowsRegeln_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("abschnitt");
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QString>("erwartet");
        QTest::addColumn<bool>("vorhanden");
        const QByteArray datei = "; Kommentar\r\n[Allgemein]\r\n  Drucker =  HP LaserJet 4  \r\n"
                                 ";Drucker=auskommentiert\r\nPDFCreator=ja\r\nLeer=\r\nPfad=\"C:\\Kita\"\r\n"
                                 "Text=a;b\r\n[Zweiter]\nDrucker=anders\n";
        // The expected value has no outer blanks, so the lookup ignores case in section and key
        // and trims the value. The commented-out Drucker line does not override the real one.
        QTest::newRow("Name ohne Groß/klein") << datei << "allgemein" << "DRUCKER" << "HP LaserJet 4" << true;
        QTest::newRow("Wert getrimmt") << datei << "Allgemein" << "Drucker" << "HP LaserJet 4" << true;
        QTest::newRow("zweiter Abschnitt") << datei << "zweiter" << "drucker" << "anders" << true;
        QTest::newRow("leerer Wert") << datei << "Allgemein" << "Leer" << "" << true;
        QTest::newRow("fehlender Schlüssel") << datei << "Allgemein" << "Dir" << "" << false;
        QTest::newRow("fehlender Abschnitt") << datei << "Nirgends" << "Drucker" << "" << false;
        // The surrounding quotes are expected to be stripped. In the next row a semicolon inside a
        // value stays part of it, so only a semicolon at line start marks a comment.
        QTest::newRow("Anführungszeichen") << datei << "Allgemein" << "Pfad" << "C:\\Kita" << true;
        QTest::newRow("Semikolon im Wert") << datei << "Allgemein" << "Text" << "a;b" << true;
        QTest::newRow("Umlaute UTF-8") << QByteArray("[A]\nOrt=Köln\n") << "A" << "Ort" << "Köln" << true;
        // Byte 0xF6 on its own is not valid UTF-8, yet the same text as in the UTF-8 row is
        // expected, so the reader is expected to fall back to Latin-1.
        QTest::newRow("Umlaute Latin-1") << QByteArray("[A]\nOrt=K\xf6ln\n") << "A" << "Ort" << "Köln" << true;
        // A key written before the first section header belongs to no section, so asking for it
        // under A finds nothing.
        QTest::newRow("vor erstem Abschnitt") << QByteArray("Drucker=x\n[A]\n") << "A" << "Drucker" << "" << false;
    }
    void windowsRegeln()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, abschnitt);
        QFETCH(QString, schluessel);
        QFETCH(QString, erwartet);
        QFETCH(bool, vorhanden);
        Datei_schreiben("mh.ini", inhalt);
        QString wert;
        // da starts at the opposite of the expected value, so the check below fails unless
        // Ini_Text_Lesen writes the flag. For example, in the fehlender Schlüssel row da starts
        // true and must come back false.
        bool da = !vorhanden;
        // The call is expected to return true for a missing key or section too. Only a file that
        // cannot be read gives false, as unlesbareDatei_Meldung shows.
        QVERIFY(Ini_Text_Lesen("mh.ini", abschnitt, schluessel, wert, &da));
        QCOMPARE(wert, erwartet);
        QCOMPARE(da, vorhanden);
        // No row may show a message to the user, the missing-key and missing-section rows
        // included.
        QVERIFY(u->ui.meldungen().isEmpty());
    }

    void fehlendeDatei_istLeer()
    {
        // wert is preset to prove that a missing file clears the output to an empty string rather
        // than leaving it untouched. The optional flag argument is left out here.
        QString wert = "x";
        QVERIFY(Ini_Text_Lesen("mh.ini", "Allgemein", "Dir", wert));
        QCOMPARE(wert, QString());
        QVERIFY(u->ui.meldungen().isEmpty());
    }

    void unlesbareDatei_Meldung()
    {
        QVERIFY(QDir().mkdir("mh.ini")); // ein Ordner dieses Namens lässt sich nicht lesen
        QString wert;
        QVERIFY(!Ini_Text_Lesen("mh.ini", "Allgemein", "Dir", wert));
        // On a read failure the output holds an ERROR text naming section and key. Exactly one
        // message names the absolute path, built from the current folder with native separators.
        QCOMPARE(wert, QStringLiteral("ERROR: [Allgemein] Dir"));
        QCOMPARE(u->ui.meldungen(), QStringList{"Fehler beim Öffnen von " + QDir::toNativeSeparators(QDir::currentPath() + "/") + "mh.ini"});
    }

    void generalschluessel()
    {
        QCOMPARE(Generalschluessel(), GeneralschluesselVorgabe); // ohne mh.ini der alte
        Datei_schreiben("mh.ini", "[Allgemein]\nGeneralschluessel=Mond#9\n");
        QCOMPARE(Generalschluessel(), QStringLiteral("Mond#9"));
        QVERIFY(QFile::remove("mh.ini"));
        QVERIFY(QDir().mkdir("mh.ini")); // da, aber nicht lesbar: kein Schlüssel
        // Unlike a missing file, an unreadable mh.ini gives an empty key instead of the default.
        QCOMPARE(Generalschluessel(), QString());
    }

    // Only entries with an http, https or file scheme are expected to be taken, and each gets a
    // trailing slash if it has none. Entries that look like command-line switches, use other
    // schemes, have no scheme, or are http without a host fall back to the default.
    void webadresse_data()
    {
        QTest::addColumn<QByteArray>("eintrag");
        QTest::addColumn<QString>("adresse");
        const QString vorgabe = "https://mondhaus.example.org/";
        QTest::newRow("fehlt") << QByteArray() << vorgabe;
        QTest::newRow("https") << QByteArray("https://kita.example.de/mh") << "https://kita.example.de/mh/";
        QTest::newRow("http") << QByteArray("http://kita.example.de/") << "http://kita.example.de/";
        QTest::newRow("file") << QByteArray("file:///srv/mh/web") << "file:///srv/mh/web/";
        QTest::newRow("Schalter") << QByteArray("--new-window=x") << vorgabe;
        QTest::newRow("Schalter mit Schema") << QByteArray("-https://x.example") << vorgabe;
        QTest::newRow("anderes Schema") << QByteArray("javascript:alert(1)") << vorgabe;
        QTest::newRow("ohne Schema") << QByteArray("kita.example.de") << vorgabe;
        QTest::newRow("http ohne Rechner") << QByteArray("http:-x") << vorgabe;
    }
    void webadresse()
    {
        QFETCH(QByteArray, eintrag);
        // An empty entry means no mh.ini is written at all, which must also give the default.
        if (!eintrag.isEmpty())
            Datei_schreiben("mh.ini", "[Allgemein]\nWebadresse=" + eintrag + "\n");
        QTEST(Hersteller_Webadresse(), "adresse");
    }

    // Setting a section and key pair again replaces its value in place. The fourth call therefore
    // changes the first key's value without adding or moving a key, and the order seen after
    // reloading is the order of first insertion.
    void schreibenUndWiederLesen()
    {
        IniDatei ini;
        ini.setzen("10.12.2026", "14:05:33", "Kinderdaten geändert = 3");
        ini.setzen("10.12.2026", "14:05:34", "zweite");
        ini.setzen("11.12.2026", "08:00:00", "dritte");
        ini.setzen("10.12.2026", "14:05:33", "ersetzt");
        QVERIFY(ini.speichern("chronik.txt"));
        IniDatei wieder;
        QVERIFY(wieder.laden("chronik.txt"));
        QCOMPARE(wieder.abschnitte(), (QStringList{"10.12.2026", "11.12.2026"}));
        QCOMPARE(wieder.schluessel("10.12.2026"), (QStringList{"14:05:33", "14:05:34"}));
        QCOMPARE(wieder.wert("10.12.2026", "14:05:33"), QStringLiteral("ersetzt"));
        // The saved file is expected to use CRLF line ends.
        QVERIFY(Datei_lesen("chronik.txt").contains("\r\n"));
    }

    // Werte, die das Lesen sonst verkürzt, bleiben beim Neuschreiben gleich
    void wertBleibtBeimNeuschreiben_data()
    {
        QTest::addColumn<QString>("wert");
        // Each row is a value the reader would trim or unquote if it stood bare in the file.
        // Saving must therefore encode it so that reading returns it unchanged.
        QTest::newRow("Anführungszeichen außen") << "\"Laterne\"";
        QTest::newRow("Hochkommas außen") << "'a'";
        QTest::newRow("Leerzeichen am Rand") << " , ";
        QTest::newRow("Leerzeichen hinten") << "Ende ";
        QTest::newRow("ein Anführungszeichen") << "\"";
        QTest::newRow("innen") << "a \"b\" c";
    }
    void wertBleibtBeimNeuschreiben()
    {
        QFETCH(QString, wert);
        IniDatei ini;
        ini.setzen("A", "x", wert);
        QVERIFY(ini.speichern("t.ini"));
        // Two load-and-save rounds check that the value also survives being rewritten from what
        // was read back, so any quoting neither piles up nor gets lost.
        for (int runde = 0; runde < 2; ++runde) {
            IniDatei wieder;
            QVERIFY(wieder.laden("t.ini"));
            QCOMPARE(wieder.wert("A", "x"), wert);
            QVERIFY(wieder.speichern("t.ini"));
        }
    }
};

QTEST_GUILESS_MAIN(IniTest)
#include "ini_test.moc"
