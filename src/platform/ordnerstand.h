#pragma once
// Ordner auflisten, wie das System sie liefert (mit der Art jedes Eintrags aus der Auflistung
// selbst, ohne Nachfrage je Eintrag), und der Stand eines Ordners oder einer Datei (Kennung,
// Zeiten, Größe) für "hat sich etwas geändert?". Auf einem Netzlaufwerk ist jede Nachfrage
// ein Weg über das Netz.
#include <QByteArray>
#include <QList>
#include <cstdint>

struct Roheintrag
{
    enum class Art { Ordner, Datei, Verknuepfung, Unbekannt };
    QByteArray name;
    Art art = Art::Unbekannt;
};

// Alle Einträge außer "." und ".." in Systemfolge; 0 oder errno.
int Ordner_auflisten(const QByteArray& pfad, QList<Roheintrag>& eintraege);

struct Dateistand
{
    std::uint64_t geraet = 0, knoten = 0;
    std::int64_t geaendert_ns = 0; // Inhalt (mtime)
    std::int64_t wechsel_ns = 0;   // Inhalt oder Merkmale (ctime)
    std::int64_t groesse = 0;
    bool ordner = false;
    bool operator==(const Dateistand&) const = default;
};

// Stand des Pfads (Verknüpfungen werden verfolgt); 0 oder errno.
int Dateistand_lesen(const QByteArray& pfad, Dateistand& stand);

// Jetzt, in der Zeitrechnung der Dateizeiten (ns seit 1970)
std::int64_t Jetzt_ns();
