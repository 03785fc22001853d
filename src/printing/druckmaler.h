#pragma once
// Gemeinsamer Teil der Ausgaben, die mit QPainter auf ein Gerät zeichnen (PDF, Drucker).
// Positionen kommen in 1/600 Zoll und werden auf die echte Auflösung des Geräts umgerechnet.
#include "printing/druckausgabe.h"

#include <QFont>
#include <QPainter>

class QPaintDevice;

// QFont zur Druckschrift (Ersatzschriften greifen über die Ersetzungstabelle von QFont)
QFont Druck_QFont(const Druckschrift& schrift);

class Malausgabe : public Druckausgabe
{
public:
    void text(int x, int y, const QString& text, const Druckschrift& schrift, Ausrichtung ausrichtung) override;
    int textbreite(const QString& text, const Druckschrift& schrift) const override;
    int seitenhoehe() const override;
    bool laeuft() const override { return maler_.isActive(); }

protected:
    // Beginnt das Zeichnen auf dem Gerät; false, wenn das Gerät nicht bereit ist.
    bool malen_beginnen(QPaintDevice* geraet);
    // Beendet das Zeichnen; false, wenn das Gerät einen Fehler meldet.
    bool malen_beenden();

    QPainter maler_;
    QPaintDevice* geraet_ = nullptr;

private:
    double faktor_x() const;
    double faktor_y() const;
};
