// Seiten in kal.dat: finden, Schablonen, Einsortieren, Listen, Volltextsuche, Farbwörter, Kürzen.
#include "calendar/kalender.h"
#include "common/datum.h"
#include "kalenderhilfe.h"
#include "storage/katalog.h"

#include <QFileInfo>
#include <QTest>

// A fresh Testumgebung is created before each test and destroyed after it, so no test sees
// another's kal.dat.
class KalenderTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;

private Q_SLOTS:
    void initTestCase() { Testprogramm_einrichten(); }
    void init() { u = std::make_unique<Testumgebung>(); }
    void cleanup() { u.reset(); }

    void speichern_sortiertEin_undUeberschreibtGleichesDatum()
    {
        Kal_schreiben({});
        QVERIFY(Kal_Open_RW());
        // The Seite entries are row, column, text, so row 13 column 2 ends up in Zelle[12][1].
        QVERIFY(Kal_Seite_speichern(Seite(20240310, {{1, 1, "zehnter"}})));
        QVERIFY(Kal_Seite_speichern(Seite(20240305, {{1, 1, "fünfter"}})));
        QVERIFY(Kal_Seite_speichern(Seite(20010101, {{13, 2, "blau"}})));
        QCOMPARE(Kal_Anzahl, 3);
        // A date already present is overwritten in place, so the count stays 3.
        QVERIFY(Kal_Seite_speichern(Seite(20240305, {{2, 3, "neu"}})));
        QCOMPARE(Kal_Anzahl, 3);
        Kal_Close();

        // Pages are inserted in date order, and the template date 1.1.2001 lands first although it
        // was saved last.
        QCOMPARE(Kal_Daten_auf_Platte(), (QList<int>{20010101, 20240305, 20240310}));
        QCOMPARE(Datei_lesen("kal.dat").size(), qsizetype(3 * sizeof(TKalRec)));
        const auto seiten = Kal_auf_Platte();
        QCOMPARE(seiten[1].Zelle[1][2].text(), QStringLiteral("neu"));
        // Overwriting replaces the whole page, so the earlier "fünfter" cell is gone.
        QVERIFY(seiten[1].Zelle[0][0].leer());
        QCOMPARE(seiten[2].Zelle[0][0].text(), QStringLiteral("zehnter"));
        QCOMPARE(seiten[0].Zelle[12][1].text(), QStringLiteral("blau"));
        QVERIFY(u->ui.meldungen().isEmpty());
    }

    // Viele Seiten: das Aufrücken geht über mehrere Leseblöcke
    void einfuegenVorne_rueckenAlleSeitenAuf()
    {
        QList<TKalRec> seiten;
        // Fifty pages, two days apart, starting at 1.1.2024.
        for (int i = 0; i < 50; ++i)
            seiten << Seite(A_Tage_addieren(20240101, 2 * i), {{48, 6, QString::number(i)}});
        Kal_schreiben(seiten);
        QVERIFY(Kal_Open_RW());
        QVERIFY(Kal_Seite_speichern(Seite(20231231, {{1, 1, "Silvester"}})));
        // 2.1.2024 falls between 1.1 and 3.1, so after "Silvester" it sits at index 2.
        QVERIFY(Kal_Seite_speichern(Seite(20240102, {{1, 1, "zweiter"}})));
        QCOMPARE(Kal_Anzahl, 52);
        Kal_Close();
        const auto platte = Kal_auf_Platte();
        QCOMPARE(platte.size(), 52);
        QCOMPARE(platte[0].Zelle[0][0].text(), QStringLiteral("Silvester"));
        QCOMPARE(platte[2].Zelle[0][0].text(), QStringLiteral("zweiter"));
        for (int i = 1; i < platte.size(); ++i)
            QVERIFY2(platte[i - 1].Datum < platte[i].Datum, qPrintable(QString::number(i)));
        // The last original page (i = 49) has moved up by two to index 51.
        QCOMPARE(platte[51].Zelle[47][5].text(), QStringLiteral("49"));
    }

    // Ein angeschnittener letzter Satz zählt nicht und wird vom nächsten Anhängen überdeckt
    void unvollstaendigesEnde_wirdUebergangen()
    {
        // 5000 extra bytes follow the two pages as an incomplete record.
        Kal_schreiben({Seite(20240301), Seite(20240302, {{1, 1, "Ausflug"}})}, QByteArray(5000, 'x'));
        QCOMPARE(Kal_Seitenliste(), (QStringList{"1.3.2024 (Fr)", "2.3.2024 (Sa)"}));
        // The trailing bytes are not searched either.
        QCOMPARE(Kal_Suchen("x"), QStringList());
        QVERIFY(Kal_Open_RW());
        QCOMPARE(Kal_Anzahl, 2);
        TKalRec s;
        QVERIFY(Kal_Seite_finden(20240302, s));
        QCOMPARE(s.Zelle[0][0].text(), QStringLiteral("Ausflug"));
        QVERIFY(Kal_Seite_speichern(Seite(20240310)));
        QVERIFY(Kal_Seite_speichern(Seite(20240305)));
        Kal_Close();
        QCOMPARE(Kal_Daten_auf_Platte(), (QList<int>{20240301, 20240302, 20240305, 20240310}));
        // The size of exactly four records shows that none of the extra bytes remain after the
        // fourth record.
        QCOMPARE(Datei_lesen("kal.dat").size(), qsizetype(4 * sizeof(TKalRec)));
        QVERIFY(u->ui.meldungen().isEmpty());
    }

    // Ungeordnete Datei (von Hand oder fremd beschädigt): kein Absturz, Regeln gelten wörtlich
    void ungeordneteSeiten()
    {
        Kal_schreiben({Seite(20240310), Seite(20240305, {{1, 1, "vorn"}}), Seite(20240320), Seite(20240305, {{1, 1, "hinten"}}),
                       Seite(20010101, {{1, 1, "rot"}})});
        // The day list keeps file order and leaves out the template page.
        QCOMPARE(Kal_Tagesliste(), (QStringList{"10.3.2024 (So)", "5.3.2024 (Di)", "20.3.2024 (Mi)", "5.3.2024 (Di)"}));
        QVERIFY(Kal_Open_RW());
        TKalRec s;
        // Seite finden liest von hinten: die letzte mit dem Datum gilt
        QVERIFY(Kal_Seite_finden(20240305, s));
        QCOMPARE(s.Zelle[0][0].text(), QStringLiteral("hinten"));
        // Schablonen werden nur vorn gesucht
        QVERIFY(!Kal_Schablone_finden(20010101, s));
        // A failed template search also clears the buffer's date.
        QCOMPARE(s.Datum, 0);
        // Einfügen vor der ersten späteren Seite; ein vorhandenes Datum wird dort überschrieben,
        // wo Seite finden es liest (die letzte), auch wenn es hinter einer späteren Seite steht
        QVERIFY(Kal_Seite_speichern(Seite(20240307)));
        // Inserting 7.3 went before 10.3, the first later page, at index 0; the 5.3 overwrite then
        // hits the second 5.3 (now index 4), so the count grows only once, from 5 to 6.
        QVERIFY(Kal_Seite_speichern(Seite(20240305, {{1, 1, "neu"}})));
        QCOMPARE(Kal_Anzahl, 6);
        QVERIFY(Kal_Seite_finden(20240305, s));
        QCOMPARE(s.Zelle[0][0].text(), QStringLiteral("neu"));
        Kal_Close();
        QCOMPARE(Kal_Daten_auf_Platte(), (QList<int>{20240307, 20240310, 20240305, 20240320, 20240305, 20010101}));
        QCOMPARE(Kal_auf_Platte()[2].Zelle[0][0].text(), QStringLiteral("vorn"));
        QCOMPARE(Kal_auf_Platte()[4].Zelle[0][0].text(), QStringLiteral("neu"));
    }

    void seiteFinden_nichtGefunden_leertPuffer()
    {
        Kal_schreiben({Seite(20240305, {{1, 1, "da"}})});
        QVERIFY(Kal_Open_Read());
        TKalRec s = Seite(20240306, {{1, 1, "alt"}});
        // A non-zero reserve byte shows that a miss resets the whole record, not just the date and
        // cells.
        s.Reserve[0] = 9;
        QVERIFY(!Kal_Seite_finden(20240306, s));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&s), sizeof s), Seiten_bytes({TKalRec::leer()}));
        Kal_Close();
    }

    void schablonen_data()
    {
        QTest::addColumn<int>("gesucht");
        QTest::addColumn<bool>("gefunden");
        QTest::newRow("erste") << 20010101 << true;
        QTest::newRow("über andere hinweg") << 20010105 << true;
        QTest::newRow("fehlt") << 20010102 << false;
        QTest::newRow("hinter erster Tagesseite") << 20010107 << false;
    }
    void schablonen()
    {
        QFETCH(int, gesucht);
        QFETCH(bool, gefunden);
        // Three pages from the template week, then a later day page, then 7.1.2001 behind it.
        Kal_schreiben({Seite(20010101, {{1, 1, "gelb"}}), Seite(20010105, {{2, 2, "grau"}}), Seite(20020101),
                       Seite(20010107, {{3, 3, "rot"}})});
        QVERIFY(Kal_Open_Read());
        // The buffer starts with leftover content to check that it is reset on a miss.
        TKalRec s = Seite(1, {{1, 1, "Rest"}});
        QCOMPARE(Kal_Schablone_finden(gesucht, s), gefunden);
        QCOMPARE(s.Datum, gefunden ? gesucht : 0);
        if (!gefunden)
            QVERIFY(s.Zelle[0][0].leer());
        Kal_Close();
    }

    void schablonendatum_data()
    {
        QTest::addColumn<int>("datum");
        QTest::addColumn<int>("schablone");
        // Each date maps to the template page of its weekday: Monday 4.3.2024 maps to 1.1.2001 and
        // Sunday 10.3.2024 to 7.1.2001. A template date maps to itself, while 0 and an impossible
        // date give 0.
        QTest::newRow("Montag") << 20240304 << 20010101;
        QTest::newRow("Dienstag") << 20240305 << 20010102;
        QTest::newRow("Sonntag") << 20240310 << 20010107;
        QTest::newRow("Schablone selbst") << 20010103 << 20010103;
        QTest::newRow("kein Datum") << 0 << 0;
        QTest::newRow("31. Februar") << 20240231 << 0;
    }
    void schablonendatum()
    {
        QFETCH(int, datum);
        QFETCH(int, schablone);
        QCOMPARE(Kal_Schablonendatum(datum), schablone);
    }

    void listen()
    {
        Kal_schreiben({});
        QCOMPARE(Kal_Seitenliste(), QStringList());
        QCOMPARE(Kal_Tagesliste(), QStringList());
        Kal_schreiben({Seite(20010101), Seite(20010107), Seite(20010615), Seite(20240305)});
        // Pages of the template week carry "Farbschablone"; the day list omits them but keeps
        // 15.6.2001.
        QCOMPARE(Kal_Seitenliste(), (QStringList{"1.1.2001 Farbschablone (Mo)", "7.1.2001 Farbschablone (So)", "15.6.2001 (Fr)",
                                                 "5.3.2024 (Di)"}));
        QCOMPARE(Kal_Tagesliste(), (QStringList{"15.6.2001 (Fr)", "5.3.2024 (Di)"}));
        // Building the lists leaves the file closed again.
        QVERIFY(!Kal_Datei.offen());
    }

    void suche_data()
    {
        QTest::addColumn<QString>("begriff");
        QTest::addColumn<QStringList>("treffer");
        // The search is case-sensitive and matches substrings. Hits are dates without a weekday,
        // one per page even when it has several matching cells (6.3.2024 has three). The 2001
        // pages that contain "Arzt" do not appear; the first hit is 1.1.2002.
        QTest::newRow("genaue Schreibung") << "Arzt" << QStringList{"1.1.2002", "6.3.2024"};
        QTest::newRow("klein") << "arzt" << QStringList{"5.3.2024"};
        QTest::newRow("Teiltext") << "rzt" << QStringList{"1.1.2002", "5.3.2024", "6.3.2024"};
        QTest::newRow("Spalte 7 wird durchsucht") << "intern" << QStringList{"7.3.2024"};
        QTest::newRow("Umlaut genau") << "übung" << QStringList{"7.3.2024"};
        QTest::newRow("Umlaut groß") << "Übung" << QStringList{};
        QTest::newRow("leer findet nichts") << "" << QStringList{};
        QTest::newRow("nicht vorhanden") << "Zoo" << QStringList{};
    }
    void suche()
    {
        QFETCH(QString, begriff);
        QFETCH(QStringList, treffer);
        Kal_schreiben({Seite(20010102, {{1, 1, "Arzt"}}), Seite(20010615, {{1, 1, "Arzt"}}), Seite(20011231, {{5, 5, "Arzt"}}),
                       Seite(20020101, {{48, 6, "Arzt"}}), Seite(20240305, {{1, 1, "arzt"}}),
                       Seite(20240306, {{3, 1, "Arzt Müller"}, {10, 4, "Arzt"}, {20, 7, "Arzt"}}),
                       Seite(20240307, {{2, 7, "intern"}, {4, 2, "Turnübung"}})});
        // Preset to true to prove that a completed search resets it.
        bool abgebrochen = true;
        QCOMPARE(Kal_Suchen(begriff, &abgebrochen), treffer);
        QVERIFY(!abgebrochen);
        QVERIFY(!Kal_Datei.offen());
        QVERIFY(u->ui.meldungen().isEmpty());
    }

    void suche_ohneDatei_bricht_ab()
    {
        bool abgebrochen = false;
        QCOMPARE(Kal_Suchen("Arzt", &abgebrochen), QStringList());
        QVERIFY(abgebrochen);
        QCOMPARE(u->ui.texte(Ereignis::Fehler).size(), 1);
        QVERIFY(u->ui.texte(Ereignis::Fehler).first().startsWith("Kalender-Datei: Fehler beim Öffnen"));
        // A missing kal.dat aborts with one error message and does not create the file.
        QVERIFY(!QFileInfo::exists("kal.dat")); // Lesen legt nichts an
    }

    void farbwoerter_data()
    {
        QTest::addColumn<QString>("wort");
        QTest::addColumn<QColor>("farbe");
        QTest::newRow("grün") << "grün" << QColor(0xA4, 0xFF, 0xA4);
        QTest::newRow("purpur") << "purpur" << QColor(0xFF, 0xA8, 0xFF);
        QTest::newRow("olive") << "olive" << QColor(0xD5, 0xD5, 0x00);
        QTest::newRow("gelb") << "gelb" << QColor(0xFF, 0xFF, 0x8A);
        QTest::newRow("blau") << "blau" << QColor(0xA4, 0xFF, 0xFF);
        QTest::newRow("grau") << "grau" << QColor(0xDB, 0xDB, 0xDB);
        QTest::newRow("rot") << "rot" << QColor(0xFF, 0x82, 0x82);
        // Only the exact lower-case words give a colour; case, spaces, spelling without umlaut or
        // unknown words give an invalid QColor.
        QTest::newRow("groß geschrieben") << "Blau" << QColor();
        QTest::newRow("mit Leerzeichen") << "rot " << QColor();
        QTest::newRow("ohne Umlaut") << "gruen" << QColor();
        QTest::newRow("unbekannt") << "lila" << QColor();
        QTest::newRow("leer") << "" << QColor();
    }
    void farbwoerter()
    {
        QFETCH(QString, wort);
        QFETCH(QColor, farbe);
        QCOMPARE(Kal_Farbe(wort), farbe);
    }

    void kuerzen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ergebnis");
        // The cell limit is 35 UTF-8 bytes, cut at a character boundary: ä takes 2 bytes, so 17
        // fit (34 bytes; 18 would need 36), 17 ü plus "x" is exactly 35 and stays, and € takes 3
        // bytes, so 11 fit (33 bytes).
        QTest::newRow("35 Bytes bleiben") << QString(35, 'a') << QString(35, 'a');
        QTest::newRow("40 Buchstaben") << QString(40, 'b') << QString(35, 'b');
        QTest::newRow("40 Umlaute") << QString(40, QChar(0xE4)) << QString(17, QChar(0xE4));
        QTest::newRow("Umlaut genau an der Grenze") << QString(17, QChar(0xFC)) + "x" << QString(17, QChar(0xFC)) + "x";
        QTest::newRow("Euro-Zeichen") << QString(12, QChar(0x20AC)) << QString(11, QChar(0x20AC));
    }
    void kuerzen()
    {
        QFETCH(QString, text);
        QFETCH(QString, ergebnis);
        bool gekuerzt = false;
        QCOMPARE(Kal_Zelle_kuerzen(text, &gekuerzt), ergebnis);
        // The flag is set exactly when the text changed.
        QCOMPARE(gekuerzt, text != ergebnis);
        QVERIFY(ergebnis.toUtf8().size() <= 35);
    }
};

QTEST_MAIN(KalenderTest)
#include "kalender_test.moc"
