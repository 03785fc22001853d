// Hilfsprogramm, kein Test: fotografiert die Fenster des Programms über einem Arbeitsordner
// (etwa dem Demo-Ordner) als PNG-Bilder, für die Hilfeseiten und zum Ansehen.
// Aufruf: fensterbilder ARBEITSORDNER ZIELORDNER [fenster ...]   (ohne Fensternamen: alle)
// Läuft ohne Bildschirm (QT_QPA_PLATFORM=offscreen). Meldungen gehen auf stderr; Fragen werden
// mit "Nein" beantwortet, Eingaben abgebrochen, so dass nichts im Ordner verändert wird.
// Die Anmeldung des Hauptfensters nimmt das Passwort aus MH_BILDER_PASSWORT (leer: Benutzer).
#include "calendar/kalenderfenster.h"
#include "calendar/kaltagfenster.h"
#include "common/datum.h"
#include "common/oberflaeche.h"
#include "documents/dokumentefenster.h"
#include "documents/editorfenster.h"
#include "finance/ausgabenfenster.h"
#include "finance/ausgabenuebersicht.h"
#include "finance/einnahmefenster.h"
#include "finance/einnahmenuebersicht.h"
#include "finance/einnausgfenster.h"
#include "finance/vorlagefenster.h"
#include "maintenance/infofenster.h"
#include "maintenance/wartungsfenster.h"
#include "people/anwenderfenster.h"
#include "people/ausfluegefenster.h"
#include "people/gruppenfenster.h"
#include "people/kinderuebersicht.h"
#include "people/kindfenster.h"
#include "people/kontaktfenster.h"
#include "people/mitarbeiterfenster.h"
#include "people/vorgabenfenster.h"
#include "printing/druckersystem.h"
#include "printing/schriften.h"
#include "shell/kinderfenster.h"
#include "shell/start.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLocale>
#include <QPixmap>
#include <QUrl>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Stille Dienste: nichts blockiert, nichts wird geschrieben, was der Benutzer nicht bestätigt hätte.
class StilleOberflaeche final : public Oberflaeche
{
public:
    // Every message goes to stderr instead of a dialog, so nothing waits for a click and stdout
    // keeps only the paths of saved images.
    void meldung(MeldungsArt, const QString& text) override
    {
        std::fprintf(stderr, "Meldung: %s\n", qPrintable(text));
    }
    // Every question is answered with "no", so any step that asks before it writes or deletes is
    // skipped and the work folder stays as it was.
    bool abfrage(const QString& text) override
    {
        std::fprintf(stderr, "Frage (Nein): %s\n", qPrintable(text));
        return false;
    }
    // Only hidden input, which the header comment ties to the login, is answered. It takes its
    // value from MH_BILDER_PASSWORT and counts as confirmed even when the variable is unset. Every
    // visible input is treated as cancelled.
    bool eingabe(const QString&, const QString&, QString& wert, bool verdeckt) override
    {
        if (!verdeckt)
            return false;
        wert = qEnvironmentVariable("MH_BILDER_PASSWORT"); // Anmeldung
        return true;
    }
    void ton(TonArt) override {}
    void sanduhr(bool) override {}
    // Returns 0 without showing anything, so a window opened from another window does not start
    // its own event loop and block the run.
    int fenster_zeigen(QObject*) override { return 0; }
    bool url_oeffnen(const QUrl&) override { return false; }
    bool programm_starten(const QString&, const QStringList&) override { return false; }
    QString datei_oeffnen_dialog(const QString&, const QString&, const QString&) override { return {}; }
    QString datei_speichern_dialog(const QString&, const QString&, const QString&) override { return {}; }
    void zwischenablage_setzen(const QString&) override {}
    QString zwischenablage_text() override { return {}; }
    void programm_beenden(int) override {}
    bool browser_ermitteln(QString&, QString&) override { return false; }
};

// The name is both the PNG file name and the key matched against the names given on the command
// line. The factory builds the window only when it is selected.
struct Bild
{
    const char* name;
    std::function<std::unique_ptr<QWidget>()> fenster;
};

// Builds F with its default constructor and runs the optional setter before the widget is returned
// and shown, so fields such as Modus or Nr are already set when the window first fills itself. F
// must derive from QWidget for the conversion to the returned pointer to compile.
template <typename F>
std::unique_ptr<QWidget> neu(const std::function<void(F&)>& setzen = {})
{
    auto f = std::make_unique<F>();
    if (setzen)
        setzen(*f);
    return f;
}

// Der nächste Werktag ab heute (die Demo plant Werktage)
int Werktag_Zahl()
{
    // Saturday (6) and Sunday (7) are skipped forward: a Saturday moves on two days to Monday. The
    // date is returned as one integer in the form YYYYMMDD.
    QDate d = QDate::currentDate();
    while (d.dayOfWeek() > 5)
        d = d.addDays(1);
    return d.year() * 10000 + d.month() * 100 + d.day();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The application object already exists here, so a usage error still returns 2 cleanly. The
    // display platform is not set here and comes from the environment.
    if (argc < 3) {
        std::fprintf(stderr, "Aufruf: fensterbilder ARBEITSORDNER ZIELORDNER [fenster ...]\n");
        return 2;
    }
    // The target is made absolute before the working directory changes, because a relative target
    // would otherwise end up inside the work folder.
    const QString ziel = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    QDir().mkpath(ziel);
    if (!QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "Arbeitsordner fehlt: %s\n", argv[1]);
        return 2;
    }
    // The locale, fonts, printer setup and silent services are put in place before any window is
    // built, so each window formats and reports through them from the start.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Druckschriften_einsetzen();
    Druckersystem_einrichten();
    StilleOberflaeche dienste;
    Dienste_setzen(&dienste);
    Startzustand_setzen();
    AdminModus = true; // alle Fenster zeigen sich, wie der Verwalter sie sieht

    // Images are taken in this order. A window that opens a record uses record 0 or child 1 and
    // depends on the work folder having that record.
    const std::vector<Bild> bilder = {
        {"hauptfenster", [] { return neu<TKinderF>(); }},
        {"kind", [] { return neu<TKindF>([](TKindF& f) { f.Modus = 0; f.Nr = 1; }); }},
        {"kinderuebersicht", [] { return neu<TAdrUebersF>(); }},
        {"gruppen", [] { return neu<TGrupUebersF>(); }},
        {"gruppe", [] { return neu<TGruppeF>([](TGruppeF& f) { f.Modus = 0; f.Index = 0; }); }},
        {"mitarbeiteruebersicht", [] { return neu<TMitarbeiterUebersF>(); }},
        {"mitarbeiter", [] { return neu<TMitarbeiterF>([](TMitarbeiterF& f) { f.Modus = 0; f.Index = 0; }); }},
        {"kontakteuebersicht", [] { return neu<TKontUebersF>(); }},
        {"kontakt", [] { return neu<TKontaktF>([](TKontaktF& f) { f.Modus = 0; f.Index = 0; }); }},
        {"kalender", [] { return neu<TKalenderF>(); }},
        {"tagesseite", [] { return neu<TKalTagF>([](TKalTagF& f) { f.Datum = Werktag_Zahl(); }); }},
        {"ausfluege_planung", [] { return neu<TAusfluegeUebersF>(); }},
        {"ausfluege_teilnehmer", [] { return neu<TAusfluegeUebersF>([](TAusfluegeUebersF& f) { f.Teilnehmer = true; }); }},
        {"dokumente", [] { return neu<TDokumenteF>([](TDokumenteF& f) { f.KindNr = 1; }); }},
        {"editor", [] { return neu<TEditorF>(); }},
        {"brief", [] { return neu<TEditorF>([](TEditorF& f) { f.KindNr = 1; f.Index = 0; f.Neu = false; }); }},
        {"einnahmen_ausgaben", [] { return neu<TEinnahmen_AusgabenF>(); }},
        {"einnahmenuebersicht", [] { return neu<TEinnUebersF>([](TEinnUebersF& f) { f.Satzauswahl = -1; }); }},
        {"einnahme", [] { return neu<TEinnahmeF>([](TEinnahmeF& f) { f.Neu = false; f.Satz = 0; f.Index = 0; }); }},
        {"ausgabenuebersicht", [] { return neu<TAusgabenUebersF>([](TAusgabenUebersF& f) { f.Satzauswahl = 19; }); }},
        {"ausgabe", [] { return neu<TAusgabenposten2F>(); }},
        {"vorlagen", [] { return neu<TVorlageF>(); }},
        {"wartung", [] { return neu<TWartungF>(); }},
        {"anwenderdaten", [] { return neu<TAnwenderdatenF>(); }},
        {"vorgaben", [] { return neu<TVorgabenProgrammF>(); }},
        {"info", [] { return neu<TInfoF>(); }},
        {"konfiguration", [] { return neu<TKonfigurationF>(); }},
    };

    QStringList gewuenscht;
    for (int i = 3; i < argc; ++i)
        gewuenscht << QString::fromLocal8Bit(argv[i]);
    int fehler = 0;
    for (const Bild& b : bilder) {
        const QString name = QString::fromLatin1(b.name);
        // With no names given, every window is taken. A name that matches no entry produces no
        // image and no error.
        if (!gewuenscht.isEmpty() && !gewuenscht.contains(name))
            continue;
        std::unique_ptr<QWidget> w = b.fenster();
        w->show();
        // Five passes through the event loop let layout and deferred painting settle before the
        // window is grabbed.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        const QString datei = ziel + QLatin1Char('/') + name + QStringLiteral(".png");
        // grab() renders the widget into a pixmap, and save() chooses the format from the .png
        // suffix. A failure is counted, and the loop goes on with the next window.
        if (!w->grab().save(datei)) {
            std::fprintf(stderr, "Bild nicht gespeichert: %s\n", qPrintable(datei));
            ++fehler;
        } else {
            std::printf("%s\n", qPrintable(datei));
        }
        // Schließen wie der Benutzer: das Fenster gibt seine Sperrmarke frei
        if (auto* d = qobject_cast<QDialog*>(w.get()))
            d->reject();
        else
            w->close();
    }
    // Returns 1 if any image could not be saved, and 2 for a usage error or a missing work folder.
    return fehler == 0 ? 0 : 1;
}
