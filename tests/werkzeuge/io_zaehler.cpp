// Vorgeschaltete Bibliothek (LD_PRELOAD) für Messungen und Tests: spielt ein Netzlaufwerk nach.
// Jeder Dateiaufruf unter einem Ordner (MH_IO_PRAEFIX, absolut; ohne: alle Aufrufe) wartet
// MH_IO_VERZOEGERUNG_US Mikrosekunden und wird nach Art gezählt. Beim Programmende stehen die
// Zahlen in der Datei MH_IO_ZAEHLER (eine Zeile "art anzahl" je Art), sonst auf stderr, wenn
// MH_IO_ZAEHLER = "-". Ein Testprogramm liest sie unterwegs über mh_io_zaehler_lesen (dlsym).
//
// Fehler einspielen: MH_IO_FEHLER = "art:n:ERRNO[,art:n:ERRNO…]" lässt den n-ten Aufruf dieser
// Art unter dem Präfix mit ERRNO scheitern (z. B. "write:3:ENOSPC,rename:1:EACCES").
//
// Abbruch einspielen: MH_IO_ABBRUCH = "art:n" beendet den Prozess beim n-ten Aufruf dieser Art
// unter dem Präfix mit SIGKILL, bevor der Aufruf geschieht (wie ein Absturz oder Stromausfall
// mitten im Schreiben, ohne Aufräumen).
//
// Gezählt wird, was über die dynamischen Einsprungpunkte der C-Bibliothek geht (Qt, eigener
// Code). Aufrufe innerhalb der C-Bibliothek (fopen → open) sieht die Bibliothek nicht.
// Ein Ordner-Block ist ein getdents-Aufruf; readdir liest in Blöcken von 32 KiB, gezählt wird
// ein Block beim ersten Eintrag, je volle 32 KiB Einträge und einer für das Ende.
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <csignal>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <time.h>
#include <unistd.h>

namespace {

// Kinds of counted calls; Arten is the count of kinds (11) and sizes every per-kind array, and
// each wrapper below picks exactly one kind, so stat, lstat, fstatat, statx and access all land in
// Stat, while rmdir counts as Unlink.
enum Art { Open, Stat, Read, Write, Close, Ordner, Fsync, Rename, Unlink, Mkdir, Sonst, Arten };
const char* const Artname[Arten] = {"open", "stat", "read", "write", "close", "ordner",
                                    "fsync", "rename", "unlink", "mkdir", "sonst"};

// Counts reported by ausgeben and mh_io_zaehler_lesen; mh_io_zaehler_null resets these but not
// laufend, so "the n-th call" for errors and aborts always counts from process start.
std::atomic<long long> zaehler[Arten];
// Aufrufe je Art seit dem Start (für die Fehler: "der n-te")
std::atomic<long long> laufend[Arten];

// One injected failure: the call of kind art whose 1-based running number equals nr fails with
// errno errnr; art -1 marks an unused slot.
struct Fehler
{
    int art = -1;
    long long nr = 0;
    int errnr = 0;
};
// Filled by einrichten_fehler, at most 16 entries; aufruf scans the first fehler_anzahl of them.
Fehler fehler[16];
int fehler_anzahl = 0;
// Abbruch mit SIGKILL beim n-ten Aufruf dieser Art (art < 0: keiner)
int abbruch_art = -1;
long long abbruch_nr = 0;

// Prefix without trailing slashes; praefix_laenge 0 means every call counts and every fd is
// treated as under the prefix.
char praefix[4096];
size_t praefix_laenge = 0;
// Sleep before each counted call, in microseconds; 0 or negative means no sleep.
long verzoegerung_us = 0;
const char* zaehler_datei = nullptr;

// Offene Dateien und Ordner unter dem Präfix
constexpr int Max_fd = 1 << 16;
// Per fd number, whether it was opened under the prefix; fd numbers at or above Max_fd (65536) are
// never marked and so never counted while a prefix is set.
std::atomic<bool> fd_gemerkt[Max_fd];

// Directory stream read through readdir; bytes sums d_reclen of the entries returned so far and is
// -1 until the first readdir, so the first block is counted once.
struct Ordnerstand
{
    DIR* d;
    long long bytes;
};
// Fixed table of tracked directory streams; a free slot has d == nullptr, and when all 64 slots
// are taken a new stream is simply not tracked or counted.
constexpr int Max_ordner = 64;
Ordnerstand ordner[Max_ordner];
// Spin lock used only while ordner_merken claims a slot.
std::atomic<int> ordner_sperre{0};

// Maps an errno name from MH_IO_FEHLER to its value; a text not in the table goes through atoi, so
// a plain number such as "28" is used as is.
int errno_aus_name(const char* s)
{
    static const struct { const char* name; int wert; } tabelle[] = {
        {"EACCES", EACCES}, {"EPERM", EPERM},   {"ENOENT", ENOENT}, {"EIO", EIO},       {"ENOSPC", ENOSPC},
        {"EDQUOT", EDQUOT}, {"EROFS", EROFS},   {"EEXIST", EEXIST}, {"EBUSY", EBUSY},   {"EAGAIN", EAGAIN},
        {"EMFILE", EMFILE}, {"EINVAL", EINVAL}, {"ENOTDIR", ENOTDIR}, {"EINTR", EINTR}};
    for (const auto& t : tabelle)
        if (std::strcmp(s, t.name) == 0)
            return t.wert;
    return std::atoi(s);
}

void einrichten_fehler(const char* text)
{
    // Copied into a local buffer because strtok_r writes into the string; text longer than 1023
    // characters is cut off.
    char puffer[1024];
    std::snprintf(puffer, sizeof puffer, "%s", text);
    char* rest = puffer;
    // Outer split on commas, inner split on colons: "write:3:ENOSPC" gives art "write", nr "3",
    // err "ENOSPC".
    while (char* teil = strtok_r(rest, ",", &rest)) {
        char* feld = nullptr;
        const char* art = strtok_r(teil, ":", &feld);
        const char* nr = strtok_r(nullptr, ":", &feld);
        const char* err = strtok_r(nullptr, ":", &feld);
        // Entries missing a field are skipped, as is everything after the 16th entry; an unknown
        // kind name adds nothing in the loop below.
        if (!art || !nr || !err || fehler_anzahl >= 16)
            continue;
        for (int a = 0; a < Arten; ++a)
            if (std::strcmp(art, Artname[a]) == 0)
                fehler[fehler_anzahl++] = Fehler{a, std::atoll(nr), errno_aus_name(err)};
    }
}

// Registered with atexit, so it runs only on a normal exit; a run ended by the injected SIGKILL
// writes no counts.
void ausgeben()
{
    // Unset or empty MH_IO_ZAEHLER means no output at all.
    if (!zaehler_datei || !*zaehler_datei)
        return;
    FILE* f = std::strcmp(zaehler_datei, "-") == 0 ? stderr : std::fopen(zaehler_datei, "w");
    if (!f)
        return;
    for (int a = 0; a < Arten; ++a)
        std::fprintf(f, "%s %lld\n", Artname[a], zaehler[a].load());
    if (f != stderr)
        std::fclose(f);
}

// Runs when the library is loaded, before the program's main, so all settings are in place before
// the first intercepted call.
__attribute__((constructor)) void einrichten()
{
    if (const char* p = std::getenv("MH_IO_PRAEFIX")) {
        std::snprintf(praefix, sizeof praefix, "%s", p);
        praefix_laenge = std::strlen(praefix);
        // Strips trailing slashes but keeps a lone "/": "/mnt/netz//" becomes "/mnt/netz" with
        // length 9.
        while (praefix_laenge > 1 && praefix[praefix_laenge - 1] == '/')
            praefix[--praefix_laenge] = 0;
    }
    if (const char* v = std::getenv("MH_IO_VERZOEGERUNG_US"))
        verzoegerung_us = std::atol(v);
    zaehler_datei = std::getenv("MH_IO_ZAEHLER");
    if (const char* f = std::getenv("MH_IO_FEHLER"))
        einrichten_fehler(f);
    if (const char* a = std::getenv("MH_IO_ABBRUCH")) {
        char puffer[64];
        std::snprintf(puffer, sizeof puffer, "%s", a);
        // "write:3" splits into kind "write" and number 3; a value without a colon or with an
        // unknown kind leaves abbruch_art at -1, so no abort happens.
        if (char* doppelpunkt = std::strchr(puffer, ':')) {
            *doppelpunkt = 0;
            for (int art = 0; art < Arten; ++art)
                if (std::strcmp(puffer, Artname[art]) == 0) {
                    abbruch_art = art;
                    abbruch_nr = std::atoll(doppelpunkt + 1);
                }
        }
    }
    // fopen inside ausgeben goes through the C library directly, so writing the count file is not
    // counted itself.
    std::atexit(ausgeben);
}

template <typename F>
F echt(const char* name)
{
    // RTLD_NEXT looks the symbol up in the libraries loaded after this one, which reaches the C
    // library's own function instead of the wrapper here.
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// Path match on a whole path component: with prefix "/mnt/netz", "/mnt/netz" and "/mnt/netz/a"
// match, "/mnt/netzwerk/a" does not.
bool unter_praefix(const char* pfad)
{
    if (praefix_laenge == 0)
        return true;
    if (!pfad)
        return false;
    char voll[8192];
    // Relative paths are joined to the current directory: "daten/x" in "/mnt/netz" becomes
    // "/mnt/netz/daten/x"; the path is not resolved further, so ".." or symlinks are compared as
    // written.
    if (pfad[0] != '/') {
        if (!getcwd(voll, sizeof voll - 1))
            return false;
        const size_t n = std::strlen(voll);
        std::snprintf(voll + n, sizeof voll - n, "/%s", pfad);
        pfad = voll;
    }
    return std::strncmp(pfad, praefix, praefix_laenge) == 0
        && (pfad[praefix_laenge] == 0 || pfad[praefix_laenge] == '/');
}

// Without a prefix every valid fd counts, including stdin, stdout and stderr.
bool fd_unter(int fd)
{
    if (praefix_laenge == 0)
        return fd >= 0;
    return fd >= 0 && fd < Max_fd && fd_gemerkt[fd].load(std::memory_order_relaxed);
}

// Leerer Pfad mit AT_EMPTY_PATH: gemeint ist dirfd selbst
bool leerer_pfad(const char* pfad) { return pfad && !*pfad; }

// A relative path with a real directory fd is judged by where that fd was opened; absolute paths
// and AT_FDCWD fall back to the path check.
bool at_unter(int dirfd, const char* pfad)
{
    if (pfad && pfad[0] != '/' && dirfd != AT_FDCWD)
        return fd_unter(dirfd);
    return unter_praefix(pfad);
}

// Also clears the mark when unter is false, because the kernel reuses fd numbers and a stale mark
// would count an unrelated file.
void merken(int fd, bool unter)
{
    if (fd >= 0 && fd < Max_fd)
        fd_gemerkt[fd].store(unter, std::memory_order_relaxed);
}

// Zählt, wartet, und sagt, ob der Aufruf scheitern soll (errno gesetzt, true)
bool aufruf(Art art, bool unter)
{
    // Calls outside the prefix are neither counted, delayed, aborted nor failed.
    if (!unter)
        return false;
    zaehler[art].fetch_add(1, std::memory_order_relaxed);
    const long long nr = laufend[art].fetch_add(1, std::memory_order_relaxed) + 1;
    if (verzoegerung_us > 0) {
        // Splits microseconds into seconds and nanoseconds: 1500000 gives {1, 500000000}.
        timespec t{verzoegerung_us / 1000000, (verzoegerung_us % 1000000) * 1000};
        // nanosleep writes the remaining time back into t, so an interrupted sleep resumes with
        // what is left instead of starting over.
        while (nanosleep(&t, &t) != 0 && errno == EINTR) {
        }
    }
    // The abort comes after the delay but before the real call and before any injected error, so
    // the n-th call never reaches the file system.
    if (art == abbruch_art && nr == abbruch_nr)
        ::kill(::getpid(), SIGKILL);
    for (int i = 0; i < fehler_anzahl; ++i)
        if (fehler[i].art == art && fehler[i].nr == nr) {
            errno = fehler[i].errnr;
            return true;
        }
    return false;
}

// The mode argument is read only when O_CREAT or O_TMPFILE is set, since only then does the caller
// pass it; mode_t arrives promoted to int through the variadic call.
mode_t modus_aus(int flags, va_list& args)
{
    if (flags & (O_CREAT | O_TMPFILE))
        return mode_t(va_arg(args, int));
    return 0;
}

// All open variants end here and call openat or openat64 with AT_FDCWD for plain paths; an
// injected failure returns -1 before the file is opened, so no fd is marked.
int open_gemeinsam(const char* name, int dirfd, const char* pfad, int flags, mode_t modus)
{
    const bool unter = at_unter(dirfd, pfad);
    if (aufruf(Open, unter))
        return -1;
    using F = int (*)(int, const char*, int, ...);
    // Looked up once on the first call through this function and kept for every later call,
    // whichever name that first call passed.
    static F f = echt<F>(name);
    const int fd = f(dirfd, pfad, flags, modus);
    // Marks the new fd for later read, write and close checks; a failed open (-1) is ignored by
    // merken.
    merken(fd, unter);
    return fd;
}

void ordner_merken(DIR* d)
{
    // Busy-waits until the flag changes from 0 to 1 under this thread.
    while (ordner_sperre.exchange(1))
        ;
    for (auto& o : ordner)
        if (!o.d) {
            o = Ordnerstand{d, -1};
            break;
        }
    ordner_sperre.store(0);
}

Ordnerstand* ordner_finden(DIR* d)
{
    for (auto& o : ordner)
        if (o.d == d)
            return &o;
    return nullptr;
}

// Approximates getdents calls: one when the first entry is read, one each time the byte sum
// crosses a 32 KiB boundary, and one for the final nullptr. With 24-byte entries the 1366th entry
// crosses 32768 (1365·24 = 32760, 1366·24 = 32784); a directory of three entries counts two
// blocks.
template <typename E>
void eintrag_zaehlen(DIR* d, const E* e)
{
    Ordnerstand* o = ordner_finden(d);
    // Streams opened outside the prefix, or not tracked because the table was full, are not
    // counted.
    if (!o)
        return;
    if (o->bytes < 0) {
        o->bytes = 0;
        // Always true here because only tracked streams reach this point, and those were opened
        // under the prefix.
        aufruf(Ordner, true);
    }
    if (!e) {
        aufruf(Ordner, true); // letzter Block: leer
        return;
    }
    const long long vorher = o->bytes;
    o->bytes += e->d_reclen;
    // Compares the 32 KiB block index before and after adding this entry's length.
    if (vorher / 32768 != o->bytes / 32768)
        aufruf(Ordner, true);
}

} // namespace

extern "C" {

// Für Tests: Zähler lesen (werte[art], bis n Arten) und auf 0 setzen; Namen der Arten
int mh_io_zaehler_lesen(long long* werte, int n)
{
    // Copies at most n values; the return value is the number of kinds, so a caller can size its
    // array from it.
    for (int a = 0; a < Arten && a < n; ++a)
        werte[a] = zaehler[a].load();
    return Arten;
}
void mh_io_zaehler_null()
{
    for (auto& z : zaehler)
        z.store(0);
}
// Für Tests: nur noch unter diesem Ordner zählen (leer: alles)
void mh_io_praefix_setzen(const char* p)
{
    // Empty or null gives length 0, which counts every call again; trailing slashes are trimmed as
    // in einrichten.
    std::snprintf(praefix, sizeof praefix, "%s", p ? p : "");
    praefix_laenge = std::strlen(praefix);
    while (praefix_laenge > 1 && praefix[praefix_laenge - 1] == '/')
        praefix[--praefix_laenge] = 0;
}
// Für Tests: Verzögerung je Aufruf ändern
void mh_io_verzoegerung_setzen(long us) { verzoegerung_us = us; }
// Name of a kind as used in the count file, MH_IO_FEHLER and MH_IO_ABBRUCH; nullptr for an index
// out of range.
const char* mh_io_zaehler_name(int art) { return art >= 0 && art < Arten ? Artname[art] : nullptr; }

// open, open64 and the __open_2 fortify entry points all route through open_gemeinsam so they
// share one counter and one path check.
int open(const char* pfad, int flags, ...)
{
    va_list a;
    va_start(a, flags);
    const mode_t m = modus_aus(flags, a);
    va_end(a);
    return open_gemeinsam("openat", AT_FDCWD, pfad, flags, m);
}
int open64(const char* pfad, int flags, ...)
{
    va_list a;
    va_start(a, flags);
    const mode_t m = modus_aus(flags, a);
    va_end(a);
    return open_gemeinsam("openat64", AT_FDCWD, pfad, flags, m);
}
int openat(int dirfd, const char* pfad, int flags, ...)
{
    va_list a;
    va_start(a, flags);
    const mode_t m = modus_aus(flags, a);
    va_end(a);
    return open_gemeinsam("openat", dirfd, pfad, flags, m);
}
int openat64(int dirfd, const char* pfad, int flags, ...)
{
    va_list a;
    va_start(a, flags);
    const mode_t m = modus_aus(flags, a);
    va_end(a);
    return open_gemeinsam("openat64", dirfd, pfad, flags, m);
}
int __open_2(const char* pfad, int flags) { return open_gemeinsam("openat", AT_FDCWD, pfad, flags, 0); }
int __open64_2(const char* pfad, int flags) { return open_gemeinsam("openat64", AT_FDCWD, pfad, flags, 0); }
// creat is the same as open with O_CREAT|O_WRONLY|O_TRUNC, so it is counted as Open.
int creat(const char* pfad, mode_t m) { return open_gemeinsam("openat", AT_FDCWD, pfad, O_CREAT | O_WRONLY | O_TRUNC, m); }
int creat64(const char* pfad, mode_t m) { return open_gemeinsam("openat64", AT_FDCWD, pfad, O_CREAT | O_WRONLY | O_TRUNC, m); }

// Path-based stat wrappers count one Stat call when the path is under the prefix and fail with the
// injected errno before calling the real function.
#define MH_PFAD_STAT(name, typ)                                                                                       \
    int name(const char* pfad, struct typ* st)                                                                       \
    {                                                                                                                \
        if (aufruf(Stat, unter_praefix(pfad)))                                                                       \
            return -1;                                                                                               \
        static auto f = echt<int (*)(const char*, struct typ*)>(#name);                                              \
        return f(pfad, st);                                                                                          \
    }
MH_PFAD_STAT(stat, stat)
MH_PFAD_STAT(lstat, stat)
MH_PFAD_STAT(stat64, stat64)
MH_PFAD_STAT(lstat64, stat64)

#define MH_FD_STAT(name, typ)                                                                                         \
    int name(int fd, struct typ* st)                                                                                 \
    {                                                                                                                \
        if (aufruf(Stat, fd_unter(fd)))                                                                              \
            return -1;                                                                                               \
        static auto f = echt<int (*)(int, struct typ*)>(#name);                                                      \
        return f(fd, st);                                                                                            \
    }
MH_FD_STAT(fstat, stat)
MH_FD_STAT(fstat64, stat64)

#define MH_AT_STAT(name, typ)                                                                                         \
    int name(int dirfd, const char* pfad, struct typ* st, int flags)                                                 \
    {                                                                                                                \
        const bool unter = (flags & AT_EMPTY_PATH) && leerer_pfad(pfad) ? fd_unter(dirfd) : at_unter(dirfd, pfad);      \
        if (aufruf(Stat, unter))                                                                                     \
            return -1;                                                                                               \
        static auto f = echt<int (*)(int, const char*, struct typ*, int)>(#name);                                    \
        return f(dirfd, pfad, st, flags);                                                                            \
    }
MH_AT_STAT(fstatat, stat)
MH_AT_STAT(fstatat64, stat64)

int statx(int dirfd, const char* pfad, int flags, unsigned int maske, struct statx* st)
{
    // With AT_EMPTY_PATH and an empty path the call inspects dirfd itself, so the fd mark decides
    // instead of the path.
    const bool unter = (flags & AT_EMPTY_PATH) && leerer_pfad(pfad) ? fd_unter(dirfd) : at_unter(dirfd, pfad);
    if (aufruf(Stat, unter))
        return -1;
    static auto f = echt<int (*)(int, const char*, int, unsigned int, struct statx*)>("statx");
    return f(dirfd, pfad, flags, maske, st);
}

int access(const char* pfad, int modus)
{
    if (aufruf(Stat, unter_praefix(pfad)))
        return -1;
    static auto f = echt<int (*)(const char*, int)>("access");
    return f(pfad, modus);
}
int faccessat(int dirfd, const char* pfad, int modus, int flags)
{
    if (aufruf(Stat, at_unter(dirfd, pfad)))
        return -1;
    static auto f = echt<int (*)(int, const char*, int, int)>("faccessat");
    return f(dirfd, pfad, modus, flags);
}

ssize_t read(int fd, void* p, size_t n)
{
    if (aufruf(Read, fd_unter(fd)))
        return -1;
    static auto f = echt<ssize_t (*)(int, void*, size_t)>("read");
    return f(fd, p, n);
}
ssize_t pread(int fd, void* p, size_t n, off_t o)
{
    if (aufruf(Read, fd_unter(fd)))
        return -1;
    static auto f = echt<ssize_t (*)(int, void*, size_t, off_t)>("pread");
    return f(fd, p, n, o);
}
ssize_t pread64(int fd, void* p, size_t n, off64_t o)
{
    if (aufruf(Read, fd_unter(fd)))
        return -1;
    static auto f = echt<ssize_t (*)(int, void*, size_t, off64_t)>("pread64");
    return f(fd, p, n, o);
}
ssize_t readv(int fd, const struct iovec* v, int n)
{
    if (aufruf(Read, fd_unter(fd)))
        return -1;
    static auto f = echt<ssize_t (*)(int, const struct iovec*, int)>("readv");
    return f(fd, v, n);
}
ssize_t write(int fd, const void* p, size_t n)
{
    if (aufruf(Write, fd_unter(fd)))
        return -1;
    static auto f = echt<ssize_t (*)(int, const void*, size_t)>("write");
    return f(fd, p, n);
}
ssize_t pwrite(int fd, const void* p, size_t n, off_t o)
{
    if (aufruf(Write, fd_unter(fd)))
        return -1;
    static auto f = echt<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    return f(fd, p, n, o);
}
ssize_t pwrite64(int fd, const void* p, size_t n, off64_t o)
{
    if (aufruf(Write, fd_unter(fd)))
        return -1;
    static auto f = echt<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    return f(fd, p, n, o);
}
ssize_t writev(int fd, const struct iovec* v, int n)
{
    if (aufruf(Write, fd_unter(fd)))
        return -1;
    static auto f = echt<ssize_t (*)(int, const struct iovec*, int)>("writev");
    return f(fd, v, n);
}
// The state is read before the mark is cleared, so the close is still counted; the mark is cleared
// even when an injected error makes close return -1.
int close(int fd)
{
    const bool unter = fd_unter(fd);
    merken(fd, false);
    if (aufruf(Close, unter))
        return -1;
    static auto f = echt<int (*)(int)>("close");
    return f(fd);
}
int fsync(int fd)
{
    if (aufruf(Fsync, fd_unter(fd)))
        return -1;
    static auto f = echt<int (*)(int)>("fsync");
    return f(fd);
}
int fdatasync(int fd)
{
    if (aufruf(Fsync, fd_unter(fd)))
        return -1;
    static auto f = echt<int (*)(int)>("fdatasync");
    return f(fd);
}
int rename(const char* a, const char* b)
{
    // Counts when either the source or the target lies under the prefix, so moving a file in or
    // out both count.
    if (aufruf(Rename, unter_praefix(a) || unter_praefix(b)))
        return -1;
    static auto f = echt<int (*)(const char*, const char*)>("rename");
    return f(a, b);
}
int renameat(int da, const char* a, int db, const char* b)
{
    if (aufruf(Rename, at_unter(da, a) || at_unter(db, b)))
        return -1;
    static auto f = echt<int (*)(int, const char*, int, const char*)>("renameat");
    return f(da, a, db, b);
}
int renameat2(int da, const char* a, int db, const char* b, unsigned int flags)
{
    if (aufruf(Rename, at_unter(da, a) || at_unter(db, b)))
        return -1;
    static auto f = echt<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    return f(da, a, db, b, flags);
}
int unlink(const char* pfad)
{
    if (aufruf(Unlink, unter_praefix(pfad)))
        return -1;
    static auto f = echt<int (*)(const char*)>("unlink");
    return f(pfad);
}
int unlinkat(int dirfd, const char* pfad, int flags)
{
    if (aufruf(Unlink, at_unter(dirfd, pfad)))
        return -1;
    static auto f = echt<int (*)(int, const char*, int)>("unlinkat");
    return f(dirfd, pfad, flags);
}
int rmdir(const char* pfad)
{
    if (aufruf(Unlink, unter_praefix(pfad)))
        return -1;
    static auto f = echt<int (*)(const char*)>("rmdir");
    return f(pfad);
}
int mkdir(const char* pfad, mode_t m)
{
    if (aufruf(Mkdir, unter_praefix(pfad)))
        return -1;
    static auto f = echt<int (*)(const char*, mode_t)>("mkdir");
    return f(pfad, m);
}
int ftruncate(int fd, off_t n)
{
    // ftruncate has no kind of its own and is counted as Sonst.
    if (aufruf(Sonst, fd_unter(fd)))
        return -1;
    static auto f = echt<int (*)(int, off_t)>("ftruncate");
    return f(fd, n);
}
int ftruncate64(int fd, off64_t n)
{
    if (aufruf(Sonst, fd_unter(fd)))
        return -1;
    static auto f = echt<int (*)(int, off64_t)>("ftruncate64");
    return f(fd, n);
}

// Counted as Open; the fd inside the stream is marked so that fd-based calls through dirfd(d) also
// count, and the stream gets a block-counting slot.
DIR* opendir(const char* pfad)
{
    const bool unter = unter_praefix(pfad);
    if (aufruf(Open, unter))
        return nullptr;
    static auto f = echt<DIR* (*)(const char*)>("opendir");
    DIR* d = f(pfad);
    if (d && unter) {
        merken(dirfd(d), true);
        ordner_merken(d);
    }
    return d;
}
// Not counted as Open, since the fd was already counted when it was opened; the stream is tracked
// only if that fd was marked.
DIR* fdopendir(int fd)
{
    static auto f = echt<DIR* (*)(int)>("fdopendir");
    DIR* d = f(fd);
    if (d && fd_unter(fd))
        ordner_merken(d);
    return d;
}
struct dirent* readdir(DIR* d)
{
    static auto f = echt<struct dirent* (*)(DIR*)>("readdir");
    // The real call comes first because only its result shows whether this is an entry or the end
    // of the directory.
    struct dirent* e = f(d);
    eintrag_zaehlen(d, e);
    return e;
}
struct dirent64* readdir64(DIR* d)
{
    static auto f = echt<struct dirent64* (*)(DIR*)>("readdir64");
    struct dirent64* e = f(d);
    eintrag_zaehlen(d, e);
    return e;
}
// Only tracked streams count a Close; the fd mark is cleared and the slot freed before the real
// closedir releases the fd.
int closedir(DIR* d)
{
    if (Ordnerstand* o = ordner_finden(d)) {
        merken(dirfd(d), false);
        aufruf(Close, true);
        o->d = nullptr;
    }
    static auto f = echt<int (*)(DIR*)>("closedir");
    return f(d);
}

} // extern "C"
