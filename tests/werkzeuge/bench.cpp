// Messprogramm, kein Test: misst eine Handlung des Programms über einem Arbeitsordner (etwa dem
// vollen Ordner aus "mh-daten voll") und gibt je Wiederholung eine Zeile aus:
//   messung NAME MILLISEKUNDEN [zeilen=N] [io=ART ANZAHL ...]
// Am Ende: "speicher MAXRSS_KB" (größter Speicherbedarf des Prozesses).
// Aufruf: mh_bench ARBEITSORDNER AKTION [-n WIEDERHOLUNGEN] [--ziel ORDNER]
// Aktionen: start datentest rekonstruktion sicherung suche einnahmen ausgaben kinderuebersicht
//           kalender gruppe kind gaenge alle (alle Handlungen nacheinander, für den Speicher)
// Fenster werden ohne Bildschirm gemessen (QT_QPA_PLATFORM=offscreen), vom Öffnen bis zum
// gefüllten und gezeichneten Raster. Fragen werden mit "Ja" beantwortet (die Rekonstruktion
// tauscht also die Dateien), Meldungen gehen auf stderr. Mit der Zählbibliothek
// (LD_PRELOAD=mh_io_zaehler.so) stehen die Dateiaufrufe jeder Messung in der Zeile.
// Die Scheibe "scripts/bench" ruft das Programm auf und stellt die Tabelle zusammen.
#include "calendar/kalenderfenster.h"
#include "common/datum.h"
#include "common/echte_oberflaeche.h"
#include "common/oberflaeche.h"
#include "finance/ausgabenuebersicht.h"
#include "finance/einnahmenuebersicht.h"
#include "finance/rastermodell.h"
#include "iozaehler.h"
#include "maintenance/datentest.h"
#include "maintenance/rekonstruktion.h"
#include "maintenance/sicherung.h"
#include "people/gruppenfenster.h"
#include "people/kinderuebersicht.h"
#include "people/kindfenster.h"
#include "people/raster.h"
#include "printing/druckersystem.h"
#include "printing/schriften.h"
#include "shell/kinderfenster.h"
#include "shell/start.h"
#include "storage/katalog.h"
#include "storage/kinderindex.h"
#include "storage/kinderordner.h"
#include "storage/satzdatei.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <sys/resource.h>
#include <unistd.h>

namespace {

QElapsedTimer Programmuhr; // seit dem Anfang von main

double ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

IoZaehler* Zaehler = nullptr;

void ausgeben(const char* name, double zeit, int zeilen = -1)
{
    std::printf("messung %s %.2f", name, zeit);
    if (zeilen >= 0)
        std::printf(" zeilen=%d", zeilen);
    if (Zaehler && Zaehler->vorhanden())
        std::printf(" io=%lld %s", Zaehler->gesamt(), qPrintable(Zaehler->text().replace(QLatin1Char(' '), QLatin1Char('_'))));
    std::printf("\n");
    std::fflush(stdout);
}

void null()
{
    if (Zaehler)
        Zaehler->null();
}

// Zeigt die Anmeldung wie das Programm (verdeckte Eingabe) und endet, sobald sie gezeichnet ist.
[[noreturn]] void anmeldung_zeigen_und_enden(const QString& titel, const QString& frage)
{
    QInputDialog d;
    d.setWindowTitle(titel);
    d.setLabelText(frage);
    d.setTextEchoMode(QLineEdit::Password);
    d.show();
    QApplication::processEvents();
    d.repaint();
    ausgeben("start", ms(Programmuhr));
    std::fflush(stdout);
    _exit(0);
}

// Stille Dienste: Fragen mit "Ja", Meldungen auf stderr, keine Fenster, keine Programme.
class Messdienste final : public Oberflaeche
{
public:
    bool start = false; // Anmeldung zeigen und enden
    int meldungen = 0;
    void meldung(MeldungsArt, const QString& text) override
    {
        ++meldungen;
        QString t = text;
        t.replace(QLatin1Char('\r'), QLatin1Char(' '));
        std::fprintf(stderr, "Meldung: %s\n", qPrintable(t));
    }
    bool abfrage(const QString&) override { return true; }
    bool eingabe(const QString& titel, const QString& frage, QString& wert, bool verdeckt) override
    {
        if (verdeckt && start)
            anmeldung_zeigen_und_enden(titel, frage);
        if (!verdeckt)
            return false;
        wert.clear(); // Anmeldung ohne Passwort
        return true;
    }
    void ton(TonArt) override {}
    void sanduhr(bool) override {}
    int fenster_zeigen(QObject*) override { return 0; }
    bool url_oeffnen(const QUrl&) override { return false; }
    bool programm_starten(const QString&, const QStringList&) override { return false; }
    QString datei_oeffnen_dialog(const QString&, const QString&, const QString&) override { return {}; }
    QString datei_speichern_dialog(const QString&, const QString&, const QString&) override { return {}; }
    void zwischenablage_setzen(const QString&) override {}
    QString zwischenablage_text() override { return {}; }
    void programm_beenden(int code) override
    {
        std::fprintf(stderr, "Programmende verlangt (%d)\n", code);
        std::exit(3);
    }
    bool browser_ermitteln(QString&, QString&) override { return false; }
};

Messdienste* Dienst = nullptr;

// Öffnet ein Fenster bis zum gezeichneten Inhalt, misst und schließt es wieder.
template <typename F>
void fenster_messen(const char* name, const std::function<void(F&)>& setzen, const std::function<int(F&)>& zeilen)
{
    F f;
    if (setzen)
        setzen(f);
    f.resize(1260, 760);
    null();
    QElapsedTimer t;
    t.start();
    f.show(); // FormActivate füllt das Fenster; das Zeigen zeichnet es (offscreen: gleich)
    QApplication::processEvents();
    ausgeben(name, ms(t), zeilen ? zeilen(f) : -1);
    f.reject(); // gibt Sperrmarken frei
}

void suche(int n)
{
    TKinderF f;
    f.StartBeimZeigen = false;
    f.resize(1260, 760);
    f.show();
    QApplication::processEvents();
    null();
    QElapsedTimer t;
    t.start();
    Kinder_Index().abgleichen();
    ausgeben("suchverzeichnis", ms(t));
    // Ein Tastendruck in das leere Suchfeld; die Buchstaben wechseln, damit jede Wiederholung sucht
    const char* const tasten[] = {"m", "s", "k", "l", "b", "a", "h", "w"};
    for (int i = 0; i < n; ++i) {
        f.AnwName->clear();
        QApplication::processEvents();
        null();
        t.restart();
        f.AnwName->setText(QString::fromLatin1(tasten[i % 8]));
        QApplication::processEvents(); // zeichnet die Trefferliste
        ausgeben("suche", ms(t), f.AListe->count());
    }
}

void gaenge()
{
    null();
    QElapsedTimer t;
    t.start();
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
    ausgeben("gang_finanzen", ms(t), Auf_Anzahl + Leist_Anzahl);
    null();
    t.restart();
    int kinder = 0;
    Kinder_durchlaufen([&](int, const TAdrRec&) { ++kinder; });
    ausgeben("gang_kinder", ms(t), kinder);
}

void datentest()
{
    int a[7];
    null();
    QElapsedTimer t;
    t.start();
    const bool ok = Datentest(a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
    ausgeben("datentest", ms(t), a[0] + a[1]);
    if (!ok)
        std::fprintf(stderr, "Datentest: unstimmig\n");
}

void rekonstruktion()
{
    null();
    QElapsedTimer t;
    t.start();
    Neu_Anlegen(1); // Frage mit "Ja": die neuen Dateien treten an die Stelle der alten
    ausgeben("rekonstruktion", ms(t));
}

void sicherung(const QString& ziel)
{
    QDir(ziel).removeRecursively();
    QDir().mkpath(ziel);
    const QString z = QDir(ziel).absolutePath() + QLatin1Char('/');
    null();
    QElapsedTimer t;
    t.start();
    const auto still = [](const QString&) {};
    const bool ok = Daten_sichern(z, still) && Programmteile_sichern(z, still);
    ausgeben("sicherung", ms(t));
    if (!ok)
        std::fprintf(stderr, "Sicherung gescheitert\n");
}

void kinderuebersicht()
{
    fenster_messen<TAdrUebersF>("kinderuebersicht", {}, [](TAdrUebersF& f) { return f.Raster->rowCount(); });
}
void einnahmen()
{
    fenster_messen<TEinnUebersF>("einnahmen", [](TEinnUebersF& f) { f.Satzauswahl = -1; },
                                 [](TEinnUebersF& f) { return f.Raster->zeilenzahl(); });
}
void ausgaben()
{
    fenster_messen<TAusgabenUebersF>("ausgaben", [](TAusgabenUebersF& f) { f.Satzauswahl = -1; },
                                     [](TAusgabenUebersF& f) { return f.Raster->zeilenzahl(); });
}
void kalender()
{
    fenster_messen<TKalenderF>("kalender", {}, [](TKalenderF& f) { return f.ListBox->count(); });
}
void gruppe()
{
    // Erstes Öffnen füllt das Kinderverzeichnis; im laufenden Programm ist es nach der
    // Anmeldung im Hintergrund gefüllt, dann zählt nur das zweite Öffnen
    const bool gefuellt = Kinder_Index().gefuellt();
    fenster_messen<TGruppeF>(gefuellt ? "gruppe_verzeichnis_gefuellt" : "gruppe", [](TGruppeF& f) { f.Modus = 0; f.Index = 0; },
                             [](TGruppeF& f) { return f.ListBoxKinder->count(); });
    while (Kinder_Index().laeuft())
        QApplication::processEvents();
}
void kind()
{
    fenster_messen<TKindF>("kind", [](TKindF& f) { f.Modus = 0; f.Nr = 1; }, {});
}

int speicher_kb()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return int(r.ru_maxrss);
}

} // namespace

int main(int argc, char** argv)
{
    Programmuhr.start();
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C"); // Ausgabe mit Dezimalpunkt, für das Skript
    if (argc < 3) {
        std::fprintf(stderr, "Aufruf: mh_bench ARBEITSORDNER AKTION [-n WIEDERHOLUNGEN] [--ziel ORDNER]\n");
        return 2;
    }
    const QString aktion = QString::fromLocal8Bit(argv[2]);
    int n = 1;
    QString ziel;
    for (int i = 3; i + 1 < argc; i += 2) {
        if (std::string(argv[i]) == "-n")
            n = std::max(1, std::atoi(argv[i + 1]));
        else if (std::string(argv[i]) == "--ziel")
            ziel = QString::fromLocal8Bit(argv[i + 1]);
    }
    const QString ordner = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!QDir::setCurrent(ordner)) {
        std::fprintf(stderr, "Arbeitsordner fehlt: %s\n", argv[1]);
        return 2;
    }
    if (ziel.isEmpty())
        ziel = ordner + QStringLiteral("-sicherung");
    QApplication::setApplicationName(QStringLiteral("Mondhaus"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Druckschriften_einsetzen();
    Druckersystem_einrichten();
    Messdienste dienste;
    Dienst = &dienste;
    Dienste_setzen(&dienste);
    IoZaehler zaehler(ordner);
    Zaehler = &zaehler;

    if (aktion == QStringLiteral("start")) {
        // Wie main: Hauptfenster anlegen und zeigen; die Anmeldung beendet die Messung
        dienste.start = true;
        Deutsche_Uebersetzung_laden();
        TKinderF hauptfenster;
        hauptfenster.FormCreate();
        hauptfenster.show();
        QApplication::processEvents();
        std::fprintf(stderr, "Keine Anmeldung gezeigt\n");
        return 1;
    }

    Startzustand_setzen();
    AdminModus = true;

    const std::map<QString, std::function<void()>> handlungen = {
        {QStringLiteral("datentest"), datentest},
        {QStringLiteral("rekonstruktion"), rekonstruktion},
        {QStringLiteral("sicherung"), [&] { sicherung(ziel); }},
        {QStringLiteral("suche"), [&] { suche(n); }},
        {QStringLiteral("einnahmen"), einnahmen},
        {QStringLiteral("ausgaben"), ausgaben},
        {QStringLiteral("kinderuebersicht"), kinderuebersicht},
        {QStringLiteral("kalender"), kalender},
        {QStringLiteral("gruppe"), gruppe},
        {QStringLiteral("kind"), kind},
        {QStringLiteral("gaenge"), gaenge},
    };
    if (aktion == QStringLiteral("alle")) {
        // Jede Handlung einmal (die Suche einmal), in der Reihenfolge des Alltags
        for (const char* h : {"suche", "kinderuebersicht", "gruppe", "kind", "kalender", "einnahmen", "ausgaben",
                              "gaenge", "datentest", "sicherung", "rekonstruktion"})
            handlungen.at(QString::fromLatin1(h))();
    } else {
        const auto h = handlungen.find(aktion);
        if (h == handlungen.end()) {
            std::fprintf(stderr, "Unbekannte Aktion: %s\n", argv[2]);
            return 2;
        }
        if (aktion == QStringLiteral("suche"))
            h->second();
        else
            for (int i = 0; i < n; ++i)
                h->second();
    }
    std::printf("speicher %d\n", speicher_kb());
    return 0;
}
