// Fuzz-Ziel: der Ini-Leser. Die Eingabe ist der Inhalt einer Ini-Datei; gelesen, abgefragt,
// neu geschrieben und wieder gelesen muss sie dieselben Abschnitte, Schlüssel und Werte ergeben.
#include "fuzzhilfe.h"

#include "storage/ini.h"

#include <cstdio>

namespace {
struct Stand
{
    QStringList abschnitte;
    QList<QStringList> schluessel, werte;
    bool operator==(const Stand&) const = default;
};

// Zeilenumbrüche in Namen und Werten schreibt die Datei als Leerzeichen (sonst wären es neue Zeilen)
QString einzeilig(QString s)
{
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}

Stand stand(const IniDatei& ini, bool geschrieben = false)
{
    Stand s;
    s.abschnitte = ini.abschnitte();
    for (const QString& a : s.abschnitte) {
        s.schluessel << ini.schluessel(a);
        QStringList w;
        for (const QString& k : s.schluessel.last())
            w << ini.wert(a, k);
        s.werte << w;
    }
    if (geschrieben) {
        for (QString& a : s.abschnitte)
            a = einzeilig(a);
        for (QStringList& l : s.schluessel)
            for (QString& k : l)
                k = einzeilig(k);
        for (QStringList& l : s.werte)
            for (QString& w : l)
                w = einzeilig(w);
    }
    return s;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz_einrichten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    Fuzz_einrichten();
    Im_Arbeitsordner hier;
    Fuzz_Datei_schreiben(QStringLiteral("mh.ini"),
                         QByteArray(reinterpret_cast<const char*>(daten), qsizetype(groesse)));
    IniDatei ini;
    if (!ini.laden(QStringLiteral("mh.ini")))
        return 0;
    const Stand vorher = stand(ini, true);
    QString wert;
    Ini_Text_Lesen(QStringLiteral("mh.ini"), QStringLiteral("Drucker"), QStringLiteral("Name"), wert);
    if (!vorher.abschnitte.isEmpty() && !vorher.schluessel.first().isEmpty())
        Ini_Text_Lesen(QStringLiteral("mh.ini"), vorher.abschnitte.first(), vorher.schluessel.first().first(), wert);

    // Ein Schlüssel, der mit U+FEFF beginnt, verliert es beim Lesen der neuen Datei (jede Zeile
    // wird für sich entschlüsselt, ein Zeichen U+FEFF am Zeilenanfang gilt als Kennung der
    // Kodierung). In echten Dateien kommt das nicht vor; solche Eingaben prüfen nur auf Abstürze.
    // Ein Zeilenumbruch in einem Abschnittsnamen wird beim Schreiben ein Leerzeichen; gab es den
    // Namen mit Leerzeichen schon, werden beide ein Abschnitt (gewollt: keine neuen Zeilen).
    for (const QStringList& l : vorher.schluessel)
        for (const QString& k : l)
            if (k.startsWith(QChar(0xFEFF)))
                return 0;
    for (const QString& a : ini.abschnitte())
        if (a.contains(QLatin1Char('\r')) || a.contains(QLatin1Char('\n')))
            return 0;

    if (!ini.speichern(QStringLiteral("neu.ini")))
        Fuzz_Fehler("neu.ini ließ sich nicht schreiben");
    IniDatei wieder;
    if (!wieder.laden(QStringLiteral("neu.ini")))
        Fuzz_Fehler("neu.ini ließ sich nicht lesen");
    if (const Stand nachher = stand(wieder); !(nachher == vorher)) {
        std::fprintf(stderr, "vorher:  %s\nnachher: %s\n",
                     qPrintable(vorher.abschnitte.join(u'|')),
                     qPrintable(nachher.abschnitte.join(u'|')));
        for (qsizetype i = 0; i < vorher.schluessel.size() && i < nachher.schluessel.size(); ++i)
            if (vorher.schluessel[i] != nachher.schluessel[i] || vorher.werte[i] != nachher.werte[i])
                std::fprintf(stderr, "[%s]\n  %s\n  %s\n", qPrintable(vorher.abschnitte[i]),
                             qPrintable(vorher.schluessel[i].join(u'|') + QStringLiteral(" = ") + vorher.werte[i].join(u'|')),
                             qPrintable(nachher.schluessel[i].join(u'|') + QStringLiteral(" = ") + nachher.werte[i].join(u'|')));
        Fuzz_Fehler("geschrieben und wieder gelesen ergibt die Ini-Datei etwas anderes");
    }
    return 0;
}
