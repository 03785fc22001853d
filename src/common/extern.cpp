/*
 * Connects the program to the web browser, to files opened with their associated program, and to
 * line-based text files. Browser requests pass a scheme filter, then start the browser found by
 * the services with the address as its only argument, or fall back to url_oeffnen.
 * A_Datei_anzeigen maps its outcome onto numeric result codes whose texts come from
 * A_ShellExecute_Text, with values above 32 meaning success. Lists are written through Neue_Datei
 * (anfangen, schreiben, then abschliessen or verwerfen) and read back with CR, LF and CR LF each
 * ending a line.
 */
#include "common/extern.h"
#include "platform/neuedatei.h"
#include "common/meldungen.h"
#include "common/oberflaeche.h"
#include "common/pfade.h"
#include "common/texte.h"
#include "platform/fehlercode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <cerrno>

QString Browser_Befehl_saeubern(QString befehl)
{
    // Doubled quotes collapse repeatedly. A quoted text such as `""/usr/bin/b"" %u` becomes
    // `"/usr/bin/b" %u` and then, after the leading quote is dropped and the text is cut at the
    // next one, `/usr/bin/b`.
    while (befehl.contains(QStringLiteral("\"\"")))
        befehl.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    if (befehl.contains(QLatin1Char('"'))) {
        if (befehl.startsWith(QLatin1Char('"')))
            befehl.remove(0, 1);
        const qsizetype ende = befehl.indexOf(QLatin1Char('"'));
        if (ende >= 0)
            befehl.truncate(ende);
    } else {
        // Ohne Anführungszeichen endet das Programm am ersten Leerzeichen (Desktop-Einträge)
        const qsizetype ende = befehl.indexOf(QLatin1Char(' '));
        if (ende >= 0)
            befehl.truncate(ende);
    }
    befehl.remove(QLatin1Char('"'));
    return befehl.trimmed();
}

bool A_Browser_ermitteln(QString& ordner, QString& programm)
{
    // Die Suche fragt das System (und wartet auf es): sie gehört zu den Oberflächendiensten,
    // damit Tests nicht vom Rechner abhängen.
    return Dienste().browser_ermitteln(ordner, programm);
}

void A_Im_Browser_oeffnen(const QString& adresse, const QString& anhang)
{
    QString ziel = adresse;
    if (!anhang.trimmed().isEmpty())
        ziel += anhang;
    // Die Adresse wird ein Argument des Browsers: nur Web- und Dateiadressen, nie ein Schalter
    const QString schema = QUrl(ziel).scheme().toLower();
    if (ziel.startsWith(QLatin1Char('-'))
        || (schema != QLatin1String("http") && schema != QLatin1String("https") && schema != QLatin1String("file")))
        return;
    QString ordner, programm;
    // Den Browser selbst starten, damit ein Anker wie "#reko" Teil der Adresse bleibt
    if (A_Browser_ermitteln(ordner, programm)) {
        Dienste().programm_starten(ordner + programm, {ziel});
        return;
    }
    // Used when no browser could be determined; the address goes to the services as a QUrl.
    Dienste().url_oeffnen(QUrl(ziel));
}

QString Hilfeseite_Adresse(const QString& seite)
{
    // Built from the working directory at call time. A "#" inside seite would become part of the
    // file path, which is why a jump mark must be passed separately as anhang.
    return QUrl::fromLocalFile(QDir::currentPath() + QStringLiteral("/hilfe/") + seite).toString();
}

QString A_ShellExecute_Text(int code)
{
    switch (code) {
    case 0: return QStringLiteral("The operating system is out of memory or resources");
    case 2: return QStringLiteral("Datei nicht gefunden");
    case 3: return QStringLiteral("The specified path was not found.");
    case 5: return QStringLiteral("The operating system denied access to the specified file.");
    case 8: return QStringLiteral("There was not enough memory to complete the operation.");
    case 11: return QStringLiteral("The .exe file is invalid (non-Win32 .exe or error in .exe image).");
    case 26: return QStringLiteral("A sharing violation occurred.");
    case 27: return QStringLiteral("The file name association is incomplete or invalid.");
    case 31:
        // clang-format off
        return QStringLiteral("There is no application associated with the given file name extension. This error will also be returned if you attempt to print a file that is not printable.");
        // clang-format on
    default:
        // Codes above 32 count as success and give an empty text; other unlisted codes, negatives
        // included, get a generic text with the number.
        if (code > 32)
            return {};
        return QStringLiteral("Fehler ") + QString::number(code) + QStringLiteral(" beim Ausführen von ShellExecute");
    }
}

bool A_Datei_anzeigen(const QString& pfad)
{
    const QFileInfo info(Pfad_intern(pfad)); // gespeicherte Pfade tragen oft "\\"
    // 33 stands for success; only a missing file (2) or a failed open (31) replaces it, so code is
    // always one of these three values.
    int code = 33;
    if (!info.exists())
        code = 2;
    else if (!Dienste().url_oeffnen(QUrl::fromLocalFile(info.absoluteFilePath())))
        code = 31;
    if (code > 32)
        return true;
    if (code == 31)
        A_Warnung(QStringLiteral("Für die Anzeige von ") + pfad
                  + QStringLiteral(" wird ein PDF-Reader benötigt, z.B. der Acrobat Reader.") + CR
                  + QStringLiteral("Sie können die gewünschte Datei auch direkt im Prüfmodul unter \"Ansicht\" anzeigen lassen und ggf. auch ausdrucken."));
    else if (code == 2)
        A_Warnung(QStringLiteral("Datei ") + pfad + QStringLiteral(" nicht gefunden."));
    else
        A_Warnung(A_ShellExecute_Text(code));
    return false;
}

bool A_Stringlist_to_File(const QStringList& liste, const QString& datei)
{
    // Neue Datei schreiben und erst am Ende über die alte setzen: nie eine halbe Liste
    Neue_Datei ziel(datei);
    if (ziel.anfangen() != 0) {
        A_Warnung(QStringLiteral("A_Stringlist_to_File: Fehler beim Anlegen von ") + datei);
        return false;
    }
    QByteArray inhalt;
    // Every line, the last included, is encoded as UTF-8 and ends with CR LF; an empty list gives
    // an empty file.
    for (const QString& zeile : liste)
        inhalt += zeile.toUtf8() + "\r\n";
    if (ziel.schreiben(inhalt) != 0) {
        // A failed write calls verwerfen before warning, so abschliessen is never reached with
        // partial content.
        ziel.verwerfen();
        A_Warnung(QStringLiteral("A_Stringlist_to_File: Fehler beim Schreiben von ") + datei);
        return false;
    }
    if (ziel.abschliessen() != 0) {
        A_Warnung(QStringLiteral("A_Stringlist_to_File: Fehler beim Schließen von ") + datei);
        return false;
    }
    return true;
}

int A_Textfile_to_Stringlist(const QString& datei, QStringList& liste)
{
    QFile quelle(datei);
    // Directories are rejected explicitly, with the same warning as a missing file.
    if (QFileInfo(datei).isDir() || !quelle.open(QIODevice::ReadOnly)) {
        A_Warnung(QStringLiteral("A_File_to_Stringlist: Datei ") + datei + QStringLiteral(" nicht gefunden/nicht lesbar!"));
        return -1;
    }
    const QByteArray roh = quelle.readAll();
    // The read error is noted here, but the text is still split into liste before -1 is returned,
    // so the caller may see partial lines.
    const bool lesefehler = quelle.error() != QFileDevice::NoError;
    const QString text = Text_aus_Datei(roh);
    liste.clear();
    qsizetype anfang = 0;
    // Example: "a\r\nb\n\nc" gives a, b, an empty line, c. A final line break adds no empty last
    // line, and an empty file gives 0.
    while (anfang < text.size()) {
        qsizetype ende = anfang;
        while (ende < text.size() && text[ende] != QLatin1Char('\n') && text[ende] != QLatin1Char('\r'))
            ++ende;
        liste << text.mid(anfang, ende - anfang);
        if (ende < text.size() && text[ende] == QLatin1Char('\r') && ende + 1 < text.size()
            && text[ende + 1] == QLatin1Char('\n'))
            ++ende;
        anfang = ende + 1;
    }
    if (lesefehler) {
        A_Warnung(QStringLiteral("A_Stringlist_to_File: Fehler beim Lesen von ") + datei);
        return -1;
    }
    return int(liste.size());
}
