/*
 * Builds the short address and phone texts for the staff and contact overviews and deletes one
 * record from mit.dat or kon.dat. Deleting copies every other record into a temporary file and
 * closes the original. The temporary file then replaces it, and the original is reopened for
 * writing through the function passed in.
 */
#include "people/adressen.h"
#include "common/meldungen.h"
#include "common/texte.h"
#include "people/kinddatei.h"
#include "platform/neuedatei.h"
#include "storage/katalog.h"
#include "storage/saetze.h"

#include <QByteArray>

QString Adresse_kurz(const QString& land, int plz, const QString& ort)
{
    // Land and its space lose leading spaces, so land "D" gives "D " before the postcode, while an
    // empty land adds nothing.
    return A_Fuehrende_Leerzeichen_weg(land + QLatin1Char(' ')) + Adr_PLZ_Text(plz) + QLatin1Char(' ') + ort;
}

QString Mitarb_Tel_Text(const TMitRec& satz)
{
    return (satz.Tel1.text() + QLatin1Char(' ') + satz.Tel2.text()).trimmed();
}

QString Kont_Tel_Text(const TKonRec& satz)
{
    // The comma and two spaces appear only when Tel2 has text.
    if (satz.Tel2.leer())
        return satz.Tel1.text();
    return satz.Tel1.text() + QStringLiteral(",  ") + satz.Tel2.text();
}

namespace {
struct Loeschtexte
{
    QString zwischen; // Name der Zwischendatei
    QString anlegen, lesen, schreiben, schliessen;
};

// Gemeinsamer Ablauf für mit.dat und kon.dat
bool satz_loeschen(Satzdatei& datei, int index, const Loeschtexte& t, bool (*wieder_oeffnen)())
{
    // kopie is a scope object: every early return below drops the temporary file.
    Neue_Datei kopie(datei.name(), t.zwischen);
    if (kopie.anfangen() != 0) {
        A_Fehler(t.anlegen);
        return false;
    }
    // Blockweise lesen: ein Aufruf je Block statt je Satz
    Satzleser leser(datei);
    QByteArray satz(datei.satzgroesse(), '\0');
    // Copies all anzahl records except the one at index; an index outside 0..anzahl-1 copies every
    // record unchanged.
    for (int i = 0; i < datei.anzahl; ++i) {
        if (!leser.lesen(i, satz.data())) {
            A_Fehler(t.lesen);
            return false; // die Zwischendatei verschwindet mit kopie, die Datei bleibt
        }
        if (i == index)
            continue;
        if (kopie.schreiben(satz) != 0) {
            A_Fehler(t.schreiben);
            return false;
        }
    }
    // The original is closed first, so the replacement does not act on an open file.
    datei.schliessen();
    // Umbenennen über die alte Datei: es gibt zu keinem Zeitpunkt keine
    const int code = kopie.abschliessen();
    if (code != 0)
        A_Fehler(t.schliessen + CR
                 + Dateifehler_Meldung(datei.name(), code, QString()));
    // Reopening is tried even when the replacement failed, so the file is open again whenever
    // wieder_oeffnen succeeds.
    const bool offen = wieder_oeffnen();
    return code == 0 && offen;
}
} // namespace

bool Mitarb_Loeschen(int index)
{
    return satz_loeschen(Mitarb_Datei, index,
                         {QStringLiteral("mit2.dat"), QStringLiteral("Mitarb-Datei 2: Fehler beim Anlegen"),
                          QStringLiteral("Mitarb-Datei: Fehler beim Lesen"),
                          QStringLiteral("Mitarb-Datei 2: Fehler beim Schreiben"),
                          QStringLiteral("Mitarb-Datei 2: Fehler beim Schließen")},
                         &Mitarb_Open_RW);
}

bool Kont_Loeschen(int index)
{
    return satz_loeschen(Kont_Datei, index,
                         {QStringLiteral("kont2.dat"), QStringLiteral("Kontakt-Datei 2: Fehler beim Anlegen"),
                          QStringLiteral("Kontakt-Datei: Fehler beim Lesen"),
                          QStringLiteral("Kontakt-Datei 2: Fehler beim Schreiben"),
                          QStringLiteral("Kontakt-Datei 2: Fehler beim Schließen")},
                         &Kont_Open_RW);
}
