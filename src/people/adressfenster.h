#pragma once
// Gemeinsamer Aufbau der Mitarbeiter- und Kontaktfenster: eine Übersicht aller Einträge
// (Doppelklick öffnet einen) und ein Fenster für einen Eintrag (Speichern, Löschen).
// Beide Dateien haben bis EMail dieselbe Satzform (saetze.h prüft die Versätze).
#include "common/fenster_basis.h"

#include <QByteArray>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class Rasteransicht;
class Satzdatei;
class Textraster;

// Was eine Adressdatei von der anderen unterscheidet
struct Adressart
{
    Satzdatei* datei;
    bool (*oeffnen_rw)();
    bool (*oeffnen_lesen)();
    bool (*sperren)();
    bool (*entsperren)();
    bool (*loeschen)(int index);
    QString marke;      // "mit.def"
    QString gesperrt;   // Abweistext bei bestehender Marke
    QString hilfeseite; // "mitarbeiter.htm"
};

class AdressUebersicht : public Fenster
{
    Q_OBJECT
public:
    Rasteransicht* Grid = nullptr;
    Textraster* Raster = nullptr;
    QPushButton* BtHilfe = nullptr;
    QPushButton* EndeBt = nullptr;

public Q_SLOTS:
    void FormActivate() override;
    void GridDblClick();
    void BtHilfeClick();

protected:
    AdressUebersicht(const Adressart& art, const QStringList& koepfe, const QList<int>& breiten, QWidget* eltern);
    // Spalten 0–2 eines Satzes (Name, Adresse, Tel); Spalte 3 ist der Index
    virtual QStringList Spalten(const QByteArray& satz) const = 0;
    // Öffnet das Fenster für den Eintrag index modal.
    virtual void Eintrag_oeffnen(int index) = 0;

private:
    void Raster_aufbauen();
    Adressart art_;
};

class AdressFenster : public Fenster
{
    Q_OBJECT
public:
    // vom Aufrufer gesetzt: 0 = Eintrag Index bearbeiten, 1 = neuer Eintrag
    int Modus = 0;
    int Index = 0;

    QLabel* LNr = nullptr;
    QLineEdit *EName = nullptr, *EZusatz = nullptr, *EStrasse = nullptr, *ELand = nullptr, *EPLZ = nullptr,
              *EOrt = nullptr, *ETel1 = nullptr, *ETel2 = nullptr, *EEMail = nullptr;
    QPlainTextEdit* Memo = nullptr;
    QPushButton *OKBt = nullptr, *BtLoeschen = nullptr, *BtHilfe = nullptr, *EndeBt = nullptr;

    // Kann das Fenster schreiben (Datei offen, Satz gelesen, Marke genommen)?
    bool schreibbar() const { return datei_offen_ && gelesen_ && gesperrt_; }

public Q_SLOTS:
    void FormActivate() override;
    void FormClose() override;
    void OKBtClick();
    void BtLoeschenClick();
    void BtHilfeClick();

protected:
    AdressFenster(const Adressart& art, QWidget* eltern);
    // Baut das Fenster; zusatz (Bankverbindung) steht zwischen Anschrift und Anmerkungen.
    void Aufbauen(const QString& anschrift_titel, QWidget* zusatz);
    // Der Satz als Bytes; die Unterklassen kennen seine Form.
    QByteArray satz_;
    virtual void Satz_leeren() = 0;
    virtual void Felder_fuellen() = 0;
    // Felder in den Satz; false (nichts geändert), wenn eine Prüfung scheitert
    virtual bool Felder_uebernehmen() = 0;

    // Gemeinsame Felder (Versätze wie in beiden Satzformen)
    template <typename R>
    void Adresse_fuellen(const R& r);
    template <typename R>
    bool Adresse_uebernehmen(R& r);
    // Höchstens drei Anmerkungszeilen; sonst Warnung und false
    template <typename R>
    bool Anmerkungen_uebernehmen(R& r);

private:
    Adressart art_;
    bool datei_offen_ = false;
    bool gelesen_ = false;
    bool gesperrt_ = false;
    void Knoepfe_setzen();
};

// ---- Vorlagen ----
#include "common/eingabefelder.h"
#include "common/meldungen.h"
#include "common/memo.h"
#include "people/kinddatei.h"
#include "storage/text.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <initializer_list>
#include <utility>

template <typename R>
void AdressFenster::Adresse_fuellen(const R& r)
{
    LNr->setText(Index < 0 ? QStringLiteral("-") : QString::number(Index));
    using Paar = std::pair<QLineEdit*, const Text<80>*>;
    for (auto [e, t] : std::initializer_list<Paar>{{EName, &r.Name}, {EZusatz, &r.Zusatz}, {EStrasse, &r.Strasse},
                                                   {EOrt, &r.Ort}, {ETel1, &r.Tel1}, {ETel2, &r.Tel2},
                                                   {EEMail, &r.EMail}}) {
        e->setText(t->text());
        e->setCursorPosition(0);
    }
    ELand->setText(r.Land.text());
    ELand->setCursorPosition(0);
    EPLZ->setText(Adr_PLZ_Text(r.PLZ));
    Memo_fuellen(Memo, {r.Anmerkung1, r.Anmerkung2, r.Anmerkung3});
}

template <typename R>
bool AdressFenster::Adresse_uebernehmen(R& r)
{
    r.Name = EName->text();
    r.Zusatz = EZusatz->text();
    r.Strasse = EStrasse->text();
    r.Land = ELand->text();
    bool fehler = false;
    const qint32 plz = A_PLZ_pruefen(EPLZ, fehler);
    if (fehler)
        return false;
    r.PLZ = plz;
    r.Ort = EOrt->text();
    r.Tel1 = ETel1->text();
    r.Tel2 = ETel2->text();
    r.EMail = EEMail->text();
    return true;
}

template <typename R>
bool AdressFenster::Anmerkungen_uebernehmen(R& r)
{
    const QStringList zeilen = Memo_Zeilen(Memo);
    if (zeilen.size() >= 4) {
        A_Warnung(MemoDreiZeilenText);
        return false;
    }
    for (int i = 0; i < 3; ++i)
        r.Anmerkung[i] = zeilen.value(i);
    return true;
}
