// Mitarbeiter und Kontakte: Übersicht, Anlegen, Speichern, Löschen über die zweite Datei,
// Speichern nach dem Löschen, Sperre, Teilsatz am Dateiende.
#include "people/adressen.h"
#include "people/kontaktfenster.h"
#include "people/mitarbeiterfenster.h"
#include "people/raster.h"
#include "storage/katalog.h"
#include "storage/saetze.h"
#include "storage/sperren.h"
#include "testumgebung.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {
// Builds a record of type R from R::leer() and sets only the name and the two phone fields, so
// every other field keeps the empty record's value.
template <typename R>
R satz(const QString& name, const QString& tel1 = {}, const QString& tel2 = {})
{
    R r = R::leer();
    r.Name = name;
    r.Tel1 = tel1;
    r.Tel2 = tel2;
    return r;
}

// Writes the records as their raw in-memory bytes, one after another, and appends rest unchanged;
// a non-empty rest leaves a partial record at the end of the file.
template <typename R>
void schreiben(const QString& datei, const QList<R>& saetze, const QByteArray& rest = {})
{
    QByteArray inhalt;
    for (const R& r : saetze)
        inhalt += QByteArray(reinterpret_cast<const char*>(&r), sizeof r);
    Datei_schreiben(datei, inhalt + rest);
}

// Reads the file back as whole records of sizeof(R) bytes; trailing bytes too few for a full
// record are skipped, so a partial record at the end never shows up in the list.
template <typename R>
QList<R> lesen(const QString& datei)
{
    const QByteArray d = Datei_lesen(datei);
    QList<R> l;
    for (qsizetype i = 0; i + qsizetype(sizeof(R)) <= d.size(); i += sizeof(R))
        l << *reinterpret_cast<const R*>(d.constData() + i);
    return l;
}

// Returns only the Name text of each whole record, in file order, which is how the tests check
// order after deleting and appending.
template <typename R>
QStringList namen(const QString& datei)
{
    QStringList l;
    for (const R& r : lesen<R>(datei))
        l << r.Name.text();
    return l;
}
} // namespace

// Each test writes its data files, drives the windows directly and then checks the raw file
// contents, the lock files and the dialogs recorded by u->ui.
class AdressenTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;

private Q_SLOTS:
    void initTestCase() { Testprogramm_einrichten(); }
    // Every test function gets a new Testumgebung; u->ui records the messages and windows raised
    // and hands out queued answers, and cleanup destroys it so no test sees another's state.
    void init() { u = std::make_unique<Testumgebung>(); }
    void cleanup() { u.reset(); }

    void telefontexte()
    {
        QCOMPARE(Kont_Tel_Text(satz<TKonRec>("a", "0301", "0171")), QStringLiteral("0301,  0171"));
        QCOMPARE(Kont_Tel_Text(satz<TKonRec>("a", "0301", "")), QStringLiteral("0301"));
        // For contacts an empty first number still leaves the comma and two spaces, whereas the
        // employee form below drops the missing number altogether.
        QCOMPARE(Kont_Tel_Text(satz<TKonRec>("a", "", "0171")), QStringLiteral(",  0171"));
        QCOMPARE(Mitarb_Tel_Text(satz<TMitRec>("a", "", "0171")), QStringLiteral("0171"));
        QCOMPARE(Mitarb_Tel_Text(satz<TMitRec>("a", "0301", "0171")), QStringLiteral("0301 0171"));
        // The postcode is padded to five digits, so 1234 becomes 01234; in the next case leading
        // spaces before the country are dropped and 101067 comes out as 01067.
        QCOMPARE(Adresse_kurz("", 1234, "Ort"), QStringLiteral("01234 Ort"));
        QCOMPARE(Adresse_kurz("  D", 101067, "Dresden"), QStringLiteral("D 01067 Dresden"));
        // With country, postcode and town all empty only the single separating space remains.
        QCOMPARE(Adresse_kurz("", 0, ""), QStringLiteral(" "));
    }

    void mitarbeiter_leereDatei_ersterEintrag()
    {
        Datei_schreiben("mit.dat", {});
        TMitarbeiterUebersF ue;
        ue.aktivieren();
        QCOMPARE(ue.windowTitle(), QStringLiteral("Mitarbeiter-Übersicht"));
        // Even an empty file gives the grid one blank row, and double-clicking that row opens no
        // window because it has no record index.
        QCOMPARE(ue.Raster->rowCount(), 1); // eine leere Zeile
        ue.Grid->Zeile_waehlen(0);
        ue.GridDblClick(); // ohne Index: nichts
        QCOMPARE(u->ui.anzahl(Ereignis::Fenster), 0);

        TMitarbeiterF f;
        f.Modus = 1;
        f.aktivieren();
        // In new-entry mode on an empty file the number shows 0, the lock mit.def exists while the
        // window is open, and deleting is disabled because there is no stored record yet.
        QCOMPARE(f.LNr->text(), QStringLiteral("0"));
        QVERIFY(Sperre_vorhanden("mit.def"));
        QVERIFY(!f.BtLoeschen->isEnabled());
        f.EName->setText("Erika Muster");
        f.ELand->setText("Deutschland"); // 11 Zeichen, gespeichert 10
        f.EPLZ->setText("1234");
        f.ETel2->setText("0171");
        f.EIban->setText("DE00 1234");
        f.Memo->setPlainText("Teilzeit\n\nmontags frei");
        f.OKBtClick();
        // Saving closes the window, removes the lock and closes the data file again.
        QVERIFY(f.geschlossen());
        QVERIFY(!Sperre_vorhanden("mit.def"));
        QVERIFY(!Mitarb_Datei.offen());
        const QList<TMitRec> l = lesen<TMitRec>("mit.dat");
        QCOMPARE(l.size(), 1);
        // The exact byte count pins the stored record size, so any change to the TMitRec layout
        // fails here.
        QCOMPARE(Datei_lesen("mit.dat").size(), 1132);
        QCOMPARE(l[0].Land.text(), QStringLiteral("Deutschlan"));
        QCOMPARE(l[0].PLZ, 1234);
        QCOMPARE(l[0].Iban.text(), QStringLiteral("DE00 1234"));
        // The blank middle memo line is kept as an empty second remark; the three memo lines map
        // to three separate remark fields.
        QCOMPARE(l[0].Anmerkung1.text(), QStringLiteral("Teilzeit"));
        QCOMPARE(l[0].Anmerkung3.text(), QStringLiteral("montags frei"));

        ue.FormActivate();
        // After reactivation the row shows the truncated country and padded postcode in the
        // address column and only the second phone number.
        QCOMPARE(ue.Raster->Zeilen()[0], (QStringList{"Erika Muster", "Deutschlan 01234 ", "0171", "0"}));
    }

    void mitarbeiter_PLZ_undMemo_werdenGeprueft()
    {
        schreiben<TMitRec>("mit.dat", {satz<TMitRec>("A")});
        const QByteArray vorher = Datei_lesen("mit.dat");
        TMitarbeiterF f;
        f.Index = 0;
        f.aktivieren();
        // A postcode of 12 is rejected and the window stays open; the memo check comes after the
        // recorded messages are cleared.
        f.EPLZ->setText("12");
        f.OKBtClick();
        QVERIFY(!f.geschlossen());
        f.EPLZ->setText("");
        f.Memo->setPlainText("1\n2\n3\n4");
        u->ui.leeren();
        f.OKBtClick();
        QVERIFY(!f.geschlossen());
        QCOMPARE(u->ui.texte(Ereignis::Warnung), QStringList{"Anmerkungen: Es können nur max. 3 Zeilen eingetragen werden."});
        // Neither rejected save touched the file.
        QCOMPARE(Datei_lesen("mit.dat"), vorher);
    }

    // Löschen rückt nach; ein Speichern danach legt neu an, statt den Nachrücker zu überschreiben
    void loeschen_undSpeichernDanach_data()
    {
        QTest::addColumn<bool>("kontakt");
        QTest::newRow("Mitarbeiter") << false;
        QTest::newRow("Kontakt") << true;
    }
    // Runs once per data row, for employees and contacts, with the matching data file and
    // intermediate file.
    void loeschen_undSpeichernDanach()
    {
        QFETCH(bool, kontakt);
        const QString datei = kontakt ? "kon.dat" : "mit.dat";
        const QString zwischen = kontakt ? "kont2.dat" : "mit2.dat";
        // ein halber Satz am Ende gehört zu keinem Eintrag
        if (kontakt)
            schreiben<TKonRec>(datei, {satz<TKonRec>("A"), satz<TKonRec>("B"), satz<TKonRec>("C")}, "halb");
        else
            schreiben<TMitRec>(datei, {satz<TMitRec>("A"), satz<TMitRec>("B"), satz<TMitRec>("C")}, "halb");
        std::unique_ptr<AdressFenster> f;
        if (kontakt)
            f = std::make_unique<TKontaktF>();
        else
            f = std::make_unique<TMitarbeiterF>();
        f->Modus = 0;
        f->Index = 1;
        f->aktivieren();
        QCOMPARE(f->EName->text(), QStringLiteral("B"));
        // Queues a yes for the confirmation query that the delete asks.
        u->ui.antworten << true;
        f->BtLoeschenClick();
        QCOMPARE(u->ui.texte(Ereignis::Abfrage), QStringList{"Diesen Eintrag Nr. 1 wirklich löschen?"});
        QCOMPARE(u->ui.texte(Ereignis::Info), QStringList{"Eintrag Nr. 1 wurde gelöscht"});
        auto namen_jetzt = [&] { return kontakt ? namen<TKonRec>(datei) : namen<TMitRec>(datei); };
        QCOMPARE(namen_jetzt(), (QStringList{"A", "C"}));
        // The intermediate file used while deleting is gone afterwards.
        QVERIFY(!QFileInfo::exists(zwischen));
        // After the delete the window is tied to no record, shown by "-" and a disabled delete
        // button, so the following save appends "B wieder" instead of overwriting C, which moved
        // up into slot 1.
        QCOMPARE(f->LNr->text(), QStringLiteral("-"));
        QVERIFY(!f->BtLoeschen->isEnabled());

        f->EName->setText("B wieder");
        f->OKBtClick();
        QVERIFY(f->geschlossen());
        QCOMPARE(namen_jetzt(), (QStringList{"A", "C", "B wieder"}));
        QVERIFY(!Sperre_vorhanden(kontakt ? "kon.def" : "mit.def"));
    }

    void loeschen_Nein_undLetzterEintrag()
    {
        schreiben<TKonRec>("kon.dat", {satz<TKonRec>("A"), satz<TKonRec>("B")});
        TKontaktF f;
        f.Index = 1;
        f.aktivieren();
        // The first click is answered no and changes nothing; the second is answered yes and
        // removes B, the last record, so only one info message appears.
        u->ui.antworten << false << true;
        f.BtLoeschenClick();
        QCOMPARE(namen<TKonRec>("kon.dat"), (QStringList{"A", "B"}));
        f.BtLoeschenClick();
        QCOMPARE(namen<TKonRec>("kon.dat"), QStringList{"A"});
        QCOMPARE(u->ui.texte(Ereignis::Info), QStringList{"Eintrag Nr. 1 wurde gelöscht"});
        f.reject();
        QVERIFY(!Sperre_vorhanden("kon.def"));
        QVERIFY(!Kont_Datei.offen());
    }

    void kontakte_Uebersicht_Doppelklick_undFremdeSperre()
    {
        schreiben<TKonRec>("kon.dat", {satz<TKonRec>("Arzt", "0301", "0171"), satz<TKonRec>("Bäcker", "0302")});
        TKontUebersF ue;
        ue.aktivieren();
        QCOMPARE(ue.windowTitle(), QStringLiteral("Kontakte-Übersicht"));
        // The blank address of a contact renders as a single space, as in Adresse_kurz with all
        // parts empty.
        QCOMPARE(ue.Raster->Zeilen()[0], (QStringList{"Arzt", " ", "0301,  0171", "0"}));
        QCOMPARE(ue.Raster->Text(1, 2), QStringLiteral("0302"));

        // ein anderer Arbeitsplatz hält kon.def
        Datei_schreiben("kon.def", "");
        // An existing kon.def counts as a lock held elsewhere, so the double-click only reports it
        // and opens no window.
        ue.Grid->Zeile_waehlen(1);
        ue.GridDblClick();
        QCOMPARE(u->ui.texte(Ereignis::Info), QStringList{"Kontaktdatei in Bearbeitung und daher gesperrt. Abbruch."});
        QCOMPARE(u->ui.anzahl(Ereignis::Fenster), 0);
        // auch ein Fenster, das trotzdem geöffnet wird, schreibt nichts und lässt die fremde Marke
        {
            TKontaktF f;
            f.Index = 0;
            f.aktivieren();
            // A window opened despite the foreign lock has saving disabled, and neither OK nor
            // closing removes the foreign kon.def.
            QVERIFY(!f.OKBt->isEnabled());
            f.OKBtClick();
            f.reject();
        }
        QVERIFY(Sperre_vorhanden("kon.def"));
        QVERIFY(QFile::remove("kon.def"));

        u->ui.leeren();
        int gesehen = -1;
        // Registered per class name, this runs in place of showing the window: it edits the second
        // phone number, saves, and returns 1 as the window's result.
        u->ui.fensterablauf["TKontaktF"] = [&](QObject* o) {
            auto* k = static_cast<TKontaktF*>(o);
            gesehen = k->Index;
            k->ETel2->setText("0172");
            k->OKBtClick();
            return 1;
        };
        ue.GridDblClick();
        // The double-click passed the selected row, 1, as the record index, and the grid was
        // refreshed with the saved number without any message.
        QCOMPARE(gesehen, 1);
        QCOMPARE(ue.Raster->Text(1, 2), QStringLiteral("0302,  0172"));
        QVERIFY(u->ui.meldungen().isEmpty());
    }

    void loeschen_Zwischendatei()
    {
        schreiben<TMitRec>("mit.dat", {satz<TMitRec>("A"), satz<TMitRec>("B")});
        const QByteArray vorher = Datei_lesen("mit.dat");
        // Ein Ordner, wo die Zwischendatei hin soll: Anlegen scheitert, mit.dat bleibt
        QVERIFY(QDir().mkdir("mit2.dat"));
        TMitarbeiterF f;
        f.Index = 0;
        f.aktivieren();
        // One yes for each of the two delete attempts.
        u->ui.antworten << true << true;
        f.BtLoeschenClick();
        // With a directory in the way the intermediate file cannot be created; mit.dat stays
        // byte-identical and the window still shows record 0 with deleting enabled.
        QCOMPARE(u->ui.texte(Ereignis::Fehler), QStringList{"Mitarb-Datei 2: Fehler beim Anlegen"});
        QCOMPARE(Datei_lesen("mit.dat"), vorher);
        QCOMPARE(f.LNr->text(), QStringLiteral("0"));
        QVERIFY(f.BtLoeschen->isEnabled());
        // Ein übrig gebliebenes mit2.dat wird ersetzt
        QVERIFY(QDir().rmdir("mit2.dat"));
        // A leftover intermediate file with unrelated content does not block the delete; it is
        // replaced and removed afterwards.
        Datei_schreiben("mit2.dat", "alter Rest");
        f.BtLoeschenClick();
        QCOMPARE(namen<TMitRec>("mit.dat"), QStringList{"B"});
        QVERIFY(!QFileInfo::exists("mit2.dat"));
        // The global record count follows the delete, from 2 to 1.
        QCOMPARE(Mitarb_Anzahl, 1);
    }

    void tabReihenfolge_folgtDemBildschirm()
    {
        TMitarbeiterF f;
        QStringList kette;
        QWidget* w = f.EName;
        // Follows the focus chain from EName, skipping widgets without tab focus; the cap of 17
        // steps keeps the loop finite when the chain wraps around.
        for (int i = 0; i < 17 && w; ++i) {
            kette << w->objectName();
            do
                w = w->nextInFocusChain();
            while (w && !(w->focusPolicy() & Qt::TabFocus));
        }
        QCOMPARE(kette, (QStringList{"EName", "EZusatz", "EStrasse", "ELand", "EPLZ", "EOrt", "ETel1", "ETel2", "EEMail",
                                     "EKontoinhaber", "EBank", "EIban", "Memo", "OKBt", "BtLoeschen", "BtHilfe",
                                     "EndeBt"}));
    }

    void lesefehler_lassenFensterOhneSchreiben()
    {
        schreiben<TMitRec>("mit.dat", {satz<TMitRec>("A")});
        TMitarbeiterF f;
        // Index 5 lies beyond the single record, so activation reports exactly one error or
        // warning and leaves both OK and delete disabled; pressing OK writes nothing.
        f.Index = 5;
        f.aktivieren();
        QCOMPARE(u->ui.texte(Ereignis::Fehler).size() + u->ui.texte(Ereignis::Warnung).size(), 1);
        QVERIFY(!f.OKBt->isEnabled());
        QVERIFY(!f.BtLoeschen->isEnabled());
        f.OKBtClick();
        QCOMPARE(namen<TMitRec>("mit.dat"), QStringList{"A"});
    }
};

QTEST_MAIN(AdressenTest)
#include "adressen_test.moc"
