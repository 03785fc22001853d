// Mondhaus: Verwaltung einer Kindertagesstätte.
#include "printing/druckersystem.h"
#include "common/echte_oberflaeche.h"
#include "printing/schriften.h"
#include "shell/kinderfenster.h"

#include <QApplication>
#include <QLocale>

// Versionsmarke der Programmdatei; der Start liest sie aus der Datei im Arbeitsordner.
[[gnu::used]] static const char MH_Versionsmarke[] = "MHVERSION=" MH_VERSION;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mondhaus"));
    QApplication::setApplicationVersion(QStringLiteral(MH_VERSION));
    // Set before any window is built, so QLocale objects created later format numbers and dates
    // the German way.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Deutsche_Uebersetzung_laden();
    Druckschriften_einsetzen();
    Druckersystem_einrichten();

    EchteOberflaeche dienste;
    // The services object is registered before the main window exists and stays alive on the stack
    // for the whole run.
    Dienste_setzen(&dienste);

    TKinderF hauptfenster;
    hauptfenster.FormCreate();
    // FormCreate may already end the program; then its exit code is returned without showing the
    // window or entering the event loop.
    if (dienste.beendet())
        return dienste.beendet_code();
    hauptfenster.show();
    return app.exec();
}
