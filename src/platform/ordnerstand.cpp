/*
 * Thin wrappers over opendir/readdir and stat that return raw errno values rather than program
 * error codes. Ordner_auflisten takes each entry's type from d_type alone, so where the file
 * system leaves it unknown the entry comes back as Unbekannt and the caller must stat it.
 * Dateistand_lesen fills identity, times in nanoseconds, size and a folder flag, to be compared
 * with ==.
 */
#include "platform/ordnerstand.h"

#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <sys/stat.h>

int Ordner_auflisten(const QByteArray& pfad, QList<Roheintrag>& eintraege)
{
    eintraege.clear();
    DIR* d = ::opendir(pfad.isEmpty() ? "." : pfad.constData());
    if (!d)
        return errno;
    // A null return from readdir means either the end or an error, and only errno tells them
    // apart, so errno is reset before each call.
    errno = 0;
    while (const dirent* e = ::readdir(d)) {
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
            continue;
        Roheintrag r;
        r.name = QByteArray(n);
        switch (e->d_type) {
        case DT_DIR: r.art = Roheintrag::Art::Ordner; break;
        case DT_LNK: r.art = Roheintrag::Art::Verknuepfung; break;
        case DT_UNKNOWN: r.art = Roheintrag::Art::Unbekannt; break;
        // Every other type, including devices and sockets, counts as a file.
        default: r.art = Roheintrag::Art::Datei; break;
        }
        eintraege.append(std::move(r));
        errno = 0;
    }
    const int fehler = errno;
    ::closedir(d);
    return fehler;
}

int Dateistand_lesen(const QByteArray& pfad, Dateistand& stand)
{
    struct stat st;
    if (::stat(pfad.constData(), &st) != 0)
        return errno;
    stand.geraet = st.st_dev;
    stand.knoten = st.st_ino;
    // E.g. 2 s and 5 ns give 2000000005.
    stand.geaendert_ns = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stand.wechsel_ns = std::int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    stand.groesse = st.st_size;
    stand.ordner = S_ISDIR(st.st_mode);
    return 0;
}

std::int64_t Jetzt_ns()
{
    timespec t{};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}
