#include "calendar/kalender.h"
#include "common/datum.h"
#include "storage/katalog.h"

#include <QByteArrayView>
#include <algorithm>
#include <cstring>

namespace {
constexpr qsizetype Satzbytes = qsizetype(sizeof(TKalRec));
// Sätze je Block: rund 256 KiB, wie beim Satzleser
constexpr int Block_saetze = std::max(1, int((256 * 1024) / sizeof(TKalRec)));

int datum_von(const char* satz)
{
    std::int32_t d;
    std::memcpy(&d, satz, sizeof d);
    return d;
}

QString listeneintrag(int datum)
{
    QString t = A_Datum_zu_Text(datum);
    if (Kal_ist_Schablone(datum))
        t += QStringLiteral(" Farbschablone");
    return t + QStringLiteral(" (") + A_Wochentag(datum).left(2) + QLatin1Char(')');
}

// Alle Seiten in Dateifolge; mit_schablonen = false lässt 1.–7.1.2001 weg
QStringList liste(bool mit_schablonen)
{
    QStringList l;
    if (!Kal_Open_Read())
        return l;
    l.reserve(Kal_Anzahl);
    Satzleser leser(Kal_Datei);
    TKalRec s;
    for (int i = 0; i < Kal_Anzahl && leser.lesen(i, &s); ++i)
        if (mit_schablonen || !Kal_ist_Schablone(s.Datum))
            l << listeneintrag(s.Datum);
    Kal_Close();
    return l;
}

struct Farbe
{
    const char16_t* wort;
    QRgb rgb;
};
constexpr Farbe Farben[] = {
    {u"grün", qRgb(0xA4, 0xFF, 0xA4)},   {u"purpur", qRgb(0xFF, 0xA8, 0xFF)}, {u"olive", qRgb(0xD5, 0xD5, 0x00)},
    {u"gelb", qRgb(0xFF, 0xFF, 0x8A)},   {u"blau", qRgb(0xA4, 0xFF, 0xFF)},   {u"grau", qRgb(0xDB, 0xDB, 0xDB)},
    {u"rot", qRgb(0xFF, 0x82, 0x82)},
};
} // namespace

int Kal_Schablonendatum(int datum)
{
    int tag, monat, j2, jahr;
    A_Datum_zerlegen(datum, tag, monat, j2, jahr);
    const QDate d(jahr, monat, tag);
    return d.isValid() ? Kal_Schablone_Erste - 1 + d.dayOfWeek() : 0;
}

void Kal_Seite_leeren(TKalRec& seite) { seite = TKalRec::leer(); }

bool Kal_Seite_finden(int datum, TKalRec& seite, bool* lesefehler)
{
    if (lesefehler)
        *lesefehler = false;
    // Rückwärts in Blöcken: je Block ein Lesen, im Block von hinten nach vorn
    QByteArray block;
    for (int ende = Kal_Anzahl; ende > 0;) {
        const int erster = std::max(0, ende - Block_saetze);
        const int anzahl = ende - erster;
        block.resize(anzahl * Satzbytes);
        if (!Kal_Datei.lesen_mehrere(erster, anzahl, block.data())) {
            if (lesefehler)
                *lesefehler = true;
            break;
        }
        for (int i = anzahl - 1; i >= 0; --i) {
            const char* satz = block.constData() + i * Satzbytes;
            if (datum_von(satz) == datum) {
                std::memcpy(&seite, satz, sizeof seite);
                return true;
            }
        }
        ende = erster;
    }
    Kal_Seite_leeren(seite);
    return false;
}

bool Kal_Schablone_finden(int schablonendatum, TKalRec& schablone)
{
    // Die Schablonen stehen vorn; ein kleiner Block reicht für alle sieben und die nächste Seite
    Satzleser leser(Kal_Datei, 8 * int(sizeof(TKalRec)));
    for (int i = 0; i < Kal_Anzahl; ++i) {
        if (!leser.lesen(i, &schablone))
            break;
        if (schablone.Datum == schablonendatum)
            return true;
        if (!Kal_ist_Schablone(schablone.Datum))
            break;
    }
    Kal_Seite_leeren(schablone);
    return false;
}

bool Kal_Seite_speichern(const TKalRec& seite)
{
    // Gleiches Datum: überschreiben. Sonst Einfügestelle = erste spätere Seite. In einer
    // geordneten Datei gibt es ein Datum höchstens einmal; in einer beschädigten, ungeordneten
    // wird die letzte Seite des Datums überschrieben, also genau die, die Kal_Seite_finden
    // zeigt: man liest wieder, was man gespeichert hat.
    int ziel = Kal_Anzahl;
    int gleich = -1;
    {
        Satzleser leser(Kal_Datei);
        TKalRec s;
        for (int i = 0; i < Kal_Anzahl; ++i) {
            if (!leser.lesen(i, &s))
                return false;
            if (s.Datum == seite.Datum)
                gleich = i;
            else if (s.Datum > seite.Datum && ziel == Kal_Anzahl)
                ziel = i;
        }
    }
    if (gleich >= 0)
        return Kal_Schreiben(gleich, seite);
    // Von hinten aufrücken: Satz i nach i+1, beginnend mit dem letzten. Bricht es ab, steht
    // höchstens ein Satz doppelt da; keiner geht verloren.
    QByteArray block;
    for (int ende = Kal_Anzahl; ende > ziel;) {
        const int erster = std::max(ziel, ende - Block_saetze);
        const int anzahl = ende - erster;
        block.resize(anzahl * Satzbytes);
        if (!Kal_Datei.lesen_mehrere(erster, anzahl, block.data()))
            return false;
        for (int i = anzahl - 1; i >= 0; --i)
            if (!Kal_Datei.schreiben(erster + i + 1, block.constData() + i * Satzbytes))
                return false;
        ende = erster;
    }
    if (!Kal_Schreiben(ziel, seite))
        return false;
    ++Kal_Anzahl;
    return true;
}

QStringList Kal_Seitenliste() { return liste(true); }
QStringList Kal_Tagesliste() { return liste(false); }

QStringList Kal_Suchen(const QString& begriff, bool* abgebrochen)
{
    QStringList treffer;
    if (abgebrochen)
        *abgebrochen = true;
    if (!Kal_Open_Read())
        return treffer;
    bool fehler = false;
    // Byteweise in UTF-8: ein Teiltext ist genau dann enthalten, wenn seine Bytes es sind
    const QByteArray gesucht = begriff.toUtf8();
    if (!gesucht.isEmpty()) {
        Satzleser leser(Kal_Datei);
        TKalRec s;
        for (int i = 0; i < Kal_Anzahl; ++i) {
            if (!leser.lesen(i, &s)) {
                fehler = true;
                break;
            }
            if (s.Datum <= 20019999)
                continue;
            bool gefunden = false;
            for (int z = 0; z < TKalRec::Zeilen && !gefunden; ++z)
                for (int sp = 0; sp < TKalRec::Spalten && !gefunden; ++sp) {
                    const auto& zelle = s.Zelle[z][sp];
                    gefunden = QByteArrayView(zelle.zeichen, zelle.gueltige_laenge()).contains(gesucht);
                }
            if (gefunden)
                treffer << A_Datum_zu_Text(s.Datum);
        }
    }
    Kal_Close();
    if (abgebrochen)
        *abgebrochen = fehler;
    return treffer;
}

QColor Kal_Farbe(const QString& wort)
{
    for (const auto& f : Farben)
        if (wort == QStringView(f.wort))
            return QColor(f.rgb);
    return QColor();
}

QStringList Kal_Farbwoerter()
{
    QStringList l;
    for (const auto& f : Farben)
        l << QString::fromUtf16(f.wort);
    return l;
}

QString Kal_Zelle_kuerzen(const QString& text, bool* gekuerzt)
{
    const QByteArray u = text.toUtf8();
    const int n = Utf8_Schnitt(u.constData(), int(u.size()), 35);
    if (gekuerzt)
        *gekuerzt = n < u.size();
    return n < u.size() ? QString::fromUtf8(u.constData(), n) : text;
}
