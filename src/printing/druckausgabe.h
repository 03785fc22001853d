#pragma once
// Eine Zeichenschnittstelle für alles Gedruckte: echter Drucker (fenster), eingebauter
// PDF-Drucker und Rekorder für Tests. Positionen in Geräteeinheiten von 1/600 Zoll,
// 0/0 = linke obere Ecke des bedruckbaren Bereichs; y ist die Oberkante der Schrift.
// Dazu das Verzeichnis der Druckernamen: was das System anbietet, plus die beiden
// PDF-Namen, die es immer gibt.
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

// Druckergerät: 600 Einheiten je Zoll
inline constexpr int Druck_Einheiten_je_Zoll = 600;
// A4 (297 mm) in Geräteeinheiten
inline constexpr int Druck_A4_Hoehe = 7016;
inline constexpr int Druck_A4_Breite = 4961;

// Die beiden Namen, die der eingebaute PDF-Drucker bedient, wenn das System sie nicht kennt
inline const QString Drucker_PDF_Microsoft = QStringLiteral("Microsoft Print to PDF");
inline const QString Drucker_PDF_Creator = QStringLiteral("PDFCreator");

struct Druckschrift
{
    QString familie = QStringLiteral("ZapfCalligr BT");
    double punkt = 10;
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;

    bool operator==(const Druckschrift&) const = default;
};

enum class Ausrichtung { Links, Rechts };

class Druckausgabe
{
public:
    virtual ~Druckausgabe();

    // Beginnt einen Auftrag mit erster Seite; false = kein Auftrag (Grund in fehler()).
    virtual bool beginnen(const QString& titel) = 0;
    virtual void neue_seite() = 0;
    // Links: linke Kante bei x; Rechts: rechte Kante bei x.
    virtual void text(int x, int y, const QString& text, const Druckschrift& schrift, Ausrichtung ausrichtung) = 0;
    // Gedruckte Breite in Geräteeinheiten
    virtual int textbreite(const QString& text, const Druckschrift& schrift) const = 0;
    // Bedruckbare Höhe der Seite in Geräteeinheiten
    virtual int seitenhoehe() const = 0;
    // Schließt den Auftrag ab (Drucker startet, PDF wird gespeichert); false = misslungen.
    virtual bool beenden() = 0;
    // Verwirft den laufenden Auftrag.
    virtual void abbrechen() = 0;
    virtual bool laeuft() const = 0;

    // Deutscher Text zum letzten Fehler; leer, wenn schon gemeldet.
    QString fehler() const { return fehler_; }

protected:
    QString fehler_;
};

// Breite auf einem Bezugsgerät mit 600 dpi (auch ohne laufenden Auftrag)
int Druck_Bezugsbreite(const QString& text, const Druckschrift& schrift);

// ---- Rekorder: behält jeden Textlauf, damit Tests das Layout ohne Papier prüfen ----

struct Drucklauf
{
    int seite = 1; // ab 1
    int x = 0;
    int y = 0;
    QString text;
    Druckschrift schrift;
    Ausrichtung ausrichtung = Ausrichtung::Links;
};

struct Druckauftrag
{
    QString titel;
    int seiten = 0;
    bool beendet = false;
    bool abgebrochen = false;
    QList<Drucklauf> laeufe;

    // Läufe einer Seite (ab 1)
    QList<Drucklauf> seite(int nr) const;
};

class Druckrekorder final : public Druckausgabe
{
public:
    QList<Druckauftrag> auftraege;
    // Zum Nachstellen eines Druckers, der keinen Auftrag annimmt
    bool beginnen_gelingt = true;
    bool beenden_gelingt = true;
    int hoehe = Druck_A4_Hoehe;

    // Der zuletzt begonnene Auftrag (es muss einen geben)
    const Druckauftrag& letzter() const;

    bool beginnen(const QString& titel) override;
    void neue_seite() override;
    void text(int x, int y, const QString& text, const Druckschrift& schrift, Ausrichtung ausrichtung) override;
    int textbreite(const QString& text, const Druckschrift& schrift) const override;
    int seitenhoehe() const override { return hoehe; }
    bool beenden() override;
    void abbrechen() override;
    bool laeuft() const override { return laeuft_; }

private:
    bool laeuft_ = false;
};

// ---- Drucker des Systems und Verzeichnis der Namen ----

// Was das Betriebssystem an Druckern anbietet; die echte Umsetzung setzt fenster ein.
class Druckersystem
{
public:
    virtual ~Druckersystem();
    virtual QStringList drucker() const = 0;
    // Leer, wenn das System keinen Standarddrucker hat
    virtual QString standarddrucker() const = 0;
    // Ausgabe für einen der eigenen Drucker
    virtual std::shared_ptr<Druckausgabe> ausgabe(const QString& name) = 0;
};

// nullptr = kein Drucker im System (dann nur der eingebaute PDF-Drucker)
void Druckersystem_setzen(std::shared_ptr<Druckersystem> system);

// Alle wählbaren Drucker: die des Systems und die beiden PDF-Namen
QStringList Drucker_Liste();
// Name in der Schreibweise der Liste, ohne Rücksicht auf Groß/klein; leer = nicht vorhanden.
QString Drucker_suchen(const QString& name);
// Standarddrucker des Systems, sonst der eingebaute PDF-Drucker
QString Standarddrucker();
// Ausgabe für einen vorhandenen Namen; nullptr, wenn es ihn nicht gibt.
std::shared_ptr<Druckausgabe> Druckausgabe_fuer(const QString& name);

// Tests: lenkt alles, was auf diesen Namen gedruckt wird, in die Ausgabe um.
void Druckausgabe_umleiten(const QString& name, std::shared_ptr<Druckausgabe> ziel);
// Tests: keine Umleitungen, kein Druckersystem.
void Druckverzeichnis_zuruecksetzen();
