/*
 * Hashes passwords into the 20-byte field with PBKDF2-SHA256 over a random salt, and checks input
 * against either such a hash or an old unmarked plaintext field.
 */
#include "storage/passwort.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

// Marker byte, salt and hash bytes must fill the field exactly, or the memcpy of 20 bytes in
// Passwort_setzen would not match the layout.
static_assert(1 + PasswortSalzBytes + PasswortHashBytes == 20);

namespace {
QByteArray ableiten(const QString& klartext, const QByteArray& salz)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, klartext.toUtf8(), salz,
                                              PasswortRunden, PasswortHashBytes);
}

// Vergleich ohne frühen Abbruch
bool gleich(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char unterschied = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        unterschied |= static_cast<unsigned char>(a[i] ^ b[i]);
    return unterschied == 0;
}
} // namespace

bool Passwort_ist_Hash(const Text<20>& feld)
{
    return feld.gueltige_laenge() == 20 && feld.zeichen[0] == PasswortMarke;
}

void Passwort_setzen(Text<20>& feld, const QString& klartext)
{
    if (klartext.isEmpty()) {
        feld.setzen(QByteArray());
        return;
    }
    QByteArray salz(PasswortSalzBytes, '\0');
    for (auto& b : salz)
        b = char(QRandomGenerator::system()->bounded(256));
    QByteArray wert;
    wert += PasswortMarke;
    wert += salz;
    wert += ableiten(klartext, salz);
    // Length is set to the full 20 so Passwort_ist_Hash recognises the field.
    feld.laenge = 20;
    std::memcpy(feld.zeichen, wert.constData(), 20);
}

bool Passwort_pruefen(const Text<20>& feld, const QString& eingabe)
{
    // An unmarked field compares its bytes with the UTF-8 input, so an empty field matches only
    // empty input.
    if (!Passwort_ist_Hash(feld))
        return feld.bytes() == eingabe.toUtf8();
    const QByteArray gespeichert = feld.bytes();
    // Bytes 1 to 3 are the salt and bytes 4 to 19 the stored hash; rehashing the input with the
    // same salt and rounds must reproduce it.
    const QByteArray salz = gespeichert.mid(1, PasswortSalzBytes);
    return gleich(gespeichert.mid(1 + PasswortSalzBytes), ableiten(eingabe, salz));
}
