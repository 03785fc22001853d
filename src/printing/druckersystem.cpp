/*
 * Wraps a QPrinter as the output for one named system printer and installs a Druckersystem that
 * lists printers, names the default and creates these outputs through QPrinterInfo. beginnen
 * checks that the printer prints natively or to a file, then starts painting through Malausgabe.
 * beenden ends painting and checks the printer state. The destructor aborts any job still running.
 */
#include "printing/druckersystem.h"
#include "common/meldungen.h"

#include <QPageLayout>
#include <QPrinterInfo>

// HighResolution uses the printer's own resolution; Malausgabe scales the 1/600-inch positions to
// it.
Systemdrucker::Systemdrucker(const QString& name) : name_(name), drucker_(QPrinter::HighResolution)
{
    if (!name.isEmpty())
        drucker_.setPrinterName(name);
    // Ursprung in der linken oberen Ecke des bedruckbaren Bereichs, wie auf dem Druckergerät
    // von Windows: Ränder auf das Mindestmaß des Druckers
    drucker_.setFullPage(false);
    drucker_.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

Systemdrucker::~Systemdrucker() { abbrechen(); }

bool Systemdrucker::beginnen(const QString& titel)
{
    fehler_.clear();
    // A job still running is aborted, not finished, before a new one starts.
    if (laeuft())
        abbrechen();
    drucker_.setDocName(titel);
    drucker_.setCreator(QStringLiteral("Mondhaus"));
    // Kennt das System den Namen nicht, fiele QPrinter still auf PDF ohne Datei zurück
    const bool ziel = drucker_.outputFormat() == QPrinter::NativeFormat || !drucker_.outputFileName().isEmpty();
    if (!ziel || !drucker_.isValid() || !malen_beginnen(&drucker_)) {
        fehler_ = QStringLiteral("Der Drucker ") + name_ + QStringLiteral(" kann den Druckauftrag nicht annehmen.");
        return false;
    }
    return true;
}

void Systemdrucker::neue_seite()
{
    if (laeuft())
        drucker_.newPage();
}

bool Systemdrucker::beenden()
{
    if (!laeuft())
        return false;
    // Either a failed painter end or an error state of the printer counts as failure.
    if (!malen_beenden() || drucker_.printerState() == QPrinter::Error) {
        fehler_ = QStringLiteral("Der Druckauftrag für ") + name_ + QStringLiteral(" ist fehlgeschlagen.");
        return false;
    }
    return true;
}

void Systemdrucker::abbrechen()
{
    if (!laeuft())
        return;
    // The job is aborted first, then the painter is ended, so laeuft() becomes false.
    drucker_.abort();
    malen_beenden();
}

namespace {
class QtDruckersystem final : public Druckersystem
{
public:
    QStringList drucker() const override { return QPrinterInfo::availablePrinterNames(); }
    QString standarddrucker() const override { return QPrinterInfo::defaultPrinterName(); }
    std::shared_ptr<Druckausgabe> ausgabe(const QString& name) override { return std::make_shared<Systemdrucker>(name); }
};
} // namespace

// Replaces any Druckersystem set before.
void Druckersystem_einrichten() { Druckersystem_setzen(std::make_shared<QtDruckersystem>()); }
