/*
 * Wraps a POSIX file descriptor for access at explicit offsets and returns codes from
 * Fehlercode_aus_errno. oeffnen opens an existing file for reading, or for reading and writing,
 * and can refuse folders. sperren then tries a whole-file write lock; on file systems without lock
 * support it reports success and sets ohne_sperre_. lesen and schreiben loop over pread and pwrite
 * until the full length is moved, and the destructor closes a still-open descriptor without
 * reporting errors.
 */
#include "platform/rohdatei.h"
#include "platform/fehlercode.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Rohdatei::~Rohdatei()
{
    if (fd_ >= 0)
        ::close(fd_);
}

int Rohdatei::oeffnen(const QString& pfad, Modus modus, Pruefung pruefung)
{
    // Reset first, so a failed or unchecked open leaves no stale size; it is set only when the
    // folder check runs and fstat succeeds.
    groesse_offen_ = -1;
    if (fd_ >= 0)
        schliessen();
    const QByteArray name = QFile::encodeName(pfad);
    const int flags = (modus == Modus::Lesen ? O_RDONLY : O_RDWR) | O_CLOEXEC;
    int fd;
    do {
        fd = ::open(name.constData(), flags);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return Fehlercode_aus_errno(errno);
    // The file is checked only with Pruefung::Ordner; a folder is closed again and refused with
    // code 5.
    if (pruefung == Pruefung::Ordner) {
        struct stat st;
        if (::fstat(fd, &st) == 0) {
            if (S_ISDIR(st.st_mode)) {
                ::close(fd);
                return 5;
            }
            groesse_offen_ = st.st_size;
        }
    }
    fd_ = fd;
    return 0;
}

int Rohdatei::anlegen(const QString& pfad)
{
    const QByteArray name = QFile::encodeName(pfad);
    // O_EXCL makes the call fail when the name already exists, so only one caller can create it;
    // the file is closed at once and stays empty.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return Fehlercode_aus_errno(errno);
    if (::close(fd) != 0)
        return Fehlercode_aus_errno(errno, Zugriff::Schreiben);
    return 0;
}

namespace {
// When set, every lock attempt behaves as on a file system without locks.
bool sperren_fehlen = false;
}

void Dateisperren_fehlen_lassen(bool an) { sperren_fehlen = an; }

int Schreibsperre_nehmen(int fd, bool* ohne_sperre)
{
    if (ohne_sperre)
        *ohne_sperre = false;
    if (fd < 0)
        return 103;
    struct flock sperre {};
    sperre.l_type = F_WRLCK;
    sperre.l_whence = SEEK_SET;
    sperre.l_start = 0;
    sperre.l_len = 0; // ganze Datei, auch was angehängt wird
#ifdef F_OFD_SETLK
    // Sperre an der offenen Datei, nicht am Prozess: auch ein zweites Öffnen
    // im selben Programm wird abgewiesen, und Schließen anderer Kanäle löst sie nicht.
    const int befehl = F_OFD_SETLK;
#else
    const int befehl = F_SETLK;
#endif
    int e = 0;
    if (sperren_fehlen)
        e = ENOLCK;
    else if (::fcntl(fd, befehl, &sperre) != 0)
        e = errno;
    if (e == 0)
        return 0;
    // A conflicting lock held elsewhere gives EACCES or EAGAIN, and both map to 32.
    if (e == EACCES || e == EAGAIN)
        return 32;
    // Dateisysteme ohne Sperren (manche Netzlaufwerke) lassen das Öffnen zu; der Aufrufer
    // erfährt es und sagt es dem Benutzer.
    if (e == ENOLCK || e == EINVAL || e == ENOSYS || e == EOPNOTSUPP) {
        if (ohne_sperre)
            *ohne_sperre = true;
        return 0;
    }
    return Fehlercode_aus_errno(e);
}

int Rohdatei::sperren() { return Schreibsperre_nehmen(fd_, &ohne_sperre_); }

int Rohdatei::lesen(std::int64_t versatz, void* puffer, std::int64_t laenge)
{
    if (fd_ < 0)
        return 103;
    auto* ziel = static_cast<char*>(puffer);
    std::int64_t gelesen = 0;
    while (gelesen < laenge) {
        // pread leaves the descriptor's position untouched, so reads at different offsets do not
        // disturb each other.
        const ssize_t n = ::pread(fd_, ziel + gelesen, size_t(laenge - gelesen), off_t(versatz + gelesen));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Fehlercode_aus_errno(errno, Zugriff::Lesen);
        }
        if (n == 0)
            return 100; // Datei endet mitten im Satz
        gelesen += n;
    }
    return 0;
}

int Rohdatei::schreiben(std::int64_t versatz, const void* puffer, std::int64_t laenge)
{
    if (fd_ < 0)
        return 103;
    const auto* quelle = static_cast<const char*>(puffer);
    std::int64_t geschrieben = 0;
    while (geschrieben < laenge) {
        const ssize_t n = ::pwrite(fd_, quelle + geschrieben, size_t(laenge - geschrieben),
                                   off_t(versatz + geschrieben));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Fehlercode_aus_errno(errno, Zugriff::Schreiben);
        }
        // If pwrite returned 0, the loop would never finish, so it ends with 101.
        if (n == 0)
            return 101;
        geschrieben += n;
    }
    return 0;
}

std::int64_t Rohdatei::groesse() const
{
    if (fd_ < 0)
        return -1;
    struct stat st;
    if (::fstat(fd_, &st) != 0)
        return -1;
    return st.st_size;
}

int Rohdatei::schliessen()
{
    if (fd_ < 0)
        return 0;
    const int fd = fd_;
    // fd_ is cleared before close, so a failed close is not repeated by the destructor; EINTR
    // counts as closed.
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR)
        return Fehlercode_aus_errno(errno, Zugriff::Schreiben);
    return 0;
}

int Datei_ersetzen(const QString& quelle, const QString& ziel)
{
    // rename() ersetzt unter POSIX ein bestehendes Ziel atomar
    if (::rename(QFile::encodeName(quelle).constData(), QFile::encodeName(ziel).constData()) != 0)
        return Fehlercode_aus_errno(errno, Zugriff::Schreiben);
    return 0;
}
