// Zweiter Prozess für Tests: hält eine Satzdatei gesperrt oder die Einzelinstanz-Sperre,
// bis seine Standardeingabe schließt. Meldet "bereit" oder "besetzt" auf stdout.
// Oder: schreibt "chronik ANZAHL TITEL" Einträge in die Chronik des aktuellen Ordners und
// endet mit der Zahl der gescheiterten Einträge.
#include "platform/einzelinstanz.h"
#include "platform/rohdatei.h"
#include "storage/chronik.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "chronik") == 0) {
        int fehler = 0;
        const int anzahl = std::atoi(argv[2]);
        for (int i = 0; i < anzahl; ++i)
            fehler += Chronik_Eintrag(QString::fromLocal8Bit(argv[3]), QString::number(i)) ? 0 : 1;
        return fehler;
    }
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: mh_sperrhalter datei|instanz NAME\n");
        return 2;
    }
    Rohdatei datei;
    bool ok;
    if (std::strcmp(argv[1], "instanz") == 0) {
        ok = Einzelinstanz_sichern(QString::fromLocal8Bit(argv[2]));
    } else {
        ok = datei.oeffnen(QString::fromLocal8Bit(argv[2]), Rohdatei::Modus::LesenSchreiben) == 0
          && datei.sperren() == 0;
    }
    std::puts(ok ? "bereit" : "besetzt");
    std::fflush(stdout);
    // Warten, bis der Test die Leitung schließt
    char puffer[64];
    while (std::fgets(puffer, sizeof puffer, stdin)) {
    }
    return ok ? 0 : 1;
}
