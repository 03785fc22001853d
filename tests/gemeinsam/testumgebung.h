#pragma once
// Jeder Test läuft in einem eigenen leeren Arbeitsordner, mit geschlossenen Dateien,
// Zählern auf 0 und der Drehbuch-Oberfläche.
#include "testoberflaeche.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

class Testumgebung
{
public:
    Testumgebung();
    ~Testumgebung();

    TestOberflaeche ui;
    QString ordner() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QString vorher_;
};

// Datei des Arbeitsordners schreiben/lesen (für Byte-Vergleiche)
void Datei_schreiben(const QString& name, const QByteArray& inhalt);
QByteArray Datei_lesen(const QString& name);

// Legt im Arbeitsordner eine Programmdatei mit Versionsmarke an ("1.0.0.0").
void Programmdatei_anlegen(const QString& version);

// Schützt einen Ordner gegen Anlegen und Löschen (auch für root: unveränderlich per chattr).
// false, wenn das System das nicht kann; der Test überspringt dann.
bool Ordner_schreibschutz(const QString& pfad, bool an);

// Schreibt ein Kind (frisch initialisierter Satz mit diesen Feldern) in seinen Ordner.
void Kind_schreiben(int nr, const QString& vor, const QString& nach, const QString& gruppe = {},
                    int eintragung = 0, int gebdatum = 0);

// Gemeinsame Einstellungen für alle Testprogramme (deutsche Zahlen und Daten).
void Testprogramm_einrichten();

// Kopie eines Feldes: Felder gepackter Sätze liegen oft ungerade; QCOMPARE bindet seine
// Argumente an Referenzen, und eine Referenz auf ein ungerade liegendes double ist undefiniert.
template <typename T>
T Wert(T wert)
{
    return wert;
}
