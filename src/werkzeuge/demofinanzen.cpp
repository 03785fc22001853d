// Demo-Kita, Finanzen: Vorlagen, zwölf Monate Rechnungen (Leistungszeilen über die
// Kettenprozeduren), einige offen, zwei gemahnt, eine storniert, und ein Jahr Ausgaben.
#include "werkzeuge/demo.h"
#include "common/datum.h"
#include "finance/leistkette.h"
#include "finance/vorlagen.h"
#include "people/kinddatei.h"
#include "storage/katalog.h"

#include <algorithm>

namespace {

struct Lieferant
{
    const char* name;
    const char* strasse;
    const char* plz;
    const char* ort;
};

// Supplier data is copied into both the expense templates and the individual expense records.
const Lieferant Telefonanbieter{"Telefon & Internet Muster GmbH", "Netzweg 5", "12340", "Musterstadt"};
const Lieferant Buerobedarf{"Bürobedarf Schreibgut (Demo)", "Papierstraße 12", "12345", "Musterstadt"};
const Lieferant Fachverlag{"Kita-Fachverlag (Demo)", "Verlagsallee 3", "12389", "Beispielhausen"};
const Lieferant Post{"Postfiliale Musterstadt", "Bahnhofstraße 2", "12345", "Musterstadt"};
const Lieferant Steuerbuero{"Steuerbüro Zahlenwerk (Demo)", "Marktplatz 7", "12347", "Musterstadt"};
const Lieferant Bahn{"Bahn-Reisezentrum (Demo)", "Bahnhofsplatz 1", "12345", "Musterstadt"};
const Lieferant Technik{"Technikhaus Elektra (Demo)", "Gewerbering 20", "12399", "Lindenau"};
const Lieferant Druckerei{"Druckerei Buntstift (Demo)", "Farbgasse 9", "12389", "Beispielhausen"};
const Lieferant Hotel{"Tagungshotel Seeblick (Demo)", "Uferweg 1", "01234", "Neudorf"};

// Income template with the given price and VAT rate and a fixed payment note on the first invoice
// line.
TVorlRec einnahmevorlage(const char* kurz, const char* zeile1, const char* zeile2, double preis, double mwst)
{
    TVorlRec v = TVorlRec::leer();
    v.Kurztext = QString::fromUtf8(kurz);
    v.ReTitel[0] = QStringLiteral("Rechnung Kita Sonnenschein");
    v.ReInhalt[0] = QStringLiteral("Bitte überweisen Sie den Betrag bis zum 15. des Monats.");
    v.Inhalt[0] = QString::fromUtf8(zeile1);
    v.Inhalt[1] = QString::fromUtf8(zeile2);
    v.Preis = preis;
    v.MwSt = mwst;
    return v;
}

// Expense template: the supplier name becomes the short text and the address is joined into one
// line.
TVorlRec ausgabevorlage(const Lieferant& l, const char* titel, double brutto, double mwst, int rubrik)
{
    TVorlRec v = TVorlRec::leer();
    v.Kurztext = QString::fromUtf8(l.name);
    v.ReTitel[0] = QString::fromUtf8(titel);
    v.ReInhalt[0] = QString::fromUtf8(l.strasse) + QStringLiteral(", ") + QString::fromUtf8(l.plz) + QLatin1Char(' ')
                  + QString::fromUtf8(l.ort);
    v.Preis = brutto;
    v.MwSt = mwst;
    v.Rubrik = rubrik;
    return v;
}

bool vorlagen_schreiben()
{
    const TVorlRec einnahmen[] = {
        einnahmevorlage("Betreuungsbeitrag Krippe", "Betreuungsbeitrag Krippe", "bis 45 Std./Woche", 320.00, 0),
        einnahmevorlage("Betreuungsbeitrag Elementar", "Betreuungsbeitrag Elementar", "bis 35 Std./Woche", 210.00, 0),
        einnahmevorlage("Mittagessen (Monat)", "Mittagessen", "20 Tage à 3,80 €", 76.00, 0),
        einnahmevorlage("Bastelgeld (Halbjahr)", "Bastelgeld", "Material für ein halbes Jahr", 15.00, 0),
        einnahmevorlage("Ausflugskosten", "Ausflug", "Eintritt und Busfahrt", 5.00, 0),
        einnahmevorlage("Fotomappe", "Fotomappe Sommerfest", "20 Abzüge 10 × 15 cm", 12.61, 19),
    };
    const TVorlRec ausgaben[] = {
        ausgabevorlage(Telefonanbieter, "Telefon und Internet", 49.90, 19, 11),
        ausgabevorlage(Buerobedarf, "Büromaterial", 35.00, 19, 3),
        ausgabevorlage(Fachverlag, "Fachzeitschrift Abonnement", 24.90, 7, 12),
        ausgabevorlage(Post, "Briefmarken", 17.00, 0, 30),
        ausgabevorlage(Steuerbuero, "Buchhaltung Quartal", 178.50, 19, 34),
        ausgabevorlage(Bahn, "Fahrkarte Fortbildung", 38.60, 7, 33),
    };
    // Once ok is false, the remaining appends are skipped, but each template file is still closed,
    // whether or not its open succeeded.
    bool ok = Vorlage_Open(Vorlagen_Einnahmen);
    for (const TVorlRec& v : einnahmen)
        ok = ok && Vorlage_anhaengen(Vorlagen_Einnahmen, v);
    Vorlage_Close(Vorlagen_Einnahmen);
    ok = ok && Vorlage_Open(Vorlagen_Ausgaben);
    for (const TVorlRec& v : ausgaben)
        ok = ok && Vorlage_anhaengen(Vorlagen_Ausgaben, v);
    Vorlage_Close(Vorlagen_Ausgaben);
    return ok;
}

struct Zeile
{
    QString text1, text2;
    double preis;
};

class Buchhaltung
{
public:
    // Holds the run by reference for random numbers and children, and keeps a separate invoice
    // counter for each VAT rate.
    explicit Buchhaltung(Demolauf& l) : l_(l) {}

    // Rechnung an den Vertragspartner des Kindes nr mit den Zeilen über Leist_Anhaengen
    bool rechnung(int nr, int datum, int satz, const QString& titel, const QList<Zeile>& zeilen, int bezahlt,
                  std::uint16_t status)
    {
        // The invoice is addressed to the child's contract address. The second title line names
        // the child and its group.
        const TAdrRec& k = l_.kinder.at(nr - 1);
        const TVertragsadresse v = Adr_Vertragsadresse(k);
        AufSatz a = AufSatz::leer();
        a.Status = status;
        a.KindNr = nr;
        // Counting is separate per rate: the first rate-0 invoice and the first 19 percent invoice
        // both get number 1.
        a.ReNr = ++renr_[satz];
        // -1 means no service lines yet; Leist_Anhaengen links the lines and updates a.
        a.LeistZeiger = -1;
        a.Name = v.VorName + QLatin1Char(' ') + v.NachName;
        a.Zusatz = v.Zusatz;
        a.Str = v.Strasse;
        a.Land = v.Land;
        a.PLZ = Adr_PLZ_Text(v.PLZ);
        a.Ort = v.Ort;
        a.ReDatum = datum;
        a.BezDatum = bezahlt;
        a.MwStSatz = std::uint8_t(satz);
        a.ReTitel[0] = titel;
        a.ReTitel[1] = QStringLiteral("für ") + k.VorName.text() + QLatin1Char(' ') + k.NachName.text()
                     + QStringLiteral(" (Gruppe ") + k.Gruppe.text() + QLatin1Char(')');
        a.ReInhalt[0] = QStringLiteral("Bitte überweisen Sie den Betrag bis zum 15. des Monats.");
        if (status & AufSatz::storniert)
            a.ReInhalt[1] = QStringLiteral("Storniert: falscher Betreuungsumfang, neue Rechnung folgt.");
        int ix = 0;
        // The header is appended first because its index ix is needed to chain the service lines
        // to it.
        if (!Eintrag_anhaengen(a, ix))
            return false;
        for (const Zeile& z : zeilen) {
            Leist neu = Leist::leer();
            neu.Inhalt[0] = z.text1;
            neu.Inhalt[1] = z.text2;
            neu.Preis = z.preis;
            if (!Leist_Anhaengen(ix, a, neu))
                return false;
        }
        // The gross is summed from the written lines. If the sum is not complete (ganz false), the
        // invoice is abandoned with false.
        const Leist_Summen_Ergebnis s = Leist_Summen(a, ix);
        if (!s.ganz)
            return false;
        a.Brutto = s.brutto;
        // The header is written a second time at ix so that it stores the gross and the chain
        // state that a now holds.
        return Auf_Schreiben(ix, a);
    }

    bool ausgabe(const Lieferant& lf, int datum, const QString& titel, double brutto, int satz, int rubrik)
    {
        AufSatz a = AufSatz::leer();
        a.Status = AufSatz::Ausgabenposten;
        a.LeistZeiger = -1;
        a.Name = QString::fromUtf8(lf.name);
        a.Str = QString::fromUtf8(lf.strasse);
        a.PLZ = QString::fromUtf8(lf.plz);
        a.Ort = QString::fromUtf8(lf.ort);
        a.ReDatum = datum;
        // For expense records the BezDatum field carries the rubric number, not a date.
        a.BezDatum = rubrik;
        a.Brutto = brutto;
        a.MwStSatz = std::uint8_t(satz);
        a.ReTitel[0] = titel;
        a.ReInhalt[0] = QStringLiteral("Beleg-Nr. ") + QString::number(l_.z.zahl(10000, 99999));
        int ix = 0;
        return Eintrag_anhaengen(a, ix);
    }

private:
    Demolauf& l_;
    // Indexed by the VAT rate, 0 to 99. The shown calls use only 0 and 19.
    int renr_[100] = {};
};

// Ein Kind, das im ganzen Jahr abgerechnet wird und noch da ist
int langes_kind(Demolauf& l, int vermeiden)
{
    // A child qualifies if it is active and was entered before the first of the month twelve
    // months back, so it is billed in every month of the year.
    const int jahr_vorher = Monatserster(l.heute, -12);
    for (int versuch = 0; versuch < 200; ++versuch) {
        const int nr = l.z.zahl(1, int(l.kinder.size()));
        if (nr != vermeiden && !l.kinder.at(nr - 1).Deaktiviert && l.kinder.at(nr - 1).Eintragung < jahr_vorher)
            return nr;
    }
    // After 200 misses it returns child 1, or child 2 when 1 is to be avoided, without checking
    // those conditions.
    return vermeiden == 1 ? 2 : 1;
}

bool rechnungen_des_monats(Demolauf& l, Buchhaltung& b, int m, const QList<int>& umfang, int gemahnt_letzte,
                           int gemahnt, int storniert)
{
    const int monat = Monatserster(l.heute, m);
    const int naechster = Monatserster(l.heute, m + 1);
    const int mm = (monat / 100) % 100;
    const QString mtext = Monat_text(monat);
    for (int nr = 1; nr <= int(l.kinder.size()); ++nr) {
        const TAdrRec& k = l.kinder.at(nr - 1);
        // Skips children entered on or after the first of the next month, and deregistered
        // children from their deregistration month on.
        if (k.Eintragung >= naechster || (l.abgemeldet_ab.at(nr - 1) && monat >= l.abgemeldet_ab.at(nr - 1)))
            continue;
        const bool krippe = l.gruppe_des_kindes.at(nr - 1) < 2;
        const bool voll = umfang.at(nr - 1) != 0;
        // Crèche costs 320 full-time and 240 part-time; elementary costs 210 and 160.
        const double beitrag = krippe ? (voll ? 320.00 : 240.00) : (voll ? 210.00 : 160.00);
        const QString stunden = voll ? (krippe ? QStringLiteral("bis 45 Std./Woche") : QStringLiteral("bis 35 Std./Woche"))
                                     : QStringLiteral("bis 25 Std./Woche");
        // Meal days are the month's working days minus 0 to 3. For example 21 − 2 = 19 days gives
        // 19 × 3.80 = 72.20.
        const int tage = Werktage_im_Monat(monat) - l.z.zahl(0, 3);
        QList<Zeile> zeilen{
            {QStringLiteral("Betreuungsbeitrag ") + mtext, (krippe ? QStringLiteral("Krippe, ") : QStringLiteral("Elementar, ")) + stunden, beitrag},
            {QStringLiteral("Mittagessen ") + mtext, QString::number(tage) + QStringLiteral(" Tage à 3,80 €"), tage * 3.80},
        };
        // Craft money is added in March and September.
        if (mm == 3 || mm == 9)
            zeilen << Zeile{QStringLiteral("Bastelgeld"), QStringLiteral("Material für ein halbes Jahr"), 15.00};

        std::uint16_t status = 0;
        int bezahlt = Tage_dazu(monat, l.z.zahl(2, 20));
        // The payment date is 2 to 20 days after the first of the month. A date after the
        // reference day stays open, and months before last month stay open with 3 percent chance.
        if (bezahlt > l.heute || (m < -1 && l.z.prozent(3)))
            bezahlt = 0; // noch offen
        // The fixed reminder cases come after the random rule and override it: a final reminder
        // three months back and a reminder two months back.
        if (m == -3 && nr == gemahnt_letzte) {
            bezahlt = 0;
            status = AufSatz::LetzteMahnung;
        }
        if (m == -2 && nr == gemahnt) {
            bezahlt = 0;
            status = AufSatz::Mahnung;
        }
        // Six months back the storno child first gets a cancelled invoice with 80 added to the
        // fee. The correct invoice follows with the next number.
        if (m == -6 && nr == storniert) {
            // falscher Umfang berechnet: storniert, dann richtig neu
            QList<Zeile> falsch = zeilen;
            falsch[0].preis = beitrag + 80.00;
            if (!b.rechnung(nr, monat, 0, QStringLiteral("Kita-Beitrag ") + mtext, falsch, 0, AufSatz::storniert))
                return false;
        }
        if (!b.rechnung(nr, monat, 0, QStringLiteral("Kita-Beitrag ") + mtext, zeilen, bezahlt, status))
            return false;
    }
    // Five months back, six photo-album invoices at 19 percent use their own numbering and are
    // paid 3 to 12 days after their date.
    if (m == -5) {
        // Fotomappen vom Sommerfest, mit Umsatzsteuer: eigene Nummernfolge 19 %
        for (int i = 0; i < 6; ++i) {
            const int nr = langes_kind(l, 0);
            const int datum = Tage_dazu(monat, 10 + i);
            if (!b.rechnung(nr, datum, 19, QStringLiteral("Fotomappe Sommerfest"),
                            {{QStringLiteral("Fotomappe Sommerfest"), QStringLiteral("20 Abzüge 10 × 15 cm"), 12.61}},
                            Tage_dazu(datum, l.z.zahl(3, 12)), 0))
                return false;
        }
    }
    return true;
}

bool ausgaben_des_monats(Demolauf& l, Buchhaltung& b, int m)
{
    const int monat = Monatserster(l.heute, m);
    // The day before the next month's first, taken modulo 100, gives the length of the month: for
    // example 20240229 gives 29.
    const int tage = Tage_dazu(Monatserster(l.heute, m + 1), -1) % 100;
    const int mm = (monat / 100) % 100;
    struct Posten { const Lieferant* lf; int tag; QString titel; double brutto; int satz; int rubrik; };
    QList<Posten> posten;
    posten << Posten{&Telefonanbieter, 5, QStringLiteral("Telefon und Internet ") + Monat_text(monat), 49.90, 19, 11};
    const int buero = l.z.zahl(1, 2);
    for (int i = 0; i < buero; ++i) {
        const int tag = l.z.zahl(1, tage);
        posten << Posten{&Buerobedarf, tag, QStringLiteral("Büromaterial"), l.z.zahl(800, 8000) / 100.0, 19, 3};
    }
    // Postage comes in even months. The quarterly journal and bookkeeping posts come in months 1,
    // 4, 7 and 10.
    if (mm % 2 == 0) {
        const int tag = l.z.zahl(1, tage);
        posten << Posten{&Post, tag, QStringLiteral("Briefmarken"), l.z.zahl(10, 30) * 0.85, 0, 30};
    }
    if (mm % 3 == 1) {
        posten << Posten{&Fachverlag, 2, QStringLiteral("Fachzeitschrift Abonnement Quartal"), 24.90, 7, 12};
        posten << Posten{&Steuerbuero, 20, QStringLiteral("Buchhaltung Vorquartal"), 178.50, 19, 34};
    }
    if (m == -10)
        posten << Posten{&Technik, 14, QStringLiteral("Virenschutz Jahreslizenz"), 39.95, 19, 2};
    if (m == -8)
        posten << Posten{&Technik, 9, QStringLiteral("Laserdrucker für das Büro"), 249.00, 19, 1};
    if (m == -7) {
        posten << Posten{&Bahn, 16, QStringLiteral("Fahrkarte Fortbildung Sprachförderung"), 38.60, 7, 33};
        posten << Posten{&Hotel, 17, QStringLiteral("Übernachtung Fortbildung"), 89.00, 19, 32};
    }
    if (m == -4)
        posten << Posten{&Druckerei, 3, QStringLiteral("Flyer Tag der offenen Tür"), 89.25, 19, 13};
    if (m == -2)
        posten << Posten{&Post, 11, QStringLiteral("Paketversand Spendenaktion"), 6.99, 19, 31};
    // The stable sort by day keeps the insertion order for equal days, so records are appended in
    // date order.
    std::stable_sort(posten.begin(), posten.end(), [](const Posten& a, const Posten& b) { return a.tag < b.tag; });
    for (const Posten& p : posten) {
        const int datum = Tage_dazu(monat, p.tag - 1);
        // Posts dated after the reference day are skipped, so the current month stays partial.
        if (datum > l.heute)
            continue;
        if (!b.ausgabe(*p.lf, datum, p.titel, p.brutto, p.satz, p.rubrik))
            return false;
    }
    return true;
}

} // namespace

bool Demo_Finanzen(Demolauf& l)
{
    if (!vorlagen_schreiben())
        return false;
    QList<int> umfang;
    // Each child's full- or part-time scope is drawn once, with 75 percent chance of full-time,
    // and kept for the whole year.
    for (int i = 0; i < int(l.kinder.size()); ++i)
        umfang << (l.z.prozent(75) ? 1 : 0);
    // The reminder child differs from the final-reminder child; the storno child may coincide with
    // either.
    const int gemahnt_letzte = langes_kind(l, 0);
    const int gemahnt = langes_kind(l, gemahnt_letzte);
    const int storniert = langes_kind(l, 0);

    if (!Auf_Open())
        return false;
    // If the line file cannot be opened, the header file already opened is closed again.
    if (!Leist_Open()) {
        Auf_Close();
        return false;
    }
    Buchhaltung b(l);
    bool ok = true;
    // Runs twelve months, from eleven months back to the current month. In each month the invoices
    // come before the expenses, and everything stops at the first failure.
    for (int m = -11; m <= 0 && ok; ++m)
        ok = rechnungen_des_monats(l, b, m, umfang, gemahnt_letzte, gemahnt, storniert) && ausgaben_des_monats(l, b, m);
    Leist_Close();
    Auf_Close();
    return ok;
}
