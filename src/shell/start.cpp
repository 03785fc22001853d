/*
 * Carries out the window-free steps of program start: resetting state, creating missing data
 * files, reading and checking the program version against the data version, reading printer
 * settings from mh.ini, opening each shared data file once, creating the text lists and checking
 * the login password. The functions share program-wide globals such as AdminModus, Anwender,
 * DruckerName and the version numbers. Version_pruefen fills the program version numbers through
 * Version_zerlegen, and Anmeldung_pruefen compares against the passwords already held in Anwender.
 * Failures are shown as messages and, where a result is returned, also come back as false.
 */
#include "shell/start.h"
#include "common/dateien.h"
#include "common/meldungen.h"
#include "common/ordner.h"
#include "platform/programmdatei.h"
#include "platform/rohdatei.h"
#include "storage/ini.h"
#include "storage/katalog.h"
#include "storage/passwort.h"
#include "storage/saetze.h"

#include <QFileInfo>

void Startzustand_setzen()
{
    Programmzustand_zuruecksetzen();
    Anwender = TAnwRec::leer();
}

void Datendateien_anlegen()
{
    static const char* const namen[] = {"anw.dat", "gru.dat", "mit.dat", "kon.dat", "lst.dat",
                                        "auf.dat", "vor.dat", "vor2.dat", "kal.dat"};
    for (const char* n : namen) {
        const QString name = QString::fromLatin1(n);
        if (QFileInfo::exists(name))
            continue;
        // Return codes 0 and 183 pass silently; any other code is reported, and the loop continues
        // with the next name.
        const int code = Rohdatei::anlegen(name);
        if (code != 0 && code != 183)
            A_Fehler(name + QStringLiteral(" Fehler beim Anlegen!"));
    }
}

QString Programmversion_lesen()
{
    return A_Programmversion(Programmdateiname);
}

namespace {
int ganze_zahl(const QString& teil)
{
    bool ok = false;
    const int n = teil.toInt(&ok);
    // Example: "12" gives 12, while "x" or an empty part gives -1.
    return ok && !teil.isEmpty() ? n : -1;
}
} // namespace

void Version_zerlegen(const QString& text, int& haupt, int& neben)
{
    const qsizetype punkt = text.indexOf(QLatin1Char('.'));
    if (punkt < 0) {
        haupt = -1;
        neben = -1;
        return;
    }
    haupt = ganze_zahl(text.left(punkt));
    const QString rest = text.mid(punkt + 1);
    const qsizetype punkt2 = rest.indexOf(QLatin1Char('.'));
    neben = punkt2 < 0 ? -1 : ganze_zahl(rest.left(punkt2));
}

bool Version_pruefen(const QString& versionstext)
{
    // The globals are written even on a mismatch, so the error message below shows the parsed
    // numbers.
    Version_zerlegen(versionstext, ProgrammVersionHaupt, ProgrammVersionNeben);
    if (ProgrammVersionHaupt == DatenVersionHaupt && ProgrammVersionNeben == DatenVersionNeben)
        return true;
    A_Fehler(QStringLiteral("Programmversion ") + QString::number(ProgrammVersionHaupt) + QLatin1Char('.')
             + QString::number(ProgrammVersionNeben) + QStringLiteral(" stimmt nicht mit Datenversion ")
             + QString::number(DatenVersionHaupt) + QLatin1Char('.') + QString::number(DatenVersionNeben)
             + QStringLiteral(" überein. Abbruch.") + CR + QStringLiteral("Wenden Sie sich an den Softwareanbieter!"));
    // Ohne Programmdatei im Ordner wurde Mondhaus meist von anderswo gestartet: sagen, wie es richtig geht
    if (versionstext == QStringLiteral("0.0.0.0"))
        A_Info(QStringLiteral("Mondhaus muss in seinem Arbeitsordner gestartet werden. Starten Sie es über das "
                              "Startmenü oder mit dem Befehl „mondhaus“ (bei Bedarf mit dem Arbeitsordner, "
                              "z. B. „mondhaus /mnt/kita“)."));
    return false;
}

void Konfiguration_lesen()
{
    const QString ini = QStringLiteral("mh.ini");
    const QString abschnitt = QStringLiteral("Allgemein");
    QString wert;
    // Only the success of this read matters; the Dir value itself is overwritten by the next
    // reads.
    if (!Ini_Text_Lesen(ini, abschnitt, QStringLiteral("Dir"), wert)) {
        A_Fehler(QStringLiteral("mh.ini Lesefehler oder nicht gefunden!"));
        return;
    }
    Ini_Text_Lesen(ini, abschnitt, QStringLiteral("Drucker"), wert);
    // The printer name is cut to at most 255 characters.
    DruckerName = wert.left(255);
    Ini_Text_Lesen(ini, abschnitt, QStringLiteral("PDFCreator"), wert);
    // PDFCreator=ja overrides whatever printer the Drucker key named.
    if (wert == QLatin1String("ja"))
        DruckerName = QStringLiteral("PDFCreator");
}

bool Dateien_pruefen()
{
    // Each file is closed again before the next one is opened; the first failed open ends the
    // check.
    if (!Grup_Open_Read())
        return false;
    Grup_Close();
    if (!Mitarb_Open_Read())
        return false;
    Mitarb_Close();
    if (!Kont_Open_Read())
        return false;
    Kont_Close();
    if (!Leist_Open())
        return false;
    Leist_Close();
    if (!Auf_Open())
        return false;
    Auf_Close();
    if (!Vorl_Open())
        return false;
    Vorl_Close();
    if (!VorlAusg_Open())
        return false;
    VorlAusg_Close();
    if (!Kal_Open_Read())
        return false;
    Kal_Close();
    return true;
}

void Textlisten_anlegen()
{
    A_Ordner_anlegen(QStringLiteral("texte"));
    for (const char* n : {"risiken.txt", "krankheiten.txt", "essen.txt", "ausfluege.txt"})
        A_Datei_anlegen(QString::fromLatin1(n));
}

bool Anmeldung_pruefen(const QString& eingabe)
{
    const QString general = Generalschluessel();
    // The admin password is checked first, so an entry that matches both passwords gives admin
    // mode. The general key counts only when it is not empty.
    if (Passwort_pruefen(Anwender.AdminPasswort, eingabe) || (!general.isEmpty() && eingabe == general)) {
        AdminModus = true;
        return true;
    }
    if (Passwort_pruefen(Anwender.UserPasswort, eingabe)) {
        AdminModus = false;
        return true;
    }
    // AdminModus is left unchanged when the password is wrong.
    A_Fehler(QStringLiteral("Falsches Passwort! Abbruch."));
    return false;
}
