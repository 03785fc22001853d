#pragma once
// Grundlage aller modalen Fenster: FormActivate beim ersten Zeigen, FormClose bei jedem
// Schließen (Knopf, Escape, Schließfeld), Hilfeseite.
#include <QDialog>

class Fenster : public QDialog
{
    Q_OBJECT
public:
    explicit Fenster(QWidget* eltern = nullptr);

    // Führt FormActivate genau einmal aus (beim ersten Zeigen oder für Tests von Hand).
    void aktivieren();
    bool aktiviert() const { return aktiviert_; }
    bool geschlossen() const { return geschlossen_; }

public Q_SLOTS:
    virtual void FormActivate() {}
    virtual void FormClose() {}

protected:
    void showEvent(QShowEvent* ereignis) override;
    void done(int ergebnis) override;
    // Öffnet eine Seite des Ordners hilfe im Browser.
    static void Hilfe_zeigen(const QString& seite);

private:
    bool aktiviert_ = false;
    bool geschlossen_ = false;
};
