#pragma once
// Jede Hilfeadresse, die das Programm öffnet: eine Seite des Ordners hilfe, wahlweise mit
// Sprungmarke ("wartung.htm#reko"). Ein neues Fenster trägt seine Adresse hier ein und öffnet
// sie mit genau diesem Text; der Test test_hilfeseiten prüft, dass es jede Seite mit ihrer
// Marke gibt und dass keine Quelldatei eine Hilfeadresse außerhalb dieser Tabelle öffnet.
#include <array>

inline constexpr std::array Hilfeadressen{
    "index.htm",   // Hauptfenster
    "kinder.htm",  // Kinderfenster
    "gruppen.htm", // Gruppenübersicht und Gruppenfenster
    "einrichtung.htm", // Anwenderdaten und Passwörter
    "mitarbeiter.htm", // Mitarbeiter-Übersicht und Mitarbeiterfenster
    "kontakte.htm",    // Kontakte-Übersicht und Kontaktfenster
    "kalender.htm",    // Kalender und Tagesseite
    "ausfluege.htm",   // Ausflüge: Planung und Teilnehmer
    "dokumente.htm",   // Dokumente eines Kindes und Editor
    "einnahmen_ausgaben.htm",     // Einnahmen/Ausgaben-Menü
    "einnahmen_ausgaben.htm#aus", // Ausgaben-Übersicht
    "einnahmen_ausgaben.htm#ein", // Einnahmen-Übersicht
    "wartung.htm#s",    // Sicherungen
    "wartung.htm#reko", // Daten-Rekonstruktion
};
