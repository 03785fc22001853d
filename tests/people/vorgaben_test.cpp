// Vorgaben Programm: die drei Textlisten, Farbmuster, Farbschablone, Menüpunkt.
#include "calendar/kalender.h"
#include "calendar/kaltagfenster.h"
#include "people/kindfenster.h"
#include "people/vorgabenfenster.h"
#include "shell/kinderfenster.h"
#include "shell/start.h"
#include "testumgebung.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// Checks the settings window for the three text lists, which loads each list from its text file
// into a plain-text editor and writes it back on save, then checks that the saved risk list is
// what the child window offers. Each test gets a fresh Testumgebung and list files created by
// Textlisten_anlegen, and drops the environment afterwards. The colour swatches, the template
// button that opens a calendar day window, and the main-window menu entry that opens this window
// are checked as well.
class VorgabenTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;

private Q_SLOTS:
    void initTestCase() { Testprogramm_einrichten(); }
    void init()
    {
        u = std::make_unique<Testumgebung>();
        Textlisten_anlegen();
    }
    void cleanup() { u.reset(); }

    void leere_listen_bleiben_leer()
    {
        TVorgabenProgrammF f;
        f.aktivieren();
        for (QPlainTextEdit* m : {f.MemoR, f.MemoK, f.MemoE})
            QVERIFY(m->toPlainText().isEmpty());
        // With empty editors, saving still accepts the dialog, and each file is written with no
        // bytes at all, not with a lone line break.
        f.BtSpeichernClick();
        QCOMPARE(f.result(), int(QDialog::Accepted));
        for (const char* d : {"risiken.txt", "krankheiten.txt", "essen.txt"})
            QCOMPARE(Datei_lesen(d), QByteArray());
        QCOMPARE(u->ui.meldungen(), QStringList());
    }

    void speichern_und_im_kindfenster_anbieten()
    {
        Datei_schreiben("krankheiten.txt", "Masern\r\n\r\nRöteln\r\n");
        TVorgabenProgrammF f;
        f.aktivieren();
        QCOMPARE(f.MemoK->toPlainText(), QStringLiteral("Masern\n\nRöteln")); // leere Zeile ist ein Eintrag
        f.MemoR->setPlainText("Asthma\nAllergie");
        f.MemoE->setPlainText("vegetarisch\n");
        f.BtSpeichernClick();
        // Each editor line is written with a CRLF ending; a trailing newline in the editor, as in
        // the food list, adds no extra empty line.
        QCOMPARE(Datei_lesen("risiken.txt"), QByteArray("Asthma\r\nAllergie\r\n"));
        QCOMPARE(Datei_lesen("krankheiten.txt"), QByteArray("Masern\r\n\r\nRöteln\r\n"));
        QCOMPARE(Datei_lesen("essen.txt"), QByteArray("vegetarisch\r\n"));

        TKindF k;
        // Modus 1 opens the child window for a new entry; its risk box must list exactly the saved
        // lines, in their order.
        k.Modus = 1;
        k.aktivieren();
        QStringList angeboten;
        for (int i = 0; i < k.ComboRisiken->count(); ++i)
            angeboten << k.ComboRisiken->itemText(i);
        QCOMPARE(angeboten, (QStringList{"Asthma", "Allergie"}));
    }

    void schliessen_aendert_nichts()
    {
        Datei_schreiben("essen.txt", "Halal\r\n");
        TVorgabenProgrammF f;
        f.aktivieren();
        f.MemoE->setPlainText("anders");
        f.MemoR->setPlainText("neu");
        f.EndeBt->click();
        // Closing discards both edits: the dialog is rejected, and neither the food file nor the
        // still empty risk file changes.
        QCOMPARE(f.result(), int(QDialog::Rejected));
        QCOMPARE(Datei_lesen("essen.txt"), QByteArray("Halal\r\n"));
        QCOMPARE(Datei_lesen("risiken.txt"), QByteArray());
    }

    void farben_und_schablone()
    {
        TVorgabenProgrammF f;
        for (const QString wort : {"gelb", "grün", "grau", "blau", "olive", "purpur", "rot"}) {
            auto* muster = f.findChild<QFrame*>("Farbe_" + wort);
            QVERIFY2(muster, qPrintable(wort));
            QCOMPARE(muster->palette().color(QPalette::Window), Kal_Farbe(wort));
        }
        int datum = 0;
        // The callback receives the calendar day window when the template button opens it and
        // keeps its Datum, which must be 20010101.
        u->ui.fensterablauf["TKalTagF"] = [&](QObject* o) {
            datum = static_cast<TKalTagF*>(o)->Datum;
            return 0;
        };
        f.BtFarbschablone->click();
        QCOMPARE(datum, 20010101);
    }

    void menuepunkt_oeffnet_fenster()
    {
        TKinderF h;
        h.StartBeimZeigen = false;
        QVERIFY(h.MenuItem7->isEnabled());
        QCOMPARE(h.MenuItem7->shortcut(), QKeySequence("Ctrl+P"));
        int geoeffnet = 0;
        u->ui.fensterablauf["TVorgabenProgrammF"] = [&](QObject* o) {
            auto* f = static_cast<TVorgabenProgrammF*>(o);
            f->show();
            // If the window is never exposed, the count stays 0 and the comparison after trigger
            // fails.
            if (!QTest::qWaitForWindowExposed(f))
                return 0;
            ++geoeffnet;
            // QVERIFY returns from its enclosing function, which must return void; the immediately
            // called lambda lets it run inside this int-returning callback.
            [&] { QVERIFY(f->width() <= 1280 && f->height() <= 800); }();
            QTest::keyClick(f, Qt::Key_Escape);
            return 0;
        };
        h.MenuItem7->trigger();
        QCOMPARE(geoeffnet, 1);
    }
};

QTEST_MAIN(VorgabenTest)
#include "vorgaben_test.moc"
