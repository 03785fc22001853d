#pragma once
// Datenerzeuger: füllt einen Arbeitsordner mit einer Demo-Kita oder mit so vielen Sätzen, wie
// die Satzdateien fassen. Jeder Satz geht durch die Satz- und Kettenprozeduren des Programms.
// Gleiche Saat und gleiches Heute ergeben Byte für Byte dieselben Dateien.
#include <QString>
#include <cstdint>

struct Erzeugerangaben
{
    std::uint32_t saat = 1;
    int heute = 0; // Bezugstag JJJJMMTT; alle Daten liegen relativ dazu
};

// Zielordner prüfen und vorbereiten: fehlt er, wird er angelegt; ist er nicht leer, wird
// abgelehnt, außer ueberschreiben ist gesetzt – dann werden die Daten, die der Erzeuger
// schreibt (Datendateien, Textlisten, Kinderordner, Demo-Briefvorlage), vorher entfernt.
// Leerer Text = in Ordnung, sonst die Meldung.
QString Zielordner_vorbereiten(const QString& ordner, bool ueberschreiben);

// Beide schreiben in den aktuellen Ordner (den Arbeitsordner) und melden Fehler über die
// Oberflächendienste; false, sobald etwas nicht geschrieben werden konnte.
bool Demo_erzeugen(const Erzeugerangaben& angaben);
bool Voll_erzeugen(const Erzeugerangaben& angaben);

// Umfang der Demo
inline constexpr int Demo_Kinder = 40;
inline constexpr int Demo_Gruppen = 4;
inline constexpr int Demo_Mitarbeiter = 8;
inline constexpr int Demo_Kontakte = 12;
inline constexpr int Demo_Ausfluege = 6;

// Umfang des vollen Ordners
inline constexpr int Voll_Kinder = 2000;
inline constexpr int Voll_Gruppen = 40;
inline constexpr int Voll_Eintraege = 50000;
inline constexpr int Voll_Zeilen = 50000;
inline constexpr int Voll_Kalenderseiten = 1000;
inline constexpr int Voll_Vorlagen = 200;
inline constexpr int Voll_Mitarbeiter = 300;
inline constexpr int Voll_Kontakte = 300;
