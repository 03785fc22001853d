// Fuzz-Ziel: der RTF-Leser. Die Eingabe sind RTF-Bytes; das gelesene Dokument wird wieder als
// RTF geschrieben und noch einmal gelesen (der Schreiber muss lesbares RTF liefern).
#include "fuzzhilfe.h"

#include "documents/rtf_leser.h"
#include "documents/rtf_schreiber.h"

#include <QTextDocument>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz_einrichten(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    Fuzz_einrichten(true);
    QTextDocument dokument;
    Rtf_Lesen(QByteArray::fromRawData(reinterpret_cast<const char*>(daten), qsizetype(groesse)), dokument);
    const QByteArray neu = Rtf_Schreiben(dokument);
    QTextDocument wieder;
    if (!Rtf_Lesen(neu, wieder))
        Fuzz_Fehler("das geschriebene RTF wird nicht als RTF erkannt");
    return 0;
}
