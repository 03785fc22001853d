#pragma once
// Die Drucker des Systems (CUPS, unter Windows die Druckerwarteschlangen) über QPrinter.
#include "printing/druckmaler.h"

#include <QPrinter>

// Ausgabe auf einen Drucker des Systems
class Systemdrucker final : public Malausgabe
{
public:
    // Leerer Name: Standarddrucker des Systems
    explicit Systemdrucker(const QString& name);
    ~Systemdrucker() override;

    bool beginnen(const QString& titel) override;
    void neue_seite() override;
    bool beenden() override;
    void abbrechen() override;

    // Für Einstellungen vor beginnen() (Papier, Auflösung, Ausgabeformat)
    QPrinter& drucker() { return drucker_; }

private:
    QString name_;
    QPrinter drucker_;
};

// Setzt die Drucker des Systems in das Druckerverzeichnis ein (einmal beim Start).
void Druckersystem_einrichten();
