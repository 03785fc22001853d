#include "common/dateien.h"
#include "common/meldungen.h"
#include "platform/rohdatei.h"

#include <QFileInfo>

bool A_Datei_anlegen(const QString& pfad)
{
    if (QFileInfo::exists(pfad))
        return true;
    const int code = Rohdatei::anlegen(pfad);
    if (code != 0 && code != 183) {
        A_Warnung(QStringLiteral("A_Datei_anlegen: Fehler beim Anlegen von ") + pfad + QStringLiteral(", Fehlercode=")
                  + QString::number(code));
        return false;
    }
    return true;
}
