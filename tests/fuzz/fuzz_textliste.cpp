// Fuzz-Ziel: Textlisten (eine Zeile je Eintrag). Gelesen, geschrieben und wieder gelesen
// muss die Liste gleich bleiben.
#include "fuzzhilfe.h"

#include "common/extern.h"
#include "common/texte.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz_einrichten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    Fuzz_einrichten();
    Im_Arbeitsordner hier;
    const QByteArray roh(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    // The raw bytes go through `Text_aus_Datei` only to catch crashes; the result is not used.
    Text_aus_Datei(roh);
    Fuzz_Datei_schreiben(QStringLiteral("liste.txt"), roh);
    QStringList liste;
    // The returned line count must equal the size of the filled list.
    const int n = A_Textfile_to_Stringlist(QStringLiteral("liste.txt"), liste);
    if (n != liste.size())
        Fuzz_Fehler("Zeilenzahl und Liste passen nicht zusammen");
    if (!A_Stringlist_to_File(liste, QStringLiteral("neu.txt")))
        Fuzz_Fehler("neu.txt ließ sich nicht schreiben");
    // Writing the list and reading it back must give the same entries in the same order.
    QStringList wieder;
    A_Textfile_to_Stringlist(QStringLiteral("neu.txt"), wieder);
    if (wieder != liste)
        Fuzz_Fehler("geschrieben und wieder gelesen ergibt die Liste etwas anderes");
    return 0;
}
