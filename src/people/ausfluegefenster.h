#pragma once
// Ausflüge: die Liste ausfluege.txt planen (bearbeiten) oder mit den teilnehmenden Kindern
// zeigen; Doppelklick auf ein Kind öffnet dessen Fenster.
#include "common/fenster_basis.h"

class QPushButton;
class Rasteransicht;
class Textraster;

class TAusfluegeUebersF : public Fenster
{
    Q_OBJECT
public:
    explicit TAusfluegeUebersF(QWidget* eltern = nullptr);

    // vom Aufrufer gesetzt: true = Teilnehmer (Übersicht), false = Planung
    bool Teilnehmer = false;

    Rasteransicht* Grid = nullptr;
    Textraster* Raster = nullptr;
    QPushButton *BtNeu = nullptr, *BtLoeschen = nullptr, *BtSpeichern = nullptr, *BtHilfe = nullptr,
                *EndeBt = nullptr;

public Q_SLOTS:
    void FormActivate() override;
    void GridDblClick();
    void BtNeuClick();
    void BtLoeschenClick();
    void BtSpeichernClick();
    void BtHilfeClick();

private:
    void Grid_fuellen();
    bool Liste_schreiben();
    void Breiten_setzen();
};
