#pragma once
// Raster der Finanzübersichten: ein Tabellenmodell über schlichten Zeilen (eine Textliste je
// Zeile), damit auch 50 000 Zeilen schnell stehen. Spaltentitel und -ausrichtung gibt die
// jeweilige Übersicht vor; Suche und Betragsaufstellung lesen die Zellen wie angezeigt.
#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

class Rastermodell : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit Rastermodell(QStringList titel, QObject* eltern = nullptr);

    // Spalten, deren Text rechtsbündig steht (Beträge, Nummern)
    void rechtsbuendig_setzen(const QList<int>& spalten) { rechts_ = spalten; }
    // Ersetzt alle Zeilen auf einmal
    void zeilen_setzen(QList<QStringList> zeilen);

    int zeilenzahl() const { return int(zeilen_.size()); }
    int spaltenzahl() const { return int(titel_.size()); }
    // Zelle (Zeile ab 0); leer außerhalb
    QString zelle(int zeile, int spalte) const;
    const QStringList& titel() const { return titel_; }

    // Erste Zeile ab von (ab 0), in der eine der Spalten 0 … bis_spalte − 1 den Text enthält
    // (beide in Großbuchstaben nach A_Gross); -1 ohne Treffer.
    int suchen(const QString& text, int von, int bis_spalte) const;

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle = Qt::DisplayRole) const override;

private:
    QStringList titel_;
    QList<QStringList> zeilen_;
    QList<int> rechts_;
};
