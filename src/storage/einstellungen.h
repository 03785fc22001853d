#pragma once
// Einstellungen aus mh.ini (Abschnitt Allgemein), die das Programm bei Bedarf still liest:
// ein fehlendes oder unlesbares mh.ini meldet der Programmstart.
#include "zustand/programmzustand.h"

#include <QString>

// Generalschlüssel aus mh.ini (Allgemein/Generalschluessel); leer = keiner. Ohne mh.ini gilt
// der alte Schlüssel, bei einem vorhandenen, aber unlesbaren mh.ini keiner.
QString Generalschluessel();
// Grundadresse der Internetseiten des Herstellers (mh.ini: Allgemein/Webadresse), mit "/" am Ende;
// nur http:, https: und file: gelten, sonst die eingebaute Adresse.
QString Hersteller_Webadresse();
// Vorsilbe, die die Einnahmen-Übersicht vorn von der Leistungsspalte abschneidet (mh.ini:
// Allgemein/LeistungenVorsilbe, etwa ein Name mit ", "); fehlt sie oder ist sie leer, bleibt
// der Text ungekürzt. In Anführungszeichen behält der Wert Leerzeichen am Ende.
QString Leistungen_Vorsilbe();
