#pragma once
// Vorlagenfenster: Einnahmen-Vorlagen (vor.dat, Modus 1) oder Ausgaben-Vorlagen (vor2.dat, Modus 0).
#include "common/fenster_basis.h"
#include "storage/saetze.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class TVorlageF : public Fenster
{
    Q_OBJECT
public:
    explicit TVorlageF(QWidget* eltern = nullptr);

    // vom Aufrufer gesetzt: 1 = Einnahmen (vor.dat), 0 = Ausgaben (vor2.dat)
    int Modus = 1;
    // Nach dem Schließen: Index der zuletzt gezeigten oder gespeicherten Vorlage; -1, wenn keine
    // gezeigt wurde, nach "Menue leeren" und nach einem Löschen (die Nummern verschieben sich)
    int Vorlage_Index = -1;

    QListWidget* VorlListe = nullptr;
    QLabel* LTitel = nullptr;
    QLineEdit* EKurztext = nullptr;
    QPlainTextEdit* TitelMemo = nullptr;
    QPlainTextEdit* InhaltMemo = nullptr;
    QPlainTextEdit* MInhalt = nullptr;
    QLabel* LPreis = nullptr;
    QLineEdit* EPreis = nullptr;
    QRadioButton *RB19, *RB16, *RB7, *RB5, *RB0;
    QLabel* LRubrik = nullptr;
    QComboBox* Combo = nullptr;
    QLabel* LabelN = nullptr;
    QPushButton *OKBt, *BtLeeren, *BtLoeschen, *EndeBt;

public Q_SLOTS:
    void FormActivate() override;
    void FormClose() override;
    void VorlListeClick();
    void OKBtClick();
    void BtLeerenClick();
    void BtLoeschenClick();
    void EndeBtClick();
    void reject() override;

private:
    void Liste_fuellen();
    void Vorlage_zeigen(int index);
    bool Felder_uebernehmen();
    void Satz_waehlen(double satz);

    QButtonGroup* saetze_ = nullptr;
    TVorlRec satz_ = TVorlRec::leer();
    bool offen_ = false;
};
