#include "documents/rtf_leser.h"

#include "documents/rtf_codeseiten.h"
#include "documents/rtf_format.h"
#include "documents/rtf_steuerwoerter.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

// Grenzen gegen bösartige oder zerstörte Dateien; echte Dokumente bleiben weit darunter.
constexpr std::size_t MaxTiefe = 512;
constexpr int MaxTabs = 64;
constexpr int MaxSchriften = 4096;
constexpr int MaxFarben = 4096;
// A control word longer than this keeps an empty name and is then treated like an unknown word.
constexpr int MaxWortlaenge = 32;

// The destination of the current group, which decides what text bytes and some control words do.
enum class Ziel : std::uint8_t {
    Text,
    Ueberspringen,
    Schriften,
    Farben,
    Objekt,  // nur \result wird gelesen
    Upr,     // \upr: die ANSI-Hälfte verwerfen, die \ud-Hälfte lesen
    UprTeil, // Untergruppe von \upr, bis ihr erstes Wort zeigt, welche Hälfte sie ist
};

// Runs are split exactly where two of these compare unequal.
struct ZeichenFormat
{
    int schrift = -1; // -1: Standardschrift \deff
    int groesse = 24; // halbe Punkte
    int farbe = 0;    // Index der Farbtabelle, 0 = automatisch
    int hintergrund = 0;
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
    bool durchgestrichen = false;
    bool verborgen = false;
    std::int8_t hoehe = 0;     // 1 hochgestellt, -1 tiefgestellt
    std::int8_t versalien = 0; // 1 \caps, 2 \scaps
    bool operator==(const ZeichenFormat&) const = default;
};

struct AbsatzFormat
{
    std::uint8_t ausrichtung = 0; // links, mittig, rechts, Blocksatz
    int links = 0, rechts = 0, erste = 0, davor = 0, danach = 0; // Twips
    QList<QTextOption::Tab> tabs;
    QTextOption::TabType tab_art = QTextOption::LeftTab; // gilt für das nächste \tx
};

// One entry per open group, copied from its parent on "{"; stern marks that the last control
// symbol was \*, which affects only the next word.
struct Zustand
{
    ZeichenFormat z;
    AbsatzFormat a;
    int uc = 1;
    Ziel ziel = Ziel::Text;
    bool stern = false;
};

struct Lauf
{
    QString text;
    ZeichenFormat format;
};

// codeseite -1 means the font names no code page of its own.
struct Schrift
{
    QString name;
    int codeseite = -1;
};

inline bool Ist_Buchstabe(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool Ist_Ziffer(unsigned char c) { return c >= '0' && c <= '9'; }
inline int Hexwert(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Zeichen, die QTextDocument nicht als gewöhnlichen Text verträgt, fallen weg: Steuerzeichen
// (Absätze entstehen nur über \par), Rahmen- und Objektmarken, Nichtzeichen, einzelne Surrogate.
void Gefiltert_anhaengen(QString& ziel, QStringView s)
{
    // Control characters other than tab are dropped. A paragraph separator becomes a line
    // separator, so only \par can split a block. For example "a\x01\tb" becomes "a\tb".
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = s[i].unicode();
        if (u >= 0x20 && u < 0xD800 && u != 0x7F) {
            if (u == 0x2029)
                ziel += QChar(0x2028);
            else
                ziel += QChar(u);
        } else if (u == '\t') {
            ziel += QChar(u);
        } else if (u >= 0xD800 && u < 0xDC00 && i + 1 < n && s[i + 1].isLowSurrogate()) {
            ziel += s[i];
            ziel += s[i + 1];
            ++i;
        } else if (u >= 0xD800 && u < 0xE000) {
            ziel += QChar(0xFFFD);
        } else if (u >= 0xE000 && u != 0xFFFC && u != 0xFFFE && u != 0xFFFF && !(u >= 0xFDD0 && u <= 0xFDEF)) {
            ziel += QChar(u);
        }
    }
}

class RtfLeser
{
public:
    // Reads the bytes in place without copying, so rtf must stay alive while the reader exists.
    // The stack starts with the outer state, which is never popped.
    RtfLeser(const QByteArray& rtf, QTextDocument& dokument)
        : d_(reinterpret_cast<const unsigned char*>(rtf.constData())), n_(rtf.size()), cursor_(&dokument)
    {
        stapel_.reserve(64);
        stapel_.emplace_back();
    }

    void lesen()
    {
        // Ein Bearbeitungsblock: Qt legt das Dokument erst am Ende einmal aus, nicht nach jedem
        // Einfügen (sonst wächst die Zeit mit dem Quadrat der Formatwechsel eines Absatzes)
        cursor_.beginEditBlock();
        while (pos_ < n_) {
            // Inside a skipped group, ueberspringen consumes bytes up to the group's end without
            // interpreting them.
            if (ignorieren_ > 0 || oben().ziel == Ziel::Ueberspringen) {
                ueberspringen();
                continue;
            }
            const unsigned char c = d_[pos_++];
            switch (c) {
            case '{': gruppe_oeffnen(); break;
            case '}': gruppe_schliessen(); break;
            case '\\': steuerung(); break;
            case '\r':
            // Raw line breaks in the RTF source are not text; only \par or a backslash before a
            // line break makes a paragraph.
            case '\n': break;
            default: text_byte(c, true); break;
            }
        }
        abschliessen(); // nicht geschlossene Gruppen gelten am Ende als geschlossen
        cursor_.endEditBlock();
    }

private:
    Zustand& oben() { return stapel_.back(); }

    // --- Zerlegen ---------------------------------------------------------------------------

    struct Steuerwort
    {
        std::string_view wort;
        bool hat_parameter = false;
        int parameter = 0;
    };

    // Liest ab pos_ (erster Buchstabe) ein Steuerwort mit Parameter und dem einen Trennleerzeichen.
    Steuerwort wort_lesen()
    {
        // Example: "\fs24 x" gives word "fs" with parameter 24 and consumes the single space, and
        // "\li-360" gives -360.
        Steuerwort w;
        const qsizetype anfang = pos_;
        while (pos_ < n_ && Ist_Buchstabe(d_[pos_]))
            ++pos_;
        const qsizetype laenge = pos_ - anfang;
        if (laenge <= MaxWortlaenge)
            w.wort = std::string_view(reinterpret_cast<const char*>(d_ + anfang), std::size_t(laenge));
        bool negativ = false;
        // A minus counts only when a digit follows, so in "\b-x" the "-" stays as text.
        if (pos_ + 1 < n_ && d_[pos_] == '-' && Ist_Ziffer(d_[pos_ + 1])) {
            negativ = true;
            ++pos_;
        }
        if (pos_ < n_ && Ist_Ziffer(d_[pos_])) {
            w.hat_parameter = true;
            long long wert = 0;
            // Überlange Zahlen sättigen, statt überzulaufen
            while (pos_ < n_ && Ist_Ziffer(d_[pos_])) {
                if (wert < INT_MAX)
                    wert = wert * 10 + (d_[pos_] - '0');
                ++pos_;
            }
            // Digits past INT_MAX still get consumed but the value saturates; "\fs99999999999"
            // yields INT_MAX.
            wert = std::min<long long>(wert, INT_MAX);
            w.parameter = static_cast<int>(negativ ? -wert : wert);
        }
        // Only one space is the delimiter; a second space is ordinary text.
        if (pos_ < n_ && d_[pos_] == ' ')
            ++pos_;
        return w;
    }

    void bin_ueberspringen(const Steuerwort& w)
    {
        // \bin ohne Zahl hat keine Bytes; mehr als die Datei hat, gibt es nicht
        if (w.hat_parameter && w.parameter > 0)
            pos_ += std::min<qsizetype>(w.parameter, n_ - pos_);
    }

    // Übersprungene Gruppen: nur Klammern zählen und \bin-Daten überspringen.
    void ueberspringen()
    {
        // Only braces are counted here. Control symbols skip one byte so "\{" and "\}" are not
        // counted, and \bin data is jumped over so binary braces are not counted either.
        while (pos_ < n_) {
            const unsigned char c = d_[pos_++];
            if (c == '{') {
                ++ignorieren_;
            } else if (c == '}') {
                if (ignorieren_ > 0) {
                    --ignorieren_;
                    // Leaving a group that was ignored for depth or inside an ignored parent
                    // returns to normal parsing, unless the current stack entry is itself a
                    // skipped destination.
                    if (ignorieren_ == 0 && oben().ziel != Ziel::Ueberspringen)
                        return;
                } else {
                    // An unmatched "}" closes the skipped destination group itself, popping its
                    // stack entry.
                    gruppe_schliessen();
                    return;
                }
            } else if (c == '\\' && pos_ < n_) {
                if (Ist_Buchstabe(d_[pos_])) {
                    const Steuerwort w = wort_lesen();
                    if (w.wort == "bin")
                        bin_ueberspringen(w);
                } else {
                    ++pos_; // Steuersymbol, auch \{ und \}
                }
            }
        }
    }

    void steuerung()
    {
        if (pos_ >= n_)
            return;
        const unsigned char c = d_[pos_];
        if (Ist_Buchstabe(c)) {
            wort_verarbeiten(wort_lesen());
            return;
        }
        ++pos_;
        if (c == '\'') {
            // Bis zu zwei Hexziffern; ein unvollständiges \'h fällt samt Ziffer weg, der Rest ist Text
            int byte = 0, ziffern = 0;
            while (ziffern < 2 && pos_ < n_ && Hexwert(d_[pos_]) >= 0) {
                byte = byte * 16 + Hexwert(d_[pos_++]);
                ++ziffern;
            }
            if (ziffern < 2)
                byte = -1;
            if (uebrig_ > 0)
                --uebrig_;
            else if (byte >= 0)
                text_byte(static_cast<unsigned char>(byte), false);
            return;
        }
        if (uebrig_ > 0) {
            --uebrig_;
            return;
        }
        switch (c) {
        case '\\':
        case '{':
        // Escaped braces and backslash are literal text; passing roh as false keeps them from
        // ending table entries.
        case '}': text_byte(c, false); break;
        case '~': zeichen(0x00A0); break;
        case '_': zeichen(0x2011); break;
        case '-': zeichen(0x00AD); break;
        case '*': oben().stern = true; break;
        case '\r':
        case '\n': absatz_ende(); break;
        default: break; // \| \: und Unbekanntes
        }
    }

    // --- Gruppen ----------------------------------------------------------------------------

    void gruppe_oeffnen()
    {
        // Pending bytes are decoded before the group changes font or destination, and a fallback
        // count does not carry across group boundaries.
        ausgabe_bytes();
        uebrig_ = 0;
        if (oben().ziel == Ziel::UprTeil)
            oben().ziel = Ziel::Ueberspringen;
        // Beyond 512 levels or inside a skipped group, only the depth is counted; no stack entry
        // is pushed.
        if (stapel_.size() > MaxTiefe || oben().ziel == Ziel::Ueberspringen) {
            ++ignorieren_;
            return;
        }
        Zustand neu = oben();
        neu.stern = false;
        if (neu.ziel == Ziel::Upr)
            neu.ziel = Ziel::UprTeil;
        stapel_.push_back(std::move(neu));
    }

    void gruppe_schliessen()
    {
        ausgabe_bytes();
        uebrig_ = 0;
        // Extra "}" characters never pop the outer state.
        if (stapel_.size() <= 1)
            return; // überzählige "}"
        // A font entry that ends with its group instead of ";" is still stored.
        if (oben().ziel == Ziel::Schriften)
            schrift_abschliessen();
        if (stapel_.size() == 2) {
            // Nach der äußeren Gruppe Geschriebenes gehört noch zum letzten Absatz, mit dessen Format
            stapel_[0].a = oben().a;
        }
        stapel_.pop_back();
    }

    // --- Steuerwörter -----------------------------------------------------------------------

    void wort_verarbeiten(const Steuerwort& w)
    {
        // A name that was too long is looked up as the default RtfWort instead of by name.
        const RtfWort info = w.wort.empty() ? RtfWort{} : Rtf_Steuerwort(w.wort);
        // While fallback characters remain, a control word counts as one of them, but \bin still
        // skips its data so that those bytes are not parsed.
        if (uebrig_ > 0) {
            --uebrig_;
            if (info.art == RtfWortArt::Bin)
                bin_ueberspringen(w);
            return;
        }
        ausgabe_bytes();
        Zustand& z = oben();
        // The \* flag applies only to the first control word after it and is cleared here.
        const bool stern = z.stern;
        z.stern = false;
        if (info.art == RtfWortArt::Bin) {
            bin_ueberspringen(w);
            return;
        }
        if (z.ziel == Ziel::UprTeil) {
            z.ziel = info.art == RtfWortArt::Ud ? Ziel::Text : Ziel::Ueberspringen;
            return;
        }
        // Unbekannte und nicht gebrauchte {\*\…}-Ziele überspringen; aus den Zeilendefinitionen
        // geschachtelter Tabellen brauchen wir das Zeilenende \nestrow.
        if (stern && info.art != RtfWortArt::Ud && info.art != RtfWortArt::Zeilendefinition) {
            z.ziel = Ziel::Ueberspringen;
            return;
        }
        const int p = w.parameter;
        // Toggle words are on without a parameter or with a non-zero one: "\b" and "\b1" switch
        // on, "\b0" switches off.
        const bool an = !w.hat_parameter || p != 0;
        ZeichenFormat& f = z.z;
        AbsatzFormat& a = z.a;
        switch (info.art) {
        case RtfWortArt::Unbekannt:
        case RtfWortArt::Ud:
        case RtfWortArt::Zeilendefinition:
        case RtfWortArt::Bin: break;
        case RtfWortArt::Ueberspringen: z.ziel = Ziel::Ueberspringen; break;
        case RtfWortArt::Schrifttabelle: z.ziel = Ziel::Schriften; break;
        case RtfWortArt::Farbtabelle:
            z.ziel = Ziel::Farben;
            // Starting a color table drops any earlier table and opens entry 0.
            farben_.clear();
            farbe_neu();
            break;
        case RtfWortArt::Objekt: z.ziel = Ziel::Objekt; break;
        case RtfWortArt::Ergebnis:
            // \result switches an object group back to text, so only the object's result appears.
            if (z.ziel == Ziel::Objekt)
                z.ziel = Ziel::Text;
            break;
        case RtfWortArt::Upr: z.ziel = Ziel::Upr; break;
        case RtfWortArt::Par: absatz_ende(); break;
        case RtfWortArt::Zeile: zeichen(0x2028); break;
        case RtfWortArt::Tab: zeichen('\t'); break;
        case RtfWortArt::Zelle:
            // Tabellen werden zu Zeilen mit Tabulatoren zwischen den Zellen
            zeichen('\t');
            // zelle_offen_ records that a tab was really added and nothing has followed it yet.
            zelle_offen_ = z.ziel == Ziel::Text && !f.verborgen;
            break;
        case RtfWortArt::Reihe:
            // The tab after the last cell is removed: "A\cell B\cell\row" gives the paragraph
            // "A\tB".
            if (zelle_offen_ && lauf_.endsWith(QLatin1Char('\t')))
                lauf_.chop(1);
            absatz_ende();
            break;
        case RtfWortArt::Zeichen: zeichen(info.zeichen); break;
        // \plain also resets the font to -1, which means the \deff font.
        case RtfWortArt::Plain: f = ZeichenFormat{}; break;
        case RtfWortArt::Fett: f.fett = an; break;
        case RtfWortArt::Kursiv: f.kursiv = an; break;
        case RtfWortArt::Unterstrichen: f.unterstrichen = an; break;
        case RtfWortArt::KeinUnterstrich: f.unterstrichen = false; break;
        case RtfWortArt::Durchgestrichen: f.durchgestrichen = an; break;
        case RtfWortArt::Schriftwort:
            if (z.ziel == Ziel::Schriften)
                schrift_beginnen(p);
            else if (w.hat_parameter)
                f.schrift = std::max(p, 0);
            break;
        // Sizes are in half points, clamped to 2–3276; a bare \fs returns to 24 (12 pt).
        case RtfWortArt::Groesse: f.groesse = w.hat_parameter ? std::clamp(p, 2, 3276) : 24; break;
        case RtfWortArt::Farbe: f.farbe = std::max(p, 0); break;
        case RtfWortArt::Hintergrund: f.hintergrund = std::max(p, 0); break;
        case RtfWortArt::Verborgen: f.verborgen = an; break;
        case RtfWortArt::Hoch: f.hoehe = an ? 1 : 0; break;
        case RtfWortArt::Tief: f.hoehe = an ? -1 : 0; break;
        case RtfWortArt::KeinHochTief: f.hoehe = 0; break;
        case RtfWortArt::Versalien: f.versalien = an ? 1 : 0; break;
        case RtfWortArt::Kapitaelchen: f.versalien = an ? 2 : 0; break;
        case RtfWortArt::Pard: a = AbsatzFormat{}; break;
        case RtfWortArt::Links: a.ausrichtung = 0; break;
        case RtfWortArt::Mittig: a.ausrichtung = 1; break;
        case RtfWortArt::Rechts: a.ausrichtung = 2; break;
        case RtfWortArt::Block: a.ausrichtung = 3; break;
        case RtfWortArt::EinzugLinks: a.links = twips(p); break;
        case RtfWortArt::EinzugRechts: a.rechts = twips(p); break;
        case RtfWortArt::EinzugErste: a.erste = twips(p); break;
        case RtfWortArt::Davor: a.davor = std::max(twips(p), 0); break;
        case RtfWortArt::Danach: a.danach = std::max(twips(p), 0); break;
        case RtfWortArt::TabPos:
            // \tx adds a stop of the kind set by a preceding \tqr, \tqc or \tqdec, then resets the
            // kind to left for the next stop.
            if (p >= 0)
                tabstopp(a, twips(p));
            a.tab_art = QTextOption::LeftTab;
            break;
        case RtfWortArt::TabBalken: a.tab_art = QTextOption::LeftTab; break; // Balken haben keinen Stopp
        case RtfWortArt::TabRechts: a.tab_art = QTextOption::RightTab; break;
        case RtfWortArt::TabMitte: a.tab_art = QTextOption::CenterTab; break;
        case RtfWortArt::TabDezimal: a.tab_art = QTextOption::DelimiterTab; break;
        case RtfWortArt::Ansi: dokument_codeseite(1252); break;
        case RtfWortArt::Mac: dokument_codeseite(10000); break;
        case RtfWortArt::Pc: dokument_codeseite(437); break;
        case RtfWortArt::Pca: dokument_codeseite(850); break;
        case RtfWortArt::AnsiCpg:
            if (p > 0)
                dokument_codeseite(p);
            break;
        case RtfWortArt::Deff:
            // A new default font may have a different code page, so the cached code page is
            // dropped.
            standard_schrift_ = std::max(p, 0);
            codeseite_gemerkt_ = false;
            break;
        case RtfWortArt::Uc: z.uc = std::clamp(p, 0, 255); break;
        case RtfWortArt::U:
            if (w.hat_parameter) {
                unicode(p);
                uebrig_ = z.uc;
            }
            break;
        case RtfWortArt::Zeichensatz:
            // \fcharset and \cpg matter only inside the font table, where they describe the entry
            // being read.
            if (z.ziel == Ziel::Schriften)
                schrift_zeichensatz_ = p;
            break;
        case RtfWortArt::Cpg:
            if (z.ziel == Ziel::Schriften)
                schrift_cpg_ = p;
            break;
        case RtfWortArt::Rot: farbe_teil(rot_, p); break;
        case RtfWortArt::Gruen: farbe_teil(gruen_, p); break;
        case RtfWortArt::Blau: farbe_teil(blau_, p); break;
        }
    }

    // Tabstopps bleiben nach Position sortiert; eine Position gibt es nur einmal
    static void tabstopp(AbsatzFormat& a, int pos)
    {
        // Twips become pixels: \tqr\tx720 gives a right stop at 48 px. A decimal stop aligns on a
        // comma. A stop at an existing position replaces it, and stops beyond 64 are dropped.
        const QTextOption::Tab tab(Rtf_Twips_zu_Pixel(pos), a.tab_art,
                                   a.tab_art == QTextOption::DelimiterTab ? QChar(',') : QChar());
        auto it = std::lower_bound(a.tabs.begin(), a.tabs.end(), tab.position,
                                   [](const QTextOption::Tab& t, qreal p) { return t.position < p; });
        if (it != a.tabs.end() && it->position == tab.position)
            *it = tab;
        else if (a.tabs.size() < MaxTabs)
            a.tabs.insert(it, tab);
    }

    // Clamps to ±31680 twips so that later pixel conversion and writing stay in range.
    static int twips(int p) { return std::clamp(p, -Rtf_Max_Twips, Rtf_Max_Twips); }

    void dokument_codeseite(int cp)
    {
        // Any change of document code page invalidates the cached code page for the current font.
        dokument_codeseite_ = cp;
        codeseite_gemerkt_ = false;
    }

    // --- Schrift- und Farbtabelle -------------------------------------------------------------

    void schrift_beginnen(int nr)
    {
        // A new \fN inside the table closes the previous entry, even without its ";".
        schrift_abschliessen();
        schrift_nr_ = nr;
        schrift_offen_ = true;
    }

    int schrift_codeseite() const
    {
        // \cpg takes precedence over the code page derived from \fcharset; -1 results if neither
        // gives one.
        return schrift_cpg_ > 0 ? schrift_cpg_ : Rtf_Codeseite_aus_Zeichensatz(schrift_zeichensatz_);
    }

    // Schriftnamen stehen in der Code-Seite der Schrift selbst; \uN kann dazwischen stehen
    void schrift_bytes_uebernehmen()
    {
        const int cp = schrift_codeseite();
        dekodierer_.anhaengen(schrift_name_text_, schrift_name_, cp > 0 ? cp : dokument_codeseite_);
        schrift_name_.clear();
    }

    void schrift_abschliessen()
    {
        if (!schrift_offen_)
            return;
        schrift_offen_ = false;
        schrift_bytes_uebernehmen();
        // Beyond 4096 fonts, only numbers that already exist can be redefined.
        if (schriften_.size() < MaxSchriften || schriften_.contains(schrift_nr_)) {
            Schrift s;
            s.codeseite = schrift_codeseite();
            QString name;
            Gefiltert_anhaengen(name, schrift_name_text_);
            // Tabs are removed and the name is trimmed, so stray whitespace cannot form a separate
            // font family name.
            name.remove(QLatin1Char('\t'));
            s.name = name.trimmed();
            schriften_.insert(schrift_nr_, s);
        }
        schrift_name_text_.clear();
        schrift_zeichensatz_ = -1;
        schrift_cpg_ = -1;
        // The new entry can change the code page of the font in use.
        codeseite_gemerkt_ = false;
    }

    // -1 marks a color component that was not given.
    void farbe_neu() { rot_ = gruen_ = blau_ = -1; }
    // Color components are stored only inside the color table and clamped to 0–255.
    void farbe_teil(int& teil, int p)
    {
        if (oben().ziel == Ziel::Farben)
            teil = std::clamp(p, 0, 255);
    }
    void farbe_abschliessen()
    {
        // Ein Eintrag ohne Anteile ist "automatisch" (ungültige Farbe)
        if (farben_.size() < MaxFarben) {
            // Missing components become 0 once any component is present: "\red255;" gives pure
            // red.
            if (rot_ < 0 && gruen_ < 0 && blau_ < 0)
                farben_.append(QColor());
            else
                farben_.append(QColor(std::max(rot_, 0), std::max(gruen_, 0), std::max(blau_, 0)));
        }
        farbe_neu();
    }

    // --- Text -------------------------------------------------------------------------------

    // Ein Textbyte; "roh" heißt: so in der Datei, nicht als \'hh oder \{ geschrieben.
    void text_byte(unsigned char c, bool roh)
    {
        // Only raw bytes are consumed here as fallback characters; escaped bytes were already
        // counted in steuerung.
        if (roh && uebrig_ > 0) {
            --uebrig_;
            return;
        }
        Zustand& z = oben();
        switch (z.ziel) {
        case Ziel::Text:
            // Control bytes are dropped, except for tab.
            if (c < 0x20) {
                if (c == '\t')
                    zeichen('\t');
            } else if (!z.z.verborgen) {
                // Hidden text is dropped before it is decoded, so it never reaches a run.
                puffer_.append(char(c));
            }
            break;
        case Ziel::Schriften:
            // Only a raw ";" ends an entry, and font names are capped at 256 units.
            if (roh && c == ';')
                schrift_abschliessen();
            else if (schrift_offen_ && c >= 0x20 && schrift_name_.size() + schrift_name_text_.size() < 256)
                schrift_name_.append(char(c));
            break;
        case Ziel::Farben:
            if (roh && c == ';')
                farbe_abschliessen();
            break;
        case Ziel::UprTeil: z.ziel = Ziel::Ueberspringen; break;
        default: break;
        }
    }

    int codeseite()
    {
        // Uses the font's own code page or else the document's. The result is cached per font
        // number until \deff, a code page word or a new font entry clears the cache.
        const int nr = oben().z.schrift < 0 ? standard_schrift_ : oben().z.schrift;
        if (!codeseite_gemerkt_ || nr != gemerkte_schrift_) {
            const auto it = schriften_.constFind(nr);
            gemerkte_codeseite_ = it != schriften_.cend() && it->codeseite > 0 ? it->codeseite : dokument_codeseite_;
            gemerkte_schrift_ = nr;
            codeseite_gemerkt_ = true;
        }
        return gemerkte_codeseite_;
    }

    // Gesammelte Bytes in der Code-Seite der aktuellen Schrift ausgeben; vor jedem Zustandswechsel.
    void ausgabe_bytes()
    {
        // Decoding whole byte runs at once keeps multi-byte characters from several \'hh escapes
        // together. The buffer must be emptied before any change of font or format, or bytes would
        // be decoded or formatted with the wrong state.
        if (puffer_.isEmpty())
            return;
        QString s;
        dekodierer_.anhaengen(s, puffer_, codeseite());
        puffer_.clear();
        text_anhaengen(s);
    }

    void text_anhaengen(QStringView s)
    {
        // A high surrogate still waiting for its low half is replaced by U+FFFD before other text
        // follows.
        if (hohe_haelfte_) {
            hohe_haelfte_ = 0;
            text_anhaengen(u"\uFFFD");
        }
        const ZeichenFormat& f = oben().z;
        // A format change closes the current run, so each run has one format.
        if (!(lauf_format_ == f)) {
            lauf_abschliessen();
            lauf_format_ = f;
        }
        Gefiltert_anhaengen(lauf_, s);
        // Any text after a cell tab means the tab is no longer trailing and \row keeps it.
        zelle_offen_ = false;
    }

    // Sonderzeichen aus Steuerwörtern und \uN
    void zeichen(char32_t u)
    {
        ausgabe_bytes();
        const Zustand& z = oben();
        if (z.ziel != Ziel::Text || z.z.verborgen)
            return;
        char16_t puffer[2];
        // Characters above the BMP are written as a surrogate pair, for example U+1F600 as two
        // UTF-16 units.
        if (u > 0xFFFF) {
            puffer[0] = QChar::highSurrogate(u);
            puffer[1] = QChar::lowSurrogate(u);
            text_anhaengen(QStringView(puffer, 2));
        } else {
            puffer[0] = char16_t(u);
            text_anhaengen(QStringView(puffer, 1));
        }
    }

    void unicode(int n)
    {
        ausgabe_bytes();
        const Zustand& z = oben();
        if (z.ziel == Ziel::Schriften && schrift_offen_) {
            schrift_bytes_uebernehmen();
            if (n < 0)
                n += 65536;
            // Font names accept only non-zero BMP characters.
            if (n > 0 && n <= 0xFFFF && schrift_name_text_.size() < 256)
                schrift_name_text_ += QChar(char16_t(n));
            return;
        }
        if (z.ziel != Ziel::Text || z.z.verborgen)
            return;
        if (n < 0)
            n += 65536;
        if (n < 0 || n > 0x10FFFF)
            n = 0xFFFD;
        // A high surrogate is held until its low half arrives; a second high surrogate first emits
        // U+FFFD for the earlier one.
        if (n >= 0xD800 && n < 0xDC00) {
            if (hohe_haelfte_) {
                hohe_haelfte_ = 0;
                text_anhaengen(u"\uFFFD");
            }
            hohe_haelfte_ = char16_t(n);
            return;
        }
        // A low surrogate without a preceding high one becomes U+FFFD.
        if (n >= 0xDC00 && n < 0xE000) {
            const char16_t hoch = hohe_haelfte_;
            hohe_haelfte_ = 0;
            if (hoch)
                zeichen(QChar::surrogateToUcs4(hoch, char16_t(n)));
            else
                zeichen(0xFFFD);
            return;
        }
        zeichen(char32_t(n));
    }

    void lauf_abschliessen()
    {
        if (lauf_.isEmpty())
            return;
        absatz_.append(Lauf{lauf_, lauf_format_});
        lauf_.clear();
    }

    void absatz_ende()
    {
        // \par outside the text destination (for example inside the font table) creates no
        // paragraph.
        if (oben().ziel != Ziel::Text)
            return;
        ausgabe_bytes();
        if (hohe_haelfte_) {
            hohe_haelfte_ = 0;
            text_anhaengen(u"\uFFFD");
        }
        lauf_abschliessen();
        // The current character format becomes the block's character format, so an empty paragraph
        // keeps its size and font.
        absatz_schreiben(oben().a, oben().z);
        zelle_offen_ = false;
    }

    // Das Dateiende schließt einen letzten Absatz ohne \par, aber nur, wenn er Text hat:
    // ein abschließendes \par erzeugt keinen leeren Absatz dahinter (wie in WordPad und Word).
    void abschliessen()
    {
        ausgabe_bytes();
        if (hohe_haelfte_) {
            hohe_haelfte_ = 0;
            text_anhaengen(u"\uFFFD");
        }
        lauf_abschliessen();
        // Auch ein Dokument ohne Text bekommt die Formate eines RTF-Absatzes, nicht die Qt-Vorgaben
        if (!absatz_.isEmpty() || erster_absatz_)
            absatz_schreiben(oben().a, oben().z);
    }

    QTextCharFormat zeichenformat(const ZeichenFormat& z) const
    {
        QTextCharFormat f;
        // A font number that is missing from the table leaves the family unset, so the document
        // default applies.
        const auto s = schriften_.constFind(z.schrift < 0 ? standard_schrift_ : z.schrift);
        if (s != schriften_.cend() && !s->name.isEmpty())
            f.setFontFamilies(QStringList{s->name});
        // Half points become points: 24 gives 12 pt.
        f.setFontPointSize(z.groesse / 2.0);
        if (z.fett)
            f.setFontWeight(QFont::Bold);
        if (z.kursiv)
            f.setFontItalic(true);
        if (z.unterstrichen)
            f.setFontUnderline(true);
        if (z.durchgestrichen)
            f.setFontStrikeOut(true);
        // Index 0 and invalid (automatic) table entries set no color, so the default color
        // applies.
        if (z.farbe > 0 && z.farbe < farben_.size() && farben_[z.farbe].isValid())
            f.setForeground(farben_[z.farbe]);
        if (z.hintergrund > 0 && z.hintergrund < farben_.size() && farben_[z.hintergrund].isValid())
            f.setBackground(farben_[z.hintergrund]);
        if (z.hoehe)
            f.setVerticalAlignment(z.hoehe > 0 ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignSubScript);
        if (z.versalien)
            f.setFontCapitalization(z.versalien == 1 ? QFont::AllUppercase : QFont::SmallCaps);
        return f;
    }

    static QTextBlockFormat absatzformat(const AbsatzFormat& a)
    {
        QTextBlockFormat f;
        static constexpr Qt::Alignment ausrichtungen[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight,
                                                          Qt::AlignJustify};
        // Masking with 3 keeps the index inside the four-element array.
        f.setAlignment(ausrichtungen[a.ausrichtung & 3]);
        // Zero values are left unset, so the block keeps Qt's defaults for them.
        if (a.links)
            f.setLeftMargin(Rtf_Twips_zu_Pixel(a.links));
        if (a.rechts)
            f.setRightMargin(Rtf_Twips_zu_Pixel(a.rechts));
        if (a.erste)
            f.setTextIndent(Rtf_Twips_zu_Pixel(a.erste));
        if (a.davor)
            f.setTopMargin(Rtf_Twips_zu_Pixel(a.davor));
        if (a.danach)
            f.setBottomMargin(Rtf_Twips_zu_Pixel(a.danach));
        if (!a.tabs.isEmpty())
            f.setTabPositions(a.tabs);
        return f;
    }

    void absatz_schreiben(const AbsatzFormat& a, const ZeichenFormat& marke)
    {
        const QTextBlockFormat bf = absatzformat(a);
        const QTextCharFormat cf = zeichenformat(marke);
        // The first paragraph reuses the single empty block of the cleared document; later ones
        // insert new blocks, so no empty block remains at the top.
        if (erster_absatz_) {
            cursor_.setBlockFormat(bf);
            cursor_.setBlockCharFormat(cf);
            erster_absatz_ = false;
        } else {
            cursor_.insertBlock(bf, cf);
        }
        for (const Lauf& l : std::as_const(absatz_))
            cursor_.insertText(l.text, zeichenformat(l.format));
        absatz_.clear();
    }

    const unsigned char* d_;
    qsizetype n_;
    qsizetype pos_ = 0;
    QTextCursor cursor_;
    std::vector<Zustand> stapel_; // [0] ist der Zustand außerhalb aller Gruppen
    int ignorieren_ = 0;          // Tiefe in übersprungenen oder zu tief geschachtelten Gruppen
    int uebrig_ = 0; // noch zu überspringende Ersatzzeichen nach \uN
    char16_t hohe_haelfte_ = 0;

    int dokument_codeseite_ = 1252;
    int standard_schrift_ = 0;
    // Tells whether gemerkte_codeseite_ still holds the code page for gemerkte_schrift_.
    bool codeseite_gemerkt_ = false;
    int gemerkte_schrift_ = 0;
    int gemerkte_codeseite_ = 1252;
    RtfDekodierer dekodierer_;

    QHash<int, Schrift> schriften_;
    bool schrift_offen_ = false;
    int schrift_nr_ = 0;
    int schrift_zeichensatz_ = -1;
    int schrift_cpg_ = -1;
    QByteArray schrift_name_;
    QString schrift_name_text_;

    QList<QColor> farben_;
    int rot_ = -1, gruen_ = -1, blau_ = -1;

    // Text bytes not yet decoded; lauf_ holds the decoded run with format lauf_format_, and
    // absatz_ holds the finished runs of the current paragraph.
    QByteArray puffer_;
    QString lauf_;
    ZeichenFormat lauf_format_;
    QList<Lauf> absatz_;
    bool zelle_offen_ = false;
    // True until the first paragraph is written; it decides between reusing the existing block and
    // inserting a new one.
    bool erster_absatz_ = true;
};

} // namespace

bool Rtf_Lesen(const QByteArray& rtf, QTextDocument& dokument)
{
    const bool rueckgaengig = dokument.isUndoRedoEnabled();
    // Undo is switched off so that clearing and loading do not become undo steps; the previous
    // setting is restored afterwards.
    dokument.setUndoRedoEnabled(false);
    dokument.clear();
    {
        RtfLeser leser(rtf, dokument);
        leser.lesen();
    }
    dokument.setUndoRedoEnabled(rueckgaengig);
    // The document is filled even without an RTF header; the result only reports whether the bytes
    // began with "{\rtf".
    return rtf.startsWith("{\\rtf");
}
