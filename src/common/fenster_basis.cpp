#include "common/fenster_basis.h"
#include "common/extern.h"

Fenster::Fenster(QWidget* eltern) : QDialog(eltern)
{
    // Kein Hilfe-Fragezeichen in der Titelleiste; Hilfe gibt es über den Knopf
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void Fenster::aktivieren()
{
    if (aktiviert_)
        return;
    aktiviert_ = true;
    FormActivate();
}

void Fenster::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    aktivieren();
}

void Fenster::done(int ergebnis)
{
    if (!geschlossen_) {
        geschlossen_ = true;
        FormClose();
    }
    QDialog::done(ergebnis);
}

void Fenster::Hilfe_zeigen(const QString& seite)
{
    A_Im_Browser_oeffnen(Hilfeseite_Adresse(seite));
}
