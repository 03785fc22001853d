/*
 * Shared code for the staff and contact windows: AdressUebersicht lists every record of the
 * Adressart's file, and AdressFenster edits one. The overview fills a grid with the subclass's
 * three columns plus the record index. A double-click opens the subclass's editor for that index
 * unless the lock marker exists, then rebuilds the grid. The editor opens the file read-write and
 * takes the marker on activation, writes only while schreibbar holds, and releases both in
 * FormClose. Saving appends when Index is out of range; deleting goes through Adressart::loeschen
 * and sets Index to -1.
 */
#include "people/adressfenster.h"
#include "common/bausteine.h"
#include "common/oberflaeche.h"
#include "people/raster.h"
#include "storage/satzdatei.h"
#include "storage/sperren.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

// ---------------------------------------------------------------- Übersicht

AdressUebersicht::AdressUebersicht(const Adressart& art, const QStringList& koepfe, const QList<int>& breiten,
                                   QWidget* eltern)
    : Fenster(eltern), art_(art)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    Raster = new Textraster(this);
    Raster->Koepfe_setzen(koepfe);
    Grid = new Rasteransicht(this);
    Grid->setModel(Raster);
    Grid->setMinimumSize(900, 420);
    // breiten[0] is not used here; column 0 is passed to Restspalte_anpassen in FormActivate.
    for (int s = 1; s < breiten.size(); ++s)
        Grid->setColumnWidth(s, breiten[s]);
    layout->addWidget(Grid, 1);
    auto* unten = new QHBoxLayout;
    BtHilfe = Knopf(this, QStringLiteral("BtHilfe"), QStringLiteral("&Hilfe"));
    EndeBt = Knopf(this, QStringLiteral("EndeBt"), QStringLiteral("&Schließen"));
    unten->addWidget(BtHilfe);
    unten->addStretch(1);
    unten->addWidget(EndeBt);
    layout->addLayout(unten);
    connect(Grid, &QTableView::doubleClicked, this, &AdressUebersicht::GridDblClick);
    connect(BtHilfe, &QPushButton::clicked, this, &AdressUebersicht::BtHilfeClick);
    connect(EndeBt, &QPushButton::clicked, this, &QDialog::reject);
}

void AdressUebersicht::FormActivate()
{
    Grid->Restspalte_anpassen(0);
    Raster_aufbauen();
}

void AdressUebersicht::Raster_aufbauen()
{
    QList<QStringList> zeilen;
    Satzdatei& d = *art_.datei;
    // If opening fails, the grid shows a single empty row.
    if (art_.oeffnen_lesen()) {
        // Blockweise: ein Aufruf je Block statt je Eintrag
        Satzleser leser(d);
        QByteArray satz(d.satzgroesse(), '\0');
        // Stops at the first failed read, so a read error shows only the records before it.
        for (int i = 0; i < d.anzahl && leser.lesen(i, satz.data()); ++i)
            zeilen.append(Spalten(satz) << QString::number(i));
        d.schliessen();
    }
    // Ohne Eintrag bleibt eine leere Zeile stehen
    if (zeilen.isEmpty())
        zeilen.append(QStringList{});
    Raster->Zeilen_setzen(std::move(zeilen));
    // Scrolls to the last row, where appended records appear.
    Grid->scrollToBottom();
}

void AdressUebersicht::GridDblClick()
{
    bool ok = false;
    // The empty placeholder row has no number in column 3, so toInt fails and the click is
    // ignored.
    const int index = Raster->Text(Grid->Zeile(), 3).toInt(&ok);
    if (!ok)
        return;
    if (Sperre_vorhanden(art_.marke)) {
        A_Info(art_.gesperrt);
        return;
    }
    Eintrag_oeffnen(index);
    Raster_aufbauen();
    // Reselects the edited row, clamped because a delete shortens the list; index 5 in a list now
    // holding 5 rows selects row 4.
    Grid->Zeile_waehlen(std::min(index, Raster->rowCount() - 1));
}

void AdressUebersicht::BtHilfeClick() { Hilfe_zeigen(art_.hilfeseite); }

// ---------------------------------------------------------------- ein Eintrag

AdressFenster::AdressFenster(const Adressart& art, QWidget* eltern)
    : Fenster(eltern), satz_(art.datei->satzgroesse(), '\0'), art_(art)
{
}

void AdressFenster::Aufbauen(const QString& anschrift_titel, QWidget* zusatz)
{
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(20, 20, 20, 20);

    LNr = Etikett(this, QStringLiteral("LNr"));
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(Beschriftung(this, QStringLiteral("Nr.:"), LNr));
    kopf->addWidget(LNr);
    kopf->addStretch(1);
    aussen->addLayout(kopf);

    EName = Eingabefeld(this, QStringLiteral("EName"), 80);
    EZusatz = Eingabefeld(this, QStringLiteral("EZusatz"), 80);
    EStrasse = Eingabefeld(this, QStringLiteral("EStrasse"), 80);
    ELand = Eingabefeld(this, QStringLiteral("ELand"), 40);
    EPLZ = Eingabefeld(this, QStringLiteral("EPLZ"), 40);
    EOrt = Eingabefeld(this, QStringLiteral("EOrt"), 80);
    ETel1 = Eingabefeld(this, QStringLiteral("ETel1"), 80);
    ETel2 = Eingabefeld(this, QStringLiteral("ETel2"), 80);
    EEMail = Eingabefeld(this, QStringLiteral("EEMail"), 80);
    EPLZ->setAccessibleName(QStringLiteral("PLZ"));
    EOrt->setAccessibleName(QStringLiteral("Ort"));
    ETel2->setAccessibleName(QStringLiteral("Tel. 2"));
    ELand->setMaximumWidth(60);
    EPLZ->setMaximumWidth(80);

    auto* box = new QGroupBox(anschrift_titel, this);
    auto* g = new QGridLayout(box);
    g->addWidget(Beschriftung(box, QStringLiteral("Name"), EName), 0, 0);
    g->addWidget(EName, 0, 1, 1, 4);
    g->addWidget(Beschriftung(box, QStringLiteral("Zusatz"), EZusatz), 1, 0);
    g->addWidget(EZusatz, 1, 1, 1, 4);
    g->addWidget(Beschriftung(box, QStringLiteral("Straße"), EStrasse), 2, 0);
    g->addWidget(EStrasse, 2, 1, 1, 4);
    g->addWidget(Beschriftung(box, QStringLiteral("Ld/PLZ/Ort"), ELand), 3, 0);
    g->addWidget(ELand, 3, 1);
    g->addWidget(EPLZ, 3, 2);
    g->addWidget(EOrt, 3, 3, 1, 2);
    g->addWidget(Beschriftung(box, QStringLiteral("Tel."), ETel1), 4, 0);
    g->addWidget(ETel1, 4, 1, 1, 3);
    g->addWidget(ETel2, 4, 4);
    g->addWidget(Beschriftung(box, QStringLiteral("EMail"), EEMail), 5, 0);
    g->addWidget(EEMail, 5, 1, 1, 4);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(4, 1);
    EName->setMinimumWidth(480);
    aussen->addWidget(box);
    if (zusatz)
        aussen->addWidget(zusatz);

    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setTabChangesFocus(true);
    // Fixed to four text lines plus room for the frame.
    Memo->setFixedHeight(Memo->fontMetrics().lineSpacing() * 4 + 12);
    aussen->addWidget(Beschriftung(this, QStringLiteral("Anmerkungen"), Memo));
    aussen->addWidget(Memo);

    auto* unten = new QHBoxLayout;
    OKBt = Knopf(this, QStringLiteral("OKBt"), QStringLiteral("Speichern"));
    OKBt->setDefault(true);
    BtLoeschen = Knopf(this, QStringLiteral("BtLoeschen"), QStringLiteral("Löschen"));
    BtHilfe = Knopf(this, QStringLiteral("BtHilfe"), QStringLiteral("&Hilfe"));
    EndeBt = Knopf(this, QStringLiteral("EndeBt"), QStringLiteral("Ende"));
    unten->addWidget(OKBt);
    unten->addWidget(BtLoeschen);
    unten->addStretch(1);
    unten->addWidget(BtHilfe);
    unten->addWidget(EndeBt);
    aussen->addLayout(unten);

    // Tab-Reihenfolge wie auf dem Bildschirm; die Bankfelder sind vor den anderen angelegt
    QList<QWidget*> folge{EName, EZusatz, EStrasse, ELand, EPLZ, EOrt, ETel1, ETel2, EEMail};
    if (zusatz)
        for (QLineEdit* e : zusatz->findChildren<QLineEdit*>())
            folge << e;
    folge << Memo << OKBt << BtLoeschen << BtHilfe << EndeBt;
    // Chains each widget to the next, so the order of folge is the tab order.
    for (qsizetype i = 1; i < folge.size(); ++i)
        setTabOrder(folge[i - 1], folge[i]);
    EName->setFocus();

    connect(OKBt, &QPushButton::clicked, this, &AdressFenster::OKBtClick);
    connect(BtLoeschen, &QPushButton::clicked, this, &AdressFenster::BtLoeschenClick);
    connect(BtHilfe, &QPushButton::clicked, this, &AdressFenster::BtHilfeClick);
    connect(EndeBt, &QPushButton::clicked, this, &QDialog::reject);
}

void AdressFenster::FormActivate()
{
    // Läuft nur beim ersten Aktivieren: die Datei wird nie zweimal geöffnet
    datei_offen_ = art_.oeffnen_rw();
    if (datei_offen_) {
        // Modus 0 reads record Index; any other value starts an empty record placed after the
        // last, so with 12 records Index becomes 12 and saving appends.
        if (Modus == 0) {
            // If the read fails, gelesen_ stays false and the window cannot write.
            gelesen_ = art_.datei->lesen(Index, satz_.data());
            if (gelesen_)
                Felder_fuellen();
        } else {
            Satz_leeren();
            Index = art_.datei->anzahl;
            gelesen_ = true;
            Felder_fuellen();
        }
    }
    // Hält ein anderer Arbeitsplatz die Marke schon, darf dieses Fenster nichts schreiben
    gesperrt_ = art_.sperren();
    Knoepfe_setzen();
}

void AdressFenster::Knoepfe_setzen()
{
    // Delete also needs a stored record: a new record (Index == anzahl) or a deleted one (-1)
    // cannot be deleted.
    OKBt->setEnabled(schreibbar());
    BtLoeschen->setEnabled(schreibbar() && Index >= 0 && Index < art_.datei->anzahl);
}

// Releases only what FormActivate took and resets the flags, so a second call does nothing.
void AdressFenster::FormClose()
{
    if (datei_offen_)
        art_.datei->schliessen();
    datei_offen_ = false;
    if (gesperrt_)
        art_.entsperren();
    gesperrt_ = false;
}

void AdressFenster::OKBtClick()
{
    if (!schreibbar())
        return;
    if (!Felder_uebernehmen())
        return;
    Satzdatei& d = *art_.datei;
    // Nach dem Löschen ist der Index -1: dann als neuer Eintrag anhängen, nie den Eintrag
    // überschreiben, der auf den alten Platz nachgerückt ist.
    if (Index < 0 || Index > d.anzahl)
        Index = d.anzahl;
    // On a failed write the window stays open and the file stays open.
    if (!d.schreiben(Index, satz_.constData()))
        return;
    // The counter grows only when the record was appended.
    if (Index >= d.anzahl)
        ++d.anzahl;
    d.schliessen();
    // Cleared, so a later FormClose does not close the file again.
    datei_offen_ = false;
    accept();
}

void AdressFenster::BtLoeschenClick()
{
    Satzdatei& d = *art_.datei;
    if (!schreibbar() || Index < 0 || Index >= d.anzahl)
        return; // nichts Gespeichertes zu löschen
    const QString nr = QStringLiteral("Eintrag Nr. ") + QString::number(Index);
    if (!A_Abfrage(QStringLiteral("Diesen ") + nr + QStringLiteral(" wirklich löschen?")))
        return;
    // datei_offen_ follows the real state: the delete can succeed yet leave the file closed if
    // reopening failed.
    const bool ok = art_.loeschen(Index);
    datei_offen_ = d.offen();
    if (ok) {
        // With -1 the number shows as "-" and Knoepfe_setzen disables Delete.
        Index = -1;
        LNr->setText(QStringLiteral("-"));
        A_Info(nr + QStringLiteral(" wurde gelöscht"));
    }
    Knoepfe_setzen();
}

void AdressFenster::BtHilfeClick() { Hilfe_zeigen(art_.hilfeseite); }
