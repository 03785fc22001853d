#pragma once
// Einstellungen aus mh.ini (Abschnitt Allgemein), die das Programm bei Bedarf still liest:
// ein fehlendes oder unlesbares mh.ini meldet der Programmstart.
#include "zustand/programmzustand.h"

#include <QString>

// Generalschlüssel aus mh.ini (Allgemein/Generalschluessel); leer = keiner.
QString Generalschluessel();
// Grundadresse der Internetseiten des Herstellers (mh.ini: Allgemein/Webadresse), mit "/" am Ende
QString Hersteller_Webadresse();
