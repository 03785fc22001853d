#pragma once
// Dokumente eines Kindes: Briefe (RTF), Bilder (JPG, PNG) und PDF-Dateien im Kindordner,
// aufgeführt in dessen dok.dat.
#include "common/fenster_basis.h"
#include "documents/dokumente.h"

class QLabel;
class QPushButton;
class QTableWidget;

class TDokumenteF : public Fenster
{
    Q_OBJECT
public:
    explicit TDokumenteF(QWidget* eltern = nullptr);

    // vom Aufrufer gesetzt: Nummer des Kindes; dazu das erste Reservewort seines Satzes
    // (wird nur mitgegeben, die Liste braucht es nicht)
    int KindNr = 0;
    int Reserve = 0;

    QLabel *LNr, *Label1;
    QTableWidget* Grid;
    QPushButton *BtNeuRTF, *BtNeuBild, *BtNeuPDF, *BtLoeschen1, *BtHilfe, *EndeBt;

    const QList<Dok_Zeile>& Zeilen() const { return zeilen_; }

public Q_SLOTS:
    void FormActivate() override;
    void FormClose() override;
    void GridDblClick();
    void BtNeuRTFClick();
    void BtNeuBildClick();
    void BtNeuPDFClick();
    void BtLoeschen1Click();
    void BtHilfeClick();

private:
    enum class Art { Bild, PDF };
    void Liste_fuellen();
    void Datei_hinzufuegen(Art art);
    // Zeile des Rasters zum Index (−1 ohne)
    const Dok_Zeile* Zeile_zu_Rasterzeile(int zeile) const;

    QList<Dok_Zeile> zeilen_;
    bool datei_offen_ = false;
};
