#pragma once
// Umrechnungen, die Leser und Schreiber teilen müssen, damit Lesen → Schreiben → Lesen stabil ist.
#include <QtGlobal>
#include <cmath>

// QTextDocument misst Einzüge und Tabstopps in Pixeln bei 96 dpi; RTF in Twips (1/1440 Zoll).
constexpr double Rtf_Twips_pro_Pixel = 1440.0 / 96.0;

inline double Rtf_Twips_zu_Pixel(int twips) { return twips / Rtf_Twips_pro_Pixel; }
inline int Rtf_Pixel_zu_Twips(double pixel)
{
    // Auch unsinnige Werte aus fremden Dokumenten bleiben im Bereich, den RTF-Leser verkraften
    const double t = std::round(pixel * Rtf_Twips_pro_Pixel);
    if (!(t > -31680.0))
        return t < 0 ? -31680 : 0; // auch NaN
    return t > 31680.0 ? 31680 : static_cast<int>(t);
}

// Größter Wert für Einzüge, Abstände und Tabstopps (22 Zoll, die größte Papierbreite von Word)
constexpr int Rtf_Max_Twips = 31680;
