#pragma once
// Die Kinderordner des Arbeitsordners: zählen, auflisten, still lesen, alle durchgehen.
// Lesen legt nie etwas an; nur das Speichern eines neuen Kindes erzeugt Ordner und Datei.
#include <QList>
#include <QString>
#include <functional>

struct TAdrRec;

// Zahl der Unterordner des Arbeitsordners, deren Name nur aus Ziffern besteht
int Adr_Anzahl_Ermitteln();
// Nummer für ein neues Kind: die kleinste, zu der es noch keinen Ordner gibt. Ohne Lücken
// ist das Anzahl + 1; fehlt ein Ordner (von Hand entfernt), wird die Lücke geschlossen,
// statt den Satz eines bestehenden Kindes zu überschreiben.
int Adr_Neue_Nummer();

// Nummern aller Kinderordner (Name = Adr_Ordner(nr), also fünfstellig mit Nullen, oder
// länger ohne führende Null) aus einer Auflistung des Arbeitsordners, aufsteigend.
// Ein Ordner "2024" oder "7" ist kein Kinderordner. fehler (wenn angegeben): 0 oder der
// Fehlercode, wenn sich der Arbeitsordner nicht auflisten ließ (dann ist die Liste leer).
QList<int> Kinder_Nummern(int* fehler = nullptr);
// Name eines Eintrags des Arbeitsordners → Kindnummer, wenn er genau so heißt, sonst 0
int Kindordner_Nummer(const QString& name);

// Gibt es den Ordner des Kindes nr? Eine Nachfrage beim Dateisystem.
bool Kindordner_vorhanden(int nr);

// Liest den Satz von Kind nr ohne Meldung und ohne adr.dat offen zu halten; legt nichts an.
// false, wenn Ordner oder Datei fehlen, die Datei zu kurz ist oder das Lesen scheitert.
bool Adr_Still_Lesen(int nr, TAdrRec& satz);

// Geht alle Kinder in Nummernfolge durch und ruft besuch(nr, satz) für jedes lesbare Kind.
// Ein Kind, das sich nicht lesen lässt, wird übersprungen; melden = true sagt das einmal
// am Ende des Durchgangs (mit den Nummern). Ergebnis: Zahl der übersprungenen Kinder;
// -1, wenn sich die Kinderordner nicht auflisten ließen (melden = true sagt auch das).
int Kinder_durchlaufen(const std::function<void(int nr, const TAdrRec& satz)>& besuch, bool melden = true);

// Meldungstext für übersprungene Kinder (leer, wenn die Liste leer ist)
QString Kinder_Lesefehler_Text(const QList<int>& nummern);
