#pragma once
// Kinder: ein Ordner je Kind (fünfstellige Nummer) mit genau einem Satz in adr.dat.
#include "storage/katalog.h"
#include "storage/kinderordner.h"

#include <QString>

struct TAdrRec;

// Öffnet adr.dat des Kindes nr; schreibend legt es Ordner und Datei an, wenn sie fehlen,
// lesend legt es nie etwas an (fehlt die Datei, ist das ein Fehler beim Öffnen).
bool Adr_Open_Proc(int nr, bool schreibend);
bool Adr_Open_RW(int nr);
bool Adr_Open_Read(int nr);
bool Adr_Lesen(int nr, TAdrRec& satz);
bool Adr_Schreiben(int nr, const TAdrRec& satz);
// Legt ein neues Kind ganz oder gar nicht an: Ordner und adr.dat entstehen unter einem
// Zwischennamen, der nicht als Kind zählt, und werden in einem Schritt umbenannt. 0 oder
// Fehlercode (nichts gemeldet; der Zwischenordner ist dann wieder entfernt).
int Adr_Neu_Anlegen(int nr, const TAdrRec& satz);
void Adr_Close();
// Öffnen zum Lesen, lesen, schließen
bool Adr_Einmal_Lesen(int nr, TAdrRec& satz);
// Frischer Satz für ein neues oder anonymisiertes Kind; die Gruppe bleibt unberührt.
void Adr_Initialisieren(TAdrRec& satz);

// Postleitzahl zur Anzeige: 0 und 100000 leer, sonst fünfstellig mit führenden Nullen.
QString Adr_PLZ_Text(int plz);
// "NachName, VorName" (Übersichten, Chronik) und "VorName NachName" (Suchliste)
QString Adr_Name_Nachname_zuerst(const TAdrRec& satz);
QString Adr_Name_Vorname_zuerst(const TAdrRec& satz);
// Listeneintrag, der zum Kind zurückführt: text + " [" + nr + "]"
QString Adr_Listeneintrag(const QString& text, int nr);

// Anschrift des Vertragspartners: Elternteil 2, wenn Bit 1 von Flags gesetzt ist.
struct TVertragsadresse
{
    QString VorName, NachName, Zusatz, Strasse, Land;
    int PLZ = 0;
    QString Ort, Tel, EMail;
};
TVertragsadresse Adr_Vertragsadresse(const TAdrRec& satz);
