/*
 * Small text helpers for number fields, padding and case. They strip leading or trailing zeros,
 * spaces or non-digits, and pad to a width counted in characters, where a surrogate pair counts
 * once. They also swap a single decimal separator, test ASCII digits, convert case only within
 * Latin-1, read a number from a bracketed suffix and decode file bytes. Each helper returns a new
 * string and leaves its input unchanged.
 */
#include "common/texte.h"
#include "common/zahlen.h"

#include <QStringDecoder>

namespace {
bool ziffer(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Zeichenzahl ohne die zweite Hälfte von Ersatzpaaren (Emoji u. ä. zählen einmal)
qsizetype zeichenzahl(const QString& text)
{
    qsizetype n = 0;
    // A text made of one emoji (two UTF-16 units) and "a" counts as 2.
    for (QChar c : text)
        if (!c.isLowSurrogate())
            ++n;
    return n;
}
} // namespace

QString A_Fuehrende_Nullen_weg(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char('0'))
        ++i;
    return text.mid(i);
}

QString A_Fuehrende_Leerzeichen_weg(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    return text.mid(i);
}

QString A_Folgende_Leerzeichen_weg(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == QLatin1Char(' '))
        --n;
    return text.left(n);
}

QString A_Nullen_voran(const QString& text, int n)
{
    // Text already at or above n characters is returned whole, never cut: ("12345", 3) gives
    // "12345".
    const qsizetype fehlt = n - zeichenzahl(text);
    return fehlt > 0 ? QString(fehlt, QLatin1Char('0')) + text : text;
}

QString A_Leerzeichen_anhaengen(const QString& text, int n)
{
    const qsizetype fehlt = n - zeichenzahl(text);
    return fehlt > 0 ? text + QString(fehlt, QLatin1Char(' ')) : text;
}

namespace {
QString erstes_ersetzen(const QString& text, QChar alt, QChar neu)
{
    QString t = text;
    const qsizetype i = t.indexOf(alt);
    // Only the first occurrence changes: "1,234,5" becomes "1.234,5".
    if (i >= 0)
        t[i] = neu;
    return t;
}
} // namespace

QString A_Komma_zu_Punkt(const QString& text) { return erstes_ersetzen(text, QLatin1Char(','), QLatin1Char('.')); }
QString A_Punkt_zu_Komma(const QString& text) { return erstes_ersetzen(text, QLatin1Char('.'), QLatin1Char(',')); }

bool A_Ist_Ziffer(QChar zeichen) { return ziffer(zeichen); }

bool A_Nur_Ziffern(const QString& text)
{
    // An empty text passes, so callers that need a number check for emptiness themselves, as
    // A_Nr_aus_Text does.
    for (QChar c : text)
        if (!ziffer(c))
            return false;
    return true;
}

QString A_Gross(const QString& text)
{
    QString t = text;
    for (QChar& c : t) {
        const char16_t u = c.unicode();
        // Latin-1 lower-case letters 0xE0–0xFE sit 0x20 above their capitals, and the division
        // sign 0xF7 is skipped. ß (0xDF) lies below the range and stays unchanged.
        if ((u >= u'a' && u <= u'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7))
            c = QChar(char16_t(u - 0x20));
        else if (u == 0xFF) // ÿ → Ÿ
            c = QChar(char16_t(0x178));
    }
    return t;
}

QString A_Klein(const QString& text)
{
    QString t = text;
    for (QChar& c : t) {
        const char16_t u = c.unicode();
        // The multiplication sign 0xD7 sits between the capitals and is skipped; ß is outside the
        // range and is not touched.
        if ((u >= u'A' && u <= u'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7))
            c = QChar(char16_t(u + 0x20));
        else if (u == 0x178)
            c = QChar(char16_t(0xFF));
    }
    return t;
}

QString A_Backslash_anhaengen(const QString& pfad)
{
    if (pfad.endsWith(QLatin1Char('\\')) || pfad.endsWith(QLatin1Char('/')))
        return pfad;
    return pfad + QLatin1Char('\\');
}

QString A_Nullen_links(qint64 zahl, int breite)
{
    if (zahl < 0) {
        // Betrag als Text; "-" zählt zur Breite
        const QString betrag = QString::number(zahl).mid(1);
        return QLatin1Char('-') + A_Nullen_voran(betrag, breite - 1);
    }
    return A_Nullen_voran(QString::number(zahl), breite);
}

QString A_Nullen_links(const QString& text, int breite) { return A_Nullen_voran(text, breite); }

QString A_Nullen_rechts_weg(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == QLatin1Char('0'))
        --n;
    return text.left(n);
}

QString A_Nichtziffern_vorn_weg(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && !ziffer(text[i]))
        ++i;
    return text.mid(i);
}

QString A_Nichtziffern_hinten_weg(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && !ziffer(text[n - 1]))
        --n;
    return text.left(n);
}

int A_Nr_aus_Text(const QString& text)
{
    // Einträge entstehen als Name + " [" + Nummer + "]": die Nummer steht in der letzten
    // Klammer am Ende, denn der Name selbst darf Klammern enthalten ("Lena [2] [1]").
    if (!text.endsWith(QLatin1Char(']')))
        return -1;
    // For "Lena [2] [1]", the last " [" is at 8, so auf becomes 9 and innen is "1".
    qsizetype auf = text.lastIndexOf(QStringLiteral(" ["));
    if (auf >= 0)
        auf += 1;
    else if (text.startsWith(QLatin1Char('[')))
        auf = 0; // leerer Name ohne Leerzeichen davor
    else
        return -1;
    const QString innen = text.mid(auf + 1, text.size() - auf - 2);
    if (innen.isEmpty() || !A_Nur_Ziffern(innen))
        return -1;
    // If Ganzzahl32_lesen yields no value, such as for too many digits, the result is -1.
    return Ganzzahl32_lesen(innen).value_or(-1);
}

QString Text_aus_Datei(const QByteArray& roh)
{
    // The whole buffer is decoded at once. Any invalid UTF-8 sequence makes the entire file fall
    // back to Latin-1, which accepts every byte.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(roh);
    if (utf8.hasError())
        text = QString::fromLatin1(roh);
    return text;
}
