/*
 * A read-only table model over a list of string lists. The column count comes from the titles and
 * the row count from the rows. A row may have fewer cells than there are titles; missing cells
 * read as empty strings. Whole-row replacement resets the model. Display text comes from zelle,
 * and alignment comes from the columns given to rechtsbuendig_setzen.
 */
#include "finance/rastermodell.h"
#include "common/texte.h"

Rastermodell::Rastermodell(QStringList titel, QObject* eltern) : QAbstractTableModel(eltern), titel_(std::move(titel))
{
}

void Rastermodell::zeilen_setzen(QList<QStringList> zeilen)
{
    // The reset tells attached views to drop all cached rows and indexes before the list is
    // swapped.
    beginResetModel();
    zeilen_ = std::move(zeilen);
    endResetModel();
}

QString Rastermodell::zelle(int zeile, int spalte) const
{
    if (zeile < 0 || zeile >= zeilen_.size())
        return {};
    // value returns an empty string for a column beyond the row's cells.
    return zeilen_[zeile].value(spalte);
}

int Rastermodell::suchen(const QString& text, int von, int bis_spalte) const
{
    // Both sides are uppercased, so the match ignores case. An empty search text matches the first
    // row from von that has a cell in the searched columns.
    const QString gesucht = A_Gross(text);
    for (int r = std::max(0, von); r < zeilen_.size(); ++r) {
        const QStringList& z = zeilen_[r];
        for (int s = 0; s < bis_spalte && s < z.size(); ++s)
            if (A_Gross(z[s]).contains(gesucht))
                return r;
    }
    return -1;
}

// A flat table: a valid parent has no children.
int Rastermodell::rowCount(const QModelIndex& eltern) const { return eltern.isValid() ? 0 : int(zeilen_.size()); }
int Rastermodell::columnCount(const QModelIndex& eltern) const { return eltern.isValid() ? 0 : int(titel_.size()); }

QVariant Rastermodell::data(const QModelIndex& index, int rolle) const
{
    if (!index.isValid())
        return {};
    if (rolle == Qt::DisplayRole)
        return zelle(index.row(), index.column());
    // Only listed columns get an alignment; the others fall back to the view's default.
    if (rolle == Qt::TextAlignmentRole && rechts_.contains(index.column()))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant Rastermodell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (richtung == Qt::Horizontal && rolle == Qt::DisplayRole)
        return titel_.value(abschnitt);
    return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
}
