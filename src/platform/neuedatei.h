#pragma once
// Ganze Dateien sicher neu schreiben: erst unter einem Zwischennamen, dann auf die Platte
// zwingen (fsync), über das Ziel umbenennen und den Ordner selbst auf die Platte zwingen.
// Ein Absturz oder Stromausfall lässt die alte oder die neue Datei zurück, nie keine und
// nie eine halbe. Jede Neufassung einer ganzen Datei läuft hierüber.
#include <QByteArray>
#include <QString>
#include <cstdint>

class Neue_Datei
{
public:
    // zwischen: Name der Zwischendatei (z. B. "gru2.dat"); leer = ziel + ".neu~"
    explicit Neue_Datei(QString ziel, QString zwischen = {});
    ~Neue_Datei();
    Neue_Datei(const Neue_Datei&) = delete;
    Neue_Datei& operator=(const Neue_Datei&) = delete;

    // Legt die Zwischendatei leer an (eine übrig gebliebene wird ersetzt); 0 oder Fehlercode.
    int anfangen();
    // Hängt Bytes an; 0 oder Fehlercode. Nach einem Fehler bleibt jeder weitere Aufruf erfolglos.
    int schreiben(const void* daten, std::int64_t laenge);
    int schreiben(const QByteArray& daten) { return schreiben(daten.constData(), daten.size()); }
    // fsync, schließen, umbenennen, fsync des Ordners; 0 oder Fehlercode. Bei einem Fehler
    // ist die Zwischendatei entfernt und das Ziel unverändert.
    int abschliessen();
    // Bricht ab: die Zwischendatei verschwindet, das Ziel bleibt unverändert.
    void verwerfen();

    const QString& ziel() const { return ziel_; }
    const QString& zwischen() const { return zwischen_; }

private:
    QString ziel_;
    QString zwischen_;
    int fd_ = -1;
    int fehler_ = 0;
};

// Schreibt inhalt als ganze Datei ziel über Neue_Datei; 0 oder Fehlercode.
int Datei_sicher_schreiben(const QString& ziel, const QByteArray& inhalt);

// Zwingt eine schon geschriebene Datei (oder die Einträge eines Ordners) auf die Platte,
// etwa bevor sie eine andere durch Umbenennen ersetzt; 0 oder Fehlercode.
int Datei_sichern(const QString& pfad);
