/*
 * Test helpers that build calendar day pages, write them to kal.dat and read them back. Seite
 * starts from TKalRec::leer() and fills the chosen cells. Seiten_bytes and Kal_auf_Platte copy
 * sizeof(TKalRec) raw bytes per record, so the file holds the records back to back, exactly as
 * laid out in memory.
 */
#pragma once
// Tagesseiten für Tests: Sätze bauen, kal.dat schreiben und Byte für Byte zurücklesen.
#include "storage/saetze.h"
#include "testumgebung.h"

#include <QList>
#include <QString>
#include <tuple>

// Seite mit Zellen (Zeile 1–48, Spalte 1–7, Text)
inline TKalRec Seite(int datum, std::initializer_list<std::tuple<int, int, QString>> zellen = {})
{
    TKalRec s = TKalRec::leer();
    s.Datum = datum;
    // Row and column are 1-based: (1, 1) lands in Zelle[0][0].
    for (const auto& [zeile, spalte, text] : zellen)
        s.Zelle[zeile - 1][spalte - 1] = text;
    return s;
}

inline QByteArray Seiten_bytes(const QList<TKalRec>& seiten)
{
    QByteArray d;
    for (const auto& s : seiten)
        d += QByteArray(reinterpret_cast<const char*>(&s), sizeof s);
    return d;
}

inline void Kal_schreiben(const QList<TKalRec>& seiten, const QByteArray& rest = {})
{
    Datei_schreiben("kal.dat", Seiten_bytes(seiten) + rest);
}

// Seiten der Datei (nur ganze Sätze)
inline QList<TKalRec> Kal_auf_Platte()
{
    const QByteArray d = Datei_lesen("kal.dat");
    QList<TKalRec> l;
    // Trailing bytes shorter than one record are dropped, so a file holding 2.5 records' worth
    // yields 2 pages.
    for (qsizetype i = 0; i + qsizetype(sizeof(TKalRec)) <= d.size(); i += sizeof(TKalRec)) {
        TKalRec s;
        std::memcpy(&s, d.constData() + i, sizeof s);
        l << s;
    }
    return l;
}

inline QList<int> Kal_Daten_auf_Platte()
{
    QList<int> l;
    for (const auto& s : Kal_auf_Platte())
        l << s.Datum;
    return l;
}
