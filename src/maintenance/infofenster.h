/*
 * Declares the two display dialogs on the Fenster base. Their widget pointers are public and stay
 * null until the constructor creates them. FormActivate refills the contents, so it must run after
 * construction.
 */
#pragma once
// Info (Satzzahlen, Programm- und Datenversion) und Konfiguration (Arbeitsordner, Drucker,
// Modus): zwei Fenster, die nur anzeigen.
#include "common/fenster_basis.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

class TInfoF : public Fenster
{
    Q_OBJECT
public:
    explicit TInfoF(QWidget* eltern = nullptr);

    // Nine-row, two-column table of counts; column 0 holds the label and column 1 the number.
    QTableWidget* Grid = nullptr;
    QLabel* PanelVersionProg = nullptr;
    QLabel* PanelVersionDaten = nullptr;
    QPushButton* EndeBt = nullptr;

public Q_SLOTS:
    void FormActivate() override;

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
};

class TKonfigurationF : public Fenster
{
    Q_OBJECT
public:
    explicit TKonfigurationF(QWidget* eltern = nullptr);

    QLabel* LDir = nullptr;
    QLabel* LDrucker = nullptr;
    QCheckBox* ChPDFCreator = nullptr;
    QLabel* LStatus1 = nullptr;
    QLabel* LStatus = nullptr;
    QPushButton* EndeBt = nullptr;

public Q_SLOTS:
    void FormActivate() override;
};
