#include "printing/schriften.h"

#include <QFont>
#include <QList>
#include <QPair>

namespace {
// Fehlt der erste, nimmt Qt den nächsten; die Pakete liefern fonts-urw-base35,
// fonts-dejavu-core und fonts-liberation2.
const QList<QPair<QString, QStringList>>& tabelle()
{
    static const QList<QPair<QString, QStringList>> t = {
        {QStringLiteral("ZapfCalligr BT"), {QStringLiteral("P052"), QStringLiteral("TeX Gyre Pagella"), QStringLiteral("DejaVu Serif")}},
        // Schmal wie die Vorlage: DejaVu Sans Condensed ist so breit, dass Briefkopf und Bankzeile
        // der Rechnung ab 72 mm über den Blattrand liefen. Liberation Sans Narrow fehlt in liberation2.
        {QStringLiteral("NewsGoth Cn BT"),
         {QStringLiteral("Nimbus Sans Narrow"), QStringLiteral("Liberation Sans Narrow"), QStringLiteral("DejaVu Sans Condensed")}},
        {QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Nimbus Mono PS")}},
    };
    return t;
}
} // namespace

QStringList Schrift_Ersatz(const QString& familie)
{
    for (const auto& [name, ersatz] : tabelle())
        if (familie.compare(name, Qt::CaseInsensitive) == 0)
            return ersatz;
    return {};
}

void Druckschriften_einsetzen()
{
    for (const auto& [name, ersatz] : tabelle()) {
        // Zweimal aufgerufen: nichts doppelt eintragen
        const QStringList schon = QFont::substitutes(name);
        QStringList neu;
        for (const auto& e : ersatz)
            if (!schon.contains(e, Qt::CaseInsensitive))
                neu << e;
        if (!neu.isEmpty())
            QFont::insertSubstitutions(name, neu);
    }
}
