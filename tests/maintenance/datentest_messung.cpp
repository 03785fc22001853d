// Messprogramm, kein Test: Datentest und Daten-Rekonstruktion bei voller Kapazität
// (2000 Kinder mit je 5 Dokumenten, 50 000 Einträge in auf.dat, 50 000 Leistungszeilen,
// etwa 200 MB), verglichen mit einmal Lesen (cat) und einmal Kopieren (cp) derselben Dateien
// bei warmem Cache. Aufruf: datentest_messung [ordner]; im Release-Bau aussagekräftig.
#include "maintenance/datentest.h"
#include "maintenance/rekonstruktion.h"
#include "people/kinddatei.h"
#include "storage/katalog.h"
#include "storage/saetze.h"
#include "testoberflaeche.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {
// Data set sizes: Kinder folders, each with one adr.dat record and Dokumente dok.dat records, plus
// Eintraege records in auf.dat.
constexpr int Kinder = 2000;
constexpr int Dokumente = 5;
constexpr int Eintraege = 50000;
constexpr int Zeilen_je_Einnahme = 10; // jeder zehnte Eintrag eine Einnahme mit 10 Zeilen

template <class T>
void schreiben(QFile& f, const T& satz)
{
    // Writes the raw in-memory bytes of the record, sizeof satz each, with no conversion.
    f.write(reinterpret_cast<const char*>(&satz), sizeof satz);
}

void anlegen()
{
    for (int k = 1; k <= Kinder; ++k) {
        QDir().mkdir(Adr_Ordner(k));
        TAdrRec a = TAdrRec::leer();
        Adr_Initialisieren(a);
        a.VorName = QStringLiteral("Kind%1").arg(k);
        a.NachName = QStringLiteral("Muster");
        // Every seventh child is deactivated, 285 of 2000.
        a.Deaktiviert = k % 7 == 0;
        QFile adr(Adr_Ordner(k) + QStringLiteral("adr.dat"));
        QFile dok(Adr_Ordner(k) + QStringLiteral("dok.dat"));
        if (!adr.open(QIODevice::WriteOnly) || !dok.open(QIODevice::WriteOnly))
            qFatal("Kinderdateien lassen sich nicht anlegen");
        schreiben(adr, a);
        for (int j = 0; j < Dokumente; ++j) {
            TDokRec d = TDokRec::leer();
            d.KindNr = k;
            // Example: child 42, document 3 gives 00042\003.pdf.
            d.DateiName = QStringLiteral("%1\\%2.pdf").arg(k, 5, 10, QLatin1Char('0')).arg(j + 1, 3, 10, QLatin1Char('0'));
            schreiben(dok, d);
        }
    }
    QFile auf(QStringLiteral("auf.dat"));
    QFile lst(QStringLiteral("lst.dat"));
    if (!auf.open(QIODevice::WriteOnly) || !lst.open(QIODevice::WriteOnly))
        qFatal("Finanzdateien lassen sich nicht anlegen");
    int zeile = 0;
    for (int i = 0; i < Eintraege; ++i) {
        AufSatz a = AufSatz::leer();
        // -1 marks an entry without lines.
        a.LeistZeiger = -1;
        a.Name = QStringLiteral("Familie %1").arg(i);
        a.ReNr = i;
        a.MwStSatz = 19;
        if (i % 10 == 0) {
            a.LeistZeiger = zeile;
            for (int k = 0; k < Zeilen_je_Einnahme; ++k, ++zeile) {
                Leist l = Leist::leer();
                l.aktiv = 1;
                l.Inhalt[0] = QStringLiteral("Betreuung Monat %1").arg(k + 1);
                l.Preis = 120;
                l.Stamm = i;
                l.Next = k + 1 < Zeilen_je_Einnahme ? zeile + 1 : -1;
                schreiben(lst, l);
            }
        }
        schreiben(auf, a);
    }
}

double ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

// Kürzeste von n Wiederholungen
template <class F>
double bestzeit(int n, F f)
{
    // Starts far above any real time, so the first run always replaces it.
    double best = 1e18;
    for (int i = 0; i < n; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        best = std::min(best, ms(t));
    }
    return best;
}

void shell(const char* befehl)
{
    // A nonzero shell status stops the program through qFatal.
    if (std::system(befehl) != 0)
        qFatal("%s gescheitert", befehl);
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    // With an argument the data is built in that folder and kept. Otherwise it goes into tmp,
    // which is deleted when main returns.
    const QString ordner = argc > 1 ? QString::fromLocal8Bit(argv[1]) : tmp.path();
    QDir().mkpath(ordner + QStringLiteral("/werk"));
    QDir::setCurrent(ordner + QStringLiteral("/werk"));
    // Installed as the service for the whole run, so the rebuild's questions are answered from
    // ui.antworten. Outside a QTest run its destructor reports no leftover answers.
    TestOberflaeche ui;
    QElapsedTimer t;
    t.start();
    anlegen();
    std::printf("Anlegen: %.0f ms\n", ms(t));
    shell("du -sh --apparent-size . | cut -f1");

    const char* dateien = "auf.dat lst.dat 0*/adr.dat 0*/dok.dat";
    const double cat = bestzeit(3, [&] { shell("cat auf.dat lst.dat 0*/adr.dat 0*/dok.dat > /dev/null"); });
    // Without dok.dat; this is the baseline that Datentest is divided by below.
    const double cat_test = bestzeit(3, [&] { shell("cat auf.dat lst.dat 0*/adr.dat > /dev/null"); });
    const double cp = bestzeit(3, [&] {
        // The copy is removed and recreated each time, so every repetition copies into an empty
        // folder; --parents keeps the child folders.
        shell("rm -rf ../kopie && mkdir ../kopie && cp --parents auf.dat lst.dat 0*/adr.dat 0*/dok.dat ../kopie/");
    });
    shell("rm -rf ../kopie");
    std::printf("cat (%s): %.0f ms; nur die Dateien des Datentests: %.0f ms\n", dateien, cat, cat_test);
    std::printf("cp derselben Dateien: %.0f ms\n", cp);

    // Seven counters filled by Datentest; they are only printed.
    int a[7];
    bool ok = false;
    const double test = bestzeit(3, [&] { ok = Datentest(a[0], a[1], a[2], a[3], a[4], a[5], a[6]); });
    std::printf("Datentest: %.0f ms (%.2f x cat), Ergebnis %s, Zähler %d %d %d %d %d %d %d, Meldungen %d\n", test,
                test / cat_test, ok ? "stimmig" : "unstimmig", a[0], a[1], a[2], a[3], a[4], a[5], a[6],
                int(ui.meldungen().size()));

    // Der übliche Fall: ein Lauf mit "Ja" gleich nach der Frage
    const double erster = bestzeit(1, [&] {
        // Queued before Neu_Anlegen so that its question takes this answer. If no question comes,
        // the answer stays queued and a later call consumes it.
        ui.antworten.enqueue(true);
        Neu_Anlegen(1);
    });
    std::printf("Rekonstruktion, erster Lauf mit Tausch (\"Ja\"): %.0f ms (%.2f x cp)\n", erster, erster / cp);
    const double ohne_tausch = bestzeit(3, [&] {
        // Answers the question with no, so this measures the run up to the question.
        ui.antworten.enqueue(false);
        Neu_Anlegen(1);
    });
    std::printf("Rekonstruktion bis zur Frage (alle .neu geschrieben, \"Nein\"): %.0f ms (%.2f x cp)\n", ohne_tausch,
                ohne_tausch / cp);
    const double mit_tausch = bestzeit(3, [&] {
        ui.antworten.enqueue(true);
        Neu_Anlegen(1);
    });
    std::printf("Rekonstruktion mit Tausch, wiederholt: %.0f ms (%.2f x cp)\n", mit_tausch, mit_tausch / cp);
    const QStringList m = ui.meldungen();
    std::printf("Letzte Meldung: %s\n", qPrintable(m.isEmpty() ? QString() : m.last()));
    // Clears the log so that the count printed after the last Datentest covers only that run.
    ui.leeren();
    ok = Datentest(a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
    std::printf("Datentest danach: %s, %d Meldungen\n", ok ? "stimmig" : "unstimmig", int(ui.meldungen().size()));
    return 0;
}
