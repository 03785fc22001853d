/*
 * Splits and joins the six "|" fields of an outing line, and tells whether a child's outing text
 * names a given outing and whether that slot is paid.
 */
#include "people/ausfluege.h"
#include "storage/saetze.h"
#include "storage/text.h"

namespace {
QString feld_kuerzen(const QString& feld)
{
    const QByteArray utf8 = feld.toUtf8();
    if (utf8.size() <= 255)
        return feld;
    return QString::fromUtf8(utf8.constData(), Utf8_Schnitt(utf8.constData(), int(utf8.size()), 255));
}
} // namespace

QStringList Ausflug_teilen(const QString& zeile)
{
    QStringList felder;
    QString rest = zeile;
    bool fertig = false;
    // Once no "|" is left, the remaining fields are filled empty; "a|b" gives "a", "b" and four
    // empty fields.
    for (int i = 0; i < AusflugFelder; ++i) {
        if (fertig) {
            felder << QString();
            continue;
        }
        const qsizetype strich = rest.indexOf(QLatin1Char('|'));
        if (strich < 0) {
            felder << feld_kuerzen(rest);
            fertig = true;
        } else {
            felder << feld_kuerzen(rest.left(strich));
            rest.remove(0, strich + 1);
        }
    }
    return felder;
}

QString Ausflug_verbinden(const QStringList& felder)
{
    QStringList sechs;
    for (int i = 0; i < AusflugFelder; ++i)
        sechs << felder.value(i);
    return sechs.join(QLatin1Char('|'));
}

bool Ausflug_passt(const QString& kindtext, const QString& datum, const QString& ziel)
{
    // Ein leerer Platz heißt "kein Ausflug", auch neben einer Zeile ohne Datum und Ziel
    if (kindtext.isEmpty())
        return false;
    const QStringList f = Ausflug_teilen(kindtext);
    return f[0] + f[1] == datum + ziel;
}

bool Ausflug_bezahlt(const TAdrRec& kind, int slot)
{
    // Slot 0 tests mask 16, slot 1 tests 32 and slot 2 tests 64; any other slot gives false.
    return slot >= 0 && slot < 3 && (kind.Flags & (1 << (4 + slot))) != 0;
}
