// mh-daten: legt einen Demo-Arbeitsordner oder einen vollen Arbeitsordner für Messungen an.
#include "werkzeuge/datenerzeuger.h"
#include "common/datum.h"
#include "common/oberflaeche.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

namespace {

// Printed for -h, --hilfe or --help and appended to argument errors.
const char* const Gebrauch =
    "Aufruf:\n"
    "  mh-daten demo ORDNER [--seed N] [--heute JJJJMMTT] [--ueberschreiben]\n"
    "  mh-daten voll ORDNER [--seed N] [--heute JJJJMMTT] [--ueberschreiben]\n"
    "\n"
    "demo  legt eine Demo-Kita an: \"Kita Sonnenschein (Demo)\" mit 40 Kindern in 4 Gruppen,\n"
    "      8 Mitarbeitern, 12 Kontakten, Kalenderseiten für diesen und den nächsten Monat\n"
    "      mit Farbschablonen, 6 Ausflügen, Briefen und Fotos in einigen Kinderordnern,\n"
    "      Rechnungen der letzten 12 Monate (einige offen, zwei gemahnt), einem Jahr Ausgaben\n"
    "      und Vorlagen. Anschrift, Bank (IBAN DE00 …) und alle Personen sind erfunden.\n"
    "voll  füllt die Dateien bis an die Grenze, die der Datentest annimmt: 2000 Kinder,\n"
    "      50000 Einträge, 50000 Leistungszeilen, 1000 Kalenderseiten, je 200 Vorlagen,\n"
    "      300 Mitarbeiter und 300 Kontakte (etwa 200 MB).\n"
    "\n"
    "Admin- und User-Passwort sind leer: bei der Anmeldung genügt eine leere Eingabe (Admin).\n"
    "\n"
    "--seed N           Startwert des Zufalls (Vorgabe 1); gleicher Startwert und gleiches\n"
    "                   --heute ergeben Byte für Byte dieselben Dateien\n"
    "--heute JJJJMMTT   Bezugstag aller Daten (Vorgabe: heute)\n"
    "--ueberschreiben   einen nicht leeren ORDNER annehmen; die Datendateien, Textlisten und\n"
    "                   Kinderordner darin werden vorher entfernt\n"
    "\n"
    "Der Ordner enthält danach nur Daten. Das Programm, die Hilfe und das Logo legt\n"
    "scripts/run hinein (scripts/run --demo ORDNER legt die Demo an und startet Mondhaus).\n";

// Meldungen der Satzprozeduren gehen auf die Fehlerausgabe; Fragen werden verneint.
class Konsole final : public Oberflaeche
{
public:
    // Counts error messages; main treats any count above zero as a failed run, even when the
    // generator returned true.
    int fehler = 0;
    void meldung(MeldungsArt art, const QString& text) override
    {
        if (art == MeldungsArt::Fehler)
            ++fehler;
        QString t = text;
        // Carriage returns inside messages become newlines for the terminal.
        t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        std::fprintf(stderr, "%s\n", qPrintable(t));
    }
    // Questions are printed as information and answered no, so generation never waits for input.
    bool abfrage(const QString& text) override
    {
        meldung(MeldungsArt::Info, text);
        return false;
    }
    bool eingabe(const QString&, const QString&, QString&, bool) override { return false; }
    void ton(TonArt) override {}
    void sanduhr(bool) override {}
    int fenster_zeigen(QObject*) override { return 0; }
    bool url_oeffnen(const QUrl&) override { return false; }
    bool programm_starten(const QString&, const QStringList&) override { return false; }
    QString datei_oeffnen_dialog(const QString&, const QString&, const QString&) override { return {}; }
    QString datei_speichern_dialog(const QString&, const QString&, const QString&) override { return {}; }
    void zwischenablage_setzen(const QString&) override {}
    QString zwischenablage_text() override { return {}; }
    // Ends the process at once with the given code.
    void programm_beenden(int code) override { std::exit(code); }
    bool browser_ermitteln(QString&, QString&) override { return false; }
};

// Prints the message and returns 2, the exit code for usage and setup errors; main uses 1 for
// incomplete data and 0 for success.
int fehler(const QString& text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return 2;
}

qint64 groesse(const QString& ordner)
{
    qint64 summe = 0;
    // Walks all subfolders and includes hidden files; the sum only feeds the final report.
    QDirIterator it(ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        summe += QFileInfo(it.next()).size();
    return summe;
}

} // namespace

int main(int argc, char** argv)
{
    // Kein Fenster: Bilder und Schriften gehen auch ohne Bildschirm
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable must be set before QGuiApplication is constructed, otherwise it has no
    // effect.
    QGuiApplication app(argc, argv);
    // Drops the program name.
    QStringList args = app.arguments().mid(1);
    // A help switch wins wherever it appears, even next to otherwise invalid arguments.
    if (args.contains(QStringLiteral("-h")) || args.contains(QStringLiteral("--hilfe"))
        || args.contains(QStringLiteral("--help"))) {
        std::fputs(Gebrauch, stdout);
        return 0;
    }
    QString art, ordner;
    Erzeugerangaben angaben;
    bool ueberschreiben = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        // Both options take the next argument as their value; i moves past it so the value is not
        // read as a positional argument.
        if (a == QStringLiteral("--seed") || a == QStringLiteral("--heute")) {
            if (i + 1 >= args.size())
                return fehler(a + QStringLiteral(" ohne Wert.\n\n") + QString::fromUtf8(Gebrauch));
            bool ok = false;
            const QString wert = args.at(++i);
            if (a == QStringLiteral("--seed")) {
                angaben.saat = wert.toUInt(&ok);
                if (!ok)
                    return fehler(QStringLiteral("--seed braucht eine ganze Zahl ab 0: ") + wert);
            } else {
                const int d = wert.toInt(&ok);
                // Requires exactly eight characters, a date accepted by A_Datum_gueltig and
                // nothing before 20020101; "2025061" fails the length check and "20011231" the
                // lower bound.
                if (!ok || wert.size() != 8 || !A_Datum_gueltig(d % 100, (d / 100) % 100, d / 10000) || d < 20020101)
                    return fehler(QStringLiteral("--heute braucht ein Datum JJJJMMTT ab 2002: ") + wert);
                angaben.heute = d;
            }
        } else if (a == QStringLiteral("--ueberschreiben")) {
            ueberschreiben = true;
        } else if (a.startsWith(QStringLiteral("--"))) {
            return fehler(QStringLiteral("Unbekannte Angabe ") + a + QStringLiteral("\n\n") + QString::fromUtf8(Gebrauch));
        } else if (art.isEmpty()) {
            art = a;
        } else if (ordner.isEmpty()) {
            ordner = a;
        } else {
            return fehler(QStringLiteral("Zu viele Angaben: ") + a + QStringLiteral("\n\n") + QString::fromUtf8(Gebrauch));
        }
    }
    if ((art != QStringLiteral("demo") && art != QStringLiteral("voll")) || ordner.isEmpty())
        return fehler(QString::fromUtf8(Gebrauch));
    // heute 0 means no --heute was given, so today's date is used and runs on different days give
    // different data.
    if (angaben.heute == 0)
        angaben.heute = A_Datum_aus_Zeitwert(QDate::currentDate());

    // An empty message means the folder is ready; otherwise the text explains why not.
    const QString meldung = Zielordner_vorbereiten(ordner, ueberschreiben);
    if (!meldung.isEmpty())
        return fehler(meldung);
    const QString pfad = QDir(ordner).absolutePath();
    // Makes the target folder the working directory, so relative paths used afterwards resolve
    // inside it.
    if (!QDir::setCurrent(pfad))
        return fehler(QStringLiteral("Ordner ") + QDir::toNativeSeparators(pfad) + QStringLiteral(" ist nicht zugänglich."));

    Konsole konsole;
    // The console receives all messages during generation and is unset before it goes out of
    // scope.
    Dienste_setzen(&konsole);
    QElapsedTimer uhr;
    uhr.start();
    const bool ok = art == QStringLiteral("demo") ? Demo_erzeugen(angaben) : Voll_erzeugen(angaben);
    Dienste_setzen(nullptr);
    if (!ok || konsole.fehler > 0) {
        std::fprintf(stderr, "Die Daten in %s sind unvollständig. Abbruch.\n", qPrintable(QDir::toNativeSeparators(pfad)));
        return 1;
    }
    // Size is shown in decimal megabytes (bytes / 1e6) and time in seconds.
    std::printf("%s-Arbeitsordner %s angelegt: %.1f MB in %.1f s (Startwert %u, Bezugstag %d).\n",
                art == QStringLiteral("demo") ? "Demo" : "Voller", qPrintable(QDir::toNativeSeparators(pfad)),
                groesse(pfad) / 1e6, uhr.elapsed() / 1000.0, angaben.saat, angaben.heute);
    return 0;
}
