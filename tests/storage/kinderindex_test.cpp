// Kinderverzeichnis: gleicht es nach jedem Abgleich einem vollen Lesen, auch wenn ein zweiter
// Prozess Kinder anlegt, ändert, entfernt und beschädigt? Was kostet ein Abgleich an Dateiaufrufen?
#include "iozaehler.h"
#include "people/kinddatei.h"
#include "storage/katalog.h"
#include "storage/kinderindex.h"
#include "storage/kinderordner.h"
#include "storage/saetze.h"
#include "testumgebung.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <cstdio>
#include <iostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Das, womit das Verzeichnis übereinstimmen muss: jedes Kind einzeln gelesen
void voll_lesen(QList<Kindkopf>& kinder, QList<int>& unlesbar)
{
    // Each number from Kinder_Nummern is read on its own. Numbers whose record cannot be read go
    // to unlesbar in the same order, which vergleichen compares as a whole list with the index.
    for (const int nr : Kinder_Nummern()) {
        TAdrRec s;
        if (Adr_Still_Lesen(nr, s))
            kinder.append(Kindkopf_aus(nr, s));
        else
            unlesbar.append(nr);
    }
}

// Joins list entry, group, birth date, flags and deactivated flag with slashes, and the children
// with spaces. One string comparison then checks order and all these fields, and a mismatch prints
// readably.
QString beschreibung(const QList<Kindkopf>& kinder)
{
    QStringList t;
    for (const Kindkopf& k : kinder)
        t << k.Listeneintrag() + QLatin1Char('/') + k.Gruppe + QLatin1Char('/') + QString::number(k.GebDatum) + QLatin1Char('/')
                 + QString::number(k.Flags) + QLatin1Char('/') + QString::number(k.Deaktiviert);
    return t.join(QLatin1Char(' '));
}

// ------------------------------------------------------------ zweiter Prozess
// Ändert den Arbeitsordner so, wie andere Arbeitsplätze (und Hände) es tun: Bearbeitungen
// unter der Marke adr.def, neue Kinder, entfernte Ordner, kaputte oder fehlende adr.dat,
// gesperrte Ordner, eine Datei mit dem Namen eines Kinderordners.
struct Wirbler
{
    // Seeded, so every run with the same seed draws the same sequence of numbers.
    QRandomGenerator zufall;
    explicit Wirbler(quint32 saat) : zufall(saat) {}

    // Pads the number to five digits, for example 7 becomes 00007.
    QString ordner(int nr) { return QStringLiteral("%1").arg(nr, 5, 10, QLatin1Char('0')); }
    // Takes the highest numeric name among all entries, plain files included. Names that do not
    // parse count as 0, so an empty folder gives 0.
    int hoechste()
    {
        int h = 0;
        for (const QString& n : QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            h = std::max(h, n.toInt());
        return h;
    }
    // Fills a record with random first and last names (one choice is empty), one of two groups,
    // and a birth date on 1 January of one of five years from 2020 to 2024. It also sets flags
    // from 0 to 127 and marks the child deactivated with chance 1 in 4, then writes the raw bytes.
    void satz_schreiben(const QString& datei, bool kurz = false)
    {
        static const char* const namen[] = {"Anna", "Ben", "Özlem", "Jörg", "", "Lea-Marie", "Tim", "ÄRNE"};
        TAdrRec s = TAdrRec::leer();
        s.VorName = QString::fromUtf8(namen[zufall.bounded(8)]);
        s.NachName = QString::fromUtf8(namen[zufall.bounded(8)]) + QString::number(zufall.bounded(100));
        s.Gruppe = zufall.bounded(2) ? QStringLiteral("Igel") : QStringLiteral("Bären");
        s.GebDatum = 20200101 + int(zufall.bounded(5)) * 10000;
        s.Flags = int(zufall.bounded(128));
        s.Deaktiviert = zufall.bounded(4) == 0;
        QFile f(datei);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return; // gesperrter Ordner: diesmal nicht
        // With kurz only a prefix of 0 up to sizeof s minus 1 bytes is written, so the record is
        // always cut short.
        const qint64 laenge = kurz ? qint64(zufall.bounded(int(sizeof s))) : qint64(sizeof s);
        f.write(reinterpret_cast<const char*>(&s), laenge);
    }
    // Bearbeitung wie im Programm: Marke anlegen, schreiben, Marke löschen
    void unter_marke(int nr, const std::function<void()>& tun)
    {
        const QString marke = ordner(nr) + QStringLiteral("/adr.def");
        QFile m(marke);
        if (!m.open(QIODevice::WriteOnly))
            return;
        m.close();
        tun();
        QFile::remove(marke);
    }
    // Picks a child number from 1 to the highest entry, then one of twelve actions. While there
    // are fewer than three entries only cases 0 and 1, which add a child, can be drawn, so the
    // folder fills first. For example, h is 2 gives bounded(2).
    void schritt()
    {
        const int h = hoechste();
        const int nr = h > 0 ? 1 + int(zufall.bounded(h)) : 1;
        const QString o = ordner(nr);
        switch (zufall.bounded(h < 3 ? 2 : 12)) {
        case 0:
        case 1:
            QDir().mkdir(ordner(h + 1));
            satz_schreiben(ordner(h + 1) + QStringLiteral("/adr.dat"));
            break;
        case 2:
        case 3:
        case 4:
        case 5:
            unter_marke(nr, [&] { satz_schreiben(o + QStringLiteral("/adr.dat")); });
            break;
        case 6: // von Hand entfernt
            ::chmod(QFile::encodeName(o).constData(), 0755);
            QDir(o).removeRecursively();
            QFile::remove(o);
            break;
        case 7: // abgebrochenes Schreiben: zu kurz
            unter_marke(nr, [&] { satz_schreiben(o + QStringLiteral("/adr.dat"), true); });
            break;
        case 8: // adr.dat fehlt oder ist ein Ordner
            unter_marke(nr, [&] {
                QFile::remove(o + QStringLiteral("/adr.dat"));
                if (zufall.bounded(2))
                    QDir().mkdir(o + QStringLiteral("/adr.dat"));
            });
            break;
        case 9: // Ordner gesperrt und wieder frei
            ::chmod(QFile::encodeName(o).constData(), zufall.bounded(2) ? 0 : 0755);
            break;
        case 10: // eine Datei, die wie ein Kinderordner heißt
            if (!QFileInfo::exists(ordner(h + 1))) {
                QFile f(ordner(h + 1));
                if (f.open(QIODevice::WriteOnly))
                    f.write("kein Kind");
            }
            break;
        case 11: // wieder heil
            ::chmod(QFile::encodeName(o).constData(), 0755);
            // Removes an adr.dat that case 8 may have turned into a folder, then writes a full
            // record under the marker.
            QDir(o + QStringLiteral("/adr.dat")).removeRecursively();
            unter_marke(nr, [&] { satz_schreiben(o + QStringLiteral("/adr.dat")); });
            break;
        }
    }
};

// This loop runs in the child process. It changes into the given folder and returns 2 if that
// fails. For each stdin line other than ende it makes one to three random changes and answers ok,
// so the parent knows the changes are done before it compares.
int wirbeln(const char* ordner, quint32 saat)
{
    if (::chdir(ordner) != 0)
        return 2;
    Wirbler w(saat);
    std::string zeile;
    while (std::getline(std::cin, zeile) && zeile != "ende") {
        const int n = 1 + int(w.zufall.bounded(3));
        for (int i = 0; i < n; ++i)
            w.schritt();
        // std::endl flushes, so the parent's waitForReadyRead sees the line at once.
        std::cout << "ok" << std::endl;
    }
    return 0;
}
} // namespace

class KinderindexTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;

    // Fails with the label wann and both descriptions when the index differs from a fresh full
    // read, in the children or in the unreadable numbers.
    void vergleichen(const char* wann)
    {
        QList<Kindkopf> kinder;
        QList<int> unlesbar;
        voll_lesen(kinder, unlesbar);
        const QString soll = beschreibung(kinder);
        const QString ist = beschreibung(Kinder_Index().kinder());
        QVERIFY2(ist == soll, qPrintable(QStringLiteral("%1\nist:  %2\nsoll: %3").arg(QLatin1String(wann), ist, soll)));
        QCOMPARE(Kinder_Index().unlesbar(), unlesbar);
    }

private Q_SLOTS:
    void initTestCase() { Testprogramm_einrichten(); }
    void init() { u = std::make_unique<Testumgebung>(); }
    void cleanup()
    {
        // gesperrte Ordner wieder frei, damit der Arbeitsordner sich löschen lässt
        for (const QString& n : QDir().entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            ::chmod(QFile::encodeName(n).constData(), 0755);
        // Kinder_Index returns one shared index, so the per-slice limit a test sets must be reset
        // here or it would carry into the next test.
        Kinder_Index().max_je_stueck = 0;
        u.reset();
    }

    // Starts this same test binary in --wirbeln mode on the test's folder and forwards its stderr.
    // In each of 1000 steps the child is asked for changes. After its ok, a full abgleichen must
    // match voll_lesen.
    void abgleich_gleichVollemLesen_waehrendZweiterProzessAendert()
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--wirbeln"), u->ordner(), QStringLiteral("4711")});
        QVERIFY(p.waitForStarted());
        Kinderindex& index = Kinder_Index();
        for (int schritt = 0; schritt < 1000; ++schritt) {
            p.write("schritt\n");
            // Mal gleicht das Verzeichnis ab, während der andere Prozess noch ändert
            if (schritt % 3 == 0) {
                index.max_je_stueck = 3;
                // weiter(0) is called until it returns true; the loop body is empty.
                while (!index.weiter(0)) {
                }
                index.max_je_stueck = 0;
            }
            QVERIFY(p.waitForReadyRead(10000));
            QCOMPARE(p.readLine().trimmed(), QByteArray("ok"));
            index.abgleichen();
            vergleichen(qPrintable(QStringLiteral("Schritt %1").arg(schritt)));
            // QCOMPARE inside vergleichen only returns from that helper, so the loop checks for
            // failure here and stops instead of repeating it.
            if (QTest::currentTestFailed())
                break;
        }
        p.write("ende\n");
        QVERIFY(p.waitForFinished(10000));
        QVERIFY(index.kinder().size() > 5); // der Ordner war nicht die ganze Zeit leer
    }

    void abgleich_unveraendert_eineNachfrageJeKind()
    {
        // IoZaehler counts file calls in the test folder. Without the counting library the test is
        // skipped.
        IoZaehler z(u->ordner());
        if (!z.vorhanden())
            QSKIP("Zählbibliothek nicht vorgeschaltet (Sanitizer-Bau)");
        const int n = 300;
        for (int k = 1; k <= n; ++k)
            Kind_schreiben(k, QStringLiteral("Kind"), QString::number(k), QStringLiteral("Igel"));
        // A file and a folder with non-numeric names put entries in the listing that are not
        // children, and the count of n below expects them to be left out.
        Datei_schreiben("texte", "");
        QDir().mkdir("hilfe");
        Kinderindex& index = Kinder_Index();
        index.unsicher_ns = 0; // hier ändert sich nichts: jeder Ordnerstand ist sicher
        z.null();
        index.abgleichen();
        // Erstes Füllen: Auflistung, je Kind eine Nachfrage und drei Aufrufe zum Lesen
        QVERIFY2(z.gesamt() <= 4 * n + 10, qPrintable(z.text()));
        QCOMPARE(index.kinder().size(), n);
        z.null();
        index.abgleichen();
        // A second run with nothing changed must read nothing and make exactly one stat per child,
        // 300 here, within 310 calls in total.
        QVERIFY2(z.gesamt() <= n + 10, qPrintable(z.text()));
        QCOMPARE(z.wert(IoZaehler::Read), 0);
        QCOMPARE(z.wert(IoZaehler::Stat), n);
        // Ein Kind unter der Marke bearbeitet: genau dieses wird neu gelesen
        Kind_schreiben(7, QStringLiteral("Neu"), QStringLiteral("Name"));
        // Creating and removing adr.def stands in for an edit under the marker. Only child 7, at
        // list position 6, must be read again.
        Datei_schreiben(Adr_Ordner(7) + "adr.def", "");
        QFile::remove(Adr_Ordner(7) + "adr.def");
        z.null();
        index.abgleichen();
        QVERIFY2(z.gesamt() <= n + 13, qPrintable(z.text()));
        QCOMPARE(z.wert(IoZaehler::Read), 1);
        QCOMPARE(index.kinder()[6].Listeneintrag(), QStringLiteral("Neu Name [7]"));
        // Puts unsicher_ns back to 2'000'000'000 ns because the index is shared with later tests.
        index.unsicher_ns = 2'000'000'000;
    }

    // With at most 4 per slice, anstossen only starts a run. It keeps going from the event loop,
    // and the list stays empty until abgeglichen fires once with true.
    void abgleich_inScheiben_gibtDieEreignisschleifeFrei()
    {
        for (int k = 1; k <= 30; ++k)
            Kind_schreiben(k, QStringLiteral("Kind"), QString::number(k));
        Kinderindex& index = Kinder_Index();
        index.max_je_stueck = 4;
        QSignalSpy fertig(&index, &Kinderindex::abgeglichen);
        index.anstossen();
        QVERIFY(index.laeuft());
        QVERIFY(index.kinder().isEmpty()); // erst am Ende gilt der neue Stand
        // QSignalSpy::wait runs the event loop, which lets the slices go on.
        QVERIFY(fertig.wait(5000));
        QCOMPARE(fertig.count(), 1);
        QCOMPARE(fertig.first().first().toBool(), true);
        QCOMPARE(index.kinder().size(), 30);
        QVERIFY(!index.laeuft());
    }

    void arbeitsordnerGewechselt_altesVerzeichnisGiltNicht()
    {
        Kind_schreiben(1, QStringLiteral("Anna"), QStringLiteral("Berg"));
        Kinder_Index().abgleichen();
        QCOMPARE(Kinder_Index().suchen(QString()), QStringList{"Anna Berg [1]"});
        QTemporaryDir anderer; // neuer, leerer Arbeitsordner
        const QString vorher = QDir::currentPath();
        QDir::setCurrent(anderer.path());
        // After the current folder changes, the index must count as not filled and search must
        // find nothing, rather than show children of the old folder.
        QVERIFY(!Kinder_Index().gefuellt());
        QCOMPARE(Kinder_Index().suchen(QString()), QStringList());
        Kinder_Index().abgleichen();
        QVERIFY(Kinder_Index().gefuellt());
        QVERIFY(Kinder_Index().kinder().isEmpty());
        // The old current folder is restored before anderer is deleted at the end of scope.
        QDir::setCurrent(vorher);
    }
};

int main(int argc, char** argv)
{
    // The same binary serves as the second process. With exactly the three arguments --wirbeln,
    // folder and seed it runs the change loop without a QApplication; otherwise it runs the tests.
    if (argc == 4 && std::string(argv[1]) == "--wirbeln")
        return wirbeln(argv[2], quint32(std::stoul(argv[3])));
    QApplication app(argc, argv);
    KinderindexTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "kinderindex_test.moc"
