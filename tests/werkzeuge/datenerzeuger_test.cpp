// Datenerzeuger: gleiche Saat und gleicher Bezugstag ergeben dieselben Bytes; die Demo öffnet
// sich im Programm ohne Meldung und liest sich über die Leser des Programms zurück; der volle
// Ordner hält die Grenzen des Datentests ein und seine Ketten sind ganz.
#include "werkzeuge/datenerzeuger.h"
#include "calendar/kalender.h"
#include "common/datum.h"
#include "common/extern.h"
#include "documents/dokumente.h"
#include "documents/rtf_leser.h"
#include "finance/ausgaben.h"
#include "finance/leistkette.h"
#include "finance/rubriken.h"
#include "maintenance/datentest.h"
#include "people/ausfluege.h"
#include "people/gruppen.h"
#include "people/kinddatei.h"
#include "shell/kinderfenster.h"
#include "shell/start.h"
#include "storage/katalog.h"
#include "storage/saetze.h"
#include "testpfade.h"
#include "testumgebung.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTest>
#include <QTextDocument>

namespace {
// The generator runs as a separate process, so its exit code and stderr output can be checked.
const QString Erzeuger = QStringLiteral(MH_BAUORDNER "/src/werkzeuge/mh-daten");
// The fixed reference day (YYYYMMDD) is passed as --heute. It puts generated dates in June 2025,
// which is why the calendar pages checked below run from 2.6.2025 to 31.7.2025.
constexpr int Bezugstag = 20250615;

struct Lauf
{
    // This stays -1 when the process does not finish in time or does not end normally.
    int code = -1;
    QString fehler;
};

// The wait lasts up to 120000 ms, that is two minutes. On timeout the result keeps code -1 and an
// empty error text. A crash also gives -1, but its stderr is still collected.
Lauf erzeugen(const QStringList& argumente)
{
    QProcess p;
    p.start(Erzeuger, argumente);
    Lauf l;
    if (!p.waitForFinished(120000))
        return l;
    l.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    l.fehler = QString::fromUtf8(p.readAllStandardError());
    return l;
}

// Alle Dateien unter ordner: relativer Name → Inhalt
QMap<QString, QByteArray> inhalt(const QString& ordner)
{
    // Keys are paths relative to ordner and include files in subfolders and hidden files, for
    // example "00001/adr.dat". A file that cannot be opened is left out without notice.
    QMap<QString, QByteArray> alle;
    const QDir basis(QDir(ordner).absolutePath());
    QDirIterator it(basis.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        QFile f(pfad);
        if (f.open(QIODevice::ReadOnly))
            alle.insert(basis.relativeFilePath(pfad), f.readAll());
    }
    return alle;
}

// Ganzer Gang durch auf.dat und lst.dat: jede Kette ganz, jede aktive Zeile genau einmal
// erreicht, vom richtigen Eintrag, Summen wie gespeichert
struct Finanzbild
{
    // eintraege counts every record in auf.dat, einnahmen and ausgaben split them, and zeilen
    // counts the active lines of lst.dat.
    int eintraege = 0, einnahmen = 0, ausgaben = 0, offen = 0, gemahnt = 0, storniert = 0, zeilen = 0;
    QSet<int> monate;
    QStringList fehler;
};

// Each record in auf.dat is visited once. Expenses must have no chain (LeistZeiger -1), ReNr 0 and
// a known rubric name. Income entries are checked for unique invoice numbers, status, a complete
// chain and a matching gross sum. A final pass over lst.dat then checks the lines no chain
// reached.
Finanzbild finanzen_pruefen()
{
    Finanzbild b;
    if (!Auf_Open() || !Leist_Open()) {
        b.fehler << "Öffnen";
        return b;
    }
    // besucht counts how often each lst.dat line was reached through a chain. The one zeilenleser
    // is shared by Leist_Kette, Leist_Summen and the final pass.
    QList<int> besucht(Leist_Anzahl, 0);
    QSet<QPair<int, int>> nummern;
    Satzleser zeilenleser(Leist_Datei);
    Auf_alle_lesen([&](int ix, const AufSatz& a) {
        ++b.eintraege;
        if (Ist_Ausgabe(a)) {
            ++b.ausgaben;
            if (a.LeistZeiger != -1 || a.ReNr != 0 || Rubrikenname(a.BezDatum) == QStringLiteral("?"))
                b.fehler << QStringLiteral("Ausgabe %1").arg(ix);
            return;
        }
        ++b.einnahmen;
        // The month is taken from the invoice date, so 20250315 / 100 gives 202503. Twelve
        // different values mean twelve months.
        b.monate.insert(a.ReDatum / 100);
        // ReNr needs to be unique only within its MwStSatz, so the same number under two different
        // rates is accepted.
        if (!nummern.contains({a.MwStSatz, a.ReNr}))
            nummern.insert({a.MwStSatz, a.ReNr});
        else
            b.fehler << QStringLiteral("ReNr doppelt %1").arg(ix);
        // A cancelled entry is never counted as open, even when its BezDatum is 0.
        if (a.Status & AufSatz::storniert)
            ++b.storniert;
        else if (a.BezDatum == 0)
            ++b.offen;
        // An entry counts once here whether the Mahnung bit, the LetzteMahnung bit or both are
        // set.
        if (a.Status & (AufSatz::Mahnung | AufSatz::LetzteMahnung))
            ++b.gemahnt;
        int laenge = 0;
        // Every chain line must be active, point back through Stamm to this entry's index, and
        // have non-empty first content.
        const Kettenzustand z = Leist_Kette(a.LeistZeiger, ix, [&](int i, const Leist& l) {
            ++laenge;
            ++besucht[i];
            if (l.aktiv != 1 || l.Stamm != ix || l.Inhalt[0].leer())
                b.fehler << QStringLiteral("Zeile %1").arg(i);
        }, &zeilenleser);
        // A chain must be complete and hold 1 to 5 lines.
        if (z != Kettenzustand::Ganz || laenge < 1 || laenge > 5)
            b.fehler << QStringLiteral("Kette %1").arg(ix);
        const Leist_Summen_Ergebnis s = Leist_Summen(a, ix, &zeilenleser);
        // The chain's gross sum may differ from the stored Brutto by at most 0.001.
        if (!s.ganz || qAbs(s.brutto - a.Brutto) > 0.001)
            b.fehler << QStringLiteral("Summe %1").arg(ix);
    });
    Leist leist;
    for (int i = 0; i < Leist_Anzahl; ++i) {
        // A line is faulty if it cannot be read, is active but was never reached, is inactive but
        // was reached, or was reached twice. For example, aktiv 1 with besucht 0 is an error, and
        // so is aktiv 0 with besucht 1.
        if (!zeilenleser.lesen(i, &leist) || (leist.aktiv == 1) != (besucht.at(i) == 1) || besucht.at(i) > 1)
            b.fehler << QStringLiteral("lst.dat %1").arg(i);
        // Adding the aktiv field counts the active lines when aktiv is 0 or 1.
        b.zeilen += leist.aktiv;
    }
    Leist_Close();
    Auf_Close();
    return b;
}
} // namespace

class DatenerzeugerTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;

private Q_SLOTS:
    void initTestCase() { Testprogramm_einrichten(); }
    void init() { u = std::make_unique<Testumgebung>(); }
    void cleanup() { u.reset(); }

    // Runs a and b use the same seed and day and must give the same file names with identical
    // bytes. Run c (other seed) must change 00001/adr.dat, and run d (one day later) must change
    // auf.dat. More than 50 files must exist, so an almost empty output cannot pass the
    // comparison.
    void demo_gleicheSaatGleicheBytes()
    {
        const QStringList gleich{"--seed", "5", "--heute", QString::number(Bezugstag)};
        QCOMPARE(erzeugen(QStringList{"demo", "a"} + gleich).code, 0);
        QCOMPARE(erzeugen(QStringList{"demo", "b"} + gleich).code, 0);
        QCOMPARE(erzeugen({"demo", "c", "--seed", "6", "--heute", QString::number(Bezugstag)}).code, 0);
        QCOMPARE(erzeugen({"demo", "d", "--seed", "5", "--heute", "20250616"}).code, 0);
        const auto a = inhalt("a");
        QVERIFY(a.size() > 50);
        QCOMPARE(a.keys(), inhalt("b").keys());
        for (auto it = a.cbegin(); it != a.cend(); ++it)
            QVERIFY2(it.value() == inhalt("b").value(it.key()), qPrintable(it.key()));
        // Saat und Bezugstag wirken: andere Kinder, andere Daten
        QVERIFY(inhalt("c").value("00001/adr.dat") != a.value("00001/adr.dat"));
        QVERIFY(inhalt("d").value("auf.dat") != a.value("auf.dat"));
    }

    void zielordner_data()
    {
        QTest::addColumn<bool>("ueberschreiben");
        QTest::newRow("abgelehnt") << false;
        QTest::newRow("ueberschrieben") << true;
    }
    // The target z already holds a child folder, mh.ini and an auf.dat of five records filled with
    // 'x'. Without --ueberschreiben the generator exits with 2 and the message "ist nicht leer.
    // Abbruch.", leaving everything untouched. In both cases mh.ini keeps its exact bytes.
    void zielordner()
    {
        QFETCH(bool, ueberschreiben);
        QVERIFY(QDir().mkpath("z/00077"));
        Datei_schreiben("z/mh.ini", "[Allgemein]\r\nDrucker=X\r\n");
        Datei_schreiben("z/auf.dat", QByteArray(5 * int(sizeof(AufSatz)), 'x'));
        QStringList argumente{"demo", "z", "--heute", QString::number(Bezugstag)};
        if (ueberschreiben)
            argumente << "--ueberschreiben";
        const Lauf l = erzeugen(argumente);
        QCOMPARE(Datei_lesen("z/mh.ini"), QByteArray("[Allgemein]\r\nDrucker=X\r\n"));
        if (!ueberschreiben) {
            QCOMPARE(l.code, 2);
            QVERIFY2(l.fehler.contains(QStringLiteral("ist nicht leer. Abbruch.")), qPrintable(l.fehler));
            QCOMPARE(Datei_lesen("z/auf.dat"), QByteArray(5 * int(sizeof(AufSatz)), 'x'));
            QVERIFY(QDir("z/00077").exists());
            QVERIFY(!QFile::exists("z/gru.dat"));
            return;
        }
        QCOMPARE(l.code, 0);
        // Die alten Daten sind ersetzt, nicht ergänzt: wie in einem leeren Ordner
        QVERIFY(!QDir("z/00077").exists());
        // After overwriting, z must match a fresh run into the empty folder leer: auf.dat is
        // identical and z has exactly one file more.
        QCOMPARE(erzeugen({"demo", "leer", "--heute", QString::number(Bezugstag)}).code, 0);
        QCOMPARE(Datei_lesen("z/auf.dat"), Datei_lesen("leer/auf.dat"));
        QCOMPARE(inhalt("z").size(), inhalt("leer").size() + 1);
    }

    // Demo data is generated in the test's own process, then a fresh start is prepared: reset,
    // start state, program file and logo. The queued empty password must log in as admin with no
    // message and no program exit. The user data shown must come from the demo.
    void demo_oeffnetSichOhneMeldung()
    {
        QVERIFY(Demo_erzeugen({1, Bezugstag}));
        QCOMPARE(u->ui.meldungen(), QStringList());
        // Wie ein frischer Programmstart in diesem Ordner: Programm und Logo daneben
        Alle_Dateien_zuruecksetzen();
        Startzustand_setzen();
        Programmdatei_anlegen("1.0.0.0");
        QVERIFY(QFile::copy(MH_QUELLORDNER "/data/mh_logo.jpg", "mh_logo.jpg"));
        TKinderF f;
        u->ui.eingaben.enqueue(QString()); // Passwörter leer: leere Eingabe = Admin
        f.FormActivate();
        QVERIFY(f.gestartet());
        QVERIFY(!u->ui.beendet);
        QVERIFY(AdminModus);
        QCOMPARE(u->ui.meldungen(), QStringList());
        QCOMPARE(Anwender.Name.text(), QStringLiteral("Kita Sonnenschein (Demo)"));
        QVERIFY(Anwender.Iban.text().startsWith(QStringLiteral("DE00")));
    }

    void demo_liestSichZurueck_data()
    {
        QTest::addColumn<uint>("saat");
        for (uint saat : {1u, 3u, 2025u})
            QTest::newRow(qPrintable(QStringLiteral("Saat %1").arg(saat))) << saat;
    }
    void demo_liestSichZurueck()
    {
        QFETCH(uint, saat);
        QVERIFY(Demo_erzeugen({saat, Bezugstag}));

        // Der Datentest findet keine Abweichung: jede aktive Zeile hängt an ihrer Kette
        int a[7] = {};
        // The seven counts are checked only as sums and pairs: the first two add up to
        // Demo_Kinder, the fifth is positive, and the sixth equals it.
        QVERIFY(Datentest(a[0], a[1], a[2], a[3], a[4], a[5], a[6]));
        QCOMPARE(u->ui.meldungen(), QStringList());
        QCOMPARE(a[0] + a[1], Demo_Kinder);
        QVERIFY(a[4] > 0);
        QCOMPARE(a[5], a[4]);

        // Kinder und Gruppen
        QCOMPARE(Adr_Anzahl_Ermitteln(), Demo_Kinder);
        const QStringList kennungen = Gruppen_Kennungen();
        QCOMPARE(kennungen.size(), Demo_Gruppen);
        QMap<QString, int> je_gruppe;
        int kinder = 0, deaktiviert = 0;
        QList<TAdrRec> alle;
        // Every child needs both names, an entry date greater than 0 and not after the reference
        // day, and an age of 1 to 6. Exactly one child is deactivated, and every group holds
        // Demo_Kinder / Demo_Gruppen children.
        const int uebersprungen = Kinder_durchlaufen([&](int nr, const TAdrRec& k) {
            ++kinder;
            ++je_gruppe[k.Gruppe.text()];
            deaktiviert += k.Deaktiviert;
            QVERIFY2(!k.VorName.leer() && !k.NachName.leer() && k.Eintragung > 0 && k.Eintragung <= Bezugstag,
                     qPrintable(QString::number(nr)));
            QVERIFY(A_Alter(k.GebDatum) >= 1 && A_Alter(k.GebDatum) <= 6);
            alle << k;
        });
        QCOMPARE(uebersprungen, 0);
        QCOMPARE(kinder, Demo_Kinder);
        QCOMPARE(deaktiviert, 1);
        for (const QString& g : kennungen)
            QCOMPARE(je_gruppe.value(g), Demo_Kinder / Demo_Gruppen);

        // Mitarbeiter, Kontakte
        QVERIFY(Mitarb_Open_Read());
        Mitarb_Close();
        QCOMPARE(Mitarb_Anzahl, Demo_Mitarbeiter);
        QVERIFY(Kont_Open_Read());
        Kont_Close();
        QCOMPARE(Kont_Anzahl, Demo_Kontakte);

        // Ausflüge: jede Zeile hat Teilnehmer, bezahlte und unbezahlte kommen vor
        QStringList ausfluege;
        QCOMPARE(A_Textfile_to_Stringlist(AusflugDatei, ausfluege), Demo_Ausfluege);
        int bezahlt = 0, teilnahmen = 0;
        // Fields 0 and 1 of each excursion line are matched against the three Ausflug slots of
        // every child. Each excursion needs at least one participant, and the number of paid slots
        // must lie strictly between 0 and the total.
        for (const QString& zeile : ausfluege) {
            const QStringList f = Ausflug_teilen(zeile);
            int teilnehmer = 0;
            for (const TAdrRec& k : alle)
                for (int slot = 0; slot < 3; ++slot)
                    if (Ausflug_passt(k.Ausflug[slot].text(), f.at(0), f.at(1))) {
                        ++teilnehmer;
                        bezahlt += Ausflug_bezahlt(k, slot) ? 1 : 0;
                    }
            QVERIFY2(teilnehmer > 0, qPrintable(zeile));
            teilnahmen += teilnehmer;
        }
        QVERIFY(bezahlt > 0 && bezahlt < teilnahmen);

        // Kalender: Schablonen vorn, dann alle Werktage dieses und des nächsten Monats
        const QStringList seiten = Kal_Seitenliste();
        // The seven template pages for 1.1.2001 to 7.1.2001 (Mo to So) come first. Then follow the
        // working days of June and July 2025, so the list is longer than 7 + 35.
        QVERIFY(seiten.size() > 7 + 35);
        QCOMPARE(seiten.first(), QStringLiteral("1.1.2001 Farbschablone (Mo)"));
        QCOMPARE(seiten.at(6), QStringLiteral("7.1.2001 Farbschablone (So)"));
        QCOMPARE(seiten.at(7), QStringLiteral("2.6.2025 (Mo)"));
        QCOMPARE(seiten.last(), QStringLiteral("31.7.2025 (Do)"));
        QVERIFY(Kal_Open_Read());
        TKalRec schablone;
        QVERIFY(Kal_Schablone_finden(20010101, schablone));
        // The template for 20010101 must contain a valid colour in Zelle[0][4].
        QVERIFY(Kal_Farbe(schablone.Zelle[0][4].text()).isValid());
        Kal_Close();

        // Dokumente: Brief und Foto vorhanden und lesbar
        QVERIFY(Dok_Open(1));
        // Child 1 has two documents, the RTF letter first and then the photo. Both are dated on
        // the reference day. The letter greets the family by the NachName1 of the first child
        // visited.
        const QList<Dok_Zeile> dok = Dok_Zeilen_lesen(1);
        Dok_Close();
        QCOMPARE(dok.size(), 2);
        for (const Dok_Zeile& z : dok) {
            QVERIFY2(!z.fehlt && !z.unzulaessig(), qPrintable(z.name));
            QCOMPARE(Wert(z.satz.Datum), Bezugstag);
        }
        QTextDocument brief;
        QVERIFY(Rtf_Lesen(Datei_lesen(dok.at(0).pfad), brief));
        QVERIFY(brief.toPlainText().contains(QStringLiteral("Liebe Familie ") + alle.at(0).NachName1.text()));
        QVERIFY(!QImage(dok.at(1).pfad).isNull());
        QVERIFY(!QImage("00001/foto.jpg").isNull());

        // Vorlagen
        QVERIFY(Vorl_Open());
        Vorl_Close();
        QVERIFY(VorlAusg_Open());
        VorlAusg_Close();
        QVERIFY(Vorl_Anzahl > 0 && VorlAusg_Anzahl > 0);

        // Finanzen: zwölf Monate Rechnungen, Ketten ganz, einige offen, zwei gemahnt
        const Finanzbild b = finanzen_pruefen();
        QCOMPARE(b.fehler, QStringList());
        QCOMPARE(b.monate.size(), 12);
        QVERIFY2(b.einnahmen >= 12 * 30, qPrintable(QString::number(b.einnahmen)));
        QVERIFY(b.ausgaben >= 12);
        QVERIFY(b.offen >= 3 && b.offen < b.einnahmen / 4);
        QCOMPARE(b.gemahnt, 2);
        QCOMPARE(b.storniert, 1);
        QCOMPARE(u->ui.meldungen(), QStringList());
    }

    void voll_haeltDieGrenzenUndKettenSindGanz()
    {
        QVERIFY(Voll_erzeugen({1, Bezugstag}));
        QCOMPARE(u->ui.meldungen(), QStringList());
        QCOMPARE(Adr_Anzahl_Ermitteln(), Voll_Kinder);
        const Finanzbild b = finanzen_pruefen();
        QCOMPARE(b.fehler, QStringList());
        // Genau an der Grenze des Datentests: 50000 werden angenommen, 50001 nicht
        QCOMPARE(b.eintraege, Voll_Eintraege);
        QCOMPARE(Leist_Anzahl, Voll_Zeilen);
        QCOMPARE(b.zeilen, Voll_Zeilen);
        QVERIFY(Kal_Open_Read());
        Kal_Close();
        QCOMPARE(Kal_Anzahl, Voll_Kalenderseiten);
        const QStringList seiten = Kal_Seitenliste();
        // Starting at i = 8 compares each page from index 7 on with the one before it. The dated
        // pages must rise strictly, while the seven templates in front are not compared.
        for (int i = 8; i < seiten.size(); ++i)
            QVERIFY(A_Datum_aus_Text(seiten.at(i - 1)) < A_Datum_aus_Text(seiten.at(i)));
    }
};

// This uses the full test main, since the test creates a TKinderF and reads QImage and
// QTextDocument content.
QTEST_MAIN(DatenerzeugerTest)
#include "datenerzeuger_test.moc"
