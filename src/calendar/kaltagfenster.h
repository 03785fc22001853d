#pragma once
// Tagesplaner: eine Tagesseite aus kal.dat in 48 Viertelstunden (7:00–18:45) und sechs Spalten,
// gefärbt nach der Farbschablone ihres Wochentags; Blättern mit zwei Pfeilknöpfen, Speichern
// nur über "Speichern". Solange das Fenster offen ist, hält es die Marke kal.def.
#include "common/fenster_basis.h"
#include "storage/saetze.h"

class QLabel;
class QPainter;
class QPushButton;
class QRect;
class QTableWidget;
class QToolButton;
class Kal_Zellmaler;

class TKalTagF : public Fenster
{
    Q_OBJECT
public:
    explicit TKalTagF(QWidget* eltern = nullptr);

    // vom Aufrufer gesetzt: Datum der Seite (JJJJMMTT)
    int Datum = 0;

    // Zeilen 1–48 und Spalten 1–6 der Seite liegen im Raster bei Zeile − 1, Spalte − 1;
    // die Zeiten stehen im Zeilenkopf (Spalte 0), Zeile 0 ist der leere Spaltenkopf.
    QTableWidget* Grid = nullptr;
    QToolButton* ArrowLeft = nullptr;
    QToolButton* ArrowRight = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* OKBt = nullptr;
    QPushButton* BtHilfe = nullptr;
    QPushButton* EndeBt = nullptr;

    // Text einer Zelle (Spalte 1–6, Zeile 1–48) im Raster
    QString Zelle(int spalte, int zeile) const;
    void Zelle_setzen(int spalte, int zeile, const QString& text);
    const TKalRec& Seite() const { return seite_; }
    const TKalRec& Schablone() const { return schablone_; }

    // Färbt eine Zelle (Spalte ≥ 1, Zeile ≥ 1) nach der Schablone, über ihrer normalen Darstellung.
    void GridDrawCell(QPainter* maler, const QRect& rechteck, int spalte, int zeile) const;

public Q_SLOTS:
    void FormActivate() override;
    void FormClose() override;
    void OKBtClick();
    void ArrowLeftClick();
    void ArrowRightClick();
    void BtHilfeClick();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Seite_zeigen();
    void Raster_einrichten();
    void Spalten_einrichten();
    void Bearbeiten_beenden(bool uebernehmen);
    void Bearbeiten_beginnen();
    void Speichern_sperren();

    TKalRec seite_ = TKalRec::leer();
    TKalRec schablone_ = TKalRec::leer();
    Kal_Zellmaler* maler_ = nullptr;
    bool datei_offen_ = false;
    bool gesperrt_ = false;
    bool speichern_aus_ = false;
};
