#pragma once
// Der Texteditor: Briefe und Aushänge als RTF. Dokumentmodus (aus der Dokumentliste eines
// Kindes, genau eine Datei 00012\005.rtf) oder freier Modus (aus dem Hauptfenster, beliebige
// Dateien, Vorlagen im Ordner texte).
#include "common/fenster_basis.h"

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;
class QTextEdit;
class QToolButton;

class TEditorF : public Fenster
{
    Q_OBJECT
public:
    explicit TEditorF(QWidget* eltern = nullptr);

    // vom Aufrufer gesetzt: Kind (0 = freier Modus) und Index des Dokuments
    int KindNr = 0;
    int Index = 0;
    // vom Aufrufer gesetzt (neuer Eintrag der Liste); beim Öffnen: die Datei gab es noch nicht
    bool Neu = false;

    // Datei, die bearbeitet wird (Dokumentmodus: Kindordner + Nummer + ".rtf")
    QString Dateiname;
    bool AusDokumentliste = false;

    QMenuBar* Menue;
    QMenu* MenuItemDatei;
    QAction *MenuItemOpen, *MenuItemSave, *MenuItemPrint;
    QTextEdit* RichMemo;
    QToolButton *ToolButtonOpen, *ToolButtonSave, *ToolButtonPrint;
    QToolButton *ToolButtonLinks, *ToolButtonMittig, *ToolButtonRechts, *ToolButtonModif;
    QPushButton *BtHilfe, *BtEnde;

    // Ergebnis für den Aufrufer: gespeichert (OK) oder nicht (Abbrechen)
    bool Gespeichert() const { return gespeichert_; }

    // Lädt eine Datei: RTF, wenn sie mit "{\rtf1\ansi" beginnt, sonst als Textzeilen.
    void Datei_laden(const QString& name);

public Q_SLOTS:
    void FormActivate() override;
    void FormClose() override;
    void BtEndeClick();
    void BtHilfeClick();
    void RichMemoKeyPress();
    void ToolButtonOpenClick();
    void ToolButtonSaveClick();
    void ToolButtonPrintClick();
    void ToolButtonLinksClick();
    void ToolButtonMittigClick();
    void ToolButtonRechtsClick();

protected:
    void done(int ergebnis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Marke_zeigen();
    void Ausrichten(Qt::Alignment ausrichtung);

    bool gespeichert_ = false;
};
