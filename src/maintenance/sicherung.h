#pragma once
// Datensicherung auf einen Wechseldatenträger (Ordner "mondhaus" in dessen Wurzel) und
// Rückspeichern von dort. Kopiert wird nur über die Datei- und Ordnerprozeduren; jeder
// Schritt meldet seinen Fehler selbst und beendet den Vorgang, Kopiertes bleibt kopiert.
#include <QString>
#include <functional>

// Zeigt den Schritt, der gleich läuft oder gerade gelaufen ist (Statusfeld des Fensters).
using Sicherungsstatus = std::function<void(const QString&)>;

// Fragt nach dem Laufwerk (Vorgabe "g"). Ergebnis: der Sicherungsordner mit Trenner am Ende
// ("G:\mondhaus\"; unter Linux der Ordner aus mh.ini [Laufwerke] + "mondhaus/"), leer bei
// Abbruch oder Laufwerk C.
QString Sicherungsordner_waehlen();

// Teilsicherung: *.dat, alle Kinderordner, texte\*.rtf nach ziel.
bool Daten_sichern(const QString& ziel, const Sicherungsstatus& status);
// Was die Komplettsicherung dazunimmt: Programmdatei, mh.ini, Logo, *.txt, Hilfeseiten.
bool Programmteile_sichern(const QString& ziel, const Sicherungsstatus& status);

// Ist datei (Sicherungsordner + "00001\adr.dat") eine Sicherung, die zurück darf? Stellt die
// Fragen zum Vergleich der Bearbeitungsstände; false nach Meldung oder "Nein".
bool Sicherung_pruefen(const QString& datei);
// Spielt die Sicherung aus quelle in den Arbeitsordner zurück (ohne die Fragen vorher).
bool Sicherung_zurueckspielen(const QString& quelle, const Sicherungsstatus& status);
