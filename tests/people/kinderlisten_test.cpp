// Kinderübersicht (Filter, Ordnung, Vertragsanschrift, Doppelklick unter der Kindsperre, Druck)
// und Ausflüge (Zerlegen und Zusammensetzen der Zeilen, Teilnehmer, Löschen, Kind öffnen).
#include "common/datum.h"
#include "printing/druck.h"
#include "people/ausfluege.h"
#include "people/ausfluegefenster.h"
#include "people/kinddatei.h"
#include "people/kinderliste.h"
#include "people/kinderuebersicht.h"
#include "people/kindfenster.h"
#include "people/raster.h"
#include "shell/start.h"
#include "storage/saetze.h"
#include "storage/sperren.h"
#include "testumgebung.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {
// Kind mit Grunddaten anlegen und den Satz danach nach Wunsch ändern
void kind(int nr, const QString& vor, const QString& nach, const QString& gruppe = {}, int geb = 0,
          const std::function<void(TAdrRec&)>& aendern = {})
{
    // Children are written with entry date 0. Without a change function the record stays exactly
    // as Kind_schreiben wrote it.
    Kind_schreiben(nr, vor, nach, gruppe, 0, geb);
    if (!aendern)
        return;
    TAdrRec s;
    // QVERIFY in a void helper only returns from the helper on failure, but it still marks the
    // running test as failed.
    QVERIFY(Adr_Still_Lesen(nr, s));
    aendern(s);
    // Rewrites adr.dat with the raw bytes of the changed record.
    Datei_schreiben(Adr_Ordner(nr) + "adr.dat", QByteArray(reinterpret_cast<const char*>(&s), sizeof s));
}

// Collects the text of column s from every row in display order.
QStringList spalte(const Textraster* r, int s)
{
    QStringList l;
    for (int z = 0; z < r->rowCount(); ++z)
        l << r->Text(z, s);
    return l;
}

QStringList zeilen_der_datei(const QString& name)
{
    // Empty entries are dropped, so the trailing CRLF does not yield an empty last line.
    return QString::fromUtf8(Datei_lesen(name)).split("\r\n", Qt::SkipEmptyParts);
}
} // namespace

class KinderlistenTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;

private Q_SLOTS:
    void initTestCase() { Testprogramm_einrichten(); }
    void init()
    {
        // Each test gets a new environment, so files and recorded messages never carry over
        // between tests.
        u = std::make_unique<Testumgebung>();
        Heute_setzen(20240615);
    }
    void cleanup()
    {
        // Today, print redirection and print directory are reset before the environment is
        // destroyed.
        Heute_setzen(0);
        Druck_zuruecksetzen();
        Druckverzeichnis_zuruecksetzen();
        u.reset();
    }

    // ---------------------------------------------------------------- Kinderübersicht

    void uebersicht_Filter_data()
    {
        // An age of -1 means no age filter, as in the row "alle".
        QTest::addColumn<int>("alter");
        QTest::addColumn<QString>("gruppe");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QStringList>("nummern");
        QTest::newRow("alle") << -1 << "" << "Übersicht: Alle Kinder (5)" << QStringList{"1", "2", "3", "4", "5"};
        // Alter 0: unter einem Jahr und ohne Geburtsdatum
        QTest::newRow("alter 0") << 0 << "" << "Übersicht: Kinder, Alter: 0 Jahre" << QStringList{"3", "4"};
        QTest::newRow("alter 3") << 3 << "" << "Übersicht: Kinder, Alter: 3 Jahre" << QStringList{"1", "2"};
        // Gruppe: die der Gruppe und alle ohne Gruppe, Groß/klein zählt
        QTest::newRow("gruppe") << -1 << "Bären" << "Übersicht: Kinder, Gruppe Bären" << QStringList{"1", "3", "4"};
        QTest::newRow("beides") << 3 << "Bären" << "Übersicht: Kinder, Alter: 3 Jahre, Gruppe Bären"
                                << QStringList{"1"};
    }
    void uebersicht_Filter()
    {
        QFETCH(int, alter);
        QFETCH(QString, gruppe);
        kind(1, "Anna", "Berg", "Bären", 20210101);
        kind(2, "Ben", "Cramer", "Igel", 20201231);
        kind(3, "Cem", "Dorn", "", 20240101);
        kind(4, "Dana", "Esch", "", 0);
        kind(5, "Emil", "Fink", "bären", 20230601);
        TAdrUebersF f;
        // Sortiert = false orders rows by number, so the expected lists in column 5 can be written
        // in ascending order.
        f.Sortiert = false;
        f.Alter = alter;
        f.Gruppe = gruppe;
        f.aktivieren();
        QTEST(f.windowTitle(), "titel");
        QTEST(spalte(f.Raster, 5), "nummern");
        QVERIFY(u->ui.meldungen().isEmpty());
    }

    void uebersicht_Zeilen_Ordnung_Vertragsanschrift()
    {
        // Child 1 checks three things: land prefixed to the postcode, the leading-zero postcode,
        // and the "#" mark in the deactivated column. Born 1.3.2021, it is 3 on 15.6.2024.
        kind(1, "ben", "müller", "Igel", 20210301, [](TAdrRec& s) {
            s.Land1 = "D";
            s.PLZ1 = 101067; // "01067" mit führender Null
            s.Ort1 = "Dresden";
            s.Tel1 = "0351 1";
            s.Deaktiviert = 1;
        });
        // Elternteil 2 ist Vertragspartner: zweite Anschrift und ihr Telefon
        kind(2, "Anna", "Müller", "", 0, [](TAdrRec& s) {
            // Flags = 1 makes parent 2 the contract partner, so the row must show the second
            // address and phone, never "Falsch" or "111".
            s.Flags = 1;
            s.Ort1 = "Falsch";
            s.Tel1 = "111";
            s.PLZ2 = 12345;
            s.Ort2 = "Berlin";
            s.Tel2 = "030 2";
        });
        kind(3, "Zoe", "Adler");
        // A png photo alone is enough for the "j" in column 7 of Zoe's row, which sorts first.
        Datei_schreiben(Adr_Ordner(3) + "foto.png", "x");

        TAdrUebersF f;
        f.aktivieren();
        QCOMPARE(f.windowTitle(), QStringLiteral("Übersicht: Alle Kinder (3)"));
        // Alphabetisch ohne Rücksicht auf Groß-/Kleinschreibung
        QCOMPARE(spalte(f.Raster, 0), (QStringList{"Adler, Zoe", "Müller, Anna", "müller, ben"}));
        // Column order: "Surname, first name", address, phone, age, group, number, deactivated,
        // photo. Child 2 has no birth date, so its age cell stays empty.
        QCOMPARE(f.Raster->Zeilen()[1], (QStringList{"Müller, Anna", "12345 Berlin", "030 2", "", "", "2", "", ""}));
        QCOMPARE(f.Raster->Zeilen()[2], (QStringList{"müller, ben", "D 01067 Dresden", "0351 1", "3", "Igel", "1", "#", ""}));
        QCOMPARE(f.Raster->Text(0, 7), QStringLiteral("j"));

        TAdrUebersF n;
        n.Sortiert = false;
        n.aktivieren();
        QCOMPARE(spalte(n.Raster, 5), (QStringList{"1", "2", "3"}));

        // Klick auf einen Spaltenkopf ordnet nach der Spalte, Zahlen als Zahlen
        n.Raster->sort(5, Qt::DescendingOrder);
        QCOMPARE(spalte(n.Raster, 5), (QStringList{"3", "2", "1"}));
    }

    void uebersicht_ohneKinder_undUnlesbaresKind()
    {
        // Opened before any child folder exists.
        TAdrUebersF leer;
        leer.aktivieren();
        QCOMPARE(leer.windowTitle(), QStringLiteral("Übersicht: Alle Kinder (0)"));
        QCOMPARE(leer.Raster->rowCount(), 0);

        kind(1, "Anna", "Berg");
        kind(3, "Cem", "Dorn");
        // The folder for child 2 exists but holds no adr.dat.
        QVERIFY(QDir().mkdir(Adr_Ordner(2))); // Ordner ohne adr.dat
        TAdrUebersF f;
        f.aktivieren();
        // Das fehlende Kind wird übersprungen und einmal gemeldet, die anderen bleiben
        QCOMPARE(spalte(f.Raster, 5), (QStringList{"1", "3"}));
        QCOMPARE(u->ui.texte(Ereignis::Warnung).size(), 1);
        // Reading the overview must not create the missing file.
        QVERIFY(!QFileInfo::exists(Adr_Ordner(2) + "adr.dat"));
    }

    void uebersicht_Doppelklick_unterKindsperre()
    {
        kind(1, "Anna", "Berg");
        kind(2, "Ben", "Cramer");
        TAdrUebersF f;
        f.Sortiert = false;
        f.aktivieren();
        // Without a selected row the double click opens no window.
        f.GridDblClick(); // keine Zeile gewählt: nichts
        QCOMPARE(u->ui.anzahl(Ereignis::Fenster), 0);

        f.Grid->Zeile_waehlen(1);
        // An adr.def file in the child's folder acts as its lock, so the double click only shows
        // an info message.
        Datei_schreiben(Adr_Ordner(2) + "adr.def", "");
        f.GridDblClick();
        QCOMPARE(u->ui.texte(Ereignis::Info), QStringList{"Kind-Eintrag 2 ist momentan in Bearbeitung und daher gesperrt."});
        QCOMPARE(u->ui.anzahl(Ereignis::Fenster), 0);
        QVERIFY(QFile::remove(Adr_Ordner(2) + "adr.def"));

        bool marke_da = false;
        // The hook runs instead of the modal child window. It records whether the lock exists
        // while the window is open, renames the child, saves, and returns 1 as the dialog result.
        u->ui.fensterablauf["TKindF"] = [&](QObject* o) {
            auto* k = static_cast<TKindF*>(o);
            marke_da = Sperre_vorhanden(Adr_Ordner(2) + "adr.def");
            k->ENachName->setText("Albrecht");
            k->BtSpeichernClick();
            return 1;
        };
        f.GridDblClick();
        QVERIFY(marke_da);
        // The lock is removed once the child window is done.
        QVERIFY(!Sperre_vorhanden(Adr_Ordner(2) + "adr.def"));
        // neu aufgebaut, das Kind bleibt gewählt
        QCOMPARE(f.Raster->Text(1, 0), QStringLiteral("Albrecht, Ben"));
        QCOMPARE(f.Grid->Zeile(), 1);
    }

    void druckzeile_data()
    {
        QTest::addColumn<QStringList>("spalten");
        QTest::addColumn<QString>("zeile");
        const QString lang(40, 'N');
        // Spalte 1 wird auf 35 Bytes gekürzt, nie mitten in einem Umlaut; Spalte 0 wird nie gekürzt
        const QString adresse = QString(34, 'a') + "ö Ort";
        // Column widths, as read from the header: name, address and phone 35 each, age 7, group 9,
        // number 5, deactivated 7. The photo column is not printed.
        QTest::newRow("kopf") << QStringList{"Name", "Adresse", "Tel", "Alter", "Gruppe", "ix", "deakt.", "Foto"}
                              << QString("Name" + QString(31, ' ') + "Adresse" + QString(28, ' ') + "Tel"
                                         + QString(32, ' ') + "Alter  Gruppe   ix   deakt. ");
        // The 40-character name is neither cut nor padded, so the following columns move right by
        // 5.
        QTest::newRow("lang") << QStringList{lang, adresse, "1", "3", "Igel", "12", "#", "j"}
                              << QString(lang + QString(34, 'a') + " " + "1" + QString(34, ' ') + "3      Igel     12   #"
                                         + QString(6, ' '));
    }
    void druckzeile()
    {
        QFETCH(QStringList, spalten);
        QTEST(Kinderzeile_Druck(spalten), "zeile");
    }

    void drucken_schreibtListeUndDrucktAdressen()
    {
        kind(1, "Anna", "Berg", "Igel", 20210101);
        // The recorder catches the print jobs sent to the PDF printer name instead of a real
        // printer.
        auto rekorder = std::make_shared<Druckrekorder>();
        Druckausgabe_umleiten(Drucker_PDF_Microsoft, rekorder);
        DruckerName = Drucker_PDF_Microsoft;
        TAdrUebersF f;
        f.aktivieren();
        f.BtDruckenClick();
        // dr.txt holds the header, an empty line, and then one line per grid row formatted by
        // Kinderzeile_Druck.
        const QStringList zeilen = QString::fromUtf8(Datei_lesen("dr.txt")).split("\r\n");
        QVERIFY(zeilen.value(0).startsWith("Name "));
        QCOMPARE(zeilen.value(1), QString());
        QCOMPARE(zeilen.value(2), Kinderzeile_Druck(f.Raster->Zeilen()[0]));
        QVERIFY(zeilen.value(2).startsWith("Berg, Anna"));
        QCOMPARE(rekorder->auftraege.size(), 1);
        // Exactly one print job must be sent for the whole list.
        QCOMPARE(rekorder->letzter().titel, QStringLiteral("Adr Adressen"));
    }

    // ---------------------------------------------------------------- Ausflüge

    void teilen_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QStringList>("felder");
        // The result always has six fields; missing fields are empty strings.
        QTest::newRow("zwei") << "1.6.2024|Zoo" << QStringList{"1.6.2024", "Zoo", "", "", "", ""};
        QTest::newRow("leer") << "" << QStringList{"", "", "", "", "", ""};
        QTest::newRow("sechs") << "a|b|c|d|e|f" << QStringList{"a", "b", "c", "d", "e", "f"};
        // Text nach dem sechsten Strich fällt weg
        QTest::newRow("sieben") << "a|b|c|d|e|f|g" << QStringList{"a", "b", "c", "d", "e", "f"};
        QTest::newRow("leere Felder") << "|Zoo||" << QStringList{"", "Zoo", "", "", "", ""};
        // höchstens 255 Bytes je Feld, an einer Zeichengrenze
        QTest::newRow("lang") << QString(128, QChar(0xE4)) + "|b" << QStringList{QString(127, QChar(0xE4)), "b", "", "", "", ""};
    }
    void teilen()
    {
        QFETCH(QString, zeile);
        QTEST(Ausflug_teilen(zeile), "felder");
    }

    void passt_data()
    {
        QTest::addColumn<QString>("kindtext");
        QTest::addColumn<bool>("passt");
        // Only date and destination are compared, case-sensitively; the time may be missing or
        // different.
        QTest::newRow("gleich") << "1.6.2024|Zoo|9:00" << true;
        QTest::newRow("nur Anfang") << "1.6.2024|Zoo" << true;
        QTest::newRow("Groß/klein") << "1.6.2024|zoo|9:00" << false;
        QTest::newRow("anderes Datum") << "2.6.2024|Zoo" << false;
        QTest::newRow("leer") << "" << false;
    }
    void passt()
    {
        QFETCH(QString, kindtext);
        QTEST(Ausflug_passt(kindtext, "1.6.2024", "Zoo"), "passt");
    }

    void planung_ZeileMitZweiFeldern_wirdMitSechsGespeichert()
    {
        // The first line has only two fields; the second has all six.
        Datei_schreiben("ausfluege.txt", "1.6.2024|Zoo\r\n3.7.2024|Wald|9:00|Frau A|Regen?|5,00\r\n");
        TAusfluegeUebersF f;
        f.Teilnehmer = false;
        f.aktivieren();
        QCOMPARE(f.windowTitle(), QStringLiteral("Ausflüge (Planung)"));
        QCOMPARE(f.Raster->columnCount(), 6);
        QCOMPARE(f.Raster->Zeilen()[0], (QStringList{"1.6.2024", "Zoo", "", "", "", ""}));
        QVERIFY(f.Raster->flags(f.Raster->index(0, 1)) & Qt::ItemIsEditable);
        // neue Zeile mit Ziel, aber ohne Datum fällt beim Speichern weg
        f.BtNeuClick();
        QCOMPARE(f.Raster->rowCount(), 3);
        f.Raster->setData(f.Raster->index(2, 1), "Museum", Qt::EditRole);
        f.BtSpeichernClick();
        QVERIFY(f.geschlossen());
        // Saving pads the short line to six fields and drops the row without a date.
        QCOMPARE(Datei_lesen("ausfluege.txt"), QByteArray("1.6.2024|Zoo||||\r\n3.7.2024|Wald|9:00|Frau A|Regen?|5,00\r\n"));
    }

    void planung_Loeschen_fragtUndSchreibtSofort()
    {
        Datei_schreiben("ausfluege.txt", "1.6.2024|Zoo\r\n3.7.2024|Wald\r\n");
        TAusfluegeUebersF f;
        f.aktivieren();
        f.Grid->Zeile_waehlen(1);
        // Queued answers are consumed by the next question, so the first delete is declined.
        u->ui.antworten << false;
        f.BtLoeschenClick();
        // The question numbers rows from 1, so the selected row index 1 is entry 2.
        QCOMPARE(u->ui.texte(Ereignis::Abfrage),
                 QStringList{"Sind Sie ganz sicher, daß Sie Eintrag 2 (3.7.2024 Wald) löschen wollen?"});
        QVERIFY(!f.geschlossen());
        QCOMPARE(f.Raster->rowCount(), 2);
        u->ui.antworten << true;
        // After a yes, the row is deleted, the file is written at once and the window closes.
        f.BtLoeschenClick();
        QVERIFY(f.geschlossen());
        QCOMPARE(zeilen_der_datei("ausfluege.txt"), QStringList{"1.6.2024|Zoo||||"});
    }

    void planung_Doppelklick_undFehlendeDatei()
    {
        TAusfluegeUebersF f;
        f.aktivieren();
        // fehlende Datei: Meldung der Textlisten, leere Liste mit einer leeren Zeile
        QCOMPARE(u->ui.texte(Ereignis::Warnung).size(), 1);
        QCOMPARE(f.Raster->rowCount(), 1);
        QVERIFY(!QFileInfo::exists("ausfluege.txt"));
        u->ui.leeren();
        // Double clicking the empty row in planning mode offers no child.
        f.GridDblClick();
        QCOMPARE(u->ui.texte(Ereignis::Info), QStringList{"Aus dieser Zeile ist keine Kindanwahl möglich."});
    }

    void teilnehmer_KinderUnterIhrenAusfluegen()
    {
        // Trace: under "Zoo" come Anna (via Ausflug2) and Ben twice (Ausflug1, and Ausflug3
        // despite the other time). Cem is left out because of "ZOO". Under "Wald" comes only Anna
        // (via Ausflug1).
        Datei_schreiben("ausfluege.txt", "1.6.2024|Zoo|9:00\r\n3.7.2024|Wald\r\n");
        // Ausflug 2 bezahlt (Bit 6): "j"; zwei passende Texte: zweimal gelistet
        kind(1, "Anna", "Berg", "", 0, [](TAdrRec& s) {
            s.Ausflug1 = "3.7.2024|Wald";
            s.Ausflug2 = "1.6.2024|Zoo|9:00";
            s.Flags = 32;
        });
        kind(2, "Ben", "Cramer", "", 0, [](TAdrRec& s) {
            s.Ausflug1 = "1.6.2024|Zoo";
            s.Ausflug3 = "1.6.2024|Zoo|andere Zeit";
        });
        kind(3, "Cem", "Dorn", "", 0, [](TAdrRec& s) { s.Ausflug1 = "1.6.2024|ZOO"; });
        TAusfluegeUebersF f;
        f.Teilnehmer = true;
        f.aktivieren();
        QCOMPARE(f.windowTitle(), QStringLiteral("Ausflüge (Übersicht)"));
        QVERIFY(!f.BtSpeichern->isEnabled());
        QVERIFY(!(f.Raster->flags(f.Raster->index(0, 0)) & Qt::ItemIsEditable));
        QCOMPARE(spalte(f.Raster, 1), (QStringList{"Zoo", "", "", "", "Wald", ""}));
        QCOMPARE(spalte(f.Raster, 6), (QStringList{"", "Anna Berg", "Ben Cramer", "Ben Cramer", "", "Anna Berg"}));
        QCOMPARE(spalte(f.Raster, 7), (QStringList{"", "1", "2", "2", "", "1"}));
        // Anna is "j" under Zoo because flag 32 marks Ausflug2 as paid. Her "Wald" entry is
        // Ausflug1, which is unpaid, so it shows "-".
        QCOMPARE(spalte(f.Raster, 8), (QStringList{"", "j", "-", "-", "", "-"}));

        // Ausflugszeile: keine Kindanwahl
        f.Grid->Zeile_waehlen(0);
        f.GridDblClick();
        QCOMPARE(u->ui.texte(Ereignis::Info), QStringList{"Aus dieser Zeile ist keine Kindanwahl möglich."});

        // Kindzeile: Kind unter seiner Sperre öffnen, danach neu füllen
        u->ui.fensterablauf["TKindF"] = [&](QObject* o) {
            auto* k = static_cast<TKindF*>(o);
            // The immediately called lambda lets QCOMPARE return early on failure while the hook
            // itself still returns an int.
            [&] { QCOMPARE(k->Nr, 2); }();
            // Checking the box for the first excursion marks Ben's Ausflug1 as paid, so only his
            // first Zoo row turns to "j".
            k->ChBez1->setChecked(true);
            k->BtSpeichernClick();
            return 1;
        };
        f.Grid->Zeile_waehlen(2);
        f.GridDblClick();
        QVERIFY(!Sperre_vorhanden(Adr_Ordner(2) + "adr.def"));
        QCOMPARE(spalte(f.Raster, 8), (QStringList{"", "j", "j", "-", "", "-"}));
        // Teilnehmerzeilen werden nie in die Liste geschrieben
        QCOMPARE(Datei_lesen("ausfluege.txt"), QByteArray("1.6.2024|Zoo|9:00\r\n3.7.2024|Wald\r\n"));
    }
};

QTEST_MAIN(KinderlistenTest)
#include "kinderlisten_test.moc"
