#include "storage/einstellungen.h"
#include "storage/ini.h"

QString Generalschluessel()
{
    // Stille Abfrage: ein unlesbares mh.ini wurde beim Start schon gemeldet
    IniDatei ini;
    if (!ini.laden(QStringLiteral("mh.ini")))
        return GeneralschluesselVorgabe;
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
    if (adresse.isEmpty())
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
