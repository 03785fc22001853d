// CSV-Export: Zeilen Byte für Byte, Gruppenauswahl, Meldungen, Menüpunkte im Hauptfenster.
#include "people/csvexport.h"
#include "people/kinddatei.h"
#include "shell/kinderfenster.h"
#include "storage/saetze.h"
#include "testumgebung.h"
#include "zustand/programmzustand.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <functional>

namespace {
// Reads one child's record, applies the change and writes it back. A failing QVERIFY in here only
// returns from this helper. The failure is still recorded, but the calling test keeps running.
void kind_aendern(int nr, const std::function<void(TAdrRec&)>& aenderung)
{
    TAdrRec k;
    QVERIFY(Adr_Einmal_Lesen(nr, k));
    aenderung(k);
    // Adr_Schreiben needs the file opened with Adr_Open_RW first: without that it fails with
    // "Adr_Datei nicht offen". Adr_Close then frees the file for the next child.
    QVERIFY(Adr_Open_RW(nr));
    QVERIFY(Adr_Schreiben(nr, k));
    Adr_Close();
}

// The header line: fields separated by "|", a trailing "|" after the last field, and CRLF line
// ends. Every data line follows the same layout.
const QByteArray Kopf = "Nr|Vorname|Nachname|ElternVorname|ElternNachname|Strasse|Land|PLZ|Ort|Tel|EMail|GebDatum|Sex|"
                        "Datum aufgen.|inaktiv|\r\n";
// Child 1: postcode 101067 is exported as "01067", and the birth date 20190307 as "07.03.2019".
// Admission date and inactive flag are empty, and Zusatz1 is not exported at all.
const QByteArray Zeile1 = "1|Anna|Berg|Maria|Berg|Hauptstraße 1|D|01067|Dresden|0351 123|m@berg.de|07.03.2019|W|||\r\n";
// Child 2: the parent is Paul Zwei from the second address, because Flags bit 1 is set. "A|B"
// becomes "A B" and "Weg\r\n2" becomes "Weg  2", one space for each of CR and LF. Sex 0 is written
// as a space, and Deaktiviert is exported as "X".
const QByteArray Zeile2 = "2|Ben|A B|Paul|Zwei|Weg  2|A|12345|Wien|||| ||X|\r\n";
// Child 3 has no parent data. The date passed to Kind_schreiben appears in the admission column as
// "01.08.2024", and the sex shows as a space.
const QByteArray Zeile3 = "3|Cem|Ohne|||||||||| |01.08.2024||\r\n";
} // namespace

class CsvExportTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;

    // Builds three children with the groups "A", "AB" and none. "AB" does not match a filter of
    // "A", which shows that group selection is an exact match.
    void drei_kinder()
    {
        Kind_schreiben(1, "Anna", "Berg", "A", 0, 20190307);
        kind_aendern(1, [](TAdrRec& k) {
            k.VorName1 = QStringLiteral("Maria");
            k.NachName1 = QStringLiteral("Berg");
            k.Strasse1 = QStringLiteral("Hauptstraße 1");
            k.Land1 = QStringLiteral("D");
            k.PLZ1 = 101067; // "01067"
            k.Ort1 = QStringLiteral("Dresden");
            k.Tel1 = QStringLiteral("0351 123");
            k.EMail1 = QStringLiteral("m@berg.de");
            k.Geschlecht = 'W';
            k.Zusatz1 = QStringLiteral("nicht exportiert");
        });
        // Elternteil 2 ist Vertragspartner; "|" und ein Zeilenumbruch werden Leerzeichen
        Kind_schreiben(2, "Ben", "A|B", "AB");
        kind_aendern(2, [](TAdrRec& k) {
            k.Flags = 1;
            k.VorName1 = QStringLiteral("Erste");
            k.VorName2 = QStringLiteral("Paul");
            k.NachName2 = QStringLiteral("Zwei");
            // Both CR and LF must turn into spaces, otherwise they would break the CSV line in
            // two.
            k.Strasse2 = QStringLiteral("Weg\r\n2");
            k.Land2 = QStringLiteral("A");
            k.PLZ2 = 12345;
            k.Ort2 = QStringLiteral("Wien");
            k.Geschlecht = 0;
            k.Deaktiviert = 1;
        });
        Kind_schreiben(3, "Cem", "Ohne", QString(), 20240801);
    }

private Q_SLOTS:
    void initTestCase() { Testprogramm_einrichten(); }
    void init()
    {
        u = std::make_unique<Testumgebung>();
        // Admin mode is switched on before each test, because the menu test turns it off and the
        // global would otherwise carry over.
        AdminModus = true;
    }
    void cleanup() { u.reset(); }

    void exportieren_data()
    {
        QTest::addColumn<QString>("gruppe");
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<int>("anzahl");
        // An empty group selects every child. The message always states the number of exported
        // lines, without the header.
        QTest::newRow("alle") << QString() << Kopf + Zeile1 + Zeile2 + Zeile3 << 3;
        QTest::newRow("Gruppe A genau") << "A" << Kopf + Zeile1 << 1;
        // An unknown group still writes the header, and the count is 0.
        QTest::newRow("unbekannte Gruppe") << "X" << Kopf << 0;
    }

    void exportieren()
    {
        QFETCH(QString, gruppe);
        QFETCH(QByteArray, datei);
        QFETCH(int, anzahl);
        drei_kinder();
        // The old file is longer than the new content. Equality afterwards shows the file is
        // rewritten from scratch, not overwritten in place with old bytes left at the end.
        Datei_schreiben("adr.csv", "alte Datei, viel länger als die neue ...........................................");
        A_Export_CSV(gruppe);
        QCOMPARE(Datei_lesen("adr.csv"), datei);
        QCOMPARE(u->ui.meldungen(), QStringList{QStringLiteral("Es wurden %1 Adressen in Datei adr.csv exportiert.").arg(anzahl)});
        // The pattern "adr.csv*" would also catch any leftover file with a suffix, such as a
        // temporary file.
        QCOMPARE(QDir().entryList({"adr.csv*"}, QDir::Files), QStringList{"adr.csv"}); // keine Zwischendatei
    }

    void ohne_kinder_nur_kopf()
    {
        A_Export_CSV(QString());
        QCOMPARE(Datei_lesen("adr.csv"), Kopf);
        QCOMPARE(u->ui.meldungen(), QStringList{"Es wurden 0 Adressen in Datei adr.csv exportiert."});
    }

    // Ein unlesbares Kind hält den Export nicht an; es wird einmal genannt
    void unlesbares_kind_wird_uebersprungen()
    {
        drei_kinder();
        // Ten bytes are fewer than one record, so reading child 2 fails. The export reports that
        // child, skips it and continues with child 3.
        Datei_schreiben("00002/adr.dat", QByteArray(10, 'x'));
        A_Export_CSV(QString());
        QCOMPARE(Datei_lesen("adr.csv"), Kopf + Zeile1 + Zeile3);
        QCOMPARE(u->ui.meldungen(), (QStringList{"Kind-Eintrag 2 konnte nicht gelesen werden und fehlt in der Liste.",
                                                 "Es wurden 2 Adressen in Datei adr.csv exportiert."}));
    }

    void nicht_anlegbar()
    {
        // A directory named adr.csv makes opening the file fail. Only the error is reported, with
        // no count message.
        QVERIFY(QDir().mkdir("adr.csv"));
        A_Export_CSV(QString());
        QCOMPARE(u->ui.meldungen(), QStringList{"Fehler beim Öffnen von Datei adr.csv"});
    }

    void menue_im_hauptfenster()
    {
        drei_kinder();
        TKinderF f;
        f.StartBeimZeigen = false;
        // The actions are looked up by object name. They stay enabled outside admin mode, and the
        // admin check happens only when one is triggered.
        auto* alle = f.findChild<QAction*>("MenuItemExportCSVAlle");
        auto* gruppe = f.findChild<QAction*>("MenuItemExportCSVGruppe");
        QVERIFY(alle && gruppe && alle->isEnabled() && gruppe->isEnabled());

        AdminModus = false;
        alle->trigger();
        gruppe->trigger();
        QCOMPARE(u->ui.meldungen(), (QStringList{"Diese Funktion ist nur im Admin-Modus ausführbar.",
                                                 "Diese Funktion ist nur im Admin-Modus ausführbar."}));
        QVERIFY(!QFileInfo::exists("adr.csv"));

        AdminModus = true;
        u->ui.leeren();
        // Answers are taken in order: "No" for the export of all children, then "Yes" twice for
        // the group export. The first group input is cancelled (nullopt), and the second enters
        // "A".
        u->ui.antworten << false << true << true;
        u->ui.eingaben << std::nullopt << QString("A");
        alle->trigger();     // "Nein"
        gruppe->trigger();   // "Ja", Eingabe abgebrochen
        QVERIFY(!QFileInfo::exists("adr.csv"));
        gruppe->trigger();   // "Ja", Gruppe A
        // Three questions prove that the cancelled input still asked first. Only the last trigger
        // exports, so there is a single count message.
        QCOMPARE(u->ui.texte(Ereignis::Abfrage),
                 (QStringList{"Soll der Datenexport (CSV-Format) für alle Kinder jetzt ausgeführt werden?",
                              "Soll der Datenexport (CSV-Format) für eine Gruppe jetzt ausgeführt werden?",
                              "Soll der Datenexport (CSV-Format) für eine Gruppe jetzt ausgeführt werden?"}));
        QCOMPARE(Datei_lesen("adr.csv"), Kopf + Zeile1);
        QCOMPARE(u->ui.meldungen(), QStringList{"Es wurden 1 Adressen in Datei adr.csv exportiert."});
    }
};

QTEST_MAIN(CsvExportTest)
#include "csvexport_test.moc"
