#pragma once
// Hauptfenster: Suche und Öffnen der Kinder, Zugang zu allen anderen Fenstern.
// Beim ersten Zeigen läuft der Programmstart (FormActivate).
#include <QDialog>

class QLineEdit;
class QPushButton;

class TKinderF : public QDialog
{
    Q_OBJECT
public:
    explicit TKinderF(QWidget* eltern = nullptr);

    QLineEdit* AnwName = nullptr;
    QPushButton* EndeBt = nullptr;

    // Start beim ersten Zeigen auslösen (Tests schalten das ab und rufen FormActivate selbst)
    bool StartBeimZeigen = true;

    // true, sobald der Start vollständig durchlaufen ist (Anmeldung eingeschlossen)
    bool gestartet() const { return gestartet_; }

public Q_SLOTS:
    // Einzelinstanz-Schutz; beendet das Programm, wenn es schon läuft.
    void FormCreate();
    // Programmstart beim ersten Aktivieren; spätere Aufrufe tun nichts.
    void FormActivate();
    void FormKeyUp() {}

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    bool aktiviert_ = false;
    bool gestartet_ = false;
};
