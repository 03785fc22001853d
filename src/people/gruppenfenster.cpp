/*
 * Two dialogs work on the group file. TGrupUebersF lists every group record in a table and keeps
 * each record's position in the "ix" column. A double-click on a row checks the "gru.def" lock,
 * opens TGruppeF in edit mode at that position, and rebuilds the table afterwards. TGruppeF opens
 * the file read-write when it is first activated, then either reads the record or starts a blank
 * one, and takes the group lock. Save and delete stay enabled only if the record was read and the
 * lock was taken. FormClose closes the file and releases only a lock this window holds. The list
 * of children comes from the shared child index, filtered by the group ID.
 */
#include "people/gruppenfenster.h"
#include "common/bausteine.h"
#include "common/datum.h"
#include "common/meldungen.h"
#include "common/memo.h"
#include "common/oberflaeche.h"
#include "people/gruppen.h"
#include "people/kinddatei.h"
#include "storage/katalog.h"
#include "storage/kinderindex.h"
#include "storage/satzdatei.h"
#include "storage/sperren.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {
const QString GruppeGesperrt = QStringLiteral("Gruppendatei in Bearbeitung und daher gesperrt. Abbruch.");
const QString Grup_Datei_nicht_offen = QStringLiteral("Grup_Datei nicht offen");

} // namespace

// ---------------------------------------------------------------- Übersicht

TGrupUebersF::TGrupUebersF(QWidget* eltern) : Fenster(eltern)
{
    setObjectName(QStringLiteral("GrupUebersF"));
    setWindowTitle(QStringLiteral("Gruppen-Übersicht"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    Grid = new QTableWidget(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setToolTip(QStringLiteral("Doppelklick auf Listen-Eintrag öffnet Gruppe-Menue"));
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->verticalHeader()->hide();
    Grid->setMinimumSize(900, 360);
    layout->addWidget(Grid, 1);
    auto* unten = new QHBoxLayout;
    BtHilfe = Knopf(this, QStringLiteral("BtHilfe"), QStringLiteral("&Hilfe"));
    EndeBt = Knopf(this, QStringLiteral("EndeBt"), QStringLiteral("&Schließen"));
    unten->addWidget(BtHilfe);
    unten->addStretch(1);
    unten->addWidget(EndeBt);
    layout->addLayout(unten);
    connect(Grid, &QTableWidget::cellDoubleClicked, this, &TGrupUebersF::GridDblClick);
    connect(BtHilfe, &QPushButton::clicked, this, &TGrupUebersF::BtHilfeClick);
    connect(EndeBt, &QPushButton::clicked, this, &QDialog::reject);
}

void TGrupUebersF::FormActivate() { Raster_aufbauen(); }

void TGrupUebersF::Raster_aufbauen()
{
    // clear() also drops the header labels, so the columns and their labels are set again right
    // after.
    Grid->clear();
    Grid->setColumnCount(5);
    Grid->setHorizontalHeaderLabels(
        {QStringLiteral("Gruppenkennung"), QStringLiteral("Name"), QStringLiteral("Typ"), QStringLiteral("Anmerkungen"), QStringLiteral("ix")});
    // With an empty or unreadable file the table keeps this single blank row. Each record that is
    // read grows the row count by one.
    Grid->setRowCount(1);
    Grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    int zeile = 0;
    if (Grup_Open_Read()) {
        TGruRec g;
        Satzleser leser(Grup_Datei);
        // The loop stops at Grup_Anzahl or at the first failed read, whichever comes first.
        // Records after a failed read are not shown.
        for (int i = 0; i < Grup_Anzahl && leser.lesen(i, &g); ++i) {
            Grid->setRowCount(zeile + 1);
            // trimmed() removes the blanks left by empty trailing lines: "a", "", "" gives "a". A
            // blank middle line still leaves two spaces inside the text.
            const QString anmerkungen = (g.Anmerkung1.text() + QLatin1Char(' ') + g.Anmerkung2.text() + QLatin1Char(' ')
                                         + g.Anmerkung3.text())
                                            .trimmed();
            // The last value is the record position i. GridDblClick reads it back from column 4.
            const QStringList werte{g.Kennung.text(), g.Name.text(), g.Typ.text(), anmerkungen, QString::number(i)};
            for (int s = 0; s < werte.size(); ++s)
                Grid->setItem(zeile, s, new QTableWidgetItem(werte[s]));
            ++zeile;
        }
        // Closed only inside the branch, because the file is opened only when Grup_Open_Read
        // succeeds.
        Grup_Close();
    }
    // Die vorgegebenen Breiten sind Mindestbreiten: Kopf und Inhalt (eine zehnstellige Kennung)
    // werden nie abgeschnitten
    const int breiten[] = {100, 0, 200, 240, 20};
    // A width of 0 skips the Name column, which stretches instead. The other columns get the
    // larger of their preset width and their content, e.g. max(100, 130) = 130.
    for (int s = 0; s < 5; ++s) {
        if (breiten[s] > 0) {
            Grid->resizeColumnToContents(s); // Kopf und alle Zeilen
            Grid->setColumnWidth(s, std::max(breiten[s], Grid->columnWidth(s)));
        }
    }
    // Scrolls to the end, where the last records in the file appear.
    if (zeile > 0)
        Grid->scrollToBottom();
}

void TGrupUebersF::GridDblClick()
{
    // With no current row, or on the blank placeholder row, the item is null. ok then stays false
    // and nothing opens.
    const QTableWidgetItem* ix = Grid->item(Grid->currentRow(), 4);
    bool ok = false;
    const int index = ix ? ix->text().toInt(&ok) : -1;
    if (!ok)
        return;
    // Only a check made before opening. The editor takes the lock itself in FormActivate.
    if (Sperre_vorhanden(QStringLiteral("gru.def"))) {
        A_Info(GruppeGesperrt);
        return;
    }
    TGruppeF f(this);
    f.Modus = 0;
    f.Index = index;
    Dienste().fenster_zeigen(&f);
    // The table is read again from the file, so changes saved or deleted in the editor show up.
    Raster_aufbauen();
}

void TGrupUebersF::BtHilfeClick() { Hilfe_zeigen(QStringLiteral("gruppen.htm")); }

// ---------------------------------------------------------------- eine Gruppe

TGruppeF::TGruppeF(QWidget* eltern) : Fenster(eltern)
{
    setObjectName(QStringLiteral("GruppeF"));
    setWindowTitle(QStringLiteral("Gruppe"));
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(20, 20, 20, 20);

    auto* kopf = new QHBoxLayout;
    LNr = new QLabel(this);
    LNr->setObjectName(QStringLiteral("LNr"));
    LEintragung_am = new QLabel(this);
    LEintragung_am->setObjectName(QStringLiteral("LEintragung_am"));
    kopf->addWidget(new QLabel(QStringLiteral("Nr.:"), this));
    kopf->addWidget(LNr);
    kopf->addSpacing(20);
    kopf->addWidget(new QLabel(QStringLiteral("Eintragung am:"), this));
    kopf->addWidget(LEintragung_am);
    kopf->addStretch(1);
    aussen->addLayout(kopf);

    auto* mitte = new QHBoxLayout;
    auto* formular = new QFormLayout;
    // The label becomes the buddy of the edit, so its mnemonic moves focus to the field.
    // setMaxLength limits the input to the length of the stored text.
    auto feld = [&](QLineEdit*& e, const QString& name, const QString& text, int laenge) {
        e = new QLineEdit(this);
        e->setObjectName(name);
        e->setMaxLength(laenge);
        auto* l = new QLabel(text, this);
        l->setBuddy(e);
        formular->addRow(l, e);
    };
    feld(EGruppenkennung, QStringLiteral("EGruppenkennung"), QStringLiteral("Gruppen-Kennung"), 10);
    feld(EName, QStringLiteral("EName"), QStringLiteral("Gruppen-Name"), 100);
    feld(ETyp, QStringLiteral("ETyp"), QStringLiteral("Gruppen-Typ"), 100);
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setTabChangesFocus(true);
    // Four text lines plus 12 pixels of padding are visible, though OKBtClick refuses four or more
    // lines.
    Memo->setFixedHeight(Memo->fontMetrics().lineSpacing() * 4 + 12);
    auto* lMemo = new QLabel(QStringLiteral("Anmerkungen"), this);
    lMemo->setBuddy(Memo);
    formular->addRow(lMemo, Memo);
    EGruppenkennung->setMinimumWidth(360);
    mitte->addLayout(formular, 3);

    auto* kinder = new QVBoxLayout;
    ListBoxKinder = new QListWidget(this);
    ListBoxKinder->setObjectName(QStringLiteral("ListBoxKinder"));
    // The minimum width is measured from a long sample name with a bracketed five-digit number,
    // the shape of a child entry.
    ListBoxKinder->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Maximilian-Alexander Schneider [00000]")));
    auto* lKinder = new QLabel(QStringLiteral("Alle Kinder der Gruppe"), this);
    lKinder->setBuddy(ListBoxKinder);
    kinder->addWidget(lKinder);
    kinder->addWidget(ListBoxKinder, 1);
    mitte->addSpacing(20);
    mitte->addLayout(kinder, 2);
    aussen->addLayout(mitte, 1);

    auto* unten = new QHBoxLayout;
    OKBt = Knopf(this, QStringLiteral("OKBt"), QStringLiteral("Speichern"));
    BtLoeschen = Knopf(this, QStringLiteral("BtLoeschen"), QStringLiteral("Löschen"));
    BtHilfe = Knopf(this, QStringLiteral("BtHilfe"), QStringLiteral("&Hilfe"));
    EndeBt = Knopf(this, QStringLiteral("EndeBt"), QStringLiteral("Ende"));
    unten->addWidget(OKBt);
    unten->addWidget(BtLoeschen);
    unten->addStretch(1);
    unten->addWidget(BtHilfe);
    unten->addWidget(EndeBt);
    aussen->addLayout(unten);

    connect(OKBt, &QPushButton::clicked, this, &TGruppeF::OKBtClick);
    connect(BtLoeschen, &QPushButton::clicked, this, &TGruppeF::BtLoeschenClick);
    connect(BtHilfe, &QPushButton::clicked, this, &TGruppeF::BtHilfeClick);
    connect(EndeBt, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListBoxKinder, &QListWidget::itemDoubleClicked, this, &TGruppeF::ListBoxKinderDblClick);
}

void TGruppeF::FormActivate()
{
    // Läuft nur beim ersten Aktivieren: die Gruppendatei wird nie zweimal geöffnet
    datei_offen_ = Grup_Open_RW();
    if (Modus == 0) {
        // gelesen_ stays false when the file did not open or the record could not be read. The
        // fields are then left empty.
        gelesen_ = datei_offen_ && Grup_Lesen(Index, satz_);
        if (gelesen_) {
            Felder_fuellen();
            Kinder_fuellen();
        }
    } else {
        // Neue Gruppe: auch ohne offene Datei wird das Formular gefüllt; "Speichern" meldet
        // dann "Grup_Datei nicht offen" und überschreibt nichts
        satz_ = TGruRec::leer();
        // A new group goes to the next position after the last record, so saving appends it.
        Index = Grup_Anzahl;
        gelesen_ = true;
        Felder_fuellen();
    }
    if (!gelesen_) {
        // Meldung kam schon; das Fenster bleibt leer, und nichts darin kann schreiben
        OKBt->setEnabled(false);
        BtLoeschen->setEnabled(false);
    }
    // Hält ein anderer Arbeitsplatz die Marke schon (zwischen der Prüfung des Öffners und hier
    // genommen), darf dieses Fenster nichts schreiben: sonst hängten beide an denselben Platz an
    gesperrt_ = Grup_Sperren();
    if (!gesperrt_) {
        OKBt->setEnabled(false);
        BtLoeschen->setEnabled(false);
    }
}

void TGruppeF::FormClose()
{
    // Closed without a check, even if opening failed in FormActivate.
    Grup_Close();
    datei_offen_ = false;
    // Releasing only a lock this window took keeps a lock held by another station in place.
    if (gesperrt_)
        Grup_Entsperren();
    gesperrt_ = false;
}

void TGruppeF::Felder_fuellen()
{
    // After a delete Index is -1 and the number shows as "-".
    LNr->setText(Index < 0 ? QStringLiteral("-") : QString::number(Index));
    // An entry date of 0 marks a record that was never saved.
    LEintragung_am->setText(satz_.Eintragung != 0 ? A_Datum_zu_Text(satz_.Eintragung) : QStringLiteral("*** NEU ***"));
    EGruppenkennung->setText(satz_.Kennung);
    EName->setText(satz_.Name);
    ETyp->setText(satz_.Typ);
    // The three stored notes are loaded into the memo.
    Memo_fuellen(Memo, {satz_.Anmerkung1, satz_.Anmerkung2, satz_.Anmerkung3});
    Textanfaenge_zeigen(this);
}

void TGruppeF::Kinder_fuellen()
{
    // Aus dem Kinderverzeichnis (nur beim allerersten Mal wird es hier gefüllt); danach wird
    // im Hintergrund abgeglichen, und hat sich etwas geändert, kommt die Liste neu
    kennung_ = EGruppenkennung->text();
    Kinderindex& index = Kinder_Index();
    if (!index.gefuellt())
        index.abgleichen();
    Kinderliste_zeigen();
    // The flag makes sure the lambda is connected only once, so repeated calls do not refresh the
    // list several times per signal.
    if (!abgleich_verbunden_) {
        abgleich_verbunden_ = true;
        connect(&index, &Kinderindex::abgeglichen, this, [this](bool geaendert) {
            // Without a read record the window shows no children, so a background compare must not
            // fill the list.
            if (geaendert && gelesen_)
                Kinderliste_zeigen();
        });
    }
    index.anstossen();
}

void TGruppeF::Kinderliste_zeigen()
{
    const Kinderindex& index = Kinder_Index();
    ListBoxKinder->clear();
    ListBoxKinder->addItems(index.gruppe(kennung_));
    // Nicht lesbare Kinder: einmal sagen, und wieder nur, wenn andere dazukommen
    if (!index.unlesbar().isEmpty() && index.unlesbar() != gemeldet_)
        A_Warnung(Kinder_Lesefehler_Text(index.unlesbar()));
    // Also stored when the set is empty, so an unreadable child that comes back later is reported
    // again.
    gemeldet_ = index.unlesbar();
}

void TGruppeF::OKBtClick()
{
    if (!gelesen_ || !gesperrt_)
        return; // nicht gelesen: nie das leere Formular über die Gruppe schreiben; ohne Marke nie
    // The first save stamps today's date. Later saves keep the original date.
    if (satz_.Eintragung == 0)
        satz_.Eintragung = A_Heute();
    satz_.Kennung = EGruppenkennung->text();
    satz_.Name = EName->text();
    satz_.Typ = ETyp->text();
    const QStringList zeilen = Memo_Zeilen(Memo);
    // Four or more lines are refused and nothing is written, although satz_ already holds the new
    // field texts.
    if (zeilen.size() >= 4) {
        A_Warnung(MemoDreiZeilenText);
        return;
    }
    for (int i = 0; i < 3; ++i)
        satz_.Anmerkung[i] = zeilen.value(i);
    // Nach dem Löschen ist der Index ungültig (-1): dann als neue Gruppe anhängen,
    // nie die Gruppe überschreiben, die auf den alten Platz nachgerückt ist.
    if (Index < 0 || Index > Grup_Anzahl)
        Index = Grup_Anzahl;
    // Ist gru.dat nicht offen (Wiederöffnen nach dem Löschen gescheitert), meldet das Schreiben
    // "Grup_Datei nicht offen"
    if (!Grup_Schreiben(Index, satz_))
        return;
    // Only an append increases the count. Example: with Grup_Anzahl 4 and Index 4 the record is
    // written at 4 and the count becomes 5. Overwriting at 2 leaves it at 4.
    if (Index >= Grup_Anzahl)
        ++Grup_Anzahl;
    accept();
}

void TGruppeF::BtLoeschenClick()
{
    if (!gelesen_ || !gesperrt_)
        return; // nichts gelesen, nichts zu löschen; ohne Marke nie
    // Built before Index changes, so the success message names the deleted position.
    const QString nr = QStringLiteral("Eintrag Nr. ") + QString::number(Index);
    if (!A_Abfrage(QStringLiteral("Diesen ") + nr + QStringLiteral(" wirklich löschen?")))
        return;
    // The name for the message comes from the stored record, not from edits that were not saved.
    const QString kennung = satz_.Kennung.text();
    if (!datei_offen_) {
        A_Fehler(Grup_Datei_nicht_offen);
        return;
    }
    // Example: a new group has Index equal to Grup_Anzahl, which is out of range, so nothing is
    // deleted.
    if (Index < 0 || Index >= Grup_Anzahl) {
        // Nie gespeichert (oder schon gelöscht): in gru.dat steht nichts davon, die Datei bleibt,
        // wie sie ist, und es gibt keine Erfolgsmeldung über eine Gruppe, die es nicht gab
        Index = -1;
        LNr->setText(QStringLiteral("-"));
        return;
    }
    const bool ok = Grup_Loeschen(Index);
    // Grup_Loeschen can leave the file closed, so the flag is read back from the file's real
    // state.
    datei_offen_ = Grup_Datei.offen();
    if (!ok)
        return;
    // A later save with Index -1 appends a new record, as handled in OKBtClick.
    Index = -1;
    LNr->setText(QStringLiteral("-"));
    A_Info(QStringLiteral("Gruppe ") + kennung + QStringLiteral(" (") + nr + QStringLiteral(") wurde gelöscht"));
}

void TGruppeF::ListBoxKinderDblClick() { A_Info(QStringLiteral("Bearbeitung vom Hauptmenue aus.")); }

void TGruppeF::BtHilfeClick() { Hilfe_zeigen(QStringLiteral("gruppen.htm")); }
