/*
 * Builds a margin-free vertical pair of small arrow tool buttons and turns their clicks into one
 * signal, geklickt(bool), which is true for the upper arrow.
 */
#include "finance/pfeile.h"

#include <QToolButton>
#include <QVBoxLayout>

Pfeile::Pfeile(QWidget* eltern, const QString& name, const QString& oben_text, const QString& unten_text)
    : QWidget(eltern)
{
    setObjectName(name);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    auto knopf = [&](Qt::ArrowType pfeil, const QString& text) {
        auto* b = new QToolButton(this);
        b->setArrowType(pfeil);
        b->setAccessibleName(text);
        b->setToolTip(text);
        b->setFixedSize(18, 12);
        b->setFocusPolicy(Qt::NoFocus); // Tab springt von Feld zu Feld
        // Holding a button down repeats clicked, so a held arrow keeps stepping.
        b->setAutoRepeat(true);
        l->addWidget(b);
        return b;
    };
    oben = knopf(Qt::UpArrow, oben_text);
    unten = knopf(Qt::DownArrow, unten_text);
    // With this as the context object, the connections end when the widget is destroyed.
    connect(oben, &QToolButton::clicked, this, [this] { Q_EMIT geklickt(true); });
    connect(unten, &QToolButton::clicked, this, [this] { Q_EMIT geklickt(false); });
}
