#include "people/gruppen.h"
#include "common/meldungen.h"
#include "platform/rohdatei.h"
#include "storage/katalog.h"
#include "storage/saetze.h"

#include <QFile>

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
    const QString neu = QStringLiteral("gru2.dat");
    QFile kopie(neu);
    if (!kopie.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        A_Fehler(QStringLiteral("Gruppen-Datei 2: Fehler beim Anlegen"));
        return false;
    }
    TGruRec g;
    for (int i = 0; i < Grup_Anzahl; ++i) {
        if (!Grup_Lesen(i, g)) {
            kopie.remove();
            return false;
        }
        if (i == index)
            continue;
        if (kopie.write(reinterpret_cast<const char*>(&g), sizeof g) != qint64(sizeof g)) {
            A_Fehler(QStringLiteral("Gruppen-Datei 2: Fehler beim Schreiben"));
            kopie.remove();
            return false;
        }
    }
    if (!kopie.flush()) {
        A_Fehler(QStringLiteral("Gruppen-Datei 2: Fehler beim Schließen"));
        kopie.remove();
        return false;
    }
    kopie.close();
    Grup_Close();
    // Umbenennen über die alte Datei: es gibt zu keinem Zeitpunkt kein gru.dat
    const int code = Datei_ersetzen(neu, QStringLiteral("gru.dat"));
    if (code != 0) {
        A_Fehler(Dateifehler_Meldung(QStringLiteral("gru.dat"), code, QString()));
        QFile::remove(neu);
        Grup_Open_RW();
        return false;
    }
    return Grup_Open_RW();
}
