#pragma once
// Bildansicht: ein Foto oder Scan (JPG, PNG) in natürlicher Größe.
#include "common/fenster_basis.h"

class QLabel;
class QPushButton;
class QScrollArea;

class TBildF : public Fenster
{
    Q_OBJECT
public:
    explicit TBildF(QWidget* eltern = nullptr);

    // vom Aufrufer gesetzt: Bilddatei (wie in der Dokumentliste, "\" oder "/")
    QString Dateiname;

    QLabel* Image;
    QScrollArea* Flaeche;
    QPushButton* EndeBt;

public Q_SLOTS:
    void FormActivate() override;
};
