/*
 * A dialog for editing the chain of service lines (Leist records) that belong to one revenue
 * entry, with templates and clipboard price helpers. The caller sets Eintrag, EintragIndex, Satz
 * and the two positions before FormActivate. FormActivate opens the service file, fills the grid
 * from the chain and the template list filtered by tax rate, and FormClose closes the file again.
 * Each button handler finds the selected row with Auswahl, validates the edit fields into zeile_
 * with Felder_uebernehmen, writes through a Leist_* function and then refills the grid. Every
 * write goes straight to storage; there is no separate save step.
 */
#include "finance/auftragsleistung.h"
#include "common/bausteine.h"
#include "common/betraege.h"
#include "common/eingabefelder.h"
#include "common/meldungen.h"
#include "common/memo.h"
#include "common/oberflaeche.h"
#include "common/texte.h"
#include "finance/leistkette.h"
#include "finance/vorlagefenster.h"
#include "finance/vorlagen.h"
#include "storage/katalog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

// A_Punkt_zu_Komma turns the decimal point into a comma. The loop below then also strips control
// characters such as a tab or a table's line end at either edge, which the space helpers may leave
// in place.
QString Preis_aus_Zwischenablage(const QString& text)
{
    QString t = A_Punkt_zu_Komma(A_Fuehrende_Leerzeichen_weg(A_Folgende_Leerzeichen_weg(text)));
    // Steuerzeichen (Tabulator, Zeilenende aus Tabellen) und Leerzeichen am Rand weg
    auto rand = [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; };
    // [a, e) is narrowed from both sides; the e > a guard makes an all-blank string come out empty
    // instead of running past the start.
    qsizetype a = 0, e = t.size();
    while (a < e && rand(t[a]))
        ++a;
    while (e > a && rand(t[e - 1]))
        --e;
    return t.mid(a, e - a);
}

QString Brutto_zu_Netto_Text(const QString& brutto)
{
    const double zahl = A_Text_zu_Betrag(A_Fuehrende_Leerzeichen_weg(A_Folgende_Leerzeichen_weg(brutto)));
    // Ganzzahlig runden zum Nächsten, bei Gleichstand zur geraden Zahl (nearbyint)
    const double g = std::nearbyint(zahl * 10000);
    const double n = std::nearbyint(g / 10000 / 119 * 100 * 10000) / 10000;
    // QString::number always writes '.', so it is swapped for the comma used in the input fields.
    return QString::number(A_Runden(n), 'f', 2).trimmed().replace(QLatin1Char('.'), QLatin1Char(','));
}

// Builds the layout: on the left the grid, the description memo, the price row and the edit
// buttons; on the right the template list; at the bottom Ende.
TAuftragsleistungF::TAuftragsleistungF(QWidget* eltern) : Fenster(eltern)
{
    setObjectName(QStringLiteral("AuftragsleistungF"));
    setWindowTitle(QStringLiteral("Auftragsleistung"));
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(20, 20, 20, 20);
    auto* mitte = new QHBoxLayout;
    aussen->addLayout(mitte, 1);

    auto* links = new QVBoxLayout;
    // The three columns hold description, price and the record's chain index. Auswahl reads that
    // index back from column 2, so the grid is display-only (NoEditTriggers).
    Grid = new QTableWidget(0, 3, this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setToolTip(QStringLiteral("Doppelklick -> Bearbeiten"));
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Grid->horizontalHeader()->hide();
    Grid->verticalHeader()->hide();
    Grid->setWordWrap(false);
    Grid->setMinimumSize(520, 220);
    links->addWidget(Beschriftung(this, QStringLiteral("Alle Einzelleistungen:"), Grid));
    links->addWidget(Grid, 1);

    MInhalt = new QPlainTextEdit(this);
    MInhalt->setObjectName(QStringLiteral("MInhalt"));
    MInhalt->setTabChangesFocus(true);
    MInhalt->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The memo is fixed at five lines plus a margin, matching the five-line limit enforced by
    // Felder_uebernehmen.
    MInhalt->setFixedHeight(MInhalt->fontMetrics().lineSpacing() * 5 + 12);
    links->addWidget(Beschriftung(this, QStringLiteral("Einzelleistung: Beschreibung (max. 5 Zeilen!)"), MInhalt));
    links->addWidget(MInhalt);

    auto* preise = new QHBoxLayout;
    BtClipBrutto = Knopf(this, QStringLiteral("BtClipBrutto"), QStringLiteral("Clipb (Brutto) >"));
    EPreisBrutto = Eingabefeld(this, QStringLiteral("EPreisBrutto"), 20);
    EPreisBrutto->setMaximumWidth(100);
    EPreisBrutto->setAccessibleName(QStringLiteral("Bruttopreis"));
    BtBruttoNetto = Knopf(this, QStringLiteral("BtBruttoNetto"), QStringLiteral("zu Netto >"));
    BtDatum = Knopf(this, QStringLiteral("BtDatum"), QStringLiteral("Clipb >"));
    EPreis = Eingabefeld(this, QStringLiteral("EPreis"), 20);
    EPreis->setMaximumWidth(100);
    preise->addWidget(BtClipBrutto);
    preise->addWidget(EPreisBrutto);
    preise->addWidget(BtBruttoNetto);
    preise->addSpacing(12);
    preise->addWidget(BtDatum);
    preise->addWidget(Beschriftung(this, QStringLiteral("Netto €"), EPreis));
    preise->addWidget(EPreis);
    preise->addStretch(1);
    links->addLayout(preise);

    auto* knoepfe = new QHBoxLayout;
    BtZufuegen = Knopf(this, QStringLiteral("BtZufuegen"), QStringLiteral("Zufügen"));
    BtZwfuegen = Knopf(this, QStringLiteral("BtZwfuegen"), QStringLiteral("Zwischenfügen"));
    BtAendern = Knopf(this, QStringLiteral("BtAendern"), QStringLiteral("Ändern"));
    BtLoeschen = Knopf(this, QStringLiteral("BtLoeschen"), QStringLiteral("&Löschen"));
    BtLoeschen->setToolTip(QStringLiteral("Einen oder mehrere markierte Einträge löschen"));
    LabelN = Etikett(this, QStringLiteral("LabelN"));
    for (QWidget* w : {static_cast<QWidget*>(BtZufuegen), static_cast<QWidget*>(BtZwfuegen),
                       static_cast<QWidget*>(BtAendern), static_cast<QWidget*>(BtLoeschen)})
        knoepfe->addWidget(w);
    knoepfe->addStretch(1);
    knoepfe->addWidget(LabelN);
    links->addLayout(knoepfe);
    mitte->addLayout(links, 3);
    mitte->addSpacing(16);

    auto* rechts = new QVBoxLayout;
    VorlListe = new QListWidget(this);
    VorlListe->setObjectName(QStringLiteral("VorlListe"));
    VorlListe->setSortingEnabled(true);
    VorlListe->setMinimumWidth(220);
    VorlListe->setToolTip(QStringLiteral("Doppelklick übernimmt die Vorlage"));
    rechts->addWidget(Beschriftung(this, QStringLiteral("Vorlagen:"), VorlListe));
    rechts->addWidget(VorlListe, 1);
    BtVorlagen = Knopf(this, QStringLiteral("BtVorlagen"), QStringLiteral("Vorlagen bearbeiten"));
    rechts->addWidget(BtVorlagen);
    mitte->addLayout(rechts, 1);

    auto* unten = new QHBoxLayout;
    EndeBt = Knopf(this, QStringLiteral("EndeBt"), QStringLiteral("Ende"));
    unten->addStretch(1);
    unten->addWidget(EndeBt);
    aussen->addLayout(unten);

    connect(Grid, &QTableWidget::cellDoubleClicked, this, &TAuftragsleistungF::GridDblClick);
    connect(BtZufuegen, &QPushButton::clicked, this, &TAuftragsleistungF::BtZufuegenClick);
    connect(BtZwfuegen, &QPushButton::clicked, this, &TAuftragsleistungF::BtZwfuegenClick);
    connect(BtAendern, &QPushButton::clicked, this, &TAuftragsleistungF::BtAendernClick);
    connect(BtLoeschen, &QPushButton::clicked, this, &TAuftragsleistungF::BtLoeschenClick);
    connect(BtClipBrutto, &QPushButton::clicked, this, &TAuftragsleistungF::BtClipBruttoClick);
    connect(BtDatum, &QPushButton::clicked, this, &TAuftragsleistungF::BtDatumClick);
    connect(BtBruttoNetto, &QPushButton::clicked, this, &TAuftragsleistungF::BtBruttoNettoClick);
    connect(VorlListe, &QListWidget::itemDoubleClicked, this, &TAuftragsleistungF::VorlListeDblClick);
    connect(BtVorlagen, &QPushButton::clicked, this, &TAuftragsleistungF::BtVorlagenClick);
    connect(EndeBt, &QPushButton::clicked, this, &QDialog::reject);
}

// Every write handler checks this first: the service file must be open, an entry must be set, and
// that entry must have a stored index.
bool TAuftragsleistungF::Schreibbar() const { return offen_ && Eintrag && EintragIndex >= 0; }

void TAuftragsleistungF::FormActivate()
{
    setWindowTitle(QStringLiteral("Auftragsleistung ") + QString::number(Satz) + QLatin1Char('%'));
    // The open result is kept in offen_, which Schreibbar and Grid_fuellen consult.
    offen_ = Leist_Open();
    if (!Schreibbar()) {
        // Ohne lst.dat (gemeldet) oder ohne gespeicherten Eintrag wird nichts geschrieben
        for (QPushButton* b : {BtZufuegen, BtZwfuegen, BtAendern, BtLoeschen})
            b->setEnabled(false);
    }
    // With Listenposition -1 the grid is left empty, as the header describes.
    if (Listenposition >= 0 && offen_)
        Grid_fuellen();
    Vorlagen_fuellen();
    // The preselection is bounds-checked because the chain may have fewer rows than the stored
    // position.
    if (Listenposition >= 0 && Listenposition < Grid->rowCount())
        Grid->selectRow(Listenposition);
    if (Vorlagenposition >= 0 && Vorlagenposition < VorlListe->count())
        VorlListe->setCurrentRow(Vorlagenposition);
    // Spalten: Preis 50, Index 40, die Beschreibung den Rest (mindestens so breit wie nötig)
    const QFontMetrics fm(Grid->font());
    // The price column is at least 50 px wide, or as wide as "99.999,99" plus 12 px; the index
    // column works the same way with "99999". Column 0 then takes the rest.
    Grid->setColumnWidth(1, std::max(50, fm.horizontalAdvance(QStringLiteral("99.999,99")) + 12));
    Grid->setColumnWidth(2, std::max(40, fm.horizontalAdvance(QStringLiteral("99999")) + 12));
    Grid->horizontalHeader()->setStretchLastSection(false);
    Grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
}

void TAuftragsleistungF::FormClose()
{
    Leist_Close();
    offen_ = false;
}

// Rebuilds the grid from scratch. Leist_Kette calls the lambda once per link with its record
// index. The result is true only for Kettenzustand::Ganz, and rows added before a broken link stay
// visible.
bool TAuftragsleistungF::Grid_fuellen()
{
    Grid->setRowCount(0);
    bool ganz = false;
    if (Eintrag && offen_) {
        const Kettenzustand z = Leist_Kette(Eintrag->LeistZeiger, EintragIndex, [&](int i, const Leist& l) {
            const int r = Grid->rowCount();
            Grid->insertRow(r);
            auto* preis = new QTableWidgetItem(A_Betrag_Text(l.Preis));
            preis->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            auto* ix = new QTableWidgetItem(QString::number(i));
            ix->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Only the first of the description lines is shown in the grid.
            Grid->setItem(r, 0, new QTableWidgetItem(l.Inhalt[0].text()));
            Grid->setItem(r, 1, preis);
            Grid->setItem(r, 2, ix);
        });
        ganz = z == Kettenzustand::Ganz;
    }
    const bool zeilen = Grid->rowCount() > 0;
    // Löschen, Ändern and Zwischenfügen need a selected row, so they are hidden when the grid is
    // empty; Zufügen stays.
    BtLoeschen->setVisible(zeilen);
    BtAendern->setVisible(zeilen);
    BtZwfuegen->setVisible(zeilen);
    return ganz;
}

void TAuftragsleistungF::Vorlagen_fuellen()
{
    VorlListe->clear();
    if (!Vorl_Open())
        return;
    Satzleser leser(Vorl_Datei);
    TVorlRec v;
    // The loop stops at the first failed read. Satz < 0 shows templates of every rate. The list
    // sorts its items, so a row number is not a record index; the record index is therefore
    // appended as " [i]", and VorlListeDblClick reads it back.
    for (int i = 0; i < Vorl_Anzahl && leser.lesen(i, &v); ++i)
        if (Satz < 0 || v.MwSt == Satz)
            VorlListe->addItem(v.Kurztext.text() + QStringLiteral(" [") + QString::number(i) + QLatin1Char(']'));
    Vorl_Close();
}

// With several rows selected, the topmost one counts; for example, rows 3 and 1 give reihe 1. An
// empty index cell is treated like no selection.
bool TAuftragsleistungF::Auswahl(int& reihe, int& index, int& davor)
{
    reihe = -1;
    const QModelIndexList rows = Grid->selectionModel() ? Grid->selectionModel()->selectedRows() : QModelIndexList{};
    for (const QModelIndex& m : rows)
        if (reihe < 0 || m.row() < reihe)
            reihe = m.row();
    const QTableWidgetItem* ix = reihe >= 0 ? Grid->item(reihe, 2) : nullptr;
    if (!ix || ix->text().isEmpty()) {
        A_Warnung(QStringLiteral("Nichts angewählt!"));
        return false;
    }
    index = ix->text().toInt();
    // davor is the record index of the row above, or Leist_Am_Kopf for the first row; row reihe-1
    // always has its item because Grid_fuellen fills all three columns.
    davor = reihe == 0 ? Leist_Am_Kopf : Grid->item(reihe - 1, 2)->text().toInt();
    return true;
}

bool TAuftragsleistungF::Auswahl_aktuell(int reihe, int index)
{
    // Die Liste kann veraltet sein (Kette inzwischen verändert): dann nichts an falscher Stelle tun
    QList<int> kette;
    // This dereferences Eintrag; both callers reach it only after Schreibbar has passed.
    const Kettenzustand z = Leist_Kette(Eintrag->LeistZeiger, EintragIndex, [&](int i, const Leist&) { kette << i; });
    if (z != Kettenzustand::Ganz)
        return false; // gemeldet
    // value(reihe, -1) gives -1 when the chain on disk is now shorter, and that can never match a
    // real index.
    if (kette.value(reihe, -1) == index)
        return true;
    A_Warnung(QStringLiteral("Die Leistungen wurden inzwischen verändert; die Liste wird neu gelesen."));
    Grid_fuellen();
    return false;
}

void TAuftragsleistungF::GridDblClick()
{
    int reihe, index, davor;
    if (!Auswahl(reihe, index, davor))
        return;
    LabelN->setText(QStringLiteral("ix=") + QString::number(index));
    // The stored record is loaded into zeile_ before the fields show it, and LabelN shows its
    // index.
    if (!Leist_Lesen(index, zeile_))
        return;
    EPreis->setText(A_Betrag_Text(zeile_.Preis));
    QStringList z;
    for (const auto& t : zeile_.Inhalt)
        z << t.text();
    Memo_fuellen(MInhalt, z);
}

// The checks run in this order: empty first line, price parse, line count. zeile_ changes only
// after all three have passed.
bool TAuftragsleistungF::Felder_uebernehmen()
{
    const QStringList zeilen = Memo_Zeilen(MInhalt);
    if (zeilen.value(0).trimmed().isEmpty()) {
        A_Info(QStringLiteral("Leerer Inhalt nicht zulässig!"));
        return false;
    }
    bool fehler = false;
    const double preis = A_Betrag_pruefen(EPreis, fehler);
    if (fehler)
        return false;
    if (zeilen.size() > 5) {
        A_Warnung(QStringLiteral("Nur max. 5 Zeilen möglich!"));
        return false;
    }
    zeile_.Preis = preis;
    // value(i) yields an empty string for lines the memo lacks, so old text in the unused slots is
    // cleared.
    for (int i = 0; i < 5; ++i)
        zeile_.Inhalt[i] = zeilen.value(i);
    return true;
}

void TAuftragsleistungF::BtZufuegenClick()
{
    if (!Schreibbar() || !Felder_uebernehmen())
        return;
    // Appending needs no selection.
    if (Leist_Anhaengen(EintragIndex, *Eintrag, zeile_))
        Grid_fuellen();
}

void TAuftragsleistungF::BtZwfuegenClick()
{
    if (!Schreibbar() || !Felder_uebernehmen())
        return;
    int reihe, index, davor;
    if (!Auswahl(reihe, index, davor))
        return;
    // Both the selected record index and its predecessor (or Leist_Am_Kopf) are passed to
    // Leist_Einfuegen.
    if (Leist_Einfuegen(EintragIndex, *Eintrag, zeile_, index, davor))
        Grid_fuellen();
}

void TAuftragsleistungF::BtAendernClick()
{
    if (!Schreibbar())
        return;
    int reihe, index, davor;
    if (!Auswahl(reihe, index, davor) || !Auswahl_aktuell(reihe, index))
        return;
    // The stored record is read first, so fields that Felder_uebernehmen does not set keep their
    // stored values; then Preis and Inhalt are overwritten from the input fields.
    if (!Leist_Lesen(index, zeile_) || !Felder_uebernehmen())
        return;
    if (Leist_Aendern(index, zeile_))
        Grid_fuellen();
}

void TAuftragsleistungF::BtLoeschenClick()
{
    if (!Schreibbar())
        return;
    int reihe, index, davor;
    if (!Auswahl(reihe, index, davor))
        return;
    // The question shows a 1-based row number; for example, reihe 0 reads "1. Eintrag (…)".
    if (!A_Abfrage(QString::number(reihe + 1) + QStringLiteral(". Eintrag (") + Grid->item(reihe, 0)->text()
                   + QStringLiteral(") wirklich löschen?")))
        return;
    // The freshness check runs after the question, because the chain may have changed while the
    // dialog was waiting for an answer.
    if (!Auswahl_aktuell(reihe, index))
        return;
    // Leist_Entfernen takes the row position, not the record index, which is why the position was
    // checked against the chain just before.
    if (Leist_Entfernen(EintragIndex, *Eintrag, reihe)) {
        Grid_fuellen();
        MInhalt->clear();
    }
}

void TAuftragsleistungF::BtClipBruttoClick()
{
    EPreisBrutto->setText(Preis_aus_Zwischenablage(Dienste().zwischenablage_text()));
}

// This uses the same clipboard cleanup as BtClipBruttoClick but fills the net price field EPreis.
void TAuftragsleistungF::BtDatumClick() { EPreis->setText(Preis_aus_Zwischenablage(Dienste().zwischenablage_text())); }

void TAuftragsleistungF::BtBruttoNettoClick() { EPreis->setText(Brutto_zu_Netto_Text(EPreisBrutto->text())); }

// The template file is closed before the result is used. Only the price and description are copied
// into the input fields; nothing is written until a button is pressed.
void TAuftragsleistungF::Vorlage_anwenden(int index)
{
    if (!Vorl_Open())
        return;
    TVorlRec v;
    const bool ok = Vorl_Lesen(index, v);
    Vorl_Close();
    if (!ok)
        return;
    EPreis->setText(A_Betrag_Text(v.Preis));
    QStringList z;
    for (const auto& t : v.Inhalt)
        z << t.text();
    Memo_fuellen(MInhalt, z);
}

void TAuftragsleistungF::VorlListeDblClick()
{
    const QListWidgetItem* item = VorlListe->currentItem();
    // The record index is read from the bracketed number in the item text; -1 when no item is
    // current.
    const int index = item ? A_Nr_aus_Text(item->text()) : -1;
    if (index >= 0)
        Vorlage_anwenden(index);
}

// The template window lives in an inner scope, so it is destroyed before the list is refilled. The
// list is refilled after every visit, which picks up any edits made there.
void TAuftragsleistungF::BtVorlagenClick()
{
    int gezeigt = -1;
    {
        TVorlageF f(this);
        f.Modus = Vorlagen_Einnahmen;
        Dienste().fenster_zeigen(&f);
        gezeigt = f.Vorlage_Index;
    }
    if (gezeigt >= 0)
        Vorlage_anwenden(gezeigt);
    Vorlagen_fuellen();
}
