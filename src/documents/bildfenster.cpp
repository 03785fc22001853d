/*
 * A dialog that shows one image file at its natural size inside a scroll area and sizes itself to
 * fit the image. The caller sets Dateiname before FormActivate, which reads the file, fills the
 * label or shows an error text, and then resizes the window.
 */
#include "documents/bildfenster.h"

#include "common/bausteine.h"
#include "common/meldungen.h"
#include "common/pfade.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

TBildF::TBildF(QWidget* eltern) : Fenster(eltern)
{
    setObjectName(QStringLiteral("BildF"));
    setWindowTitle(QStringLiteral("Bild"));
    setSizeGripEnabled(true);

    Image = new QLabel(this);
    Image->setObjectName(QStringLiteral("Image"));
    Image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Große Fotos passen nicht auf den Bildschirm: natürliche Größe in einer Rollfläche
    Flaeche = new QScrollArea(this);
    Flaeche->setObjectName(QStringLiteral("Flaeche"));
    Flaeche->setWidget(Image);
    // Not resizable, so the label keeps the image's own size and scroll bars appear when it is
    // larger than the area.
    Flaeche->setWidgetResizable(false);
    Flaeche->setAlignment(Qt::AlignCenter);

    EndeBt = Knopf(this, QStringLiteral("EndeBt"), QStringLiteral("&Schließen"));
    EndeBt->setDefault(true);

    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    unten->addWidget(EndeBt);
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(20, 20, 20, 20);
    haupt->addWidget(Flaeche, 1);
    haupt->addLayout(unten);

    connect(EndeBt, &QPushButton::clicked, this, &QDialog::reject);
}

void TBildF::FormActivate()
{
    setWindowTitle(Dateiname);
    QImageReader leser(Pfad_intern(Dateiname));
    leser.setAutoTransform(true); // Hochformat-Fotos stehen richtig
    const QImage bild = leser.read();
    if (bild.isNull()) {
        Image->setText(QStringLiteral("Das Bild kann nicht angezeigt werden."));
        A_Fehler(QStringLiteral("Das Bild ") + Pfad_anzeigen(Dateiname) + QStringLiteral(" kann nicht angezeigt werden."));
    } else {
        Image->setPixmap(QPixmap::fromImage(bild));
        Image->setAccessibleName(Dateiname);
    }
    // Needed because the scroll area does not resize the label; without it the label would keep
    // its earlier size.
    Image->adjustSize();

    // Fenster so groß wie das Bild, höchstens so groß wie der Bildschirm
    QSize gewuenscht = Image->size() + QSize(2 * Flaeche->frameWidth() + 44, 2 * Flaeche->frameWidth() + 44);
    // Example: an 800 x 600 image, frame width 1 and a 30 px button give a width of 800 + 46 = 846
    // and a height of 600 + 46 + 40 = 686. Then the 90 % screen limit and the 320 x 200 minimum
    // apply.
    gewuenscht.rheight() += EndeBt->sizeHint().height() + 10;
    // Falls back to the primary screen while the dialog has no screen of its own.
    if (const QScreen* schirm = screen() ? screen() : QGuiApplication::primaryScreen())
        gewuenscht = gewuenscht.boundedTo(schirm->availableGeometry().size() * 0.9);
    resize(gewuenscht.expandedTo(QSize(320, 200)));
}
