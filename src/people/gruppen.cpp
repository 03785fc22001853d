#include "people/gruppen.h"
#include "common/meldungen.h"
#include "platform/neuedatei.h"
#include "storage/katalog.h"
#include "storage/saetze.h"


QStringList Gruppen_Kennungen()
{
    QStringList kennungen;
    if (!Grup_Open_Read())
        return kennungen;
    TGruRec g;
    for (int i = 0; i < Grup_Anzahl && Grup_Lesen(i, g); ++i)
        kennungen << g.Kennung.text();
    Grup_Close();
    return kennungen;
}

bool Grup_Loeschen(int index)
{
    Neue_Datei kopie(QStringLiteral("gru.dat"), QStringLiteral("gru2.dat"));
    if (kopie.anfangen() != 0) {
        A_Fehler(QStringLiteral("Gruppen-Datei 2: Fehler beim Anlegen"));
        return false;
    }
    TGruRec g;
    for (int i = 0; i < Grup_Anzahl; ++i) {
        if (!Grup_Lesen(i, g))
            return false; // kopie verschwindet mit ihrem Destruktor
        if (i == index)
            continue;
        if (kopie.schreiben(&g, sizeof g) != 0) {
            A_Fehler(QStringLiteral("Gruppen-Datei 2: Fehler beim Schreiben"));
            return false;
        }
    }
    Grup_Close();
    // Umbenennen über die alte Datei: es gibt zu keinem Zeitpunkt kein gru.dat
    const int code = kopie.abschliessen();
    if (code != 0)
        A_Fehler(QStringLiteral("Gruppen-Datei 2: Fehler beim Schließen") + CR
                 + Dateifehler_Meldung(QStringLiteral("gru.dat"), code, QString()));
    const bool offen = Grup_Open_RW();
    return code == 0 && offen;
}
