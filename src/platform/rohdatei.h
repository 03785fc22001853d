#pragma once
// Eine Datei als Folge fester Sätze: öffnen, an Stelle lesen/schreiben, sperren.
// Einzige Stelle mit Betriebssystem-Dateiaufrufen der Satzdateien.
#include <QString>
#include <cstdint>

class Rohdatei
{
public:
    enum class Modus { Lesen, LesenSchreiben };
    enum class Pruefung { Ordner, Keine };

    Rohdatei() = default;
    ~Rohdatei();
    Rohdatei(const Rohdatei&) = delete;
    Rohdatei& operator=(const Rohdatei&) = delete;

    // Öffnet eine bestehende Datei; 0 oder Fehlercode. Ein Ordner unter dem Namen wird
    // abgewiesen (5) und dazu die Größe gemerkt (groesse_beim_oeffnen); ohne Prüfung spart
    // das eine Nachfrage, ein Ordner scheitert dann erst beim Lesen.
    int oeffnen(const QString& pfad, Modus modus, Pruefung pruefung = Pruefung::Ordner);
    // Legt eine leere Datei neu an (scheitert, wenn es sie gibt); 0 oder Fehlercode.
    static int anlegen(const QString& pfad);
    // Nimmt eine Schreibsperre auf die ganze Datei, ohne zu warten; 0 oder 32.
    // Kennt das Dateisystem keine Sperren, ist das Ergebnis 0 und ohne_sperre() true.
    int sperren();
    bool ohne_sperre() const { return ohne_sperre_; }
    // Liest/schreibt genau laenge Bytes ab versatz; 0 oder Fehlercode (kurz = 100/101).
    int lesen(std::int64_t versatz, void* puffer, std::int64_t laenge);
    int schreiben(std::int64_t versatz, const void* puffer, std::int64_t laenge);
    // Größe in Bytes oder -1.
    std::int64_t groesse() const;
    // Größe beim Öffnen mit Prüfung (ohne eigene Nachfrage), sonst -1.
    std::int64_t groesse_beim_oeffnen() const { return groesse_offen_; }
    // 0 oder Fehlercode; danach ist die Datei zu.
    int schliessen();
    bool offen() const { return fd_ >= 0; }

private:
    int fd_ = -1;
    std::int64_t groesse_offen_ = -1;
    bool ohne_sperre_ = false;
};

// Schreibsperre auf die ganze offene Datei fd, ohne zu warten: 0, 32 (ein anderer hält sie)
// oder ein Fehlercode. Manche Netzlaufwerke kennen keine Sperren: dann 0 und ohne_sperre = true.
int Schreibsperre_nehmen(int fd, bool* ohne_sperre = nullptr);
// Nur für Tests: so tun, als kenne das Dateisystem keine Sperren.
void Dateisperren_fehlen_lassen(bool an);

// Setzt quelle an die Stelle von ziel, in einem Schritt: danach gibt es entweder die alte
// oder die neue Datei unter dem Namen ziel, nie keine. 0 oder Fehlercode.
int Datei_ersetzen(const QString& quelle, const QString& ziel);
