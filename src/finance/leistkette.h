#pragma once
// Ketten der Leistungszeilen in lst.dat: freien Platz suchen, anhängen, einfügen, entfernen,
// ändern, Summen. Jeder Gang durch eine Kette ist begrenzt: ein Ring (Next zeigt auf eine schon
// besuchte Zeile) oder ein Verweis hinter das Dateiende gilt als beschädigte Kette, beendet den
// Gang mit einer Meldung und führt nie zu einem Schreiben über einen falschen Verweis.
#include "storage/saetze.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class Satzleser;

enum class Kettenzustand {
    Ganz,        // Ende (-1 oder ein anderer negativer Verweis) erreicht
    Lesefehler,  // eine Zeile ließ sich nicht lesen (von Leist_Lesen gemeldet)
    Beschaedigt  // Ring oder Verweis hinter das Dateiende
};

// Geht die Kette ab kopf (LeistZeiger des Eintrags eintrag) durch und ruft je_zeile für jede
// Zeile in Kettenfolge. leser: Blockleser über Leist_Datei (nullptr = einzeln lesen).
// melden: eine beschädigte Kette mit einer Fehlermeldung nennen.
Kettenzustand Leist_Kette(int kopf, int eintrag, const std::function<void(int, const Leist&)>& je_zeile,
                          Satzleser* leser = nullptr, bool melden = true);

// Wie Leist_Kette, aber mit eigener Lesefunktion (etwa aus einem Abbild der Datei):
// schritt(i, next) verarbeitet Zeile i und setzt next; false = Lesefehler. anzahl: Zeilen der
// Datei (ein Verweis ab anzahl gilt als beschädigt). Dieselben Grenzen wie Leist_Kette.
Kettenzustand Leist_Kette_gehen(int kopf, int eintrag, int anzahl, const std::function<bool(int, int&)>& schritt,
                                bool melden = true);

// Meldungstext zu einer beschädigten Kette
QString Leist_Kette_beschaedigt_Text(int eintrag);

// Index für eine neue Zeile: die erste mit aktiv = 0, sonst Leist_Anzahl; -1 bei Fehler.
int Leist_FreierSatz();

// Hängt zeile (Inhalt und Preis vom Aufrufer) ans Ende der Kette des Eintrags.
bool Leist_Anhaengen(int eintrag, AufSatz& auf, Leist zeile);

// Markierung für Leist_Einfuegen: die gewählte Zeile ist die erste der Kette
inline constexpr int Leist_Am_Kopf = -1;
// Fügt zeile vor der gewählten Zeile s ein; b = Zeile davor in der Kette oder Leist_Am_Kopf.
bool Leist_Einfuegen(int eintrag, AufSatz& auf, Leist zeile, int s, int b);

// Entfernt die k-te Zeile (ab 0 in Kettenfolge); eine Stelle hinter dem Ende entfernt nichts.
bool Leist_Entfernen(int eintrag, AufSatz& auf, int k);

// Ändert Inhalt und Preis der Zeile i an Ort und Stelle (Stamm und Next bleiben).
bool Leist_Aendern(int i, const Leist& neu);

struct Leist_Summen_Ergebnis
{
    double netto = 0;
    double mwst = 0;
    double brutto = 0;
    QStringList texte;     // Inhalt[1] jeder Zeile
    int anzahl = 0;        // Zeilen der Kette
    bool ganz = true;      // false: die Kette endete an einem Fehler, die Summen sind unvollständig
};

// Summen der Kette mit dem Steuersatz des Eintrags; die Steuer wird je Zeile gerundet.
// eintrag: Index des Eintrags (für die Meldung einer beschädigten Kette).
Leist_Summen_Ergebnis Leist_Summen(const AufSatz& auf, int eintrag = -1, Satzleser* leser = nullptr,
                                   bool melden = true);
