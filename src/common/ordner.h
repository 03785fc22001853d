#pragma once
// Ordner-Prozeduren mit eigenen deutschen Meldungen. Der aktuelle Ordner bleibt der
// Arbeitsordner: geprüft wird, ohne ihn zu wechseln. Pfade dürfen "\" oder "/" trennen.
#include <QString>

// Aktueller Ordner mit Trenner am Ende; leer nach Fehlermeldung.
QString A_Aktueller_Ordner();
// Macht den Ordner zum aktuellen; false nach Fehlermeldung.
bool A_Ordner_wechseln(const QString& pfad);
// Ließe sich der Ordner zum aktuellen machen?
bool A_Ordner_existiert(const QString& pfad);
// Legt den Ordner an (eine Ebene), wenn er sich nicht betreten lässt.
bool A_Ordner_anlegen(const QString& pfad);
// Entfernt einen leeren Ordner; ein Fehler wird nur mit melden gemeldet (und nur dann false).
bool A_Ordner_entfernen(bool melden, const QString& pfad);
// Anzahl der Unterordner, deren Name nur aus Ziffern besteht; 0, außer modus ist 1.
int A_Zahlordner_zaehlen(const QString& ordner, int modus);

// Löscht den Inhalt eines Ordners rekursiv: Argument ist Ordner + Muster ("00007\*.*").
// Der Ordner selbst bleibt; versteckte Unterordner und Verknüpfungen werden nicht betreten.
bool A_Ordnerbaum_loeschen(const QString& ordner_und_muster);
// Kopiert die passenden Dateien einer Ordnerebene: sichern (richtung) von A nach B (B wird
// angelegt), zurückholen von B nach A. Außer bei "*.*" muss die Endung genau passen.
bool A_Dateien_kopieren(bool richtung, const QString& muster, const QString& ordner_a, const QString& ordner_b);
// Kopiert einen Ordner mit allen Unterordnern; ersetzen leert ein vorhandenes Ziel (nach
// Rückfrage, außer ohne_frage). Ineinanderliegende Quelle und Ziel werden abgewiesen.
bool A_Ordnerbaum_kopieren(const QString& quelle, const QString& ziel, bool ersetzen, bool ohne_frage);
