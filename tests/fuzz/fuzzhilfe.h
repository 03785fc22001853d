#pragma once
// Gemeinsames der Fuzz-Ziele: stille Oberflächendienste (Fragen mit fester Antwort, kein
// Programmende), ein Arbeitsordner, der über alle Läufe derselbe bleibt, und das Zerlegen
// einer Eingabe in mehrere Dateiinhalte.
#include "common/oberflaeche.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>

class FuzzOberflaeche final : public Oberflaeche
{
public:
    bool antwort = false; // Antwort auf jede Frage
    void meldung(MeldungsArt, const QString&) override {}
    bool abfrage(const QString&) override { return antwort; }
    bool eingabe(const QString&, const QString&, QString&, bool) override { return false; }
    void ton(TonArt) override {}
    void sanduhr(bool) override {}
    int fenster_zeigen(QObject*) override { return 0; }
    bool url_oeffnen(const QUrl&) override { return false; }
    bool programm_starten(const QString&, const QStringList&) override { return false; }
    QString datei_oeffnen_dialog(const QString&, const QString&, const QString&) override { return {}; }
    QString datei_speichern_dialog(const QString&, const QString&, const QString&) override { return {}; }
    void zwischenablage_setzen(const QString&) override {}
    QString zwischenablage_text() override { return {}; }
    void programm_beenden(int) override {}
    bool browser_ermitteln(QString&, QString&) override { return false; }
};

// Einmal je Prozess: QCoreApplication (gui: QGuiApplication, offscreen), deutsches
// Gebietsschema, stille Dienste, ein leerer Arbeitsordner.
FuzzOberflaeche& Fuzz_einrichten(bool gui = false);

// Bricht mit Meldung ab (libFuzzer hält die Eingabe dann als Absturz fest).
[[noreturn]] void Fuzz_Fehler(const char* text);

// Für die Dauer eines Laufs ist der Arbeitsordner der aktuelle Ordner (libFuzzer schreibt seine
// Funde und Korpusdateien relativ zum Ordner, in dem es gestartet wurde).
class Im_Arbeitsordner
{
public:
    Im_Arbeitsordner();
    ~Im_Arbeitsordner();
    Im_Arbeitsordner(const Im_Arbeitsordner&) = delete;
    Im_Arbeitsordner& operator=(const Im_Arbeitsordner&) = delete;

private:
    QString vorher_;
};

// Der Arbeitsordner des Prozesses (absolut, ohne Trenner am Ende)
QString Fuzz_Ordner();
// Leert den Arbeitsordner (Dateien und Unterordner) und setzt Dateien, Zähler und Zustand zurück.
void Fuzz_Ordner_leeren();

// Trenner zwischen den Teilen einer Eingabe (steht auch im Wörterbuch der Ziele)
inline constexpr char Fuzz_Trenner[] = "~~MHDATEI~~";
// Zerlegt die Eingabe an Fuzz_Trenner; höchstens max Teile (der letzte behält den Rest).
QList<QByteArray> Fuzz_Teile(const std::uint8_t* daten, std::size_t groesse, int max);

// Schreibt inhalt in die Datei name (relativ zum Arbeitsordner); legt den Ordner an.
void Fuzz_Datei_schreiben(const QString& name, const QByteArray& inhalt);
