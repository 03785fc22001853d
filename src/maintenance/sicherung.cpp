/*
 * Copies practice data between the working folder and a removable medium: picking the target
 * folder from a drive letter, backing up data and program parts, checking a backup before use, and
 * restoring it. The copy functions call the status callback with a path or pattern for each step.
 * Each function stops at the first failing step and returns false. Folder paths are built by plain
 * concatenation, so targets and sources are used as folders ending in a separator.
 */
#include "maintenance/sicherung.h"
#include "common/dateien.h"
#include "common/eingabe.h"
#include "common/meldungen.h"
#include "common/ordner.h"
#include "common/pfade.h"
#include "storage/laufwerke.h"
#include "platform/fehlercode.h"
#include "platform/programmdatei.h"
#include "storage/katalog.h"
#include "storage/kinderordner.h"

#include <QDir>
#include <cerrno>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>

namespace {
// Native separator. It is appended to folder names so they compare equal to the folder paths
// Adr_Ordner returns.
const QString Trenner = QDir::separator();

// Unterordner in Schreibweise des Systems, mit Trenner am Ende ("hilfe/bilder/")
QString unterordner(const QString& name) { return QDir::toNativeSeparators(name) + Trenner; }

// Nummern der Kinderordner in einem Ordner ("00001" …), aufsteigend. Ohne Lücken sind das
// 1 bis Anzahl der Zahlordner; fehlt einer, bleiben die dahinter trotzdem nicht zurück.
QList<int> kinderordner_in(const QString& ordner, int& fehler)
{
    // Only directory entries count. A name must parse to a positive number nr, and Adr_Ordner(nr)
    // must give back exactly that name plus the separator. So a folder "00007" is kept as 7, while
    // "7", "abc" or a plain file with a numeric name are dropped.
    QList<Ordnereintrag> eintraege;
    fehler = 0;
    QList<int> nummern;
    if (!Ordner_lesen(ordner, eintraege, fehler)) {
        // A listing that failed without an error number still reports ENOENT, so the caller always
        // sees the failure as nonzero.
        if (fehler == 0)
            fehler = ENOENT;
        return nummern;
    }
    for (const Ordnereintrag& e : eintraege) {
        if (!e.ziel_ordner)
            continue;
        bool ok = false;
        const int nr = e.name.toInt(&ok);
        if (ok && nr > 0 && Adr_Ordner(nr) == e.name + Trenner)
            nummern.append(nr);
    }
    // Sorted, because the order in which entries are listed is not relied on.
    std::sort(nummern.begin(), nummern.end());
    return nummern;
}

bool ist_buchstabe(QChar c)
{
    // ASCII letters only; umlauts or digits are not drive letters.
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}
} // namespace

// Asks again on an invalid letter or an unmapped drive. Cancelling the input or choosing C returns
// an empty string. Only the first character counts, so "g:" selects drive G.
QString Sicherungsordner_waehlen()
{
    QString antwort = QStringLiteral("g");
    for (;;) {
        if (!A_Eingabe_Vorgabe(QStringLiteral("Mobilen Datenträger einlegen in Laufwerk:"), QStringLiteral("Laufwerk"), antwort))
            return {};
        const QChar zeichen = antwort.isEmpty() ? QChar() : antwort.at(0);
        if (!ist_buchstabe(zeichen)) {
            A_Warnung(QStringLiteral("Laufwerk falsch!"));
            continue;
        }
        const QChar laufwerk = zeichen.toUpper();
        if (laufwerk == QLatin1Char('C')) {
            A_Warnung(QStringLiteral("Festplatte hier nicht erlaubt"));
            return {};
        }
        const QString wurzel = Laufwerk_Wurzel(laufwerk);
        if (wurzel.isEmpty()) {
            // wie ein ungültiger Buchstabe, aber mit dem fehlenden Eintrag
            A_Warnung(QStringLiteral("Laufwerk falsch!") + CR + QStringLiteral("In mh.ini fehlt der Eintrag ")
                      + Laufwerk_Eintrag(laufwerk) + QStringLiteral(" mit dem Ordner des Datenträgers (z. B. ")
                      + laufwerk + QStringLiteral("=/media/stick)."));
            continue;
        }
        // "mondhaus" plus the separator is appended directly to the drive's root folder, so a root
        // ending in a separator yields a folder one level below it.
        return wurzel + QStringLiteral("mondhaus") + Trenner;
    }
}

bool Daten_sichern(const QString& ziel, const Sicherungsstatus& status)
{
    const QString werk = A_Aktueller_Ordner();
    if (werk.isEmpty())
        return false;
    if (!A_Dateien_kopieren(true, QStringLiteral("*.dat"), werk, ziel))
        return false;
    status(werk + QStringLiteral("*.dat"));
    // Jeder vorhandene Kinderordner; im Arbeitsordner wird dabei nichts angelegt. Lässt sich
    // der Arbeitsordner nicht auflisten, wäre die Sicherung ohne Kinder: dann Abbruch.
    int fehler = 0;
    const QList<int> kinder = Kinder_Nummern(&fehler);
    if (fehler != 0) {
        A_Fehler(QStringLiteral("Die Kinderordner in ") + Pfad_anzeigen(werk) + QStringLiteral(" lassen sich nicht auflisten: ")
                 + Dateifehler_Text(Fehlercode_aus_errno(fehler, Zugriff::Lesen)) + CR + QStringLiteral("Die Sicherung ist unvollständig und wurde abgebrochen."));
        return false;
    }
    for (const int nr : kinder) {
        const QString kind = Adr_Ordner(nr);
        status(kind + QStringLiteral("*.*"));
        if (!A_Ordnerbaum_kopieren(werk + kind, ziel + kind, false, true))
            return false;
    }
    const QString texte = unterordner(QStringLiteral("texte"));
    // The texte folder is created in the target before its files are copied.
    if (!A_Ordner_anlegen(ziel + texte))
        return false;
    status(texte + QStringLiteral("*.rtf"));
    return A_Dateien_kopieren(true, QStringLiteral("*.rtf"), werk + texte, ziel + texte);
}

// Copies the program file, mh.ini, the logo and *.txt into the target, then the hilfe and
// hilfe/bilder folders. Each folder is created in the target before its files are copied.
bool Programmteile_sichern(const QString& ziel, const Sicherungsstatus& status)
{
    const QString werk = A_Aktueller_Ordner();
    if (werk.isEmpty())
        return false;
    for (const QString& muster : {Programmdateiname, QStringLiteral("mh.ini"), QStringLiteral("mh_logo.jpg"), QStringLiteral("*.txt")}) {
        status(muster);
        if (!A_Dateien_kopieren(true, muster, werk, ziel))
            return false;
    }
    for (const QString& name : {QStringLiteral("hilfe"), QStringLiteral("hilfe/bilder")}) {
        const QString ordner = unterordner(name);
        status(ordner + QStringLiteral("*.*"));
        if (!A_Ordner_anlegen(ziel + ordner) || !A_Dateien_kopieren(true, QStringLiteral("*.*"), werk + ordner, ziel + ordner))
            return false;
    }
    return true;
}

// Rejects a missing backup file. If the local adr.dat of child 1 has no valid time, the copy is
// accepted without asking. Otherwise the user confirms after seeing both times. A backup at least
// as new as the local data is then accepted. If the local data is newer, a warning follows and two
// further confirmations are needed.
bool Sicherung_pruefen(const QString& datei)
{
    if (!QFileInfo(Pfad_intern(datei)).isFile()) {
        A_Fehler(Pfad_anzeigen(datei) + QStringLiteral(" auf Datenträger nicht vorhanden!") + CR
                 + QStringLiteral("Daher kann es sich um keine gültige MONDHAUS-Sicherung handeln."));
        return false;
    }
    const QDateTime hier = A_Dateizeit(Adr_Ordner(1) + QStringLiteral("adr.dat"));
    if (!hier.isValid())
        return true;
    const QDateTime dort = A_Dateizeit(datei);
    const QLocale ort;
    if (!A_Abfrage(QStringLiteral("Letzter Stand der Bearbeitung auf dem Datenträger: ") + ort.toString(dort, QLocale::ShortFormat)
                   + CR + QStringLiteral("Letzter Stand der Bearbeitung auf der Festplatte: ")
                   + ort.toString(hier, QLocale::ShortFormat) + CR
                   + QStringLiteral("Sind Sie sicher, daß Sie die Praxisdaten jetzt übertragen wollen?")))
        return false;
    if (hier <= dort)
        return true;
    A_Warnung(QStringLiteral("Die Sicherung ist ÄLTER (") + ort.toString(dort.date(), QLocale::ShortFormat)
              + QStringLiteral(") als Ihre aktuellen Praxisdaten!"));
    return A_Abfrage(QStringLiteral("Von einem Überschreiben ist dringend abzuraten!") + CR + CR
                     + QStringLiteral("Wollen Sie dennoch Ihre Praxisdaten") + CR
                     + QStringLiteral("mit diesen alten Daten überschreiben?"))
        && A_Abfrage(QStringLiteral("Sind Sie wirklich GANZ sicher ??"));
}

// Restores the child folders first, then texte, hilfe and hilfe/bilder, and last the *.dat files,
// mh.ini, the logo and *.txt. Both status calls come before any copying.
bool Sicherung_zurueckspielen(const QString& quelle, const Sicherungsstatus& status)
{
    const QString werk = A_Aktueller_Ordner();
    if (werk.isEmpty())
        return false;
    status(quelle);
    status(quelle + QStringLiteral("*.dat"));
    // Kinderordner der Sicherung auf die gleichnamigen; höhere Nummern hier bleiben, wie sie sind.
    int fehler = 0;
    // Lists the children in the backup, not the local folder, so only folders present in the
    // backup are restored.
    const QList<int> kinder = kinderordner_in(quelle, fehler);
    if (fehler != 0) {
        A_Fehler(QStringLiteral("Die Kinderordner in ") + Pfad_anzeigen(quelle) + QStringLiteral(" lassen sich nicht auflisten: ")
                 + Dateifehler_Text(Fehlercode_aus_errno(fehler, Zugriff::Lesen)) + CR + QStringLiteral("Es wurde nichts zurückgespeichert."));
        return false;
    }
    for (const int nr : kinder) {
        const QString kind = Adr_Ordner(nr);
        // Each local child folder is created before its tree is copied into it.
        if (!A_Ordner_anlegen(werk + kind))
            return false;
        status(quelle + kind + QStringLiteral("*.*"));
        if (!A_Ordnerbaum_kopieren(quelle + kind, werk + kind, false, true))
            return false;
    }
    // Eine Teilsicherung hat keinen Ordner hilfe: dort endet das Rückspeichern (vor den *.dat).
    for (const QString& name : {QStringLiteral("texte"), QStringLiteral("hilfe"), QStringLiteral("hilfe/bilder")}) {
        const QString ordner = unterordner(name);
        status(quelle + ordner);
        if (!A_Ordner_anlegen(werk + ordner) || !A_Dateien_kopieren(false, QStringLiteral("*.*"), werk + ordner, quelle + ordner))
            return false;
    }
    for (const QString& muster : {QStringLiteral("*.dat"), QStringLiteral("mh.ini"), QStringLiteral("mh_logo.jpg"), QStringLiteral("*.txt")}) {
        status(quelle + muster);
        if (!A_Dateien_kopieren(false, muster, werk, quelle))
            return false;
    }
    return true;
}
