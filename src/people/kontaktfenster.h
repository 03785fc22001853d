#pragma once
// Kontaktadressen: Übersicht aller Einträge von kon.dat und das Fenster für einen Eintrag.
#include "people/adressfenster.h"

class TKontUebersF : public AdressUebersicht
{
    Q_OBJECT
public:
    explicit TKontUebersF(QWidget* eltern = nullptr);

protected:
    QStringList Spalten(const QByteArray& satz) const override;
    void Eintrag_oeffnen(int index) override;
};

class TKontaktF : public AdressFenster
{
    Q_OBJECT
public:
    explicit TKontaktF(QWidget* eltern = nullptr);

protected:
    void Satz_leeren() override;
    void Felder_fuellen() override;
    bool Felder_uebernehmen() override;
};
