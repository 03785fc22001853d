// Messprogramm, kein Test: Ausgaben-Übersicht über 50 000 Einträge in auf.dat und 50 000
// Leistungszeilen in lst.dat (etwa 170 MB). Misst das erste Füllen (Fenster gezeigt und
// gezeichnet), Filterwechsel, die Summen und einen Gang über alle Leistungsketten.
// Aufruf: finanz_messung [ordner]; im Release-Bau aussagekräftig.
#include "common/datum.h"
#include "common/oberflaeche.h"
#include "finance/ausgabenuebersicht.h"
#include "finance/leistkette.h"
#include "finance/rastermodell.h"
#include "storage/katalog.h"
#include "storage/saetze.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>

namespace {
// 50000 entries are generated, and 5000 of them carry a chain of 10 service lines, which gives
// 50000 lines in total.
constexpr int Eintraege = 50000;
constexpr int Einnahmen = 5000; // je 10 Leistungszeilen
constexpr int Zeilen_je_Einnahme = 10;

// Writes auf.dat and lst.dat into the current folder and aborts via qFatal if either cannot be
// opened. Every tenth entry (i = 0, 10, …, 49990) gets a chain. The guard on zeile never stops it,
// because 5000 chains use exactly 50000 lines.
void anlegen()
{
    QFile auf(QStringLiteral("auf.dat"));
    QFile lst(QStringLiteral("lst.dat"));
    if (!auf.open(QIODevice::WriteOnly) || !lst.open(QIODevice::WriteOnly))
        qFatal("Testdateien lassen sich nicht anlegen");
    const int rubriken[] = {1, 2, 3, 11, 12, 13, 21, 30, 31, 32, 33, 34};
    const int saetze[] = {19, 7, 0};
    int zeile = 0;
    for (int i = 0; i < Eintraege; ++i) {
        AufSatz a = AufSatz::leer();
        a.LeistZeiger = -1;
        a.Name = QStringLiteral("Lieferant %1").arg(i);
        a.Str = QStringLiteral("Hauptstraße %1").arg(i % 200);
        a.Ort = QStringLiteral("Musterstadt");
        a.ReTitel[0] = QStringLiteral("Rechnung %1").arg(i);
        a.ReInhalt[0] = QStringLiteral("Beschreibung der Ausgabe %1").arg(i);
        // Date as yyyymmdd: for i = 13, month 1 + 13 % 12 = 2 and day 1 + 13 % 28 = 14 give
        // 20250214.
        a.ReDatum = 20250000 + (1 + i % 12) * 100 + 1 + i % 28;
        // The gross amount ranges from 10 (when i % 1000 = 0) to 10 + 999 * 1.19 = 1198.81.
        a.Brutto = 10 + (i % 1000) * 1.19;
        a.MwStSatz = std::uint8_t(saetze[i % 3]);
        if (i % 10 == 0 && zeile < Einnahmen * Zeilen_je_Einnahme) {
            a.LeistZeiger = zeile;
            for (int k = 0; k < Zeilen_je_Einnahme; ++k, ++zeile) {
                Leist l = Leist::leer();
                l.aktiv = 1;
                l.Inhalt[0] = QStringLiteral("Betreuung Monat %1").arg(k + 1);
                l.Preis = 120;
                l.Stamm = i;
                l.Next = k + 1 < Zeilen_je_Einnahme ? zeile + 1 : -1;
                lst.write(reinterpret_cast<const char*>(&l), sizeof l);
            }
        } else {
            // Only entries without a chain are marked as expenses, so chained entries keep the
            // Status from AufSatz::leer().
            a.Status = AufSatz::Ausgabenposten;
            a.BezDatum = rubriken[i % 12];
        }
        auf.write(reinterpret_cast<const char*>(&a), sizeof a);
    }
}

// Takes the nanoseconds since start or restart and converts them to milliseconds.
double ms(QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir tmp;
    // Without an argument the data goes into a temporary folder, which QTemporaryDir removes when
    // main returns.
    const QString ordner = argc > 1 ? QString::fromLocal8Bit(argv[1]) : tmp.path();
    QDir::setCurrent(ordner);
    Heute_setzen(20251215);
    Aktuelles_Jahr = 2025;
    QElapsedTimer t;
    t.start();
    anlegen();
    std::printf("Anlegen: %.0f ms (auf.dat %lld Bytes, lst.dat %lld Bytes)\n", ms(t),
                QFile(QStringLiteral("auf.dat")).size(), QFile(QStringLiteral("lst.dat")).size());

    TAusgabenUebersF f;
    f.Satzauswahl = -1;
    f.resize(1240, 760);
    // Each measurement restarts the timer, so it covers only the next step and its processEvents
    // call.
    t.restart();
    f.show(); // FormActivate füllt das Raster
    QApplication::processEvents();
    std::printf("Übersicht (alle Sätze, Jahr) gefüllt und gezeigt: %.0f ms, %d Zeilen\n", ms(t), f.Raster->zeilenzahl());

    t.restart();
    f.EMonat->setText(QStringLiteral("3"));
    QApplication::processEvents();
    std::printf("Filter Monat 3: %.0f ms, %d Zeilen\n", ms(t), f.Raster->zeilenzahl());
    t.restart();
    f.EMonat->clear();
    QApplication::processEvents();
    std::printf("Filter Monat leer (ganzes Jahr): %.0f ms, %d Zeilen\n", ms(t), f.Raster->zeilenzahl());
    t.restart();
    f.Combo->setCurrentIndex(2);
    f.ComboSelect(2);
    QApplication::processEvents();
    std::printf("Filter Rubrik: %.0f ms, %d Zeilen\n", ms(t), f.Raster->zeilenzahl());
    t.restart();
    f.BtSumme23Click();
    std::printf("Summe 19 %%: %.0f ms\n", ms(t));
    t.restart();
    f.BtSummeMwStClick();
    std::printf("MwSt. (alle): %.0f ms\n", ms(t));
    t.restart();
    f.ESuchen->setText(QStringLiteral("Lieferant 49999"));
    f.BtSuchenClick();
    std::printf("Suche bis zur letzten Zeile: %.0f ms\n", ms(t));
    f.close();

    // Gang über alle Ketten, wie ihn eine Einnahmen-Übersicht braucht
    t.restart();
    // Both files must be open before the readers are built on Auf_Datei and Leist_Datei, and they
    // are closed only after the loop.
    Auf_Open();
    Leist_Open();
    Satzleser auf(Auf_Datei);
    Satzleser lst(Leist_Datei);
    AufSatz a;
    int zeilen = 0;
    // The loop stops at Auf_Anzahl or at the first failed read. Entries not marked as expenses get
    // their chains summed, and with the generated data those are the 5000 chained entries.
    for (int i = 0; i < Auf_Anzahl && auf.lesen(i, &a); ++i)
        if (!(a.Status & AufSatz::Ausgabenposten))
            zeilen += Leist_Summen(a, i, &lst).anzahl;
    Auf_Close();
    Leist_Close();
    std::printf("Alle Ketten summiert: %.0f ms, %d Zeilen\n", ms(t), zeilen);
    return 0;
}
