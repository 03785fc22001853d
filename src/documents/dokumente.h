#pragma once
// Dokumente eines Kindes ohne Fenster: Dateinamen der Dokumente, Prüfung gespeicherter Namen
// (nur im Ordner des Kindes), Zeilen der Dokumentliste, Satz schreiben und letzten Satz entfernen.
#include "storage/saetze.h"

#include <QList>
#include <QString>

// Gespeicherter Name des Dokuments index (0-basiert) mit der Endung (".pdf"): "00012\001.pdf".
// In dok.dat steht immer diese Form mit "\", damit die Daten zwischen Windows und Linux wandern.
QString Dok_Dateiname(int kind_nr, int index, const QString& endung);

// Prüft einen gespeicherten Namen: nur "NNNNN\name" bzw. "NNNNN/name" im Ordner dieses Kindes,
// ein einfacher Dateiname ohne Trenner, nicht mit "." beginnend. Liefert den Pfad für
// Dateizugriffe ("00012/001.pdf") oder leer, wenn der Name den Ordner verlassen würde.
QString Dok_Pfad(const QString& gespeichert, int kind_nr);

// Endung ohne Punkt, groß, höchstens 10 Zeichen ("PDF"); leer ohne Endung.
QString Dok_Typ(const QString& name);

// Eine Zeile der Dokumentliste
struct Dok_Zeile
{
    int index = 0;
    TDokRec satz = TDokRec::leer();
    QString name;       // gespeicherter Name
    QString pfad;       // Pfad für Dateizugriffe; leer bei unzulässigem Namen
    bool fehlt = false; // Datei gibt es nicht
    bool unzulaessig() const { return pfad.isEmpty(); }

    // Spalten 0–4: Datum, Dateiname (" #" bei fehlender Datei), Beschreibung oder Hinweis, Typ, ix
    QString spalte(int s) const;
};

inline const QString Dok_Fehlt_Text = QStringLiteral("(Datei fehlt!)");
inline const QString Dok_Unzulaessig_Text = QStringLiteral("(Unzulässig: Datei außerhalb des Kindordners!)");

// Liest alle Sätze der offenen dok.dat in einem Block und bildet die Zeilen; ein Lesefehler
// beendet die Liste (Meldung kommt von der Satzdatei).
QList<Dok_Zeile> Dok_Zeilen_lesen(int kind_nr);

// Schreibt den Satz index neu: Reserve 0, heutiges Datum, Kind, Name, Beschreibung;
// index == Dok_Anzahl hängt an und zählt Dok_Anzahl hoch.
bool Dok_Eintrag_schreiben(int kind_nr, int index, const QString& name, const QString& beschreibung = {});

// Entfernt Satz index aus der offenen dok.dat des Kindes: die folgenden Sätze rücken einen Platz
// vor, die Datei wird als Ganzes neu geschrieben (nie halb) und wieder geöffnet; Dok_Anzahl
// danach aus der Dateigröße. false nach Meldung.
bool Dok_Eintrag_entfernen(int kind_nr, int index);
