/*
 * Adapts the shared address list and form to employee records of type TMitRec, and adds a bank box
 * with account holder, bank and IBAN fields. The Mitarbeiter description gives the base classes
 * the employee file functions, the definition file, the lock message and the help page. The form
 * turns the satz_ bytes into a TMitRec, fills or reads the widgets, and writes the bytes back only
 * after all checks pass.
 */
#include "people/mitarbeiterfenster.h"
#include "common/bausteine.h"
#include "common/oberflaeche.h"
#include "people/adressen.h"
#include "people/raster.h"
#include "storage/katalog.h"
#include "storage/saetze.h"
#include "storage/sperren.h"

#include <QFormLayout>
#include <QGroupBox>
#include <cstring>

namespace {
const Adressart Mitarbeiter{&Mitarb_Datei,
                            &Mitarb_Open_RW,
                            &Mitarb_Open_Read,
                            &Mitarb_Sperren,
                            &Mitarb_Entsperren,
                            &Mitarb_Loeschen,
                            QStringLiteral("mit.def"),
                            QStringLiteral("Mitarbeiterdatei in Bearbeitung und daher gesperrt. Abbruch."),
                            QStringLiteral("mitarbeiter.htm")};

// Copies sizeof(TMitRec) bytes, so b must hold at least one whole record.
TMitRec aus_bytes(const QByteArray& b)
{
    TMitRec r;
    std::memcpy(&r, b.constData(), sizeof r);
    return r;
}
} // namespace

TMitarbeiterUebersF::TMitarbeiterUebersF(QWidget* eltern)
    : AdressUebersicht(Mitarbeiter,
                       {QStringLiteral("Name"), QStringLiteral("Adresse"), QStringLiteral("Tel"), QStringLiteral("ix")},
                       {0, 250, 140, 20}, eltern)
{
    setObjectName(QStringLiteral("MitarbeiterUebersF"));
    setWindowTitle(QStringLiteral("Mitarbeiter-Übersicht"));
    Grid->setToolTip(QStringLiteral("Doppelklick öffnet Mitarbeiter-Menue"));
    Grid->setAccessibleName(QStringLiteral("Mitarbeiter"));
}

QStringList TMitarbeiterUebersF::Spalten(const QByteArray& satz) const
{
    const TMitRec r = aus_bytes(satz);
    return {r.Name.text(), Adresse_kurz(r.Land, r.PLZ, r.Ort), Mitarb_Tel_Text(r)};
}

// Opens the selected index in an employee window in edit mode.
void TMitarbeiterUebersF::Eintrag_oeffnen(int index)
{
    TMitarbeiterF f(this);
    f.Modus = 0;
    f.Index = index;
    Dienste().fenster_zeigen(&f);
}

TMitarbeiterF::TMitarbeiterF(QWidget* eltern) : AdressFenster(Mitarbeiter, eltern)
{
    setObjectName(QStringLiteral("MitarbeiterF"));
    setWindowTitle(QStringLiteral("Mitarbeiter"));
    auto* bank = new QGroupBox(QStringLiteral("Bankverbindung"), this);
    auto* form = new QFormLayout(bank);
    EKontoinhaber = Eingabefeld(bank, QStringLiteral("EKontoinhaber"), 80);
    EBank = Eingabefeld(bank, QStringLiteral("EBank"), 80);
    EIban = Eingabefeld(bank, QStringLiteral("EIban"), 80);
    form->addRow(Beschriftung(bank, QStringLiteral("Kontoinhaber"), EKontoinhaber), EKontoinhaber);
    form->addRow(Beschriftung(bank, QStringLiteral("Bank"), EBank), EBank);
    form->addRow(Beschriftung(bank, QStringLiteral("Iban"), EIban), EIban);
    Aufbauen(QStringLiteral("Adresse"), bank);
}

// Stores the bytes of an empty TMitRec, so later aus_bytes calls find a whole record.
void TMitarbeiterF::Satz_leeren()
{
    const TMitRec r = TMitRec::leer();
    satz_ = QByteArray(reinterpret_cast<const char*>(&r), sizeof r);
}

void TMitarbeiterF::Felder_fuellen()
{
    const TMitRec r = aus_bytes(satz_);
    Adresse_fuellen(r);
    using Paar = std::pair<QLineEdit*, const Text<80>*>;
    // Each bank field is paired with its record field. The cursor goes to position 0, so a long
    // value such as an IBAN shows from its start.
    for (auto [e, t] : std::initializer_list<Paar>{{EKontoinhaber, &r.Kontoinhaber}, {EBank, &r.Bank}, {EIban, &r.Iban}}) {
        e->setText(t->text());
        e->setCursorPosition(0);
    }
}

bool TMitarbeiterF::Felder_uebernehmen()
{
    // In eine Kopie: scheitert eine Prüfung, bleibt der Satz, wie er war
    TMitRec r = aus_bytes(satz_);
    if (!Adresse_uebernehmen(r))
        return false;
    // The bank fields are copied only after the address has passed, and the notes are checked
    // last.
    r.Kontoinhaber = EKontoinhaber->text();
    r.Bank = EBank->text();
    r.Iban = EIban->text();
    if (!Anmerkungen_uebernehmen(r))
        return false;
    satz_ = QByteArray(reinterpret_cast<const char*>(&r), sizeof r);
    return true;
}
