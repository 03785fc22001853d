#pragma once
// Grundlage aller modalen Fenster: FormActivate beim ersten Zeigen, FormClose bei jedem
// Schließen (Knopf, Escape, Schließfeld), Hilfeseite.
#include <QDialog>

// Tab-Reihenfolge nach der Lage auf dem Bildschirm: von oben nach unten, in einer Zeile von
// links nach rechts; Kästen (QGroupBox) und nebeneinander liegende Spalten bleiben beisammen.
// Braucht fertige Geometrie, also nach dem Anordnen aufrufen (Fenster tut es beim Zeigen).
void Tabfolge_nach_Lage(QWidget* fenster);
// Jedes gefüllte Eingabefeld (auch in Auswahlfeldern) zeigt den Anfang seines Textes.
void Textanfaenge_zeigen(QWidget* fenster);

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
    // Öffnet eine Seite des Ordners hilfe im Browser, mit Sprungmarke ("wartung.htm#reko");
    // die Adresse muss in der Tabelle Hilfeadressen (common/hilfeseiten.h) stehen.
    static void Hilfe_zeigen(const QString& adresse);

private:
    bool aktiviert_ = false;
    bool geschlossen_ = false;
};
