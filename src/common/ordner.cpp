#include "common/ordner.h"
#include "common/meldungen.h"
#include "platform/fehlercode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Ließe sich der Ordner zum aktuellen machen?
bool betretbar(const QString& pfad)
{
    const QByteArray name = QFile::encodeName(QDir::fromNativeSeparators(pfad));
    struct stat st;
    return ::stat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode) && ::access(name.constData(), X_OK) == 0;
}
} // namespace

bool A_Ordner_anlegen(const QString& pfad)
{
    if (betretbar(pfad))
        return true;
    const QByteArray name = QFile::encodeName(QDir::fromNativeSeparators(pfad));
    if (::mkdir(name.constData(), 0777) != 0) {
        const int code = Fehlercode_aus_errno(errno);
        A_Fehler(QStringLiteral("Ordner ") + QDir::toNativeSeparators(pfad) + QStringLiteral(" kann nicht angelegt werden!") + CR
                 + Dateifehler_Text(code));
        return false;
    }
    return true;
}
