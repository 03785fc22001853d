/*
 * Holds one lock file in the user's runtime folder, or the temp folder if there is none, for the
 * life of the process. The lock sits in a function-local static, so a repeated call reports
 * success while it is held, and releasing it means destroying the QLockFile.
 */
#include "platform/einzelinstanz.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <memory>

namespace {
std::unique_ptr<QLockFile>& sperre()
{
    static std::unique_ptr<QLockFile> s;
    return s;
}

QString laufzeitordner()
{
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (ordner.isEmpty())
        ordner = QDir::tempPath();
    QDir().mkpath(ordner);
    return ordner;
}
} // namespace

bool Einzelinstanz_sichern(const QString& sperrname)
{
    if (sperre() && sperre()->isLocked())
        return true;
    auto neu = std::make_unique<QLockFile>(laufzeitordner() + QLatin1Char('/') + sperrname);
    // Nie als veraltet ansehen, solange der Halter lebt; tote Halter erkennt QLockFile selbst.
    neu->setStaleLockTime(0);
    // With a timeout of 0, tryLock never waits; it fails at once while a live process holds the
    // lock.
    if (!neu->tryLock(0))
        return false;
    sperre() = std::move(neu);
    return true;
}

void Einzelinstanz_freigeben()
{
    sperre().reset();
}
