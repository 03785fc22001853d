// Ausgaben: Ausgabenfenster, Ausgaben-Übersicht mit Filtern, Summen und Suche, die
// Betragsaufstellung auf dem Druckrekorder und das Finanzfenster mit seiner Sperre.
#include "common/datum.h"
#include "printing/druck.h"
#include "printing/druckausgabe.h"
#include "finance/ausgaben.h"
#include "finance/ausgabenfenster.h"
#include "finance/ausgabenuebersicht.h"
#include "finance/einnausgfenster.h"
#include "finance/rastermodell.h"
#include "finance/steuerbetraege.h"
#include "finance/vorlagefenster.h"
#include "finanzhilfe.h"
#include "shell/start.h"
#include "storage/katalog.h"
#include "storage/sperren.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

namespace {
// Collects column s of every row in model order. Column 9 holds the record's index in auf.dat, so
// these lists show which records passed the filters.
QStringList spalte(const Rastermodell* r, int s)
{
    QStringList l;
    for (int z = 0; z < r->zeilenzahl(); ++z)
        l << r->zelle(z, s);
    return l;
}

// Invalid input is shown by turning the field's base color red.
bool ist_rot(const QLineEdit* e) { return e->palette().color(QPalette::Base) == Qt::red; }
} // namespace

class AusgabenTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;

    // Fixture: Ausgaben des Jahres 2025 und ein Eintrag des Einnahmenbuchs
    void buch_anlegen()
    {
        // An income-book entry at index 1. It never appears in any expense overview below.
        AufSatz einnahme = Auftrag(-1, "Familie Einnahme");
        einnahme.Brutto = 500;
        einnahme.MwStSatz = 19;
        einnahme.ReDatum = 20250310;
        // Index 7 is deactivated. It is still listed with "#" in the "deakt." column and still
        // counts toward the 19 % year sum.
        AufSatz deakt = Ausgabe("Alt GmbH", 50, 19, 20250101, 34);
        deakt.deaktiviert = 1;
        // The trailing numbers are the positions in auf.dat, which the overview shows in column 9.
        Saetze_schreiben<AufSatz>("auf.dat", {
            Ausgabe("Maier Papier", 119, 19, 20250115, 3),        // 0
            einnahme,                                              // 1
            Ausgabe("Hermaier Druck", 107, 7, 20250420, 12),      // 2
            Ausgabe("Post", 10, 0, 20250505, 30),                 // 3
            Ausgabe("Ohne Rubrik", 23.8, 19, 20250702, -1),       // 4
            Ausgabe("Ohne Datum", 11.9, 19, 0, 3),                // 5
            Ausgabe("Vorjahr", 119, 19, 20241230, 3),             // 6
            deakt,                                                 // 7
            Ausgabe("Büro Müller", 238, 19, 20250116, 1),         // 8
        });
    }

private Q_SLOTS:
    void initTestCase() { Testprogramm_einrichten(); }
    // Today is fixed at 10.6.2025 so new entries get a known date. An empty vor2.dat means no
    // templates unless a test writes some.
    void init()
    {
        u = std::make_unique<Testumgebung>();
        Heute_setzen(20250610);
        Aktuelles_Jahr = 2025;
        Datei_schreiben("vor2.dat", {});
    }
    void cleanup() { u.reset(); }

    // ---------------------------------------------------------------- Ausgabenfenster

    void neueAusgabe_immerImAusgabenbuch()
    {
        // With one existing record, the form shows 1 as the number of the new record, and the new
        // record is read back at index 1.
        Saetze_schreiben<AufSatz>("auf.dat", {Auftrag(-1, "erster")});
        TAusgabenposten2F f;
        f.Neu = true;
        f.aktivieren();
        QCOMPARE(f.LabelN->text(), QStringLiteral("1"));
        QCOMPARE(f.EDatum->text(), QStringLiteral("10.6.2025"));
        QVERIFY(f.BtDeaktivieren->isHidden());
        f.EName->setText("Schreibwaren Kunz");
        f.EBruttoPreis->setText("59,50");
        f.RB7->setChecked(true);
        f.Combo->setEditText("Büromaterial [3]");
        f.MInhalt->setPlainText("Papier\n\nOrdner");
        // The expense checkbox starts unchecked for a new entry, yet the saved record carries the
        // Ausgabenposten bit.
        QVERIFY(!f.ChAusgabenposten->isChecked());
        f.BtSpeichernClick();
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(Auf_Anzahl, 2);
        const AufSatz a = Saetze_lesen<AufSatz>("auf.dat")[1];
        QVERIFY(a.Status & AufSatz::Ausgabenposten);
        // The new record has no service pointer (-1), no invoice number and no child. The rubric
        // number from "[3]" is stored in BezDatum, and the 7 % button is stored as MwStSatz 7.
        QCOMPARE(Wert(a.LeistZeiger), -1);
        QCOMPARE(Wert(a.ReNr), 0);
        QCOMPARE(Wert(a.KindNr), 0);
        QCOMPARE(Wert(a.Brutto), 59.5);
        QCOMPARE(int(a.MwStSatz), 7);
        QCOMPARE(Wert(a.BezDatum), 3);
        QCOMPARE(Wert(a.ReDatum), 20250610);
        QCOMPARE(a.Name.text(), QStringLiteral("Schreibwaren Kunz"));
        // Text lines map one per ReInhalt slot, and the blank middle line keeps slot 1 empty.
        QCOMPARE(a.ReInhalt[1].text(), QString()); // die leere Zeile bleibt leer
        QCOMPARE(a.ReInhalt[2].text(), QStringLiteral("Ordner"));
        QVERIFY(!Auf_Datei.offen());
    }

    void laden_zeigtSteuerUndNetto_undVerschiebtInsEinnahmenbuch()
    {
        AufSatz a = Ausgabe("Lieferant", 119, 19, 20250301, 31);
        a.Land = "DE";
        // Bit 0x0004 means nothing to the form and must survive loading and saving.
        a.Status |= 0x0004; // unbekanntes Bit bleibt
        Saetze_schreiben<AufSatz>("auf.dat", {a});
        TAusgabenposten2F f;
        f.Neu = false;
        f.Index = 0;
        f.aktivieren();
        // Net and tax come from gross and rate: 119 / 1.19 = 100.00 net, leaving 19.00 tax.
        QCOMPARE(f.LMwSt->text(), QStringLiteral("19,00"));
        QCOMPARE(f.LNettoPreis->text(), QStringLiteral("100,00"));
        QCOMPARE(f.EBruttoPreis->text(), QStringLiteral("119,00"));
        QCOMPARE(f.Combo->currentText(), QStringLiteral("Porto 19% [31]"));
        QVERIFY(f.RB19->isChecked());
        QVERIFY(f.ChAusgabenposten->isChecked());
        QVERIFY(!f.BtDeaktivieren->isHidden());
        // The queued answer says yes to the deactivation question.
        u->ui.antworten.enqueue(true);
        f.BtDeaktivierenClick();
        QCOMPARE(u->ui.texte(Ereignis::Abfrage), QStringList{"Diese Ausgahme wirklich deaktivieren?"});
        QVERIFY(f.ChDeaktiviert->isChecked());
        // Unchecking the expense box clears only the Ausgabenposten bit, which moves the entry to
        // the income book. The record stays in place, so the count remains 1.
        f.ChAusgabenposten->setChecked(false);
        f.BtSpeichernClick();
        const AufSatz b = Saetze_lesen<AufSatz>("auf.dat")[0];
        QCOMPARE(Wert(b.Status), std::uint16_t(0x0004));
        QCOMPARE(b.deaktiviert, 1);
        QCOMPARE(b.Land.text(), QStringLiteral("DE"));
        QCOMPARE(Auf_Anzahl, 1);
    }

    void ungueltigeEingaben_data()
    {
        QTest::addColumn<QString>("betrag");
        QTest::addColumn<QString>("datum");
        QTest::addColumn<QString>("rubrik");
        QTest::addColumn<bool>("geschrieben");
        QTest::addColumn<int>("redatum");
        QTest::addColumn<int>("bezdatum");
        // A thousands separator and letters are rejected. An impossible date is saved as ReDatum
        // -1 and an empty date as 0. A rubric typed without "[n]" is stored as -1.
        QTest::newRow("Tausenderpunkt") << "1.234,50" << "1.2.2025" << "Büromaterial [3]" << false << 0 << 0;
        QTest::newRow("Buchstaben") << "zwölf" << "1.2.2025" << "" << false << 0 << 0;
        QTest::newRow("Datum ungültig") << "12" << "31.2.2025" << "Büromaterial [3]" << true << -1 << 3;
        QTest::newRow("Rubrik von Hand") << "12" << "" << "Büromaterial" << true << 0 << -1;
        QTest::newRow("keine Rubrik") << "12" << "1.2.2025" << "" << true << 20250201 << -1;
    }
    void ungueltigeEingaben()
    {
        QFETCH(QString, betrag);
        QFETCH(QString, datum);
        QFETCH(QString, rubrik);
        QFETCH(bool, geschrieben);
        Datei_schreiben("auf.dat", {});
        TAusgabenposten2F f;
        f.Neu = true;
        f.aktivieren();
        f.EBruttoPreis->setText(betrag);
        f.EDatum->setText(datum);
        f.Combo->setEditText(rubrik);
        f.BtSpeichernClick();
        QCOMPARE(Auf_Anzahl, geschrieben ? 1 : 0);
        // One stored record makes auf.dat 2171 bytes long. A rejected entry writes nothing, turns
        // the price red and gives at least one sound.
        QCOMPARE(Datei_lesen("auf.dat").size(), geschrieben ? 2171 : 0);
        QCOMPARE(f.result(), geschrieben ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(ist_rot(f.EBruttoPreis), !geschrieben);
        if (geschrieben) {
            const AufSatz a = Saetze_lesen<AufSatz>("auf.dat")[0];
            QTEST(Wert(a.ReDatum), "redatum");
            QTEST(Wert(a.BezDatum), "bezdatum");
        } else {
            QVERIFY(u->ui.anzahl(Ereignis::Ton) + u->ui.anzahl(Ereignis::TonAusruf) >= 1);
        }
    }

    void vorlageAnwenden_satz16_speichertNull()
    {
        // A template rate of 16 matches no radio button, so none is checked and saving stores 0. A
        // template rubric of 0 leaves the chosen rubric as it is.
        TVorlRec v = TVorlRec::leer();
        v.Kurztext = "Telekom";
        v.ReTitel[1] = "Anschluss";
        v.ReInhalt[0] = "Monat";
        v.Preis = 39.9;
        v.MwSt = 16;
        v.Rubrik = 11;
        TVorlRec w = v;
        w.Kurztext = "Bahn";
        w.MwSt = 7;
        w.Rubrik = 0;
        Saetze_schreiben<TVorlRec>("vor2.dat", {v, w});
        Datei_schreiben("auf.dat", {});
        TAusgabenposten2F f;
        f.Neu = true;
        f.aktivieren();
        QCOMPARE(f.VorlListe->count(), 2);
        // The double-click handler uses the list's current row, so the row is set first.
        f.VorlListe->setCurrentRow(0);
        f.VorlListeDblClick();
        QCOMPARE(f.EName->text(), QStringLiteral("Telekom"));
        QCOMPARE(f.MTitel->toPlainText(), QStringLiteral("Anschluss"));
        QCOMPARE(f.EBruttoPreis->text(), QStringLiteral("39,90"));
        QCOMPARE(f.Combo->currentText(), QStringLiteral("Telefon/Fax/Internetzugang [11]"));
        QVERIFY(!f.RB19->isChecked() && !f.RB7->isChecked() && !f.RB0->isChecked());
        f.VorlListe->setCurrentRow(1);
        f.VorlListeDblClick();
        QVERIFY(f.RB7->isChecked());
        QCOMPARE(f.Combo->currentText(), QStringLiteral("Telefon/Fax/Internetzugang [11]")); // Rubrik 0 lässt sie
        f.VorlListe->setCurrentRow(0);
        f.VorlListeDblClick();
        f.BtSpeichernClick();
        QCOMPARE(int(Saetze_lesen<AufSatz>("auf.dat")[0].MwStSatz), 0);
    }

    void datumspfeile_undZwischenablage()
    {
        Datei_schreiben("auf.dat", {});
        TAusgabenposten2F f;
        f.aktivieren();
        f.EDatum->setText("31.12.2025");
        // The arrow steps the date by one day across year ends. An impossible date stays unchanged
        // and turns red.
        f.UpDown1Click(true);
        QCOMPARE(f.EDatum->text(), QStringLiteral("1.1.2026"));
        f.UpDown1Click(false);
        f.UpDown1Click(false);
        QCOMPARE(f.EDatum->text(), QStringLiteral("30.12.2025"));
        f.EDatum->setText("32.1.2025");
        f.UpDown1Click(true);
        QVERIFY(ist_rot(f.EDatum));
        QCOMPARE(f.EDatum->text(), QStringLiteral("32.1.2025"));
        // Clipboard text is pasted as it is, surrounding spaces included.
        u->ui.zwischenablage = " 12,30 ";
        f.BtClipbClick();
        QCOMPARE(f.EBruttoPreis->text(), QStringLiteral(" 12,30 "));
        // Ending the form without saving leaves Index at -1.
        f.EndeBtClick();
        QCOMPARE(Wert(f.Index), -1);
    }

    // ---------------------------------------------------------------- Übersicht

    void uebersicht_filter()
    {
        buch_anlegen();
        TAusgabenUebersF f;
        // Rate 19 selects the title and the print button text. The year defaults to
        // Aktuelles_Jahr. Records 2 (7 %) and 3 (0 %), the 2024 record and the income entry are
        // left out.
        f.Satzauswahl = 19;
        f.aktivieren();
        QCOMPARE(f.windowTitle(), QStringLiteral("Ausgaben-Übersicht 19%"));
        QCOMPARE(f.DruckBt->text(), QStringLiteral("Euro-Beträge Steuererklärung 19%"));
        QCOMPARE(f.EJahr->text(), QStringLiteral("2025"));
        QCOMPARE(f.Combo->count(), 12);
        QCOMPARE(spalte(f.Raster, 9), (QStringList{"0", "4", "5", "7", "8"}));
        QCOMPARE(f.Raster->titel().size(), 11);
        // Record 4 has no rubric and shows "? [-1]". Its net is 23.80 / 1.19 = 20.00 and its tax
        // 3.80. Row 3 is record 7, which is marked "#".
        const QStringList zeile4{"Ohne Rubrik", "", "", "23,80", "19", "20,00", "3,80", "2.7.2025", "? [-1]", "4", ""};
        for (int s = 0; s < 11; ++s)
            QCOMPARE(f.Raster->zelle(1, s), zeile4[s]);
        QCOMPARE(f.Raster->zelle(3, 10), QStringLiteral("#"));

        // January drops the July record 4. The undated record 5 passes every month and quarter
        // filter.
        f.EMonat->setText("1"); // Januar; der Eintrag ohne Datum passt immer
        QCOMPARE(spalte(f.Raster, 9), (QStringList{"0", "5", "7", "8"}));
        // Quarter 3 keeps July's record 4 and the undated record 5.
        f.EQuartal->setText("3"); // löscht den Monat
        QVERIFY(f.EMonat->text().isEmpty());
        QCOMPARE(spalte(f.Raster, 9), (QStringList{"4", "5"}));
        // Stepping the quarter back from 1 wraps to quarter 4 of the previous year. That shows the
        // undated record and the record dated 30.12.2024.
        f.UpDown2Click(false);
        QCOMPARE(f.EQuartal->text(), QStringLiteral("2"));
        f.UpDown2Click(false);
        f.UpDown2Click(false);
        QCOMPARE(f.EQuartal->text() + "/" + f.EJahr->text(), QStringLiteral("4/2024"));
        QCOMPARE(spalte(f.Raster, 9), (QStringList{"5", "6"}));
        f.UpDown3Click(true);
        QCOMPARE(f.EJahr->text(), QStringLiteral("2025"));

        // Rubric 3 leaves records 0 and 5. Record 8 has rubric 1 and record 7 has rubric 34.
        f.EQuartal->clear();
        f.Combo->setCurrentIndex(f.Combo->findText("Büromaterial [3]"));
        f.ComboSelect(f.Combo->currentIndex());
        QCOMPARE(f.Rubrikfilter(), 3);
        QCOMPARE(spalte(f.Raster, 9), (QStringList{"0", "5"}));
    }

    void uebersicht_alleSaetze_ohneAufstellung_monatspfeile()
    {
        buch_anlegen();
        TAusgabenUebersF f;
        // -1 shows every rate and hides the print button. The income entry and the 2024 record
        // still stay out.
        f.Satzauswahl = -1;
        f.aktivieren();
        QCOMPARE(f.windowTitle(), QStringLiteral("Ausgaben-Übersicht (alle)"));
        QVERIFY(f.DruckBt->isHidden());
        QCOMPARE(spalte(f.Raster, 9), (QStringList{"0", "2", "3", "4", "5", "7", "8"}));
        f.UpDown1Click(false); // leer → 1, dann zurück → 12
        QCOMPARE(f.EMonat->text(), QStringLiteral("12"));
        f.UpDown1Click(true);
        QCOMPARE(f.EMonat->text(), QStringLiteral("1"));
        QCOMPARE(f.EJahr->text(), QStringLiteral("2025"));
        // Monat und Quartal zugleich (nur vom Programm aus möglich): beide filtern, Summen gibt es keine
        f.EQuartal->blockSignals(true);
        f.EQuartal->setText("2");
        f.EQuartal->blockSignals(false);
        f.Grid_fuellen(0);
        QCOMPARE(spalte(f.Raster, 9), (QStringList{"5"}));
        // In this mixed state the sum button fills nothing.
        f.BtSumme23Click();
        QVERIFY(f.ESummeBrutto->text().isEmpty());
        QVERIFY(f.LMwStSatz->text().isEmpty());
    }

    void summen_data()
    {
        QTest::addColumn<QString>("monat");
        QTest::addColumn<QString>("rubrik"); // Eintrag der Auswahl, leer = keine
        QTest::addColumn<int>("satz");
        QTest::addColumn<QStringList>("erwartet"); // netto, MwSt., brutto, Satz
        // Undated entries pass the list filter but are not summed: 119 + 23.80 + 50 + 238 =
        // 430.80. January gives 119 + 50 + 238 = 407.00.
        QTest::newRow("19 % Jahr") << "" << "" << 19 << QStringList{"362,02", "68,78", "430,80", "19%"}; // mit deaktiviert
        QTest::newRow("19 % Büromaterial") << "" << "Büromaterial [3]" << 19 << QStringList{"100,00", "19,00", "119,00", "19%"};
        // The 7 % sum finds record 2 even though a 19 % overview does not list it.
        QTest::newRow("7 % Jahr") << "" << "" << 7 << QStringList{"100,00", "7,00", "107,00", "7%"};
        QTest::newRow("19 % Januar") << "1" << "" << 19 << QStringList{"342,02", "64,98", "407,00", "19%"};
        QTest::newRow("0 % Januar") << "1" << "" << 0 << QStringList{"0,00", "0,00", "0,00", "0%"};
    }
    void summen()
    {
        QFETCH(QString, monat);
        QFETCH(QString, rubrik);
        QFETCH(int, satz);
        buch_anlegen();
        TAusgabenUebersF f;
        f.Satzauswahl = 19;
        f.aktivieren();
        f.EMonat->setText(monat);
        if (!rubrik.isEmpty())
            f.ComboSelect(f.Combo->findText(rubrik));
        satz == 19 ? f.BtSumme23Click() : satz == 7 ? f.BtSumme7Click() : f.BtSumme0Click();
        QTEST((QStringList{f.ESummeNetto->text(), f.ESummeMwSt->text(), f.ESummeBrutto->text(), f.LMwStSatz->text()}),
              "erwartet");
    }

    void mwstAlle_ist26()
    {
        // Record d is from 2024 and is ignored. The all-rates tax is 19 + 7 + 0 = 26.00.
        Saetze_schreiben<AufSatz>("auf.dat", {Ausgabe("a", 119, 19, 20250201, 3), Ausgabe("b", 107, 7, 20250301, 12),
                                              Ausgabe("c", 50, 0, 20250301, 30), Ausgabe("d", 119, 19, 20240301, 3)});
        TAusgabenUebersF f;
        f.Satzauswahl = 7;
        f.aktivieren();
        // The rubric chosen before is dropped, the rubric box is cleared, and net and brutto are
        // emptied. The "x" proves the net field really gets cleared.
        f.ComboSelect(f.Combo->findText("Büromaterial [3]"));
        f.ESummeNetto->setText("x");
        f.BtSummeMwStClick();
        QCOMPARE(f.ESummeMwSt->text(), QStringLiteral("26,00"));
        QCOMPARE(f.LMwStSatz->text(), QStringLiteral("alle"));
        QVERIFY(f.ESummeNetto->text().isEmpty() && f.ESummeBrutto->text().isEmpty());
        QCOMPARE(f.Combo->currentText(), QString());
    }

    void suchen_weiterUndVonVorn()
    {
        buch_anlegen();
        TAusgabenUebersF f;
        f.Satzauswahl = -1;
        f.aktivieren();
        // The search finds "mai" inside "Hermaier" too, ignoring case. Once no row is left, it
        // sounds and Suchstart returns to 1, so the next search starts over.
        f.ESuchen->setText("mai");
        f.BtSuchenClick();
        QCOMPARE(f.Grid->currentIndex().row(), 0); // Maier
        f.BtSuchenClick();
        QCOMPARE(f.Raster->zelle(f.Grid->currentIndex().row(), 0), QStringLiteral("Hermaier Druck"));
        QCOMPARE(f.Suchstart(), 3);
        f.BtSuchenClick();
        QCOMPARE(u->ui.anzahl(Ereignis::Ton), 1);
        QCOMPARE(f.Suchstart(), 1);
        f.ESuchen->setText("PORTO"); // auch in der Typ-Spalte
        f.BtSuchenClick();
        QCOMPARE(f.Raster->zelle(f.Grid->currentIndex().row(), 0), QStringLiteral("Post"));
        // "#" appears only in the "deakt." column, which is not searched, so even a fresh start
        // finds nothing.
        f.ESuchen->setText("#"); // die Spalte "deakt." wird nicht durchsucht
        f.BtRestartClick();
        f.BtSuchenClick();
        QCOMPARE(u->ui.anzahl(Ereignis::Ton), 2);
    }

    void neueAusgabe_ausDerUebersicht_fuelltNeu()
    {
        buch_anlegen();
        // The hook runs in place of showing the entry dialog, fills it, saves it and returns its
        // result. The overview then shows the new record as its last row, with index 9.
        u->ui.fensterablauf["TAusgabenposten2F"] = [](QObject* o) {
            auto* f = qobject_cast<TAusgabenposten2F*>(o);
            f->EName->setText("Neu AG");
            f->EBruttoPreis->setText("11,90");
            f->EDatum->setText("3.6.2025");
            f->BtSpeichernClick();
            return f->result();
        };
        TAusgabenUebersF f;
        f.Satzauswahl = 19;
        f.aktivieren();
        const int vorher = f.Raster->zeilenzahl();
        f.BtNeuClick();
        QCOMPARE(f.Raster->zeilenzahl(), vorher + 1);
        QCOMPARE(f.Raster->zelle(vorher, 0), QStringLiteral("Neu AG"));
        QCOMPARE(f.Raster->zelle(vorher, 9), QStringLiteral("9"));
        QVERIFY(!Auf_Datei.offen());
    }

    // ---------------------------------------------------------------- Betragsaufstellung

    void aufstellung_zweiteSpalte_undStorno()
    {
        // 60 amounts in rows that are always 19 %. Row 59 carries "#Storno#", so it is printed
        // with "#S#" and left out of the sum: 1 + … + 60 = 1830, minus 59 gives 1771.
        auto rekorder = std::make_shared<Druckrekorder>();
        Druckausgabe_umleiten(Drucker_PDF_Microsoft, rekorder);
        DruckerName = Drucker_PDF_Microsoft;
        Rastermodell raster({"Name", "PLZ/Ort", "Kind", "Datum", "EUR", "%", "Re-Nr", "Bez-Datum"});
        QList<QStringList> zeilen;
        for (int i = 1; i <= 60; ++i)
            zeilen << QStringList{"n", "", "", "", QString::number(i) + ",00", "19", "", i == 59 ? "#Storno#" : ""};
        raster.zeilen_setzen(zeilen);
        Steuerbetraege("3", "2025", {}, 19, Buch::Einnahmen, raster);

        const Druckauftrag& a = rekorder->letzter();
        QVERIFY(a.beendet);
        QCOMPARE(a.titel, QStringLiteral("Adr Einnahmen 3.2025 19 % gesamt"));
        QList<Drucklauf> texte;
        for (const Drucklauf& l : a.laeufe)
            if (!l.text.trimmed().isEmpty())
                texte << l;
        QCOMPARE(texte[0].text, QStringLiteral("Einnahmen 3.2025 19 % gesamt:"));
        QCOMPARE(texte[0].x, 500);
        // 58 Beträge in der ersten Spalte, der 59. oben in der zweiten
        QCOMPARE(texte[58].text, QStringLiteral("58,00"));
        QCOMPARE(texte[58].x, 500);
        QCOMPARE(texte[59].text, QStringLiteral("59,00 #S#"));
        QCOMPARE(texte[59].x, 1030);
        // Erste Spalte: zwei Leerzeilen, Titel, Leerzeile, dann Beträge; die neue Spalte beginnt bei
        // Druck_Y = 1 mit vier Leerzeilen
        QCOMPARE(texte[1].y, 4 * 105);
        QCOMPARE(texte[59].y, 1 + 4 * 105);
        // In the expected lines, net equals brutto minus tax: 1771.00 - 282.77 = 1488.23.
        const QStringList schluss{texte[61].text, texte[62].text, texte[63].text, texte[64].text, texte[65].text};
        // Summe 1 … 60 ohne 59 = 1771
        QCOMPARE(schluss, (QStringList{"-------", "1.771,00 EUR brutto", "282,77 EUR 19%", "1.488,23 EUR netto",
                                       "1 storniert"}));
        QCOMPARE(a.seiten, 1);
    }

    void aufstellung_ausDerUebersicht_mitRubrik()
    {
        auto rekorder = std::make_shared<Druckrekorder>();
        Druckausgabe_umleiten(Drucker_PDF_Microsoft, rekorder);
        DruckerName = Drucker_PDF_Microsoft;
        buch_anlegen();
        TAusgabenUebersF f;
        f.Satzauswahl = 19;
        f.aktivieren();
        // The printout follows the listed rows, so the undated record 5 (11,90) is included here,
        // unlike in the sums. 130.90 / 1.19 = 110.00 net.
        f.ComboSelect(f.Combo->findText("Büromaterial [3]"));
        f.DruckBtClick();
        const Druckauftrag& a = rekorder->letzter();
        QStringList texte;
        for (const Drucklauf& l : a.laeufe)
            if (!l.text.trimmed().isEmpty())
                texte << l.text;
        QCOMPARE(texte, (QStringList{"Ausgaben 2025 19 % Büromaterial [3]:", "119,00", "11,90", "-------",
                                     "130,90 EUR brutto", "20,90 EUR 19%", "110,00 EUR netto"}));
    }

    // ---------------------------------------------------------------- Finanzfenster

    void finanzfenster_sperre_undDateienZu()
    {
        buch_anlegen();
        Datei_schreiben("lst.dat", {});
        // The hook stands in for an overview that returns with both data files still open.
        u->ui.fensterablauf["TAusgabenUebersF"] = [](QObject*) {
            // Eine Übersicht, die ihre Dateien offen lässt
            Auf_Open();
            Leist_Open();
            return 0;
        };
        TEinnahmen_AusgabenF f;
        f.aktivieren();
        // Opening the window creates the fin.def lock and enables all its buttons.
        QVERIFY(Sperre_vorhanden("fin.def"));
        for (QPushButton* b : {f.BtAusgaben19, f.BtAlleAusg, f.BtVorlagen, f.BtVorlagenAusg, f.BtAufUeber19, f.BtAlle,
                               f.BtOffene})
            QVERIFY(b->isEnabled());
        // After the overview returns, the window has closed both files again. Rejecting the window
        // removes its lock.
        f.BtAusgaben5Click();
        QVERIFY(!Auf_Datei.offen());
        QVERIFY(!Leist_Datei.offen());
        f.reject();
        QVERIFY(!Sperre_vorhanden("fin.def"));
    }

    void finanzfenster_andererPlatzHatSperre()
    {
        // An existing fin.def counts as another place's lock. The window shows one info message,
        // disables its buttons and leaves the foreign lock in place when closed.
        Datei_schreiben("fin.def", {});
        TEinnahmen_AusgabenF f;
        f.aktivieren();
        QCOMPARE(u->ui.texte(Ereignis::Info), QStringList{"Finanzdaten in Bearbeitung und daher gesperrt. Abbruch."});
        QVERIFY(!f.BtAusgaben19->isEnabled());
        QVERIFY(!f.BtVorlagenAusg->isEnabled());
        f.reject();
        QVERIFY(Sperre_vorhanden("fin.def")); // fremde Marke bleibt
    }
};

QTEST_MAIN(AusgabenTest)
#include "ausgaben_test.moc"
