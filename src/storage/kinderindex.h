#pragma once
// Kinderverzeichnis im Speicher: für jedes Kind die Felder, die Suche und Listen zeigen und
// nach denen sie filtern. Gefüllt aus einer Auflistung des Arbeitsordners und einem Lesen je
// Kind; danach wird ein Kind nur neu gelesen, wenn sich der Stand seines Ordners geändert hat
// (jede Bearbeitung legt dort die Marke adr.def an und löscht sie wieder). Ein Abgleich kostet
// so bei unveränderten Kindern eine Auflistung und eine Nachfrage je Kind.
//
// Das Verzeichnis dient nur dem Finden und Zeigen. Öffnen, Speichern, Drucken und alles, was
// schreibt oder berichtet, liest die Dateien selbst.
#include "platform/ordnerstand.h"

#include <QCollatorSortKey>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

struct TAdrRec;

struct Kindkopf
{
    int nr = 0;
    QString VorName, NachName, Gruppe;
    int GebDatum = 0;
    int Flags = 0;
    bool Deaktiviert = false;
    bool Anonymisiert = false;

    // "VorName NachName [nr]" (Suchliste, Kinder der Gruppe) und der Suchtext in Großbuchstaben
    QString Listeneintrag() const;
    QString Suchtext;

    bool gleich(const Kindkopf& k) const;
};
Kindkopf Kindkopf_aus(int nr, const TAdrRec& satz);

// Ordnung der Suchliste: alphabetisch wie im Telefonbuch (deutsche Sortierung, ohne Rücksicht
// auf Groß-/Kleinschreibung), bei Gleichstand nach Nummer.
void Suchliste_sortieren(QList<std::pair<QString, int>>& eintraege);

class Kinderindex : public QObject
{
    Q_OBJECT
public:
    // Ein ganzer Abgleich in einem Zug (ein laufender Abgleich in Scheiben wird zu Ende geführt)
    void abgleichen();
    // Startet einen Abgleich in Scheiben von höchstens scheibe_ms, über die Ereignisschleife;
    // läuft schon einer, geschieht nichts. Am Ende kommt abgeglichen().
    void anstossen();
    bool laeuft() const { return gang_.has_value(); }
    // Ein Stück Abgleich: true, wenn der Gang danach fertig ist
    bool weiter(int budget_ms);

    // Stand nach dem letzten vollständigen Abgleich, nach Nummer
    const QList<Kindkopf>& kinder() const { return kinder_; }
    // Nummern der Kinder, die sich beim letzten Abgleich nicht lesen ließen
    const QList<int>& unlesbar() const { return unlesbar_; }
    // Wurde der Arbeitsordner schon einmal ganz abgeglichen?
    bool gefuellt() const;
    // Zählt jede inhaltliche Änderung
    quint64 fassung() const { return fassung_; }

    // Treffer der Namenssuche: gross = gesuchter Text in Großbuchstaben (leer = alle);
    // Listeneinträge in der Ordnung der Suchliste. Liest nichts von der Platte.
    QStringList suchen(const QString& gross) const;
    // Listeneinträge der Kinder mit genau dieser Gruppenkennung, nach Nummer
    QStringList gruppe(const QString& kennung) const;

    // Kind nr beim nächsten Abgleich sicher neu lesen (dieses Programm hat adr.dat geschrieben)
    void vergessen(int nr);
    // Alles vergessen (Tests, Wechsel des Arbeitsordners)
    void zuruecksetzen();

    // Ein Ordnerstand, der jünger ist als dies, gilt als unsicher (Zeitstempel sind grob: zwei
    // Änderungen im selben Takt hätten denselben Stand); das Kind wird dann beim nächsten
    // Abgleich wieder gelesen.
    std::int64_t unsicher_ns = 2'000'000'000;
    int scheibe_ms = 40;
    // Höchstens so viele Kinder je Stück (0 = nur die Zeit zählt); für Tests
    int max_je_stueck = 0;

Q_SIGNALS:
    // Ein Abgleich ist fertig; geaendert, wenn sich Kinder oder Lesbarkeit geändert haben
    void abgeglichen(bool geaendert);

private:
    struct Stand
    {
        Kindkopf kopf;
        Dateistand ordner;
        bool lesbar = false;
        bool sicher = false;
        std::optional<QCollatorSortKey> schluessel;
    };
    struct Gang
    {
        QString ordner;
        QList<int> nummern; // aus der Auflistung
        bool aufgelistet = false;
        qsizetype naechster = 0;
        QList<Stand> neu;
        std::int64_t beginn_ns = 0;
    };
    void scheibe();
    bool abschliessen();
    void sortieren();

    std::optional<Gang> gang_;
    QString ordner_; // Arbeitsordner, zu dem der Stand gehört
    QList<Stand> staende_;
    QList<Kindkopf> kinder_;
    QList<int> unlesbar_;
    QList<int> reihenfolge_; // Indizes in staende_ in der Ordnung der Suchliste
    quint64 fassung_ = 0;
    bool geplant_ = false;
};

// Das eine Verzeichnis des Programms
Kinderindex& Kinder_Index();
