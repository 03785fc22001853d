/*
 * Declares the dialog for one expense entry. The caller sets Neu and Index before showing it;
 * after a successful save Satz() returns the record as written, Index holds its position and Neu
 * is false. Widgets are public members created by the constructor; satz_ holds the loaded record
 * that saving starts from, saetze_ groups the rate buttons, and offen_ tells whether auf.dat is
 * open.
 */
#pragma once
// Ausgabenfenster: eine Ausgabe (Lieferantenrechnung) anlegen oder ändern.
#include "common/fenster_basis.h"
#include "storage/saetze.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class Pfeile;

class TAusgabenposten2F : public Fenster
{
    Q_OBJECT
public:
    explicit TAusgabenposten2F(QWidget* eltern = nullptr);

    // vom Aufrufer gesetzt: neue Ausgabe oder Index des Eintrags in auf.dat
    bool Neu = true;
    int Index = -1;

    QLabel* LabelN = nullptr;
    QLineEdit *EName, *EZusatz, *EStr, *EPLZ, *EOrt;
    QPlainTextEdit *MTitel, *MInhalt;
    QLineEdit* EBruttoPreis = nullptr;
    QPushButton* BtClipb = nullptr;
    QLabel *LMwSt, *LNettoPreis;
    QRadioButton *RB19, *RB7, *RB0;
    QLineEdit* EDatum = nullptr;
    QPushButton* BtHeute = nullptr;
    Pfeile* UpDown1 = nullptr;
    QComboBox* Combo = nullptr;
    QListWidget* VorlListe = nullptr;
    QCheckBox *ChAusgabenposten, *ChDeaktiviert;
    QPushButton *BtDeaktivieren, *BtSpeichern, *EndeBt;

    const AufSatz& Satz() const { return satz_; }

public Q_SLOTS:
    void FormActivate() override;
    void FormClose() override;
    void BtSpeichernClick();
    void BtClipbClick();
    void BtHeuteClick();
    void UpDown1Click(bool oben);
    void VorlListeDblClick();
    void BtDeaktivierenClick();
    void EndeBtClick();

private:
    void Laden();
    AufSatz satz_ = AufSatz::leer();
    QButtonGroup* saetze_ = nullptr;
    bool offen_ = false;
};
