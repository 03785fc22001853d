/*
 * Real-dialog implementation of the Oberflaeche services. Dienste_setzen can install it in place
 * of the silent default, so that the free A_ helpers show actual windows. Besides overriding the
 * interface, it keeps two fields, exposed by the getters, that record a requested program end and
 * its code. Both start at false and 0, so beendet_code() reads 0 until an end is recorded.
 */
#pragma once
// Die Oberflächendienste mit echten Qt-Dialogen.
#include "common/oberflaeche.h"

class EchteOberflaeche final : public Oberflaeche
{
public:
    void meldung(MeldungsArt art, const QString& text) override;
    bool abfrage(const QString& text) override;
    bool eingabe(const QString& titel, const QString& frage, QString& wert, bool verdeckt) override;
    void ton(TonArt art) override;
    void sanduhr(bool an) override;
    int fenster_zeigen(QObject* fenster) override;
    bool url_oeffnen(const QUrl& adresse) override;
    bool programm_starten(const QString& programm, const QStringList& argumente) override;
    QString datei_oeffnen_dialog(const QString& titel, const QString& ordner, const QString& filter) override;
    QString datei_speichern_dialog(const QString& titel, const QString& ordner, const QString& filter) override;
    void zwischenablage_setzen(const QString& text) override;
    QString zwischenablage_text() override;
    void programm_beenden(int code) override;
    bool browser_ermitteln(QString& ordner, QString& programm) override;

    // Wurde das Programmende verlangt (und mit welchem Code)?
    bool beendet() const { return beendet_; }
    int beendet_code() const { return code_; }

private:
    bool beendet_ = false;
    int code_ = 0;
};

// Lädt die deutschen Qt-Übersetzungen (Standarddialoge) in die Anwendung.
void Deutsche_Uebersetzung_laden();
