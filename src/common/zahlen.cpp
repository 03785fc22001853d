/*
 * Parses numbers from text strictly and returns them as std::optional, with a comma-tolerant
 * wrapper that falls back to 0. It also holds bit helpers for 16- and 32-bit words. The integer
 * and decimal readers share the space trimming and refuse anything beyond one sign and the allowed
 * digits. All bit writers go through one template that works on the unsigned form of the word.
 */
#include "common/zahlen.h"
#include "common/texte.h"

#include <QLocale>
#include <cmath>
#include <limits>
#include <type_traits>

namespace {
bool ziffer(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Grenzen ohne Leerzeichen davor und danach
void ohne_leerzeichen(const QString& text, qsizetype& anfang, qsizetype& ende)
{
    anfang = 0;
    ende = text.size();
    while (anfang < ende && text[anfang] == QLatin1Char(' '))
        ++anfang;
    while (ende > anfang && text[ende - 1] == QLatin1Char(' '))
        --ende;
}
} // namespace

std::optional<qint64> Ganzzahl_lesen(const QString& text)
{
    qsizetype i, ende;
    ohne_leerzeichen(text, i, ende);
    bool negativ = false;
    if (i < ende && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negativ = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i >= ende)
        return std::nullopt;
    // negativ aufsummieren: so passt auch der kleinste Wert ohne Überlauf
    qint64 wert = 0;
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    for (; i < ende; ++i) {
        if (!ziffer(text[i]))
            return std::nullopt;
        const int z = text[i].unicode() - '0';
        // This rejects a digit that would push wert below min. Because min + z is negative,
        // integer division rounds toward zero, which gives exactly the smallest wert for which
        // wert * 10 - z still fits.
        if (wert < (min + z) / 10)
            return std::nullopt;
        wert = wert * 10 - z;
    }
    if (!negativ) {
        // "9223372036854775808" sums to min here and has no positive counterpart. With "-" in
        // front, the same sum is returned as min.
        if (wert == min)
            return std::nullopt;
        wert = -wert;
    }
    return wert;
}

std::optional<qint32> Ganzzahl32_lesen(const QString& text)
{
    const auto w = Ganzzahl_lesen(text);
    if (!w || *w < std::numeric_limits<qint32>::min() || *w > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(*w);
}

std::optional<double> Dezimalzahl_lesen(const QString& text)
{
    qsizetype i, ende;
    ohne_leerzeichen(text, i, ende);
    const qsizetype anfang = i;
    if (i < ende && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    int ziffern = 0;
    bool punkt = false;
    for (; i < ende; ++i) {
        if (ziffer(text[i]))
            ++ziffern;
        else if (text[i] == QLatin1Char('.') && !punkt)
            punkt = true;
        else
            return std::nullopt;
    }
    if (ziffern == 0)
        return std::nullopt;
    bool ok = false;
    // The C locale reads "." as the decimal point whatever the user's locale is. The view starts
    // at anfang, so the sign is passed on.
    const double wert = QLocale::c().toDouble(QStringView(text).mid(anfang, ende - anfang), &ok);
    if (!ok || !std::isfinite(wert))
        return std::nullopt;
    return wert;
}

// "12,5" becomes "12.5", giving 12.5. "1,2,3" becomes "1.2,3", which is no number and gives 0.0.
double A_Text_zu_Zahl(const QString& text) { return Dezimalzahl_lesen(A_Komma_zu_Punkt(text)).value_or(0.0); }

QString A_Zahl_Text(qint32 zahl) { return QString::number(zahl); }

namespace {
template <typename W>
constexpr int bits = int(sizeof(W) * 8);

template <typename W>
bool bit_gueltig(int n)
{
    return n >= 1 && n <= bits<W>;
}

// über die vorzeichenlose Form, damit auch Bit 32 eines int32 sauber bleibt
template <typename W>
void bit_setzen(W& wort, int n, bool wert)
{
    if (!bit_gueltig<W>(n))
        return;
    using U = std::make_unsigned_t<W>;
    const U maske = U(U(1) << (n - 1));
    U u = static_cast<U>(wort);
    u = wert ? U(u | maske) : U(u & U(~maske));
    wort = static_cast<W>(u);
}
} // namespace

bool A_Bit_gesetzt(qint64 wert, int n)
{
    // Only bits 1 to 32 are answered, even though wert is 64 bits wide. The unsigned cast keeps a
    // negative value's bit pattern. For wert = 5 and n = 3, 5 >> 2 = 1, so the result is true.
    if (n < 1 || n > 32)
        return false;
    return (static_cast<quint64>(wert) >> (n - 1)) & 1U;
}

void A_Bit_setzen(std::uint16_t& wort, int n) { bit_setzen(wort, n, true); }
void A_Bit_setzen(std::int32_t& wort, int n) { bit_setzen(wort, n, true); }
void A_Bit_setzen(std::uint32_t& wort, int n) { bit_setzen(wort, n, true); }
void A_Bit_loeschen(std::uint16_t& wort, int n) { bit_setzen(wort, n, false); }
void A_Bit_loeschen(std::int32_t& wort, int n) { bit_setzen(wort, n, false); }
void A_Bit_loeschen(std::uint32_t& wort, int n) { bit_setzen(wort, n, false); }
void A_Bit_schreiben(std::uint16_t& wort, int n, bool wert) { bit_setzen(wort, n, wert); }
void A_Bit_schreiben(std::int32_t& wort, int n, bool wert) { bit_setzen(wort, n, wert); }
void A_Bit_schreiben(std::uint32_t& wort, int n, bool wert) { bit_setzen(wort, n, wert); }
