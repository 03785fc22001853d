// Hilfsprogramm, kein Test: zeigt ein Finanzfenster mit Beispieldaten, damit man es unter Xvfb
// fotografieren kann, und druckt auf Wunsch die Betragsaufstellung auf den PDF-Drucker.
// Aufruf: finanz_bilder ordner (hub|ausgabe|uebersicht|druck) [sekunden]
#include "common/datum.h"
#include "common/echte_oberflaeche.h"
#include "common/oberflaeche.h"
#include "printing/schriften.h"
#include "printing/druckausgabe.h"
#include "printing/druckersystem.h"
#include <QLocale>
#include "finance/ausgabenfenster.h"
#include "finance/ausgabenuebersicht.h"
#include "finance/einnausgfenster.h"
#include "shell/start.h"
#include "storage/saetze.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTimer>

namespace {
// Appends one expense as the raw bytes of an AufSatz at the current file position, so records
// follow in call order. The rubric goes into BezDatum, and LeistZeiger -1 marks no linked service
// chain.
void ausgabe(QFile& f, const char* name, double brutto, int satz, int datum, int rubrik, const char* posten)
{
    AufSatz a = AufSatz::leer();
    a.LeistZeiger = -1;
    a.Status = AufSatz::Ausgabenposten;
    a.Name = QString::fromUtf8(name);
    a.ReTitel[0] = QString::fromUtf8(posten);
    a.ReInhalt[0] = QStringLiteral("Rechnung vom Lieferanten");
    a.Brutto = brutto;
    a.MwStSatz = std::uint8_t(satz);
    a.ReDatum = datum;
    a.BezDatum = rubrik;
    f.write(reinterpret_cast<const char*>(&a), sizeof a);
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Without a folder and a mode nothing is set up, and the exit code is 2.
    if (argc < 3)
        return 2;
    QDir::setCurrent(QString::fromLocal8Bit(argv[1]));
    const QString was = QString::fromLatin1(argv[2]);
    // Defaults to 4 seconds. A non-numeric argument gives 0, so the window closes as soon as the
    // event loop runs.
    const int sekunden = argc > 3 ? atoi(argv[3]) : 4;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Druckschriften_einsetzen();
    Druckersystem_einrichten();
    Heute_setzen(20250610);
    Aktuelles_Jahr = 2025;
    {
        QFile f(QStringLiteral("auf.dat"));
        f.open(QIODevice::WriteOnly);
        const char* namen[] = {"Bürobedarf Maier", "Telekom Deutschland", "Deutsche Post", "Spielwaren Hermaier",
                               "Bäckerei Schulze", "Druckerei Kunz"};
        // All three tables are indexed with i % 6, so each supplier always has the same rubric and
        // rate, e.g. the third with rubric 30 and rate 0.
        const int rubriken[] = {3, 11, 30, 1, 34, 13};
        const int saetze[] = {19, 19, 0, 19, 7, 19};
        // For i = 13 the date is 20250101 + 100 + 13 = 20250214 and the gross amount is 12.5 + 13
        // * 7.31 = 107.53.
        for (int i = 0; i < 90; ++i)
            ausgabe(f, namen[i % 6], 12.5 + i * 7.31, saetze[i % 6], 20250101 + (i % 12) * 100 + i % 27, rubriken[i % 6],
                    "Monatsrechnung");
        // Opening for writing creates or empties these files, and they stay empty.
        QFile(QStringLiteral("vor2.dat")).open(QIODevice::WriteOnly);
        QFile(QStringLiteral("lst.dat")).open(QIODevice::WriteOnly);
    }
    EchteOberflaeche dienste;
    Dienste_setzen(&dienste);
    DruckerName = Drucker_PDF_Microsoft;

    std::unique_ptr<QDialog> fenster;
    if (was == QLatin1String("hub")) {
        fenster = std::make_unique<TEinnahmen_AusgabenF>();
    } else if (was == QLatin1String("ausgabe")) {
        auto f = std::make_unique<TAusgabenposten2F>();
        f->Neu = false;
        f->Index = 3;
        fenster = std::move(f);
    } else {
        auto f = std::make_unique<TAusgabenUebersF>();
        f->Satzauswahl = 19;
        fenster = std::move(f);
    }
    fenster->show();
    if (was == QLatin1String("druck")) {
        // The cast depends on the else branch above having created a TAusgabenUebersF for druck.
        auto* f = static_cast<TAusgabenUebersF*>(fenster.get());
        f->DruckBtClick();
    }
    QTimer::singleShot(sekunden * 1000, &app, &QApplication::quit);
    return app.exec();
}
