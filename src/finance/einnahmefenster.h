#pragma once
// Einnahmefenster: eine Einnahme (Rechnung an die Familie eines Kindes) anlegen oder ändern,
// mit Kindersuche, Vorlagen, Mahnstufe und den Summen ihrer Leistungszeilen.
#include "common/fenster_basis.h"
#include "storage/saetze.h"

#include <QList>
#include <QPair>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class TEinnahmeF : public Fenster
{
    Q_OBJECT
public:
    explicit TEinnahmeF(QWidget* eltern = nullptr);

    // vom Aufrufer gesetzt: neue Einnahme, Steuersatz (bei -1/-99 gilt der des Eintrags) und
    // Index des Eintrags in auf.dat. Nach dem Schließen: Index -1 = mit "Ende" verlassen.
    bool Neu = true;
    int Satz = 19;
    int Index = -1;

    QLineEdit* EAdrNr = nullptr;
    QPushButton* BtKunde = nullptr;
    QLineEdit* EName = nullptr;
    QPushButton *LeerBt, *BtTrans;
    QListWidget* AListe = nullptr;
    QLineEdit *EZusatz, *EStr, *ELand, *EPLZ, *EOrt;
    QRadioButton *RBRechn, *RBMahn, *RBLMahn;
    QPlainTextEdit *MTitel, *MInhalt;
    QLineEdit *EReNr, *EDatum, *EDatumAbw;
    QPushButton* BtHeute = nullptr;
    QLabel* LZahlungsFrist = nullptr;
    QCheckBox* ChKeineFrist = nullptr;
    QListWidget* LeistListe = nullptr;
    QLabel* LLeistZeiger = nullptr;
    QPushButton* NeuBt = nullptr;
    QLabel *LNetto, *LMwSt, *LBrutto;
    QLineEdit* EBezDatum = nullptr;
    QPushButton* BtBezHeute = nullptr;
    QCheckBox *ChStorniert, *ChDeaktiviert;
    QPushButton* BtDeaktivieren = nullptr;
    QCheckBox* ChAusgabenposten = nullptr;
    QListWidget* VorlListe = nullptr;
    QLabel *PMwSt, *LNr;
    QPushButton *OKBt, *EndeBt, *BtDrucken;

    // Arbeitskopie des Eintrags; der Leistungseditor ändert darin den Kettenanfang und schreibt
    // sie selbst zurück
    AufSatz& Eintrag() { return satz_; }
    const AufSatz& Eintrag() const { return satz_; }
    // Summen des letzten Gangs durch die Leistungen; Summen_ganz() = false, wenn die Kette
    // nicht ganz gelesen werden konnte (dann zeigen die Summenfelder "?")
    double Netto() const { return netto_; }
    double Brutto() const { return brutto_; }
    bool Summen_ganz() const { return summen_ganz_; }

    // Speichert den Eintrag, ohne das Fenster zu schließen (auch erster Schritt vor dem
    // Leistungseditor und vor dem Druck). false, wenn nichts geschrieben wurde (gemeldet oder
    // Feld markiert).
    bool Speichern();

public Q_SLOTS:
    void FormActivate() override;
    void FormClose() override;
    void OKBtClick();
    void EndeBtClick();
    void reject() override;
    void ENameChange();
    void AListeDblClick();
    void LeerBtClick();
    void BtTransClick();
    void BtKundeClick();
    void RBRechnClick();
    void RBMahnClick();
    void BtHeuteClick();
    void BtBezHeuteClick();
    void ChKeineFristClick();
    void BtDeaktivierenClick();
    void NeuBtClick();
    void LeistListeDblClick();
    void VorlListeDblClick();
    void BtDruckenClick();

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void Laden();
    void Vorlagen_fuellen();
    void Neu_ReNr();
    void Leistungen_zeigen();
    void Editor_oeffnen(int vorlagenposition, int listenposition);
    void Schreibsperre();

    AufSatz satz_ = AufSatz::leer();
    double netto_ = 0;
    double brutto_ = 0;
    bool summen_ganz_ = true;
    bool offen_ = false;    // auf.dat offen
    bool schreibbar_ = false; // geöffnet und gelesen: nur dann darf gespeichert werden
    // Kinder für die Suche, beim ersten Tippen einmal gelesen: Nummer und "VorName NachName"
    QList<QPair<int, QString>> kinder_;
    bool kinder_gelesen_ = false;
};
