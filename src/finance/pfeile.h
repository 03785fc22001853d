#pragma once
// Kleine Pfeiltasten neben einem Feld (oben = weiter, unten = zurück).
#include <QWidget>

class QToolButton;

class Pfeile : public QWidget
{
    Q_OBJECT
public:
    // name: objectName (z. B. "UpDown1"); oben_text/unten_text: Namen für Bildschirmleser
    Pfeile(QWidget* eltern, const QString& name, const QString& oben_text, const QString& unten_text);
    QToolButton* oben = nullptr;
    QToolButton* unten = nullptr;

Q_SIGNALS:
    // true = oberer Pfeil
    void geklickt(bool oben);
};
