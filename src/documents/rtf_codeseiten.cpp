/*
 * Turns bytes of a given Windows or Mac code page into text for the RTF reader. cp1252 is decoded
 * by a built-in table through Cp1252_Zeichen, and Cp1252_Byte does the reverse lookup. Every other
 * code page is looked up among Qt's converters by trying the candidate names from
 * Namen_der_Codeseite in order. RtfDekodierer caches the result per code page, and a code page
 * with no working converter falls back to the cp1252 table, so decoding never stops with an error.
 */
#include "documents/rtf_codeseiten.h"

#include <QStringDecoder>
#include <QStringList>

namespace {

// 0x80..0x9F von cp1252; 0 = unbelegt
constexpr char16_t Cp1252_Hoch[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Namen der Konverter; ICU kennt die meisten Windows-Code-Seiten unter "windows-N".
QStringList Namen_der_Codeseite(int cp)
{
    // Returns candidate converter names in the order they are tried; the first valid one wins.
    switch (cp) {
    case 10000: return {QStringLiteral("macintosh")};
    case 10007: return {QStringLiteral("x-mac-cyrillic")};
    case 932: return {QStringLiteral("windows-31j"), QStringLiteral("Shift_JIS")};
    case 936: return {QStringLiteral("GBK")};
    case 949: return {QStringLiteral("windows-949")};
    case 950: return {QStringLiteral("windows-950"), QStringLiteral("Big5")};
    case 20127: return {QStringLiteral("US-ASCII")};
    case 65001: return {QStringLiteral("UTF-8")};
    default: break;
    }
    if (cp >= 28591 && cp <= 28606)
        return {QStringLiteral("ISO-8859-%1").arg(cp - 28590)};
    const QString n = QString::number(cp);
    // Any other number is tried under three spellings; for example 1250 gives "windows-1250",
    // "IBM1250" and "cp1250".
    return {QStringLiteral("windows-") + n, QStringLiteral("IBM") + n, QStringLiteral("cp") + n};
}

} // namespace

char16_t Cp1252_Zeichen(unsigned char byte)
{
    if (byte >= 0x80 && byte < 0xA0) {
        const char16_t z = Cp1252_Hoch[byte - 0x80];
        // Empty table slots fall back to the byte's own value as a control character.
        return z ? z : char16_t(byte);
    }
    return char16_t(byte);
}

int Cp1252_Byte(char16_t zeichen)
{
    // These ranges are identical in cp1252 and Unicode; only characters from the table need a
    // search.
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF))
        return zeichen;
    for (int i = 0; i < 32; ++i)
        if (Cp1252_Hoch[i] == zeichen)
            return 0x80 + i;
    return -1;
}

int Rtf_Codeseite_aus_Zeichensatz(int zeichensatz)
{
    // Maps an RTF \fcharset value to a code page number; values not listed give -1, and the caller
    // then uses the document's code page.
    switch (zeichensatz) {
    case 0: return 1252;
    case 77: return 10000;
    case 78: return 10001;
    case 79: return 10003;
    case 80: return 10008;
    case 81: return 10002;
    case 83: return 10005;
    case 84: return 10004;
    case 85: return 10006;
    case 86: return 10081;
    case 87: return 10021;
    case 88: return 10029;
    case 89: return 10007;
    case 128: return 932;
    case 129: return 949;
    case 130: return 1361;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 254: return 437;
    case 255: return 850;
    default: return -1; // 1 = Vorgabe, 2 = Symbol und Unbekanntes: Code-Seite des Dokuments
    }
}

RtfDekodierer::RtfDekodierer() = default;
RtfDekodierer::~RtfDekodierer() = default;

QStringDecoder* RtfDekodierer::konverter(int codeseite)
{
    // Converters are cached per code page, so each name lookup happens at most once per reader.
    auto it = konverter_.find(codeseite);
    if (it != konverter_.end())
        return it->second.get();
    std::unique_ptr<QStringDecoder> k;
    // Zustandslos: ein abgeschnittenes Mehrbyte-Zeichen am Ende eines Stücks verfällt
    for (const QString& name : Namen_der_Codeseite(codeseite)) {
        auto versuch = std::make_unique<QStringDecoder>(name.toLatin1().constData(), QStringConverter::Flag::Stateless);
        if (versuch->isValid()) {
            k = std::move(versuch);
            break;
        }
    }
    QStringDecoder* zeiger = k.get();
    // Storing a null entry means a code page without a converter is not searched again; anhaengen
    // then decodes it with cp1252.
    konverter_.emplace(codeseite, std::move(k)); // auch ein Fehlschlag wird gemerkt
    return zeiger;
}

void RtfDekodierer::anhaengen(QString& ziel, const QByteArray& bytes, int codeseite)
{
    if (bytes.isEmpty())
        return;
    // cp1252 and missing or non-positive code pages bypass Qt and use the table directly, one
    // character per byte.
    QStringDecoder* k = (codeseite == 1252 || codeseite <= 0) ? nullptr : konverter(codeseite);
    if (!k) {
        const qsizetype alt = ziel.size();
        // The string is grown once and filled in place, avoiding an append per byte.
        ziel.resize(alt + bytes.size());
        QChar* p = ziel.data() + alt;
        for (const char b : bytes)
            *p++ = QChar(Cp1252_Zeichen(static_cast<unsigned char>(b)));
        return;
    }
    ziel += k->decode(bytes);
}
