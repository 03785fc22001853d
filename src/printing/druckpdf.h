#pragma once
// Der eingebaute PDF-Drucker: bedient "Microsoft Print to PDF" und "PDFCreator", wenn das
// System keinen Drucker dieses Namens hat. Schreibt druck/<Titel> <Datum Zeit>.pdf im
// Arbeitsordner (A4, 600 dpi) und öffnet die Datei mit dem zugeordneten Programm.
#include "printing/druckmaler.h"

#include <QDateTime>
#include <memory>

class QPdfWriter;
class QSaveFile;

// Ordner der PDF-Dateien im Arbeitsordner
inline const QString Druckordner = QStringLiteral("druck");

// Titel als Teil eines Dateinamens: ohne Pfadtrenner, Steuer- und Sonderzeichen, nicht leer.
QString Druck_Dateiname_sicher(const QString& titel);
// Pfad relativ zum Arbeitsordner: druck/<Titel> <JJJJ-MM-TT HH-MM-SS>.pdf; belegte Namen
// bekommen " (2)", " (3)" … angehängt.
QString Druck_PDF_Pfad(const QString& titel, const QDateTime& zeit);

class Pdfdrucker final : public Malausgabe
{
public:
    Pdfdrucker();
    ~Pdfdrucker() override;

    bool beginnen(const QString& titel) override;
    void neue_seite() override;
    bool beenden() override;
    void abbrechen() override;

    // Pfad der zuletzt geschriebenen Datei (relativ zum Arbeitsordner)
    QString pfad() const { return pfad_; }

private:
    std::unique_ptr<QSaveFile> datei_;
    std::unique_ptr<QPdfWriter> schreiber_;
    QString pfad_;
};
