// Voller Arbeitsordner: so viele Sätze, wie die Satzdateien und der Datentest fassen
// (50 000 Einträge und Leistungszeilen), für Messungen. Geschrieben wird Satz für Satz über
// die Schreibprozeduren, ohne fsync je Satz; Ketten und Kalenderseiten werden gleich in ihrer
// Endform angehängt (die Einfüge- und Suchprozeduren lesen bei jedem Aufruf die ganze Datei).
#include "werkzeuge/datenerzeuger.h"
#include "werkzeuge/erzeugerhilfe.h"
#include "calendar/kalender.h"
#include "common/betraege.h"
#include "common/datum.h"
#include "common/extern.h"
#include "finance/vorlagen.h"
#include "people/ausfluege.h"
#include "people/kinddatei.h"
#include "shell/start.h"
#include "storage/katalog.h"

namespace {

// Word pool for fuelltext and for the short text of each Vorlage; z.wahl picks one entry per draw.
const QStringList Taetigkeiten{"Morgenkreis", "Frühstück",   "Turnhalle",  "Garten",        "Basteln",
                               "Vorlesen",    "Singkreis",   "Spaziergang", "Mittagessen",  "Mittagsschlaf",
                               "Experimente", "Bauecke",     "Elterngespräch", "Teamsitzung", "Vorschule"};

// Text, der ein Feld gut füllt (für realistische Lesemengen)
QString fuelltext(Zufall& z, const QString& anfang, int laenge)
{
    // Starts from anfang and appends a space plus a random word until the text reaches laenge,
    // then cuts to exactly laenge characters; with anfang "Notiz:" and laenge 90 the result is
    // always 90 characters, and an anfang longer than laenge is simply cut.
    QString t = anfang;
    while (t.size() < laenge) {
        const QString wort = z.wahl(Taetigkeiten);
        t += QLatin1Char(' ') + wort;
    }
    return t.left(laenge);
}

bool gruppen(Zufall& z, int heute, QStringList& kennungen)
{
    // If the file does not open, the function returns without calling Grup_Close; otherwise the
    // file is closed whatever the appends return.
    if (!Grup_Open_RW())
        return false;
    bool ok = true;
    for (int i = 1; i <= Voll_Gruppen && ok; ++i) {
        TGruRec g = TGruRec::leer();
        // Entry dates fall between 30 and 3000 days before heute.
        g.Eintragung = Tage_dazu(heute, -z.zahl(30, 3000));
        // Two digits with a leading zero, so i = 1 gives "G01" and i = 12 gives "G12"; children
        // are later spread over exactly these codes.
        g.Kennung = QStringLiteral("G%1").arg(i, 2, 10, QLatin1Char('0'));
        g.Name = QStringLiteral("Gruppe %1").arg(i);
        // Every third group (3, 6, 9, …) gets the Krippe type and all others the Elementar type.
        g.Typ = i % 3 == 0 ? QStringLiteral("Krippe (1–3 Jahre)") : QStringLiteral("Elementar (3–6 Jahre)");
        for (auto* a : {&g.Anmerkung1, &g.Anmerkung2, &g.Anmerkung3})
            *a = fuelltext(z, QStringLiteral("Notiz:"), 90);
        ok = Gruppe_anhaengen(g);
        kennungen << g.Kennung.text();
    }
    Grup_Close();
    return ok;
}

bool personal(Zufall& z)
{
    // Staff are written first; the contact file is opened only if every staff record succeeded,
    // because of the ok && in front of Kont_Open_RW.
    bool ok = Mitarb_Open_RW();
    for (int i = 0; i < Voll_Mitarbeiter && ok; ++i) {
        TMitRec m = Mitarbeiter_zufaellig(z, QStringLiteral("Erzieherin"), fuelltext(z, QStringLiteral("Dienst:"), 90));
        m.Anmerkung2 = fuelltext(z, QStringLiteral("Fortbildung:"), 90);
        ok = Mitarbeiter_anhaengen(m);
    }
    Mitarb_Close();
    ok = ok && Kont_Open_RW();
    for (int i = 0; i < Voll_Kontakte && ok; ++i) {
        const QString name = z.wahl(Namen::Nachnamen);
        // The running number makes each contact name distinct even when the same surname is drawn
        // twice, e.g. "Kontakt 1 …" and "Kontakt 2 …".
        ok = Kontakt_anhaengen(Kontakt(z, QStringLiteral("Kontakt %1 %2").arg(i + 1).arg(name),
                                       QStringLiteral("Dienstleister"), fuelltext(z, QStringLiteral("Hinweis:"), 90)));
    }
    Kont_Close();
    return ok;
}

bool ausfluege_und_kinder(Zufall& z, int heute, const QStringList& kennungen, QList<TAdrRec>& kinder)
{
    QStringList zeilen;
    // Sixty trip lines dated from 700 days before to 120 days after heute are written to
    // AusflugDatei in one call before any child exists, so children can be given copies of these
    // exact lines.
    for (int i = 0; i < 60; ++i) {
        const int datum = Tage_dazu(heute, z.zahl(-700, 120));
        const QString ziel = QStringLiteral("Ausflugsziel %1").arg(i + 1);
        zeilen << Ausflug_verbinden({A_Datum_zu_Text(datum), ziel, QStringLiteral("9:00–12:00"),
                                     QStringLiteral("Team"), fuelltext(z, QStringLiteral("Bitte:"), 60),
                                     Betrag_text(z.zahl(0, 12))});
    }
    if (!A_Stringlist_to_File(zeilen, AusflugDatei))
        return false;
    const QStringList risiken{"Allergie gegen Nüsse", "Asthma", "Bienenstichallergie"};
    const QStringList essen{"vegetarisch", "laktosefrei", "glutenfrei"};
    const QStringList anmerkungen{fuelltext(z, QStringLiteral("Abholung:"), 100)};
    for (int nr = 1; nr <= Voll_Kinder; ++nr) {
        Kindvorgaben v;
        // Children are spread round-robin over the group codes: with 4 groups, child 1 goes to the
        // first code, child 5 to the first again, child 6 to the second; kennungen must not be
        // empty here or the modulo divides by zero.
        v.gruppe = kennungen.at((nr - 1) % kennungen.size());
        v.risiken = risiken;
        // The same three entries serve as both risk list and illness list.
        v.krankheiten = risiken;
        v.essen = essen;
        v.anmerkungen = anmerkungen;
        TAdrRec k = Kind_zufaellig(z, v, heute);
        // Each of the three trip slots is filled with 40 % chance, and a filled slot sets flag bit
        // 16 << slot (16, 32 or 64) with a further 60 % chance.
        for (int slot = 0; slot < 3; ++slot)
            if (z.prozent(40)) {
                k.Ausflug[slot] = z.wahl(zeilen);
                if (z.prozent(60))
                    k.Flags |= 16 << slot;
            }
        k.Deaktiviert = z.prozent(5) ? 1 : 0;
        // Children are stored under numbers 1 to Voll_Kinder; the first failed save stops the
        // function with false.
        if (!Kind_speichern(nr, k))
            return false;
        // The stored records are kept so finanzen can draw invoice addresses from them by the same
        // 1-based number.
        kinder << k;
    }
    return true;
}

bool kalender(Zufall& z, int heute)
{
    if (!Kal_Open_RW())
        return false;
    bool ok = true;
    // Schablonen zuerst, dann Werktage aufsteigend bis zum Ende des nächsten Monats:
    // so steht jede Seite gleich an ihrem Platz und wird angehängt
    for (int tag = 1; tag <= 7 && ok; ++tag) {
        // The seven template pages take positions 0 to 6; Kal_Anzahl is the next free position and
        // grows only after a successful write.
        ok = Kal_Schreiben(Kal_Anzahl, Farbschablone(tag));
        Kal_Anzahl += ok ? 1 : 0;
    }
    const int seiten = Voll_Kalenderseiten - 7;
    // ende is the last day of the range that the day pages must reach.
    int ende = Tage_dazu(Monatserster(heute, 2), -1);
    int d = ende;
    // Walks backwards from ende until seiten working days are counted; the step after the last
    // count leaves d one day too early. With seiten = 2 and ende a Friday: Friday counts, Thursday
    // counts, the loop stops with d on Wednesday.
    for (int n = 0; n < seiten; d = Tage_dazu(d, -1))
        n += Werktag(d) ? 1 : 0;
    // One step forward gives the earliest counted working day (Thursday in the example), so the
    // next loop writes exactly seiten pages in rising date order.
    d = Tage_dazu(d, 1);
    // The continue still runs the d step, so weekends are skipped without being counted; n grows
    // only for written pages.
    for (int n = 0; n < seiten && ok; d = Tage_dazu(d, 1)) {
        if (!Werktag(d))
            continue;
        TKalRec s;
        Kal_Seite_leeren(s);
        s.Datum = d;
        // Only columns 1 to 6 are filled, each cell with 60 % chance, and every text is passed
        // through Kal_Zelle_kuerzen so it fits the cell.
        for (int r = 1; r <= TKalRec::Zeilen; ++r)
            for (int c = 1; c <= 6; ++c)
                if (z.prozent(60))
                    s.Zelle[r - 1][c - 1] = Kal_Zelle_kuerzen(fuelltext(z, QStringLiteral("G%1").arg(c), 35));
        ok = Kal_Schreiben(Kal_Anzahl, s);
        Kal_Anzahl += ok ? 1 : 0;
        ++n;
    }
    Kal_Close();
    return ok;
}

bool vorlagen(Zufall& z)
{
    // rubriken has 12 entries and is indexed with z.zahl(0, 11); saetze has 5 and is indexed
    // within 0 to 4.
    static const int rubriken[] = {1, 2, 3, 11, 12, 13, 21, 30, 31, 32, 33, 34};
    static const int saetze[] = {0, 0, 0, 7, 19};
    bool ok = true;
    for (int modus : {Vorlagen_Einnahmen, Vorlagen_Ausgaben}) {
        ok = ok && Vorlage_Open(modus);
        for (int i = 0; i < Voll_Vorlagen && ok; ++i) {
            TVorlRec v = TVorlRec::leer();
            v.Kurztext = QStringLiteral("Vorlage %1 ").arg(i + 1) + z.wahl(Taetigkeiten);
            for (auto& t : v.ReTitel)
                t = fuelltext(z, QStringLiteral("Titel:"), 120);
            for (auto& t : v.ReInhalt)
                t = fuelltext(z, QStringLiteral("Inhalt:"), 200);
            for (auto& t : v.Inhalt)
                t = fuelltext(z, QStringLiteral("Leistung:"), 200);
            // Drawn in cents and divided by 100, giving prices from 1.00 to 500.00.
            v.Preis = z.zahl(100, 50000) / 100.0;
            // Income templates draw from all five rates, so 0 comes up three times in five;
            // expense templates draw only indexes 2 to 4, so 0, 7 and 19 are equally likely.
            v.MwSt = modus == Vorlagen_Einnahmen ? saetze[z.zahl(0, 4)] : saetze[z.zahl(2, 4)];
            // Only expense templates carry a rubric; income templates keep 0.
            v.Rubrik = modus == Vorlagen_Ausgaben ? rubriken[z.zahl(0, 11)] : 0;
            ok = Vorlage_anhaengen(modus, v);
        }
        Vorlage_Close(modus);
    }
    return ok;
}

bool finanzen(Zufall& z, int heute, const QList<TAdrRec>& kinder)
{
    // Kettenlängen 1–5, bis die Zeilen verteilt sind; die übrigen Einträge sind Ausgaben
    QList<int> laengen;
    // Splits Voll_Zeilen into chain lengths of 1 to 5, the last one cut to the remainder: with 7
    // lines and draws 4 and 5 the lengths are 4 and 3. The number of chains is the number of
    // income entries to make.
    for (int rest = Voll_Zeilen; rest > 0;) {
        const int n = std::min(rest, z.zahl(1, 5));
        laengen << n;
        rest -= n;
    }
    static const int rubriken[] = {1, 2, 3, 11, 12, 13, 21, 30, 31, 32, 33, 34};
    static const int saetze[] = {0, 0, 0, 0, 7, 19};
    if (!Auf_Open())
        return false;
    if (!Leist_Open()) {
        Auf_Close();
        return false;
    }
    // One running invoice counter per VAT rate, indexed by the rate itself (0, 7 or 19), so each
    // rate numbers its invoices from 1.
    int renr[100] = {};
    int einnahmen = 0;
    bool ok = true;
    for (int i = 0; i < Voll_Eintraege && ok; ++i) {
        const int rest_einnahmen = int(laengen.size()) - einnahmen;
        // Selection sampling: with 10 entries left and 3 incomes still due, a draw of 1 to 3 out
        // of 1 to 10 makes an income. Once the incomes due equal the entries left every draw
        // succeeds, and with none due none does, so as long as there are no more chains than
        // entries, exactly one entry takes each chain and laengen.at never runs past its end.
        const bool einnahme = z.zahl(1, Voll_Eintraege - i) <= rest_einnahmen;
        AufSatz a = AufSatz::leer();
        // -1 marks an entry without a line chain; expenses keep it, incomes overwrite it below.
        a.LeistZeiger = -1;
        // Invoice dates rise evenly over ten years up to heute: i = 0 lies 3650 days back, and
        // with 50 000 entries i = 25 000 lies 1825 days back. The product is formed in 64 bits.
        a.ReDatum = Tage_dazu(heute, -(3650 - int(qint64(i) * 3650 / Voll_Eintraege)));
        for (auto& t : a.ReTitel)
            t = fuelltext(z, QStringLiteral("Titel:"), 100);
        for (auto& t : a.ReInhalt)
            t = fuelltext(z, QStringLiteral("Text:"), 150);
        if (!einnahme) {
            a.Status = AufSatz::Ausgabenposten;
            a.Name = QStringLiteral("Lieferant ") + z.wahl(Namen::Nachnamen);
            a.Str = Strasse_zufaellig(z);
            a.PLZ = QStringLiteral("12345");
            a.Ort = QStringLiteral("Musterstadt");
            // For expenses this date field holds one of the rubric numbers rather than a date.
            a.BezDatum = rubriken[z.zahl(0, 11)];
            // Indexes 3 to 5 give rates 0, 7 or 19 with equal chance.
            a.MwStSatz = std::uint8_t(saetze[z.zahl(3, 5)]);
            a.Brutto = z.zahl(100, 200000) / 100.0;
            a.deaktiviert = z.prozent(2) ? 1 : 0;
            ok = Auf_Schreiben(Auf_Anzahl, a);
            Auf_Anzahl += ok ? 1 : 0;
            continue;
        }
        // The invoice goes to a random child by its 1-based number, so kinder must not be empty.
        const int nr = z.zahl(1, int(kinder.size()));
        const TVertragsadresse v = Adr_Vertragsadresse(kinder.at(nr - 1));
        const int satz = saetze[z.zahl(0, 5)];
        a.KindNr = nr;
        // The first 7 % invoice gets ReNr 1, the second 2, independently of the 0 % and 19 %
        // invoices.
        a.ReNr = ++renr[satz];
        a.MwStSatz = std::uint8_t(satz);
        a.Name = v.VorName + QLatin1Char(' ') + v.NachName;
        a.Str = v.Strasse;
        a.Land = v.Land;
        a.PLZ = Adr_PLZ_Text(v.PLZ);
        a.Ort = v.Ort;
        const int bezahlt = Tage_dazu(a.ReDatum, z.zahl(2, 40));
        // Payment lands 2 to 40 days after the invoice; a payment date after heute, or 4 % of the
        // rest, leaves 0 as unpaid.
        a.BezDatum = bezahlt <= heute && !z.prozent(4) ? bezahlt : 0;
        // 3 % are cancelled; of the remaining unpaid ones, 30 % get a reminder, split evenly
        // between Mahnung and LetzteMahnung.
        if (z.prozent(3))
            a.Status |= AufSatz::storniert;
        else if (a.BezDatum == 0 && z.prozent(30))
            a.Status |= z.prozent(50) ? AufSatz::Mahnung : AufSatz::LetzteMahnung;
        // Die Zeilen der Kette liegen hintereinander, wie nach einer Rekonstruktion
        const int ix = Auf_Anzahl;
        // The entry's position ix is fixed before its lines are written, but the entry itself is
        // written after them, because Brutto needs the sum of the lines.
        const int laenge = laengen.at(einnahmen++);
        // The chain starts at the next free line; each line points back to ix via Stamm and
        // forward to the following position via Next, and the last line gets -1.
        a.LeistZeiger = Leist_Anzahl;
        double netto = 0, mwst = 0;
        for (int k = 0; k < laenge && ok; ++k) {
            Leist l = Leist::leer();
            l.aktiv = 1;
            for (auto& t : l.Inhalt)
                t = fuelltext(z, QStringLiteral("Leistung:"), 120);
            l.Preis = z.zahl(100, 40000) / 100.0;
            l.Stamm = ix;
            l.Next = k + 1 < laenge ? Leist_Anzahl + 1 : -1;
            netto += l.Preis;
            // VAT is taken per line and passed through A_Runden before summing: lines of 10.00 and
            // 5.00 at 19 % give 1.90 + 0.95, so Brutto is 17.85.
            mwst += A_Runden(satz * (l.Preis / 100));
            ok = Leist_Schreiben(Leist_Anzahl, l);
            Leist_Anzahl += ok ? 1 : 0;
        }
        a.Brutto = netto + mwst;
        // If a line failed, ok is false and the entry is not written.
        ok = ok && Auf_Schreiben(ix, a);
        Auf_Anzahl += ok ? 1 : 0;
    }
    Leist_Close();
    Auf_Close();
    return ok;
}

} // namespace

bool Voll_erzeugen(const Erzeugerangaben& angaben)
{
    // Today and the seed are set before anything is drawn; every step draws from the one z, so the
    // order of the steps decides which random values each step gets.
    Heute_setzen(angaben.heute);
    Zufall z(angaben.saat);
    Datendateien_anlegen();
    Textlisten_anlegen();
    QStringList kennungen;
    QList<TAdrRec> kinder;
    // The && chain stops at the first failing step and returns false. The order is needed: gruppen
    // fills kennungen for the children, and the children fill kinder for finanzen.
    return Anwender_schreiben(QStringLiteral("Kita Sonnenschein (Volltest)")) && gruppen(z, angaben.heute, kennungen)
        && personal(z) && ausfluege_und_kinder(z, angaben.heute, kennungen, kinder) && kalender(z, angaben.heute)
        && vorlagen(z) && finanzen(z, angaben.heute, kinder);
}
