#pragma once
// Kinderübersicht: alle Kinder oder die eines Alters / einer Gruppe, eine Zeile je Kind.
#include "common/fenster_basis.h"

#include <QStringList>

class QPushButton;
class Rasteransicht;
class Textraster;
struct Kindeintrag;

// Die acht Spalten einer Kinderzeile (Name, Adresse, Tel, Alter, Gruppe, ix, deakt., Foto)
// nach den Filtern; leer, wenn das Kind herausfällt. foto: liegt ein Foto im Ordner?
QStringList Kinderzeile(const Kindeintrag& kind, int alter, const QString& gruppe, bool foto);
// Druckzeile der Liste "Adressen" aus den Spalten einer Rasterzeile
QString Kinderzeile_Druck(const QStringList& spalten);

class TAdrUebersF : public Fenster
{
    Q_OBJECT
public:
    explicit TAdrUebersF(QWidget* eltern = nullptr);

    // vom Aufrufer gesetzt
    bool Sortiert = true;     // alphabetisch nach dem Zeilentext, sonst nach Nummer
    int Alter = -1;           // Altersfilter in Jahren, -1 = keiner
    QString Gruppe;           // Gruppenfilter, leer = keiner

    Rasteransicht* Grid = nullptr;
    Textraster* Raster = nullptr;
    QPushButton* BtDrucken = nullptr;
    QPushButton* EndeBt = nullptr;

public Q_SLOTS:
    void FormActivate() override;
    void GridDblClick();
    void BtDruckenClick();

private:
    void Liste_aufbauen();
    void Kopf_geklickt(int spalte);

    int sortierspalte_ = -1; // vom Benutzer per Spaltenkopf gewählt, -1 = Vorgabe
    Qt::SortOrder sortierfolge_ = Qt::AscendingOrder;
};
