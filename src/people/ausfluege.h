#pragma once
// Ausflugsliste ausfluege.txt: eine Zeile je Ausflug, sechs Felder mit "|" getrennt
// (Datum, Ziel, Zeit, Begleiter, Anmerkungen, Preis), ohne Maskierung.
#include <QStringList>

struct TAdrRec;

inline const QString AusflugDatei = QStringLiteral("ausfluege.txt");
inline constexpr int AusflugFelder = 6;

// Zerlegt eine Zeile in genau sechs Felder; fehlende bleiben leer, Text nach dem sechsten
// "|" fällt weg, jedes Feld hält höchstens 255 Bytes (an einer Zeichengrenze gekürzt).
QStringList Ausflug_teilen(const QString& zeile);
// Sechs Felder (fehlende leer) mit "|" verbunden
QString Ausflug_verbinden(const QStringList& felder);
// Nimmt das Kind mit diesem Ausflugstext (Ausflug1–3) an dem Ausflug teil? Datum und Ziel
// ohne Trenner verbunden müssen genau gleich sein, Groß-/Kleinschreibung eingeschlossen;
// ein leerer Text passt nie.
bool Ausflug_passt(const QString& kindtext, const QString& datum, const QString& ziel);
// Ist Ausflug slot (0–2) des Kindes bezahlt? Bits 5, 6, 7 der Flags.
bool Ausflug_bezahlt(const TAdrRec& kind, int slot);
