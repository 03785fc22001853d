/*
 * Adapts the shared address list and address form to contact records of type TKonRec. The Kontakte
 * description gives the base classes the contact file functions, the definition file, the lock
 * message and the help page. The subclasses only turn the raw record bytes into list columns or
 * widget values and back. Double-clicking a list entry opens a TKontaktF in edit mode on that
 * index.
 */
#include "people/kontaktfenster.h"
#include "common/oberflaeche.h"
#include "people/adressen.h"
#include "people/raster.h"
#include "storage/katalog.h"
#include "storage/saetze.h"
#include "storage/sperren.h"

#include <cstring>

namespace {
const Adressart Kontakte{&Kont_Datei,
                         &Kont_Open_RW,
                         &Kont_Open_Read,
                         &Kont_Sperren,
                         &Kont_Entsperren,
                         &Kont_Loeschen,
                         QStringLiteral("kon.def"),
                         QStringLiteral("Kontaktdatei in Bearbeitung und daher gesperrt. Abbruch."),
                         QStringLiteral("kontakte.htm")};

// Copies sizeof(TKonRec) bytes, so b must hold at least one whole record, as Satz_leeren and
// Felder_uebernehmen produce.
TKonRec aus_bytes(const QByteArray& b)
{
    TKonRec r;
    std::memcpy(&r, b.constData(), sizeof r);
    return r;
}
} // namespace

TKontUebersF::TKontUebersF(QWidget* eltern)
    : AdressUebersicht(Kontakte,
                       {QStringLiteral("Name"), QStringLiteral("Adresse"), QStringLiteral("Tel"), QStringLiteral("ix")},
                       {0, 200, 180, 20}, eltern)
{
    setObjectName(QStringLiteral("KontUebersF"));
    setWindowTitle(QStringLiteral("Kontakte-Übersicht"));
    Grid->setToolTip(QStringLiteral("Doppelklick auf Listen-Eintrag öffnet Kontakt-Menue"));
    Grid->setAccessibleName(QStringLiteral("Kontakte"));
}

QStringList TKontUebersF::Spalten(const QByteArray& satz) const
{
    const TKonRec r = aus_bytes(satz);
    return {r.Name.text(), Adresse_kurz(r.Land, r.PLZ, r.Ort), Kont_Tel_Text(r)};
}

void TKontUebersF::Eintrag_oeffnen(int index)
{
    TKontaktF f(this);
    f.Modus = 0;
    f.Index = index;
    Dienste().fenster_zeigen(&f);
}

TKontaktF::TKontaktF(QWidget* eltern) : AdressFenster(Kontakte, eltern)
{
    setObjectName(QStringLiteral("KontaktF"));
    setWindowTitle(QStringLiteral("Kontakt"));
    Aufbauen(QStringLiteral("Adresse "), nullptr);
}

void TKontaktF::Satz_leeren()
{
    const TKonRec r = TKonRec::leer();
    satz_ = QByteArray(reinterpret_cast<const char*>(&r), sizeof r);
}

void TKontaktF::Felder_fuellen() { Adresse_fuellen(aus_bytes(satz_)); }

// Works on a copy: satz_ changes only when both the address and the notes pass, and the notes are
// not checked once the address fails.
bool TKontaktF::Felder_uebernehmen()
{
    TKonRec r = aus_bytes(satz_);
    if (!Adresse_uebernehmen(r) || !Anmerkungen_uebernehmen(r))
        return false;
    satz_ = QByteArray(reinterpret_cast<const char*>(&r), sizeof r);
    return true;
}
