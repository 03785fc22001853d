/*
 * Sends every template operation, according to modus, either to the income functions (Vorl_*) or
 * to the expense functions (VorlAusg_*). Any modus other than Vorlagen_Einnahmen selects the
 * expense file. Vorlage_Loeschen builds a new file through Neue_Datei that contains every record
 * except the one being deleted.
 */
#include "finance/vorlagen.h"
#include "common/meldungen.h"
#include "platform/neuedatei.h"
#include "storage/katalog.h"

Satzdatei& Vorlagendatei(int modus) { return modus == Vorlagen_Einnahmen ? Vorl_Datei : VorlAusg_Datei; }

bool Vorlage_Open(int modus) { return modus == Vorlagen_Einnahmen ? Vorl_Open() : VorlAusg_Open(); }

bool Vorlage_Lesen(int modus, int i, TVorlRec& satz)
{
    return modus == Vorlagen_Einnahmen ? Vorl_Lesen(i, satz) : VorlAusg_Lesen(i, satz);
}

bool Vorlage_Schreiben(int modus, int i, const TVorlRec& satz)
{
    return modus == Vorlagen_Einnahmen ? Vorl_Schreiben(i, satz) : VorlAusg_Schreiben(i, satz);
}

void Vorlage_Close(int modus) { modus == Vorlagen_Einnahmen ? Vorl_Close() : VorlAusg_Close(); }

// The count is returned by reference, so callers can update it after appending a record.
int& Vorlage_Anzahl(int modus) { return Vorlagendatei(modus).anzahl; }

bool Vorlage_Loeschen(int modus, int index)
{
    Satzdatei& datei = Vorlagendatei(modus);
    const QString name = datei.name();
    const int anzahl = datei.anzahl;
    // An index outside the file returns false without any message.
    if (index < 0 || index >= anzahl)
        return false;
    Neue_Datei neu(name);
    int code = neu.anfangen();
    if (code != 0) {
        A_Fehler(Dateifehler_Meldung(name, code, QStringLiteral("Die Vorlage wurde nicht gelöscht.")));
        return false;
    }
    Satzleser leser(datei);
    TVorlRec v;
    for (int i = 0; i < anzahl; ++i) {
        if (!leser.lesen(i, &v))
            return false; // gemeldet; die neue Datei verschwindet mit neu
        if (i == index)
            continue;
        // Records are copied as raw bytes of sizeof(TVorlRec), in the same order, so each later
        // template moves down one index.
        code = neu.schreiben(&v, sizeof v);
        if (code != 0) {
            A_Fehler(Dateifehler_Meldung(name, code, QStringLiteral("Die Vorlage wurde nicht gelöscht.")));
            return false;
        }
    }
    // The open file is closed first so that abschliessen can put the new file in place of the old
    // one.
    Vorlage_Close(modus);
    code = neu.abschliessen();
    if (code != 0)
        A_Fehler(Dateifehler_Meldung(name, code, QStringLiteral("Die Vorlage wurde nicht gelöscht.")));
    // Wieder öffnen (die neue oder, nach einem Fehler, die alte Datei); der Zähler folgt der Größe
    const bool offen = Vorlage_Open(modus);
    // Succeeds only if the new file was put in place and then reopened.
    return code == 0 && offen;
}
