// Tagesplaner und Monatsfenster: Raster, Farben (am gezeichneten Bild), Speichern mit Kürzen,
// Blättern, ungültige Tage, Schablonenwoche, Sperre kal.def; Kalenderliste des Hauptfensters.
#include "calendar/kalender.h"
#include "calendar/kalenderfenster.h"
#include "calendar/kaltagfenster.h"
#include "common/datum.h"
#include "kalenderhilfe.h"
#include "shell/kinderfenster.h"
#include "shell/start.h"
#include "storage/katalog.h"
#include "storage/sperren.h"

#include <QCalendarWidget>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {
// Expected message texts; \r is the line break these messages use.
const QString Sperrtext = QStringLiteral("Kalenderdatei in Bearbeitung und daher gesperrt. Abbruch.");
const QString Ungueltig = QStringLiteral("Seite ungültig. Achten Sie auf das Datum!\r"
                                         "Tage vor dem 1.1.2001 und nach dem 31.12.2199 sind nicht erlaubt.");

// Texts of all items in display order.
QStringList eintraege(const QListWidget* l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}

// Farbe eines Bildpunkts im gezeichneten Raster
QColor punkt(const QImage& bild, int x, int y) { return QColor(bild.pixel(x, y)); }
} // namespace

class KalenderFensterTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;

private Q_SLOTS:
    void initTestCase() { Testprogramm_einrichten(); }
    // A fixed today makes window titles and the preselected month predictable; cleanup sets it
    // back to 0.
    void init()
    {
        u = std::make_unique<Testumgebung>();
        Heute_setzen(20240305);
    }
    void cleanup()
    {
        Heute_setzen(0);
        u.reset();
    }

    void neueSeite_speichern_undWiederOeffnen()
    {
        Kal_schreiben({});
        {
            TKalTagF f;
            f.Datum = 20240305;
            f.aktivieren();
            QCOMPARE(f.windowTitle(), QStringLiteral("Dienstag 5.3.2024"));
            // The kal.def lock exists as long as the planner is open and is gone after reject.
            QVERIFY(Sperre_vorhanden("kal.def"));
            QCOMPARE(f.Grid->rowCount(), 48);
            QCOMPARE(f.Grid->columnCount(), 6);
            // 48 rows of a quarter hour each, from 7:00 to 18:45.
            QCOMPARE(f.Grid->verticalHeaderItem(0)->text(), QStringLiteral("7:00"));
            QCOMPARE(f.Grid->verticalHeaderItem(3)->text(), QStringLiteral("7:45"));
            QCOMPARE(f.Grid->verticalHeaderItem(4)->text(), QStringLiteral("8:00"));
            QCOMPARE(f.Grid->verticalHeaderItem(47)->text(), QStringLiteral("18:45"));
            QCOMPARE(f.Grid->verticalHeader()->width(), 50);
            QVERIFY(f.OKBt->isEnabled());
            QVERIFY(f.OKBt->isDefault());
            // Zelle_setzen takes column then row, so (6, 48) is stored in Zelle[47][5]; leading
            // and trailing spaces are dropped on saving.
            f.Zelle_setzen(1, 1, "  Frühdienst Anna ");
            f.Zelle_setzen(6, 48, "Abschluss");
            f.OKBtClick();
            QCOMPARE(f.windowTitle(), QStringLiteral("Dienstag 5.3.2024")); // bleibt nach dem Speichern
            f.reject();
            QVERIFY(!Sperre_vorhanden("kal.def"));
            QVERIFY(!Kal_Datei.offen());
        }
        const auto platte = Kal_auf_Platte();
        QCOMPARE(platte.size(), 1);
        QCOMPARE(platte[0].Datum, 20240305);
        QCOMPARE(platte[0].Zelle[0][0].text(), QStringLiteral("Frühdienst Anna"));
        QCOMPARE(platte[0].Zelle[47][5].text(), QStringLiteral("Abschluss"));
        // A new page gets all 48 reserve bytes zeroed.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(platte[0].Reserve), 48), QByteArray(48, '\0'));

        TKalTagF f;
        f.Datum = 20240305;
        f.aktivieren();
        // The trailing " •" shows that a page for this date already exists on disk.
        QCOMPARE(f.windowTitle(), QStringLiteral("Dienstag 5.3.2024 •"));
        QCOMPARE(f.Zelle(1, 1), QStringLiteral("Frühdienst Anna"));
        QVERIFY(u->ui.meldungen().isEmpty());
    }

    // Reservebytes und Spalte 7 einer gespeicherten Seite bleiben, wie sie sind
    void speichern_behaeltReserveUndSpalte7()
    {
        // The grid shows only six columns, so the column 7 text and the reserve byte must come
        // back unchanged from the stored page.
        TKalRec alt = Seite(20240305, {{1, 7, "intern"}, {2, 2, "alt"}});
        alt.Reserve[3] = 7;
        Kal_schreiben({Seite(20240301), alt, Seite(20240310)});
        TKalTagF f;
        f.Datum = 20240305;
        f.aktivieren();
        QCOMPARE(f.Zelle(2, 2), QStringLiteral("alt"));
        f.Zelle_setzen(2, 2, "neu");
        f.OKBtClick();
        f.reject();
        const auto platte = Kal_auf_Platte();
        QCOMPARE(platte.size(), 3);
        QCOMPARE(platte[1].Reserve[3], std::uint8_t(7));
        QCOMPARE(platte[1].Zelle[0][6].text(), QStringLiteral("intern"));
        QCOMPARE(platte[1].Zelle[1][1].text(), QStringLiteral("neu"));
    }

    void zuLangeEintraege_werdenAnZeichengrenzeGekuerzt()
    {
        Kal_schreiben({});
        TKalTagF f;
        f.Datum = 20240305;
        f.aktivieren();
        const QString umlaute(40, QChar(0xE4));
        const QString buchstaben = QStringLiteral("Elternabend in der Turnhalle mit Vortrag");
        f.Zelle_setzen(2, 13, umlaute);
        f.Zelle_setzen(3, 20, buchstaben);
        f.OKBtClick();
        // One warning per over-long cell, in the order shown here; the umlaut text is cut to 17
        // characters.
        QCOMPARE(u->ui.texte(Ereignis::Warnung),
                 (QStringList{"Eintrag " + umlaute + " länger als Eintragsfeld;\rwird abgeschnitten zu: " + QString(17, QChar(0xE4)),
                              "Eintrag " + buchstaben + " länger als Eintragsfeld;\rwird abgeschnitten zu: " + buchstaben.left(35)}));
        // The grid itself shows the shortened text after saving.
        QCOMPARE(f.Zelle(2, 13), QString(17, QChar(0xE4)));
        const auto platte = Kal_auf_Platte();
        QCOMPARE(platte.size(), 1);
        QCOMPARE(platte[0].Zelle[12][1].bytes(), QString(17, QChar(0xE4)).toUtf8());
        // 17 ä at 2 bytes each give a stored length of 34.
        QCOMPARE(platte[0].Zelle[12][1].laenge, std::uint8_t(34));
        QCOMPARE(platte[0].Zelle[19][2].text(), buchstaben.left(35));
    }

    // Der Schablonentext steuert die Farbe: leer gefüllt, beschrieben gerahmt; geprüft am Bild
    void farben_amGezeichnetenRaster()
    {
        const QColor blau(0xA4, 0xFF, 0xFF), gruen(0xA4, 0xFF, 0xA4);
        // The template for Monday 1.1.2001 sets "blau" in an empty cell, then "Blau", then "grün"
        // under a cell the day page fills with "Garten", then the unknown word "lila".
        Kal_schreiben({Seite(20010101, {{13, 2, "blau"}, {14, 2, "Blau"}, {15, 3, "grün"}, {16, 4, "lila"}}),
                       Seite(20240304, {{15, 3, "Garten"}})});
        TKalTagF f;
        f.Datum = 20240304; // Montag
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(f.Schablone().Datum, 20010101);
        // Scrolls so that rows 13 to 16 are visible before the viewport is grabbed.
        f.Grid->scrollToItem(f.Grid->item(15, 3), QAbstractItemView::PositionAtCenter);
        QApplication::processEvents();

        // The helper takes column then row, both 1-based, matching Zelle_setzen.
        const auto zelle = [&](int spalte, int zeile) { return f.Grid->visualItemRect(f.Grid->item(zeile - 1, spalte - 1)); };
        auto bild = [&] { return f.Grid->viewport()->grab().toImage(); };
        QImage b = bild();
        // leere Zelle mit "blau": ganz gefüllt
        QRect r = zelle(2, 13);
        QCOMPARE(punkt(b, r.center().x(), r.center().y()), blau);
        QCOMPARE(punkt(b, r.left(), r.top()), blau);
        // "Blau" und unbekannte Wörter färben nicht
        for (const QRect& ohne : {zelle(2, 14), zelle(4, 16)})
            QVERIFY(punkt(b, ohne.center().x(), ohne.center().y()) != blau
                    && punkt(b, ohne.left() + 1, ohne.center().y()) != blau);
        // beschriebene Zelle: zwei Pixel Rahmen, innen nicht gefärbt
        r = zelle(3, 15);
        // A written cell gets a frame two pixels wide: pixels 1 and 2 in from the edge are
        // coloured, pixel 4 is not.
        const int mitte = r.center().y();
        QCOMPARE(punkt(b, r.left() + 1, mitte), gruen);
        QCOMPARE(punkt(b, r.left() + 2, mitte), gruen);
        QCOMPARE(punkt(b, r.right() - 1, mitte), gruen);
        QCOMPARE(punkt(b, r.right() - 2, mitte), gruen);
        QCOMPARE(punkt(b, r.center().x(), r.bottom() - 1), gruen);
        QVERIFY(punkt(b, r.left() + 4, mitte) != gruen);
        QVERIFY(punkt(b, r.right() - 4, mitte) != gruen);
        QVERIFY(punkt(b, r.left() + 3, r.top() + 3) != gruen);

        // Text in der blauen Zelle: aus der Füllung wird ein Rahmen
        f.Zelle_setzen(2, 13, "Turnen");
        // The fill turns into a frame as soon as text is set, before saving.
        b = bild();
        r = zelle(2, 13);
        QCOMPARE(punkt(b, r.left() + 1, r.center().y()), blau);
        QVERIFY(punkt(b, r.left() + 4, r.top() + 4) != blau);
        f.reject();
        QVERIFY(!Sperre_vorhanden("kal.def"));
    }

    void blaettern_verwirftUngespeichertes()
    {
        Kal_schreiben({Seite(20240305, {{1, 1, "gespeichert"}})});
        // The file bytes are compared at the end to show that browsing and closing wrote nothing.
        const QByteArray vorher = Datei_lesen("kal.dat");
        TKalTagF f;
        f.Datum = 20240305;
        f.aktivieren();
        f.Zelle_setzen(1, 1, "geändert");
        f.ArrowRightClick();
        QCOMPARE(f.Datum, 20240306);
        QCOMPARE(f.windowTitle(), QStringLiteral("Mittwoch 6.3.2024"));
        // Moving to another day drops the unsaved edit; 6.3 has no page and shows empty.
        QCOMPARE(f.Zelle(1, 1), QString());
        f.ArrowLeftClick();
        f.ArrowLeftClick();
        QCOMPARE(f.windowTitle(), QStringLiteral("Montag 4.3.2024"));
        f.ArrowRightClick();
        // Coming back shows the stored text and the " •" mark.
        QCOMPARE(f.windowTitle(), QStringLiteral("Dienstag 5.3.2024 •"));
        QCOMPARE(f.Zelle(1, 1), QStringLiteral("gespeichert"));
        f.Zelle_setzen(1, 1, "nochmal geändert");
        f.reject();
        QCOMPARE(Datei_lesen("kal.dat"), vorher);
        QVERIFY(!Sperre_vorhanden("kal.def"));
        QVERIFY(u->ui.meldungen().isEmpty());
    }

    void ungueltigeTage_sperrenSpeichernBisZumSchliessen()
    {
        Kal_schreiben({Seite(21991231, {{1, 1, "Ende"}})});
        TKalTagF f;
        // 31.12.2199 is the last allowed day, so a step forward is invalid.
        f.Datum = 21991231;
        f.aktivieren();
        QVERIFY(f.OKBt->isEnabled());
        f.ArrowRightClick();
        QCOMPARE(u->ui.texte(Ereignis::Warnung), QStringList{Ungueltig});
        QVERIFY(!f.OKBt->isEnabled());
        QCOMPARE(f.Zelle(1, 1), QStringLiteral("Ende")); // Raster wird nicht neu gefüllt
        f.ArrowLeftClick();
        // Stepping back returns to 31.12.2199, yet saving stays disabled until the window is
        // closed.
        QCOMPARE(f.Datum, 21991231);
        QVERIFY(!f.OKBt->isEnabled());
        f.Zelle_setzen(1, 1, "anders");
        f.OKBtClick(); // auch direkt aufgerufen speichert nichts
        f.reject();
        // The page still holds its old text, so the direct OKBtClick wrote nothing.
        QCOMPARE(Kal_auf_Platte()[0].Zelle[0][0].text(), QStringLiteral("Ende"));

        TKalTagF vor2001;
        vor2001.Datum = 20001231;
        vor2001.aktivieren();
        // A date before 1.1.2001 triggers the same warning, the second one here.
        QCOMPARE(u->ui.texte(Ereignis::Warnung).size(), 2);
        QVERIFY(!vor2001.OKBt->isEnabled());
    }

    // Schablonenwoche: Satz im Titel, eigene Farbwörter gerahmt, wirkt auf jeden Montag
    void schablonenwoche()
    {
        Kal_schreiben({});
        // so öffnen ihn die Programmvorgaben ("Farbschablone editieren")
        u->ui.fensterablauf["TKalTagF"] = [](QObject* o) {
            // The function stored under "TKalTagF" writes "rot" at column 2 row 1 and saves, in
            // place of user input.
            auto* f = static_cast<TKalTagF*>(o);
            f->Zelle_setzen(2, 1, "rot");
            f->OKBtClick();
            return 0;
        };
        // The window is opened for the template Monday; afterwards only that page exists and the
        // lock is gone.
        Tagesplaner_zeigen(nullptr, 20010101);
        QCOMPARE(u->ui.texte(Ereignis::Fenster), QStringList{"TKalTagF"});
        QVERIFY(!Sperre_vorhanden("kal.def"));
        QCOMPARE(Kal_Daten_auf_Platte(), QList<int>{20010101});

        TKalTagF f;
        f.Datum = 20010101;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // Dates of the template week get an extra sentence in the title.
        QCOMPARE(f.windowTitle(), QStringLiteral("Montag 1.1.2001 •   Die Woche vom 1.1.2001 bis zum 7.1.2001 dient der "
                                                 "Eingabe der Farbmarkierungen."));
        const QColor rot(0xFF, 0x82, 0x82);
        QImage b = f.Grid->viewport()->grab().toImage();
        QRect r = f.Grid->visualItemRect(f.Grid->item(0, 1));
        // On the template page itself the cell holds text, so it is framed and its inner part
        // stays uncoloured.
        QCOMPARE(punkt(b, r.left() + 1, r.center().y()), rot);
        QVERIFY(punkt(b, r.center().x() + r.width() / 4, r.center().y()) != rot);
        // eine Woche später: Montag, leere Zelle, gefüllt
        for (int i = 0; i < 7; ++i)
            f.ArrowRightClick();
        // Seven steps forward reach the next Monday, which uses the same template; its empty cell
        // is filled.
        QCOMPARE(f.windowTitle(), QStringLiteral("Montag 8.1.2001"));
        b = f.Grid->viewport()->grab().toImage();
        r = f.Grid->visualItemRect(f.Grid->item(0, 1));
        QCOMPARE(punkt(b, r.center().x(), r.center().y()), rot);
        f.reject();
    }

    void fremdeSperre_oeffnetNichts()
    {
        Kal_schreiben({Seite(20240305, {{1, 1, "da"}})});
        // A lock file left by someone else.
        Datei_schreiben("kal.def", "von Hand");
        TKalTagF f;
        f.Datum = 20240305;
        f.aktivieren();
        QCOMPARE(u->ui.texte(Ereignis::Info), QStringList{Sperrtext});
        QVERIFY(!f.OKBt->isEnabled());
        QVERIFY(!Kal_Datei.offen());
        // The window closes by itself; QTRY waits for it.
        QTRY_VERIFY(f.geschlossen());
        // The foreign lock keeps its content.
        QCOMPARE(Datei_lesen("kal.def"), QByteArray("von Hand")); // fremde Marke bleibt
    }

    void ohneKalenderdatei_nichtsSpeicherbar()
    {
        // There is no kal.dat: one error, saving disabled, and neither kal.dat nor a lock is left
        // behind.
        TKalTagF f;
        f.Datum = 20240305;
        f.aktivieren();
        QCOMPARE(u->ui.texte(Ereignis::Fehler).size(), 1);
        QVERIFY(u->ui.texte(Ereignis::Fehler).first().startsWith("Kalender-Datei: Fehler beim Öffnen"));
        QVERIFY(!f.OKBt->isEnabled());
        f.reject();
        QVERIFY(!QFileInfo::exists("kal.dat"));
        QVERIFY(!Sperre_vorhanden("kal.def"));
    }

    // ------------------------------------------------------------ Monatsfenster

    void monatsfenster_leer_undSuche()
    {
        // An empty file gives an empty list, and the month of today is preselected.
        Kal_schreiben({});
        TKalenderF f;
        f.aktivieren();
        QCOMPARE(f.windowTitle(), QStringLiteral("Kalender"));
        QCOMPARE(f.ListBox->count(), 0);
        QCOMPARE(f.Calendar1->selectedDate(), QDate(2024, 3, 5)); // Monat von heute
        QCOMPARE(f.Calendar1->monthShown(), 3);
        f.ESuchen->setText("Arzt");
        f.BtSuchenClick();
        QCOMPARE(u->ui.texte(Ereignis::Info), QStringList{"Arzt wurde nicht gefunden."});
        f.ESuchen->clear();
        f.BtSuchenClick();
        // An empty term still gives the message, with nothing before " wurde nicht gefunden."
        QCOMPARE(u->ui.texte(Ereignis::Info).last(), QStringLiteral(" wurde nicht gefunden."));
    }

    void monatsfenster_listeSucheUndOeffnen()
    {
        Kal_schreiben({Seite(20010101, {{1, 1, "gelb"}}), Seite(20010615, {{1, 1, "Arzt"}}),
                       Seite(20240305, {{3, 1, "Arzt"}, {9, 2, "Arzt"}}), Seite(20240306, {{1, 1, "arzt"}})});
        TKalenderF f;
        f.aktivieren();
        QCOMPARE(eintraege(f.ListBox),
                 (QStringList{"1.1.2001 Farbschablone (Mo)", "15.6.2001 (Fr)", "5.3.2024 (Di)", "6.3.2024 (Mi)"}));
        f.ESuchen->setText("Arzt");
        f.BtSuchenClick();
        // Only 5.3.2024 matches: the 2001 page is not found, 6.3 is lower case, and two hits on
        // one page give one entry.
        QCOMPARE(eintraege(f.Suchliste), QStringList{"5.3.2024"});
        QVERIFY(u->ui.meldungen().isEmpty());

        QList<int> geoeffnet;
        u->ui.fensterablauf["TKalTagF"] = [&](QObject* o) {
            auto* t = static_cast<TKalTagF*>(o);
            geoeffnet << t->Datum;
            t->Zelle_setzen(1, 1, "neu");
            t->OKBtClick();
            return 0;
        };
        // Trefferliste: öffnet, Seitenliste bleibt
        f.Suchliste->setCurrentRow(0);
        // The hit list opens its selected date.
        f.SuchlisteDblClick();
        // Kalender: ein Tag ohne Seite, danach steht er in der Liste
        f.Calendar1->setSelectedDate(QDate(2024, 3, 20));
        f.Calendar1DblClick();
        // 20.3 had no page; after the scripted save it appears at the end of the page list.
        QCOMPARE(eintraege(f.ListBox).last(), QStringLiteral("20.3.2024 (Mi)"));
        // Seitenliste: Zeile mit Zusatz wird über ihren Datumsanfang geöffnet
        f.ListBox->setCurrentRow(0);
        // Row 0 reads "1.1.2001 Farbschablone (Mo)"; the date at its start opens 20010101.
        f.ListBoxDblClick();
        QCOMPARE(geoeffnet, (QList<int>{20240305, 20240320, 20010101}));
        QCOMPARE(eintraege(f.Suchliste), QStringList{"5.3.2024"});
        // Four pages plus the new 20.3 page; the hit list is not rerun.
        QCOMPARE(f.ListBox->count(), 5);
        QVERIFY(!Sperre_vorhanden("kal.def"));
    }

    void monatsfenster_beiSperreOeffnetKeinWeg()
    {
        Kal_schreiben({Seite(20240305, {{1, 1, "Arzt"}})});
        TKalenderF f;
        f.aktivieren();
        f.ESuchen->setText("Arzt");
        f.BtSuchenClick();
        // The lock appears only after the search, so all three open routes meet it.
        Datei_schreiben("kal.def", {});
        f.Calendar1DblClick();
        f.ListBox->setCurrentRow(0);
        f.ListBoxDblClick();
        f.Suchliste->setCurrentRow(0);
        f.SuchlisteDblClick();
        QCOMPARE(u->ui.texte(Ereignis::Info), (QStringList{Sperrtext, Sperrtext, Sperrtext}));
        // Each route reports the lock and opens no window.
        QCOMPARE(u->ui.anzahl(Ereignis::Fenster), 0);
        QVERIFY(QFileInfo::exists("kal.def"));
    }

    // ------------------------------------------------------------ Hauptfenster

    void hauptfenster_kalenderliste_heute_undDoppelklick()
    {
        Datendateien_anlegen();
        Textlisten_anlegen();
        Programmdatei_anlegen("1.0.0.0");
        Kal_schreiben({Seite(20010101, {{1, 1, "rot"}}), Seite(20010102), Seite(20240301, {{1, 1, "x"}}),
                       Seite(20240310)});
        TKinderF h;
        h.StartBeimZeigen = false;
        // Answers one prompt that comes up during start.
        u->ui.eingaben.enqueue(QString());
        h.FormActivate();
        QVERIFY(h.gestartet());
        u->ui.leeren(); // Hinweis auf das fehlende Logo
        QVERIFY(h.BtKalender->isEnabled());
        QVERIFY(h.BtHeute->isEnabled());
        // Only day pages are listed; the two template pages from 2001 are left out.
        QCOMPARE(eintraege(h.ListBoxKal), (QStringList{"1.3.2024 (Fr)", "10.3.2024 (So)"}));
        QVERIFY(!Kal_Datei.offen());

        QList<int> geoeffnet;
        u->ui.fensterablauf["TKalTagF"] = [&](QObject* o) {
            auto* t = static_cast<TKalTagF*>(o);
            geoeffnet << t->Datum;
            t->Zelle_setzen(3, 3, "Elterngespräch");
            t->OKBtClick();
            return 0;
        };
        // "Heute" öffnet heute (5.3.2024); danach steht der Tag in der Liste
        h.BtHeuteClick();
        // "Heute" opens 5.3.2024, and the page saved there appears in the list in date order.
        QCOMPARE(eintraege(h.ListBoxKal), (QStringList{"1.3.2024 (Fr)", "5.3.2024 (Di)", "10.3.2024 (So)"}));
        h.ListBoxKal->setCurrentRow(2);
        h.ListBoxKalDblClick();
        QCOMPARE(geoeffnet, (QList<int>{20240305, 20240310}));
        // On disk the order is 1.1, 2.1, 1.3, 5.3, 10.3, so index 4 is 10.3; column 3 row 3 is
        // Zelle[2][2].
        QCOMPARE(Kal_auf_Platte()[4].Zelle[2][2].text(), QStringLiteral("Elterngespräch"));

        // Bei fremder Sperre: "Heute" weist ab, die Liste öffnet ohne Test, der Planer weist ab
        Datei_schreiben("kal.def", {});
        // With a lock, "Heute" only reports it and opens no window.
        h.BtHeuteClick();
        QCOMPARE(u->ui.texte(Ereignis::Info), QStringList{Sperrtext});
        u->ui.fensterablauf["TKalTagF"] = [&](QObject* o) {
            geoeffnet << static_cast<TKalTagF*>(o)->Datum;
            return 0;
        };
        h.ListBoxKal->setCurrentRow(0);
        // The list opens the planner without checking the lock first; the planner then reports it,
        // which gives the second message.
        h.ListBoxKalDblClick();
        QCOMPARE(geoeffnet.last(), 20240301);
        QCOMPARE(u->ui.texte(Ereignis::Info), (QStringList{Sperrtext, Sperrtext}));
        QVERIFY(QFileInfo::exists("kal.def"));

        u->ui.fensterablauf["TKalenderF"] = [](QObject*) { return 0; };
        // The month window is opened through the function stored under "TKalenderF".
        h.BtKalenderClick();
        QCOMPARE(u->ui.texte(Ereignis::Fenster).last(), QStringLiteral("TKalenderF"));
    }
};

QTEST_MAIN(KalenderFensterTest)
#include "kalenderfenster_test.moc"
