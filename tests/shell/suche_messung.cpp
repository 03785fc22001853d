// Messprogramm, kein Test: Suche, Abgleich, Gruppenfenster, Kinderfenster und ein Gang über
// auf.dat und lst.dat mit 2000 Kindern, wie auf einem Netzlaufwerk (jeder Dateiaufruf wartet).
// Aufruf mit der Zählbibliothek, im Release-Bau:
//   LD_PRELOAD=.../mh_io_zaehler.so MH_IO_VERZOEGERUNG_US=500 suche_messung [anzahl]
#include "common/datum.h"
#include "iozaehler.h"
#include "people/gruppenfenster.h"
#include "people/kindfenster.h"
#include "shell/kinderfenster.h"
#include "shell/start.h"
#include "storage/katalog.h"
#include "storage/kinderindex.h"
#include "storage/saetze.h"
#include "storage/satzdatei.h"
#include "testumgebung.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <cstdio>
#include <dlfcn.h>

namespace {
// Converts nanoseconds to milliseconds as a double, so the reports keep fractions.
double ms(QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

// The setter is looked up at run time and exists only when the counting library is preloaded.
// Without the library the call is skipped and the program still runs.
void verzoegerung(long us)
{
    if (auto f = reinterpret_cast<void (*)(long)>(dlsym(RTLD_DEFAULT, "mh_io_verzoegerung_setzen")))
        f(us);
}
} // namespace

// The test data is written with no delay, then the delay is switched on. Each step zeroes the
// counters, restarts the timer and prints its time and counts through bericht.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Testprogramm_einrichten();
    Testumgebung u;
    Heute_setzen(20261210);
    // Number of children from the first argument, 2000 without one; atoi gives 0 for a non-number.
    const int n = argc > 1 ? std::atoi(argv[1]) : 2000;
    // Delay per file call from MH_IO_VERZOEGERUNG_US, 500 µs if unset.
    const long us = qEnvironmentVariableIsSet("MH_IO_VERZOEGERUNG_US") ? qEnvironmentVariableIntValue("MH_IO_VERZOEGERUNG_US") : 500;
    IoZaehler z(u.ordner());
    if (!z.vorhanden())
        std::printf("Ohne Zählbibliothek: nur Zeiten ohne Verzögerung\n");
    verzoegerung(0);
    Datendateien_anlegen();
    Textlisten_anlegen();
    // Every seventh child is named Ida and every third is in Bären, the rest in Igel. For example,
    // k=7 gives Ida in Igel, and k=21 gives Ida in Bären.
    for (int k = 1; k <= n; ++k)
        Kind_schreiben(k, k % 7 ? QStringLiteral("Kind") : QStringLiteral("Ida"), QString::number(k),
                       k % 3 ? QStringLiteral("Igel") : QStringLiteral("Bären"));
    TGruRec g = TGruRec::leer();
    g.Kennung = QStringLiteral("Igel");
    Datei_schreiben("gru.dat", QByteArray(reinterpret_cast<const char*>(&g), sizeof g));
    {
        // Finanzdateien: 2000 Einträge, 4000 Leistungszeilen
        QByteArray auf, lst;
        // One AufSatz and two Leist records per child, so n=2000 gives 2000 and 4000 records.
        for (int i = 0; i < n; ++i) {
            AufSatz a = AufSatz::leer();
            auf += QByteArray(reinterpret_cast<const char*>(&a), sizeof a);
            Leist l = Leist::leer();
            lst += QByteArray(reinterpret_cast<const char*>(&l), sizeof l);
            lst += QByteArray(reinterpret_cast<const char*>(&l), sizeof l);
        }
        Datei_schreiben("auf.dat", auf);
        Datei_schreiben("lst.dat", lst);
    }
    verzoegerung(us);
    std::printf("%d Kinder, %ld µs je Dateiaufruf\n", n, us);

    QElapsedTimer t;
    auto bericht = [&](const char* was) { std::printf("  %-44s %8.1f ms  %s\n", was, ms(t), qPrintable(z.text())); };

    TKinderF f;
    f.StartBeimZeigen = false;
    // Counters are zeroed right before each timed step, so the report counts only that step.
    z.null();
    t.start();
    Kinder_Index().abgleichen();
    bericht("Verzeichnis erstmals füllen (Hintergrund)");

    z.null();
    t.restart();
    f.AnwName->setText("i");
    bericht("Tastendruck \"i\"");
    z.null();
    t.restart();
    f.AnwName->setText("id");
    bericht("Tastendruck \"id\"");
    std::printf("    (%d Treffer)\n", int(f.AListe->count()));

    // Frisch angelegte Ordner gelten 2 s lang als unsicher und werden noch einmal gelesen
    Kinder_Index().abgleichen();
    z.null();
    t.restart();
    Kinder_Index().abgleichen();
    bericht("Abgleich, nichts geändert (ganz)");
    z.null();
    t.restart();
    Kinder_Index().anstossen();
    bericht("Abgleich: erstes Stück (Hintergrund)");
    // Waits for the background run to finish, so it does not overlap the next measurement.
    while (Kinder_Index().laeuft())
        QApplication::processEvents();

    {
        z.null();
        t.restart();
        TGruppeF gf;
        gf.Index = 0;
        gf.Fenster::aktivieren();
        bericht("Gruppenfenster öffnen (ohne Abgleich)");
        std::printf("    (%d Kinder der Gruppe)\n", int(gf.ListBoxKinder->count()));
        gf.reject();
        while (Kinder_Index().laeuft())
            QApplication::processEvents();
    }

    // The child window closes at once with result 0, so the step measures lock, window and close
    // without any interaction.
    u.ui.fensterablauf["TKindF"] = [](QObject*) { return 0; };
    f.AnwNr->setText(QString::number(n - 1));
    z.null();
    t.restart();
    f.AendernBtClick();
    bericht("Kind n-1 öffnen (Sperre, Fenster, schließen)");

    z.null();
    t.restart();
    Auf_Open();
    Leist_Open();
    {
        Satzleser la(Auf_Datei), ll(Leist_Datei);
        AufSatz a;
        Leist l;
        for (int i = 0; i < Auf_Anzahl; ++i)
            la.lesen(i, &a);
        for (int i = 0; i < Leist_Anzahl; ++i)
            ll.lesen(i, &l);
    }
    Auf_Close();
    Leist_Close();
    bericht("alle Sätze von auf.dat und lst.dat");
    // Delay back to 0 so the teardown is not slowed.
    verzoegerung(0);
    return 0;
}
