/*
 * Keeps a table of plain strings as a Qt model and shows it in a table view set up for whole-row
 * selection. Textraster holds the header texts, the rows as string lists and the set of columns
 * that sort as integers. Setting the headers empties all rows, so Koepfe_setzen must come before
 * Zeilen_setzen. Rows may be shorter than the header list: reading a missing cell gives an empty
 * string, and setData pads the row. Rasteransicht reaches its model only through the generic model
 * interface and remembers one column that it stretches to fill the viewport on every resize.
 */
#include "people/raster.h"

#include <QCollator>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <algorithm>

Textraster::Textraster(QObject* eltern) : QAbstractTableModel(eltern) {}

void Textraster::Koepfe_setzen(const QStringList& koepfe)
{
    // One model reset covers both the new headers and the emptied row list, so attached views
    // fetch everything again once.
    beginResetModel();
    koepfe_ = koepfe;
    zeilen_.clear();
    endResetModel();
}

void Textraster::Zeilen_setzen(QList<QStringList> zeilen)
{
    beginResetModel();
    zeilen_ = std::move(zeilen);
    endResetModel();
}

QString Textraster::Text(int zeile, int spalte) const
{
    // Rows out of range give an empty string, and QStringList::value also gives an empty string
    // for a negative column or one past the row's end, so short rows read as blanks.
    if (zeile < 0 || zeile >= zeilen_.size())
        return {};
    return zeilen_[zeile].value(spalte);
}

void Textraster::Zeile_anhaengen(const QStringList& zeile)
{
    // The new row's index equals the old count, e.g. 5 rows → inserted at 5, and it is announced
    // before the append as Qt requires.
    beginInsertRows({}, int(zeilen_.size()), int(zeilen_.size()));
    zeilen_.append(zeile);
    endInsertRows();
}

void Textraster::Zeile_entfernen(int zeile)
{
    if (zeile < 0 || zeile >= zeilen_.size())
        return;
    beginRemoveRows({}, zeile, zeile);
    zeilen_.removeAt(zeile);
    endRemoveRows();
}

// Flat table: only the invisible root has children, and the column count comes from the headers,
// not from row lengths.
int Textraster::rowCount(const QModelIndex& eltern) const { return eltern.isValid() ? 0 : int(zeilen_.size()); }

int Textraster::columnCount(const QModelIndex& eltern) const { return eltern.isValid() ? 0 : int(koepfe_.size()); }

QVariant Textraster::data(const QModelIndex& index, int rolle) const
{
    // DisplayRole and EditRole give the same stored text, so an editor opens with the cell's
    // current value.
    if (!index.isValid() || (rolle != Qt::DisplayRole && rolle != Qt::EditRole))
        return {};
    return Text(index.row(), index.column());
}

bool Textraster::setData(const QModelIndex& index, const QVariant& wert, int rolle)
{
    // Rows are never created here, but a column past the row's end is first filled with empty
    // strings, e.g. a row of 2 entries edited in column 4 grows to 5 entries.
    if (!index.isValid() || rolle != Qt::EditRole || index.row() >= zeilen_.size())
        return false;
    QStringList& z = zeilen_[index.row()];
    while (z.size() <= index.column())
        z.append(QString());
    z[index.column()] = wert.toString();
    Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

QVariant Textraster::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (richtung == Qt::Horizontal && rolle == Qt::DisplayRole)
        return koepfe_.value(abschnitt);
    return {};
}

Qt::ItemFlags Textraster::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // One public switch for the whole model, read on every flags call, so a change takes effect at
    // the view's next query.
    if (editierbar)
        f |= Qt::ItemIsEditable;
    return f;
}

void Textraster::sort(int spalte, Qt::SortOrder folge)
{
    if (spalte < 0 || spalte >= koepfe_.size())
        return;
    // Views get a layout change rather than a reset, so they keep their column widths.
    Q_EMIT layoutAboutToBeChanged();
    const bool zahl = zahlspalten_.contains(spalte);
    // German collation, case-insensitive and numeric, so "a2" sorts before "a10" and umlauts
    // follow German rules.
    QCollator sortierung(QLocale(QLocale::German, QLocale::Germany));
    sortierung.setCaseSensitivity(Qt::CaseInsensitive);
    sortierung.setNumericMode(true);
    // Schlüssel einmal je Zeile bilden, nicht je Vergleich
    struct Eintrag
    {
        QCollatorSortKey schluessel;
        qint64 zahl;
        bool leer;
        QStringList zeile;
    };
    std::vector<Eintrag> eintraege;
    eintraege.reserve(size_t(zeilen_.size()));
    for (QStringList& z : zeilen_) {
        const QString t = z.value(spalte);
        bool ok = false;
        // In a number column, a cell that does not parse as a whole integer counts as empty and
        // goes last; e.g. "42" gives 42, while "4a" or "" is empty. In text columns only an empty
        // string counts as empty.
        const qint64 n = zahl ? t.toLongLong(&ok) : 0;
        // Each row is moved into its entry, so zeilen_ holds moved-from lists until they are
        // written back below.
        eintraege.push_back({sortierung.sortKey(t), n, zahl ? !ok : t.isEmpty(), std::move(z)});
    }
    auto kleiner = [&](const Eintrag& a, const Eintrag& b) {
        // Leere Zellen stehen immer hinten
        if (a.leer != b.leer)
            return b.leer;
        // Equal cells give 0, so neither order reports less and stable_sort keeps their previous
        // order. Descending only flips the sign test, which leaves empty cells at the end either
        // way.
        const int v = zahl ? (a.zahl < b.zahl ? -1 : a.zahl > b.zahl ? 1 : 0) : a.schluessel.compare(b.schluessel);
        return folge == Qt::AscendingOrder ? v < 0 : v > 0;
    };
    std::stable_sort(eintraege.begin(), eintraege.end(), kleiner);
    // Rows are written back by position; the row count is unchanged, so every slot is refilled.
    for (size_t i = 0; i < eintraege.size(); ++i)
        zeilen_[qsizetype(i)] = std::move(eintraege[i].zeile);
    Q_EMIT layoutChanged();
}

// ---------------------------------------------------------------- Ansicht

Rasteransicht::Rasteransicht(QWidget* eltern) : QTableView(eltern)
{
    setObjectName(QStringLiteral("Grid"));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // No click or key opens an editor; editing starts only when code asks for it.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    verticalHeader()->hide();
    // Row height is the font height plus 6 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

int Rasteransicht::Zeile() const
{
    // With single row selection, the current index marks the selected row; -1 when there is none.
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

void Rasteransicht::Zeile_waehlen(int zeile, int spalte)
{
    if (!model() || zeile < 0 || zeile >= model()->rowCount())
        return;
    setCurrentIndex(model()->index(zeile, spalte));
}

void Rasteransicht::Editor_uebernehmen()
{
    // Acts only while an editor is open and pushes its text into the model through commitData,
    // e.g. before saving while a cell is still being typed in.
    if (state() != QAbstractItemView::EditingState)
        return;
    // Editors are found as QLineEdit children of the viewport, so only line-edit editors are
    // covered.
    for (QLineEdit* e : viewport()->findChildren<QLineEdit*>())
        if (e->isVisible() || e->hasFocus())
            commitData(e);
}

int Rasteransicht::Kopfbreite(int spalte) const
{
    if (!model())
        return 0;
    // E.g. a header text 50 px wide with a header margin of 4 gives 50 + 8 + 4 = 62.
    const QString text = model()->headerData(spalte, Qt::Horizontal, Qt::DisplayRole).toString();
    // Text plus die Ränder des Spaltenkopfs
    return horizontalHeader()->fontMetrics().horizontalAdvance(text) + 2 * style()->pixelMetric(QStyle::PM_HeaderMargin) + 4;
}

void Rasteransicht::Restspalte_anpassen(int spalte)
{
    // The column is stored even when there is no model or the column is out of range, so the next
    // resize tries again once a model with that column exists.
    restspalte_ = spalte;
    if (!model() || spalte < 0 || spalte >= model()->columnCount())
        return;
    int andere = 0;
    for (int s = 0; s < model()->columnCount(); ++s)
        if (s != spalte)
            andere += columnWidth(s);
    // Example: viewport 800 and other columns 500 → 800 − 500 − 25 = 275; if the others already
    // take 760, the column stays at the floor of 80.
    setColumnWidth(spalte, std::max(80, viewport()->width() - andere - 25));
}

void Rasteransicht::resizeEvent(QResizeEvent* ereignis)
{
    // The base class first updates the viewport size that Restspalte_anpassen reads.
    QTableView::resizeEvent(ereignis);
    if (restspalte_ >= 0)
        Restspalte_anpassen(restspalte_);
}
