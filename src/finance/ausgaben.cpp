/*
 * Lists and sums the expense records among the AufSatz entries, meaning those flagged
 * Ausgabenposten. Auf_alle_lesen walks every record in order and calls a callback for each. The
 * listing filters by rubric (stored in BezDatum), period and tax rate. The summing functions take
 * their date range from A_Zeitraum and derive VAT from gross amounts through A_MwSt_Anteil.
 */
#include "finance/ausgaben.h"
#include "common/betraege.h"
#include "common/datum.h"
#include "finance/rubriken.h"
#include "storage/katalog.h"
#include "storage/saetze.h"

QStringList Ausgaben_Titel()
{
    return {QStringLiteral("Name"),  QStringLiteral("Posten"), QStringLiteral("Beschreibung"), QStringLiteral("EUR"),
            QStringLiteral("%"),     QStringLiteral("EUR (netto)"), QStringLiteral("MwSt."), QStringLiteral("Datum"),
            QStringLiteral("Typ"),   QStringLiteral("ix"),     QStringLiteral("deakt.")};
}

bool Ist_Ausgabe(const AufSatz& a) { return (a.Status & AufSatz::Ausgabenposten) != 0; }

// The eleven values follow the order of Ausgaben_Titel. For expenses, BezDatum holds the rubric
// number that Rubrik_Eintrag turns into text.
QStringList Ausgaben_Zeile(const AufSatz& a, int ix)
{
    const double mwst = A_MwSt_Anteil(a.Brutto, a.MwStSatz);
    const int rubrik = a.BezDatum;
    QStringList z;
    z.reserve(Ausgabenspalte::Anzahl);
    z << a.Name.text() << a.ReTitel[0].text() << a.ReInhalt[0].text() << A_Betrag_Text(a.Brutto)
      << QString::number(a.MwStSatz) << A_Betrag_Text(a.Brutto - mwst) << A_Betrag_Text(mwst)
      << A_Datum_zu_Text(a.ReDatum) << Rubrik_Eintrag(rubrik) << QString::number(ix)
      << (a.deaktiviert ? QStringLiteral("#") : QString());
    return z;
}

// If the file cannot be opened, this returns false without calling the callback. A failed read
// stops the walk and returns false, but records read before it have already been passed on.
bool Auf_alle_lesen(const std::function<void(int, const AufSatz&)>& je_eintrag)
{
    if (!Auf_Open())
        return false;
    Satzleser leser(Auf_Datei);
    AufSatz a;
    bool ok = true;
    for (int i = 0; i < Auf_Anzahl; ++i) {
        if (!leser.lesen(i, &a)) {
            ok = false;
            break;
        }
        je_eintrag(i, a);
    }
    Auf_Close();
    return ok;
}

// rubrik < 1 and satz == -1 each mean "no filter". A read failure is not reported here; the rows
// gathered so far are returned.
QList<QStringList> Ausgaben_Zeilen(const Zeitraumfilter& zeitraum, int satz, int rubrik)
{
    QList<QStringList> zeilen;
    Auf_alle_lesen([&](int i, const AufSatz& a) {
        if (!Ist_Ausgabe(a))
            return;
        if (rubrik >= 1 && a.BezDatum != rubrik)
            return;
        if (!zeitraum.passt(a.ReDatum))
            return;
        if (satz != -1 && a.MwStSatz != satz)
            return;
        zeilen << Ausgaben_Zeile(a, i);
    });
    return zeilen;
}

// Here satz must match exactly, with no -1 wildcard. VAT is taken once from the gross total at
// that rate, not added up record by record.
bool Ausgaben_Summieren(const QString& monat, const QString& quartal, const QString& jahr, int satz, int rubrik,
                        Ausgaben_Summe& ergebnis)
{
    int erster = 0, letzter = 0;
    if (!A_Zeitraum(monat, quartal, jahr, erster, letzter))
        return false;
    double summe = 0;
    Auf_alle_lesen([&](int, const AufSatz& a) {
        if (Ist_Ausgabe(a) && a.ReDatum >= erster && a.ReDatum <= letzter && a.MwStSatz == satz
            && (rubrik < 1 || a.BezDatum == rubrik))
            summe += a.Brutto;
    });
    ergebnis.brutto = summe;
    ergebnis.mwst = A_MwSt_Anteil(summe, satz);
    ergebnis.netto = summe - ergebnis.mwst;
    return true;
}

// VAT is summed record by record, each at its own rate, so a period with mixed rates gives one
// total. There is no rubric filter here.
bool Ausgaben_MwSt_alle(const QString& monat, const QString& quartal, const QString& jahr, double& mwst)
{
    int erster = 0, letzter = 0;
    if (!A_Zeitraum(monat, quartal, jahr, erster, letzter))
        return false;
    double summe = 0;
    Auf_alle_lesen([&](int, const AufSatz& a) {
        if (Ist_Ausgabe(a) && a.ReDatum >= erster && a.ReDatum <= letzter)
            summe += A_MwSt_Anteil(a.Brutto, a.MwStSatz);
    });
    mwst = summe;
    return true;
}
