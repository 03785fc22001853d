/*
 * Maps input error codes to German texts and wraps the single-line input dialog of Dienste(),
 * always unmasked, so that accepted text is cut to at most 255 characters. A_Eingabe starts empty
 * and clears text on cancel. A_Eingabe_Vorgabe preloads the already limited text and changes it
 * only on OK.
 */
#include "common/eingabe.h"
#include "common/meldungen.h"
#include "common/oberflaeche.h"

namespace {
constexpr qsizetype MaxZeichen = 255;

// Auf 255 Zeichen begrenzen, ohne ein Ersatzpaar zu zerteilen
QString begrenzt(const QString& text)
{
    qsizetype n = 0, i = 0;
    while (i < text.size() && n < MaxZeichen) {
        // A valid surrogate pair is stepped over as one character of two units, so 300 emoji give
        // i = 510 and no half pair is kept.
        i += (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
        ++n;
    }
    return text.left(i);
}
} // namespace

QString A_Fehlertext(int code)
{
    switch (code) {
    case 101: return QStringLiteral("Keine gültige Eintrag-Nr!");
    case 123: return QStringLiteral("Keine PLZ!") + CR + QStringLiteral("Leer, 0 oder Zahl eingeben.");
    default: return QStringLiteral("Ungültig!");
    }
}

void A_Fehlermeldung(int code) { A_Warnung(A_Fehlertext(code)); }

bool A_Eingabe(const QString& titel, const QString& frage, QString& text)
{
    QString wert;
    const bool ok = Dienste().eingabe(titel, frage, wert, false);
    text = ok ? begrenzt(wert) : QString();
    return ok;
}

bool A_Eingabe_Vorgabe(const QString& titel, const QString& frage, QString& text)
{
    QString wert = begrenzt(text);
    if (!Dienste().eingabe(titel, frage, wert, false))
        return false;
    text = begrenzt(wert);
    return true;
}
