#pragma once
// Gruppenübersicht (alle Gruppen im Raster) und Gruppenfenster (eine Gruppe mit ihren Kindern).
#include "common/fenster_basis.h"
#include "storage/saetze.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

class TGrupUebersF : public Fenster
{
    Q_OBJECT
public:
    explicit TGrupUebersF(QWidget* eltern = nullptr);

    QTableWidget* Grid = nullptr;
    QPushButton* BtHilfe = nullptr;
    QPushButton* EndeBt = nullptr;

public Q_SLOTS:
    void FormActivate() override;
    void GridDblClick();
    void BtHilfeClick();

private:
    void Raster_aufbauen();
};

class TGruppeF : public Fenster
{
    Q_OBJECT
public:
    explicit TGruppeF(QWidget* eltern = nullptr);

    // vom Aufrufer gesetzt: 0 = Gruppe Index bearbeiten, 1 = neue Gruppe
    int Modus = 0;
    int Index = 0;

    QLabel* LNr = nullptr;
    QLabel* LEintragung_am = nullptr;
    QLineEdit* EGruppenkennung = nullptr;
    QLineEdit* EName = nullptr;
    QLineEdit* ETyp = nullptr;
    QPlainTextEdit* Memo = nullptr;
    QListWidget* ListBoxKinder = nullptr;
    QPushButton* OKBt = nullptr;
    QPushButton* BtLoeschen = nullptr;
    QPushButton* BtHilfe = nullptr;
    QPushButton* EndeBt = nullptr;

    const TGruRec& Satz() const { return satz_; }

public Q_SLOTS:
    void FormActivate() override;
    void FormClose() override;
    void OKBtClick();
    void BtLoeschenClick();
    void ListBoxKinderDblClick();
    void BtHilfeClick();

private:
    void Felder_fuellen();
    void Kinder_fuellen();
    void Kinderliste_zeigen();

    TGruRec satz_ = TGruRec::leer();
    bool datei_offen_ = false;
    bool gelesen_ = false; // Satz gelesen oder neue Gruppe: das Fenster darf schreiben
    bool gesperrt_ = false;
    bool abgleich_verbunden_ = false;
    QString kennung_;      // Kennung, nach der die Kinderliste gefiltert ist
    QList<int> gemeldet_;  // schon gemeldete nicht lesbare Kinder
};
