// Kein Quelltext außerhalb der echten Oberflächendienste ruft Qt-Dialoge, Töne oder das
// Öffnen von Adressen direkt auf: sonst ließen sich die Fenster nicht nach Drehbuch testen.
#include "testpfade.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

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
};

QTEST_GUILESS_MAIN(HausregelnTest)
#include "hausregeln_test.moc"
