/*
 * Shared helpers for the RTF tests: they read test files from the rtf folder under MH_TESTDATEN
 * and turn a QTextDocument into strings that one QCOMPARE can check. Rtf_Formatliste joins
 * Rtf_Absatzbeschreibung and Rtf_Zeichenbeschreibung into one line per paragraph followed by one
 * line per run of equally formatted text, and Rtf_Rohtext gives the text with plain line ends.
 * Rtf_Verbotene_Zeichen lists characters that must never appear after reading. All functions are
 * inline and keep no state.
 */
#pragma once
// Gemeinsames der RTF-Tests: Testdateien lesen, Text und Formate eines Dokuments vergleichbar machen.
#include "documents/rtf_format.h"
#include "testpfade.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

// MH_TESTDATEN is joined to "/rtf" by string literal concatenation, so it must expand to a string
// literal.
inline QString Rtf_Datenordner() { return QStringLiteral(MH_TESTDATEN "/rtf"); }

inline QByteArray Rtf_Testdatei(const QString& name)
{
    QFile f(Rtf_Datenordner() + QLatin1Char('/') + name);
    // A missing or unreadable file yields an empty array, which callers treat as failure.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Alle RTF-Testdateien, nach Namen sortiert
inline QStringList Rtf_Testdateien()
{
    // Sorted by name so data-driven tests get their rows in a fixed order.
    return QDir(Rtf_Datenordner()).entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name);
}

// Rohtext mit LF für Absatz- und Zeilenenden; anders als toPlainText() bleibt U+00A0 erhalten.
inline QString Rtf_Rohtext(const QTextDocument& d)
{
    QString s = d.toRawText();
    // Raw text marks paragraph ends with U+2029 and line breaks with U+2028; both become LF.
    s.replace(QChar(0x2029), QLatin1Char('\n'));
    s.replace(QChar(0x2028), QLatin1Char('\n'));
    return s;
}

// No brush gives an empty string, so an absent colour never reads like black.
inline QString Rtf_Farbtext(const QBrush& b) { return b.style() == Qt::NoBrush ? QString() : b.color().name(); }

// Zeichenformat als kurzer Text, z.B. "fett kursiv 14pt farbe=#c00000 schrift=Arial".
// Ohne Schrift gilt die Standardschrift des Dokuments: so schreibt sie der Schreiber.
inline QString Rtf_Zeichenbeschreibung(const QTextCharFormat& f, const QString& standardschrift)
{
    QStringList t;
    // Anything heavier than Medium, from DemiBold up, counts as bold.
    if (f.fontWeight() > QFont::Medium)
        t << QStringLiteral("fett");
    if (f.fontItalic())
        t << QStringLiteral("kursiv");
    if (f.fontUnderline())
        t << QStringLiteral("unterstrichen");
    if (f.fontStrikeOut())
        t << QStringLiteral("durchgestrichen");
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        t << QStringLiteral("hoch");
    if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        t << QStringLiteral("tief");
    if (f.fontCapitalization() == QFont::AllUppercase)
        t << QStringLiteral("versalien");
    if (f.fontCapitalization() == QFont::SmallCaps)
        t << QStringLiteral("kapitaelchen");
    // Always listed; a format without a size shows as "0pt".
    t << QString::number(f.fontPointSize()) + QStringLiteral("pt");
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        t << QStringLiteral("farbe=") + Rtf_Farbtext(f.foreground());
    if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
        t << QStringLiteral("hinten=") + Rtf_Farbtext(f.background());
    const QStringList familien = f.fontFamilies().toStringList();
    // Only the first family counts; without one the document default is used, matching how the
    // writer treats it.
    t << QStringLiteral("schrift=") + (familien.isEmpty() ? standardschrift : familien.first());
    return t.join(QLatin1Char(' '));
}

inline QString Rtf_Ausrichtungstext(Qt::Alignment a)
{
    // Vertical bits are dropped; anything without justify, centre or right, including no alignment
    // at all, reads as "links". Example: AlignRight|AlignVCenter gives "rechts".
    a &= Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignJustify)
        return QStringLiteral("block");
    if (a & Qt::AlignHCenter)
        return QStringLiteral("mittig");
    if (a & Qt::AlignRight)
        return QStringLiteral("rechts");
    return QStringLiteral("links");
}

// Absatzformat als Text in Twips, z.B. "mittig li=720 fi=-360 tabs=L2268,R6803"
inline QString Rtf_Absatzbeschreibung(const QTextBlockFormat& f)
{
    QStringList t{Rtf_Ausrichtungstext(f.alignment())};
    const std::pair<const char*, double> masse[] = {{"li", f.leftMargin()}, {"ri", f.rightMargin()},
                                                    {"fi", f.textIndent()}, {"sb", f.topMargin()},
                                                    {"sa", f.bottomMargin()}};
    // A measure that converts to 0 twips leaves out its entry, so absent and zero margins describe
    // alike.
    for (const auto& [name, wert] : masse)
        if (const int tw = Rtf_Pixel_zu_Twips(wert))
            t << QString::fromLatin1(name) + QLatin1Char('=') + QString::number(tw);
    QStringList tabs;
    for (const QTextOption::Tab& tab : f.tabPositions()) {
        // Left, and any other tab kind, becomes 'L'.
        const char art = tab.type == QTextOption::RightTab    ? 'R'
                         : tab.type == QTextOption::CenterTab ? 'C'
                         : tab.type == QTextOption::DelimiterTab ? 'D'
                                                                 : 'L';
        tabs << QLatin1Char(art) + QString::number(Rtf_Pixel_zu_Twips(tab.position));
    }
    if (!tabs.isEmpty())
        t << QStringLiteral("tabs=") + tabs.join(QLatin1Char(','));
    return t.join(QLatin1Char(' '));
}

// Das ganze Dokument Zeile für Zeile: je Absatz sein Format und das seiner Marke, dann jeder Lauf
// mit Text und Format; gleich formatierte Nachbarn werden zusammengefasst.
inline QStringList Rtf_Formatliste(const QTextDocument& d)
{
    // Passed on so runs without a font family show the document default.
    const QString standard = d.defaultFont().family();
    QStringList aus;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        // The paragraph line starts with a pilcrow and also holds the paragraph's own character
        // format.
        aus << QStringLiteral("¶ ") + Rtf_Absatzbeschreibung(b.blockFormat()) + QStringLiteral(" | ")
                   + Rtf_Zeichenbeschreibung(b.charFormat(), standard);
        QString text, format;
        // Adjacent fragments with equal descriptions merge. Example: "Fe" bold, "tt" bold, "
        // normal" plain gives two lines, "Fett" bold and " normal" plain.
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QString f = Rtf_Zeichenbeschreibung(it.fragment().charFormat(), standard);
            // A flush happens only when text is pending, so the first fragment never emits an
            // empty line.
            if (f != format && !text.isEmpty()) {
                aus << QLatin1Char('"') + text + QStringLiteral("\" ") + format;
                text.clear();
            }
            format = f;
            text += it.fragment().text();
        }
        // Flushes the last run of the paragraph.
        if (!text.isEmpty())
            aus << QLatin1Char('"') + text + QStringLiteral("\" ") + format;
    }
    return aus;
}

// Zeichen, die nach dem Lesen nie im Dokument stehen dürfen
inline QString Rtf_Verbotene_Zeichen(const QString& roh)
{
    QString schlecht;
    for (qsizetype i = 0; i < roh.size(); ++i) {
        const char16_t u = roh[i].unicode();
        // A high surrogate followed by a low one is a valid pair; both halves are skipped, while a
        // lone surrogate is reported below.
        const bool paar = QChar::isHighSurrogate(u) && i + 1 < roh.size() && roh[i + 1].isLowSurrogate();
        if (paar) {
            ++i;
            continue;
        }
        // Tab and the two separators Rtf_Rohtext turns into LF are the only allowed control
        // characters.
        const bool erlaubt_steuer = u == '\t' || u == 0x2029 || u == 0x2028;
        // Also reports DEL, the object replacement character, the two noncharacters at the plane
        // end and U+FDD0 to U+FDEF. Example: vertical tab at index 5 adds "U+000b@5 ".
        if ((u < 0x20 && !erlaubt_steuer) || u == 0x7F || QChar::isSurrogate(u) || u == 0xFFFC || u == 0xFFFE || u == 0xFFFF
            || (u >= 0xFDD0 && u <= 0xFDEF))
            schlecht += QStringLiteral("U+%1@%2 ").arg(int(u), 4, 16, QLatin1Char('0')).arg(i);
    }
    return schlecht;
}
