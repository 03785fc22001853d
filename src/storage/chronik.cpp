#include "storage/chronik.h"
#include "common/meldungen.h"
#include "storage/ini.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocale>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QThread>

namespace {
std::function<QDateTime()>& uhr()
{
    static std::function<QDateTime()> u;
    return u;
}

// Mehrere Arbeitsplätze schreiben dieselbe Chronik: das Lesen, Ändern und Neuschreiben
// geschieht nur unter dieser Sperrdatei, sonst ginge der Eintrag des einen verloren.
const QString Chroniksperre = QStringLiteral("chronik.txt.lock");
// So lange wird auf einen anderen Schreiber gewartet; eine Sperre, deren Halter abgestürzt ist,
// gilt nach 30 Sekunden (oder sofort, wenn er auf diesem Rechner nicht mehr läuft) als verwaist.
constexpr int Wartezeit_ms = 10000;
constexpr int Verwaist_ms = 30000;

bool sperre_nehmen(QLockFile& sperre)
{
    sperre.setStaleLockTime(Verwaist_ms);
    // Eine Sperre dieses Prozesses ist nur übrig, weil ihr Entfernen scheiterte (hier wird
    // immer nur einmal zugleich geschrieben): sie hielte sonst jeden weiteren Eintrag auf
    qint64 pid = 0;
    QString rechner, programm;
    if (sperre.getLockInfo(&pid, &rechner, &programm) && pid == QCoreApplication::applicationPid()
        && rechner == QSysInfo::machineHostName())
        sperre.removeStaleLockFile();
    const QDeadlineTimer frist(Wartezeit_ms);
    // Kurze, zufällige Pausen: das Neuschreiben dauert nur Augenblicke, und zwei Wartende
    // sollen sich nicht im Gleichtakt verfehlen.
    while (!sperre.tryLock(0)) {
        if (sperre.error() != QLockFile::LockFailedError || frist.hasExpired())
            return false;
        QThread::msleep(2 + QRandomGenerator::global()->bounded(15));
    }
    return true;
}

// Derselbe Titel in derselben Sekunde bekommt eine laufende Nummer, statt den ersten
// Eintrag zu überschreiben.
QString freier_schluessel(const IniDatei& ini, const QString& tag, const QString& schluessel)
{
    bool vorhanden = false;
    ini.wert(tag, schluessel, &vorhanden);
    QString frei = schluessel;
    for (int n = 2; vorhanden; ++n) {
        frei = schluessel + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')');
        ini.wert(tag, frei, &vorhanden);
    }
    return frei;
}
} // namespace

void Chronik_Uhr_setzen(std::function<QDateTime()> neu) { uhr() = std::move(neu); }

bool Chronik_Eintrag(const QString& titel, const QString& text)
{
    const QDateTime jetzt = uhr() ? uhr()() : QDateTime::currentDateTime();
    // Deutsche Schreibweise wie im Büro üblich: 10.12.2026 und 14:05:33
    const QString tag = jetzt.date().toString(QStringLiteral("dd.MM.yyyy"));
    QString schluessel = jetzt.time().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(": ") + titel;
    const QString datei = QStringLiteral("chronik.txt");
    QLockFile sperre(Chroniksperre);
    if (sperre_nehmen(sperre)) {
        IniDatei ini;
        // Wird in eine neue Datei geschrieben und über die alte umbenannt: ein Absturz lässt
        // die alte oder die neue Chronik zurück, nie eine halbe.
        if (ini.laden(datei)) {
            schluessel = freier_schluessel(ini, tag, schluessel);
            ini.setzen(tag, schluessel, text);
            if (ini.speichern(datei))
                return true;
        }
    }
    A_Fehler(QStringLiteral("Fehler beim Schreiben von chronik.txt") + CR + QLatin1Char('[') + tag + QStringLiteral("] ")
             + schluessel + QLatin1Char('=') + text);
    return false;
}
