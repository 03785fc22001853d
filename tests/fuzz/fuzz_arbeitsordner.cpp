// Fuzz-Ziel: ein beschädigter Arbeitsordner. Die Eingabe zerfällt an Fuzz_Trenner in die
// Inhalte von anw.dat, gru.dat, 00001/adr.dat, 00002/adr.dat, 00001/dok.dat, auf.dat, lst.dat,
// vor.dat, kal.dat und ein Steuerbyte (Bit 0: Antwort auf die Rückfrage der Rekonstruktion).
// Fehlt ein Teil, fehlt die Datei. Darüber laufen die Startprüfungen, der Datentest, die
// Lader der Übersichten und die Rekonstruktion, danach noch einmal der Datentest.
#include "fuzzhilfe.h"

#include "calendar/kalender.h"
#include "common/datum.h"
#include "documents/dokumente.h"
#include "finance/ausgaben.h"
#include "finance/einnahmen.h"
#include "finance/vorlagen.h"
#include "finance/zeitraum.h"
#include "maintenance/datentest.h"
#include "maintenance/rekonstruktion.h"
#include "people/gruppen.h"
#include "people/kinderliste.h"
#include "shell/start.h"
#include "storage/katalog.h"
#include "storage/kinderindex.h"
#include "storage/kinderordner.h"
#include "storage/saetze.h"

#include <QStringList>

namespace {
const char* const Dateien[] = {"anw.dat", "gru.dat",  "00001/adr.dat", "00002/adr.dat", "00001/dok.dat",
                               "auf.dat", "lst.dat",  "vor.dat",       "kal.dat"};
constexpr int Dateizahl = int(sizeof Dateien / sizeof Dateien[0]);

void Uebersichten_laden()
{
    Kinder_Index().abgleichen();
    Kinder_Index().suchen(QString());
    Kinder_Index().suchen(QStringLiteral("A"));
    for (const QString& g : Gruppen_Kennungen())
        Kinder_Index().gruppe(g);
    Kinder_durchlaufen([](int, const TAdrRec&) {}, true);
    Kinder_laden(true);
    Dok_Zeilen_lesen(1);

    const Zeitraumfilter alle{QString(), QString(), QString()};
    Ausgaben_Zeilen(alle, -1, 0);
    Einnahmen_Zeilen(alle, Einnahmen_Alle, false, QStringLiteral("RE"));
    Einnahmen_Zeilen(alle, Einnahmen_Offene, true, QString());
    if (Vorlage_Open(0)) {
        TVorlRec v;
        for (int i = 0; i < Vorlage_Anzahl(0) && i < 50; ++i)
            if (!Vorlage_Lesen(0, i, v))
                break;
        Vorlage_Close(0);
    }

    Kal_Seitenliste();
    Kal_Tagesliste();
    Kal_Suchen(QStringLiteral("e"));
    TKalRec seite;
    Kal_Seite_finden(A_Heute(), seite);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz_einrichten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    FuzzOberflaeche& dienste = Fuzz_einrichten();
    Im_Arbeitsordner hier;
    Fuzz_Ordner_leeren();
    const QList<QByteArray> teile = Fuzz_Teile(daten, groesse, Dateizahl + 1);
    for (int i = 0; i < teile.size() && i < Dateizahl; ++i)
        Fuzz_Datei_schreiben(QString::fromLatin1(Dateien[i]), teile.at(i));
    dienste.antwort = teile.size() > Dateizahl && !teile.at(Dateizahl).isEmpty() && (teile.at(Dateizahl).at(0) & 1);

    // Startschritte ohne Fenster: Anwendersatz, Dateien öffnen, Zähler
    TAnwRec anwender;
    if (Anw_Laden(anwender))
        Anwender = anwender;
    Dateien_pruefen();
    int a1 = 0, a2 = 0, a3 = 0, a4 = 0, a5 = 0, a6 = 0, a7 = 0;
    Datentest(a1, a2, a3, a4, a5, a6, a7);

    Uebersichten_laden();

    Neu_Anlegen(1);
    Alle_Dateien_zuruecksetzen();
    Datentest(a1, a2, a3, a4, a5, a6, a7);
    Kinder_Index().zuruecksetzen();
    Kinder_Index().abgleichen();
    Alle_Dateien_zuruecksetzen();
    return 0;
}
