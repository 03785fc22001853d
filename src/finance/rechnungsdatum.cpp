#include "finance/rechnungsdatum.h"
#include "common/eingabefelder.h"
#include "finance/rechnungsdruck.h"

#include <QLineEdit>

bool Rechnung_Druckdatum_pruefen(QLineEdit* EDatumAbw, int ReDatum, int& druckdatum)
{
    if (!EDatumAbw || A_Datum_pruefen(EDatumAbw) < 0)
        return false;
    druckdatum = Rechnung_Druckdatum(ReDatum, EDatumAbw->text());
    return druckdatum >= 0;
}
