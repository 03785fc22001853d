// Messprogramm, kein Test: Einnahmen-Übersicht und Nummernvorschlag über 50 000 Einträge in
// auf.dat (45 000 Einnahmen, 5 000 Ausgaben) und 50 000 Leistungszeilen in lst.dat.
// Aufruf: einnahmen_messung [ordner]; im Release-Bau aussagekräftig.
#include "common/datum.h"
#include "finance/einnahmefenster.h"
#include "finance/einnahmenuebersicht.h"
#include "finance/rastermodell.h"
#include "storage/katalog.h"
#include "storage/saetze.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdio>

namespace {
// Eintraege is the record count of auf.dat; Zeilen is the fixed record count of lst.dat, reached
// by padding with free slots after the entries are written.
constexpr int Eintraege = 50000;
constexpr int Zeilen = 50000;

void anlegen()
{
    QFile auf(QStringLiteral("auf.dat"));
    QFile lst(QStringLiteral("lst.dat"));
    QFile vor(QStringLiteral("vor.dat"));
    if (!auf.open(QIODevice::WriteOnly) || !lst.open(QIODevice::WriteOnly) || !vor.open(QIODevice::WriteOnly))
        qFatal("Testdateien lassen sich nicht anlegen");
    // The rate is chosen by i % 5, so 19 comes up twice in every five entries (i % 5 of 0 and 3).
    // The rates 7, 0 and 5 come up once each.
    const int saetze[] = {19, 7, 0, 19, 5};
    int zeile = 0;
    // These invoice counters are indexed by the rate value itself, so each rate numbers its own
    // invoices from 1. For example, i = 0, 3 and 5 all get rate 19 and receive ReNr 1, 2 and 3.
    int renr[100] = {};
    for (int i = 0; i < Eintraege; ++i) {
        AufSatz a = AufSatz::leer();
        a.LeistZeiger = -1;
        a.Name = QStringLiteral("Familie Muster %1").arg(i);
        a.PLZ = QStringLiteral("01234");
        a.Ort = QStringLiteral("Musterstadt");
        a.ReTitel[0] = QStringLiteral("Betreuung %1").arg(i % 12 + 1);
        // The month cycles 1..12 and the day cycles 1..28, so every date is valid and lies in
        // 2025. For example, i = 13 gives 20250000 + 200 + 14 = 20250214.
        a.ReDatum = 20250000 + (1 + i % 12) * 100 + 1 + i % 28;
        a.Brutto = 10 + (i % 1000) * 1.19;
        a.MwStSatz = std::uint8_t(saetze[i % 5]);
        a.KindNr = 1 + i % 80;
        // Every tenth entry (i ending in 9) is an expense, which makes 5 000 of the 50 000.
        // Expenses get no ReNr and no lines.
        if (i % 10 == 9) {
            a.Status = AufSatz::Ausgabenposten;
            a.BezDatum = 3;
        } else {
            a.ReNr = ++renr[a.MwStSatz];
            // Im Mittel gut eine Zeile je Einnahme, bis 50 000 Zeilen
            const int n = i % 9 == 0 ? 2 : 1;
            // If another entry's lines would exceed the Zeilen budget, that entry keeps
            // LeistZeiger -1 and has no chain.
            if (zeile + n <= Zeilen) {
                a.LeistZeiger = zeile;
                for (int k = 0; k < n; ++k, ++zeile) {
                    Leist l = Leist::leer();
                    l.aktiv = 1;
                    l.Inhalt[0] = QStringLiteral("Betreuung Monat %1").arg(k + 1);
                    l.Preis = 120;
                    l.Stamm = i;
                    // An entry's lines sit in consecutive slots. Each line points to the next
                    // slot, and the last one ends the chain with -1.
                    l.Next = k + 1 < n ? zeile + 1 : -1;
                    lst.write(reinterpret_cast<const char*>(&l), sizeof l);
                }
            }
        }
        auf.write(reinterpret_cast<const char*>(&a), sizeof a);
    }
    // Rest bis 50 000 Zeilen: freie Plätze
    for (; zeile < Zeilen; ++zeile) {
        Leist l = Leist::leer();
        lst.write(reinterpret_cast<const char*>(&l), sizeof l);
    }
}

// Converts the elapsed nanoseconds to milliseconds as a fractional value.
double ms(QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir tmp;
    // Without a folder argument the run uses the temporary directory. That directory is declared
    // in main, so it lives until the program ends.
    const QString ordner = argc > 1 ? QString::fromLocal8Bit(argv[1]) : tmp.path();
    QDir::setCurrent(ordner);
    // Fixes today's date and the current year, so the year filter of the overview covers the 2025
    // dates written above.
    Heute_setzen(20251215);
    Aktuelles_Jahr = 2025;
    QElapsedTimer t;
    t.start();
    anlegen();
    std::printf("Anlegen: %.0f ms (auf.dat %lld Bytes, lst.dat %lld Bytes)\n", ms(t),
                QFile(QStringLiteral("auf.dat")).size(), QFile(QStringLiteral("lst.dat")).size());

    // The three passes cover all years (-1), the frequent 19 % rate, and the open-invoice view
    // (-99) that the tests check under that value.
    for (int satz : {-1, 19, -99}) {
        TEinnUebersF f;
        f.Satzauswahl = satz;
        f.resize(1260, 760);
        t.restart();
        f.show(); // FormActivate füllt das Raster
        // Lets the events queued by show run, so the measured time includes filling and showing
        // the grid.
        QApplication::processEvents();
        std::printf("Übersicht Satz %d (Jahr) gefüllt und gezeigt: %.0f ms, %d Zeilen\n", satz, ms(t),
                    f.Raster->zeilenzahl());
        if (satz == -1) {
            t.restart();
            // Changing the month text refilters the grid at once, so the timing and the row count
            // both reflect the month filter.
            f.EMonat->setText(QStringLiteral("3"));
            QApplication::processEvents();
            std::printf("Filter Monat 3: %.0f ms, %d Zeilen\n", ms(t), f.Raster->zeilenzahl());
            t.restart();
            f.BtSumme19Click();
            std::printf("Summe 19 %%: %.0f ms\n", ms(t));
        }
        f.close();
    }
    // Nummernvorschlag: häufiger Satz (Treffer hinten) und ein Satz ohne Einträge (ganze Datei)
    for (int satz : {19, 16}) {
        TEinnahmeF e;
        e.Neu = true;
        e.Satz = satz;
        t.restart();
        // aktivieren computes the number proposal and puts it into EReNr. The timer measures
        // exactly this step.
        e.aktivieren();
        std::printf("Einnahmefenster neu %d %%: Vorschlag %s in %.1f ms\n", satz, qPrintable(e.EReNr->text()), ms(t));
        // reject closes the window without saving, so auf.dat stays the same for the next pass.
        e.reject();
    }
    return 0;
}
