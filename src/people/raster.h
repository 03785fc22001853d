#pragma once
// Textraster für Übersichten: ein Tabellenmodell über Zeilen aus Texten (Modell/Ansicht statt
// eines Elements je Zelle, auch bei Tausenden von Zeilen schnell) und seine Ansicht.
#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>

class Textraster : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit Textraster(QObject* eltern = nullptr);

    void Koepfe_setzen(const QStringList& koepfe);
    void Zeilen_setzen(QList<QStringList> zeilen);
    const QList<QStringList>& Zeilen() const { return zeilen_; }
    QString Text(int zeile, int spalte) const;
    void Zeile_anhaengen(const QStringList& zeile = {});
    void Zeile_entfernen(int zeile);
    // Spalten, die beim Sortieren als Zahlen gelten (Alter, Nummer)
    void Zahlspalten_setzen(QList<int> spalten) { zahlspalten_ = std::move(spalten); }
    bool editierbar = false;

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    bool setData(const QModelIndex& index, const QVariant& wert, int rolle) override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void sort(int spalte, Qt::SortOrder folge) override;

private:
    QStringList koepfe_;
    QList<QStringList> zeilen_;
    QList<int> zahlspalten_;
};

// Die Ansicht: ganze Zeilen auswählen, keine Zeilennummern, schmale Zeilen.
class Rasteransicht : public QTableView
{
    Q_OBJECT
public:
    explicit Rasteransicht(QWidget* eltern = nullptr);
    // Zeile der Auswahl (aktuelle Zelle); -1 ohne
    int Zeile() const;
    void Zeile_waehlen(int zeile, int spalte = 0);
    // Übernimmt den Text eines offenen Zelleditors ins Modell.
    void Editor_uebernehmen();
    // Breite, die die Überschrift der Spalte braucht
    int Kopfbreite(int spalte) const;
    // Breite der Restspalte: Innenbreite − Summe der übrigen Spalten − 25
    void Restspalte_anpassen(int spalte);

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    int restspalte_ = -1;
};
