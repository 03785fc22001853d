// Info- und Konfigurationsfenster: Satzzahlen, Versionen, Drucker, Modus, Menüpunkte.
#include "maintenance/infofenster.h"
#include "shell/kinderfenster.h"
#include "shell/start.h"
#include "storage/katalog.h"
#include "testumgebung.h"
#include "zustand/programmzustand.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

class InfoTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;

    // Collects the texts of column s from top to bottom. Every cell is expected to hold an item.
    static QStringList spalte(const QTableWidget* g, int s)
    {
        QStringList l;
        for (int z = 0; z < g->rowCount(); ++z)
            l << g->item(z, s)->text();
        return l;
    }

private Q_SLOTS:
    void initTestCase() { Testprogramm_einrichten(); }
    void init()
    {
        // Every test starts with a fresh environment and newly created, empty data files.
        u = std::make_unique<Testumgebung>();
        Datendateien_anlegen();
    }
    void cleanup()
    {
        // Resets the global printer name and AdminModus after each test, because konfiguration
        // changes both.
        u.reset();
        DruckerName = QStringLiteral("Microsoft Print to PDF");
        AdminModus = false;
    }

    void frische_installation()
    {
        Programmdatei_anlegen("1.0.0.0");
        TInfoF f;
        f.aktivieren();
        // Nine rows, each holding a label and a count. Every count is 0 on fresh data files.
        QCOMPARE(f.Grid->rowCount(), 9);
        QCOMPARE(f.Grid->columnCount(), 2);
        QCOMPARE(spalte(f.Grid, 0), (QStringList{"Kinder", "Gruppen", "Mitarbeiter", "Kontakte", "Einnahmen/Ausg.",
                                                 "Leistungen", "Einn.-Vorlagen", "Ausg.-Vorlagen", "Kalendereinträge"}));
        QCOMPARE(spalte(f.Grid, 1), QStringList(9, "0"));
        QCOMPARE(f.Grid->columnWidth(0), 150);
        QCOMPARE(f.PanelVersionProg->text(), QStringLiteral("Programm-Version: 1.0.0.0"));
        QCOMPARE(f.PanelVersionDaten->text(), QStringLiteral("Daten-Version: 1.0"));
        QCOMPARE(u->ui.meldungen(), QStringList());
    }

    // Zähler aus dem laufenden Programm, Kinder frisch von der Platte
    void zaehler_und_kinder()
    {
        // Grup_Anzahl and Leist_Anzahl are set directly in memory and shown as they are, while the
        // child count of 2 comes from the records written to disk.
        Grup_Anzahl = 2;
        Leist_Anzahl = 12345;
        Kind_schreiben(1, "Anna", "Berg");
        Kind_schreiben(2, "Ben", "Berg");
        TInfoF f;
        f.aktivieren();
        QCOMPARE(spalte(f.Grid, 1), (QStringList{"2", "2", "0", "0", "0", "12345", "0", "0", "0"}));
        QCOMPARE(f.PanelVersionProg->text(), QStringLiteral("Programm-Version: 0.0.0.0"));
    }

    void konfiguration_data()
    {
        QTest::addColumn<QString>("drucker");
        QTest::addColumn<bool>("admin");
        QTest::addColumn<bool>("haken");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QColor>("farbe");
        // PDFCreator is ticked only for "PDFCreator" as written; "pdfcreator" leaves the box
        // unticked. Admin mode shows "Admin" on bright green, and user mode shows "User" on a
        // darker green.
        QTest::newRow("PDFCreator, Admin") << "PDFCreator" << true << true << "Admin" << QColor(0, 255, 0);
        QTest::newRow("klein geschrieben, User") << "pdfcreator" << false << false << "User" << QColor(0, 128, 0);
    }

    void konfiguration()
    {
        QFETCH(QString, drucker);
        QFETCH(bool, admin);
        QFETCH(bool, haken);
        QFETCH(QString, status);
        QFETCH(QColor, farbe);
        DruckerName = drucker;
        AdminModus = admin;
        TKonfigurationF f;
        f.aktivieren();
        // The working folder is shown with native separators and a trailing separator.
        QCOMPARE(f.LDir->text(), "Arbeitsordner: " + QDir::toNativeSeparators(QDir::currentPath() + "/"));
        QCOMPARE(f.LDrucker->text(), "Drucker: " + drucker);
        QCOMPARE(f.ChPDFCreator->isChecked(), haken);
        // In both rows the box is disabled, so it only displays the printer setting.
        QVERIFY(!f.ChPDFCreator->isEnabled());
        QCOMPARE(f.LStatus->text(), status);
        QCOMPARE(f.LStatus->palette().color(QPalette::Window), farbe);
    }

    void menuepunkte_oeffnen_fenster()
    {
        TKinderF h;
        h.StartBeimZeigen = false;
        QStringList geoeffnet;
        // Each dialog class name gets a hook that shows the dialog, records it if it appears
        // within 1280×800, and closes it with Escape. The hook returns 0 to the code that opened
        // the dialog.
        for (const char* name : {"TInfoF", "TKonfigurationF"})
            u->ui.fensterablauf[name] = [&, name](QObject* o) {
                auto* f = static_cast<QDialog*>(o);
                f->show();
                if (QTest::qWaitForWindowExposed(f) && f->width() <= 1280 && f->height() <= 800)
                    geoeffnet << name;
                QTest::keyClick(f, Qt::Key_Escape);
                return 0;
            };
        QVERIFY(h.MenuItemUeberMH->isEnabled() && h.MenuItemKonfig->isEnabled());
        QCOMPARE(h.MenuItemUeberMH->shortcut(), QKeySequence("Ctrl+I"));
        h.MenuItemUeberMH->trigger();
        h.MenuItemKonfig->trigger();
        // The two menu items open the info window and then the configuration window, in the order
        // they were triggered.
        QCOMPARE(geoeffnet, (QStringList{"TInfoF", "TKonfigurationF"}));
    }
};

QTEST_MAIN(InfoTest)
#include "infofenster_test.moc"
