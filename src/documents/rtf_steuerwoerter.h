#pragma once
// Die RTF-Steuerwörter, die der Leser kennt, und was sie bedeuten.
#include <cstdint>
#include <string_view>

enum class RtfWortArt : std::uint8_t {
    Unbekannt, Ueberspringen, Zeilendefinition, Schrifttabelle, Farbtabelle, Objekt, Ergebnis, Upr, Ud, Bin,
    Par, Zeile, Tab, Zelle, Reihe, Zeichen,
    Plain, Fett, Kursiv, Unterstrichen, KeinUnterstrich, Durchgestrichen, Schriftwort, Groesse,
    Farbe, Hintergrund, Verborgen, Hoch, Tief, KeinHochTief, Versalien, Kapitaelchen,
    Pard, Links, Mittig, Rechts, Block, EinzugLinks, EinzugRechts, EinzugErste, Davor, Danach,
    TabPos, TabBalken, TabRechts, TabMitte, TabDezimal,
    Ansi, Mac, Pc, Pca, AnsiCpg, Deff, Uc, U, Zeichensatz, Cpg, Rot, Gruen, Blau,
};

struct RtfWort
{
    RtfWortArt art = RtfWortArt::Unbekannt;
    char16_t zeichen = 0; // bei RtfWortArt::Zeichen
};

// Bedeutung eines Steuerworts (ohne Backslash und Parameter); Unbekanntes ist RtfWortArt::Unbekannt.
RtfWort Rtf_Steuerwort(std::string_view wort);
