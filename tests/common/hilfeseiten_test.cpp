// Hilfe: jede Adresse der Tabelle gibt es als Seite in data/hilfe, samt Sprungmarke, und keine
// Quelldatei öffnet eine Hilfeadresse, die nicht in der Tabelle steht.
#include "common/hilfeseiten.h"
#include "testpfade.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {
// The trailing slash lets page names and referenced files be appended directly.
const QString HilfeOrdner = QStringLiteral(MH_QUELLORDNER "/data/hilfe/");

// Open failure returns an empty string, and seitenUndMarken treats that as a missing page; an
// existing but empty file is treated the same way.
QString lesen(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}
} // namespace

class HilfeseitenTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void seitenUndMarken_data()
    {
        QTest::addColumn<QString>("adresse");
        // Each table entry becomes its own row, named by its address.
        for (const char* a : Hilfeadressen)
            QTest::newRow(a) << QString::fromUtf8(a);
    }
    void seitenUndMarken()
    {
        QFETCH(QString, adresse);
        // "wartung.htm#reko" splits into page "wartung.htm" and mark "reko"; without '#' the mark
        // is empty and its check is skipped.
        const QString seite = adresse.section(QLatin1Char('#'), 0, 0);
        const QString marke = adresse.section(QLatin1Char('#'), 1);
        const QString text = lesen(HilfeOrdner + seite);
        QVERIFY2(!text.isEmpty(), qPrintable(seite + " fehlt in data/hilfe"));
        QVERIFY2(text.contains(QStringLiteral("<html lang=\"de\"")), qPrintable(seite));
        if (!marke.isEmpty())
            QVERIFY2(text.contains(QStringLiteral("id=\"") + marke + QLatin1Char('"')),
                     qPrintable(seite + ": Sprungmarke " + marke + " fehlt"));
        // Eingebundene Stilvorlagen und Bilder liegen daneben
        static const QRegularExpression verweis(QStringLiteral(R"re((?:href|src)="([^":#]+)")re"));
        // Values containing ':' or '#' are excluded, so web links and in-page jumps are not taken
        // for files; the rest must exist relative to the help folder.
        for (auto it = verweis.globalMatch(text); it.hasNext();) {
            const QString ziel = it.next().captured(1);
            QVERIFY2(QFile::exists(HilfeOrdner + ziel), qPrintable(seite + " verweist auf fehlendes " + ziel));
        }
        // Sprünge innerhalb der Seite (Inhaltsverzeichnis) treffen eine Marke
        static const QRegularExpression sprung(QStringLiteral(R"re(href="#([^"]+)")re"));
        for (auto it = sprung.globalMatch(text); it.hasNext();) {
            const QString ziel = it.next().captured(1);
            QVERIFY2(text.contains(QStringLiteral("id=\"") + ziel + QLatin1Char('"')),
                     qPrintable(seite + ": Sprungmarke " + ziel + " fehlt"));
        }
    }

    // Only quoted names made of letters, digits and underscores ending in .htm (with an optional
    // mark) count, so "hilfe/index.htm" is not matched because of its '/'.
    void quellenOeffnenNurAdressenDerTabelle()
    {
        QSet<QString> tabelle;
        for (const char* a : Hilfeadressen)
            tabelle.insert(QString::fromUtf8(a));
        // Ein Text, der auf .htm endet (mit Marke): nicht "hilfe/index.htm" der Internetseite
        static const QRegularExpression adresse(QStringLiteral(R"re("([A-Za-z0-9_]+\.htm(?:#[A-Za-z0-9_-]+)?)")re"));
        QStringList fremd;
        int gefunden = 0;
        QDirIterator it(QStringLiteral(MH_QUELLORDNER "/src"), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString pfad = it.next();
            if (pfad.endsWith(QLatin1String("common/hilfeseiten.h")))
                continue;
            const QStringList zeilen = lesen(pfad).split(QLatin1Char('\n'));
            for (const QString& zeile : zeilen) {
                if (zeile.trimmed().startsWith(QLatin1String("//")))
                    continue; // Beispiele in Kommentaren
                for (auto m = adresse.globalMatch(zeile); m.hasNext();) {
                    const QString a = m.next().captured(1);
                    ++gefunden;
                    if (!tabelle.contains(a))
                        fremd << pfad.mid(pfad.lastIndexOf(QLatin1String("/src/")) + 1) + QStringLiteral(": ") + a;
                }
            }
        }
        QVERIFY(gefunden >= 3); // Hauptfenster, Kinder, Gruppen
        QVERIFY2(fremd.isEmpty(), qPrintable("nicht in Hilfeadressen: " + fremd.join(QStringLiteral(", "))));
    }
};

QTEST_GUILESS_MAIN(HilfeseitenTest)
#include "hilfeseiten_test.moc"
