/*
 * Maps an RTF control word, given without backslash or parameter, to what the reader should do
 * with it. A hash table, built once on first use, holds four groups: destinations whose content is
 * skipped, words with their own kind, underline variants folded into plain underline, and words
 * that stand for one UTF-16 character carried in the zeichen field. Rtf_Steuerwort looks the word
 * up and returns a default RtfWort, meaning Unbekannt with character 0, for anything not listed.
 */
#include "documents/rtf_steuerwoerter.h"

#include <unordered_map>
#include <utility>

namespace {

// The table is a function-local static, so C++ builds it exactly once and thread-safely on the
// first call. Its keys are string_views of string literals, which live for the whole program, so
// the views never dangle.
const std::unordered_map<std::string_view, RtfWort>& Worttabelle()
{
    // An immediately invoked lambda fills a local map and returns it, so the static can stay
    // const.
    static const std::unordered_map<std::string_view, RtfWort> t = [] {
        std::unordered_map<std::string_view, RtfWort> m;
        // Ziele ohne sichtbaren Text (die mit \* werden ohnehin übersprungen)
        for (const char* w : {"stylesheet", "info", "pict", "header", "headerl", "headerr", "headerf", "footer",
                              "footerl", "footerr", "footerf", "footnote", "fldinst", "xe", "tc", "tcn", "pn",
                              "pntxta", "pntxtb", "nonshppict", "shppict", "shp", "shpinst", "sp", "sn", "sv",
                              "listtable", "listoverridetable", "revtbl", "rsidtbl", "generator", "filetbl",
                              "colorschememapping", "themedata", "datastore", "latentstyles", "ftnsep", "ftnsepc",
                              "ftncn", "aftnsep", "aftnsepc", "aftncn", "annotation", "atnid", "atnauthor",
                              "atrfstart", "atrfend", "private", "template", "userprops", "docvar", "objdata",
                              "objclass", "objname", "do", "background", "pgdsctbl", "bkmkstart", "bkmkend",
                              "formfield", "datafield", "fontemb", "fontfile", "falt", "panose", "listpicture",
                              "nonesttables", "author", "operator", "title", "subject", "keywords", "comment",
                              "doccomm", "company", "category", "manager", "creatim", "revtim", "printim",
                              "buptim", "txe", "rxe", "blipuid", "picprop", "nextfile", "fchars", "lchars",
                              "xmlnstbl", "mmathPr", "wgrffmtfilter", "protusertbl", "pgptbl", "expandedcolortbl"})
            m[w] = {RtfWortArt::Ueberspringen};
        using A = RtfWortArt;
        // Several words share a kind: sect ends a paragraph like par, qd counts as justified like
        // qj, and highlight sets the background like cb.
        const std::pair<const char*, RtfWortArt> woerter[] = {
            {"fonttbl", A::Schrifttabelle}, {"colortbl", A::Farbtabelle}, {"object", A::Objekt},
            {"result", A::Ergebnis}, {"nesttableprops", A::Zeilendefinition}, {"upr", A::Upr}, {"ud", A::Ud},
            {"bin", A::Bin}, {"par", A::Par}, {"sect", A::Par}, {"line", A::Zeile}, {"tab", A::Tab},
            {"cell", A::Zelle}, {"nestcell", A::Zelle}, {"row", A::Reihe}, {"nestrow", A::Reihe},
            {"plain", A::Plain}, {"b", A::Fett}, {"i", A::Kursiv}, {"ul", A::Unterstrichen},
            {"ulnone", A::KeinUnterstrich}, {"strike", A::Durchgestrichen}, {"striked", A::Durchgestrichen},
            {"f", A::Schriftwort}, {"fs", A::Groesse}, {"cf", A::Farbe}, {"cb", A::Hintergrund},
            {"highlight", A::Hintergrund}, {"v", A::Verborgen}, {"super", A::Hoch}, {"sub", A::Tief},
            {"nosupersub", A::KeinHochTief}, {"caps", A::Versalien}, {"scaps", A::Kapitaelchen},
            {"pard", A::Pard}, {"ql", A::Links}, {"qc", A::Mittig}, {"qr", A::Rechts}, {"qj", A::Block},
            {"qd", A::Block}, {"li", A::EinzugLinks}, {"lin", A::EinzugLinks}, {"ri", A::EinzugRechts},
            {"rin", A::EinzugRechts}, {"fi", A::EinzugErste}, {"sb", A::Davor}, {"sa", A::Danach},
            {"tx", A::TabPos}, {"tb", A::TabBalken}, {"tqr", A::TabRechts}, {"tqc", A::TabMitte},
            {"tqdec", A::TabDezimal}, {"ansi", A::Ansi}, {"mac", A::Mac}, {"pc", A::Pc}, {"pca", A::Pca},
            {"ansicpg", A::AnsiCpg}, {"deff", A::Deff}, {"uc", A::Uc}, {"u", A::U}, {"fcharset", A::Zeichensatz},
            {"cpg", A::Cpg}, {"red", A::Rot}, {"green", A::Gruen}, {"blue", A::Blau},
        };
        // m[w] overwrites, so if a word appeared in two groups, the group filled later would
        // decide its meaning.
        for (const auto& [w, a] : woerter)
            m[w] = {a};
        // Alle Unterstreichungsarten zeigen wir als einfache Unterstreichung
        for (const char* w : {"uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth",
                              "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw",
                              "ulwave"})
            m[w] = {RtfWortArt::Unterstrichen};
        const std::pair<const char*, char16_t> zeichen[] = {
            {"lquote", 0x2018}, {"rquote", 0x2019}, {"ldblquote", 0x201C}, {"rdblquote", 0x201D},
            {"bullet", 0x2022}, {"endash", 0x2013}, {"emdash", 0x2014}, {"enspace", 0x2002},
            {"emspace", 0x2003}, {"qmspace", 0x2005}, {"zwj", 0x200D}, {"zwnj", 0x200C},
            {"ltrmark", 0x200E}, {"rtlmark", 0x200F},
        };
        // Only these entries carry a character; for example "emdash" yields {Zeichen, 0x2014},
        // while every other entry keeps zeichen at 0.
        for (const auto& [w, z] : zeichen)
            m[w] = {RtfWortArt::Zeichen, z};
        return m;
    }();
    return t;
}

} // namespace

RtfWort Rtf_Steuerwort(std::string_view wort)
{
    const auto& t = Worttabelle();
    const auto it = t.find(wort);
    // The lookup is exact and case-sensitive, so "Par" or "b1" come back as {Unbekannt, 0}; the
    // caller must split off the parameter first.
    return it == t.end() ? RtfWort{} : it->second;
}
