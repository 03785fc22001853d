#pragma once
// Textfeld fester Kapazität in Datensätzen: ein Längenbyte und N Bytes UTF-8.
#include <QByteArray>
#include <QString>
#include <bit>
#include <cstdint>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "Datensätze sind little-endian abgelegt");

// Länge der längsten Vorsilbe von daten[0..max), die nicht mitten in einem
// UTF-8-Zeichen endet.
inline int Utf8_Schnitt(const char* daten, int laenge, int max)
{
    if (laenge <= max)
        return laenge;
    int n = max;
    // Folgebytes (10xxxxxx) am Schnitt gehören zu einem angeschnittenen Zeichen
    while (n > 0 && (static_cast<unsigned char>(daten[n]) & 0xC0) == 0x80)
        --n;
    return n;
}

#pragma pack(push, 1)
template <int N>
struct Text
{
    static_assert(N > 0 && N < 256);
    std::uint8_t laenge;
    char zeichen[N];

    // Gültige Länge: ein beschädigtes Längenbyte über N wird auf N begrenzt.
    int gueltige_laenge() const { return laenge > N ? N : laenge; }

    QByteArray bytes() const { return QByteArray(zeichen, gueltige_laenge()); }
    QString text() const { return QString::fromUtf8(zeichen, gueltige_laenge()); }
    operator QString() const { return text(); }

    // Speichert UTF-8, gekürzt auf N Bytes an einer Zeichengrenze; der Rest wird 0.
    void setzen(const QByteArray& utf8)
    {
        const int n = Utf8_Schnitt(utf8.constData(), int(utf8.size()), N);
        std::memset(zeichen, 0, N);
        std::memcpy(zeichen, utf8.constData(), size_t(n));
        laenge = std::uint8_t(n);
    }
    void setzen(const QString& s) { setzen(s.toUtf8()); }
    Text& operator=(const QString& s)
    {
        setzen(s);
        return *this;
    }
    bool leer() const { return gueltige_laenge() == 0; }
};
#pragma pack(pop)
