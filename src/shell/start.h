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

// Der Programmstart (TKinderF::FormActivate) in seinen zwölf Schritten:
//   Schritt 1: Fenster einpassen (Qt-Layout mit 20 Pixeln Rand, nichts zu tun)
//   Schritt 2: Datendateien_anlegen
//   Schritt 3: Versionsprüfung: 3.1 Programmversion_lesen, 3.2 Fenstertitel,
//              3.3 Version_zerlegen, 3.4 Version_pruefen
//   Schritt 4: Hauptfenster füllen: Datum, Logo, Gruppenauswahl (TKinderF::Startfuellung)
//   Schritt 5: Kalenderliste
//   Schritt 6: Konfiguration_lesen
//   Schritt 7: Anwendersatz laden (Anw_Laden)
//   Schritt 8: Dateien_pruefen
//   Schritt 9: Zähler (Datentest)
//   Schritt 10: Textlisten_anlegen
//   Schritt 11: Anmeldung: Eingabe, 11.1–11.3 Anmeldung_pruefen
//   Schritt 12: Fokus in das Suchfeld AnwName
// Ein Fehler in Schritt 3, 7, 8 oder 11 beendet das Programm nach seiner Meldung.

// Schritt 2: fehlende Datendateien leer anlegen, Fehler melden und weitermachen.
void Datendateien_anlegen();

// Schritt 3.1: Version der Programmdatei im Arbeitsordner ("a.b.c.d").
QString Programmversion_lesen();
// Schritt 3.3: Haupt- und Nebennummer aus "a.b.c.d"; -1 für Teile, die keine ganze Zahl sind.
void Version_zerlegen(const QString& text, int& haupt, int& neben);
// Schritt 3.4: false nach Meldung, wenn die Version nicht zur Datenversion passt.
bool Version_pruefen(const QString& versionstext);

// Schritt 6: mh.ini lesen und DruckerName setzen.
void Konfiguration_lesen();

// Schritt 8: jede gemeinsame Datei einmal öffnen und schließen; false beim ersten Fehler.
bool Dateien_pruefen();

// Schritt 10: Ordner texte und die vier Textlisten anlegen.
void Textlisten_anlegen();

// Schritt 11.1–11.3: Eingabe prüfen; setzt AdminModus. false = falsches Passwort (Meldung gezeigt).
bool Anmeldung_pruefen(const QString& eingabe);
