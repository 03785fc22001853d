#pragma once
// Das Kinderfenster: ein Kind bearbeiten oder neu anlegen.
#include "common/fenster_basis.h"
#include "storage/saetze.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TKindF : public Fenster
{
    Q_OBJECT
public:
    explicit TKindF(QWidget* eltern = nullptr);

    // vom Aufrufer gesetzt: 0 = bestehendes Kind Nr bearbeiten, 1 = neues Kind
    int Modus = 0;
    int Nr = 0;

    QLabel *LNr, *LEintragung_am, *LAlter, *Image1;
    QLineEdit *EVorName, *ENachName;
    QLineEdit *EVorName1, *ENachName1, *EZusatz1, *EStrasse1, *ELand1, *EPLZ1, *EOrt1, *ETel1, *EEMail1;
    QLineEdit *EVorName2, *ENachName2, *EZusatz2, *EStrasse2, *ELand2, *EPLZ2, *EOrt2, *ETel2, *EEMail2;
    QLineEdit* EGebDatum;
    QPushButton *BtMail1, *BtMail2;
    QCheckBox *ChEltern2, *ChDeaktiviert, *Chanonymisiert, *ChBez1, *ChBez2, *ChBez3;
    QComboBox *ComboSex, *ComboGruppe, *ComboRisiken, *ComboKrankh, *ComboEssen;
    QComboBox *ComboAusfluege1, *ComboAusfluege2, *ComboAusfluege3;
    QPlainTextEdit* Memo;
    QPushButton *BtDeaktivierenAnonym, *BtDokumente, *BtSpeichern, *EndeBt, *BtHilfe;

    const TAdrRec& Satz() const { return satz_; }

public Q_SLOTS:
    void FormActivate() override;
    void FormClose() override;
    void BtSpeichernClick();
    void BtDeaktivierenAnonymClick();
    void BtDokumenteClick();
    void BtHilfeClick();
    void BtMail1Click();
    void BtMail2Click();
    void EVorNameExit();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Felder_fuellen();
    void Foto_laden();

    TAdrRec satz_ = TAdrRec::leer();
    bool datei_offen_ = false;
    bool gelesen_ = false; // Modus 0: der Satz wurde gelesen
};

// Schreibt eine neue Mail an die Adresse mit dem Mailprogramm des Systems.
void A_Mail_senden(const QString& adresse);
