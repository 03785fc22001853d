/*
 * Writes whole files through a temporary sibling file using POSIX calls: anfangen creates or
 * truncates it, schreiben appends, and abschliessen syncs, closes and renames it over the target,
 * then syncs the folder. The first failure is kept in fehler_ and returned by later calls, so
 * callers may check only the last step. On failure the temporary file is unlinked and the target
 * is left as it was. Datei_sicher_schreiben runs the whole sequence for one byte array, and
 * Datei_sichern syncs an existing path.
 */
#include "platform/neuedatei.h"
#include "platform/fehlercode.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {
// Backslashes become slashes before encoding, so Windows-style paths name the same file.
QByteArray systemname(const QString& pfad)
{
    QString p = pfad;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QFile::encodeName(p);
}

// Ordner einer Datei auf die Platte zwingen, damit die Umbenennung einen Absturz übersteht
void ordner_sichern(const QString& datei)
{
    QString ordner = QFileInfo(QString(datei).replace(QLatin1Char('\\'), QLatin1Char('/'))).path();
    if (ordner.isEmpty())
        ordner = QStringLiteral(".");
    // O_DIRECTORY makes the open fail for anything that is not a folder; a failed open is skipped
    // because the rename has already taken place.
    const int fd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd); // manche Dateisysteme können Ordner nicht syncen: dann bleibt es beim rename
    ::close(fd);
}
} // namespace

Neue_Datei::Neue_Datei(QString ziel, QString zwischen) : ziel_(std::move(ziel)), zwischen_(std::move(zwischen))
{
    // E.g. target daten.txt gives daten.txt.neu~ in the same folder, so the rename stays within
    // one file system.
    if (zwischen_.isEmpty())
        zwischen_ = ziel_ + QStringLiteral(".neu~");
}

Neue_Datei::~Neue_Datei()
{
    if (fd_ >= 0)
        verwerfen();
}

int Neue_Datei::anfangen()
{
    // Calling anfangen again first discards an unfinished temporary file and clears a stored
    // error.
    if (fd_ >= 0)
        verwerfen();
    fehler_ = 0;
    // Ein Ordner unter dem Zielnamen wird nie ersetzt (wie unter Windows: Zugriff verweigert)
    if (QFileInfo(QString(ziel_).replace(QLatin1Char('\\'), QLatin1Char('/'))).isDir())
        return fehler_ = 5;
    int fd;
    do {
        // O_TRUNC empties a leftover temporary file; the open is retried while a signal interrupts
        // it.
        fd = ::open(systemname(zwischen_).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return fehler_ = Fehlercode_aus_errno(errno, Zugriff::Schreiben);
    fd_ = fd;
    return 0;
}

int Neue_Datei::schreiben(const void* daten, std::int64_t laenge)
{
    if (fehler_ != 0)
        return fehler_;
    // Writing before anfangen stores code 103, which then also blocks abschliessen.
    if (fd_ < 0)
        return fehler_ = 103;
    const auto* quelle = static_cast<const char*>(daten);
    std::int64_t geschrieben = 0;
    while (geschrieben < laenge) {
        const ssize_t n = ::write(fd_, quelle + geschrieben, size_t(laenge - geschrieben));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fehler_ = Fehlercode_aus_errno(errno, Zugriff::Schreiben);
        }
        // A write of zero bytes would loop forever, so it ends the loop with code 101.
        if (n == 0)
            return fehler_ = 101;
        geschrieben += n;
    }
    return 0;
}

int Neue_Datei::abschliessen()
{
    if (fd_ < 0)
        return fehler_ != 0 ? fehler_ : 103;
    if (fehler_ != 0) {
        const int f = fehler_;
        verwerfen();
        return f;
    }
    int code = 0;
    // EINVAL and EROFS from fsync count as success, because the file system cannot sync in those
    // cases.
    if (::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS)
        code = Fehlercode_aus_errno(errno, Zugriff::Schreiben);
    // fd_ is cleared before close, so the destructor never closes the descriptor a second time,
    // even when close fails.
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR && code == 0)
        code = Fehlercode_aus_errno(errno, Zugriff::Schreiben);
    // The rename happens only after a clean sync and close, so the target is never replaced by
    // data that was not synced.
    if (code == 0 && ::rename(systemname(zwischen_).constData(), systemname(ziel_).constData()) != 0)
        code = Fehlercode_aus_errno(errno, Zugriff::Schreiben);
    if (code != 0) {
        ::unlink(systemname(zwischen_).constData());
        return fehler_ = code;
    }
    // Errors from syncing the folder are not reported, because the new file is already in place.
    ordner_sichern(ziel_);
    return 0;
}

void Neue_Datei::verwerfen()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    ::unlink(systemname(zwischen_).constData());
}

int Datei_sicher_schreiben(const QString& ziel, const QByteArray& inhalt)
{
    Neue_Datei datei(ziel);
    int code = datei.anfangen();
    if (code == 0)
        code = datei.schreiben(inhalt);
    if (code == 0)
        code = datei.abschliessen();
    else
        datei.verwerfen();
    return code;
}

int Datei_sichern(const QString& pfad)
{
    // An empty path means the current folder.
    const QString p = pfad.isEmpty() ? QStringLiteral(".") : pfad;
    const int fd = ::open(systemname(p).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Fehlercode_aus_errno(errno, Zugriff::Schreiben);
    int code = 0;
    // Ordner lassen sich auf manchen Dateisystemen nicht syncen (EINVAL): dann bleibt es dabei
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        code = Fehlercode_aus_errno(errno, Zugriff::Schreiben);
    ::close(fd);
    return code;
}
