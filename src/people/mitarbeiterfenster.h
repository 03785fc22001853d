/*
 * Declares the employee list, whose rows open a TMitarbeiterF in edit mode, and that editor, which
 * adds three bank fields to the shared address form and record handling of AdressFenster.
 */
#pragma once
// Mitarbeiter: Übersicht aller Einträge von mit.dat und das Fenster für einen Eintrag.
#include "people/adressfenster.h"

class TMitarbeiterUebersF : public AdressUebersicht
{
    Q_OBJECT
public:
    explicit TMitarbeiterUebersF(QWidget* eltern = nullptr);

protected:
    QStringList Spalten(const QByteArray& satz) const override;
    void Eintrag_oeffnen(int index) override;
};

class TMitarbeiterF : public AdressFenster
{
    Q_OBJECT
public:
    explicit TMitarbeiterF(QWidget* eltern = nullptr);

    QLineEdit *EKontoinhaber = nullptr, *EBank = nullptr, *EIban = nullptr;

protected:
    void Satz_leeren() override;
    void Felder_fuellen() override;
    bool Felder_uebernehmen() override;
};
