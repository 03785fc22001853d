/*
 * Prints an invoice or a reminder through the global print state (Druck_Schrift,
 * Druck_Zeilenhoehe, Druck_Y, Druck_Zeilennummer) and the A_Druck_* calls, then records it in the
 * chronicle. Rechnung_drucken first reads the whole service chain into Posten and starts the job
 * only if that succeeds. It then prints letterhead, sender line, address, number and date,
 * heading, reminder line, title and body, items, totals, payment sentence and footer. Seiten
 * starts a new page headed by the number line whenever the next lines would cross the bottom
 * margin. Helpers change font and line height as a side effect, so the order of calls matters.
 */
#include "finance/rechnungsdruck.h"
#include "common/betraege.h"
#include "common/datum.h"
#include "common/meldungen.h"
#include "common/texte.h"
#include "finance/leistkette.h"
#include "people/kinddatei.h"
#include "printing/druck.h"
#include "storage/chronik.h"
#include "storage/katalog.h"

#include <QList>

namespace {
const QString Zapf = QStringLiteral("ZapfCalligr BT");
const QString NewsGoth = QStringLiteral("NewsGoth Cn BT");
// Printed right-aligned as a rule above and below the totals.
const QString Strich = QStringLiteral("____________________");

// Eine Leistungszeile, wie sie auf dem Blatt steht
struct Posten
{
    QStringList texte; // Inhalt[1..n], n = letzte nicht leere Zeile
    // Net price of the line, printed on its last text line.
    double preis = 0;
};

// Replaces the whole font, so any flag not passed resets to false.
void schrift(const QString& familie, double punkt, bool fett = false, bool kursiv = false, bool unterstrichen = false)
{
    Druck_Schrift = Druckschrift{familie, punkt, fett, kursiv, unterstrichen};
}

// Eine Zeile zurück: das Nächste steht auf derselben Zeile wie das zuletzt Gedruckte
void zurueck()
{
    // Only correct if the line height still equals the one used for the line being returned to.
    Druck_Y -= Druck_Zeilenhoehe;
    --Druck_Zeilennummer;
}

// Seitenwechsel: passen die nächsten Zeilen nicht mehr über den unteren Rand, geht es auf
// einer neuen Seite weiter, oben mit der Nummernzeile, damit das Blatt zuzuordnen ist.
class Seiten
{
public:
    explicit Seiten(QString nummernzeile) : nummernzeile_(std::move(nummernzeile)) {}

    // Does nothing when no job is running or when the zeilen lines fit. Example: at height 105,
    // platz(3) needs 315 units above Seitenhoehe minus the margin. The continuation header is
    // printed in Zapf 10 at height 105, and the caller's font and height are restored afterwards.
    void platz(int zeilen)
    {
        if (!A_Druck_laeuft() || Druck_Y + zeilen * Druck_Zeilenhoehe <= Druck_Seitenhoehe() - Rechnung_Unterer_Rand)
            return;
        const Druckschrift vorher = Druck_Schrift;
        const int hoehe = Druck_Zeilenhoehe;
        A_Druck_Seitenumbruch();
        schrift(Zapf, 10);
        Druck_Zeilenhoehe = 105;
        A_Druck_Leerzeile();
        A_Druck_Leerzeile();
        A_Druck_Zeile(Rechnung_X_Kopf, nummernzeile_);
        A_Druck_Leerzeile();
        A_Druck_Leerzeile();
        Druck_Schrift = vorher;
        Druck_Zeilenhoehe = hoehe;
    }

    // Each helper reserves one line. Direct A_Druck_* calls skip the check, so a block of several
    // lines is reserved first with platz(n) to keep it on one page.
    void zeile(int x, const QString& text)
    {
        platz(1);
        A_Druck_Zeile(x, text);
    }
    void rechts(const QString& text)
    {
        platz(1);
        A_Druck_Zeile_rechts(Rechnung_X_Preise, text);
    }
    void leer()
    {
        platz(1);
        A_Druck_Leerzeile();
    }

private:
    QString nummernzeile_;
};

// Zeilen eines Textfelds vom ersten bis vor das erste leere
template <int N, int K>
QStringList bis_zur_leeren(const Text<N> (&zeilen)[K])
{
    // Stops at the first empty line even if later lines have text: "A", "", "C" gives only "A".
    QStringList l;
    for (const auto& z : zeilen) {
        if (z.leer())
            break;
        l << z.text();
    }
    return l;
}

// Liest die Kette des Eintrags; false, wenn sie nicht ganz zu lesen war (gemeldet).
bool posten_lesen(const Rechnung_Eingaben& e, QList<Posten>& posten)
{
    // The file is closed after the walk whether or not it succeeded.
    if (!Leist_Open())
        return false;
    Satzleser leser(Leist_Datei);
    const Kettenzustand zustand = Leist_Kette(
        e.auf.LeistZeiger, e.eintrag,
        [&](int, const Leist& z) {
            // n is one past the last non-empty line among the first five. Example: "a", "", "b",
            // "", "" gives n = 3, and the empty middle line is kept.
            int n = 5;
            while (n > 0 && z.Inhalt[n - 1].leer())
                --n;
            Posten p;
            for (int k = 0; k < n; ++k)
                p.texte << z.Inhalt[k].text();
            // Eine Zeile ohne Text, aber mit Preis zählt in der Netto-Summe des Fensters mit:
            // sie erscheint mit ihrem Preis, sonst passten Netto, Steuer und Summe nicht zusammen
            if (n == 0 && z.Preis != 0)
                p.texte << QString();
            p.preis = z.Preis;
            // A line with neither text nor price is left off the sheet.
            if (!p.texte.isEmpty())
                posten << p;
        },
        &leser);
    Leist_Close();
    return zustand == Kettenzustand::Ganz;
}

void briefkopf(const TAnwRec& a)
{
    // The name is printed uppercased in 16 pt bold at height 180, and the rest at 10 pt and 105.
    schrift(NewsGoth, 16);
    Druck_Zeilenhoehe = 180;
    A_Druck_Zeile_fett(Rechnung_X_Kopf, A_Gross(a.Name));
    schrift(NewsGoth, 10);
    Druck_Zeilenhoehe = 105;
    A_Druck_Zeile(Rechnung_X_Kopf, A_Gross(a.Zusatz));
    A_Druck_Zeile(Rechnung_X_Kopf, a.Strasse);
    A_Druck_Zeile(Rechnung_X_Kopf, Adr_PLZ_Text(a.PLZ) + QLatin1Char(' ') + a.Ort.text());
    A_Druck_Zeile(Rechnung_X_Kopf, QStringLiteral("Tel. ") + a.Tel1.text());
    A_Druck_Zeile(Rechnung_X_Kopf, a.EMail);
    A_Druck_Leerzeile();
    schrift(Zapf, 10);
}

// Absenderzeile über der Anschrift, klein, im Fenster des Umschlags sichtbar
void absenderzeile(const TAnwRec& a)
{
    A_Druck_Leerzeile();
    Druck_Zeilenhoehe = 85;
    schrift(NewsGoth, 7);
    const QString name = A_Gross(a.Name);
    A_Druck_Zeile_fett(Rechnung_X_Anschrift, name + QStringLiteral(" ·"));
    // Back one line so the address continues on the same line as the bold name.
    zurueck();
    // Breite des fett gedruckten Namens, damit der Rest nicht hineinläuft
    Druck_Schrift.fett = true;
    const int breite = Druck_Textbreite(name + QStringLiteral(" · "));
    Druck_Schrift.fett = false;
    A_Druck_Zeile(Rechnung_X_Anschrift + breite,
                  a.Strasse.text() + QStringLiteral(", ") + Adr_PLZ_Text(a.PLZ) + QLatin1Char(' ') + a.Ort.text());
    schrift(Zapf, 10);
    Druck_Zeilenhoehe = 105;
    A_Druck_Leerzeile();
}

// Vier Zeilen; ohne Zusatz beginnt die Anschrift mit einer Leerzeile, damit Straße und Ort
// im Fenster auf derselben Höhe stehen.
void anschrift(const AufSatz& auf)
{
    // Removing leading spaces keeps an empty Land from indenting the line: " 12345 X" becomes
    // "12345 X".
    const QString letzte = A_Fuehrende_Leerzeichen_weg(auf.Land.text() + QLatin1Char(' ') + auf.PLZ.text()
                                                       + QLatin1Char(' ') + auf.Ort.text());
    // Always four lines, so the material below the address starts at the same height.
    const QStringList zeilen = auf.Zusatz.leer() ? QStringList{QString(), auf.Name, auf.Str, letzte}
                                                 : QStringList{auf.Name, auf.Zusatz, auf.Str, letzte};
    for (const QString& z : zeilen)
        A_Druck_Zeile(Rechnung_X_Anschrift, z);
}

void zahlungssatz(const Rechnung_Eingaben& e, Seiten& s)
{
    const AufSatz& auf = e.auf;
    // Nothing is printed when the keineFrist flag is set and BezDatum is not positive.
    if ((auf.Status & AufSatz::keineFrist) && !(auf.BezDatum > 0))
        return;
    QString satz;
    bool fett = true;
    if (auf.BezDatum != 0)
        satz = QStringLiteral("Betrag bereits erhalten. Herzlichen Dank für Ihre Bestellung!");
    else if (e.art == Beleg_Mahnung || e.art == Beleg_LetzteMahnung)
        // Die Mahnfrist läuft ab dem Drucktag, nicht ab dem Rechnungsdatum
        satz = QStringLiteral("Bitte überweisen Sie die Summe einschließlich Mahnkosten bis spätestens zum ")
            + A_Datum_zu_Text(A_Tage_addieren(A_Heute(), 10)) + QLatin1Char('.');
    else {
        satz = QStringLiteral("Bitte überweisen Sie diesen Betrag bis spätestens zum ")
            + A_Datum_zu_Text(A_Tage_addieren(e.druckdatum, 15)) + QLatin1Char('.');
        fett = false;
    }
    // The blank line and the sentence are reserved together so they stay on one page. The paid and
    // reminder sentences are bold italic; the plain deadline is italic only.
    s.platz(2);
    A_Druck_Leerzeile();
    schrift(Zapf, 10, fett, true);
    A_Druck_Zeile(Rechnung_X_Text, satz);
    schrift(Zapf, 10);
}

void fusszeilen(const TAnwRec& a, Seiten& s)
{
    // Account and IBAN are always printed; the tax numbers only when filled. With both filled,
    // platz(6) keeps the two blank lines and all four lines together.
    QStringList zeilen{QStringLiteral("Konto: ") + a.Kontoinhaber.text() + QStringLiteral(", ") + a.Bank.text(),
                       QStringLiteral("Iban ") + a.Iban.text()};
    if (!a.UstID.leer())
        zeilen << QStringLiteral("USt-IdNr. ") + a.UstID.text();
    if (!a.SteuerNr.leer())
        zeilen << QStringLiteral("Steuer-Nr. ") + a.SteuerNr.text();
    s.platz(2 + int(zeilen.size()));
    A_Druck_Leerzeile();
    A_Druck_Leerzeile();
    schrift(NewsGoth, 10);
    for (const QString& z : zeilen)
        A_Druck_Zeile(Rechnung_X_Kopf, z);
}
} // namespace

QString Rechnung_Ueberschrift(int art)
{
    // Any other art prints as an invoice.
    switch (art) {
    case Beleg_Mahnung:
        return QStringLiteral("Mahnung");
    case Beleg_LetzteMahnung:
        return QStringLiteral("Letzte Mahnung");
    default:
        return QStringLiteral("Rechnung");
    }
}

QString Rechnung_Nummernzeile(const AufSatz& auf)
{
    // The year comes from the current day, not from ReDatum or druckdatum. Example: jahr 5, rate
    // 19 and ReNr 42 give "0519-042"; ReNr above 999 keeps all its digits.
    const int jahr = A_Heute() / 10000 % 100;
    return QStringLiteral("Rechnungsnummer: ") + QStringLiteral("%1").arg(jahr, 2, 10, QLatin1Char('0'))
        + QString::number(auf.MwStSatz) + QLatin1Char('-') + QStringLiteral("%1").arg(auf.ReNr, 3, 10, QLatin1Char('0'));
}

bool Rechnung_Druckdatum(int ReDatum, const QString& abweichend, int& druckdatum)
{
    // A negative result means an invalid date. A zero or ReDatum itself falls back to ReDatum; any
    // other valid date replaces it.
    const int abw = A_Text_zu_Datum(abweichend);
    if (abw < 0)
        return false;
    druckdatum = abw != 0 && abw != ReDatum ? abw : ReDatum;
    return true;
}

bool Rechnung_drucken(const Rechnung_Eingaben& e, const TAnwRec& anwender)
{
    const AufSatz& auf = e.auf;
    const QString ueberschrift = Rechnung_Ueberschrift(e.art);

    // Erst die ganze Kette lesen: scheitert das, beginnt gar kein Auftrag, und nichts
    // Halbfertiges kommt aus dem Drucker
    QList<Posten> posten;
    if (!posten_lesen(e, posten)) {
        A_Warnung(ueberschrift + QStringLiteral(" wurde nicht gedruckt: Die Leistungszeilen in lst.dat ließen sich "
                                                "nicht vollständig lesen. Der Druckauftrag ist abgebrochen."));
        return false;
    }

    A_Druck_beginnen(ueberschrift + QLatin1Char(' ') + auf.Name.text());
    if (!A_Druck_laeuft())
        return false; // der Zeilendruck hat gewarnt

    // The same line appears on the first page and at the top of every continuation page.
    const QString nummernzeile = Rechnung_Nummernzeile(auf);
    Seiten s(nummernzeile);

    // The first-page header is printed without Seiten checks.
    A_Druck_Leerzeile();
    A_Druck_Leerzeile();
    briefkopf(anwender);
    absenderzeile(anwender);
    anschrift(auf);

    A_Druck_Zeile(Rechnung_X_Kopf, nummernzeile);
    A_Druck_Zeile(Rechnung_X_Kopf, QStringLiteral("Datum: ") + A_Datum_zu_Text(e.druckdatum));

    A_Druck_Leerzeile();
    A_Druck_Leerzeile();
    schrift(Zapf, 12);
    A_Druck_Zeile_fett(Rechnung_X_Ueberschrift, ueberschrift);
    schrift(Zapf, 10);
    A_Druck_Leerzeile();
    A_Druck_Leerzeile();

    if (e.art == Beleg_Mahnung || e.art == Beleg_LetzteMahnung) {
        s.platz(1);
        const QString rest = QStringLiteral(". Der Rechnungsbetrag ist bisher auf unserem Konto noch nicht eingegangen.");
        A_Druck_Zeile_fett(Rechnung_X_Text, QStringLiteral("zur Rechnung vom ") + A_Datum_zu_Text(auf.ReDatum) + rest);
        s.leer();
    }

    schrift(Zapf, 10, true, false, true);
    // Title lines are printed bold and underlined, each with a page check.
    for (const QString& z : bis_zur_leeren(auf.ReTitel))
        s.zeile(Rechnung_X_Text, z);
    schrift(Zapf, 10);
    s.leer();
    for (const QString& z : bis_zur_leeren(auf.ReInhalt))
        s.zeile(Rechnung_X_Text, z);
    s.leer();

    // Leistungszeilen: der Preis steht auf der letzten Textzeile; die Steuer wird je Zeile
    // gerundet und summiert, wie im Einnahmefenster
    double mwst = 0;
    for (const Posten& p : posten) {
        // The item's text lines plus the blank line after it are reserved, so an item never splits
        // and its price stays on its last line.
        s.platz(int(p.texte.size()) + 1);
        for (const QString& z : p.texte)
            A_Druck_Zeile(Rechnung_X_Text, z);
        zurueck();
        A_Druck_Zeile_rechts(Rechnung_X_Preise, A_Betrag_Text(p.preis));
        // Tax is recomputed from the printed items, while the net comes from the caller's e.netto.
        // Example: rate 19 and price 100 add 19 before rounding.
        mwst += A_Runden(auf.MwStSatz * (p.preis / 100));
        A_Druck_Leerzeile();
    }

    // Steps back over the last blank line so the rule follows directly. With no items, it steps
    // back over the blank after the body text.
    zurueck();
    const double summe = e.netto + mwst;
    // Seven lines: rule, blank, net, tax, rule, blank, sum.
    s.platz(7);
    A_Druck_Zeile_rechts(Rechnung_X_Preise, Strich);
    A_Druck_Leerzeile();
    A_Druck_Zeile_rechts(Rechnung_X_Preise, QStringLiteral("Netto-Summe    ") + A_Betrag_Text(e.netto));
    A_Druck_Zeile_rechts(Rechnung_X_Preise, QStringLiteral("MwSt. ") + QString::number(auf.MwStSatz)
                                                + QStringLiteral("%      ") + A_Betrag_Text(mwst));
    A_Druck_Zeile_rechts(Rechnung_X_Preise, Strich);
    A_Druck_Leerzeile();
    // Only the sum is bold; schrift then resets the flags.
    Druck_Schrift.fett = true;
    A_Druck_Zeile_rechts(Rechnung_X_Preise, QStringLiteral("Summe (EUR)   ") + A_Betrag_Text(summe));
    schrift(Zapf, 10);

    zahlungssatz(e, s);
    fusszeilen(anwender, s);

    // The chronicle entry is written only after the job ended without error.
    if (!A_Druck_beenden())
        return false; // gemeldet

    // Non-empty text from the caller replaces the date and number read from the AufSatz.
    const QString datum = e.datum_text.isEmpty() ? A_Datum_zu_Text(auf.ReDatum) : e.datum_text;
    const QString renr = e.renr_text.isEmpty() ? QString::number(auf.ReNr) : e.renr_text;
    Chronik_Eintrag(ueberschrift + QStringLiteral(" gedruckt+gespeichert"),
                    auf.Name.text() + QStringLiteral(", ") + auf.Ort.text() + QStringLiteral(", ") + datum
                        + QStringLiteral(", ReNr=") + renr + QStringLiteral(", Netto=") + A_Betrag_Text(e.netto)
                        + QStringLiteral(", MwSt=") + QString::number(auf.MwStSatz) + QLatin1Char('%')
                        + QStringLiteral(", Summe(EUR)=") + A_Betrag_Text(summe));
    return true;
}
