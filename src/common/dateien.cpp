/*
 * Copies, deletes and creates files with POSIX calls, and reports every failure as a German
 * message through A_Fehler, A_Warnung or A_Abfrage. A_Datei_kopieren checks that source and target
 * differ and asks before overwriting a read-only target. It then hands the system paths to
 * roh_kopieren, which writes a temporary file beside the target and renames it over the target at
 * the end. The counter Sammelkopien is the only shared state: while any Sammelkopie object lives,
 * roh_kopieren skips its per-file fsync, so Sammelkopie::abschliessen belongs after the last copy.
 * Pfad_anzeigen builds the path texts for messages and Pfad_system the byte paths for system
 * calls.
 */
#include "common/dateien.h"
#include "common/meldungen.h"
#include "common/pfade.h"
#include "platform/fehlercode.h"
#include "platform/rohdatei.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSysInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Number of living Sammelkopie objects. It is a counter rather than a flag, so nested or
// overlapping objects keep fsync off until the last one is gone.
int Sammelkopien = 0; // > 0: A_Datei_kopieren ohne fsync je Datei (Sammelkopie)

// Result of roh_kopieren. fehler 0 means success; otherwise it holds the errno value together with
// whether reading or writing failed, and Dateifehler_Code turns both into the message.
struct Kopierfehler
{
    int fehler = 0; // errno
    Zugriff art = Zugriff::Sonstiges;
};

// Must run directly after the failing call, because a following close could overwrite errno; the
// error paths therefore take their Kopierfehler before closing.
Kopierfehler fehler_bei(Zugriff art) { return {errno, art}; }

// write may accept fewer bytes than offered, so the loop advances by what was written until
// nothing is left. A call cut short by a signal (EINTR) is repeated; any other failure returns
// false with errno set.
bool alles_schreiben(int fd, const char* daten, ssize_t laenge)
{
    while (laenge > 0) {
        const ssize_t n = ::write(fd, daten, size_t(laenge));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        daten += n;
        laenge -= n;
    }
    return true;
}

// Kopiert in eine Hilfsdatei neben dem Ziel und benennt sie erst nach dem letzten Byte um:
// ein abgebrochenes Kopieren hinterlässt nie ein halbes Ziel unter dem richtigen Namen.
Kopierfehler roh_kopieren(const QByteArray& quelle, const QByteArray& ziel)
{
    // O_NONBLOCK: eine Pipe als Quelle darf nicht hängen bleiben
    const int ein = ::open(quelle.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (ein < 0)
        return fehler_bei(Zugriff::Lesen);
    struct stat st;
    if (::fstat(ein, &st) != 0) {
        const Kopierfehler f = fehler_bei(Zugriff::Lesen);
        ::close(ein);
        return f;
    }
    // Only regular files are copied: a folder yields EISDIR, and a pipe or device yields EACCES,
    // both reported as read errors.
    if (!S_ISREG(st.st_mode)) {
        ::close(ein);
        return {S_ISDIR(st.st_mode) ? EISDIR : EACCES, Zugriff::Lesen};
    }
    ::fcntl(ein, F_SETFL, ::fcntl(ein, F_GETFL) & ~O_NONBLOCK);

    // Ein vorhandenes Ziel wird nur ersetzt, solange wir seine Sperre halten: hat ein anderes
    // Programm es als Satzdatei offen, ist das wie unter Windows eine Freigabeverletzung (32).
    // Die Sperre gilt bis nach dem Umbenennen; ein Ziel, das sich nicht zum Schreiben öffnen
    // lässt, kann auch kein anderer als Satzdatei offen halten.
    Rohdatei altes_ziel;
    struct stat zst;
    // A missing target, a folder, or a target that cannot be opened skips the lock test. Only a
    // lock result of 32 stops the copy, with EAGAIN, before anything is written.
    if (::stat(ziel.constData(), &zst) == 0 && S_ISREG(zst.st_mode)
        && altes_ziel.oeffnen(QFile::decodeName(ziel), Rohdatei::Modus::LesenSchreiben) == 0 && altes_ziel.sperren() == 32) {
        ::close(ein);
        return {EAGAIN, Zugriff::Schreiben};
    }

    // mkostemp replaces the six X with a unique suffix and creates the file exclusively. Because
    // the file lies in the target's folder, the later rename stays on the same file system.
    QByteArray hilf = ziel + ".~mhXXXXXX";
    const int aus = ::mkostemp(hilf.data(), O_CLOEXEC);
    if (aus < 0) {
        const Kopierfehler f = fehler_bei(Zugriff::Schreiben);
        ::close(ein);
        return f;
    }
    // Starts at fehler 0. Each later step runs only while it is still 0, so the first failure is
    // the one reported.
    Kopierfehler f;
    char puffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(ein, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            f = fehler_bei(Zugriff::Lesen);
            break;
        }
        if (n == 0)
            break;
        if (!alles_schreiben(aus, puffer, n)) {
            f = fehler_bei(Zugriff::Schreiben);
            break;
        }
    }
    // wie beim Kopieren unter Windows: Änderungszeit der Quelle; das Ziel bleibt beschreibbar
    if (f.fehler == 0 && ::fchmod(aus, (st.st_mode & 0777) | S_IWUSR) != 0)
        f = fehler_bei(Zugriff::Schreiben);
    const struct timespec zeiten[2] = {st.st_atim, st.st_mtim};
    if (f.fehler == 0 && ::futimens(aus, zeiten) != 0)
        f = fehler_bei(Zugriff::Schreiben);
    // Skipped while a Sammelkopie is alive, so the data may still sit in the page cache until
    // abschliessen.
    if (f.fehler == 0 && Sammelkopien == 0 && ::fsync(aus) != 0)
        f = fehler_bei(Zugriff::Schreiben);
    // The descriptor is closed even after an error; a close failure counts only if nothing failed
    // before.
    if (::close(aus) != 0 && f.fehler == 0)
        f = fehler_bei(Zugriff::Schreiben);
    ::close(ein);
    if (f.fehler == 0 && ::rename(hilf.constData(), ziel.constData()) != 0)
        f = fehler_bei(Zugriff::Schreiben);
    // On any error, including a failed rename, the temporary file is removed; the old target has
    // not been touched.
    if (f.fehler != 0)
        ::unlink(hilf.constData());
    return f;
}

// Compares device and inode, so hard links and different spellings of one path count as the same
// file. If either path cannot be stat'ed, as with a missing target, the result is false.
bool dieselbe_datei(const QByteArray& a, const QByteArray& b)
{
    struct stat sa, sb;
    return ::stat(a.constData(), &sa) == 0 && ::stat(b.constData(), &sb) == 0 && sa.st_dev == sb.st_dev
        && sa.st_ino == sb.st_ino;
}
} // namespace

bool A_Datei_kopieren(const QString& quelle, const QString& ziel)
{
    const QString q = Pfad_anzeigen(quelle);
    const QString z = Pfad_anzeigen(ziel);
    const QByteArray q_sys = Pfad_system(quelle);
    const QByteArray z_sys = Pfad_system(ziel);
    // auch über einen anderen Namen derselben Datei: sie würde sonst durch sich selbst ersetzt
    if (quelle == ziel || dieselbe_datei(q_sys, z_sys)) {
        A_Fehler(QStringLiteral("A_Datei_kopieren: Identische Datei: ") + q);
        return false;
    }
    const Dateimerkmale vorher = Dateimerkmale_lesen(ziel);
    if (vorher.fehler != 0) {
        A_Fehler(QStringLiteral("A_Datei_kopieren: Zugriffsfehler bei fileexists"));
        return false;
    }
    if (vorher.vorhanden && !vorher.ordner && vorher.schreibgeschuetzt) {
        A_Ton();
        if (!A_Abfrage(QStringLiteral("Datei ") + z + QStringLiteral(" ist schreibgeschützt.") + CR
                       + QStringLiteral("Dennoch ") + q + QStringLiteral(" nach ") + z + QStringLiteral(" kopieren?")))
            return false;
        // Schreibschutz aufheben (die neue Datei ist ohnehin beschreibbar); so lässt sich das
        // Ziel auch zum Sperren öffnen.
        struct stat st;
        // Only the owner's write bit is added; all other permission bits stay as they were.
        if (::stat(z_sys.constData(), &st) == 0)
            ::chmod(z_sys.constData(), (st.st_mode & 07777) | S_IWUSR);
    }
    const Kopierfehler f = roh_kopieren(q_sys, z_sys);
    if (f.fehler != 0) {
        QString text = QStringLiteral("Fehler beim Kopieren:") + CR + q + CR + QStringLiteral("->") + CR + z;
        text += CR + Dateifehler_Text(Dateifehler_Code(f.fehler, f.art));
        A_Fehler(text);
        return false;
    }
    const Dateimerkmale danach = Dateimerkmale_lesen(ziel);
    if (!danach.vorhanden) {
        A_Fehler(QStringLiteral("A_Datei_kopieren: Zugrifffehler bei CopyFile"));
        return false;
    }
    struct stat st;
    if (danach.schreibgeschuetzt && ::stat(z_sys.constData(), &st) == 0)
        ::chmod(z_sys.constData(), (st.st_mode & 07777) | S_IWUSR);
    return true;
}

// Constructor and destructor only count; destruction flushes nothing, which is left to
// abschliessen.
Sammelkopie::Sammelkopie() { ++Sammelkopien; }
Sammelkopie::~Sammelkopie() { --Sammelkopien; }

// syncfs flushes the whole file system holding ordner, not just the copied files. errno is saved
// before close can change it, and a folder that cannot be opened also counts as failure.
bool Sammelkopie::abschliessen(const QString& ordner)
{
    const int fd = ::open(Pfad_system(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool ok = fd >= 0 && ::syncfs(fd) == 0;
    const int fehler = errno;
    if (fd >= 0)
        ::close(fd);
    if (!ok)
        A_Fehler(QStringLiteral("Fehler beim Schreiben auf ") + Pfad_anzeigen(ordner) + CR
                 + Dateifehler_Text(Dateifehler_Code(fehler, Zugriff::Schreiben)));
    return ok;
}

bool A_Datei_loeschen(const QString& pfad)
{
    const QString p = Pfad_anzeigen(pfad);
    const Dateimerkmale m = Dateimerkmale_lesen(pfad);
    if (m.fehler != 0) {
        A_Fehler(QStringLiteral("Zugriff auf ") + p + QStringLiteral(" fehlerhaft; Abbruch!"));
        return false;
    }
    if (!m.vorhanden)
        return true;
    // Reihenfolge: System, Ordner, versteckt (ein versteckter Ordner gilt als Ordner)
    if (m.systemdatei) {
        A_Warnung(p + QStringLiteral(" ist Systemdatei; wird daher nicht gelöscht!"));
        return false;
    }
    if (m.ordner) {
        A_Warnung(p + QStringLiteral(" ist Verzeichnis; wird daher nicht gelöscht!"));
        return false;
    }
    if (m.versteckt) {
        A_Warnung(p + QStringLiteral(" ist versteckte Datei; wird daher nicht gelöscht!"));
        return false;
    }
    const QByteArray name = Pfad_system(pfad);
    // A symbolic link is left as it is, because chmod would follow it and change the file it
    // points to.
    if (m.schreibgeschuetzt && !m.verknuepfung) {
        struct stat st;
        if (::stat(name.constData(), &st) == 0)
            ::chmod(name.constData(), (st.st_mode & 07777) | S_IWUSR);
    }
    if (::unlink(name.constData()) != 0) {
        A_Fehler(QStringLiteral("Fehler beim Löschen von ") + p + CR + Dateifehler_Text(Dateifehler_Code(errno)));
        return false;
    }
    return true;
}

bool A_Datei_anlegen(const QString& pfad)
{
    const QString p = Pfad_intern(pfad);
    if (QFileInfo::exists(p))
        return true;
    const int code = Rohdatei::anlegen(p);
    // Return codes 0 and 183 from Rohdatei::anlegen both count as success; any other code appears
    // in the warning.
    if (code != 0 && code != 183) {
        A_Warnung(QStringLiteral("A_Datei_anlegen: Fehler beim Anlegen von ") + Pfad_anzeigen(pfad)
                  + QStringLiteral(", Fehlercode=") + QString::number(code));
        return false;
    }
    return true;
}

bool A_Dateien_entfernen(const QString& muster)
{
    const QString p = Pfad_intern(muster);
    const qsizetype trenner = p.lastIndexOf(QLatin1Char('/'));
    const QString ordner = p.left(trenner + 1);
    const QString name = p.mid(trenner + 1);
    if (name.isEmpty())
        return false;
    QList<Ordnereintrag> eintraege;
    int fehler = 0;
    if (!Ordner_lesen(ordner, eintraege, fehler))
        return false;
    bool ok = true;
    for (const Ordnereintrag& e : eintraege) {
        if (e.ordner || !Muster_passt(name, e.name))
            continue;
        // Folders are skipped. ENOENT means the file vanished in the meantime and still counts as
        // removed; other unlink failures make the result false, but the loop goes on.
        if (::unlink(Pfad_system(ordner + e.name).constData()) != 0 && errno != ENOENT)
            ok = false;
    }
    return ok;
}

QDateTime A_Dateizeit(const QString& pfad)
{
    const QFileInfo info(Pfad_intern(pfad));
    if (!info.exists() || info.isDir())
        return {};
    return info.lastModified().toLocalTime();
}

QString A_Dateiinfo(const QString& pfad)
{
    const QDateTime zeit = A_Dateizeit(pfad);
    if (!zeit.isValid())
        return {};
    return A_Programmversion(Pfad_intern(pfad)) + QLatin1Char(' ') + QLocale().toString(zeit.date(), QLocale::ShortFormat)
         + QLatin1Char(' ') + zeit.toString(QStringLiteral("hh:mm:ss"));
}

QString A_PC_Name()
{
    const QString name = QSysInfo::machineHostName();
    return name.isEmpty() ? QStringLiteral("kein PC-Name") : name;
}
