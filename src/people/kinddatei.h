#pragma once
// Kinder: ein Ordner je Kind (fünfstellige Nummer) mit genau einem Satz in adr.dat.
#include "storage/katalog.h"

#include <QString>

struct TAdrRec;

// Öffnet adr.dat des Kindes nr; legt Ordner und Datei an, wenn sie fehlen.
bool Adr_Open_Proc(int nr, bool schreibend);
bool Adr_Open_RW(int nr);
bool Adr_Open_Read(int nr);
bool Adr_Lesen(int nr, TAdrRec& satz);
bool Adr_Schreiben(int nr, const TAdrRec& satz);
void Adr_Close();
// Öffnen zum Lesen, lesen, schließen
bool Adr_Einmal_Lesen(int nr, TAdrRec& satz);
// Zahl der Unterordner des Arbeitsordners, deren Name nur aus Ziffern besteht
int Adr_Anzahl_Ermitteln();
// Nummer für ein neues Kind: die kleinste, zu der es noch keinen Ordner gibt. Ohne Lücken
// ist das Anzahl + 1; fehlt ein Ordner (von Hand entfernt), wird die Lücke geschlossen,
// statt den Satz eines bestehenden Kindes zu überschreiben.
int Adr_Neue_Nummer();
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
