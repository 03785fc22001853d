#pragma once
// Anwenderdaten: Adresse der Kita bzw. des Inhabers, Bankverbindung, Steuernummern und die
// beiden Passwörter (Admin, User). Einziger Satz der Datei anw.dat.
#include "common/fenster_basis.h"
#include "storage/saetze.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

class TAnwenderdatenF : public Fenster
{
    Q_OBJECT
public:
    explicit TAnwenderdatenF(QWidget* eltern = nullptr);

    QLineEdit *EName = nullptr, *EZusatz = nullptr, *EStrasse = nullptr, *ELand = nullptr, *EPLZ = nullptr,
              *EOrt = nullptr, *ETel1 = nullptr, *ETel2 = nullptr, *EEMail = nullptr;
    QLineEdit *EBank = nullptr, *EKontoinhaber = nullptr, *EIban = nullptr;
    QLineEdit *EUstID = nullptr, *ESteuerNr = nullptr;
    // Ein gespeichertes Passwort lässt sich nicht zurücklesen (es liegt nur als Hash vor):
    // das Feld bleibt leer ("unverändert"); leer gelassen bleibt das Passwort, wie es ist,
    // ein Haken daneben entfernt es.
    QLineEdit *EPW1 = nullptr, *EPW2 = nullptr;
    QCheckBox *ChPW1Entfernen = nullptr, *ChPW2Entfernen = nullptr;
    QPushButton *OKBt = nullptr, *EndeBt = nullptr, *BtHilfeLogin = nullptr;

public Q_SLOTS:
    void FormActivate() override;
    void OKBtClick();
    void FormClose() override;
    void BtHilfeLoginClick();

private:
    void Felder_fuellen();
    // Fragt das neue Passwort ein zweites Mal ab; false, wenn die Eingaben nicht gleich sind.
    static bool Bestaetigt(const QString& titel, const QString& neu);

    TAnwRec satz_ = TAnwRec::leer();
    bool datei_offen_ = false;
};
