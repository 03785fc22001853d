/*
 * Converts 1/600-inch positions and widths to the real resolution of the paint device and draws
 * text with a QPainter. Subclasses call malen_beginnen with their device and malen_beenden when
 * done; in between, laeuft() is true and the scale factors use the device dpi. Without a device
 * the factors are 1, and measures fall back to the reference width and the A4 height.
 */
#include "printing/druckmaler.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <cmath>

double Malausgabe::faktor_x() const
{
    // Example: a 1200 dpi device gives factor 2, so x = 600 lands at device pixel 1200.
    return geraet_ ? geraet_->logicalDpiX() / double(Druck_Einheiten_je_Zoll) : 1.0;
}

double Malausgabe::faktor_y() const
{
    return geraet_ ? geraet_->logicalDpiY() / double(Druck_Einheiten_je_Zoll) : 1.0;
}

bool Malausgabe::malen_beginnen(QPaintDevice* geraet)
{
    geraet_ = geraet;
    if (!maler_.begin(geraet)) {
        geraet_ = nullptr;
        return false;
    }
    maler_.setPen(Qt::black);
    return true;
}

bool Malausgabe::malen_beenden()
{
    // Ending an inactive painter counts as failure; the device pointer is cleared either way.
    const bool ok = maler_.isActive() && maler_.end();
    geraet_ = nullptr;
    return ok;
}

void Malausgabe::text(int x, int y, const QString& text, const Druckschrift& schrift, Ausrichtung ausrichtung)
{
    if (!maler_.isActive() || text.isEmpty())
        return;
    const QFont f = Druck_QFont(schrift);
    maler_.setFont(f);
    const QFontMetricsF fm(f, geraet_);
    double links = x * faktor_x();
    // Right alignment subtracts the width in device pixels, so the text ends at x.
    if (ausrichtung == Ausrichtung::Rechts)
        links -= fm.horizontalAdvance(text);
    // y ist die Oberkante; QPainter schreibt auf die Grundlinie
    maler_.drawText(QPointF(links, y * faktor_y() + fm.ascent()), text);
}

int Malausgabe::textbreite(const QString& text, const Druckschrift& schrift) const
{
    if (!geraet_)
        return Druck_Bezugsbreite(text, schrift);
    const QFontMetricsF fm(Druck_QFont(schrift), geraet_);
    return int(std::lround(fm.horizontalAdvance(text) / faktor_x()));
}

int Malausgabe::seitenhoehe() const
{
    if (!geraet_)
        return Druck_A4_Hoehe;
    // Rounded down so the reported height never exceeds the device page.
    return int(std::floor(geraet_->height() / faktor_y()));
}
