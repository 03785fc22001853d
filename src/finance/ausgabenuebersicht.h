#pragma once
// Ausgaben-Übersicht: Ausgaben eines Steuersatzes oder aller Sätze nach Zeitraum und Rubrik,
// Summen, Suche und die Betragsaufstellung für die Steuererklärung.
#include "common/fenster_basis.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class Pfeile;
class Rastermodell;

class TAusgabenUebersF : public Fenster
{
    Q_OBJECT
public:
    explicit TAusgabenUebersF(QWidget* eltern = nullptr);

    // vom Aufrufer gesetzt: 19, 16, 7, 5, 0 oder -1 für alle Sätze
    int Satzauswahl = -1;

    QTableView* Grid = nullptr;
    Rastermodell* Raster = nullptr;
    QLineEdit *EMonat, *EJahr, *EQuartal;
    Pfeile *UpDown1, *UpDown3, *UpDown2;
    QComboBox* Combo = nullptr;
    QPushButton *BtSumme23, *BtSumme7, *BtSumme0, *BtSummeMwSt;
    QLineEdit *ESummeNetto, *ESummeMwSt, *ESummeBrutto;
    QLabel* LMwStSatz = nullptr;
    QLineEdit* ESuchen = nullptr;
    QPushButton *BtSuchen, *BtRestart, *DruckBt, *BtNeu, *BtHilfe, *EndeBt;

    // Zeile (ab 1), bei der die nächste Suche beginnt
    int Suchstart() const { return such_start_; }
    // Rubrik, nach der das Raster gerade gefiltert ist (0 = keine)
    int Rubrikfilter() const { return rubrik_; }

public Q_SLOTS:
    void FormActivate() override;
    void Grid_fuellen(int rubrik);
    void EMonatChange();
    void EQuartalChange();
    void EJahrChange();
    void ComboSelect(int eintrag);
    void UpDown1Click(bool oben);
    void UpDown2Click(bool oben);
    void UpDown3Click(bool oben);
    void BtSumme23Click();
    void BtSumme7Click();
    void BtSumme0Click();
    void BtSummeMwStClick();
    void BtSuchenClick();
    void BtRestartClick();
    void DruckBtClick();
    void BtNeuClick();
    void GridDblClick();
    void BtHilfeClick();

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void Summe(int satz);
    void Spalten_setzen();
    void Ausgabe_oeffnen(bool neu, int index);
    int such_start_ = 1;
    int rubrik_ = 0;
    bool stumm_ = false; // Felder werden vom Programm gesetzt: kein Neufüllen
};
