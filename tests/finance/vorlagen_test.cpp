// Vorlagenfenster in beiden Arten: Anzeigen, Speichern mit Überschreib-Frage, Löschen über eine
// neue Datei, die über die alte umbenannt wird.
#include "finance/vorlagefenster.h"
#include "finance/vorlagen.h"
#include "finanzhilfe.h"
#include "storage/katalog.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {
// Builds a template record from `TVorlRec::leer()`. The defaults are price 10, rate 19 and rubric
// 0. The first content line is the short text plus " Inhalt", so every record made here has
// non-empty content to compare against.
TVorlRec vorlage(const QString& kurz, double preis = 10, double satz = 19, int rubrik = 0)
{
    TVorlRec v = TVorlRec::leer();
    v.Kurztext = kurz;
    v.Preis = preis;
    v.MwSt = satz;
    v.Rubrik = rubrik;
    v.ReInhalt[0] = kurz + QStringLiteral(" Inhalt");
    return v;
}

// Reads every record of the file through `Saetze_lesen` and returns the short texts in file order.
// Tests use it to see which templates remain after saving or deleting.
QStringList kurztexte(const QString& datei)
{
    QStringList l;
    for (const TVorlRec& v : Saetze_lesen<TVorlRec>(datei))
        l << v.Kurztext.text();
    return l;
}

// Returns the visible list entries in row order. As the tests show, each entry has the form
// "Kurztext [index]".
QStringList eintraege(const QListWidget* liste)
{
    QStringList l;
    for (int i = 0; i < liste->count(); ++i)
        l << liste->item(i)->text();
    return l;
}

// Fails with the searched text as message unless exactly one entry matches exactly. Making it
// current is what makes the window fill its fields, for example LabelN, EPreis and the rate
// buttons.
void waehlen(TVorlageF& f, const QString& text)
{
    const auto treffer = f.VorlListe->findItems(text, Qt::MatchExactly);
    QVERIFY2(treffer.size() == 1, qPrintable(text));
    f.VorlListe->setCurrentItem(treffer.first());
}
} // namespace

// `u` is created anew in `init` and destroyed in `cleanup`. Recorded messages (`ui.texte`) and
// queued answers to questions (`ui.antworten`) therefore never carry over from one test to the
// next.
class VorlagenTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;

private Q_SLOTS:
    void initTestCase() { Testprogramm_einrichten(); }
    void init() { u = std::make_unique<Testumgebung>(); }
    void cleanup() { u.reset(); }

    // In income mode a blank short text is refused with a warning and nothing is written. In
    // expenses mode the window uses other labels and a 12-entry combo, and an empty short text is
    // stored.
    void einnahmen_leererKurztextAbgewiesen_ausgabenErlaubt()
    {
        // vor.dat serves the income mode and vor2.dat the expenses mode; both start empty.
        Datei_schreiben("vor.dat", {});
        Datei_schreiben("vor2.dat", {});
        {
            TVorlageF f;
            f.Modus = Vorlagen_Einnahmen;
            f.aktivieren();
            QCOMPARE(f.windowTitle(), QStringLiteral("Einnahmen-Vorlagen"));
            QVERIFY(f.Combo->isHidden());
            QCOMPARE(f.LTitel->text(), QStringLiteral("Titel"));
            // Three spaces count as empty, so the text is trimmed before the check.
            f.EKurztext->setText("   ");
            f.EPreis->setText("12,50");
            f.OKBtClick();
            QCOMPARE(u->ui.texte(Ereignis::Warnung), QStringList{"Leerer Kurztext nicht erlaubt!"});
            QCOMPARE(Datei_lesen("vor.dat").size(), 0);
        }
        TVorlageF g;
        g.Modus = Vorlagen_Ausgaben;
        g.aktivieren();
        QCOMPARE(g.windowTitle(), QStringLiteral("Ausgaben-Vorlagen"));
        QCOMPARE(g.LTitel->text(), QStringLiteral("Verkäufer"));
        QCOMPARE(g.LPreis->text(), QStringLiteral("Brutto €"));
        QCOMPARE(g.Combo->count(), 12);
        g.EPreis->setText("119");
        // RB7 becomes an MwSt of 7 in the saved record.
        g.RB7->setChecked(true);
        // The rubric is taken from the number in brackets, here 3.
        g.Combo->setEditText("Büromaterial [3]");
        // Six lines are entered; the fifth line, "fünf", lands in `ReInhalt[4]`.
        g.InhaltMemo->setPlainText("eins\nzwei\ndrei\nvier\nfünf\nsechs");
        g.OKBtClick();
        const auto saetze = Saetze_lesen<TVorlRec>("vor2.dat");
        QCOMPARE(saetze.size(), 1);
        QCOMPARE(saetze[0].Kurztext.text(), QString());
        QCOMPARE(Wert(saetze[0].Preis), 119.0);
        QCOMPARE(Wert(saetze[0].MwSt), 7.0);
        QCOMPARE(Wert(saetze[0].Rubrik), 3);
        QCOMPARE(saetze[0].ReInhalt[4].text(), QStringLiteral("fünf"));
        QCOMPARE(VorlAusg_Anzahl, 1);
        // The empty short text still yields an entry: a leading space plus the index.
        QCOMPARE(eintraege(g.VorlListe), QStringList{" [0]"});
    }

    void gleicherKurztext_fragtVorDemUeberschreiben()
    {
        // The file is captured before any change so the refusal case can be compared byte for
        // byte.
        Saetze_schreiben<TVorlRec>("vor.dat", {vorlage("Beitrag"), vorlage("Essen")});
        const QByteArray vorher = Datei_lesen("vor.dat");
        TVorlageF f;
        f.Modus = Vorlagen_Einnahmen;
        f.aktivieren();
        // Selecting entry 1 shows its number, the price formatted as "10,00", and RB19 from its
        // rate of 19.
        waehlen(f, "Essen [1]");
        QCOMPARE(f.LabelN->text(), QStringLiteral("1"));
        QCOMPARE(f.EPreis->text(), QStringLiteral("10,00"));
        QVERIFY(f.RB19->isChecked());
        f.EPreis->setText("11");
        // The first answer is "no": the question names the entry, the file stays byte-identical
        // and the list keeps two entries.
        u->ui.antworten.enqueue(false);
        f.OKBtClick();
        QCOMPARE(u->ui.texte(Ereignis::Abfrage), QStringList{"Essen [1] schon vorhanden!\rÜberschreiben?"});
        QCOMPARE(Datei_lesen("vor.dat"), vorher);
        QCOMPARE(f.VorlListe->count(), 2);

        // After "yes" record 1 is replaced in place, so the count stays 2. The rubric stays 0
        // because income mode hides the combo.
        u->ui.antworten.enqueue(true);
        f.OKBtClick();
        const auto saetze = Saetze_lesen<TVorlRec>("vor.dat");
        QCOMPARE(saetze.size(), 2);
        QCOMPARE(Wert(saetze[1].Preis), 11.0);
        QCOMPARE(Wert(saetze[1].Rubrik), 0);
    }

    void loeschen_ruecktNachUndKuerzt()
    {
        Saetze_schreiben<TVorlRec>("vor2.dat", {vorlage("A"), vorlage("B"), vorlage("C"), vorlage("D"), vorlage("E")});
        TVorlageF f;
        f.Modus = Vorlagen_Ausgaben;
        f.aktivieren();
        // Deleting with nothing selected only warns.
        f.BtLoeschenClick();
        QCOMPARE(u->ui.texte(Ereignis::Warnung), QStringList{"Nichts angewählt!"});
        waehlen(f, "C [2]");
        // Answering "no" keeps all five records. The same question, which names the index 2, is
        // asked again before the "yes".
        u->ui.antworten.enqueue(false);
        f.BtLoeschenClick();
        QCOMPARE(kurztexte("vor2.dat").size(), 5);
        u->ui.antworten.enqueue(true);
        f.BtLoeschenClick();
        QCOMPARE(u->ui.texte(Ereignis::Abfrage), (QStringList{"Eintrag 2 wirklich löschen?", "Eintrag 2 wirklich löschen?"}));
        QCOMPARE(kurztexte("vor2.dat"), (QStringList{"A", "B", "D", "E"}));
        // The file shrinks to exactly four whole records of 3177 bytes each, with no trailing
        // bytes.
        QCOMPARE(Datei_lesen("vor2.dat").size(), 4 * 3177);
        QCOMPARE(VorlAusg_Anzahl, 4);
        // Later entries are renumbered: D moves from index 3 to 2.
        QCOMPARE(eintraege(f.VorlListe), (QStringList{"A [0]", "B [1]", "D [2]", "E [3]"}));
        QVERIFY(f.MInhalt->toPlainText().isEmpty());
        // Keine Zwischendatei bleibt liegen; die Datei bleibt zum Weiterarbeiten offen
        QCOMPARE(QDir().entryList(QDir::Files), (QStringList{"vor2.dat"}));
        // Saving after the delete appends F at the end, which shows the file is still usable.
        f.EKurztext->setText("F");
        f.EPreis->setText("1");
        f.OKBtClick();
        QCOMPARE(kurztexte("vor2.dat"), (QStringList{"A", "B", "D", "E", "F"}));
    }

    void loeschen_unterbrochen_alteDateiBleibtGanz()
    {
        Saetze_schreiben<TVorlRec>("vor.dat", {vorlage("A"), vorlage("B"), vorlage("C")});
        const QByteArray vorher = Datei_lesen("vor.dat");
        // Überbleibsel eines früheren, abgebrochenen Löschens stört nicht
        Datei_schreiben("vor.dat.neu~", QByteArray(5000, 'x'));
        TVorlageF f;
        f.Modus = Vorlagen_Einnahmen;
        f.aktivieren();
        QCOMPARE(f.VorlListe->count(), 3);
        // Die Datei schrumpft hinter dem Rücken des Fensters: das Kopieren scheitert beim Lesen,
        // dann wird nichts umbenannt und keine Vorlage doppelt geschrieben
        QVERIFY(QFile::resize("vor.dat", 2 * 3177));
        waehlen(f, "A [0]");
        u->ui.antworten.enqueue(true);
        f.BtLoeschenClick();
        QCOMPARE(u->ui.texte(Ereignis::Fehler).size(), 1);
        QVERIFY(u->ui.texte(Ereignis::Fehler).first().startsWith("Vorlage-Datei: Fehler beim Lesen! code="));
        QCOMPARE(Datei_lesen("vor.dat"), vorher.left(2 * 3177));
        QVERIFY(!QFile::exists("vor.dat.neu~"));
    }

    void loeschen_ordnerGeschuetzt_alteDateiBleibt()
    {
        Saetze_schreiben<TVorlRec>("vor.dat", {vorlage("A"), vorlage("B")});
        const QByteArray vorher = Datei_lesen("vor.dat");
        TVorlageF f;
        f.Modus = Vorlagen_Einnahmen;
        f.aktivieren();
        // Protection is set only after `aktivieren`, so opening still works; if the folder cannot
        // be protected, the test is skipped.
        if (!Ordner_schreibschutz(QDir::currentPath(), true))
            QSKIP("Ordner lässt sich nicht schützen");
        waehlen(f, "B [1]");
        u->ui.antworten.enqueue(true);
        f.BtLoeschenClick();
        // Protection is lifted before any check, so a failing check cannot leave the folder
        // locked.
        Ordner_schreibschutz(QDir::currentPath(), false);
        QCOMPARE(u->ui.texte(Ereignis::Fehler).size(), 1);
        // The error text begins with the file name followed by "\r". File and list stay unchanged.
        QVERIFY(u->ui.texte(Ereignis::Fehler).first().startsWith("vor.dat\r"));
        QCOMPARE(Datei_lesen("vor.dat"), vorher);
        QCOMPARE(f.VorlListe->count(), 2);
    }

    void teilsatzAmEnde_wirdUeberschrieben()
    {
        QByteArray inhalt;
        const TVorlRec a = vorlage("A");
        // One whole record followed by 100 stray bytes, i.e. a partial record at the end.
        inhalt += QByteArray(reinterpret_cast<const char*>(&a), sizeof a) + QByteArray(100, '\x55');
        Datei_schreiben("vor.dat", inhalt);
        TVorlageF f;
        f.Modus = Vorlagen_Einnahmen;
        f.aktivieren();
        // The partial tail is not shown as an entry.
        QCOMPARE(eintraege(f.VorlListe), QStringList{"A [0]"});
        f.EKurztext->setText("B");
        f.EPreis->setText("2");
        f.OKBtClick();
        // Saving B overwrites the partial tail, so the file holds exactly two records.
        QCOMPARE(Datei_lesen("vor.dat").size(), 2 * 3177);
        QCOMPARE(kurztexte("vor.dat"), (QStringList{"A", "B"}));
    }

    // The rate maps to the button of the rounded value. 18.6 rounds to 19 and selects RB19; 18.4
    // and 12 match no button, so none is checked.
    void steuersatz_gerundetGewaehlt_data()
    {
        QTest::addColumn<double>("satz");
        QTest::addColumn<QString>("knopf"); // leer = keiner
        QTest::newRow("16") << 16.0 << "RB16";
        QTest::newRow("5") << 5.0 << "RB5";
        QTest::newRow("18,4") << 18.4 << "";
        QTest::newRow("18,6") << 18.6 << "RB19";
        QTest::newRow("12") << 12.0 << "";
    }
    void steuersatz_gerundetGewaehlt()
    {
        QFETCH(double, satz);
        QFETCH(QString, knopf);
        Saetze_schreiben<TVorlRec>("vor.dat", {vorlage("X", 1, 0), vorlage("Y", 1, satz)});
        TVorlageF f;
        f.Modus = Vorlagen_Einnahmen;
        f.aktivieren();
        // X with rate 0 is shown first, so selecting Y must also clear RB0 whenever no button
        // fits.
        waehlen(f, "X [0]");
        QVERIFY(f.RB0->isChecked());
        waehlen(f, "Y [1]");
        // Relies on each button's objectName matching the names in the data rows.
        for (QRadioButton* r : {f.RB19, f.RB16, f.RB7, f.RB5, f.RB0})
            QCOMPARE(r->isChecked(), r->objectName() == knopf);
        // "Leeren" empties the short text, price and content fields.
        f.BtLeerenClick();
        QVERIFY(f.EKurztext->text().isEmpty() && f.EPreis->text().isEmpty() && f.InhaltMemo->toPlainText().isEmpty());
    }

    void ende_meldetZuletztGezeigteVorlage()
    {
        Saetze_schreiben<TVorlRec>("vor.dat", {vorlage("A"), vorlage("B")});
        {
            TVorlageF f;
            f.Modus = Vorlagen_Einnahmen;
            f.aktivieren();
            // Before any selection the window reports -1.
            QCOMPARE(Wert(f.Vorlage_Index), -1);
            waehlen(f, "B [1]");
            // Closing reports the last shown template, index 1, and closes `Vorl_Datei`.
            f.EndeBtClick();
            QCOMPARE(Wert(f.Vorlage_Index), 1);
            QVERIFY(!Vorl_Datei.offen());
        }
        {
            // "Menue leeren" und Löschen melden keine Vorlage (die Nummern verschieben sich)
            TVorlageF f;
            f.Modus = Vorlagen_Einnahmen;
            f.aktivieren();
            waehlen(f, "A [0]");
            f.BtLeerenClick();
            // After "Leeren" the reported index is -1 again, and it stays -1 after a delete.
            QCOMPARE(Wert(f.Vorlage_Index), -1);
            waehlen(f, "A [0]");
            u->ui.antworten.enqueue(true);
            f.BtLoeschenClick();
            f.EndeBtClick();
            QCOMPARE(Wert(f.Vorlage_Index), -1);
        }
    }

    // Without vor2.dat one error is reported, saving and deleting are disabled, and the file is
    // not created.
    void dateiFehlt_nichtsSchreibbar()
    {
        TVorlageF f;
        f.Modus = Vorlagen_Ausgaben;
        f.aktivieren();
        QCOMPARE(u->ui.texte(Ereignis::Fehler),
                 QStringList{QStringLiteral("vor2.dat: VorlagenAusg-Datei vor2.dat\rDatei nicht gefunden!\r")});
        QVERIFY(!f.OKBt->isEnabled());
        QVERIFY(!f.BtLoeschen->isEnabled());
        QVERIFY(!QFile::exists("vor2.dat"));
    }
};

// The `.moc` include is needed because the `Q_OBJECT` class is defined in this source file.
QTEST_MAIN(VorlagenTest)
#include "vorlagen_test.moc"
