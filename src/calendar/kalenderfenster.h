#pragma once
// Monatsfenster: Monatskalender, Liste aller Tagesseiten, Volltextsuche; öffnet den Tagesplaner,
// solange kein anderer den Kalender bearbeitet (kal.def).
#include "common/fenster_basis.h"

class QCalendarWidget;
class QLineEdit;
class QListWidget;
class QPushButton;

class TKalenderF : public Fenster
{
    Q_OBJECT
public:
    explicit TKalenderF(QWidget* eltern = nullptr);

    QCalendarWidget* Calendar1 = nullptr;
    QListWidget* ListBox = nullptr;
    QLineEdit* ESuchen = nullptr;
    QPushButton* BtSuchen = nullptr;
    QListWidget* Suchliste = nullptr;
    QPushButton* BtHilfe = nullptr;
    QPushButton* EndeBt = nullptr;

public Q_SLOTS:
    void FormActivate() override;
    void Calendar1DblClick();
    void ListBoxDblClick();
    void SuchlisteDblClick();
    void BtSuchenClick();
    void BtHilfeClick();

private:
    void Seitenliste_fuellen();
    // Öffnet den Tagesplaner für datum; false, wenn kal.def das verbietet.
    bool Tag_oeffnen(int datum);
};

// Öffnet den Tagesplaner für datum modal (ohne Markentest: den macht der Aufrufer oder
// der Planer selbst beim Sperren).
void Tagesplaner_zeigen(QWidget* eltern, int datum);
