#include "platform/fehlercode.h"

#include <cerrno>
#include <cstring>

int Fehlercode_aus_errno(int fehler, Zugriff zugriff)
{
    switch (fehler) {
    case 0: return 0;
    case ENOENT: return 2;
    case ENOTDIR: return 3;
    case EMFILE:
    case ENFILE: return 4;
    case EACCES:
    case EPERM: return 5;
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
    case EBUSY: return 32;
    case EINVAL: return 87;
    case EIO: return zugriff == Zugriff::Schreiben ? 101 : 100;
    case ENOSPC:
    case EDQUOT: return 101;
    case EROFS: return 150;
    case EEXIST: return 183;
    // Nummern, die sonst mit einem Code der Fehlertexte zusammenfielen
    case EISDIR:
    case EUSERS: return 5;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM: return 21; // kein Datenträger
    case EPIPE:
    case EFBIG: return 101;
    case EINTR: return zugriff == Zugriff::Schreiben ? 101 : 100;
    case ENETDOWN:
    case ENETUNREACH:
    case ENETRESET:
    case ECONNABORTED:
    case ECONNRESET:
    case ENOBUFS:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ETIMEDOUT: return 3; // Netzlaufwerk nicht erreichbar: Weg nicht gefunden
    default: return fehler;
    }
}

QString System_Fehlertext(int code)
{
    // strerror_r in der GNU-Form liefert den Zeiger auf den Text
    char puffer[256];
    const char* text = strerror_r(code, puffer, sizeof puffer);
    return QString::fromLocal8Bit(text);
}
