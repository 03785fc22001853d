/*
 * Declares a finance window derived from Fenster that exposes its push buttons as public members
 * and has one click slot for each button except EndeBt, plus overrides of FormActivate and
 * FormClose.
 */
#pragma once
// Finanzfenster: Einstieg in Einnahmen und Ausgaben, hält die Sperre fin.def.
#include "common/fenster_basis.h"

class QPushButton;

class TEinnahmen_AusgabenF : public Fenster
{
    Q_OBJECT
public:
    explicit TEinnahmen_AusgabenF(QWidget* eltern = nullptr);

    QPushButton *BtAufUeber19, *BtAufUeber7, *BtAufUeber16, *BtAufUeber5, *BtAufUeber0;
    QPushButton *BtAlle, *BtOffene, *BtVorlagen;
    QPushButton *BtAusgaben19, *BtAusgaben7, *BtAusgaben16, *BtAusgaben5, *BtAusgaben0;
    QPushButton *BtAlleAusg, *BtVorlagenAusg;
    QPushButton *BtHilfe, *EndeBt;

    // Read-only access to gesperrt_; only members of the class can change the flag.
    bool Gesperrt() const { return gesperrt_; }

public Q_SLOTS:
    void FormActivate() override;
    void FormClose() override;
    void BtAufUeber19Click();
    void BtAufUeber7Click();
    void BtAufUeber16Click();
    void BtAufUeber5Click();
    void BtAufUeber0Click();
    void BtAlleClick();
    void BtOffeneClick();
    void BtAusgaben19Click();
    void BtAusgaben7Click();
    void BtAusgaben16Click();
    void BtAusgaben5Click();
    void BtAusgaben0Click();
    void BtAlleAusgClick();
    void BtVorlagenClick();
    void BtVorlagenAusgClick();
    void BtHilfeClick();

private:
    void Ausgaben_zeigen(int satz);
    void Einnahmen_zeigen(int satz);
    void Finanzdateien_schliessen();
    // Starts as false when the window is constructed.
    bool gesperrt_ = false;
};
