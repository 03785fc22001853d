/*
 * Sets up one Qt application per process, with a German locale, the silent service object and a
 * temporary work folder shared by all runs. It also provides helpers to clear that folder between
 * runs, to split one input into several file contents and to write those contents. Fuzz_einrichten
 * must run before Fuzz_Ordner, Im_Arbeitsordner or Fuzz_Ordner_leeren, because they dereference
 * the folder pointer it creates. Every failure aborts the process.
 */
#include "fuzzhilfe.h"

#include "people/kinddatei.h"
#include "shell/start.h"
#include "storage/katalog.h"
#include "storage/kinderindex.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {
// Created in Fuzz_einrichten and deleted by the atexit handler, which also removes the folder from
// disk. It is null before setup.
QTemporaryDir* ordner = nullptr;
}

void Fuzz_Fehler(const char* text)
{
    std::fprintf(stderr, "Fehler: %s\n", text);
    std::abort();
}

FuzzOberflaeche& Fuzz_einrichten(bool gui)
{
    // Static, so the returned reference stays valid for the whole process and each call returns
    // the same object. Once an application exists, a later call with another gui flag changes
    // nothing.
    static FuzzOberflaeche dienste;
    if (QCoreApplication::instance() == nullptr) {
        // The application keeps referring to argc and argv, so both must outlive it, which static
        // storage guarantees.
        static int argc = 1;
        static char name[] = "mh-fuzz";
        static char* argv[] = {name, nullptr};
        if (gui) {
            // Must be set before QGuiApplication is constructed, because the platform plugin is
            // chosen during construction.
            qputenv("QT_QPA_PLATFORM", "offscreen");
            // Never deleted; the application lives until the process ends.
            new QGuiApplication(argc, argv);
        } else {
            new QCoreApplication(argc, argv);
        }
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Dienste_setzen(&dienste);
        // Im Arbeitsspeicher, wenn es geht: die Ziele schreiben sicher (fsync) und sollen schnell sein
        const QString basis = QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        // QTemporaryDir replaces XXXXXX with a unique suffix.
        ordner = new QTemporaryDir(basis + QStringLiteral("/mh-fuzz-XXXXXX"));
        if (!ordner->isValid()) {
            std::fprintf(stderr, "Kein Arbeitsordner für das Fuzzing\n");
            std::abort();
        }
        // Der Ordner verschwindet auch, wenn libFuzzer den Prozess mit exit() beendet
        std::atexit([] { delete ordner; ordner = nullptr; });
    }
    return dienste;
}

// Dereferences ordner unchecked, so Fuzz_einrichten must have run first.
QString Fuzz_Ordner() { return ordner->path(); }

Im_Arbeitsordner::Im_Arbeitsordner() : vorher_(QDir::currentPath())
{
    if (!QDir::setCurrent(ordner->path()))
        Fuzz_Fehler("Arbeitsordner nicht erreichbar");
}

Im_Arbeitsordner::~Im_Arbeitsordner() { QDir::setCurrent(vorher_); }

void Fuzz_Ordner_leeren()
{
    // Module state is reset first, then every entry is removed, hidden ones included.
    Alle_Dateien_zuruecksetzen();
    Kinder_Index().zuruecksetzen();
    Startzustand_setzen();
    QDir d(ordner->path());
    const QFileInfoList eintraege = d.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& e : eintraege) {
        // A link to a folder is removed as a link; recursing into it would delete files outside
        // the work folder.
        if (e.isDir() && !e.isSymLink())
            QDir(e.filePath()).removeRecursively();
        else
            QFile::remove(e.filePath());
    }
}

// Example with max 3 and A~~MHDATEI~~B~~MHDATEI~~C~~MHDATEI~~D: A and B are cut off, the loop
// stops at two parts, and the last part keeps C~~MHDATEI~~D. Without a separator, or with max of 1
// or less, the whole input is one part. The list is never empty; an empty input gives one empty
// part.
QList<QByteArray> Fuzz_Teile(const std::uint8_t* daten, std::size_t groesse, int max)
{
    // fromRawData does not copy. The parts below are built from pointer and length and own their
    // bytes, so they outlive daten.
    const QByteArray alles = QByteArray::fromRawData(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    const QByteArray trenner(Fuzz_Trenner);
    QList<QByteArray> teile;
    qsizetype von = 0;
    while (teile.size() < max - 1) {
        const qsizetype bei = alles.indexOf(trenner, von);
        if (bei < 0)
            break;
        teile << QByteArray(alles.constData() + von, bei - von);
        von = bei + trenner.size();
    }
    teile << QByteArray(alles.constData() + von, alles.size() - von);
    return teile;
}

void Fuzz_Datei_schreiben(const QString& name, const QByteArray& inhalt)
{
    // Parent folders are created only for a slash after position 0, e.g. "a/b/c" creates a/b
    // first.
    const qsizetype schnitt = name.lastIndexOf(QLatin1Char('/'));
    if (schnitt > 0)
        QDir().mkpath(name.left(schnitt));
    QFile f(name);
    // A short write counts as a failure too.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(inhalt) != inhalt.size()) {
        std::fprintf(stderr, "Kann %s nicht schreiben\n", qPrintable(name));
        std::abort();
    }
}
