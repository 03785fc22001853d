/*
 * Converts a QTextDocument into 7-bit RTF bytes. RtfSchreiber walks the blocks twice. The first
 * pass registers every font family and every foreground and background colour, so the font and
 * colour tables can be written in the header. The second pass writes each block as a paragraph
 * with alignment, spacing and tab stops, then each fragment in its own group with a complete
 * character format. Both passes use the same lookup-or-append helpers, so the indices used in the
 * second pass are the ones already written to the tables.
 */
#include "documents/rtf_schreiber.h"

#include "documents/rtf_codeseiten.h"
#include "documents/rtf_format.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Limit on distinct tab stops written per paragraph; any stops after the 64th are dropped.
constexpr int MaxTabs = 64;

// Appends a control word followed directly by its decimal value, e.g. ("\\fs", 24) gives "\fs24".
// The next character written decides where the number ends.
void Zahl(QByteArray& aus, const char* wort, long long wert)
{
    aus += wort;
    aus += QByteArray::number(wert);
}

// Text als 7-Bit-RTF: Sonderzeichen als Steuerwörter, cp1252 als \'hh, der Rest als \uN?.
// In Schriftnamen gelten die Steuerwörter für Text nicht; dort nur \'hh und \uN?.
void Text_anhaengen(QByteArray& aus, QStringView text, bool schriftname = false)
{
    static const char hex[] = "0123456789abcdef";
    for (const QChar q : text) {
        const char16_t u = q.unicode();
        // Printable ASCII is copied unchanged; only backslash and braces need escaping.
        if (u >= 0x20 && u < 0x7F) {
            if (u == '\\' || u == '{' || u == '}')
                aus += '\\';
            aus += char(u);
            continue;
        }
        switch (schriftname ? 0 : u) {
        case '\t': aus += "\\tab "; continue;
        case '\n':
        case 0x2028:
        case 0x2029: aus += "\\line "; continue;
        case 0x00A0: aus += "\\~"; continue;
        case 0x00AD: aus += "\\-"; continue;
        case 0x2011: aus += "\\_"; continue;
        case 0xFFFC: continue; // Bilder und andere Objekte schreiben wir nicht
        default: break;
        }
        // Other control characters, DEL and the noncharacters U+FDD0 to U+FDEF are left out
        // entirely.
        if (u < 0x20 || u == 0x7F || (u >= 0xFDD0 && u <= 0xFDEF))
            continue;
        const int byte = Cp1252_Byte(u);
        if (byte >= 0x80) {
            aus += "\\'";
            aus += hex[byte >> 4];
            aus += hex[byte & 15];
        } else {
            // RTF zählt \uN als vorzeichenbehaftete 16-Bit-Zahl; "?" ist das Ersatzzeichen für \uc1
            Zahl(aus, "\\u", static_cast<std::int16_t>(u));
            aus += '?';
        }
    }
}

// The first entry of FontFamilies wins over FontFamily; if neither is set, the given default is
// used.
QString Schriftfamilie(const QTextCharFormat& f, const QString& vorgabe)
{
    const QStringList familien = f.property(QTextFormat::FontFamilies).toStringList();
    if (!familien.isEmpty() && !familien.first().isEmpty())
        return familien.first();
    const QString familie = f.stringProperty(QTextFormat::FontFamily);
    return familie.isEmpty() ? vorgabe : familie;
}

// Size in half points, clamped to 2..3276. For example, 11 pt gives 22, and a 16 px font counts as
// 12 pt, giving 24. The !(pt > 0) tests also reject negative and NaN sizes.
int Halbe_Punkte(const QTextCharFormat& f, double vorgabe)
{
    double pt = f.fontPointSize();
    if (!(pt > 0) && f.hasProperty(QTextFormat::FontPixelSize))
        pt = f.intProperty(QTextFormat::FontPixelSize) * 0.75;
    if (!(pt > 0))
        pt = vorgabe;
    return static_cast<int>(std::clamp(std::round(pt * 2), 2.0, 3276.0));
}

bool Hat_Farbe(const QTextCharFormat& f, QTextFormat::Property art)
{
    // A brush set to NoBrush counts as no colour, so it maps to the automatic entry 0.
    return f.hasProperty(art) && f.brushProperty(art).style() != Qt::NoBrush;
}

class RtfSchreiber
{
public:
    // Font 0 is the document's default family, or Arial if that is empty. It matches \deff0 and is
    // the fallback family for formats that have none.
    explicit RtfSchreiber(const QTextDocument& d) : dok_(d)
    {
        const QFont standard = d.defaultFont();
        schriften_ << (standard.family().isEmpty() ? QStringLiteral("Arial") : standard.family());
        standard_groesse_ = standard.pointSizeF() > 0 ? standard.pointSizeF() : 12.0;
    }

    QByteArray schreiben()
    {
        // Erst die Tabellen sammeln, weil sie im Kopf stehen müssen
        for (QTextBlock b = dok_.begin(); b.isValid(); b = b.next()) {
            // The paragraph-mark format is collected as well, because absatz writes it too. An
            // index first created in the second pass would refer to a table entry that was never
            // written.
            tabellen_sammeln(b.charFormat());
            for (auto it = b.begin(); !it.atEnd(); ++it)
                tabellen_sammeln(it.fragment().charFormat());
        }
        // Rough estimate to avoid repeated reallocation; output can still grow beyond it.
        aus_.reserve(4096 + dok_.characterCount() * 2);
        aus_ += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031\\uc1\n{\\fonttbl";
        for (int i = 0; i < schriften_.size(); ++i) {
            Zahl(aus_, "{\\f", i);
            aus_ += "\\fnil\\fcharset0 ";
            QString name = schriften_[i];
            // ';' ends a font table entry, so it cannot stay inside a name.
            name.remove(QLatin1Char(';'));
            Text_anhaengen(aus_, name, true);
            aus_ += ";}";
        }
        // The leading ';' is the empty entry 0 ("automatic"), which is why farb_nr adds 1.
        aus_ += "}\n{\\colortbl;";
        for (const QRgb f : std::as_const(farben_)) {
            Zahl(aus_, "\\red", qRed(f));
            Zahl(aus_, "\\green", qGreen(f));
            Zahl(aus_, "\\blue", qBlue(f));
            aus_ += ';';
        }
        // A4 mit den Rändern der deutschen Briefvorlage (2,5 cm, unten 2 cm)
        aus_ += "}\n{\\*\\generator Mondhaus;}\\viewkind4\\paperw11906\\paperh16838"
                "\\margl1417\\margr1417\\margt1417\\margb1134\n";
        for (QTextBlock b = dok_.begin(); b.isValid(); b = b.next())
            absatz(b);
        aus_ += "}\n";
        return aus_;
    }

private:
    // Linear lookup by exact family name. Position in schriften_ is the \f number.
    int schrift_nr(const QTextCharFormat& f)
    {
        const QString familie = Schriftfamilie(f, schriften_.first());
        int nr = schriften_.indexOf(familie);
        if (nr < 0) {
            nr = schriften_.size();
            schriften_ << familie;
        }
        return nr;
    }

    // Index in der Farbtabelle; 0 ist "automatisch"
    int farb_nr(const QTextCharFormat& f, QTextFormat::Property art)
    {
        if (!Hat_Farbe(f, art))
            return 0;
        // Alpha is forced to opaque, so colours that differ only in alpha share one entry.
        const QRgb farbe = f.brushProperty(art).color().rgb() | 0xFF000000u;
        int nr = farben_.indexOf(farbe);
        if (nr < 0) {
            nr = farben_.size();
            farben_ << farbe;
        }
        return nr + 1;
    }

    void tabellen_sammeln(const QTextCharFormat& f)
    {
        // Return values are discarded; the calls only register table entries.
        schrift_nr(f);
        farb_nr(f, QTextFormat::ForegroundBrush);
        farb_nr(f, QTextFormat::BackgroundBrush);
    }

    void zeichenformat(const QTextCharFormat& f)
    {
        // \plain resets all character properties first, so only properties that are set need to be
        // written.
        aus_ += "\\plain";
        Zahl(aus_, "\\f", schrift_nr(f));
        Zahl(aus_, "\\fs", Halbe_Punkte(f, standard_groesse_));
        // Weights above Medium count as bold, e.g. DemiBold does, Medium does not.
        if (f.fontWeight() > QFont::Medium)
            aus_ += "\\b";
        if (f.fontItalic())
            aus_ += "\\i";
        if (f.fontUnderline())
            aus_ += "\\ul";
        if (f.fontStrikeOut())
            aus_ += "\\strike";
        if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            aus_ += "\\super";
        else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
            aus_ += "\\sub";
        if (f.fontCapitalization() == QFont::AllUppercase)
            aus_ += "\\caps";
        else if (f.fontCapitalization() == QFont::SmallCaps)
            aus_ += "\\scaps";
        if (const int nr = farb_nr(f, QTextFormat::ForegroundBrush))
            Zahl(aus_, "\\cf", nr);
        if (const int nr = farb_nr(f, QTextFormat::BackgroundBrush))
            Zahl(aus_, "\\highlight", nr);
    }

    void absatz(const QTextBlock& b)
    {
        const QTextBlockFormat bf = b.blockFormat();
        aus_ += "\\pard";
        const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignJustify)
            aus_ += "\\qj";
        else if (a & Qt::AlignHCenter)
            aus_ += "\\qc";
        else if (a & Qt::AlignRight)
            aus_ += "\\qr";
        else
            aus_ += "\\ql";
        // Indent level times the document's indent width is added to the left margin, e.g. level 2
        // at 40 px plus 10 px margin gives 90 px.
        const double einzug = bf.leftMargin() + bf.indent() * dok_.indentWidth();
        const std::pair<const char*, double> masse[] = {{"\\li", einzug},
                                                        {"\\ri", bf.rightMargin()},
                                                        {"\\fi", bf.textIndent()},
                                                        {"\\sb", std::max(bf.topMargin(), 0.0)},
                                                        {"\\sa", std::max(bf.bottomMargin(), 0.0)}};
        // Values that convert to 0 twips are omitted. Spacing before and after is clamped at 0,
        // while left, right and first-line indents may be negative.
        for (const auto& [wort, pixel] : masse)
            if (const int t = Rtf_Pixel_zu_Twips(pixel))
                Zahl(aus_, wort, t);
        QList<QTextOption::Tab> tabs = bf.tabPositions();
        // Sorting puts equal positions next to each other, so the check against the previous stop
        // can skip duplicates; stable sorting keeps the first of them.
        std::stable_sort(tabs.begin(), tabs.end(),
                         [](const QTextOption::Tab& x, const QTextOption::Tab& y) { return x.position < y.position; });
        int letzter = -1;
        for (int i = 0, geschrieben = 0; i < tabs.size() && geschrieben < MaxTabs; ++i) {
            // Negative positions are written as 0.
            const int twips = std::max(Rtf_Pixel_zu_Twips(tabs[i].position), 0);
            if (twips == letzter)
                continue; // doppelte Stopps gäbe ein Leser ohnehin nur einmal wieder
            letzter = twips;
            ++geschrieben;
            // The alignment word comes before \tx; a left tab needs none.
            switch (tabs[i].type) {
            case QTextOption::RightTab: aus_ += "\\tqr"; break;
            case QTextOption::CenterTab: aus_ += "\\tqc"; break;
            case QTextOption::DelimiterTab: aus_ += "\\tqdec"; break;
            case QTextOption::LeftTab: break;
            }
            Zahl(aus_, "\\tx", twips);
        }
        // Das Format der Absatzmarke trägt die Höhe leerer Zeilen
        zeichenformat(b.charFormat());
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            // Invalid or empty fragments would produce empty groups, so they are skipped.
            if (!fr.isValid() || fr.length() == 0)
                continue;
            // Each fragment gets its own group, so its format ends at '}' and the paragraph-mark
            // format applies again.
            aus_ += '{';
            zeichenformat(fr.charFormat());
            // The space ends the last control word, so text starting with a letter or digit is not
            // read as part of it.
            aus_ += ' ';
            Text_anhaengen(aus_, fr.text());
            aus_ += '}';
        }
        aus_ += "\\par\n";
    }

    const QTextDocument& dok_;
    QByteArray aus_;
    QStringList schriften_;
    QList<QRgb> farben_;
    double standard_groesse_ = 12.0;
};

} // namespace

QByteArray Rtf_Schreiben(const QTextDocument& dokument)
{
    // A new writer is built for each call, because the font and colour tables accumulate across
    // one document.
    return RtfSchreiber(dokument).schreiben();
}
