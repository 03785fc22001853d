/*
 * Gives each test a fresh temporary work folder as the current directory, with files, counters and
 * print state reset, and undoes this on destruction. Because ui is a member, every Testumgebung
 * also installs the scripted service. The helpers write and read files, build a program file with
 * a version marker, lock a folder with chattr and write one child's record.
 */
#include "testumgebung.h"
#include "printing/druck.h"
#include "common/datum.h"
#include "printing/schriften.h"
#include "people/kinddatei.h"
#include "platform/programmdatei.h"
#include "storage/saetze.h"
#include "shell/start.h"
#include "storage/katalog.h"
#include "storage/kinderindex.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTest>

// Members are built before this body runs: ui first, which installs the scripted service, then
// dir_, which already exists when it becomes current.
Testumgebung::Testumgebung() : vorher_(QDir::currentPath())
{
    Alle_Dateien_zuruecksetzen();
    Kinder_Index().zuruecksetzen();
    Startzustand_setzen();
    Druck_zuruecksetzen();
    Druckverzeichnis_zuruecksetzen();
    QDir::setCurrent(dir_.path());
}

// Resets again, also restoring the date, and leaves the work folder before dir_ is destroyed after
// this body and deletes it.
Testumgebung::~Testumgebung()
{
    Alle_Dateien_zuruecksetzen();
    Kinder_Index().zuruecksetzen();
    Startzustand_setzen();
    Druck_zuruecksetzen();
    Druckverzeichnis_zuruecksetzen();
    Heute_zuruecksetzen();
    QDir::setCurrent(vorher_);
}

void Datei_schreiben(const QString& name, const QByteArray& inhalt)
{
    QFile f(name);
    // QVERIFY2 and QCOMPARE return from this function on failure; the calling test keeps running
    // unless it checks QTest::currentTestFailed.
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(name));
    QCOMPARE(f.write(inhalt), inhalt.size());
}

QByteArray Datei_lesen(const QString& name)
{
    QFile f(name);
    // A missing or unreadable file reads as empty, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void Programmdatei_anlegen(const QString& version)
{
    // Marke mitten in sonstigen Bytes, wie in einer echten Programmdatei
    QByteArray inhalt(300, '\x7f');
    // Layout: 300 filler bytes, the marker with the version, one zero byte, then 200 more bytes.
    inhalt += QByteArray("MHVER") + "SION=" + version.toLatin1();
    inhalt += QByteArray(1, '\0') + QByteArray(200, 'x');
    Datei_schreiben(Programmdateiname, inhalt);
}

bool Ordner_schreibschutz(const QString& pfad, bool an)
{
    QProcess chattr;
    // +i sets and -i clears the immutable flag; a timeout, a crash or a nonzero exit code gives
    // false.
    chattr.start(QStringLiteral("chattr"), {an ? QStringLiteral("+i") : QStringLiteral("-i"), pfad});
    if (!chattr.waitForFinished(10000) || chattr.exitStatus() != QProcess::NormalExit || chattr.exitCode() != 0)
        return false;
    if (!an)
        return true;
    // Greift der Schutz wirklich?
    QFile probe(pfad + QStringLiteral("/.probe"));
    // If a file can still be created, the flag has no effect here, so the probe is removed, the
    // flag cleared and false returned.
    if (probe.open(QIODevice::WriteOnly)) {
        probe.close();
        probe.remove();
        Ordner_schreibschutz(pfad, false);
        return false;
    }
    return true;
}

void Kind_schreiben(int nr, const QString& vor, const QString& nach, const QString& gruppe, int eintragung,
                    int gebdatum)
{
    TAdrRec k = TAdrRec::leer();
    Adr_Initialisieren(k);
    k.VorName = vor;
    k.NachName = nach;
    k.Gruppe = gruppe;
    k.Eintragung = eintragung;
    k.GebDatum = gebdatum;
    // Each call opens the child's file for writing and closes it after the single write.
    QVERIFY(Adr_Open_RW(nr));
    QVERIFY(Adr_Schreiben(nr, k));
    Adr_Close();
}

void Testprogramm_einrichten()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Druckschriften_einsetzen();
}
