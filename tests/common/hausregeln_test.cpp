// Kein Quelltext außerhalb der echten Oberflächendienste ruft Qt-Dialoge, Töne oder das
// Öffnen von Adressen direkt auf: sonst ließen sich die Fenster nicht nach Drehbuch testen.
#include "testpfade.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <functional>

namespace {
// Alle Quelltexte unter src mit ihren Zeilen
QMap<QString, QStringList> quelltexte()
{
    QMap<QString, QStringList> dateien;
    QDirIterator it(QStringLiteral(MH_QUELLORDNER "/src"), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        QFile f(pfad);
        if (f.open(QIODevice::ReadOnly))
            dateien.insert(pfad, QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')));
    }
    return dateien;
}

// Bereich (Ordner unter src) einer Quelldatei
QString bereich(const QString& pfad)
{
    const QString rel = pfad.mid(QStringLiteral(MH_QUELLORDNER "/src/").size());
    return rel.section(QLatin1Char('/'), 0, 0);
}
} // namespace

class HausregelnTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keineDirektenDialoge()
    {
        static const QRegularExpression verboten(QStringLiteral(
            R"(QMessageBox\s*::|QMessageBox\s+\w+\s*[\(;{]|QInputDialog|QFileDialog\s*::\s*get|QDesktopServices|QApplication\s*::\s*beep|QGuiApplication\s*::\s*beep)"));
        QStringList verstoesse;
        QDirIterator it(QStringLiteral(MH_QUELLORDNER "/src"), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        int gelesen = 0;
        while (it.hasNext()) {
            const QString pfad = it.next();
            if (pfad.endsWith(QLatin1String("common/echte_oberflaeche.cpp")))
                continue;
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::ReadOnly));
            ++gelesen;
            const QStringList zeilen = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
            for (int i = 0; i < zeilen.size(); ++i)
                if (verboten.match(zeilen[i]).hasMatch() && !zeilen[i].trimmed().startsWith(QLatin1String("//")))
                    verstoesse << pfad + QLatin1Char(':') + QString::number(i + 1) + QStringLiteral(": ") + zeilen[i].trimmed();
        }
        QVERIFY(gelesen > 10);
        QVERIFY2(verstoesse.isEmpty(), qPrintable(verstoesse.join(QLatin1Char('\n'))));
    }

    // Die Bereiche unter src binden einander ohne Kreis ein: sonst hängt etwa common an shell
    // und lässt sich nicht ohne die Fenster übersetzen und testen.
    void bereicheOhneKreis()
    {
        // (kein Rohtext: moc hielte das Doppelkreuz darin für eine Anweisung)
        static const QRegularExpression einbinden(QStringLiteral("^\\s*\\x23\\s*include\\s*\"(\\w+)/"));
        const auto dateien = quelltexte();
        QVERIFY(dateien.size() > 10);
        QMap<QString, QMap<QString, QString>> kanten; // von -> (nach -> Beispieldatei)
        for (auto it = dateien.cbegin(); it != dateien.cend(); ++it) {
            const QString von = bereich(it.key());
            for (const QString& zeile : it.value()) {
                const auto m = einbinden.match(zeile);
                if (m.hasMatch() && m.captured(1) != von)
                    kanten[von].insert(m.captured(1), it.key().mid(QStringLiteral(MH_QUELLORDNER "/").size()));
            }
        }
        QVERIFY(kanten.value(QStringLiteral("shell")).contains(QStringLiteral("common")));
        // Tiefensuche; ein Bereich auf dem aktuellen Weg, der wieder erreicht wird, schließt einen Kreis
        QStringList weg;
        QSet<QString> fertig;
        QStringList kreis;
        std::function<bool(const QString&)> besuchen = [&](const QString& b) {
            if (weg.contains(b)) {
                for (qsizetype i = weg.indexOf(b); i < weg.size(); ++i)
                    kreis << weg[i] + QStringLiteral(" (") + kanten[weg[i]].value(i + 1 < weg.size() ? weg[i + 1] : b)
                                 + QLatin1Char(')');
                kreis << b;
                return true;
            }
            if (fertig.contains(b))
                return false;
            weg << b;
            for (const QString& n : kanten.value(b).keys())
                if (besuchen(n))
                    return true;
            weg.removeLast();
            fertig.insert(b);
            return false;
        };
        for (const QString& b : kanten.keys())
            if (besuchen(b))
                break;
        QVERIFY2(kreis.isEmpty(), qPrintable(QStringLiteral("Kreis: ") + kreis.join(QStringLiteral(" -> "))));
    }
};

QTEST_GUILESS_MAIN(HausregelnTest)
#include "hausregeln_test.moc"
