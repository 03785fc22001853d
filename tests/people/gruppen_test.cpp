// Gruppenübersicht und Gruppenfenster: Anlegen, Speichern, Löschen über gru2.dat, Sperre.
#include "common/datum.h"
#include "people/gruppen.h"
#include "people/gruppenfenster.h"
#include "people/kinddatei.h"
#include "storage/katalog.h"
#include "storage/saetze.h"
#include "storage/sperren.h"
#include "testumgebung.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {
// Builds a group record with a fixed entry date of 20250101. The window shows it as "1.1.2025",
// without leading zeros.
TGruRec gruppe(const QString& kennung, const QString& name = {})
{
    TGruRec g = TGruRec::leer();
    g.Kennung = kennung;
    g.Name = name;
    g.Eintragung = 20250101;
    return g;
}

// Writes the records one after another into gru.dat. The "rest" parameter adds trailing bytes that
// form no complete record.
void gruppen_schreiben(const QList<TGruRec>& gruppen, const QByteArray& rest = {})
{
    QByteArray inhalt;
    for (const auto& g : gruppen)
        inhalt += QByteArray(reinterpret_cast<const char*>(&g), sizeof g);
    Datei_schreiben("gru.dat", inhalt + rest);
}

// Returns the IDs of all complete records on disk. A partial record at the end is ignored, because
// the loop requires a whole record to fit within the file.
QStringList kennungen_auf_platte()
{
    const QByteArray d = Datei_lesen("gru.dat");
    QStringList l;
    for (qsizetype i = 0; i + qsizetype(sizeof(TGruRec)) <= d.size(); i += sizeof(TGruRec))
        l << reinterpret_cast<const TGruRec*>(d.constData() + i)->Kennung.text();
    return l;
}

} // namespace

class GruppenTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;

private Q_SLOTS:
    void initTestCase() { Testprogramm_einrichten(); }
    void init()
    {
        u = std::make_unique<Testumgebung>();
        // A fixed "today" makes the entry date of new groups predictable: 20261210.
        Heute_setzen(20261210);
    }
    void cleanup()
    {
        // Resets the date set in init before the environment goes away, so no later test inherits
        // it.
        Heute_setzen(0);
        u.reset();
    }

    void leereDatei_Uebersicht_undNeueGruppe()
    {
        gruppen_schreiben({});
        TGrupUebersF ue;
        ue.aktivieren();
        QCOMPARE(ue.Grid->rowCount(), 1); // Kopf plus eine leere Zeile
        // Column 4 of the overview is headed "ix" and shows each group's index in the file.
        QCOMPARE(ue.Grid->horizontalHeaderItem(4)->text(), QStringLiteral("ix"));

        TGruppeF f;
        // Mode 1 creates a new group. Its number is the current group count (0 here), and the date
        // label shows "*** NEU ***" until it is saved.
        f.Modus = 1;
        f.aktivieren();
        QCOMPARE(f.LNr->text(), QStringLiteral("0"));
        QCOMPARE(f.LEintragung_am->text(), QStringLiteral("*** NEU ***"));
        // The window holds the lock file gru.def while it is open. Closing through OK must remove
        // it again.
        QVERIFY(Sperre_vorhanden("gru.def"));
        f.EGruppenkennung->setText("Igel");
        f.EName->setText("Igelgruppe");
        // Each memo line goes to one note field in order. The empty middle line stays empty, so
        // "Garten" ends up in Anmerkung3.
        f.Memo->setPlainText("Erdgeschoss\n\nGarten");
        f.OKBtClick();
        QVERIFY(f.geschlossen());
        QVERIFY(!Sperre_vorhanden("gru.def"));
        QVERIFY(!Grup_Datei.offen());

        const QByteArray d = Datei_lesen("gru.dat");
        QCOMPARE(d.size(), qsizetype(sizeof(TGruRec)));
        const auto* g = reinterpret_cast<const TGruRec*>(d.constData());
        QCOMPARE(g->Eintragung, 20261210);
        QCOMPARE(g->Kennung.text(), QStringLiteral("Igel"));
        QCOMPARE(g->Anmerkung1.text(), QStringLiteral("Erdgeschoss"));
        QCOMPARE(g->Anmerkung2.text(), QString());
        QCOMPARE(g->Anmerkung3.text(), QStringLiteral("Garten"));
        QVERIFY(u->ui.meldungen().isEmpty());

        // FormActivate reloads gru.dat. The overview then shows the new group, with its notes
        // combined in column 3 and its index 0 in column 4.
        ue.FormActivate();
        QCOMPARE(ue.Grid->rowCount(), 1);
        QCOMPARE(ue.Grid->item(0, 0)->text(), QStringLiteral("Igel"));
        QCOMPARE(ue.Grid->item(0, 3)->text(), QStringLiteral("Erdgeschoss  Garten"));
        QCOMPARE(ue.Grid->item(0, 4)->text(), QStringLiteral("0"));
    }

    // Ein anderer Arbeitsplatz nimmt gru.def zwischen der Prüfung des Öffners und dem Öffnen
    // des Fensters: das Fenster zeigt die Gruppe, schreibt und löscht aber nichts, und die
    // fremde Marke bleibt
    void fremdeMarke_FensterSchreibtNichts_data()
    {
        QTest::addColumn<int>("modus");
        QTest::newRow("ändern") << 0;
        QTest::newRow("neu") << 1;
    }
    void fremdeMarke_FensterSchreibtNichts()
    {
        QFETCH(int, modus);
        gruppen_schreiben({gruppe("A"), gruppe("B")});
        const QByteArray vorher = Datei_lesen("gru.dat");
        // The test creates gru.def itself, so the window finds a lock it does not own.
        Datei_schreiben("gru.def", "");
        TGruppeF f;
        f.Modus = modus;
        // In both modes, the buttons are disabled, and the click handlers called directly must not
        // write or delete either.
        f.Index = 1;
        f.aktivieren();
        QCOMPARE(u->ui.texte(Ereignis::Info), QStringList{GruppeGesperrtText});
        QVERIFY(!f.OKBt->isEnabled());
        QVERIFY(!f.BtLoeschen->isEnabled());
        f.EGruppenkennung->setText("X");
        f.OKBtClick();
        f.BtLoeschenClick();
        QCOMPARE(Datei_lesen("gru.dat"), vorher);
        f.reject();
        // The window must not remove a lock it did not create.
        QVERIFY(Sperre_vorhanden("gru.def"));
    }

    void loeschen_ruecktNach_undSpeichernDanachUeberschreibtNichts()
    {
        gruppen_schreiben({gruppe("A"), gruppe("B"), gruppe("C")});
        TGruppeF f;
        f.Modus = 0;
        // Index is zero-based: 1 selects "B", and questions and messages show it as "Eintrag Nr.
        // 1".
        f.Index = 1;
        f.aktivieren();
        QCOMPARE(f.EGruppenkennung->text(), QStringLiteral("B"));
        QCOMPARE(f.LEintragung_am->text(), QStringLiteral("1.1.2025"));
        u->ui.antworten << true;
        f.BtLoeschenClick();
        QCOMPARE(u->ui.texte(Ereignis::Abfrage), QStringList{"Diesen Eintrag Nr. 1 wirklich löschen?"});
        QCOMPARE(u->ui.texte(Ereignis::Info), QStringList{"Gruppe B (Eintrag Nr. 1) wurde gelöscht"});
        QCOMPARE(kennungen_auf_platte(), (QStringList{"A", "C"}));
        // Deleting rewrites gru.dat through gru2.dat, and gru2.dat must not remain afterwards.
        QVERIFY(!QFileInfo::exists("gru2.dat"));
        QCOMPARE(Grup_Anzahl, 2);
        // "-" marks that the window no longer refers to any record in the file.
        QCOMPARE(f.LNr->text(), QStringLiteral("-"));

        // Speichern im selben Fenster legt die Gruppe neu an, statt "C" zu überschreiben
        f.EName->setText("wieder da");
        // Because the window no longer refers to any record, saving appends "B" at the end instead
        // of writing to index 1, which now holds "C".
        f.OKBtClick();
        QCOMPARE(kennungen_auf_platte(), (QStringList{"A", "C", "B"}));
        QVERIFY(!Sperre_vorhanden("gru.def"));
    }

    void loeschen_Nein_aendertNichts()
    {
        gruppen_schreiben({gruppe("A"), gruppe("B")});
        TGruppeF f;
        f.Index = 0;
        f.aktivieren();
        // "No" to the delete question leaves the file unchanged, and reject still releases the
        // lock.
        u->ui.antworten << false;
        f.BtLoeschenClick();
        QCOMPARE(kennungen_auf_platte(), (QStringList{"A", "B"}));
        f.reject();
        QVERIFY(!Sperre_vorhanden("gru.def"));
    }

    void nachLesefehler_schreibtNichts_data()
    {
        QTest::addColumn<bool>("datei_da");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("meldung");
        // The message names both the requested index and the group count, for example i=5 with
        // only 2 groups.
        QTest::newRow("Index hinter dem Ende") << true << 5 << "Gruppen-Datei i=5 Grup_Anzahl=2";
        QTest::newRow("gru.dat fehlt") << false << 0 << "Gruppen-Datei: Fehler beim Öffnen";
    }
    void nachLesefehler_schreibtNichts()
    {
        QFETCH(bool, datei_da);
        QFETCH(int, index);
        QFETCH(QString, meldung);
        if (datei_da)
            gruppen_schreiben({gruppe("A"), gruppe("B")});
        // The snapshot also covers the missing-file row, where the file must still not exist
        // afterwards.
        const QByteArray vorher = Datei_lesen("gru.dat");
        TGruppeF f;
        f.Modus = 0;
        f.Index = index;
        f.aktivieren();
        QCOMPARE(u->ui.meldungen(), QStringList{meldung});
        QCOMPARE(f.EGruppenkennung->text(), QString());
        QVERIFY(!f.OKBt->isEnabled());
        QVERIFY(!f.BtLoeschen->isEnabled());
        f.EGruppenkennung->setText("leer");
        // Both handlers are called directly, despite the disabled buttons. Neither may ask a
        // question, add a message or close the window.
        f.OKBtClick();
        f.BtLoeschenClick();
        QVERIFY(!f.geschlossen());
        QCOMPARE(u->ui.anzahl(Ereignis::Abfrage), 0);
        QCOMPARE(u->ui.meldungen().size(), 1);
        QCOMPARE(QFileInfo::exists("gru.dat"), datei_da);
        QCOMPARE(Datei_lesen("gru.dat"), vorher);
        f.reject();
        QVERIFY(!Sperre_vorhanden("gru.def"));
    }

    void neueGruppe_ohneDatei_meldetNichtOffen()
    {
        TGruppeF f;
        f.Modus = 1;
        f.aktivieren();
        // Opening a new-group window without gru.dat reports the open error right away but still
        // shows the new-group state.
        QCOMPARE(u->ui.meldungen(), QStringList{"Gruppen-Datei: Fehler beim Öffnen"});
        QCOMPARE(f.LEintragung_am->text(), QStringLiteral("*** NEU ***"));
        f.EGruppenkennung->setText("Igel");
        f.OKBtClick();
        QVERIFY(!f.geschlossen());
        // Saving then adds a second error, "Grup_Datei nicht offen", and gru.dat is not created.
        QCOMPARE(u->ui.texte(Ereignis::Fehler), (QStringList{"Gruppen-Datei: Fehler beim Öffnen", "Grup_Datei nicht offen"}));
        QVERIFY(!QFileInfo::exists("gru.dat"));
        f.reject();
    }

    void loeschen_fragtAuchBeiNeuerGruppe()
    {
        gruppen_schreiben({gruppe("A"), gruppe("B")});
        const QByteArray vorher = Datei_lesen("gru.dat");
        TGruppeF f;
        f.Modus = 1;
        f.aktivieren();
        f.EGruppenkennung->setText("neu");
        // Deleting an unsaved group still asks, numbered with the group count (2). "No" changes
        // nothing, and "Yes" only drops the unsaved entry, so the file stays the same and the
        // number becomes "-".
        u->ui.antworten << false << true;
        f.BtLoeschenClick();
        f.BtLoeschenClick();
        QCOMPARE(u->ui.texte(Ereignis::Abfrage),
                 (QStringList{"Diesen Eintrag Nr. 2 wirklich löschen?", "Diesen Eintrag Nr. 2 wirklich löschen?"}));
        QCOMPARE(Datei_lesen("gru.dat"), vorher);
        QCOMPARE(f.LNr->text(), QStringLiteral("-"));
        QVERIFY(u->ui.meldungen().isEmpty());
    }

    void loeschen_Lesefehler_laesstGruDatStehen()
    {
        gruppen_schreiben({gruppe("A"), gruppe("B"), gruppe("C")});
        TGruppeF f;
        f.Index = 0;
        f.aktivieren();
        // Ein anderer Arbeitsplatz hat die Datei inzwischen gekürzt
        const QByteArray gekuerzt = Datei_lesen("gru.dat").left(int(sizeof(TGruRec)) + 10);
        Datei_schreiben("gru.dat", gekuerzt);
        u->ui.antworten << true;
        f.BtLoeschenClick();
        // The read error stops the delete before anything is replaced: no "deleted" info, the file
        // is unchanged, no gru2.dat, and the window keeps number 0.
        QCOMPARE(u->ui.texte(Ereignis::Fehler), QStringList{"Gruppen-Datei: Fehler beim Lesen!"});
        QVERIFY(u->ui.texte(Ereignis::Info).isEmpty());
        QCOMPARE(Datei_lesen("gru.dat"), gekuerzt);
        QVERIFY(!QFileInfo::exists("gru2.dat"));
        QCOMPARE(f.LNr->text(), QStringLiteral("0"));
    }

    void uebersicht_schneidetNichtsAb()
    {
        gruppen_schreiben({gruppe("WWWWWWWWWW", "Wichtel"), gruppe("Igel")});
        TGrupUebersF ue;
        ue.aktivieren();
        const QHeaderView* kopf = ue.Grid->horizontalHeader();
        // The ID, name, notes and ix columns must each be at least as wide as their header needs.
        for (int s : {0, 2, 3, 4})
            QVERIFY2(ue.Grid->columnWidth(s) >= kopf->sectionSizeHint(s), qPrintable(QString::number(s)));
        QVERIFY(ue.Grid->columnWidth(0) >= 100);
        // The ID column must also fit ten wide "W" characters and be at least 100 pixels. The name
        // column is fixed at exactly 200.
        QVERIFY(ue.Grid->columnWidth(0) > ue.Grid->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWWWWW")));
        QCOMPARE(ue.Grid->columnWidth(2), 200);
    }

    void vierZeilen_werdenAbgewiesen()
    {
        gruppen_schreiben({gruppe("A")});
        const QByteArray vorher = Datei_lesen("gru.dat");
        TGruppeF f;
        f.Index = 0;
        f.aktivieren();
        // Four lines are one more than the three note fields can hold, so saving is refused with a
        // warning and the file stays unchanged.
        f.Memo->setPlainText("1\n2\n3\n4");
        f.OKBtClick();
        QVERIFY(!f.geschlossen());
        QCOMPARE(u->ui.texte(Ereignis::Warnung), QStringList{"Anmerkungen: Es können nur max. 3 Zeilen eingetragen werden."});
        QCOMPARE(Datei_lesen("gru.dat"), vorher);
    }

    void kinderDerGruppe_leereKennungZeigtKinderOhneGruppe()
    {
        Kind_schreiben(1, "Anna", "Berg", "Igel");
        Kind_schreiben(2, "Ben", "Tal", "");
        // "igel" does not match "Igel", so only Anna is listed for group 0.
        Kind_schreiben(3, "Cem", "Ufer", "igel"); // Groß/klein zählt
        gruppen_schreiben({gruppe("Igel"), gruppe("")});
        TGruppeF f;
        f.Index = 0;
        f.aktivieren();
        QCOMPARE(f.ListBoxKinder->count(), 1);
        QCOMPARE(f.ListBoxKinder->item(0)->text(), QStringLiteral("Anna Berg [1]"));
        f.reject();
        TGruppeF g;
        // Group 1 has an empty ID. Its list shows the children without a group, entries formatted
        // as "first name last name [number]".
        g.Index = 1;
        g.aktivieren();
        QCOMPARE(g.ListBoxKinder->count(), 1);
        QCOMPARE(g.ListBoxKinder->item(0)->text(), QStringLiteral("Ben Tal [2]"));
        // A double click does not open the child. It only shows a notice that editing is done from
        // the main menu.
        g.ListBoxKinderDblClick();
        QCOMPARE(u->ui.texte(Ereignis::Info), QStringList{"Bearbeitung vom Hauptmenue aus."});
    }

    void uebersicht_Doppelklick_Sperre_undTeilsatz()
    {
        // The 100 trailing bytes form no complete record, so the overview shows only the two whole
        // groups.
        gruppen_schreiben({gruppe("A"), gruppe("B")}, QByteArray(100, 'x'));
        TGrupUebersF ue;
        ue.aktivieren();
        QCOMPARE(ue.Grid->rowCount(), 2);
        ue.Grid->setCurrentCell(1, 0);
        Datei_schreiben("gru.def", "");
        // The lock is checked on the double click. With gru.def present, only a notice is shown
        // and no window is opened.
        ue.GridDblClick();
        QCOMPARE(u->ui.texte(Ereignis::Info), QStringList{"Gruppendatei in Bearbeitung und daher gesperrt. Abbruch."});
        QCOMPARE(u->ui.anzahl(Ereignis::Fenster), 0);

        QVERIFY(Grup_Entsperren());
        int gesehen = -1;
        // The environment calls this handler instead of showing TGruppeF modally. The handler
        // saves a new name and returns 1 as the dialog result.
        u->ui.fensterablauf["TGruppeF"] = [&](QObject* o) {
            auto* g = static_cast<TGruppeF*>(o);
            gesehen = g->Index;
            g->EName->setText("neu benannt");
            g->OKBtClick();
            return 1;
        };
        ue.GridDblClick();
        // The window received the index of the selected row, 1. After it returns, the overview row
        // already shows the new name, the lock is gone and the group IDs are unchanged.
        QCOMPARE(gesehen, 1);
        QCOMPARE(ue.Grid->item(1, 1)->text(), QStringLiteral("neu benannt"));
        QVERIFY(!Sperre_vorhanden("gru.def"));
        QCOMPARE(Gruppen_Kennungen(), (QStringList{"A", "B"}));
    }
};

QTEST_MAIN(GruppenTest)
#include "gruppen_test.moc"
