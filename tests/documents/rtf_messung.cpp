// Messprogramm, kein Test: wie lange Lesen und Schreiben der größten RTF-Testdatei dauert.
// Aufruf: rtf_messung [datei.rtf] [wiederholungen]; im Release-Bau aussagekräftig.
#include "documents/rtf_leser.h"
#include "documents/rtf_schreiber.h"
#include "testpfade.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Picks the largest .rtf file in the test data folder. QDir::Size sorts the biggest file first, so
// first() is the largest one. An empty folder yields an empty path; opening that fails and main
// returns 1.
QString Groesste_Testdatei()
{
    const QDir ordner(QStringLiteral(MH_TESTDATEN "/rtf"));
    const QStringList dateien = ordner.entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Size);
    return dateien.isEmpty() ? QString() : ordner.filePath(dateien.first());
}

// Sorts its own copy and takes the middle element. For an even count this is the upper of the two
// middle values: with 4 values it takes index 2. The vector must not be empty; runden >= 1 ensures
// that.
double Median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList argumente = app.arguments();
    const QString pfad = argumente.size() > 1 ? argumente[1] : Groesste_Testdatei();
    // Defaults to 200 rounds. A non-numeric or non-positive argument makes toInt return 0 or less,
    // which is raised to 1.
    const int runden = argumente.size() > 2 ? std::max(1, argumente[2].toInt()) : 200;
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s nicht lesbar\n", qPrintable(pfad));
        return 1;
    }
    // The file is read once up front, so only parsing and writing are timed, not disk access.
    const QByteArray rtf = f.readAll();

    std::vector<double> lesen, schreiben;
    qsizetype laenge = 0;
    for (int i = 0; i < runden; ++i) {
        // A fresh document each round, so every read starts from an empty document.
        QTextDocument d;
        QElapsedTimer uhr;
        uhr.start();
        Rtf_Lesen(rtf, d);
        // Nanoseconds divided by 1e6 give milliseconds as a double, keeping sub-millisecond
        // precision.
        lesen.push_back(uhr.nsecsElapsed() / 1e6);
        uhr.restart();
        // Only the size of the last round's output is kept for the report.
        laenge = Rtf_Schreiben(d).size();
        schreiben.push_back(uhr.nsecsElapsed() / 1e6);
    }
    std::printf("%s: %lld Bytes, %d Runden\n", qPrintable(QDir::toNativeSeparators(pfad)),
                static_cast<long long>(rtf.size()), runden);
    std::printf("Lesen:     Median %.2f ms, bestes %.2f ms\n", Median(lesen), *std::min_element(lesen.begin(), lesen.end()));
    std::printf("Schreiben: Median %.2f ms, bestes %.2f ms (%lld Bytes)\n", Median(schreiben),
                *std::min_element(schreiben.begin(), schreiben.end()), static_cast<long long>(laenge));
    return 0;
}
