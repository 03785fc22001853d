/*
 * Outing dialog in two modes, chosen by Teilnehmer before FormActivate: planning, with editable
 * cells and saving, or an overview that adds one row per participating child. Grid_fuellen
 * rebuilds the rows from the file. Liste_schreiben writes back only rows with a date, and deleting
 * saves at once. A double-click on a child row locks that child, opens its window, unlocks it and
 * refills the grid.
 */
#include "people/ausfluegefenster.h"
#include "common/bausteine.h"
#include "common/extern.h"
#include "common/meldungen.h"
#include "common/oberflaeche.h"
#include "common/texte.h"
#include "people/ausfluege.h"
#include "people/kinddatei.h"
#include "people/kinderliste.h"
#include "people/kindfenster.h"
#include "people/raster.h"
#include "storage/sperren.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {
// Column indices: the first six follow the field order of the file; Kind, Ix and Bez exist only in
// the overview, and Spalten is the count.
enum { Datum, Ziel, Zeit, Begleiter, Anmerkungen, Preis, Kind, Ix, Bez, Spalten };

// Zelleditor der Planung: "|" trennt in der Datei die Felder und kann in keinem Feld stehen
class OhneStrich : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* w = QStyledItemDelegate::createEditor(eltern, option, index);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^|]*")), e));
        return w;
    }
};
} // namespace

TAusfluegeUebersF::TAusfluegeUebersF(QWidget* eltern) : Fenster(eltern)
{
    setObjectName(QStringLiteral("AusfluegeUebersF"));
    setWindowTitle(QStringLiteral("Ausflüge"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    Raster = new Textraster(this);
    Grid = new Rasteransicht(this);
    Grid->setModel(Raster);
    Grid->setToolTip(QStringLiteral("Doppelklick auf Eintrag in Teilnehmerliste öffnet Kind-Menue"));
    Grid->setAccessibleName(QStringLiteral("Ausflüge"));
    Grid->setMinimumSize(1000, 480);
    layout->addWidget(Grid, 1);

    auto* unten = new QHBoxLayout;
    BtNeu = Knopf(this, QStringLiteral("BtNeu"), QStringLiteral("Neu"));
    BtLoeschen = Knopf(this, QStringLiteral("BtLoeschen"), QStringLiteral("Löschen"));
    BtSpeichern = Knopf(this, QStringLiteral("BtSpeichern"), QStringLiteral("Speichern"));
    BtHilfe = Knopf(this, QStringLiteral("BtHilfe"), QStringLiteral("&Hilfe"));
    EndeBt = Knopf(this, QStringLiteral("EndeBt"), QStringLiteral("&Schließen"));
    unten->addWidget(BtNeu);
    unten->addWidget(BtLoeschen);
    unten->addWidget(BtSpeichern);
    unten->addStretch(1);
    unten->addWidget(BtHilfe);
    unten->addWidget(EndeBt);
    layout->addLayout(unten);

    connect(Grid, &QTableView::doubleClicked, this, &TAusfluegeUebersF::GridDblClick);
    connect(BtNeu, &QPushButton::clicked, this, &TAusfluegeUebersF::BtNeuClick);
    connect(BtLoeschen, &QPushButton::clicked, this, &TAusfluegeUebersF::BtLoeschenClick);
    connect(BtSpeichern, &QPushButton::clicked, this, &TAusfluegeUebersF::BtSpeichernClick);
    connect(BtHilfe, &QPushButton::clicked, this, &TAusfluegeUebersF::BtHilfeClick);
    connect(EndeBt, &QPushButton::clicked, this, &QDialog::reject);
}

void TAusfluegeUebersF::FormActivate()
{
    QStringList koepfe{QStringLiteral("Datum"),     QStringLiteral("Ziel"),        QStringLiteral("Zeit"),
                       QStringLiteral("Begleiter"), QStringLiteral("Anmerkungen"), QStringLiteral("Preis")};
    // The overview rows are built from the file and the children, so Save is disabled there.
    if (Teilnehmer) {
        setWindowTitle(QStringLiteral("Ausflüge") + QStringLiteral(" (Übersicht)"));
        koepfe << QStringLiteral("Teilnehmendes Kind") << QStringLiteral("ix") << QStringLiteral("bez.");
        BtSpeichern->setEnabled(false);
    } else {
        setWindowTitle(QStringLiteral("Ausflüge") + QStringLiteral(" (Planung)"));
        // Bearbeiten in der Zelle; der Editor geht mit der Zelle mit, Tab wechselt die Zelle
        Raster->editierbar = true;
        Grid->setItemDelegate(new OhneStrich(Grid));
        Grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
        Grid->setSelectionBehavior(QAbstractItemView::SelectItems);
        Grid->setTabKeyNavigation(true);
    }
    Raster->Koepfe_setzen(koepfe);
    Grid_fuellen();
    Breiten_setzen();
}

void TAusfluegeUebersF::Breiten_setzen()
{
    // Widths are indexed by column: planning has entries for its six columns and the overview for
    // its nine. Ziel has 0 because it is skipped and takes the remaining width. A Begleiter entry
    // needing 250 px gets 250, not 200.
    static constexpr int planung[] = {60, 0, 40, 200, 200, 40};
    static constexpr int teilnehmer[] = {60, 0, 40, 140, 120, 40, 120, 30, 32};
    const int* breiten = Teilnehmer ? teilnehmer : planung;
    for (int s = 0; s < Raster->columnCount(); ++s) {
        if (s == Ziel)
            continue;
        // Die vorgesehene Breite, aber nie schmaler als Kopf und Inhalt: nichts wird abgeschnitten
        Grid->resizeColumnToContents(s);
        Grid->setColumnWidth(s, std::max(breiten[s], Grid->columnWidth(s)));
    }
    Grid->Restspalte_anpassen(Ziel);
}

void TAusfluegeUebersF::Grid_fuellen()
{
    QStringList zeilen;
    // An unreadable file shows as an empty list.
    if (A_Textfile_to_Stringlist(AusflugDatei, zeilen) < 0)
        zeilen.clear();
    QList<Kindeintrag> kinder;
    // Jedes Kind einmal je Füllung lesen, nicht einmal je Ausflug
    if (Teilnehmer && !zeilen.isEmpty())
        kinder = Kinder_laden();
    QList<QStringList> raster;
    for (const QString& zeile : zeilen) {
        const QStringList felder = Ausflug_teilen(zeile);
        // In the overview, each outing row is padded to nine cells. Each child slot matching it
        // adds a row with only name, number and "j"/"-" filled, so a child whose two slots name
        // the same outing appears twice.
        raster.append(Teilnehmer ? felder + QStringList{QString(), QString(), QString()} : felder);
        if (!Teilnehmer)
            continue;
        for (const Kindeintrag& k : kinder)
            for (int slot = 0; slot < 3; ++slot)
                if (Ausflug_passt(k.satz.Ausflug[slot].text(), felder[Datum], felder[Ziel]))
                    raster.append({QString(), QString(), QString(), QString(), QString(), QString(),
                                   Adr_Name_Vorname_zuerst(k.satz), QString::number(k.nr),
                                   Ausflug_bezahlt(k.satz, slot) ? QStringLiteral("j") : QStringLiteral("-")});
    }
    // Ohne Ausflug bleibt eine leere Zeile
    if (raster.isEmpty())
        raster.append(QStringList{});
    Raster->Zeilen_setzen(std::move(raster));
    Grid->Zeile_waehlen(0);
}

bool TAusfluegeUebersF::Liste_schreiben()
{
    Grid->Editor_uebernehmen();
    QStringList liste;
    for (const QStringList& z : Raster->Zeilen())
        if (!z.value(Datum).isEmpty())
            liste << Ausflug_verbinden(z.mid(0, 6));
    return A_Stringlist_to_File(liste, AusflugDatei);
}

void TAusfluegeUebersF::BtSpeichernClick()
{
    // Scheitert das Schreiben (schon gemeldet), bleibt das Fenster mit den Eingaben offen
    if (Liste_schreiben())
        accept();
}

void TAusfluegeUebersF::BtNeuClick()
{
    Grid->Editor_uebernehmen();
    Raster->Zeile_anhaengen(QStringList{});
    Grid->Zeile_waehlen(Raster->rowCount() - 1);
    Grid->scrollToBottom();
}

void TAusfluegeUebersF::BtLoeschenClick()
{
    Grid->Editor_uebernehmen();
    // Below zero when no row is selected.
    const int zeile = Grid->Zeile();
    if (zeile < 0)
        return;
    // Zeilennummer wie im Raster mit Kopfzeile 0
    if (!A_Abfrage(QStringLiteral("Sind Sie ganz sicher, daß Sie Eintrag ") + QString::number(zeile + 1)
                   + QStringLiteral(" (") + Raster->Text(zeile, Datum) + QLatin1Char(' ') + Raster->Text(zeile, Ziel)
                   + QStringLiteral(") löschen wollen?")))
        return;
    // Deleting saves at once, and a successful save closes the dialog. A deleted child row in the
    // overview leaves the file's content as before, since such rows are never written.
    Raster->Zeile_entfernen(zeile);
    BtSpeichernClick();
}

void TAusfluegeUebersF::GridDblClick()
{
    const QString ix = Raster->Text(Grid->Zeile(), Ix);
    // Outing rows and the planning mode have no number in Ix.
    if (!Teilnehmer || ix.isEmpty() || !A_Nur_Ziffern(ix)) {
        A_Info(QStringLiteral("Aus dieser Zeile ist keine Kindanwahl möglich."));
        return;
    }
    const int nr = ix.toInt();
    const int zeile = Grid->Zeile();
    if (!Adr_Sperren(nr))
        return;
    TKindF f(this);
    f.Modus = 0;
    f.Nr = nr;
    Dienste().fenster_zeigen(&f);
    Adr_Entsperren(nr);
    // Ausflüge oder Bezahlt-Haken des Kindes können sich geändert haben
    Grid_fuellen();
    // The refilled grid may be shorter, so the old row is clamped to the last one: row 12 with 10
    // rows now selects row 9.
    Grid->Zeile_waehlen(std::min(zeile, Raster->rowCount() - 1));
}

void TAusfluegeUebersF::BtHilfeClick() { Hilfe_zeigen(QStringLiteral("ausfluege.htm")); }
