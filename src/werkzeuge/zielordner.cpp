/*
 * Prepares the target folder for the data generator and returns an empty string on success or a
 * message ending in "Abbruch." on failure. A path that exists but is no folder is rejected, and a
 * missing folder is created together with its parents. An empty folder is accepted as it is, while
 * a non-empty one is refused unless ueberschreiben is set. With ueberschreiben, only the listed
 * generated files and the subfolders whose names are all digits are removed; everything else in
 * the folder stays.
 */
#include "werkzeuge/datenerzeuger.h"
#include "common/pfade.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
// Was der Erzeuger schreibt und was --ueberschreiben daher vorher entfernt. Programm, Hilfe,
// Logo, mh.ini und eigene Briefvorlagen bleiben.
const QStringList Erzeugte_Dateien{"anw.dat",     "gru.dat",         "mit.dat",   "kon.dat",       "lst.dat",
                                   "auf.dat",     "vor.dat",         "vor2.dat",  "kal.dat",       "risiken.txt",
                                   "krankheiten.txt", "essen.txt",   "ausfluege.txt", "texte/Elternbrief (Demo).rtf"};

bool nur_ziffern(const QString& name)
{
    // Built once and reused; matches names of one or more ASCII digits such as "17", but not "17a"
    // or an empty name.
    static const QRegularExpression ziffern(QStringLiteral("^[0-9]+$"));
    return ziffern.match(name).hasMatch();
}
} // namespace

QString Zielordner_vorbereiten(const QString& ordner, bool ueberschreiben)
{
    const QFileInfo info(ordner);
    if (info.exists() && !info.isDir())
        return QStringLiteral("%1 ist kein Ordner. Abbruch.").arg(Pfad_anzeigen(ordner));
    QDir dir(ordner);
    // A new folder has nothing to clean, so success is returned right after mkpath.
    if (!info.exists()) {
        if (!QDir().mkpath(ordner))
            return QStringLiteral("Ordner %1 kann nicht angelegt werden. Abbruch.").arg(Pfad_anzeigen(ordner));
        return {};
    }
    // Hidden and system entries are included, so a folder holding only a hidden file still counts
    // as not empty.
    const QStringList inhalt = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (inhalt.isEmpty())
        return {};
    if (!ueberschreiben)
        return QStringLiteral("Der Ordner %1 ist nicht leer. Abbruch.\n"
                              "Mit --ueberschreiben werden die Mondhaus-Daten darin ersetzt.")
            .arg(Pfad_anzeigen(ordner));
    // Names that are not present are skipped; the first failed removal aborts, and files removed
    // before it stay removed.
    for (const QString& name : Erzeugte_Dateien) {
        if (dir.exists(name) && !dir.remove(name))
            return QStringLiteral("%1 kann nicht entfernt werden. Abbruch.").arg(Pfad_anzeigen(dir.filePath(name)));
    }
    // Only digit-named subfolders are removed, together with their contents; other subfolders such
    // as texte remain, losing only the listed file inside them.
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!nur_ziffern(name))
            continue;
        QDir kind(dir.filePath(name));
        if (!kind.removeRecursively())
            return QStringLiteral("Kinderordner %1 kann nicht entfernt werden. Abbruch.")
                .arg(Pfad_anzeigen(dir.filePath(name)));
    }
    return {};
}
