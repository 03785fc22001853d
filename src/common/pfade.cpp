/*
 * Converts paths stored with "\" into POSIX paths and matches Windows-style wildcards. It also
 * reads file attributes and folder listings through lstat, stat and readdir. Every path goes
 * through Pfad_intern first, so display names and system names differ only in separator and
 * encoding. Folder listings come back sorted by name and keep link information, so callers can
 * avoid following links. Dateifehler_Code maps errno to the program's own error codes.
 */
#include "common/pfade.h"
#include "platform/fehlercode.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>

QString Pfad_intern(const QString& pfad)
{
    QString p = pfad;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

QString Pfad_anzeigen(const QString& pfad) { return QDir::toNativeSeparators(Pfad_intern(pfad)); }

QByteArray Pfad_system(const QString& pfad) { return QFile::encodeName(Pfad_intern(pfad)); }

bool Pfad_endet_mit_trenner(const QString& pfad)
{
    return pfad.endsWith(QLatin1Char('\\')) || pfad.endsWith(QLatin1Char('/'));
}

QString Ordnerpfad(const QString& pfad)
{
    const QString p = Pfad_intern(pfad);
    if (p.isEmpty() || p.endsWith(QLatin1Char('/')))
        return p;
    return p + QLatin1Char('/');
}

bool Muster_passt(const QString& muster, const QString& name)
{
    if (muster == QLatin1String("*.*") || muster == QLatin1String("*"))
        return true;
    // Vergleich mit Rücksprung zum letzten "*": linear genug für Dateinamen
    qsizetype m = 0, n = 0, stern = -1, merke = 0;
    while (n < name.size()) {
        if (m < muster.size() && muster[m] == QLatin1Char('*')) {
            stern = m++;
            merke = n;
        } else if (m < muster.size()
                   && (muster[m] == QLatin1Char('?') || muster[m].toCaseFolded() == name[n].toCaseFolded())) {
            ++m;
            ++n;
        } else if (stern >= 0) {
            m = stern + 1;
            n = ++merke;
        } else {
            return false;
        }
    }
    // Trailing stars match an empty rest, so "abc*" matches "abc".
    while (m < muster.size() && muster[m] == QLatin1Char('*'))
        ++m;
    return m == muster.size();
}

namespace {
// Letzter Namensteil eines Pfads (ohne abschließende Trenner)
QString letzter_teil(const QString& pfad)
{
    QString p = Pfad_intern(pfad);
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    const qsizetype i = p.lastIndexOf(QLatin1Char('/'));
    return i < 0 ? p : p.mid(i + 1);
}
} // namespace

Dateimerkmale Dateimerkmale_lesen(const QString& pfad)
{
    Dateimerkmale m;
    if (pfad.isEmpty())
        return m;
    struct stat st;
    // lstat describes a link itself, so ordner stays false for a link that points to a folder.
    if (::lstat(Pfad_system(pfad).constData(), &st) != 0) {
        // fehlt (auch: ein Teil des Wegs ist kein Ordner) ist kein Lesefehler
        if (errno != ENOENT && errno != ENOTDIR)
            m.fehler = errno;
        return m;
    }
    m.vorhanden = true;
    m.verknuepfung = S_ISLNK(st.st_mode);
    m.ordner = S_ISDIR(st.st_mode);
    // Verknüpfungen selbst haben keine eigenen Rechte; maßgeblich ist ihr Ziel
    if (m.verknuepfung) {
        struct stat ziel;
        if (::stat(Pfad_system(pfad).constData(), &ziel) == 0)
            m.schreibgeschuetzt = (ziel.st_mode & S_IWUSR) == 0;
    } else {
        m.schreibgeschuetzt = (st.st_mode & S_IWUSR) == 0;
    }
    const QString name = letzter_teil(pfad);
    // "." and ".." are excluded, so for the path "x/.." the last part ".." gives versteckt false.
    m.versteckt = name.startsWith(QLatin1Char('.')) && name != QLatin1String(".") && name != QLatin1String("..");
    m.systemdatei = false;
    return m;
}

bool Ordner_lesen(const QString& ordner, QList<Ordnereintrag>& eintraege, int& fehler)
{
    eintraege.clear();
    fehler = 0;
    const QString basis = Ordnerpfad(ordner);
    // An empty folder path reads the current folder.
    const QByteArray name = Pfad_system(basis.isEmpty() ? QStringLiteral(".") : basis);
    DIR* d = ::opendir(name.constData());
    if (!d) {
        fehler = errno;
        return false;
    }
    // errno is reset before each readdir, so a nonzero value after the loop means a read error
    // rather than the end of the list.
    errno = 0;
    while (const dirent* e = ::readdir(d)) {
        const QByteArray roh(e->d_name);
        if (roh == "." || roh == "..")
            continue;
        Ordnereintrag eintrag;
        eintrag.name = QFile::decodeName(roh);
        // Die Art steht meist schon in der Auflistung: nur Verknüpfungen und Unbekanntes
        // kosten eine Nachfrage (auf einem Netzlaufwerk je ein Weg über das Netz)
        if (e->d_type == DT_DIR) {
            eintrag.ordner = eintrag.ziel_ordner = true;
        } else if (e->d_type != DT_UNKNOWN && e->d_type != DT_LNK) {
            // Datei, Gerät, Rohr: nichts davon ist ein Ordner
        } else {
            struct stat st;
            const QByteArray voll = name + (name.endsWith('/') ? "" : "/") + roh;
            if (::lstat(voll.constData(), &st) == 0) {
                eintrag.verknuepfung = S_ISLNK(st.st_mode);
                eintrag.ordner = S_ISDIR(st.st_mode);
                eintrag.ziel_ordner = eintrag.ordner;
                // For links, a second stat follows the link to see whether its target is a folder;
                // a dangling link keeps ziel_ordner false.
                if (eintrag.verknuepfung && ::stat(voll.constData(), &st) == 0)
                    eintrag.ziel_ordner = S_ISDIR(st.st_mode);
            }
        }
        eintraege.append(eintrag);
        errno = 0;
    }
    fehler = errno;
    ::closedir(d);
    // QString's operator< compares UTF-16 code units with case, so "B" sorts before "a".
    std::sort(eintraege.begin(), eintraege.end(),
              [](const Ordnereintrag& a, const Ordnereintrag& b) { return a.name < b.name; });
    return fehler == 0;
}

int Dateifehler_Code(int fehler, Zugriff zugriff)
{
    // EISDIR (21) fiele sonst auf den Text "kein Datenträger im Laufwerk"
    if (fehler == EISDIR)
        return 5;
    return Fehlercode_aus_errno(fehler, zugriff);
}
