#include "storage/einstellungen.h"
#include "storage/ini.h"

#include <QUrl>

QString Generalschluessel()
{
    // Stille Abfrage: ein unlesbares mh.ini wurde beim Start schon gemeldet. Steht die
    // Einstellung in einer Datei, die sich nicht lesen lässt, gilt kein Generalschlüssel:
    // sonst ließe ein unlesbar gemachtes mh.ini den alten Schlüssel wieder zu.
    IniDatei ini;
    if (!ini.laden(QStringLiteral("mh.ini")))
        return {};
    bool vorhanden = false;
    const QString wert = ini.wert(QStringLiteral("Allgemein"), QStringLiteral("Generalschluessel"), &vorhanden);
    return vorhanden ? wert : GeneralschluesselVorgabe;
}

QString Hersteller_Webadresse()
{
    IniDatei ini;
    QString adresse;
    if (ini.laden(QStringLiteral("mh.ini")))
        adresse = ini.wert(QStringLiteral("Allgemein"), QStringLiteral("Webadresse")).trimmed();
    // Die Adresse geht als Argument an den Browser: nur Web- und Dateiadressen, nichts, was
    // er als Schalter ("-…") oder als anderes Schema lesen könnte.
    const QUrl url(adresse, QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    if (adresse.isEmpty() || !url.isValid()
        || (schema != QLatin1String("http") && schema != QLatin1String("https") && schema != QLatin1String("file"))
        || ((schema == QLatin1String("http") || schema == QLatin1String("https")) && url.host().isEmpty()))
        adresse = QStringLiteral("https://mondhaus.example.org/");
    if (!adresse.endsWith(QLatin1Char('/')))
        adresse += QLatin1Char('/');
    return adresse;
}

QString Leistungen_Vorsilbe()
{
    IniDatei ini;
    if (!ini.laden(QStringLiteral("mh.ini")))
        return {};
    // Ini-Werte verlieren ihre Rand-Leerzeichen; in Anführungszeichen bleibt das ", " am Ende
    QString wert = ini.wert(QStringLiteral("Allgemein"), QStringLiteral("LeistungenVorsilbe"));
    if (wert.size() >= 2 && wert.startsWith(QLatin1Char('"')) && wert.endsWith(QLatin1Char('"')))
        wert = wert.mid(1, wert.size() - 2);
    return wert;
}
