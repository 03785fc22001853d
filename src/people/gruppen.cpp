#include "people/gruppen.h"
#include "common/meldungen.h"
#include "platform/neuedatei.h"
#include "storage/katalog.h"
#include "storage/saetze.h"
#include "storage/satzdatei.h"

#include <QFile>


QStringList Gruppen_Kennungen()
{
    QStringList kennungen;
    if (!Grup_Open_Read())
        return kennungen;
    TGruRec g;
    Satzleser leser(Grup_Datei); // in Blöcken, nicht ein Lesen je Gruppe
    for (int i = 0; i < Grup_Anzahl && leser.lesen(i, &g); ++i)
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
    // Alle Gruppen mit einem Lesen (ein Weg über das Netz statt einer je Gruppe); ein Fehler hat
    // hier seinen eigenen Text, gru.dat bleibt unverändert und gru2.dat verschwindet mit kopie.
    const qint64 groesse = qint64(Grup_Anzahl) * qint64(sizeof(TGruRec));
    QFile quelle(QStringLiteral("gru.dat"));
    QByteArray alle;
    if (quelle.open(QIODevice::ReadOnly))
        alle = quelle.read(groesse);
    if (alle.size() != groesse) {
        A_Fehler(QStringLiteral("Gruppen-Datei: Fehler beim Lesen!")); // Lesetext der Gruppendatei
        return false;
    }
    quelle.close();
    for (int i = 0; i < Grup_Anzahl; ++i) {
        if (i == index)
            continue;
        if (kopie.schreiben(alle.constData() + qsizetype(i) * qsizetype(sizeof(TGruRec)), sizeof(TGruRec)) != 0) {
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
