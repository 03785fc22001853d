// Zweiter Prozess für Tests: hält eine Satzdatei gesperrt oder die Einzelinstanz-Sperre,
// bis seine Standardeingabe schließt. Meldet "bereit" oder "besetzt" auf stdout.
#include "platform/einzelinstanz.h"
#include "platform/rohdatei.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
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
