#pragma once
// Die Schritte des Programmstarts, die keine Fenster brauchen. Der programmweite Zustand
// (Modus, Drucker, Version) steht in zustand/programmzustand.h, die Anwenderdaten in
// storage/katalog.h, die Einstellungen aus mh.ini in storage/einstellungen.h; dieser Kopf
// bindet sie weiter ein, damit bestehende Aufrufer unverändert übersetzen.
#include "storage/einstellungen.h"
#include "storage/katalog.h"
#include "zustand/programmzustand.h"

#include <QString>

// Setzt den programmweiten Zustand und die Anwenderdaten auf den Anfang (Programmstart, Tests).
void Startzustand_setzen();

// Schritt 2: fehlende Datendateien leer anlegen, Fehler melden und weitermachen.
void Datendateien_anlegen();

// Schritt 3: Version der Programmdatei im Arbeitsordner; zerlegt in Haupt- und Nebennummer.
QString Programmversion_lesen();
// Haupt- und Nebennummer aus "a.b.c.d"; -1 für Teile, die keine ganze Zahl sind.
void Version_zerlegen(const QString& text, int& haupt, int& neben);
// false nach Meldung, wenn die Version nicht zur Datenversion passt.
bool Version_pruefen(const QString& versionstext);

// Schritt 6: mh.ini lesen und DruckerName setzen.
void Konfiguration_lesen();

// Schritt 8: jede gemeinsame Datei einmal öffnen und schließen; false beim ersten Fehler.
bool Dateien_pruefen();

// Schritt 10: Ordner texte und die vier Textlisten anlegen.
void Textlisten_anlegen();

// Schritt 11: Eingabe prüfen; setzt AdminModus. false = falsches Passwort (Meldung gezeigt).
bool Anmeldung_pruefen(const QString& eingabe);
