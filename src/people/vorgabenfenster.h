#pragma once
// Vorgaben Programm: die Textlisten Risiken, Krankheiten und Essen, die Farben der
// Tagesseiten und der Weg zur Farbschablone des Kalenders.
#include "common/fenster_basis.h"

class QPlainTextEdit;
class QPushButton;

class TVorgabenProgrammF : public Fenster
{
    Q_OBJECT
public:
    explicit TVorgabenProgrammF(QWidget* eltern = nullptr);

    QPlainTextEdit* MemoR = nullptr;
    QPlainTextEdit* MemoK = nullptr;
    QPlainTextEdit* MemoE = nullptr;
    QPushButton* BtFarbschablone = nullptr;
    QPushButton* BtSpeichern1 = nullptr;
    QPushButton* EndeBt = nullptr;

public Q_SLOTS:
    void FormActivate() override;
    void BtSpeichernClick();
    void BtFarbschabloneClick();
};
