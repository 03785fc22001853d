/*
 * Builds entries and service lines for finance tests and stores or loads them as consecutive raw
 * record bytes, so Saetze_lesen returns what Saetze_schreiben wrote, in the same order.
 */
#pragma once
// Kleine Bausteine für Finanz-Testdaten: Einträge und Leistungszeilen als gepackte Sätze.
#include "storage/saetze.h"
#include "testumgebung.h"

#include <QList>

// A kopf of -1 marks an entry without a chain of service lines.
inline AufSatz Auftrag(int kopf = -1, const QString& name = {})
{
    AufSatz a = AufSatz::leer();
    a.LeistZeiger = kopf;
    a.Name = name;
    return a;
}

// The rubric number is stored in BezDatum, and Status marks the entry as an expense so that it is
// not treated as a chained entry.
inline AufSatz Ausgabe(const QString& name, double brutto, int satz, int datum, int rubrik = 0)
{
    AufSatz a = Auftrag(-1, name);
    a.Status = AufSatz::Ausgabenposten;
    a.Brutto = brutto;
    a.MwStSatz = std::uint8_t(satz);
    a.ReDatum = datum;
    a.BezDatum = rubrik;
    return a;
}

inline Leist Zeile(const QString& text, double preis, int stamm, int next, bool aktiv = true)
{
    Leist z = Leist::leer();
    z.aktiv = aktiv ? 1 : 0;
    z.Inhalt[0] = text;
    z.Preis = preis;
    z.Stamm = stamm;
    z.Next = next;
    return z;
}

template <typename T>
void Saetze_schreiben(const QString& datei, const QList<T>& saetze)
{
    QByteArray inhalt;
    for (const T& s : saetze)
        inhalt += QByteArray(reinterpret_cast<const char*>(&s), sizeof s);
    Datei_schreiben(datei, inhalt);
}

template <typename T>
QList<T> Saetze_lesen(const QString& datei)
{
    const QByteArray d = Datei_lesen(datei);
    QList<T> l;
    // Only whole records are read: a file holding 2.5 records yields 2, and the trailing bytes are
    // ignored.
    for (qsizetype i = 0; i + qsizetype(sizeof(T)) <= d.size(); i += sizeof(T)) {
        T s;
        std::memcpy(&s, d.constData() + i, sizeof s);
        l << s;
    }
    return l;
}
