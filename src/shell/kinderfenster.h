#pragma once
// Hauptfenster: Suche und Öffnen der Kinder, Zugang zu allen anderen Fenstern, Datum,
// Kalenderliste, Zähler und Sperranzeigen. Beim ersten Zeigen läuft der Programmstart.
#include "storage/einstellungen.h" // Hersteller_Webadresse (früher hier)

#include <QDialog>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTimer;

class TKinderF : public QDialog
{
    Q_OBJECT
public:
    explicit TKinderF(QWidget* eltern = nullptr);

    // Start beim ersten Zeigen auslösen (Tests schalten das ab und rufen FormActivate selbst)
    bool StartBeimZeigen = true;
    // true, sobald der Start vollständig durchlaufen ist (Anmeldung eingeschlossen)
    bool gestartet() const { return gestartet_; }

    // Kinder (Adressen)
    QLineEdit* AnwName;
    QPushButton* SuchenBt;
    QListWidget* AListe;
    QLineEdit* AnwNr;
    QPushButton *AendernBt, *BtNeu, *BtAlleKinder;
    QRadioButton *RBSortiert, *RBnumerisch;
    QLineEdit* EUebersnachAlter;
    QComboBox* ComboGruppe;
    // Gruppen, Kontakte, Mitarbeiter, Finanzen
    QPushButton *BtAlleGruppen, *BtGruppeNeu, *BtAlleKontakte, *BtKontakteNeu;
    QPushButton *BtMitarbeiterUebers, *BtMitarbeiterNeu, *BtEinnAusg;
    // Zeitverwaltung
    QPushButton *BtKalender, *BtHeute, *BtAusfluegePlanung, *BtAusfluege;
    QListWidget* ListBoxKal;
    QPushButton* BtEditor;
    QLabel *LDatum, *Image;
    // Zähler und Datentest
    QLabel *LAdrSaetze, *LAdrSaetzeAktiv, *LAdrSaetzeInaktiv;
    QLabel *LAufSaetze, *LAufSaetzeAktiv, *LAufSaetzeInaktiv;
    QLabel *LLeistSaetze, *LLeistSaetzeAktiv, *LLeistSaetzeInaktiv, *LLeistSaetzeAktiv2;
    QPushButton* BtDatentest;
    QLabel* LTestergebnisFarbe;
    // Sperranzeigen
    QLabel *LOpenAdr1, *LOpenGru1, *LOpenKon1, *LOpenMit1, *LOpenKal1, *LOpenFin;
    QPushButton *BtHilfe, *EndeBt;
    // Menü
    QMenuBar* Menue;
    QAction *MenuItemAnwender, *MenuItem7, *MenuItemWartung, *MenuItemKonfig, *MenuItemEntsperr;
    QAction *MenuItemRekonstruktion, *MenuItemZw, *MenuItemUpdate, *MenuItemExportCSVAlle;
    QAction *MenuItemExportCSVGruppe, *MenuItemHilfe, *MenuItemHilfeOnline, *MenuItemUeberMH;

public Q_SLOTS:
    void FormCreate();
    void FormActivate();
    void FormMouseMove();
    void FormKeyUp() {}
    void AnwNameChange();
    void SuchenBtClick();
    void AListeDblClick();
    void AendernBtClick();
    void BtNeuClick();
    void BtAlleKinderClick();
    void BtAlleGruppenClick();
    void BtGruppeNeuClick();
    void BtAlleKontakteClick();
    void BtKontakteNeuClick();
    void BtMitarbeiterUebersClick();
    void BtMitarbeiterNeuClick();
    void BtEinnAusgClick();
    void BtKalenderClick();
    void BtHeuteClick();
    void ListBoxKalDblClick();
    void BtAusfluegeClick();
    void BtAusfluegePlanungClick();
    void BtEditorClick();
    void BtDatentestClick();
    void BtHilfeClick();
    void MenuItemAnwenderClick();
    void MenuItem7Click();
    void MenuItemWartungClick();
    void MenuItemKonfigClick();
    void MenuItemEntsperrClick();
    void MenuItemZwClick();
    void MenuItemUpdateClick();
    void MenuItemExportClick();
    void MenuItemExportGrClick();
    void MenuItemHilfeClick();
    void MenuItemHilfeOnlineClick();
    void MenuItemUeberMHClick();

protected:
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Aufbauen();
    void Startfuellung();
    void Kind_oeffnen();
    void Suchen();
    void Treffer_zeigen();
    void Fokus_Name();
    // Datentest mit Anzeige der Zähler und der Ergebnislampe (Start und "Datentest")
    void Datentest_anzeigen();

    bool aktiviert_ = false;
    bool gestartet_ = false;
    // Tipppause: danach wird das Kinderverzeichnis abgeglichen (das Tippen selbst liest nie)
    QTimer* tipppause_ = nullptr;
    // Zuletzt gesuchter Text in Großbuchstaben; nach einem Abgleich mit Änderungen wird
    // die Trefferliste damit neu gefiltert
    QString gesucht_;
    bool hat_gesucht_ = false;
};

