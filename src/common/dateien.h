#pragma once
// Datei-Prozeduren mit eigenen deutschen Meldungen. Pfade dürfen "\" oder "/" trennen;
// Meldungen zeigen sie mit dem Trenner des Systems.
#include "platform/programmdatei.h" // A_Programmversion

#include <QDateTime>
#include <QString>

// Kopiert eine Datei und überschreibt das Ziel; ein schreibgeschütztes Ziel erst nach
// Rückfrage. Das Ziel entsteht erst vollständig unter seinem Namen; Änderungszeit und Rechte
// kommen von der Quelle, das Ziel ist danach beschreibbar.
bool A_Datei_kopieren(const QString& quelle, const QString& ziel);

// Viele Kopien auf einmal (Datensicherung): solange ein Objekt lebt, bringt A_Datei_kopieren
// nicht jede Kopie einzeln auf den Datenträger (ein fsync je Datei kostet bei Tausenden
// kleiner Dateien ein Vielfaches des Kopierens); abschliessen tut es für alle auf einmal.
class Sammelkopie
{
public:
    Sammelkopie();
    ~Sammelkopie();
    Sammelkopie(const Sammelkopie&) = delete;
    Sammelkopie& operator=(const Sammelkopie&) = delete;
    // Schreibt alles Gepufferte des Datenträgers von ordner; false nach Fehlermeldung.
    bool abschliessen(const QString& ordner);
};
// Löscht eine Datei; fehlt sie, ist das Erfolg. Ordner und versteckte Dateien werden nicht
// gelöscht, Schreibschutz wird ohne Frage aufgehoben.
bool A_Datei_loeschen(const QString& pfad);
// Legt eine leere Datei an, wenn es keine gibt; true auch, wenn sie schon da war.
bool A_Datei_anlegen(const QString& pfad);
// Löscht still alle Dateien, die auf das Muster passen ("*.def", "00007\*.def"), auch
// schreibgeschützte und versteckte; Ordner bleiben. true, wenn keine passende Datei übrig ist
// (auch wenn keine passte); false, wenn der Ordner fehlt oder eine Datei bleibt.
bool A_Dateien_entfernen(const QString& muster);
// Letzte Änderung der Datei in Ortszeit; ungültig (= "-1"), wenn es diese Datei nicht gibt.
QDateTime A_Dateizeit(const QString& pfad);
// Version, Datum kurz, hh:mm:ss; leer, wenn es die Datei nicht gibt.
QString A_Dateiinfo(const QString& pfad);
// Netzwerkname des Rechners; "kein PC-Name", wenn er sich nicht lesen lässt.
QString A_PC_Name();
