// Hauptfenster: Suche, Öffnen mit Nummernprüfung, Sperren, Admin-Prüfung, Sperranzeigen.
#include "common/datum.h"
#include "people/gruppenfenster.h"
#include "people/kinddatei.h"
#include "people/kindfenster.h"
#include "shell/kinderfenster.h"
#include "shell/start.h"
#include "storage/kinderindex.h"
#include "storage/saetze.h"
#include "storage/sperren.h"
#include "testpfade.h"
#include "testumgebung.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {
// Drives the main window TKinderF through its handlers, key presses and widgets, each test against
// a fresh Testumgebung with today fixed, data and list files created as at start, and admin mode
// on. Windows it opens are intercepted through fensterablauf callbacks; kinderfenster_aufzeichnen
// records the child number each child window opened for, 0 for a new entry. Covered are start and
// layout, tab order, name search, opening by number or hit, lock files blocking a child, a new
// entry or the staff, finance and group files, the admin check ahead of them, help actions and
// shortcuts.
QStringList eintraege(const QListWidget* l)
{
    QStringList e;
    for (int i = 0; i < l->count(); ++i)
        e << l->item(i)->text();
    return e;
}
} // namespace

class HauptfensterTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;
    // Rebuilt in init after the environment exists and destroyed in cleanup before it.
    std::unique_ptr<TKinderF> f;
    QList<int> geoeffnet; // Nummern der geöffneten Kinderfenster

    void kinderfenster_aufzeichnen()
    {
        // Replaces any earlier TKindF callback; Modus 1 (new entry) is recorded as 0, any other
        // mode as the child's Nr.
        u->ui.fensterablauf["TKindF"] = [this](QObject* o) {
            auto* k = static_cast<TKindF*>(o);
            geoeffnet << (k->Modus == 1 ? 0 : k->Nr);
            return 0;
        };
    }

private Q_SLOTS:
    void initTestCase() { Testprogramm_einrichten(); }
    void init()
    {
        u = std::make_unique<Testumgebung>();
        // A fixed today makes the date label predictable: 20261210 is shown as 10.12.2026.
        Heute_setzen(20261210);
        Datendateien_anlegen(); // wie beim Programmstart
        Textlisten_anlegen();
        geoeffnet.clear();
        f = std::make_unique<TKinderF>();
        // Tests that need the start sequence call FormActivate themselves.
        f->StartBeimZeigen = false;
        AdminModus = true;
    }
    void cleanup()
    {
        // The window goes first, while the environment it was built in still exists; the fixed
        // date is then cleared with 0.
        f.reset();
        Heute_setzen(0);
        u.reset();
    }

    void start_fuelltDatumLogoUndGruppen()
    {
        Programmdatei_anlegen("1.0.0.0");
        QVERIFY(QFile::copy(MH_QUELLORDNER "/data/mh_logo.jpg", "mh_logo.jpg"));
        TGruRec g = TGruRec::leer();
        g.Kennung = QStringLiteral("Igel");
        TGruRec h = TGruRec::leer();
        h.Kennung = QStringLiteral("Bären");
        // gru.dat is a sequence of fixed-size TGruRec records, so two records are written as their
        // raw bytes one after the other.
        Datei_schreiben("gru.dat", QByteArray(reinterpret_cast<const char*>(&g), sizeof g)
                                       + QByteArray(reinterpret_cast<const char*>(&h), sizeof h));
        // Queues an empty string as the answer to an input request during start.
        u->ui.eingaben.enqueue(QString());
        f->FormActivate();
        QVERIFY(f->gestartet());
        QCOMPARE(f->LDatum->text(), QStringLiteral("10.12.2026"));
        QVERIFY(!f->Image->pixmap().isNull());
        QCOMPARE(f->ComboGruppe->count(), 2);
        // Groups keep their file order: the second record becomes item 1.
        QCOMPARE(f->ComboGruppe->itemText(1), QStringLiteral("Bären"));
        QVERIFY(u->ui.meldungen().isEmpty());
    }

    void layout_passtIn1280x800_undGruppenauswahlZeigtZehnZeichen()
    {
        Programmdatei_anlegen("1.0.0.0");
        TGruRec g = TGruRec::leer();
        g.Kennung = QStringLiteral("Wichtelzwe");
        Datei_schreiben("gru.dat", QByteArray(reinterpret_cast<const char*>(&g), sizeof g));
        u->ui.eingaben.enqueue(QString());
        f->FormActivate();
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        // Platz für Titelleiste und Taskleiste bleibt
        QVERIFY2(f->minimumSizeHint().width() <= 1280 && f->minimumSizeHint().height() <= 740,
                 qPrintable(QStringLiteral("%1x%2").arg(f->minimumSizeHint().width()).arg(f->minimumSizeHint().height())));
        // With a 10-character group name selected, the edit field must be wide enough for the
        // whole name plus 4 pixels.
        f->ComboGruppe->setCurrentIndex(0);
        const QLineEdit* e = f->ComboGruppe->lineEdit();
        QVERIFY2(e->width() >= e->fontMetrics().horizontalAdvance(QStringLiteral("Wichtelzwe")) + 4,
                 qPrintable(QString::number(e->width())));
        // Der innere Kasten hat seinen eigenen Namen für Bildschirmleser
        auto* kasten = f->findChild<QWidget*>(QStringLiteral("KastenUebersicht"));
        QVERIFY(kasten);
        QVERIFY(!kasten->accessibleName().isEmpty() && kasten->accessibleName() != QStringLiteral("Kinder (Adressen)"));
    }

    void tabfolge_folgtDemBildschirm()
    {
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        // Von oben nach unten, in einer Zeile von links nach rechts; die Spalten bleiben beisammen
        QStringList folge;
        QWidget* w = f->AnwName;
        // Follows the focus chain from AnwName for at most 80 steps until it returns; only
        // visible, tab-focusable, named widgets count, and Qt's internal qt_ children are skipped.
        for (int i = 0; i < 80 && (folge.isEmpty() || w != f->AnwName); ++i, w = w->nextInFocusChain())
            if (w->isVisibleTo(f.get()) && (w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty()
                && !w->objectName().startsWith(QLatin1String("qt_")))
                folge << w->objectName();
        // Gesperrte Knöpfe stehen mit in der Reihe: sie werden frei, sobald ihr Fenster gebaut ist
        const QStringList erwartet{"AnwName", "SuchenBt", "AListe", "AnwNr", "AendernBt", "BtNeu", "RBSortiert",
                                   "RBnumerisch", "EUebersnachAlter", "ComboGruppe", "BtAlleKinder",
                                   "BtAlleGruppen", "BtGruppeNeu", "BtAlleKontakte", "BtKontakteNeu",
                                   "BtMitarbeiterUebers", "BtMitarbeiterNeu", "BtEinnAusg", "BtEditor", "BtKalender",
                                   "BtHeute", "ListBoxKal", "BtAusfluegePlanung", "BtAusfluege", "BtDatentest",
                                   "BtHilfe", "EndeBt"};
        QCOMPARE(folge, erwartet);
    }

    void start_ohneLogo_Hinweis()
    {
        Programmdatei_anlegen("1.0.0.0");
        u->ui.eingaben.enqueue(QString());
        f->FormActivate();
        QVERIFY(f->gestartet());
        // The missing logo yields only this message; the start itself still succeeds.
        QCOMPARE(u->ui.meldungen(), QStringList{"Bild mh_logo.jpg nicht gefunden."});
    }

    void suche_beiJedemTastendruck_inGrossbuchstaben()
    {
        Kind_schreiben(1, "Lena", "Müller");
        Kind_schreiben(2, "Anna", "Berg");
        Kind_schreiben(3, "Ömer", "Aydin");
        // Syncs the index with the freshly written children before searching.
        Kinder_Index().abgleichen(); // wie beim Aktivieren des Fensters
        // Setting the text triggers the search without pressing Suchen, and the lower-case input
        // still finds the entry.
        f->AnwName->setText("mül");
        QCOMPARE(eintraege(f->AListe), QStringList{"Lena Müller [1]"});
        f->AnwName->setText(""); // leer: keine Suche, alte Treffer bleiben
        QCOMPARE(eintraege(f->AListe), QStringList{"Lena Müller [1]"});
        f->SuchenBtClick(); // "Suchen" mit leerem Feld: alle, sortiert
        // The expected order puts the name starting with Ö last.
        QCOMPARE(eintraege(f->AListe), (QStringList{"Anna Berg [2]", "Lena Müller [1]", "Ömer Aydin [3]"}));
        // The search must leave the address file closed.
        QVERIFY(!Adr_Datei.offen());
    }

    void oeffnen_Nummernpruefung_data()
    {
        QTest::addColumn<int>("kinder");
        QTest::addColumn<QString>("nr");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("keine Kinder") << 0 << "1" << "Es wurden noch keine Kinder eingetragen.";
        QTest::newRow("0") << 3 << "0" << "Keine gültige Eintrag-Nr!";
        QTest::newRow("abc") << 3 << "abc" << "Keine gültige Eintrag-Nr!";
        // With 3 entries, 4 is rejected, and the message names the count.
        QTest::newRow("zu groß") << 3 << "4" << "Nr. größer als Eintrags-Anzahl=3";
        QTest::newRow("gültig") << 3 << "2" << "";
    }
    void oeffnen_Nummernpruefung()
    {
        QFETCH(int, kinder);
        QFETCH(QString, nr);
        QFETCH(QString, meldung);
        for (int k = 1; k <= kinder; ++k)
            Kind_schreiben(k, "Kind", QString::number(k));
        kinderfenster_aufzeichnen();
        f->AnwNr->setText(nr);
        f->AendernBtClick();
        QCOMPARE(u->ui.meldungen().join('|'), meldung);
        // eine Warnung klingt einmal, nicht doppelt
        QCOMPARE(u->ui.anzahl(Ereignis::Ton), meldung.isEmpty() || kinder == 0 ? 0 : 1);
        // Only the valid row opens a child window, and it does so for the number typed.
        QCOMPARE(geoeffnet, meldung.isEmpty() ? QList<int>{nr.toInt()} : QList<int>());
        // Sperre des Kindes wieder frei, Feld wieder normal
        QVERIFY(!QFileInfo::exists(Adr_Ordner(2) + "adr.def"));
        // Any highlighting of the number field is undone after the check.
        QCOMPARE(f->AnwNr->palette().color(QPalette::Base), QPalette().color(QPalette::Base));
    }

    void treffer_Doppelklick_oeffnetKind()
    {
        for (int k = 1; k <= 7; ++k)
            Kind_schreiben(k, k == 7 ? "Anna" : "Kind", k == 7 ? "Berg" : QString::number(k));
        kinderfenster_aufzeichnen();
        Kinder_Index().abgleichen();
        f->AnwName->setText("berg");
        QCOMPARE(f->AListe->count(), 1);
        f->AListe->setCurrentRow(0);
        f->AListeDblClick();
        // A double click copies the hit's name and number into the fields and opens that child.
        QCOMPARE(f->AnwName->text(), QStringLiteral("Anna Berg"));
        QCOMPARE(f->AnwNr->text(), QStringLiteral("7"));
        QCOMPARE(geoeffnet, QList<int>{7});
    }

    void treffer_KlammernImNamen()
    {
        Kind_schreiben(1, "Lena [2]", "Berg");
        Kind_schreiben(2, "Anna", "Tal");
        Kind_schreiben(3, "Anna [Zwilling]", "Tal");
        kinderfenster_aufzeichnen();
        Kinder_Index().abgleichen();
        f->AnwName->setText("lena");
        QCOMPARE(f->AListe->count(), 1);
        f->AListe->setCurrentRow(0);
        f->AListeDblClick();
        // The number is taken from the trailing bracket, so the '[2]' inside the first name does
        // not select child 2.
        QCOMPARE(f->AnwName->text(), QStringLiteral("Lena [2] Berg"));
        QCOMPARE(f->AnwNr->text(), QStringLiteral("1"));
        f->AnwName->setText("zwilling");
        QCOMPARE(f->AListe->count(), 1);
        f->AListe->setCurrentRow(0);
        f->AListeDblClick();
        // A bracket holding text, as in the third name, does not disturb the number either.
        QCOMPARE(f->AnwName->text(), QStringLiteral("Anna [Zwilling] Tal"));
        QCOMPARE(f->AnwNr->text(), QStringLiteral("3"));
        QCOMPARE(geoeffnet, (QList<int>{1, 3}));
    }

    void kindGesperrt_anderesKindOffen()
    {
        for (int k = 1; k <= 8; ++k)
            Kind_schreiben(k, "Kind", QString::number(k));
        // An adr.def in a child's folder marks that child as being edited elsewhere.
        Datei_schreiben(Adr_Ordner(7) + "adr.def", "");
        kinderfenster_aufzeichnen();
        f->AnwNr->setText("7");
        f->AendernBtClick();
        QCOMPARE(u->ui.meldungen(), QStringList{"Kind-Eintrag 7 ist momentan in Bearbeitung und daher gesperrt."});
        f->AnwNr->setText("8");
        f->AendernBtClick();
        QCOMPARE(geoeffnet, QList<int>{8});
        QVERIFY(QFileInfo::exists(Adr_Ordner(7) + "adr.def")); // fremde Sperre bleibt
    }

    void neuesKind_unterArbeitsordnerSperre()
    {
        kinderfenster_aufzeichnen();
        bool sperre_waehrenddessen = false;
        u->ui.fensterablauf["TKindF"] = [&](QObject* o) {
            // Records whether the working-folder lock exists while the new-entry window is open.
            sperre_waehrenddessen = QFileInfo::exists("adr.def");
            auto* k = static_cast<TKindF*>(o);
            k->EVorName->setText("Neu");
            k->BtSpeichernClick();
            return 1;
        };
        f->BtNeuClick();
        QVERIFY(sperre_waehrenddessen);
        // Once the window has closed, the lock is gone, and saving has created the first child
        // folder.
        QVERIFY(!QFileInfo::exists("adr.def"));
        QVERIFY(QFileInfo::exists("00001/adr.dat"));
        // With the lock now held elsewhere, a second new entry shows an info and opens no window,
        // so the window count stays at the first one.
        Datei_schreiben("adr.def", "");
        f->BtNeuClick();
        QCOMPARE(u->ui.anzahl(Ereignis::Fenster), 1);
        QVERIFY(u->ui.texte(Ereignis::Info).value(0).startsWith("Momentan wird in der Kind-Datei ein Neueintrag vorgenommen,"));
    }

    void adminPruefung_vorSperrpruefung()
    {
        // Lock files for staff and finance exist, but with admin mode off each action must stop at
        // the admin check first.
        AdminModus = false;
        for (const char* m : {"mit.def", "fin.def"})
            Datei_schreiben(m, "");
        f->BtMitarbeiterUebersClick();
        f->BtMitarbeiterNeuClick();
        f->BtEinnAusgClick();
        f->MenuItemAnwenderClick();
        f->MenuItemExportClick();
        // Einnahmen/Ausgaben uses the plural text, and the user menu has its own wording.
        QCOMPARE(u->ui.meldungen(), (QStringList{"Diese Funktion ist nur im Admin-Modus ausführbar.",
                                                 "Diese Funktion ist nur im Admin-Modus ausführbar.",
                                                 "Diese Funktionen sind nur im Admin-Modus ausführbar.",
                                                 "Dieses Menue ist nur im Admin-Status zugänglich.",
                                                 "Diese Funktion ist nur im Admin-Modus ausführbar."}));
        u->ui.leeren();
        AdminModus = true;
        f->BtMitarbeiterNeuClick();
        f->BtEinnAusgClick();
        // With admin mode on, the same lock files now stop both actions.
        QCOMPARE(u->ui.meldungen(), (QStringList{"Mitarbeiterdatei in Bearbeitung und daher gesperrt. Abbruch.",
                                                 "Finanzdaten in Bearbeitung und daher gesperrt. Abbruch."}));
    }

    void gruppeNeu_gesperrt_dannNachZuruecksetzen()
    {
        Datei_schreiben("gru.dat", {});
        Datei_schreiben("gru.def", "");
        // Mouse movement refreshes the lock indicators: the group one shows, and the finance one
        // stays hidden.
        f->FormMouseMove();
        QVERIFY(!f->LOpenGru1->isHidden());
        QVERIFY(f->LOpenFin->isHidden());
        f->BtGruppeNeuClick();
        QCOMPARE(u->ui.meldungen(), QStringList{"Gruppendatei in Bearbeitung und daher gesperrt. Abbruch."});
        // Unlocking removes the lock and hides the indicator, so the next click opens the group
        // window in Modus 1.
        f->MenuItemEntsperrClick();
        QVERIFY(f->LOpenGru1->isHidden());
        int modus = -1;
        u->ui.fensterablauf["TGruppeF"] = [&](QObject* o) {
            modus = static_cast<TGruppeF*>(o)->Modus;
            return 0;
        };
        f->BtGruppeNeuClick();
        QCOMPARE(u->ui.anzahl(Ereignis::Fenster), 1);
        QCOMPARE(modus, 1);
        // The group lock is released again after the window closes.
        QVERIFY(!Sperre_vorhanden("gru.def"));
    }

    void hilfeUndWebseiten()
    {
        // The web address from mh.ini is the base for the three online actions; local help is a
        // file under the working folder.
        Datei_schreiben("mh.ini", "[Allgemein]\nWebadresse=https://kita.example.net\n");
        f->BtHilfeClick();
        f->MenuItemHilfeOnlineClick();
        f->MenuItemUpdateClick();
        f->MenuItemZwClick();
        const QStringList adressen = u->ui.texte(Ereignis::Url) + u->ui.texte(Ereignis::Programm);
        // Each of the four actions opens exactly one address or program.
        QCOMPARE(adressen.size(), 4);
        const QString alle = adressen.join('\n');
        for (const QString& ende : {QDir::currentPath() + "/hilfe/index.htm", QStringLiteral("https://kita.example.net/hilfe/index.htm"),
                                    QStringLiteral("https://kita.example.net/update.php"),
                                    QStringLiteral("https://kita.example.net/zwischenaktualisierung.php")})
            QVERIFY2(alle.contains(ende), qPrintable(ende));
    }

    void altTasten_undEnter()
    {
        Kind_schreiben(1, "Anna", "Berg");
        kinderfenster_aufzeichnen();
        f->show();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        QTest::keyClick(f.get(), Qt::Key_N, Qt::AltModifier); // "&Neu" (Knopf klickt verzögert)
        // QTRY_COMPARE waits, because the button's click is delayed.
        QTRY_COMPARE(geoeffnet, QList<int>{0});
        f->AnwNr->setFocus();
        QTest::keyClick(f->AnwNr, Qt::Key_Return); // Standardknopf "&Bearbeiten"
        // Return in the number field fires the default button and opens child 1.
        QCOMPARE(geoeffnet, (QList<int>{0, 1}));
        QTest::keyClick(f.get(), Qt::Key_H, Qt::AltModifier); // Hilfe: Menüpunkt und Knopf, einmal
        QTRY_COMPARE(u->ui.anzahl(Ereignis::Url) + u->ui.anzahl(Ereignis::Programm), 1);
        QTest::keyClick(f.get(), Qt::Key_Escape);
        // Escape closes the main window.
        QVERIFY(!f->isVisible());
    }

    void nichtGebauteFenster_sindGesperrt()
    {
        // Each button named here must exist and be enabled from the start.
        for (const char* n : {"BtDatentest", "AendernBt", "BtNeu", "BtAlleGruppen", "BtGruppeNeu", "BtKalender", "BtHeute", "BtEinnAusg",
                              "BtEditor", "BtHilfe", "EndeBt", "SuchenBt", "BtAlleKinder", "BtAlleKontakte",
                              "BtKontakteNeu", "BtMitarbeiterUebers", "BtMitarbeiterNeu", "BtAusfluegePlanung", "BtAusfluege"})
            QVERIFY2(f->findChild<QPushButton*>(n)->isEnabled(), n);
        // AendernBt is the default button, which the Return key in the number field relies on.
        QVERIFY(f->AendernBt->isDefault());
    }
};

QTEST_MAIN(HauptfensterTest)
#include "hauptfenster_test.moc"
