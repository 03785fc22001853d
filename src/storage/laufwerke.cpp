/*
 * Maps a drive letter to the root folder used for backups: fixed on Windows, otherwise read from
 * mh.ini, and names the ini entry to show when none is set.
 */
#include "storage/laufwerke.h"
#include "storage/ini.h"

#include <QDir>

QString Laufwerk_Wurzel(QChar buchstabe)
{
    const QChar b = buchstabe.toUpper();
    if (b < QLatin1Char('A') || b > QLatin1Char('Z'))
        return {};
#ifdef Q_OS_WIN
    return QString(b) + QStringLiteral(":\\");
#else
    IniDatei ini;
    if (!ini.laden(QStringLiteral("mh.ini")))
        return {};
    // The key is the upper-case letter; a value "/media/x" becomes "/media/x/" after the trailing
    // separator is added.
    QString wurzel = ini.wert(QStringLiteral("Laufwerke"), QString(b)).trimmed();
    if (wurzel.isEmpty())
        return {};
    wurzel = QDir::toNativeSeparators(wurzel);
    if (!wurzel.endsWith(QDir::separator()))
        wurzel += QDir::separator();
    return wurzel;
#endif
}

QString Laufwerk_Eintrag(QChar buchstabe)
{
#ifdef Q_OS_WIN
    Q_UNUSED(buchstabe);
    return {};
#else
    return QStringLiteral("[Laufwerke] ") + buchstabe.toUpper() + QLatin1Char('=');
#endif
}
