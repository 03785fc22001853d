// Leistungsketten in lst.dat: freier Platz, anhängen, einfügen, entfernen, Summen, beschädigte
// Ketten; dazu die Meldungen der Dateiprozeduren von auf.dat und lst.dat.
#include "finance/leistkette.h"
#include "finance/rubriken.h"
#include "finanzhilfe.h"
#include "storage/katalog.h"

#include <QTest>

namespace {
// Collects the Next field of each record in file order, so a whole chain layout can be compared
// against one list literal.
QList<int> naechste(const QList<Leist>& l)
{
    QList<int> n;
    for (const Leist& z : l)
        n << z.Next;
    return n;
}
// Collects the aktiv flag of each record in file order; 1 marks a used record and 0 a free one.
QList<int> aktive(const QList<Leist>& l)
{
    QList<int> n;
    for (const Leist& z : l)
        n << z.aktiv;
    return n;
}
} // namespace

// Each test writes auf.dat and lst.dat fresh through helpers, opens both files and then reads the
// records back from disk, so every check sees what was really written.
class LeistketteTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;

    // Both files have to be open before any Leist_ call. A failing QVERIFY here only returns from
    // this helper: the test is marked failed but the caller keeps running.
    void oeffnen()
    {
        QVERIFY(Auf_Open());
        QVERIFY(Leist_Open());
    }

private Q_SLOTS:
    void initTestCase() { Testprogramm_einrichten(); }
    // A new Testumgebung for each test means messages recorded in one test never show up in the
    // next.
    void init() { u = std::make_unique<Testumgebung>(); }
    void cleanup() { u.reset(); }

    // An empty lst.dat gets its first record at index 0. Its Stamm is the owning entry (1) and its
    // Next is -1, which ends the chain.
    void leereDatei_ersteZeileAufIndex0()
    {
        Saetze_schreiben<AufSatz>("auf.dat", {Auftrag(), Auftrag()});
        Datei_schreiben("lst.dat", {});
        oeffnen();
        AufSatz a = Auftrag();
        QVERIFY(Leist_Anhaengen(1, a, Zeile("Betreuung", 100, 0, 0)));
        QCOMPARE(Leist_Anzahl, 1);
        QCOMPARE(Wert(a.LeistZeiger), 0);
        const auto zeilen = Saetze_lesen<Leist>("lst.dat");
        QCOMPARE(zeilen.size(), 1);
        QCOMPARE(zeilen[0].aktiv, 1);
        QCOMPARE(Wert(zeilen[0].Stamm), 1);
        QCOMPARE(Wert(zeilen[0].Next), -1);
        // Leist_Anhaengen writes the entry record itself, not only the in-memory copy a.
        QCOMPARE(Saetze_lesen<AufSatz>("auf.dat")[1].LeistZeiger, 0); // Eintrag sofort geschrieben
        QVERIFY(u->ui.meldungen().isEmpty());
    }

    void freierPlatzInDerMitte_wirdGenommen()
    {
        // Kette von Eintrag 0: 0 → 2; Zeile 1 ist frei (ihre Texte bleiben stehen)
        Saetze_schreiben<AufSatz>("auf.dat", {Auftrag(0)});
        // Record 1 is free (last argument false) but still holds old text, Stamm 5 and Next 7; the
        // free-slot search must ignore those leftovers.
        Saetze_schreiben<Leist>("lst.dat", {Zeile("a", 1, 0, 2), Zeile("alt", 9, 5, 7, false), Zeile("b", 2, 0, -1)});
        oeffnen();
        QCOMPARE(Leist_FreierSatz(), 1);
        AufSatz a = Auftrag(0);
        QVERIFY(Leist_Anhaengen(0, a, Zeile("c", 3, 0, 0)));
        QCOMPARE(Leist_Anzahl, 3);
        const auto zeilen = Saetze_lesen<Leist>("lst.dat");
        // The old tail, record 2, now points to 1, and the new record 1 is the tail with -1;
        // record 0 keeps 2. That gives {2, -1, 1}.
        QCOMPARE(naechste(zeilen), (QList<int>{2, -1, 1}));
        QCOMPARE(zeilen[1].Inhalt[0].text(), QStringLiteral("c"));
        QCOMPARE(Wert(zeilen[1].Stamm), 0);
        QCOMPARE(zeilen[1].aktiv, 1);
    }

    // k is the place to remove along the chain 0 → 1 → 2; here every place is also its record
    // number.
    void entfernen_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("kopf");         // LeistZeiger danach
        QTest::addColumn<QList<int>>("next");  // Next aller Zeilen danach
        QTest::addColumn<QList<int>>("aktiv"); // aktiv aller Zeilen danach
        // Kette 0 → 1 → 2
        QTest::newRow("erste") << 0 << 1 << QList<int>{1, 2, -1} << QList<int>{0, 1, 1};
        // Removing the middle record relinks record 0 to 2. Record 1 keeps its stale Next 2 and is
        // only marked free.
        QTest::newRow("mittlere") << 1 << 0 << QList<int>{2, 2, -1} << QList<int>{1, 0, 1};
        QTest::newRow("letzte") << 2 << 0 << QList<int>{1, -1, -1} << QList<int>{1, 1, 0};
        // k = 3 lies past the three-record chain: the call still succeeds and nothing changes.
        QTest::newRow("hinter dem Ende") << 3 << 0 << QList<int>{1, 2, -1} << QList<int>{1, 1, 1};
    }
    void entfernen()
    {
        QFETCH(int, k);
        Saetze_schreiben<AufSatz>("auf.dat", {Auftrag(0)});
        Saetze_schreiben<Leist>("lst.dat", {Zeile("a", 1, 0, 1), Zeile("b", 2, 0, 2), Zeile("c", 3, 0, -1)});
        oeffnen();
        AufSatz a = Auftrag(0);
        QVERIFY(Leist_Entfernen(0, a, k));
        QTEST(a.LeistZeiger, "kopf");
        QTEST(Saetze_lesen<AufSatz>("auf.dat")[0].LeistZeiger, "kopf");
        const auto zeilen = Saetze_lesen<Leist>("lst.dat");
        QTEST(naechste(zeilen), "next");
        QTEST(aktive(zeilen), "aktiv");
        // k % 3 turns the past-the-end case 3 into record 0, so every row checks that its text
        // survives; 'a' + 0..2 gives a, b, c.
        QCOMPARE(zeilen[k % 3].Inhalt[0].text(), QString(QChar(u'a' + k % 3))); // Texte bleiben
    }

    // Entry 1 owns the only record. Removing it writes LeistZeiger -1 to auf.dat, while the record
    // keeps its text and price and only loses its aktiv flag.
    void einzigeZeileEntfernen_kopfWirdMinus1()
    {
        Saetze_schreiben<AufSatz>("auf.dat", {Auftrag(), Auftrag(0)});
        Saetze_schreiben<Leist>("lst.dat", {Zeile("einzig", 5, 1, -1)});
        oeffnen();
        AufSatz a = Auftrag(0);
        QVERIFY(Leist_Entfernen(1, a, 0));
        QCOMPARE(Saetze_lesen<AufSatz>("auf.dat")[1].LeistZeiger, -1);
        const Leist z = Saetze_lesen<Leist>("lst.dat")[0];
        QCOMPARE(z.aktiv, 0);
        QCOMPARE(z.Inhalt[0].text(), QStringLiteral("einzig"));
        QCOMPARE(Wert(z.Preis), 5.0);
    }

    void einfuegenAmKopf_schreibtErstDieZeile()
    {
        Saetze_schreiben<AufSatz>("auf.dat", {Auftrag(0)});
        Saetze_schreiben<Leist>("lst.dat", {Zeile("a", 1, 0, -1)});
        oeffnen();
        AufSatz a = Auftrag(0);
        QVERIFY(Leist_Einfuegen(0, a, Zeile("neu", 2, 0, 0), 0, Leist_Am_Kopf));
        // The new record 1 becomes the head and points to the old head 0.
        QCOMPARE(Saetze_lesen<AufSatz>("auf.dat")[0].LeistZeiger, 1);
        QCOMPARE(naechste(Saetze_lesen<Leist>("lst.dat")), (QList<int>{-1, 0}));

        // Lässt sich der Eintrag nicht schreiben (Index hinter dem Ende), bleibt keine aktive
        // neue Zeile: die Zeile kommt vor dem Verweis und wird bei dessen Fehler wieder frei
        AufSatz b = Auftrag(0);
        QVERIFY(!Leist_Einfuegen(5, b, Zeile("nie", 2, 0, 0), 0, Leist_Am_Kopf));
        QCOMPARE(u->ui.texte(Ereignis::Fehler),
                 QStringList{"Auf-Datei: Fehler beim Schreiben! i=5 Auf_Anzahl=1 Name="});
        // On failure the caller's copy b keeps its old head 0.
        QCOMPARE(Wert(b.LeistZeiger), 0);
        // Record 2 was written first and then freed again, so the file grows but only records 0
        // and 1 stay active.
        QCOMPARE(aktive(Saetze_lesen<Leist>("lst.dat")), (QList<int>{1, 1, 0}));
    }

    void einfuegenInDerMitte()
    {
        Saetze_schreiben<AufSatz>("auf.dat", {Auftrag(0)});
        Saetze_schreiben<Leist>("lst.dat", {Zeile("a", 1, 0, 1), Zeile("b", 2, 0, -1)});
        oeffnen();
        AufSatz a = Auftrag(0);
        QVERIFY(Leist_Einfuegen(0, a, Zeile("dazwischen", 3, 0, 0), 1, 0));
        QCOMPARE(Leist_Anzahl, 3);
        // The new record 2 sits between a and b: record 0 → 2 → 1.
        QCOMPARE(naechste(Saetze_lesen<Leist>("lst.dat")), (QList<int>{2, -1, 1}));
        // Leist_Summen walks in chain order (a, dazwischen, b), not in file order.
        QCOMPARE(Leist_Summen(a, 0).texte, (QStringList{"a", "dazwischen", "b"}));
        // Falsche Vorgängerangabe: nichts geschrieben
        const QByteArray vorher = Datei_lesen("lst.dat");
        QVERIFY(!Leist_Einfuegen(0, a, Zeile("x", 3, 0, 0), 1, 0));
        // The same arguments no longer fit the changed chain, so the call fails and lst.dat stays
        // byte for byte the same.
        QCOMPARE(Datei_lesen("lst.dat"), vorher);
    }

    void beschaedigteKette_data()
    {
        // Each list gives the Next of records 0, 1, 2: a loop back to 0, a self-loop, a link to 7
        // with only 3 records, and a link to 3, exactly the record count.
        QTest::addColumn<QList<int>>("next"); // Kette ab Zeile 0 von Eintrag 0
        QTest::newRow("Ring") << QList<int>{1, 2, 0};
        QTest::newRow("auf sich selbst") << QList<int>{0, -1, -1};
        QTest::newRow("hinter das Ende") << QList<int>{1, 7, -1};
        QTest::newRow("genau ans Ende") << QList<int>{3, -1, -1};
    }
    void beschaedigteKette()
    {
        QFETCH(QList<int>, next);
        Saetze_schreiben<AufSatz>("auf.dat", {Auftrag(0)});
        QList<Leist> l;
        for (int i = 0; i < next.size(); ++i)
            l << Zeile(QString::number(i), 10, 0, next[i]);
        Saetze_schreiben<Leist>("lst.dat", l);
        const QByteArray vorher = Datei_lesen("lst.dat");
        const QByteArray auf_vorher = Datei_lesen("auf.dat");
        oeffnen();
        AufSatz a = Auftrag(0);
        a.MwStSatz = 19;
        const auto s = Leist_Summen(a, 0);
        QVERIFY(!s.ganz);
        // The walk is bounded, so even a ring counts at most the three records.
        QVERIFY(s.anzahl <= 3);
        QVERIFY(!Leist_Anhaengen(0, a, Zeile("neu", 1, 0, 0)));
        QVERIFY(!Leist_Entfernen(0, a, 0));
        QVERIFY(!Leist_Einfuegen(0, a, Zeile("neu", 1, 0, 0), 0, Leist_Am_Kopf));
        // Jeder Gang meldet die beschädigte Kette einmal; geschrieben wird nichts
        QCOMPARE(u->ui.texte(Ereignis::Fehler), QStringList(4, Leist_Kette_beschaedigt_Text(0)));
        QCOMPARE(Datei_lesen("lst.dat"), vorher);
        QCOMPARE(Datei_lesen("auf.dat"), auf_vorher);
        // No record was added, so the count stays at the three records read from the file.
        QCOMPARE(Leist_Anzahl, 3);
    }

    void kettenzeileFrei_neueZeileNimmtSieNicht()
    {
        // Zeile 1 hängt in der Kette, ist aber frei markiert: dort darf nichts Neues hin
        Saetze_schreiben<AufSatz>("auf.dat", {Auftrag(0)});
        // Record 1 is still linked from record 0 but marked free; handing it out as a new record
        // would tie it into two places.
        Saetze_schreiben<Leist>("lst.dat", {Zeile("a", 1, 0, 1), Zeile("b", 1, 0, -1, false)});
        const QByteArray vorher = Datei_lesen("lst.dat");
        oeffnen();
        AufSatz a = Auftrag(0);
        QVERIFY(!Leist_Anhaengen(0, a, Zeile("neu", 1, 0, 0)));
        QCOMPARE(Datei_lesen("lst.dat"), vorher);
    }

    void summen_steuerJeZeileGerundet()
    {
        Saetze_schreiben<AufSatz>("auf.dat", {Auftrag(0)});
        // je 0,03 € zu 19 %: Steuer je Zeile 0,0057 → 0,01; auf die Summe wären es nur 0,02
        Saetze_schreiben<Leist>("lst.dat", {Zeile("x", 0.03, 0, 1), Zeile("y", 0.03, 0, 2), Zeile("z", 0.03, 0, -1)});
        oeffnen();
        AufSatz a = Auftrag(0);
        a.MwStSatz = 19;
        const auto s = Leist_Summen(a, 0);
        QVERIFY(s.ganz);
        QCOMPARE(s.anzahl, 3);
        // Doubles are compared with a tolerance because 3 × 0,03 is not exact in binary.
        QVERIFY(qAbs(s.netto - 0.09) < 1e-9);
        QVERIFY(qAbs(s.mwst - 0.03) < 1e-9);
        QVERIFY(qAbs(s.brutto - 0.12) < 1e-9);
        QCOMPARE(s.texte, (QStringList{"x", "y", "z"}));
        // With LeistZeiger -1 the chain is empty and nothing is counted.
        a.LeistZeiger = -1;
        QCOMPARE(Leist_Summen(a, 0).anzahl, 0);
    }

    void aendern_behaeltStammUndNext()
    {
        Saetze_schreiben<AufSatz>("auf.dat", {Auftrag(0)});
        Saetze_schreiben<Leist>("lst.dat", {Zeile("a", 1, 0, 1), Zeile("b", 2, 0, -1, false)});
        oeffnen();
        // The new record asks for Stamm 99, Next 99 and free. The test expects text and price to
        // be taken from it, Stamm 0 and Next -1 to be kept from the file, and aktiv to be set to
        // 1.
        QVERIFY(Leist_Aendern(1, Zeile("neu", 7.5, 99, 99, false)));
        const Leist z = Saetze_lesen<Leist>("lst.dat")[1];
        QCOMPARE(z.Inhalt[0].text(), QStringLiteral("neu"));
        QCOMPARE(Wert(z.Preis), 7.5);
        QCOMPARE(z.aktiv, 1);
        QCOMPARE(Wert(z.Stamm), 0);
        QCOMPARE(Wert(z.Next), -1);
    }

    void dateiMeldungen()
    {
        AufSatz a = Auftrag(-1, "Muster");
        Leist z = Zeile("Zeile1", 1, 0, -1);
        // Nicht offen
        QVERIFY(!Auf_Lesen(0, a));
        QVERIFY(!Leist_Lesen(0, z));
        QCOMPARE(Leist_FreierSatz(), -1);
        QVERIFY(!Leist_Entfernen(0, a, 0));
        // auf.dat does not exist, so opening fails with the not-found text, whose parts are
        // separated by \r.
        QVERIFY(!Auf_Open()); // gibt es nicht
        QVERIFY(!Leist_Open());
        QCOMPARE(u->ui.texte(Ereignis::Fehler),
                 (QStringList{"Auf_Datei nicht offen", "Leist_Datei nicht offen", "Leist_Datei nicht offen",
                              "Leist_Datei nicht offen",
                              QStringLiteral("auf.dat: Auftrag-Datei auf.dat\rDatei nicht gefunden!\r"),
                              "Fehler beim Öffnen von lst.dat"}));
        // Clears the recorded messages so the next comparison only sees messages from the open
        // files.
        u->ui.leeren();

        Saetze_schreiben<AufSatz>("auf.dat", {a});
        Saetze_schreiben<Leist>("lst.dat", {z});
        oeffnen();
        // Writing at index == count (1) succeeds, yet Auf_Anzahl stays 1, so reading index 1 still
        // fails. Indices 3 and -1 are rejected.
        QVERIFY(Auf_Schreiben(1, a)); // am Ende: erlaubt, der Zähler bleibt
        QCOMPARE(Auf_Anzahl, 1);
        QVERIFY(!Auf_Lesen(1, a));
        QVERIFY(!Auf_Schreiben(3, a));
        QVERIFY(!Auf_Schreiben(-1, a));
        // lst.dat follows the same rule: index 1 may be written, index 2 may not.
        QVERIFY(Leist_Schreiben(1, z));
        QCOMPARE(Leist_Anzahl, 1);
        QVERIFY(!Leist_Lesen(1, z));
        QVERIFY(!Leist_Schreiben(2, z));
        QCOMPARE(u->ui.texte(Ereignis::Fehler),
                 (QStringList{"Auftrag-Datei i=1 Auf_Anzahl=1",
                              "Auf-Datei: Fehler beim Schreiben! i=3 Auf_Anzahl=1 Name=Muster",
                              "Auf-Datei: Fehler beim Schreiben! i=-1 Auf_Anzahl=1 Name=Muster",
                              "Leist_Lesen: i=1 Leist_Anzahl=1",
                              "Leist-Datei: Fehler beim Schreiben! i=2 Leist_Anzahl=1 Inhalt[1]=Zeile1"}));
        Auf_Close();
        // Closing twice in a row must not fail.
        Auf_Close(); // zweimal schadet nicht
        Leist_Close();
    }

    void rubriken()
    {
        // Only twelve names are listed. Every number checked below, including negative ones and 0,
        // gives "?".
        QCOMPARE(Rubriken_Liste().size(), 12);
        QCOMPARE(Rubriken_Liste().first(), QStringLiteral("Wareneinkauf Hardware [1]"));
        QCOMPARE(Rubriken_Liste().last(), QStringLiteral("Sonstige (KBV, MMI, Anwalt etc.) [34]"));
        QCOMPARE(Rubrikenname(3), QStringLiteral("Büromaterial"));
        for (int n : {-1, 0, 4, 99, 4711})
            QCOMPARE(Rubrikenname(n), QStringLiteral("?"));
    }
};

// QTEST_MAIN supplies main(); the moc include is needed because the Q_OBJECT class is defined in
// this .cpp.
QTEST_MAIN(LeistketteTest)
#include "leistkette_test.moc"
