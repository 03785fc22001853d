/*
 * Works on single folders with POSIX calls (getcwd, chdir, stat, mkdir, rmdir). Paths pass through
 * Pfad_system, so either separator is accepted. Failures are reported here with German texts
 * through A_Fehler. Only A_Ordner_wechseln changes the current folder; the other functions check
 * or act without moving it.
 */
#include "common/ordner.h"
#include "common/meldungen.h"
#include "common/pfade.h"
#include "common/texte.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

QString A_Aktueller_Ordner()
{
    // getcwd meldet auch einen gelöschten aktuellen Ordner; QDir::currentPath verschwiege ihn
    char* roh = ::getcwd(nullptr, 0);
    if (!roh) {
        A_Fehler(QStringLiteral("Aktuelles Laufwerk: Fehler beim Lesen!"));
        // kein "\" als Ersatz: das wäre die Wurzel des Laufwerks
        return {};
    }
    QString ordner = QDir::toNativeSeparators(QFile::decodeName(roh));
    std::free(roh);
    // A trailing separator lets callers append a file name directly; the root "/" already ends
    // with one and is left as is.
    if (!ordner.endsWith(QDir::separator()))
        ordner += QDir::separator();
    return ordner;
}

bool A_Ordner_wechseln(const QString& pfad)
{
    // An empty path is treated as a failure and never reaches chdir, so it falls through to the
    // error message.
    if (!pfad.isEmpty() && ::chdir(Pfad_system(pfad).constData()) == 0)
        return true;
    QString text = QStringLiteral("Wechseln zu Ordner ") + Pfad_anzeigen(pfad) + QStringLiteral(" gescheitert!");
    // Laufwerkspfad "X:\": vermutlich ein nicht angeschlossener Datenträger
    if (pfad.size() >= 3 && pfad[1] == QLatin1Char(':') && (pfad[2] == QLatin1Char('\\') || pfad[2] == QLatin1Char('/')))
        text += CR + QStringLiteral("Überprüfen Sie, ob der Datenträger ") + pfad[0]
              + QStringLiteral(" korrekt angeschlossen ist.");
    A_Fehler(text);
    return false;
}

bool A_Ordner_existiert(const QString& pfad)
{
    if (pfad.isEmpty())
        return false;
    const QByteArray name = Pfad_system(pfad);
    struct stat st;
    // The path counts only if it is a folder the process may enter (execute permission), which is
    // what chdir needs. A plain file of that name gives false.
    return ::stat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode) && ::access(name.constData(), X_OK) == 0;
}

bool A_Ordner_anlegen(const QString& pfad)
{
    if (A_Ordner_existiert(pfad))
        return true;
    if (::mkdir(Pfad_system(pfad).constData(), 0777) != 0) {
        const int code = Dateifehler_Code(errno);
        A_Fehler(QStringLiteral("Ordner ") + Pfad_anzeigen(pfad) + QStringLiteral(" kann nicht angelegt werden!") + CR
                 + Dateifehler_Text(code));
        return false;
    }
    return true;
}

bool A_Ordner_entfernen(bool melden, const QString& pfad)
{
    if (::rmdir(Pfad_system(pfad).constData()) == 0)
        return true;
    // Without melden, even a failed removal returns true, so the caller cannot tell it apart from
    // success.
    if (!melden)
        return true;
    A_Fehler(QStringLiteral("Fehler beim Löschen des Ordners ") + Pfad_anzeigen(pfad));
    return false;
}

int A_Zahlordner_zaehlen(const QString& ordner, int modus)
{
    if (modus != 1)
        return 0;
    QList<Ordnereintrag> eintraege;
    int fehler = 0;
    if (!Ordner_lesen(ordner, eintraege, fehler))
        return 0;
    int anzahl = 0;
    for (const Ordnereintrag& e : eintraege)
        if (e.ziel_ordner && !e.name.isEmpty() && A_Nur_Ziffern(e.name))
            ++anzahl;
    return anzahl;
}
