#pragma once
// Leistungseditor: die Kette der Leistungszeilen der Einnahme, die das Einnahmefenster offen
// hat, bearbeiten (zufügen, zwischenfügen, ändern, löschen), Vorlagen anwenden, Preise aus der
// Zwischenablage und brutto zu netto. Jede Änderung steht sofort in lst.dat (und, bei neuem
// Kettenanfang, im Eintrag in auf.dat).
#include "common/fenster_basis.h"
#include "storage/saetze.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

class TAuftragsleistungF : public Fenster
{
    Q_OBJECT
public:
    explicit TAuftragsleistungF(QWidget* eltern = nullptr);

    // vom Aufrufer gesetzt: der Eintrag des Einnahmefensters (dessen Arbeitskopie; der Editor
    // schreibt einen neuen Kettenanfang hinein und in auf.dat), sein Index und Steuersatz,
    // vorzuwählende Vorlage und Zeile (-1 = keine; Zeile -1: die Liste wird nicht gefüllt)
    AufSatz* Eintrag = nullptr;
    int EintragIndex = -1;
    int Satz = 19;
    int Vorlagenposition = -1;
    int Listenposition = -1;

    QTableWidget* Grid = nullptr;
    QPlainTextEdit* MInhalt = nullptr;
    QLineEdit *EPreis, *EPreisBrutto;
    QPushButton *BtClipBrutto, *BtBruttoNetto, *BtDatum;
    QPushButton *BtZufuegen, *BtZwfuegen, *BtAendern, *BtLoeschen;
    QLabel* LabelN = nullptr;
    QListWidget* VorlListe = nullptr;
    QPushButton *BtVorlagen, *EndeBt;

    // Arbeitskopie der zuletzt gezeigten oder übernommenen Zeile
    const Leist& Zeile() const { return zeile_; }

public Q_SLOTS:
    void FormActivate() override;
    void FormClose() override;
    void GridDblClick();
    void BtZufuegenClick();
    void BtZwfuegenClick();
    void BtAendernClick();
    void BtLoeschenClick();
    void BtClipBruttoClick();
    void BtDatumClick();
    void BtBruttoNettoClick();
    void VorlListeDblClick();
    void BtVorlagenClick();

private:
    bool Grid_fuellen();
    void Vorlagen_fuellen();
    void Vorlage_anwenden(int index);
    bool Felder_uebernehmen();
    // Gewählte Zeile: Zeilennummer im Raster, Index in lst.dat, Index der Zeile davor (oder
    // Leist_Am_Kopf); false nach "Nichts angewählt!"
    bool Auswahl(int& reihe, int& index, int& davor);
    // Stimmt die Auswahl noch mit der Kette auf der Platte überein? Sonst Meldung, Neuladen.
    bool Auswahl_aktuell(int reihe, int index);
    bool Schreibbar() const;

    Leist zeile_ = Leist::leer();
    bool offen_ = false;
};

// Preis aus der Zwischenablage: Leerzeichen und Steuerzeichen am Rand weg, erster "." wird ","
QString Preis_aus_Zwischenablage(const QString& text);
// "zu Netto >": Bruttotext (Komma als Dezimalzeichen) durch 1,19 geteilt, auf Cent, "100,00"
QString Brutto_zu_Netto_Text(const QString& brutto);
