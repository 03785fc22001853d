/*
 * Helpers for the numbered child folders in the working directory. They recognize folder names,
 * choose a free number, list the existing numbers, and read record 0 of a child's adr.dat without
 * showing messages. Kinder_durchlaufen combines the listing with quiet reads: it calls the visitor
 * for each readable child and reports the unreadable ones in a single warning.
 */
#include "storage/kinderordner.h"
#include "common/meldungen.h"
#include "common/ordner.h"
#include "common/pfade.h"
#include "platform/fehlercode.h"
#include "platform/ordnerstand.h"
#include "platform/rohdatei.h"
#include "storage/katalog.h"
#include "storage/saetze.h"

#include <QFileInfo>

int Adr_Anzahl_Ermitteln()
{
    return A_Zahlordner_zaehlen(QString(), 1);
}

// Takes the first gap in 1..count. If the count is 3 and 00002 is missing, the result is 2. With
// no gap, the search continues past the count until a free name is found.
int Adr_Neue_Nummer()
{
    const int anzahl = Adr_Anzahl_Ermitteln();
    for (int k = 1; k <= anzahl; ++k)
        if (!QFileInfo::exists(Adr_Ordner(k)))
            return k;
    int k = anzahl + 1;
    // Ordner mit anderer Schreibweise der Nummer (z. B. "7" neben "00007") nie überschreiben
    while (QFileInfo::exists(Adr_Ordner(k)))
        ++k;
    return k;
}

// Accepts only 5 to 9 digits in exactly the form Adr_Ordner produces. "00007" gives 7. "0007"
// fails the length check. "000123456" fails because 123456 formats as "123456", and "00000" fails
// because 0 is below 1.
int Kindordner_Nummer(const QString& name)
{
    if (name.size() < 5 || name.size() > 9)
        return 0;
    for (QChar c : name)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    const int nr = name.toInt();
    // Genau die Schreibweise von Adr_Ordner: "00007", "123456", nicht "000123456"
    if (nr < 1 || QStringLiteral("%1").arg(nr, 5, 10, QLatin1Char('0')) != name)
        return 0;
    return nr;
}

// Keeps any entry whose target is a folder, so a link to a folder counts. The listing error is
// handed out, and the numbers from whatever entries were returned are still collected.
QList<int> Kinder_Nummern(int* fehler_aus)
{
    QList<Ordnereintrag> eintraege;
    int fehler = 0;
    QList<int> nummern;
    Ordner_lesen(QString(), eintraege, fehler);
    if (fehler_aus)
        *fehler_aus = fehler;
    for (const Ordnereintrag& e : eintraege)
        if (e.ziel_ordner)
            if (const int nr = Kindordner_Nummer(e.name))
                nummern.append(nr);
    std::sort(nummern.begin(), nummern.end());
    return nummern;
}

bool Kindordner_vorhanden(int nr)
{
    Dateistand stand;
    // True only if the number is positive, the state can be read and the path is a folder.
    return nr >= 1 && Dateistand_lesen(Pfad_system(Adr_Ordner(nr)), stand) == 0 && stand.ordner;
}

// Gives false for a number below 1 and for any error while opening or reading. It shows no
// message.
bool Adr_Still_Lesen(int nr, TAdrRec& satz)
{
    if (nr < 1)
        return false;
    // Öffnen, Lesen, Schließen: drei Wege über das Netz. Ein Ordner namens adr.dat lässt
    // sich öffnen, aber nicht lesen; die Prüfung beim Öffnen wäre ein vierter.
    Rohdatei datei;
    if (datei.oeffnen(Adr_Ordner(nr) + QStringLiteral("adr.dat"), Rohdatei::Modus::Lesen, Rohdatei::Pruefung::Keine) != 0)
        return false;
    return datei.lesen(0, &satz, sizeof satz) == 0;
}

// Lists at most 20 numbers and then an ellipsis. With 25 numbers, the text reads "25 Kind-Einträge
// …", followed by numbers 1 to 20 and "…".
QString Kinder_Lesefehler_Text(const QList<int>& nummern)
{
    if (nummern.isEmpty())
        return {};
    QStringList liste;
    for (int i = 0; i < nummern.size() && i < 20; ++i)
        liste << QString::number(nummern[i]);
    if (nummern.size() > 20)
        liste << QStringLiteral("…");
    if (nummern.size() == 1)
        return QStringLiteral("Kind-Eintrag ") + liste.first()
            + QStringLiteral(" konnte nicht gelesen werden und fehlt in der Liste.");
    return QString::number(nummern.size()) + QStringLiteral(" Kind-Einträge konnten nicht gelesen werden und fehlen in der Liste (Nr. ")
        + liste.join(QStringLiteral(", ")) + QStringLiteral(").");
}

// Returns -1 if the folder listing fails; otherwise the number of unreadable children. The same
// satz is reused for every call, so the visitor must copy anything it wants to keep.
int Kinder_durchlaufen(const std::function<void(int, const TAdrRec&)>& besuch, bool melden)
{
    QList<int> fehlend;
    TAdrRec satz;
    int fehler = 0;
    const QList<int> nummern = Kinder_Nummern(&fehler);
    if (fehler != 0) {
        // Ohne Liste der Kinderordner wäre jedes Ergebnis falsch (etwa "0 Kinder"): melden, abbrechen
        if (melden)
            A_Warnung(Dateifehler_Meldung(QStringLiteral("Arbeitsordner"), Fehlercode_aus_errno(fehler),
                                          QStringLiteral("Die Kinderordner lassen sich nicht auflisten.")));
        return -1;
    }
    for (int nr : nummern) {
        if (Adr_Still_Lesen(nr, satz))
            besuch(nr, satz);
        else
            fehlend.append(nr);
    }
    if (melden && !fehlend.isEmpty())
        A_Warnung(Kinder_Lesefehler_Text(fehlend));
    return int(fehlend.size());
}
