#pragma once
// Ini-Dateien nach Windows-Regeln: Abschnitts- und Schlüsselnamen ohne Rücksicht auf
// Groß-/Kleinschreibung, Werte ohne Rand-Leerzeichen, Zeilen mit ";" am Anfang sind
// Kommentare. Schreiben ersetzt die Datei als Ganzes (neue Datei, dann umbenennen).
#include <QList>
#include <QString>
#include <QStringList>

class IniDatei
{
public:
    // Liest die Datei; eine fehlende Datei gilt als leer. false, wenn sie da ist, aber nicht
    // gelesen werden kann (code = Fehlercode).
    bool laden(const QString& pfad, int* code = nullptr);
    // Wert eines Schlüssels; vorhanden sagt, ob der Schlüssel in der Datei steht.
    QString wert(const QString& abschnitt, const QString& schluessel, bool* vorhanden = nullptr) const;
    void setzen(const QString& abschnitt, const QString& schluessel, const QString& wert);
    QStringList abschnitte() const;
    QStringList schluessel(const QString& abschnitt) const;
    // Schreibt die Datei (UTF-8, CR LF) sicher neu; false mit code bei Fehlern.
    bool speichern(const QString& pfad, int* code = nullptr) const;

private:
    struct Eintrag
    {
        QString schluessel;
        QString wert;
    };
    struct Abschnitt
    {
        QString name;
        QList<Eintrag> eintraege;
    };
    Abschnitt* finden(const QString& name);
    const Abschnitt* finden(const QString& name) const;
    QList<Abschnitt> abschnitte_;
};

// Liest einen Wert aus einer Ini-Datei des Arbeitsordners. Bei Fehler: Meldung
// "Fehler beim Öffnen von " + Pfad, wert = "ERROR: [abschnitt] schluessel", false.
bool Ini_Text_Lesen(const QString& datei, const QString& abschnitt, const QString& schluessel, QString& wert,
                    bool* vorhanden = nullptr);

// Arbeitsordner mit abschließendem Trenner, in der Schreibweise des Systems
QString Arbeitsordner();
