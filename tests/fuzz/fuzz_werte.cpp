// Fuzz-Ziel: Datum, Zahlen, Beträge und Texte. Die ersten acht Bytes ergeben zwei ganze Zahlen
// für die Prozeduren über Datumszahlen, der Rest (UTF-8) bis zu drei Textzeilen für die Leser.
// Geprüft wird außer auf Abstürze und undefiniertes Verhalten, dass gelesene Werte als Text
// geschrieben wieder denselben Wert ergeben.
#include "fuzzhilfe.h"

#include "common/betraege.h"
#include "common/datum.h"
#include "common/texte.h"
#include "common/zahlen.h"
#include "shell/start.h"

#include <cmath>
#include <cstring>

namespace {
// Feeds two arbitrary integers to the date, number, bit and amount routines. Most results are
// discarded; only crashes, undefined behaviour and a "-0,00" amount text count as failures.
void Zahl_pruefen(int a, int b)
{
    int t = 0, m = 0, j2 = 0, j4 = 0;
    A_Datum_zerlegen(a, t, m, j2, j4);
    // The modulo keeps day and month within −999..999. The same holds for the day offset of
    // −799..799 below.
    A_Datum_bilden(a % 1000, b % 1000, a);
    A_Datum_bilden(t, m, j4);
    A_Datum_zu_Text(a);
    A_Datum_Text(a);
    A_Datum_Text_lang(a);
    A_Wochentag(a);
    A_Wochentagsname(b);
    A_Alter(a);
    A_Alter_Text(a);
    A_Quartal(b);
    A_Quartal_von(a);
    A_Schaltjahr(a);
    A_Monatstage(a, b);
    A_Datum_gueltig(a, b, a ^ b);
    int d = a;
    A_Naechster_Tag(d);
    A_Voriger_Tag(d);
    A_Tage_addieren(a, b % 800);
    int q = b, j = a;
    A_Naechstes_Quartal(q, j);
    A_Voriges_Quartal(q, j);
    int erster = 0, letzter = 0;
    A_Quartalsgrenzen(b, a, erster, letzter);
    A_Zahl_Text(a);
    // `unsigned(b)` keeps a negative `b` from sign-extending over `a` in the high 32 bits.
    A_Bit_gesetzt(qint64(a) << 32 | unsigned(b), b);
    std::uint16_t w16 = std::uint16_t(a);
    std::int32_t w32 = a;
    std::uint32_t u32 = std::uint32_t(a);
    A_Bit_schreiben(w16, b, true);
    A_Bit_schreiben(w32, b, false);
    A_Bit_schreiben(u32, b, true);
    // The width is limited to −63..63.
    A_Nullen_links(qint64(a) * b, b % 64);

    double betrag = 0;
    static_assert(sizeof betrag == 8);
    // The two integers become the raw bits of a double, so NaN, infinities and subnormals are
    // covered too.
    const std::uint64_t bits = std::uint64_t(std::uint32_t(a)) << 32 | std::uint32_t(b);
    std::memcpy(&betrag, &bits, sizeof betrag);
    const double gerundet = A_Runden(betrag);
    // A small negative value such as −0.001 rounds to a zero that must print as "0,00".
    if (A_Betrag_Text(gerundet) == QStringLiteral("-0,00"))
        Fuzz_Fehler("Betragstext -0,00");
    A_Euro_Text(betrag);
    A_MwSt_Anteil(betrag, double(b % 200));
}

void Text_pruefen(const QString& text, int n)
{
    // Whatever is parsed, printed and parsed again must give the same number. A decimal must be
    // finite, and a positive date printed in long form must parse back to itself.
    if (const auto z = Ganzzahl_lesen(text); z && Ganzzahl_lesen(QString::number(*z)) != z)
        Fuzz_Fehler("Ganzzahl_lesen: Zahl als Text ergibt eine andere Zahl");
    if (const auto z = Ganzzahl32_lesen(text); z && A_Zahl_Text(*z).toLongLong() != *z)
        Fuzz_Fehler("Ganzzahl32_lesen: Zahl als Text ergibt eine andere Zahl");
    if (const auto z = Dezimalzahl_lesen(text); z && !std::isfinite(*z))
        Fuzz_Fehler("Dezimalzahl_lesen liefert einen nicht endlichen Wert");
    A_Text_zu_Zahl(text);
    const double betrag = A_Text_zu_Betrag(text);
    A_Betrag_Text(betrag);
    A_Euro_Text(A_Runden(betrag));
    A_EUR_Text(text);

    const int datum = A_Text_zu_Datum(text);
    if (datum > 0 && A_Text_zu_Datum(A_Datum_Text_lang(datum)) != datum)
        Fuzz_Fehler("A_Text_zu_Datum: Datum als Text ergibt ein anderes Datum");
    A_Datum_aus_Text(text);

    A_Fuehrende_Nullen_weg(text);
    A_Fuehrende_Leerzeichen_weg(text);
    A_Folgende_Leerzeichen_weg(text);
    A_Nullen_voran(text, n);
    A_Leerzeichen_anhaengen(text, n);
    A_Komma_zu_Punkt(text);
    A_Punkt_zu_Komma(text);
    A_Nur_Ziffern(text);
    A_Gross(text);
    A_Klein(text);
    A_Backslash_anhaengen(text);
    A_Nullen_links(text, n);
    A_Nullen_rechts_weg(text);
    A_Nichtziffern_vorn_weg(text);
    A_Nichtziffern_hinten_weg(text);
    A_Nr_aus_Text(text);
    int haupt = 0, neben = 0;
    Version_zerlegen(text, haupt, neben);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz_einrichten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    Fuzz_einrichten();
    std::int32_t a = 0, b = 0;
    // With fewer than 8 bytes, both integers stay 0 and the whole input is text.
    if (groesse >= 8) {
        std::memcpy(&a, daten, 4);
        std::memcpy(&b, daten + 4, 4);
        daten += 8;
        groesse -= 8;
    }
    Zahl_pruefen(a, b);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    // The length argument is the low byte of `b` taken modulo 40, so 0..39.
    const int n = int(std::uint8_t(b)) % 40;
    // Only the first three lines are checked; `value()` below gives an empty string for lines that
    // are missing.
    for (const QString& z : zeilen.mid(0, 3))
        Text_pruefen(z, n);
    int erster = 0, letzter = 0;
    A_Zeitraum(zeilen.value(0), zeilen.value(1), zeilen.value(2), erster, letzter);
    return 0;
}
