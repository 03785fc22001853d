#pragma once
// Einnahmen-Übersicht: Einnahmen eines Steuersatzes, aller Sätze oder die offenen Rechnungen
// nach Zeitraum, Summen eines Satzes, Namenssuche, Listendruck und die Betragsaufstellung.
#include "common/fenster_basis.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class Pfeile;
class Rastermodell;

class TEinnUebersF : public Fenster
{
    Q_OBJECT
public:
    explicit TEinnUebersF(QWidget* eltern = nullptr);

    // vom Aufrufer gesetzt: 19, 16, 7, 5, 0; -1 alle Sätze; -99 offene Rechnungen
    int Satzauswahl = 19;

    QTableView* Grid = nullptr;
    Rastermodell* Raster = nullptr;
    QLineEdit *EMonat, *EJahr, *EQuartal;
    Pfeile *UpDown1, *UpDown3, *UpDown2;
    QCheckBox* CHStorniert = nullptr;
    QPushButton *BtSumme19, *BtSumme7, *BtSumme0;
    QLineEdit *ESummeNetto, *ESummeMwSt, *ESummeBrutto;
    QLabel* LMwStSatz = nullptr;
    QLineEdit* ESuchen = nullptr;
    QPushButton *BtSuchen, *BtRestart, *BtTabelle, *DruckBt;
    QLabel* Label8 = nullptr;
    QPushButton *BtNeu, *BtHilfe, *EndeBt;

    // Zeile (ab 1), bei der die nächste Suche beginnt
    int Suchstart() const { return such_start_; }

public Q_SLOTS:
    void FormActivate() override;
    void Grid_fuellen();
    void EMonatChange();
    void EQuartalChange();
    void EJahrChange();
    void CHStorniertClick();
    void UpDown1Click(bool oben);
    void UpDown2Click(bool oben);
    void UpDown3Click(bool oben);
    void BtSumme19Click();
    void BtSumme7Click();
    void BtSumme0Click();
    void BtSuchenClick();
    void BtRestartClick();
    void BtTabelleClick();
    void DruckBtClick();
    void BtNeuClick();
    void GridDblClick();
    void BtHilfeClick();

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void Summe(int satz);
    void Spalten_setzen();
    int such_start_ = 1;
    bool stumm_ = false; // Felder werden vom Programm gesetzt: kein Neufüllen
};
