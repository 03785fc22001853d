// Eingespielte Dateifehler und Abbrüche (SIGKILL) mitten in jeder Schreibhandlung: danach steht
// jede Datei mit ihrem alten oder ihrem neuen Inhalt da, Byte für Byte, der Datentest findet
// nichts, ein Fehler wird auf Deutsch gemeldet (nie still, nie als Erfolg) und die Handlung
// gelingt beim zweiten Versuch. Jeder Lauf ist ein eigener Prozess (mh_fehlerfall) mit der
// Zählbibliothek davor; gezählt wird zuerst ein fehlerfreier Lauf, dann geht der Test über
// den n-ten Aufruf jeder Art. MH_FEHLERFALL_ALLE=1: jeder n, sonst eine gleichmäßige Auswahl.
#include "maintenance/datentest.h"
#include "storage/katalog.h"
#include "testumgebung.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {
using Stand = QMap<QString, QByteArray>; // "werk/name" → sha1

struct Lauf
{
    QProcess::ExitStatus ende = QProcess::NormalExit;
    int code = -1;
    QStringList meldungen;
    QMap<QString, long long> vorher, nachher;
    Stand dateien;
    QString ergebnis, nochmal;
    QString ausgabe;
};

Stand stand(const QString& basis)
{
    Stand s;
    for (const char* teil : {"werk", "stick"}) {
        const QString ordner = basis + QLatin1Char('/') + QLatin1String(teil);
        QDirIterator it(ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString pfad = it.next();
            s.insert(QLatin1String(teil) + QLatin1Char('/') + QDir(ordner).relativeFilePath(pfad),
                     QCryptographicHash::hash(Datei_lesen(pfad), QCryptographicHash::Sha1).toHex());
        }
    }
    return s;
}

bool kopieren(const QString& von, const QString& nach)
{
    QDirIterator it(von, QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QDir().mkpath(nach);
    while (it.hasNext()) {
        const QString pfad = it.next();
        const QString ziel = nach + QLatin1Char('/') + QDir(von).relativeFilePath(pfad);
        if (it.fileInfo().isDir()) {
            if (!QDir().mkpath(ziel))
                return false;
        } else if (!QFile::copy(pfad, ziel)) {
            return false;
        }
    }
    return true;
}

// Zwischendateien, die ein Fehler oder Abbruch zurücklassen darf: sie ersetzen nie eine Datei
// und werden beim nächsten Mal überschrieben
bool zwischendatei(const QString& name)
{
    return name.endsWith(QLatin1Char('~')) || name.endsWith(QLatin1String(".neu")) || name.contains(QLatin1String(".~mh"))
        || name.endsWith(QLatin1String(".lock"));
}

// Englische Systemtexte dürfen nie in einer Meldung stehen
bool deutsch(const QString& text)
{
    for (const char* e : {"No space", "Permission denied", "Input/output", "Read-only", "No such file", "Unknown error"})
        if (text.contains(QLatin1String(e)))
            return false;
    return !text.trimmed().isEmpty();
}

// Jede Datei alt oder neu; fehlen darf eine nur, wo sie alt oder neu fehlt
QStringList abweichungen(const Stand& jetzt, const Stand& alt, const Stand& neu, bool zwischen_erlaubt,
                         const QStringList& ausgenommen = {})
{
    QStringList f;
    QSet<QString> namen;
    for (const Stand* s : {&jetzt, &alt, &neu})
        for (auto it = s->begin(); it != s->end(); ++it)
            namen.insert(it.key());
    for (const QString& n : std::as_const(namen)) {
        if (ausgenommen.contains(n))
            continue;
        const bool da = jetzt.contains(n);
        if (!alt.contains(n) && !neu.contains(n)) {
            if (!(zwischen_erlaubt && zwischendatei(n)))
                f << n + QStringLiteral(": übrig");
            continue;
        }
        if (!da) {
            if (alt.contains(n) && neu.contains(n))
                f << n + QStringLiteral(": fehlt");
            continue;
        }
        if (jetzt[n] != alt.value(n) && jetzt[n] != neu.value(n))
            f << n + QStringLiteral(": weder alt noch neu");
    }
    f.sort();
    return f;
}

Lauf starten(const QString& basis, const QString& aktion, const QStringList& umgebung)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(MH_IO_ZAEHLER_SO));
    env.insert(QStringLiteral("MH_IO_PRAEFIX"), basis);
    env.remove(QStringLiteral("MH_IO_FEHLER"));
    env.remove(QStringLiteral("MH_IO_ABBRUCH"));
    for (const QString& u : umgebung)
        env.insert(u.section(QLatin1Char('='), 0, 0), u.section(QLatin1Char('='), 1));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral(MH_FEHLERFALL),
            {QStringLiteral("tun"), basis + QStringLiteral("/werk"), basis + QStringLiteral("/stick"), aktion});
    Lauf l;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        l.ausgabe = QStringLiteral("<hängt>");
        return l;
    }
    l.ende = p.exitStatus();
    l.code = p.exitCode();
    l.ausgabe = QString::fromUtf8(p.readAllStandardOutput());
    for (const QString& z : l.ausgabe.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString kopf = z.section(QLatin1Char(' '), 0, 0);
        const QString rest = z.section(QLatin1Char(' '), 1);
        if (kopf == QLatin1String("MELDUNG"))
            l.meldungen << rest;
        else if (kopf == QLatin1String("VORHER"))
            l.vorher.insert(rest.section(QLatin1Char(' '), 0, 0), rest.section(QLatin1Char(' '), 1).toLongLong());
        else if (kopf == QLatin1String("NACHHER"))
            l.nachher.insert(rest.section(QLatin1Char(' '), 0, 0), rest.section(QLatin1Char(' '), 1).toLongLong());
        else if (kopf == QLatin1String("DATEI"))
            l.dateien.insert(rest.section(QLatin1Char(' '), 0, 0), rest.section(QLatin1Char(' '), 1).toLatin1());
        else if (kopf == QLatin1String("ERGEBNIS"))
            l.ergebnis = rest;
        else if (kopf == QLatin1String("NOCHMAL"))
            l.nochmal = rest;
    }
    return l;
}

// Die Nummern n, über die ein Lauf geht: alle oder eine gleichmäßige Auswahl mit erstem und letztem
QList<long long> nummern(long long von, long long bis)
{
    QList<long long> n;
    const long long anzahl = bis - von + 1;
    const long long hoechstens = qEnvironmentVariableIntValue("MH_FEHLERFALL_ALLE") ? anzahl : 60;
    if (anzahl <= 0)
        return n;
    if (anzahl <= hoechstens) {
        for (long long i = von; i <= bis; ++i)
            n << i;
        return n;
    }
    for (long long k = 0; k < hoechstens; ++k)
        n << von + k * (anzahl - 1) / (hoechstens - 1);
    return n;
}

struct Datenstand
{
    bool ok = false;
    int a[7] = {};
    QStringList meldungen;
};
} // namespace

class FehlerfallTest : public QObject
{
    Q_OBJECT
    QTemporaryDir vorlage_;
    Stand alt_;

    QString frisch(QTemporaryDir& d)
    {
        const QString b = d.path() + QStringLiteral("/b");
        if (!kopieren(vorlage_.path(), b))
            qFatal("Kopie des Ausgangsbestands misslungen");
        return b;
    }

    Datenstand datentest(const QString& basis)
    {
        Testumgebung u; // eigene Dienste, Dateien zurückgesetzt
        Datenstand d;
        QDir::setCurrent(basis + QStringLiteral("/werk"));
        d.ok = Datentest(d.a[0], d.a[1], d.a[2], d.a[3], d.a[4], d.a[5], d.a[6]);
        Alle_Dateien_zuruecksetzen();
        d.meldungen = u.ui.meldungen();
        u.ui.leeren();
        return d;
    }

private Q_SLOTS:
    void initTestCase()
    {
        Testprogramm_einrichten();
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(QStringLiteral(MH_FEHLERFALL), {QStringLiteral("anlegen"), vorlage_.path() + QStringLiteral("/werk"),
                                                vorlage_.path() + QStringLiteral("/stick")});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        alt_ = stand(vorlage_.path());
        QVERIFY(alt_.contains("werk/lst.dat"));
        QVERIFY(alt_.contains("stick/mondhaus/lst.dat"));
        QVERIFY(datentest(vorlage_.path()).ok);
    }

    void handlung_data()
    {
        QTest::addColumn<QString>("aktion");
        for (const char* a : {"kind", "einnahme", "vorlage", "rekonstruktion", "chronik", "sicherung", "rueckspeichern", "csv"})
            QTest::newRow(a) << QString::fromLatin1(a);
    }

    void handlung()
    {
        QFETCH(QString, aktion);
        // Einmal ohne Fehler: der neue Stand und die Zahl der Aufrufe
        QTemporaryDir d0;
        const QString b0 = frisch(d0);
        const Lauf sauber = starten(b0, aktion, {});
        QVERIFY2(sauber.ergebnis == QLatin1String("ja") && sauber.nochmal == QLatin1String("ja"), qPrintable(sauber.ausgabe));
        const Stand neu = sauber.dateien;
        QVERIFY2(neu != alt_, "die Handlung ändert nichts");
        QVERIFY(datentest(b0).ok);
        // Eine angehängte Leistung, deren Verweis scheitert, bleibt als freie Zeile in lst.dat
        const QStringList satzdatei = aktion == QLatin1String("einnahme") ? QStringList{"werk/lst.dat"} : QStringList{};

        struct Art
        {
            const char* name;
            const char* errnr;
        };
        const Art fehlerarten[] = {{"open", "EACCES"}, {"write", "ENOSPC"}, {"fsync", "EIO"},
                                   {"rename", "EACCES"}, {"unlink", "EROFS"}, {"mkdir", "ENOSPC"}};
        int fehlerlaeufe = 0, abbrueche = 0, gemeldet = 0, harmlos = 0;
        for (const Art& art : fehlerarten) {
            const long long von = sauber.vorher.value(art.name) + 1, bis = sauber.nachher.value(art.name);
            for (long long n : nummern(von, bis)) {
                QTemporaryDir d;
                const QString b = frisch(d);
                const QString fall = QStringLiteral("%1 %2:%3:%4").arg(aktion, art.name).arg(n).arg(art.errnr);
                const Lauf l = starten(b, aktion, {QStringLiteral("MH_IO_FEHLER=%1:%2:%3").arg(art.name).arg(n).arg(art.errnr)});
                ++fehlerlaeufe;
                QVERIFY2(l.ende == QProcess::NormalExit && l.code == 0, qPrintable(fall + "\n" + l.ausgabe));
                // Eine Sperrmarke, die sich nicht entfernen ließ, sperrt weiter, wie nach einem Absturz;
                // dann muss die Meldung das sagen und den Weg zur Freigabe nennen
                const bool marke_blieb = l.meldungen.join('\n').contains(QStringLiteral("Netzverwaltung zurücksetzen"));
                QVERIFY2(l.nochmal == QLatin1String("ja") || marke_blieb,
                         qPrintable(fall + ": danach nicht mehr bedienbar\n" + l.ausgabe));
                for (const QString& m : l.meldungen)
                    QVERIFY2(deutsch(m), qPrintable(fall + ": " + m));
                if (l.ergebnis == QLatin1String("ja")) {
                    // Erfolg gemeldet: dann steht auch alles Neue da; nur eine gemeldete Nebensache
                    // (der Chronikeintrag) darf beim Alten bleiben
                    const QStringList f = l.meldungen.isEmpty() ? abweichungen(l.dateien, neu, neu, true)
                                                                : abweichungen(l.dateien, alt_, neu, true);
                    QVERIFY2(f.isEmpty(), qPrintable(fall + ": Erfolg gemeldet, aber\n" + f.join('\n')));
                    ++harmlos;
                    continue;
                }
                ++gemeldet;
                QVERIFY2(!l.meldungen.isEmpty(), qPrintable(fall + ": still gescheitert"));
                QStringList f = abweichungen(l.dateien, alt_, neu, true, satzdatei);
                if (marke_blieb) // die gemeldete Sperrmarke darf bleiben, sonst nichts
                    f.removeIf([](const QString& z) { return z.endsWith(QStringLiteral(".def: übrig")); });
                // Ein Kind, das sich nicht lesen ließ, fehlt im Export; das sagt die Meldung
                const bool kind_fehlt = l.meldungen.join('\n').contains(QStringLiteral("Kind-Eintrag"));
                if (aktion == QLatin1String("csv") && kind_fehlt)
                    f.removeAll(QStringLiteral("werk/adr.csv: weder alt noch neu"));
                QVERIFY2(f.isEmpty(), qPrintable(fall + "\n" + f.join('\n') + "\n" + l.ausgabe));
            }
        }
        const char* const abbrucharten[] = {"write", "fsync", "rename", "unlink", "mkdir"};
        int unerreichbar = 0;
        for (const char* art : abbrucharten) {
            const long long von = sauber.vorher.value(art) + 1, bis = sauber.nachher.value(art);
            for (long long n : nummern(von, bis)) {
                QTemporaryDir d;
                const QString b = frisch(d);
                const QString fall = QStringLiteral("%1 Abbruch %2:%3").arg(aktion, art).arg(n);
                const Lauf l = starten(b, aktion, {QStringLiteral("MH_IO_ABBRUCH=%1:%2").arg(art).arg(n)});
                ++abbrueche;
                QVERIFY2(l.ende == QProcess::CrashExit, qPrintable(fall + ": nicht abgebrochen\n" + l.ausgabe));
                QStringList f = abweichungen(stand(b), alt_, neu, true, satzdatei);
                // Sperrmarken eines abgestürzten Programms bleiben, bis die Netzverwaltung
                // zurückgesetzt wird (keine Daten; so verlangt es die Sperrregel)
                f.removeIf([](const QString& z) { return z.endsWith(QStringLiteral(".def: übrig")); });
                QVERIFY2(f.isEmpty(), qPrintable(fall + "\n" + f.join('\n')));
                const Datenstand t = datentest(b);
                if (!t.ok && !satzdatei.isEmpty() && t.a[4] == t.a[5] + 1) {
                    ++unerreichbar; // neue Zeile geschrieben, Verweis noch nicht: meldet der Datentest
                    continue;
                }
                QVERIFY2(t.ok, qPrintable(fall + ": Datentest\n" + t.meldungen.join('\n')));
            }
        }
        qInfo("%s: %d Fehler eingespielt (%d gemeldet, %d ohne Folgen), %d Abbrüche (%d mit unerreichbarer Zeile)",
              qPrintable(aktion), fehlerlaeufe, gemeldet, harmlos, abbrueche, unerreichbar);
    }
};

QTEST_MAIN(FehlerfallTest)
#include "fehlerfall_test.moc"
