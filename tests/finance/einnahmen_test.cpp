// Einnahmen: Nummernvorschlag, Speichern, Eingabefehler, Summen mit je Zeile gerundeter Steuer,
// Kindersuche, der Leistungseditor über die Kettenprozeduren und die Einnahmen-Übersicht mit
// Filtern, Summen, Suche, Listendruck und Betragsaufstellung.
#include "common/datum.h"
#include "finance/auftragsleistung.h"
#include "finance/einnahmefenster.h"
#include "finance/einnahmen.h"
#include "finance/einnahmenuebersicht.h"
#include "finance/einnausgfenster.h"
#include "finance/rastermodell.h"
#include "finance/vorlagefenster.h"
#include "finanzhilfe.h"
#include "people/kinddatei.h"
#include "printing/druck.h"
#include "printing/druckausgabe.h"
#include "storage/chronik.h"
#include "storage/katalog.h"
#include "zustand/programmzustand.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

namespace {
// A red base colour is how the windows mark a field with invalid input.
bool ist_rot(const QLineEdit* e) { return e->palette().color(QPalette::Base) == Qt::red; }

// Builds an income record on top of Auftrag. The tests pass kopf as the head of the chain in
// lst.dat. KindNr is always 1, the child that init writes.
AufSatz Einnahme(const QString& name, int satz, int renr, int datum = 20250301, double brutto = 0, int kopf = -1)
{
    AufSatz a = Auftrag(kopf, name);
    a.MwStSatz = std::uint8_t(satz);
    a.ReNr = renr;
    a.ReDatum = datum;
    a.Brutto = brutto;
    a.KindNr = 1;
    return a;
}

// Kind mit beiden Anschriften; vertrag2 = Elternteil 2 ist Vertragspartner
void Kind_mit_Anschrift(int nr, const QString& vor, const QString& nach, bool vertrag2)
{
    TAdrRec k = TAdrRec::leer();
    Adr_Initialisieren(k);
    k.VorName = vor;
    k.NachName = nach;
    k.VorName1 = "Eva";
    k.NachName1 = nach;
    k.Strasse1 = "Erste Str. 1";
    k.PLZ1 = 101234; // "01234"
    k.Ort1 = "Dresden";
    k.VorName2 = "Paul";
    k.NachName2 = "Zweit";
    k.Zusatz2 = "c/o Büro";
    k.Strasse2 = "Zweite Str. 2";
    k.Land2 = "A";
    k.PLZ2 = 1010;
    k.Ort2 = "Wien";
    // Flag value 1 makes parent 2 the contract partner. Choosing child 2 in the child search then
    // fills in Paul Zweit's address in Wien.
    k.Flags = vertrag2 ? 1 : 0;
    QVERIFY(Adr_Open_RW(nr));
    QVERIFY(Adr_Schreiben(nr, k));
    Adr_Close();
}

// Collects the cell texts of column s over all rows of the grid model. Column 10 holds the record
// index, which the overview tests compare against.
QStringList spalte(const Rastermodell* r, int s)
{
    QStringList l;
    for (int z = 0; z < r->zeilenzahl(); ++z)
        l << r->zelle(z, s);
    return l;
}

// Collects the texts of column s from the editor's table widget, row by row.
QStringList raster_texte(const QTableWidget* g, int s)
{
    QStringList l;
    for (int r = 0; r < g->rowCount(); ++r)
        l << g->item(r, s)->text();
    return l;
}

// Follows the Next links on disk, starting at kopf, until it reaches -1. It stops once more
// indices than records have been collected, so a damaged ring ends after at most size + 1 steps
// instead of looping forever.
QList<int> kette_auf_platte(int kopf)
{
    const QList<Leist> z = Saetze_lesen<Leist>("lst.dat");
    QList<int> k;
    for (int i = kopf; i >= 0 && k.size() <= z.size(); i = z[i].Next)
        k << i;
    return k;
}
} // namespace

class EinnahmenTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;

    // Editor auf Eintrag 0 von auf.dat (auf.dat offen wie im Einnahmefenster)
    struct Editor
    {
        AufSatz eintrag;
        std::unique_ptr<TAuftragsleistungF> f;
        // Opens auf.dat, reads record 0 and passes the editor a pointer to that copy. eintrag is
        // declared before f, so the window is destroyed before the record it points to.
        Editor(int satz = 19)
        {
            Auf_Open();
            Auf_Lesen(0, eintrag);
            f = std::make_unique<TAuftragsleistungF>();
            f->Eintrag = &eintrag;
            f->EintragIndex = 0;
            f->Satz = satz;
            f->Listenposition = 0;
            f->aktivieren();
        }
        // Closes the window first and only then closes auf.dat, matching the opening order in the
        // constructor.
        ~Editor()
        {
            f->reject();
            Auf_Close();
        }
        // Only fills the text and price fields. The test then triggers add, insert or change
        // itself.
        void zeile(const QString& text, const QString& preis)
        {
            f->MInhalt->setPlainText(text);
            f->EPreis->setText(preis);
        }
    };

private Q_SLOTS:
    void initTestCase() { Testprogramm_einrichten(); }
    // Runs before every test: a fresh environment, today set to 10.6.2025, empty vor.dat and
    // lst.dat, and child 1 Anna Maier. Each test writes its own auf.dat.
    void init()
    {
        u = std::make_unique<Testumgebung>();
        Heute_setzen(20250610);
        Aktuelles_Jahr = 2025;
        Datei_schreiben("vor.dat", {});
        Datei_schreiben("lst.dat", {});
        Kind_schreiben(1, "Anna", "Maier");
    }
    // Resets the chronicle clock before the environment, so a clock lambda that captures a test's
    // local variable is never called after that test ends.
    void cleanup()
    {
        Chronik_Uhr_setzen(nullptr);
        u.reset();
    }

    // Nichts abgeschnitten bei 1280 × 800 (Fensterrahmen und Leiste abgezogen)
    void fensterPassenAufDenBildschirm()
    {
        TEinnahmeF e;
        TAuftragsleistungF l;
        TEinnUebersF u;
        // Each window's minimum size hint must fit 1260 × 740, checked one window at a time. A
        // failing check reports the object name and size.
        for (QWidget* w : {static_cast<QWidget*>(&e), static_cast<QWidget*>(&l), static_cast<QWidget*>(&u)}) {
            const QSize s = w->minimumSizeHint();
            QVERIFY2(s.width() <= 1260 && s.height() <= 740,
                     qPrintable(w->objectName() + QStringLiteral(" %1x%2").arg(s.width()).arg(s.height())));
        }
    }

    // ---------------------------------------------------------------- Nummernvorschlag

    void vorschlag_data()
    {
        QTest::addColumn<int>("satz");
        QTest::addColumn<QString>("renr");
        QTest::addColumn<bool>("hinweis");
        // Eintrag 0 (7 %) zählt mit; Ausgaben und spätere Einträge anderer Sätze nicht
        QTest::newRow("7 % nach 19 %-Einträgen") << 7 << "6" << false;
        QTest::newRow("19 % jüngster") << 19 << "14" << false;
        QTest::newRow("16 % ohne Eintrag") << 16 << "1" << true;
        QTest::newRow("0 %: 9 + 1 = 10, kein Hinweis") << 0 << "10" << false;
        QTest::newRow("5 %: ReNr 0 ergibt 1") << 5 << "1" << true;
    }
    void vorschlag()
    {
        QFETCH(int, satz);
        AufSatz ausgabe7 = Ausgabe("Lieferant", 10, 7, 20250101);
        ausgabe7.ReNr = 99;
        Saetze_schreiben<AufSatz>("auf.dat", {Einnahme("a", 7, 5), Einnahme("b", 19, 12), ausgabe7,
                                              Einnahme("c", 19, 13), Einnahme("d", 0, 9), Einnahme("e", 5, 0),
                                              Ausgabe("f", 10, 19, 20250101)});
        TEinnahmeF f;
        f.Neu = true;
        f.Satz = satz;
        f.aktivieren();
        QTEST(f.EReNr->text(), "renr");
        // LNr shows 7, the number of records in auf.dat, which is the slot the new entry would
        // take.
        QCOMPARE(f.LNr->text(), QStringLiteral("7"));
        QCOMPARE(f.windowTitle(), QStringLiteral("Einnahme ") + QString::number(satz) + " %");
        QFETCH(bool, hinweis);
        QCOMPARE(u->ui.texte(Ereignis::Info), hinweis ? QStringList{"Ggf. Re-Nr. neu setzen!"} : QStringList{});
        QCOMPARE(f.EDatum->text(), QStringLiteral("10.6.2025"));
        // The payment term is 15 days after the invoice date: 10.6. gives 25.6.2025.
        QCOMPARE(f.LZahlungsFrist->text(), QStringLiteral("25.6.2025"));
        QVERIFY(f.BtDrucken->isEnabled());
    }

    // "Rechnung drucken": ein ungültiges abweichendes Datum speichert und druckt nichts; sonst
    // wird zuerst gespeichert (der neue Eintrag steht in auf.dat) und dann gedruckt
    void drucken_speichertErst_undPrueftDasAbweichendeDatum()
    {
        // One expense is already in auf.dat, so the saved new entry becomes index 1.
        Saetze_schreiben<AufSatz>("auf.dat", {Ausgabe("x", 1, 19, 20250101)});
        auto rekorder = std::make_shared<Druckrekorder>();
        // Redirects output for this printer name into the recorder, so no real print job is
        // created and each job can be inspected.
        Druckausgabe_umleiten(Drucker_PDF_Microsoft, rekorder);
        DruckerName = Drucker_PDF_Microsoft;
        TEinnahmeF f;
        f.Neu = true;
        f.Satz = 7;
        f.aktivieren();
        u->ui.leeren();
        f.EAdrNr->setText("1");
        f.EName->setText("Eva Maier");
        f.EReNr->setText("12");
        f.RBMahn->setChecked(true);
        // 31 February does not exist. With this deviating date the click must neither write nor
        // print.
        f.EDatumAbw->setText("31.2.2025");
        f.BtDrucken->click();
        QVERIFY(rekorder->auftraege.isEmpty());
        QCOMPARE(Saetze_lesen<AufSatz>("auf.dat").size(), 1);

        f.EDatumAbw->setText("12.6.2025");
        // Ctrl+P takes the same path as the print button: save first, then print.
        QTest::keyClick(&f, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(Saetze_lesen<AufSatz>("auf.dat").size(), 2);
        QCOMPARE(Wert(f.Index), 1);
        QCOMPARE(rekorder->auftraege.size(), 1);
        QVERIFY(rekorder->letzter().beendet);
        QVERIFY(rekorder->letzter().titel.endsWith(QStringLiteral("Mahnung Eva Maier")));
        QStringList texte;
        for (const Drucklauf& l : rekorder->letzter().laeufe)
            texte << l.text;
        // The number shows the two-digit year, the rate, a hyphen and the ReNr padded to three
        // digits. Year 2025, 7 % and ReNr 12 give 257-012, and the overview below shows 2519-007
        // the same way.
        QVERIFY2(texte.contains(QStringLiteral("Rechnungsnummer: 257-012")), qPrintable(texte.join('|')));
        QVERIFY(texte.contains(QStringLiteral("Datum: 12.6.2025")));
        Druckverzeichnis_zuruecksetzen();
    }

    // ---------------------------------------------------------------- Speichern

    void zweimalSpeichern_neuDannGeaendert()
    {
        Saetze_schreiben<AufSatz>("auf.dat", {Ausgabe("x", 1, 19, 20250101)});
        // Die Chronik hat einen Eintrag je Sekunde: die Uhr geht je Eintrag eine Sekunde weiter
        int sekunde = 0;
        // The lambda captures sekunde by reference and counts it up on each call. cleanup removes
        // the lambda before the variable goes out of scope.
        Chronik_Uhr_setzen([&] { return QDateTime(QDate(2025, 6, 10), QTime(9, 0, sekunde++)); });
        TEinnahmeF f;
        f.Neu = true;
        f.Satz = 19;
        f.aktivieren();
        u->ui.leeren();
        f.EAdrNr->setText("1");
        f.EName->setText("Eva Maier");
        f.EOrt->setText("Dresden");
        f.ELand->setText("DEUTSCHLAND-OST"); // 15 Zeichen, gespeichert werden 10
        f.MTitel->setPlainText("Betreuung\nJuni\nzu viel");
        // Six content lines are entered. The check below reads the fifth line, "5", from
        // ReInhalt[4].
        f.MInhalt->setPlainText("1\n2\n3\n4\n5\n6");
        f.EReNr->setText("7");
        f.RBLMahn->setChecked(true);
        f.ChKeineFrist->setChecked(true);
        // The first save appends record 1 and clears Neu. The OK click afterwards therefore
        // updates that record instead of appending another.
        QVERIFY(f.Speichern());
        QCOMPARE(Wert(f.Index), 1);
        QVERIFY(!f.Neu);
        QCOMPARE(f.LNr->text(), QStringLiteral("1"));
        f.ChStorniert->setChecked(true);
        f.OKBtClick();
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(Wert(f.Index), 1);
        // Still two records: the second save overwrote index 1 in place.
        QCOMPARE(Auf_Anzahl, 2);
        const QList<AufSatz> s = Saetze_lesen<AufSatz>("auf.dat");
        QCOMPARE(s.size(), 2);
        const AufSatz& a = s[1];
        QCOMPARE(Wert(a.KindNr), 1);
        QCOMPARE(Wert(a.ReNr), 7);
        QCOMPARE(int(a.MwStSatz), 19);
        QCOMPARE(Wert(a.LeistZeiger), -1);
        QCOMPARE(a.Land.text(), QStringLiteral("DEUTSCHLAN")); // auf 10 Zeichen gekürzt
        // The status is a bit set: last reminder, no term and cancelled combine into one value.
        QCOMPARE(Wert(a.Status), std::uint16_t(AufSatz::LetzteMahnung | AufSatz::keineFrist | AufSatz::storniert));
        QCOMPARE(a.ReTitel[1].text(), QStringLiteral("Juni"));
        QCOMPARE(a.ReInhalt[4].text(), QStringLiteral("5"));
        QCOMPARE(Wert(a.ReDatum), 20250610);
        const QString chronik = QString::fromUtf8(Datei_lesen("chronik.txt"));
        QVERIFY2(chronik.contains("Eva Maier, Dresden, Re-Datum=10.6.2025, ReNr=7 (neu)"), qPrintable(chronik));
        QVERIFY(chronik.contains("Eva Maier, Dresden, Re-Datum=10.6.2025, ReNr=7 (geändert) Storno"));
        // Both saves appear in the chronicle because the injected clock moves one second per
        // entry.
        QCOMPARE(chronik.count("Einnahme abgespeichert"), 2);
        // auf.dat is closed again after OK.
        QVERIFY(!Auf_Datei.offen());
    }

    void ungueltigeEingaben_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("renr");
        QTest::addColumn<QString>("datum");
        QTest::addColumn<bool>("geschrieben");
        QTest::addColumn<QString>("rotesFeld");
        QTest::addColumn<QString>("meldung");
        // Non-numeric input or a non-existent child, or a bad ReNr, writes nothing and leaves the
        // dialog rejected; letters and bad ReNr only turn the field red. An empty or zero child
        // number also shows a message, and an unknown child gives an Adr_Open_Proc message with no
        // red field. An invalid date still saves.
        QTest::newRow("Kind abc") << "abc" << "1" << "1.3.2025" << false << "EAdrNr" << "";
        QTest::newRow("Kind leer") << "" << "1" << "1.3.2025" << false << "EAdrNr" << "Keine gültige Kind-Nr.!";
        QTest::newRow("Kind 0") << "0" << "1" << "1.3.2025" << false << "EAdrNr" << "Keine gültige Kind-Nr.!";
        QTest::newRow("Kind gibt es nicht") << "5" << "1" << "1.3.2025" << false << "" << "Adr_Open_Proc";
        QTest::newRow("Re-Nr 12a") << "1" << "12a" << "1.3.2025" << false << "EReNr" << "";
        QTest::newRow("Datum ungültig") << "1" << "3" << "31.2.2025" << true << "EDatum" << "";
    }
    void ungueltigeEingaben()
    {
        QFETCH(QString, kind);
        QFETCH(QString, renr);
        QFETCH(QString, datum);
        QFETCH(bool, geschrieben);
        QFETCH(QString, rotesFeld);
        QFETCH(QString, meldung);
        Datei_schreiben("auf.dat", {});
        TEinnahmeF f;
        f.Neu = true;
        f.Satz = 7;
        f.aktivieren();
        u->ui.leeren();
        f.EAdrNr->setText(kind);
        f.EName->setText("Name");
        f.EReNr->setText(renr);
        f.EDatum->setText(datum);
        f.OKBtClick();
        QCOMPARE(Datei_lesen("auf.dat").size(), geschrieben ? 2171 : 0);
        QCOMPARE(f.result(), geschrieben ? int(QDialog::Accepted) : int(QDialog::Rejected));
        if (!rotesFeld.isEmpty())
            QVERIFY(ist_rot(f.findChild<QLineEdit*>(rotesFeld)));
        if (meldung.isEmpty())
            QVERIFY(u->ui.meldungen().isEmpty());
        else
            QVERIFY2(u->ui.meldungen().value(0).startsWith(meldung), qPrintable(u->ui.meldungen().join('|')));
        if (geschrieben)
            QCOMPARE(Wert(Saetze_lesen<AufSatz>("auf.dat")[0].ReDatum), -1);
        else
            QVERIFY(!QFile::exists("00005")); // Lesen legt keinen Kinderordner an
    }

    // ---------------------------------------------------------------- Laden, Summen, Vorlagen

    void bestehend_ausAllenSaetzen_mitJeZeileGerundeterSteuer()
    {
        // Drei Zeilen zu 0,03 €: Steuer je Zeile 0,0057 → 0,01, zusammen 0,03 (auf die Summe wären es 0,02)
        AufSatz a = Einnahme("Eva Maier", 7, 4, 20250301, 99, 1);
        // The rate is changed to 19 after building, and the window title and rate label follow the
        // stored rate.
        a.MwStSatz = 19;
        a.Status = AufSatz::Mahnung | AufSatz::keineFrist;
        a.BezDatum = 20250320;
        a.ReTitel[0] = "Betreuung";
        Saetze_schreiben<AufSatz>("auf.dat", {Ausgabe("x", 1, 19, 20250101), a});
        // Slot 0 is an inactive free slot. The entry's chain runs 1 → 2 → 3 → -1, three lines of
        // 0,03 each.
        Saetze_schreiben<Leist>("lst.dat", {Zeile("frei", 5, 0, -1, false), Zeile("eins", 0.03, 1, 2),
                                            Zeile("zwei", 0.03, 1, 3), Zeile("drei", 0.03, 1, -1)});
        TVorlRec v = TVorlRec::leer();
        v.Kurztext = "Juni";
        v.MwSt = 19;
        Saetze_schreiben<TVorlRec>("vor.dat", {v});
        TEinnahmeF f;
        f.Neu = false;
        f.Index = 1;
        // Satz -1 opens the entry without a rate of its own, so the rate comes from the record.
        f.Satz = -1;
        f.aktivieren();
        QCOMPARE(f.windowTitle(), QStringLiteral("Einnahme 19 %"));
        QCOMPARE(f.PMwSt->text(), QStringLiteral("19 %"));
        QCOMPARE(f.VorlListe->count(), 0); // ohne eigenen Satz geöffnet: keine Vorlagen
        QCOMPARE(f.LeistListe->count(), 3);
        QCOMPARE(f.LLeistZeiger->text(), QStringLiteral("1"));
        QCOMPARE(f.LNetto->text(), QStringLiteral("0,09"));
        QCOMPARE(f.LMwSt->text(), QStringLiteral("0,03"));
        QCOMPARE(f.LBrutto->text(), QStringLiteral("0,12"));
        QVERIFY(f.NeuBt->isHidden());
        QVERIFY(f.RBMahn->isChecked());
        // With the keineFrist flag the payment term shows "---" instead of a date.
        QCOMPARE(f.LZahlungsFrist->text(), QStringLiteral("---"));
        QCOMPARE(f.EBezDatum->text(), QStringLiteral("20.3.2025"));
        QCOMPARE(f.EAdrNr->text(), QStringLiteral("1"));
        QVERIFY(!f.BtDeaktivieren->isHidden());
        // Queues the "yes" answer for the confirmation question that deactivating asks.
        u->ui.antworten.enqueue(true);
        f.BtDeaktivierenClick();
        QCOMPARE(u->ui.texte(Ereignis::Abfrage), QStringList{"Diese Einnahme wirklich deaktivieren?"});
        f.OKBtClick();
        const AufSatz b = Saetze_lesen<AufSatz>("auf.dat")[1];
        QCOMPARE(Wert(b.Brutto), 0.12); // die Summe der Kette ersetzt den alten Betrag
        QCOMPARE(b.deaktiviert, 1);
        QCOMPARE(int(b.MwStSatz), 19);
        QCOMPARE(Wert(b.LeistZeiger), 1);
    }

    // A chain that loops back to its head yields one error and a brutto of "?". Summen_ganz
    // reports the sums as incomplete, so OK keeps the stored 50 € instead of overwriting it.
    void beschaedigteKette_keineSummeAlsRichtig()
    {
        AufSatz a = Einnahme("Eva Maier", 19, 4, 20250301, 50, 0);
        a.ReTitel[0] = "Betreuung";
        Saetze_schreiben<AufSatz>("auf.dat", {a});
        Saetze_schreiben<Leist>("lst.dat", {Zeile("eins", 10, 0, 1), Zeile("zwei", 10, 0, 0)}); // Ring
        TEinnahmeF f;
        f.Neu = false;
        f.Index = 0;
        f.Satz = 19;
        f.aktivieren();
        QCOMPARE(u->ui.anzahl(Ereignis::Fehler), 1);
        QCOMPARE(f.LBrutto->text(), QStringLiteral("?"));
        QVERIFY(!f.Summen_ganz());
        f.OKBtClick();
        QCOMPARE(Wert(Saetze_lesen<AufSatz>("auf.dat")[0].Brutto), 50.0); // gespeicherter Betrag bleibt
    }

    void vorlageAnwenden_undEnde()
    {
        TVorlRec v = TVorlRec::leer();
        v.Kurztext = "Mittagessen";
        v.ReTitel[0] = "Essen";
        v.ReInhalt[1] = "Juni";
        v.MwSt = 7;
        // The copy has rate 19. Only templates of the window's rate 7 are listed, so the list has
        // one row, and row 0 is v.
        TVorlRec w = v;
        w.Kurztext = "Nur 19";
        w.MwSt = 19;
        Saetze_schreiben<TVorlRec>("vor.dat", {w, v});
        Datei_schreiben("auf.dat", {});
        TEinnahmeF f;
        f.Neu = true;
        f.Satz = 7;
        f.aktivieren();
        QCOMPARE(f.VorlListe->count(), 1);
        f.VorlListe->setCurrentRow(0);
        f.VorlListeDblClick();
        QCOMPARE(f.EName->text(), QStringLiteral("Mittagessen"));
        QCOMPARE(f.MTitel->toPlainText(), QStringLiteral("Essen"));
        QCOMPARE(f.MInhalt->toPlainText(), QStringLiteral("Juni"));
        // Ende leaves without saving: the index goes back to -1 and auf.dat stays empty.
        f.EndeBtClick();
        QCOMPARE(Wert(f.Index), -1);
        QCOMPARE(Datei_lesen("auf.dat").size(), 0);
    }

    void kindersuche_undVertragsanschrift()
    {
        Kind_mit_Anschrift(2, "Tom", "Hermaier", true);
        Kind_mit_Anschrift(3, "Lia", "Schulz", false);
        Datei_schreiben("auf.dat", {});
        TEinnahmeF f;
        f.Neu = true;
        f.Satz = 19;
        f.aktivieren();
        f.EAdrNr->setText("3");
        // Typing into the name field searches the children, here matching "MAI" regardless of
        // case.
        QTest::keyClicks(f.EName, "MAI");
        QCOMPARE(f.AListe->count(), 3); // Maier, Hermaier und Nr. 3
        QCOMPARE(f.AListe->item(1)->text(), QStringLiteral("Tom Hermaier [2]"));
        f.AListe->setCurrentRow(1);
        // Child 2 has parent 2 as contract partner, so parent 2's name, addition, postcode,
        // country and town are taken.
        f.AListeDblClick();
        QCOMPARE(f.EAdrNr->text(), QStringLiteral("2"));
        QCOMPARE(f.EName->text(), QStringLiteral("Paul Zweit"));
        QCOMPARE(f.EZusatz->text(), QStringLiteral("c/o Büro"));
        QCOMPARE(f.EPLZ->text(), QStringLiteral("01010"));
        QCOMPARE(f.ELand->text(), QStringLiteral("A"));
        QCOMPARE(f.EOrt->text(), QStringLiteral("Wien"));
        f.AListe->setCurrentRow(2);
        f.AListeDblClick();
        // Child 3 takes parent 1: the first name Eva with the child's surname, and postcode 01234.
        QCOMPARE(f.EName->text(), QStringLiteral("Eva Schulz"));
        QCOMPARE(f.EPLZ->text(), QStringLiteral("01234"));
        f.LeerBtClick();
        QVERIFY(f.EAdrNr->text().isEmpty() && f.EOrt->text().isEmpty());
        // Choosing a reminder fills the deviating date with today; switching back to an invoice
        // clears it.
        f.RBMahn->click();
        QCOMPARE(f.EDatumAbw->text(), QStringLiteral("10.6.2025"));
        f.RBRechn->click();
        QVERIFY(f.EDatumAbw->text().isEmpty());
    }

    // ---------------------------------------------------------------- Leistungseditor

    void editor_kettenaenderungen()
    {
        Saetze_schreiben<AufSatz>("auf.dat", {Einnahme("Eva", 19, 1)});
        Editor e;
        QCOMPARE(e.f->windowTitle(), QStringLiteral("Auftragsleistung 19%"));
        // With no lines yet, only adding is offered: delete, change and insert are hidden.
        QVERIFY(e.f->BtLoeschen->isHidden() && e.f->BtAendern->isHidden() && e.f->BtZwfuegen->isHidden());
        e.zeile("Januar", "100");
        e.f->BtZufuegenClick(); // erste Zeile: Kopf, Eintrag neu geschrieben
        QCOMPARE(Wert(Saetze_lesen<AufSatz>("auf.dat")[0].LeistZeiger), 0);
        QCOMPARE(Wert(e.eintrag.LeistZeiger), 0);
        e.zeile("Februar", "100,50");
        e.f->BtZufuegenClick();
        QCOMPARE(raster_texte(e.f->Grid, 0), (QStringList{"Januar", "Februar"}));
        QCOMPARE(raster_texte(e.f->Grid, 1), (QStringList{"100,00", "100,50"}));
        QVERIFY(!e.f->BtZwfuegen->isHidden());
        e.f->Grid->selectRow(0);
        e.zeile("Vorweg", "1");
        e.f->BtZwfuegenClick(); // vor der ersten: neuer Kopf
        // The chain is now 2 → 0 → 1: "Vorweg" in slot 2 became the head, in the window's record
        // and on disk.
        QCOMPARE(Wert(e.eintrag.LeistZeiger), 2);
        QCOMPARE(Wert(Saetze_lesen<AufSatz>("auf.dat")[0].LeistZeiger), 2);
        QCOMPARE(raster_texte(e.f->Grid, 0), (QStringList{"Vorweg", "Januar", "Februar"}));
        e.f->Grid->selectRow(2);
        e.zeile("Februar\nzweite Zeile", "90");
        // Row 2 is "Februar" in slot 1, the tail of the chain. Changing it keeps Next -1 and
        // stores the second content line.
        e.f->BtAendernClick();
        const QList<Leist> z = Saetze_lesen<Leist>("lst.dat");
        QCOMPARE(z[1].Inhalt[1].text(), QStringLiteral("zweite Zeile"));
        QCOMPARE(Wert(z[1].Preis), 90.0);
        QCOMPARE(Wert(z[1].Next), -1);
        e.f->Grid->selectRow(1);
        // Double-clicking loads the row's slot into the fields: row 1 is "Januar" in slot 0.
        e.f->GridDblClick();
        QCOMPARE(e.f->LabelN->text(), QStringLiteral("ix=0"));
        QCOMPARE(e.f->EPreis->text(), QStringLiteral("100,00"));
        u->ui.antworten.enqueue(true);
        // Deleting "Januar" unlinks slot 0, leaving 2 → 1, and marks slot 0 inactive.
        e.f->BtLoeschenClick();
        QCOMPARE(u->ui.texte(Ereignis::Abfrage), QStringList{"2. Eintrag (Januar) wirklich löschen?"});
        QCOMPARE(kette_auf_platte(2), (QList<int>{2, 1}));
        QCOMPARE(Saetze_lesen<Leist>("lst.dat")[0].aktiv, 0);
        // Der freie Platz 0 wird wieder belegt
        e.zeile("März", "5");
        e.f->BtZufuegenClick();
        // "März" is appended at the tail but written into the freed slot 0.
        QCOMPARE(kette_auf_platte(2), (QList<int>{2, 1, 0}));
        // Deleting the head row three times empties the chain. The entry's LeistZeiger returns to
        // -1 and the delete button is hidden again.
        for (int i = 0; i < 3; ++i) {
            e.f->Grid->selectRow(0);
            u->ui.antworten.enqueue(true);
            e.f->BtLoeschenClick();
        }
        QCOMPARE(Wert(e.eintrag.LeistZeiger), -1);
        QCOMPARE(e.f->Grid->rowCount(), 0);
        QVERIFY(e.f->BtLoeschen->isHidden());
    }

    void editor_falscheEingaben_nichtsGeschrieben_data()
    {
        QTest::addColumn<QString>("inhalt");
        QTest::addColumn<QString>("preis");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<bool>("preisRot");
        // More than five lines and an empty first line are rejected with a message. A price with a
        // thousands point is only marked red.
        QTest::newRow("sechs Zeilen") << "1\n2\n3\n4\n5\n6" << "1" << "Nur max. 5 Zeilen möglich!" << false;
        QTest::newRow("erste Zeile leer") << " \nzwei" << "1" << "Leerer Inhalt nicht zulässig!" << false;
        QTest::newRow("Tausenderpunkt") << "Januar" << "1.234,50" << "" << true;
    }
    void editor_falscheEingaben_nichtsGeschrieben()
    {
        QFETCH(QString, inhalt);
        QFETCH(QString, preis);
        QFETCH(QString, meldung);
        Saetze_schreiben<AufSatz>("auf.dat", {Einnahme("Eva", 19, 1)});
        Editor e;
        e.zeile(inhalt, preis);
        e.f->BtZufuegenClick();
        // A rejected input writes nothing to lst.dat.
        QCOMPARE(Datei_lesen("lst.dat").size(), 0);
        QCOMPARE(u->ui.meldungen(), meldung.isEmpty() ? QStringList{} : QStringList{meldung});
        QTEST(ist_rot(e.f->EPreis), "preisRot");
        // Genau fünf Zeilen gehen
        e.zeile("1\n2\n3\n4\n5", "1");
        e.f->BtZufuegenClick();
        QCOMPARE(Saetze_lesen<Leist>("lst.dat")[0].Inhalt[4].text(), QStringLiteral("5"));
    }

    // The chain is damaged on disk while the editor is open. Each of add, insert and delete must
    // then leave lst.dat byte for byte unchanged and report an error.
    void editor_kettePlatzBeschaedigt_nichtsVerloren()
    {
        Saetze_schreiben<AufSatz>("auf.dat", {Einnahme("Eva", 19, 1, 20250301, 0, 0)});
        Saetze_schreiben<Leist>("lst.dat", {Zeile("eins", 1, 0, 1), Zeile("zwei", 2, 0, -1)});
        Editor e;
        QCOMPARE(e.f->Grid->rowCount(), 2);
        // Während das Fenster offen ist, wird die Kette zum Ring
        Leist z = Zeile("zwei", 2, 0, 0);
        QVERIFY(Leist_Schreiben(1, z));
        const QByteArray vorher = Datei_lesen("lst.dat");
        e.zeile("drei", "3");
        e.f->BtZufuegenClick();
        e.f->Grid->selectRow(1);
        e.f->BtZwfuegenClick();
        u->ui.antworten.enqueue(true);
        e.f->BtLoeschenClick();
        QCOMPARE(Datei_lesen("lst.dat"), vorher);
        QVERIFY(u->ui.anzahl(Ereignis::Fehler) >= 3);
        QCOMPARE(e.f->Grid->rowCount(), 2); // nicht neu gefüllt
    }

    void editor_zwischenablageUndNetto()
    {
        Saetze_schreiben<AufSatz>("auf.dat", {Einnahme("Eva", 7, 1)});
        Editor e(7);
        // The clipboard text has spaces, a tab, CRLF and a decimal point. Both buttons trim it and
        // show "12,50".
        u->ui.zwischenablage = " \t12.50 \r\n";
        e.f->BtDatumClick();
        QCOMPARE(e.f->EPreis->text(), QStringLiteral("12,50"));
        e.f->BtClipBruttoClick();
        QCOMPARE(e.f->EPreisBrutto->text(), QStringLiteral("12,50"));
        e.f->EPreisBrutto->setText(" 119,00 ");
        e.f->BtBruttoNettoClick(); // immer durch 1,19, auch bei 7 %
        QCOMPARE(e.f->EPreis->text(), QStringLiteral("100,00"));
        // 10 / 1,19 = 8,403…, shown as 8,40. Text that cannot be parsed gives 0,00.
        QCOMPARE(Brutto_zu_Netto_Text("10"), QStringLiteral("8,40"));
        QCOMPARE(Brutto_zu_Netto_Text("abc"), QStringLiteral("0,00"));
    }

    void editor_vorlagenBearbeiten_wendetGezeigteAn()
    {
        TVorlRec v = TVorlRec::leer();
        v.Kurztext = "Essen";
        v.Inhalt[0] = "Mittagessen";
        v.Inhalt[2] = "Juni";
        v.Preis = 3.5;
        v.MwSt = 19;
        Saetze_schreiben<TVorlRec>("vor.dat", {v});
        Saetze_schreiben<AufSatz>("auf.dat", {Einnahme("Eva", 19, 1)});
        // Instead of a modal run, the TVorlageF window is driven by this lambda.
        u->ui.fensterablauf["TVorlageF"] = [](QObject* o) {
            auto* f = qobject_cast<TVorlageF*>(o);
            f->aktivieren();
            f->VorlListe->setCurrentRow(0);
            f->EKurztext->setText("Neu");
            f->OKBtClick(); // legt Vorlage 1 an und zeigt sie zuletzt
            f->EndeBtClick();
            return 0;
        };
        Editor e;
        QCOMPARE(e.f->VorlListe->count(), 1);
        e.f->BtVorlagenClick();
        QCOMPARE(e.f->VorlListe->count(), 2);
        // The template shown last is applied. Content lines "Mittagessen", empty, "Juni" become
        // two lines because the empty middle line is dropped.
        QCOMPARE(e.f->MInhalt->toPlainText(), QStringLiteral("Mittagessen\nJuni"));
        QCOMPARE(e.f->EPreis->text(), QStringLiteral("3,50"));
    }

    void einnahmefenster_oeffnetEditor_undZeigtSummen()
    {
        Saetze_schreiben<AufSatz>("auf.dat", {Einnahme("a", 19, 3)});
        // The editor run adds two lines of 10,01 each and closes again.
        u->ui.fensterablauf["TAuftragsleistungF"] = [](QObject* o) {
            auto* e = qobject_cast<TAuftragsleistungF*>(o);
            e->aktivieren();
            for (const char* preis : {"10,01", "10,01"}) {
                e->MInhalt->setPlainText("Stunde");
                e->EPreis->setText(preis);
                e->BtZufuegenClick();
            }
            e->reject();
            return 0;
        };
        TEinnahmeF f;
        f.Neu = true;
        f.Satz = 19;
        f.aktivieren();
        f.EAdrNr->setText("1");
        // Without a name and a heading, the new-line button only warns and appends nothing.
        f.NeuBtClick(); // ohne Name und Überschrift: nichts
        QCOMPARE(u->ui.texte(Ereignis::Warnung).size(), 1);
        QCOMPARE(Auf_Anzahl, 1);
        f.EName->setText("Eva");
        f.MTitel->setPlainText("Betreuung");
        // With a name and a heading, the entry is saved first (record 1) and the editor is then
        // opened on it.
        f.NeuBtClick();
        QCOMPARE(Auf_Anzahl, 2);
        QCOMPARE(f.LeistListe->count(), 2);
        QCOMPARE(f.LMwSt->text(), QStringLiteral("3,80")); // 2 × 1,9019 → 2 × 1,90
        // 2 × 10,01 net plus 3,80 tax gives 23,82.
        QCOMPARE(f.LBrutto->text(), QStringLiteral("23,82"));
        QVERIFY(f.NeuBt->isHidden());
        QCOMPARE(Wert(Saetze_lesen<AufSatz>("auf.dat")[1].LeistZeiger), 0);
        QCOMPARE(Wert(Saetze_lesen<AufSatz>("auf.dat")[1].Brutto), 0.0); // erst beim nächsten Speichern
        f.OKBtClick();
        QCOMPARE(Wert(Saetze_lesen<AufSatz>("auf.dat")[1].Brutto), 23.82);
        // Both auf.dat and lst.dat are closed once the windows are done.
        QVERIFY(!Leist_Datei.offen() && !Auf_Datei.offen());
    }

    // ---------------------------------------------------------------- Übersicht

    void uebersicht()
    {
        // The records, by index, are: 0 deactivated with a chain, 1 at 7 %, 2 cancelled, 3 without
        // a date, 4 an expense and 5 from 2024. For 19 % in 2025 the grid lists 0, 2 and 3.
        AufSatz storno = Einnahme("Storno Sven", 19, 2, 20250505, 119);
        storno.Status = AufSatz::storniert;
        AufSatz ohne = Einnahme("Ohne Datum", 19, 0, 0, 11.9);
        AufSatz mit = Einnahme("Hermaier Eva", 19, 7, 20250315, 238, 0);
        mit.ReTitel[0] = "Anna Muster, Betreuung";
        mit.BezDatum = 20250401;
        mit.deaktiviert = 1;
        mit.PLZ = "01234";
        mit.Ort = "Dresden";
        Saetze_schreiben<AufSatz>("auf.dat", {mit, Einnahme("Maier", 7, 3, 20250110, 107), storno, ohne,
                                              Ausgabe("Lieferant", 50, 19, 20250101),
                                              Einnahme("Vorjahr", 19, 9, 20241220, 119)});
        Saetze_schreiben<Leist>("lst.dat", {Zeile("Januar", 100, 0, 1), Zeile("Februar", 100, 0, -1)});
        // The prefix "Anna Muster, " is removed from the heading, so column 9 reads "Betreuung:
        // Januar; Februar".
        Datei_schreiben("mh.ini", "[Allgemein]\r\nLeistungenVorsilbe=\"Anna Muster, \"\r\n");
        TEinnUebersF f;
        f.Satzauswahl = 19;
        f.aktivieren();
        QCOMPARE(f.windowTitle(), QStringLiteral("Einnahmen-Übersicht 19%"));
        QCOMPARE(f.DruckBt->text(), QStringLiteral("MH-Steuererkl. 2025 19%"));
        QCOMPARE(spalte(f.Raster, 10), (QStringList{"0", "2", "3"}));
        const QStringList z0{"Hermaier Eva", "01234 Dresden", "1", "15.3.2025", "238,00", "19", "2519-007",
                             "1.4.2025", "2", "Betreuung: Januar; Februar", "0", "#"};
        for (int s = 0; s < 12; ++s)
            QCOMPARE(f.Raster->zelle(0, s), z0[s]);
        QCOMPARE(f.Raster->zelle(1, 7), QStringLiteral("#Storno#"));
        QCOMPARE(f.Raster->zelle(2, 6), QString()); // ReNr 0
        QCOMPARE(f.Raster->zelle(2, 9), QString()); // weder Überschrift noch Leistungen

        f.EMonat->setText("3"); // der Eintrag ohne Datum passt immer
        QCOMPARE(spalte(f.Raster, 10), (QStringList{"0", "3"}));
        // Entering a quarter clears the month. Quarter 2 keeps the cancelled entry from May and
        // the undated one.
        f.EQuartal->setText("2");
        QVERIFY(f.EMonat->text().isEmpty());
        QCOMPARE(spalte(f.Raster, 10), (QStringList{"2", "3"}));
        // Clicking this checkbox removes cancelled entries; clicking it again brings them back.
        f.CHStorniert->click();
        QCOMPARE(spalte(f.Raster, 10), (QStringList{"2"}));
        f.CHStorniert->click();
        f.EQuartal->clear();
        // Stepping back one year lists the undated record 3 and the 2024 record 5. Stepping
        // forward restores 2025.
        f.UpDown3Click(false);
        QCOMPARE(spalte(f.Raster, 10), (QStringList{"3", "5"}));
        f.UpDown3Click(true);

        // Summen: nicht storniert, mit Datum im Zeitraum, deaktivierte zählen mit
        f.BtSumme19Click();
        QCOMPARE((QStringList{f.ESummeNetto->text(), f.ESummeMwSt->text(), f.ESummeBrutto->text(), f.LMwStSatz->text()}),
                 (QStringList{"200,00", "38,00", "238,00", "19%"}));
        f.EMonat->setText("1");
        // January at 7 % covers only "Maier" with 107,00.
        f.BtSumme7Click();
        QCOMPARE(f.ESummeBrutto->text(), QStringLiteral("107,00"));
        f.EMonat->clear();

        // Suche nur im Namen
        f.ESuchen->setText("mai");
        f.BtSuchenClick();
        QCOMPARE(f.Grid->currentIndex().row(), 0);
        QCOMPARE(f.Suchstart(), 2);
        f.BtSuchenClick();
        // The second search finds no further match and only beeps.
        QCOMPARE(u->ui.anzahl(Ereignis::Ton), 1);
        QCOMPARE(f.Suchstart(), 1);

        // Betragsaufstellung und Listendruck
        auto rekorder = std::make_shared<Druckrekorder>();
        Druckausgabe_umleiten(Drucker_PDF_Microsoft, rekorder);
        DruckerName = Drucker_PDF_Microsoft;
        // The statement lists every 19 % row. The cancelled row is marked #S# and not added. The
        // total is 238,00 + 11,90 = 249,90, net is 200,00 + 10,00 = 210,00 and tax is 39,90.
        f.DruckBtClick();
        QStringList texte;
        for (const Drucklauf& l : rekorder->letzter().laeufe)
            if (!l.text.trimmed().isEmpty())
                texte << l.text;
        QCOMPARE(texte, (QStringList{"Einnahmen 2025 19 % gesamt:", "238,00", "119,00 #S#", "11,90", "-------",
                                     "249,90 EUR brutto", "39,90 EUR 19%", "210,00 EUR netto", "1 storniert"}));
        // The table file has fixed-width columns of 81, 22, 11, 9 and 9 characters, with CRLF line
        // ends. The heading is cut to its last 20 characters.
        f.BtTabelleClick();
        const QStringList liste = QString::fromUtf8(Datei_lesen("dr.txt")).split("\r\n");
        QVERIFY(liste[0].startsWith("Name"));
        QCOMPARE(liste[1], QString());
        QCOMPARE(liste[2].left(81).trimmed(), QStringLiteral("Hermaier Eva"));
        QCOMPARE(liste[2].mid(81 + 22 + 11 + 9, 9).trimmed(), QStringLiteral("2519-007"));
        QCOMPARE(liste[2].mid(81 + 22 + 11 + 9 + 9), QStringLiteral("Betreuung: Januar; F"));
        QVERIFY(liste[3].startsWith(">>> STORNO <<<  Storno Sven"));
        QVERIFY(liste[3].endsWith("STORNO <<<"));
        QCOMPARE(rekorder->letzter().titel.section(' ', 1), QStringLiteral("Einnahmen 2025 19%"));
    }

    void uebersicht_offeneRechnungen_undDoppelklick()
    {
        // Open means not cancelled and without a payment date. Of the four records, that leaves 2
        // and 3.
        AufSatz bezahlt = Einnahme("Bezahlt", 19, 1, 20250201, 10);
        bezahlt.BezDatum = 20250210;
        AufSatz storno = Einnahme("Storno", 7, 2, 20250201, 10);
        storno.Status = AufSatz::storniert;
        Saetze_schreiben<AufSatz>("auf.dat", {bezahlt, storno, Einnahme("Offen7", 7, 3), Einnahme("Offen0", 0, 4)});
        int geoeffnet = -2;
        QString titel;
        // The lambda records which record was opened and its title, renames the entry, confirms it
        // and returns the dialog result.
        u->ui.fensterablauf["TEinnahmeF"] = [&](QObject* o) -> int {
            auto* e = qobject_cast<TEinnahmeF*>(o);
            e->aktivieren();
            geoeffnet = e->Index;
            titel = e->windowTitle();
            e->EName->setText("Offen Null");
            e->OKBtClick();
            return e->result();
        };
        TEinnUebersF f;
        f.Satzauswahl = -99;
        f.aktivieren();
        QCOMPARE(f.windowTitle(), QStringLiteral("Einnahmen-Übersicht (Offene Rechnungen)"));
        QVERIFY(f.BtNeu->isHidden());
        QVERIFY(f.DruckBt->isHidden() && f.Label8->isHidden());
        QCOMPARE(spalte(f.Raster, 10), (QStringList{"2", "3"}));
        f.Grid->setCurrentIndex(f.Raster->index(1, 0));
        // Row 1 opens record 3 with its own 0 % rate. After the dialog the overview is refilled
        // and shows the new name.
        f.GridDblClick();
        QCOMPARE(geoeffnet, 3);
        QCOMPARE(titel, QStringLiteral("Einnahme 0 %"));
        QCOMPARE(f.Raster->zelle(1, 0), QStringLiteral("Offen Null")); // neu gefüllt
        QCOMPARE(Wert(Saetze_lesen<AufSatz>("auf.dat")[3].MwStSatz), std::uint8_t(0));
    }

    void finanzfenster_oeffnetEinnahmen_undSchliesstDateien()
    {
        Saetze_schreiben<AufSatz>("auf.dat", {Einnahme("a", 5, 1)});
        QString titel;
        // Opens auf.dat again inside the overview run, so the check after the click shows that the
        // finance window closes it.
        u->ui.fensterablauf["TEinnUebersF"] = [&](QObject* o) {
            auto* f = qobject_cast<TEinnUebersF*>(o);
            f->aktivieren();
            titel = f->windowTitle();
            Auf_Open(); // eine Übersicht, die auf.dat offen lässt
            return 0;
        };
        TEinnahmen_AusgabenF f;
        f.aktivieren();
        f.BtAlle->click();
        QCOMPARE(titel, QStringLiteral("Einnahmen-Übersicht (gesamt)"));
        QVERIFY(!Auf_Datei.offen());
        // The 5 % button opens the overview filtered to that rate.
        f.BtAufUeber5->click();
        QCOMPARE(titel, QStringLiteral("Einnahmen-Übersicht 5%"));
        f.reject();
    }
};

QTEST_MAIN(EinnahmenTest)
#include "einnahmen_test.moc"
