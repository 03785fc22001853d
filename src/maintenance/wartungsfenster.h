/*
 * Declares the maintenance dialog: the constructor creates the public widget pointers, the slots
 * handle the buttons, and only the friend Wartung_laeuft writes laeuft_, which reject checks
 * before closing.
 */
#pragma once
// Systemwartung: Teil- und Komplettsicherung auf einen Wechseldatenträger, Rückspeichern,
// Aufruf der Daten-Rekonstruktion.
#include "common/fenster_basis.h"

class QFrame;
class QLabel;
class QPushButton;

class TWartungF : public Fenster
{
    Q_OBJECT
public:
    explicit TWartungF(QWidget* eltern = nullptr);

    // These stay null until the constructor has built the layout.
    QLabel* Label2 = nullptr;
    QPushButton* BtSicherungTeil = nullptr;
    QPushButton* BtSicherungOrdner = nullptr;
    QLabel* PStatus = nullptr;
    QPushButton* BtHilfeSich = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* BtRuecksp = nullptr;
    QLabel* PStatusR = nullptr;
    QPushButton* BtReko = nullptr;
    QPushButton* BtHilfeReko = nullptr;
    QPushButton* EndeBt = nullptr;

public Q_SLOTS:
    void FormActivate() override;
    void BtSicherungTeilClick();
    void BtSicherungOrdnerClick();
    void BtRueckspClick();
    void BtRekoClick();
    void BtHilfeSichClick();
    void BtHilfeRekoClick();

    // Während einer Sicherung lässt sich das Fenster nicht schließen.
    void reject() override;

private:
    friend class Wartung_laeuft;
    void zeigen(QLabel* feld, const QString& text);
    // True only while a Wartung_laeuft object exists during a backup or restore handler.
    bool laeuft_ = false;
};
