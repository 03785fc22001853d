#include "storage/chronik.h"
#include "common/meldungen.h"
#include "storage/ini.h"

#include <QLocale>

namespace {
std::function<QDateTime()>& uhr()
{
    static std::function<QDateTime()> u;
    return u;
}
} // namespace

void Chronik_Uhr_setzen(std::function<QDateTime()> neu) { uhr() = std::move(neu); }

bool Chronik_Eintrag(const QString& titel, const QString& text)
{
    const QDateTime jetzt = uhr() ? uhr()() : QDateTime::currentDateTime();
    // Deutsche Schreibweise wie im Büro üblich: 10.12.2026 und 14:05:33
    const QString tag = jetzt.date().toString(QStringLiteral("dd.MM.yyyy"));
    const QString schluessel = jetzt.time().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(": ") + titel;
    const QString datei = QStringLiteral("chronik.txt");
    IniDatei ini;
    // Wird in eine neue Datei geschrieben und über die alte umbenannt: ein Absturz lässt
    // die alte oder die neue Chronik zurück, nie eine halbe.
    if (ini.laden(datei)) {
        ini.setzen(tag, schluessel, text);
        if (ini.speichern(datei))
            return true;
    }
    A_Fehler(QStringLiteral("Fehler beim Schreiben von chronik.txt") + CR + QLatin1Char('[') + tag + QStringLiteral("] ")
             + schluessel + QLatin1Char('=') + text);
    return false;
}
