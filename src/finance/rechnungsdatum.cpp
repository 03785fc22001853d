#include "finance/rechnungsdatum.h"
#include "common/eingabefelder.h"
#include "finance/rechnungsdruck.h"

#include <QLineEdit>

bool Rechnung_Druckdatum_pruefen(QLineEdit* EDatumAbw, int ReDatum, int& druckdatum)
{
    // A_Datum_pruefen markiert ein ungültiges Datum (rot, Piepton, Fokus) und gibt dann -1
    return EDatumAbw && A_Datum_pruefen(EDatumAbw) >= 0 && Rechnung_Druckdatum(ReDatum, EDatumAbw->text(), druckdatum);
}
