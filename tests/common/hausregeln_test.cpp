// Kein Quelltext außerhalb der echten Oberflächendienste ruft Qt-Dialoge, Töne oder das
// Öffnen von Adressen direkt auf: sonst ließen sich die Fenster nicht nach Drehbuch testen.
#include "testpfade.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <functional>

namespace {
// Alle Quelltexte unter src mit ihren Zeilen
QMap<QString, QStringList> quelltexte()
{
    // QMap keeps paths sorted, so later iteration is deterministic; files that cannot be opened
    // are skipped silently.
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

// Dialoge, Zwischenablage, fremde Programme und modales exec() gehen über die Dienste;
// nur die Ereignisschleife des Programms selbst (app.exec()) läuft in main.cpp.
const QRegularExpression& verbotene_aufrufe()
{
    // The pattern is static, so it is compiled once. It matches static QMessageBox calls and local
    // QMessageBox variables (a name followed by "(", ";" or "{"). It also matches the listed
    // dialog classes, beep, any clipboard access, QProcess and any ".exec()" or "->exec()" with
    // empty parentheses. "rechner.executeAll();" passes because "exec" must be followed directly
    // by "(" and ")".
    static const QRegularExpression muster(QStringLiteral(
        R"(QMessageBox\s*::|QMessageBox\s+\w+\s*[\(;{]|QInputDialog|QFileDialog\s*::\s*get|QDesktopServices|)"
        R"(QApplication\s*::\s*beep|QGuiApplication\s*::\s*beep|QClipboard|clipboard\s*\(\s*\)|QProcess|)"
        R"(QPrintDialog|QPrintPreviewDialog|QPageSetupDialog|QColorDialog|QFontDialog|QErrorMessage|)"
        R"((\.|->)\s*exec\s*\(\s*\))"));
    return muster;
}

// Bereich (Ordner unter src) einer Quelldatei
QString bereich(const QString& pfad)
{
    // The path is cut by the length of the prefix MH_QUELLORDNER "/src/" and the first remaining
    // component is kept: ".../src/storage/chronik.cpp" gives "storage". A file lying directly in
    // src yields its own file name.
    const QString rel = pfad.mid(QStringLiteral(MH_QUELLORDNER "/src/").size());
    return rel.section(QLatin1Char('/'), 0, 0);
}
} // namespace

class HausregelnTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Every .cpp and .h under src is checked line by line, except the real services. Each hit is
    // reported as path:line: text, and the line number is the index plus one.
    void keineDirektenDialoge()
    {
        const QRegularExpression& verboten = verbotene_aufrufe();
        static const QRegularExpression programmschleife(QStringLiteral(R"(\bapp\s*\.\s*exec\s*\(\s*\))"));
        QStringList verstoesse;
        QDirIterator it(QStringLiteral(MH_QUELLORDNER "/src"), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        int gelesen = 0;
        while (it.hasNext()) {
            const QString pfad = it.next();
            if (pfad.endsWith(QLatin1String("common/echte_oberflaeche.cpp")))
                continue;
            QFile f(pfad);
            // Unlike quelltexte, an unreadable file here fails the test.
            QVERIFY(f.open(QIODevice::ReadOnly));
            ++gelesen;
            const QStringList zeilen = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
            const bool main_cpp = pfad.endsWith(QLatin1String("shell/main.cpp"));
            // Only lines that start with "//" are exempt; a comment after code on the same line,
            // or a block comment, still counts. In shell/main.cpp only lines matching app.exec()
            // are spared.
            for (int i = 0; i < zeilen.size(); ++i)
                if (verboten.match(zeilen[i]).hasMatch() && !zeilen[i].trimmed().startsWith(QLatin1String("//"))
                    && !(main_cpp && programmschleife.match(zeilen[i]).hasMatch()))
                    verstoesse << pfad + QLatin1Char(':') + QString::number(i + 1) + QStringLiteral(": ") + zeilen[i].trimmed();
        }
        // Finding no files would leave the list of violations empty and let the test pass without
        // checking anything; more than ten files must have been read.
        QVERIFY(gelesen > 10);
        QVERIFY2(verstoesse.isEmpty(), qPrintable(verstoesse.join(QLatin1Char('\n'))));
    }

    // Die Prüfung findet, was sie finden soll
    void keineDirektenDialoge_Muster()
    {
        // gleiche Liste wie oben, an Beispielzeilen erprobt
        const QStringList verboten{"box.exec();", "dialog->exec();", "QApplication::clipboard()->setText(t);",
                                   "QGuiApplication::clipboard()", "QProcess p;", "QPrintDialog d(&drucker);",
                                   "QColorDialog::getColor();", "QFileDialog::getOpenFileName(this);"};
        // None of these contain a listed class, "clipboard(" or an exec with empty parentheses, so
        // none of them may match.
        const QStringList erlaubt{"rechner.executeAll();", "Dienste().zwischenablage_setzen(t);", "QDialog::accept();"};
        const QRegularExpression& muster = verbotene_aufrufe();
        for (const QString& z : verboten)
            QVERIFY2(muster.match(z).hasMatch(), qPrintable(z));
        for (const QString& z : erlaubt)
            QVERIFY2(!muster.match(z).hasMatch(), qPrintable(z));
    }

    // kern übersetzt ohne Widgets und Druckdialoge: keine seiner Quellen bindet (auch nicht über
    // eigene Kopfdateien) einen Kopf aus QtWidgets oder QtPrintSupport ein.
    void kernOhneWidgets()
    {
        // Namen der Köpfe beider Module aus der Qt-Installation
        QSet<QString> fenster_koepfe;
        // The set of forbidden names comes from the installed Qt headers of both modules. Each
        // name is stored with ".h" stripped, so <QWidget> and <qwidget.h> are both caught; the
        // module name is added as well, for includes such as <QtWidgets>.
        const QString qt = QLibraryInfo::path(QLibraryInfo::HeadersPath);
        for (const char* modul : {"QtWidgets", "QtPrintSupport"}) {
            const QDir d(qt + QLatin1Char('/') + QLatin1String(modul));
            const QStringList namen = d.entryList(QDir::Files);
            // An empty directory would mean a wrong path and an empty set, which would let every
            // include pass.
            QVERIFY2(!namen.isEmpty(), qPrintable(d.path()));
            for (const QString& n : namen)
                fenster_koepfe.insert(n.endsWith(QLatin1String(".h")) ? n.chopped(2) : n);
            fenster_koepfe.insert(QLatin1String(modul));
        }
        QVERIFY(fenster_koepfe.contains(QStringLiteral("QWidget")) && fenster_koepfe.contains(QStringLiteral("QPrinter")));

        // kern-Quellen: was die CMakeLists.txt unter src mit target_sources(kern ...) eintragen
        static const QRegularExpression eintrag(QStringLiteral(R"(target_sources\s*\(\s*kern\s+([^)]*)\))"));
        QStringList kern;
        QDirIterator listen(QStringLiteral(MH_QUELLORDNER "/src"), {"CMakeLists.txt"}, QDir::Files, QDirIterator::Subdirectories);
        while (listen.hasNext()) {
            const QString pfad = listen.next();
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QString text;
            // Everything after the first '#' on a line is removed, so commented-out CMake entries
            // are not read as sources.
            for (const QString& z : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
                text += z.section(QLatin1Char('#'), 0, 0) + QLatin1Char('\n');
            // Each match captures the argument list up to the first ')'. It is split on
            // whitespace, and the visibility keywords are dropped; the remaining tokens are paths
            // relative to that CMakeLists.txt's directory.
            for (auto m = eintrag.globalMatch(text); m.hasNext();)
                for (const QString& t : m.next().captured(1).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                    if (t != QLatin1String("PRIVATE") && t != QLatin1String("PUBLIC") && t != QLatin1String("INTERFACE"))
                        kern << QFileInfo(pfad).absolutePath() + QLatin1Char('/') + t;
        }
        // Both checks confirm that parsing the CMake files actually found the kern sources.
        QVERIFY(kern.size() > 20);
        QVERIFY(kern.contains(QStringLiteral(MH_QUELLORDNER "/src/storage/chronik.cpp")));

        // Einbindungen verfolgen: eigene Köpfe ("bereich/datei.h") werden mitgelesen
        static const QRegularExpression qt_kopf(QStringLiteral("^\\s*\\x23\\s*include\\s*<(?:\\w+/)?(\\w+)(?:\\.h)?>"));
        // Only quoted includes with a directory part ("bereich/datei.h") are followed; they
        // resolve against src.
        static const QRegularExpression eigen(QStringLiteral("^\\s*\\x23\\s*include\\s*\"(\\w+/[\\w.]+)\""));
        QStringList verstoesse;
        QSet<QString> gelesen;
        // std::function lets the lambda call itself. gelesen stops a file from being read twice,
        // so headers that include each other cannot recurse forever. weg collects the chain, such
        // as "src/a.cpp -> src/b.h -> ", so a report shows how the forbidden header was reached.
        std::function<void(const QString&, const QString&)> pruefen = [&](const QString& datei, const QString& weg) {
            if (gelesen.contains(datei))
                return;
            gelesen.insert(datei);
            QFile f(datei);
            if (!f.open(QIODevice::ReadOnly))
                return; // erzeugte Köpfe liegen im Bauordner
            const QStringList zeilen = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
            for (int i = 0; i < zeilen.size(); ++i) {
                const auto q = qt_kopf.match(zeilen[i]);
                if (q.hasMatch() && fenster_koepfe.contains(q.captured(1)))
                    verstoesse << weg + datei.mid(QStringLiteral(MH_QUELLORDNER "/").size()) + QLatin1Char(':')
                                      + QString::number(i + 1) + QStringLiteral(": ") + zeilen[i].trimmed();
                const auto e = eigen.match(zeilen[i]);
                if (e.hasMatch())
                    pruefen(QStringLiteral(MH_QUELLORDNER "/src/") + e.captured(1),
                            weg + datei.mid(QStringLiteral(MH_QUELLORDNER "/").size()) + QStringLiteral(" -> "));
            }
        };
        // Each kern source is checked together with the header of the same name, made by replacing
        // the last four characters (".cpp") with ".h". A header that does not exist simply fails
        // to open and is skipped.
        for (const QString& q : std::as_const(kern)) {
            QVERIFY2(QFileInfo::exists(q), qPrintable(q));
            pruefen(q, {});
            const QString kopf = q.left(q.size() - 4) + QStringLiteral(".h");
            pruefen(kopf, {});
        }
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
        // Self-includes are skipped when edges are collected. insert overwrites, so for each pair
        // of areas the example is the last file in sorted path order.
        QMap<QString, QMap<QString, QString>> kanten; // von -> (nach -> Beispieldatei)
        for (auto it = dateien.cbegin(); it != dateien.cend(); ++it) {
            const QString von = bereich(it.key());
            for (const QString& zeile : it.value()) {
                const auto m = einbinden.match(zeile);
                if (m.hasMatch() && m.captured(1) != von)
                    kanten[von].insert(m.captured(1), it.key().mid(QStringLiteral(MH_QUELLORDNER "/").size()));
            }
        }
        // The known edge from shell to common must be found, or the include pattern is not
        // matching anything.
        QVERIFY(kanten.value(QStringLiteral("shell")).contains(QStringLiteral("common")));
        // Tiefensuche; ein Bereich auf dem aktuellen Weg, der wieder erreicht wird, schließt einen Kreis
        QStringList weg;
        QSet<QString> fertig;
        QStringList kreis;
        // weg is the current path of the depth-first search, and fertig holds areas fully explored
        // without finding a cycle. When b is reached again while on weg, the cycle runs from b's
        // place in weg to the end and back to b, and each area is labeled with the file that
        // includes the next one. Example: weg [shell, common, storage] reaching common gives
        // "common (file including storage)", "storage (file including common)", "common".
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
            // value returns an empty map for areas with no outgoing edges, so leaf areas end the
            // search there.
            for (const QString& n : kanten.value(b).keys())
                if (besuchen(n))
                    return true;
            weg.removeLast();
            fertig.insert(b);
            return false;
        };
        // The search stops at the first cycle found, so kreis holds only that one.
        for (const QString& b : kanten.keys())
            if (besuchen(b))
                break;
        QVERIFY2(kreis.isEmpty(), qPrintable(QStringLiteral("Kreis: ") + kreis.join(QStringLiteral(" -> "))));
    }
};

QTEST_GUILESS_MAIN(HausregelnTest)
#include "hausregeln_test.moc"
