#pragma once
// Passwörter stehen nie im Klartext im Anwendersatz: das 20-Byte-Feld hält eine Marke,
// ein Salz und den Anfang eines PBKDF2-HMAC-SHA256-Werts. Felder ohne Marke sind alte
// Klartext-Passwörter und gelten weiter, bis sie neu gespeichert werden.
#include "storage/text.h"

#include <QByteArray>
#include <QString>

constexpr char PasswortMarke = '\x01'; // kein tippbares Zeichen
constexpr int PasswortSalzBytes = 3;
constexpr int PasswortHashBytes = 16;
constexpr int PasswortRunden = 100000;

// Füllt das Feld mit dem Hash des Passworts (neues Salz); ein leeres Passwort bleibt leer.
void Passwort_setzen(Text<20>& feld, const QString& klartext);
// Stimmt die Eingabe mit dem gespeicherten Feld überein? Leeres Feld passt zu leerer Eingabe.
bool Passwort_pruefen(const Text<20>& feld, const QString& eingabe);
// Hält das Feld einen Hash (und keinen alten Klartext)?
bool Passwort_ist_Hash(const Text<20>& feld);
