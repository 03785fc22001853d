#pragma once
// Pfade und Dateimerkmale für die Datei- und Ordnerprozeduren.
// Die Daten schreiben Pfade mit "\" (damit sie zwischen Windows und Linux wandern);
// beide Trenner werden angenommen, für Systemaufrufe gilt "/".
#include "platform/fehlercode.h"

#include <QByteArray>
#include <QList>
#include <QString>

// "\" wird zu "/"; sonst unverändert.
QString Pfad_intern(const QString& pfad);
// Für Meldungen: mit dem Trenner des Systems.
QString Pfad_anzeigen(const QString& pfad);
// Name für Systemaufrufe (Kodierung des Dateisystems).
QByteArray Pfad_system(const QString& pfad);
// Endet der Text mit "\" oder "/"?
bool Pfad_endet_mit_trenner(const QString& pfad);
// Hängt "/" an, außer der Pfad ist leer (= aktueller Ordner) oder endet schon mit einem Trenner.
QString Ordnerpfad(const QString& pfad);

// Suchmuster wie unter Windows: "*" und "?", ohne Rücksicht auf Groß-/Kleinschreibung;
// "*.*" passt auf jeden Namen, auch ohne Punkt.
bool Muster_passt(const QString& muster, const QString& name);

// Merkmale einer Datei oder eines Ordners, wie Windows sie kennt. Unter Linux:
// schreibgeschützt = der Besitzer darf nicht schreiben; versteckt = Name beginnt mit ".";
// Systemdatei = nie. Verknüpfungen werden nicht verfolgt.
struct Dateimerkmale
{
    bool vorhanden = false;
    bool ordner = false;
    bool verknuepfung = false;
    bool schreibgeschuetzt = false;
    bool versteckt = false;
    bool systemdatei = false;
    int fehler = 0; // errno, wenn sich die Merkmale nicht lesen ließen (nicht bei "fehlt")
};
Dateimerkmale Dateimerkmale_lesen(const QString& pfad);

// Ein Eintrag eines Ordners (ohne "." und "..").
struct Ordnereintrag
{
    QString name;
    bool ordner = false;       // echter Ordner, keine Verknüpfung auf einen
    bool verknuepfung = false; // symbolische Verknüpfung (auf was auch immer)
    bool ziel_ordner = false;  // Ordner oder Verknüpfung auf einen Ordner
};
// Liest die Einträge eines Ordners, nach Namen sortiert; false mit errno in fehler.
bool Ordner_lesen(const QString& ordner, QList<Ordnereintrag>& eintraege, int& fehler);

// Fehlercode der deutschen Fehlertexte zu errno; ein Ordner statt einer Datei gilt wie
// unter Windows als "Zugriff verweigert".
int Dateifehler_Code(int fehler, Zugriff zugriff = Zugriff::Sonstiges);
