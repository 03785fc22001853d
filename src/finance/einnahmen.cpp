/*
 * Builds the rows and totals of the income overview from auf.dat, filling each row's service
 * columns from the chains in lst.dat. Einnahmen_Zeilen first collects filtered rows without
 * services, then walks each chain. It uses either an in-memory image of all of lst.dat or a
 * per-chain reader, depending on how many chains are needed. Damaged chains are marked in their
 * rows and reported once. Einnahmen_Summieren and Einnahmen_Neu_ReNr also scan auf.dat, for period
 * totals and for the next invoice number of a rate.
 */
#include "finance/einnahmen.h"
#include "common/betraege.h"
#include "common/datum.h"
#include "common/meldungen.h"
#include "common/texte.h"
#include "finance/ausgaben.h"
#include "finance/leistkette.h"
#include "storage/katalog.h"
#include "storage/saetze.h"

#include <vector>

QStringList Einnahmen_Titel()
{
    // The order must match Einnahmespalte and the order in which Einnahmen_Zeile appends its
    // columns.
    return {QStringLiteral("Name"),   QStringLiteral("PLZ/Ort"),   QStringLiteral("Kind"),
            QStringLiteral("Datum"),  QStringLiteral("EUR"),       QStringLiteral("%"),
            QStringLiteral("Re-Nr"),  QStringLiteral("Bez-Datum"), QStringLiteral("Anz"),
            QStringLiteral("Leistungen"), QStringLiteral("ix"),    QStringLiteral("deakt.")};
}

// A record counts as income unless the Ausgabenposten bit is set.
bool Ist_Einnahme(const AufSatz& a) { return (a.Status & AufSatz::Ausgabenposten) == 0; }

QString Einnahmen_ReNr_Text(const AufSatz& a)
{
    // Records with no number (ReNr below 1) get an empty cell.
    if (a.ReNr < 1)
        return {};
    // The text is characters 3 and 4 of the decimal ReDatum, then the rate padded by
    // A_Nullen_voran to 2, a dash, and ReNr padded to 3. Example: ReDatum 12345678 starts the text
    // with "34".
    return QString::number(a.ReDatum).mid(2, 2) + A_Nullen_voran(QString::number(a.MwStSatz), 2) + QLatin1Char('-')
        + A_Nullen_voran(QString::number(a.ReNr), 3);
}

QString Einnahmen_Leistungstext(const QString& titel, const QStringList& zeilen, const QString& vorsilbe)
{
    QString t = titel + QStringLiteral(": ");
    for (const QString& z : zeilen)
        t += z + QStringLiteral("; ");
    // chop removes the trailing "; ". With no lines, it removes the ": " instead, so only the
    // title remains. Example: "A" with {"x", "y"} gives "A: x; y".
    t.chop(2);
    if (!vorsilbe.isEmpty() && t.startsWith(vorsilbe))
        t.remove(0, vorsilbe.size());
    return t;
}

namespace {
void leistungen_setzen(QStringList& z, const QString& titel, const QStringList& zeilen, bool ganz,
                       const QString& vorsilbe)
{
    const QString anz = zeilen.isEmpty() ? QString() : QString::number(zeilen.size());
    // An incomplete chain marks the count with '?', even when no line was read.
    z[Einnahmespalte::Anz] = ganz ? anz : anz + QLatin1Char('?');
    z[Einnahmespalte::Leistungen] =
        Einnahmen_Leistungstext(titel, zeilen, vorsilbe) + (ganz ? QString() : KetteUnvollstaendigText);
}
} // namespace

QStringList Einnahmen_Zeile(const AufSatz& a, int ix, const QStringList& zeilen, bool ganz, const QString& vorsilbe)
{
    QStringList z;
    z.reserve(Einnahmespalte::Anzahl);
    // The Anz and Leistungen cells start empty and are filled by leistungen_setzen. A cancelled
    // record shows "#Storno#" in place of the paid date.
    z << a.Name.text() << a.PLZ.text() + QLatin1Char(' ') + a.Ort.text() << QString::number(a.KindNr)
      << A_Datum_zu_Text(a.ReDatum) << A_Betrag_Text(a.Brutto) << QString::number(a.MwStSatz)
      << Einnahmen_ReNr_Text(a)
      << ((a.Status & AufSatz::storniert) ? QStringLiteral("#Storno#") : A_Datum_zu_Text(a.BezDatum))
      << QString() << QString() << QString::number(ix) << (a.deaktiviert ? QStringLiteral("#") : QString());
    leistungen_setzen(z, a.ReTitel[0].text(), zeilen, ganz, vorsilbe);
    return z;
}

namespace {
// Zeile ohne Leistungen, dazu was für sie noch gebraucht wird (nicht der ganze Satz: 2 KB je Zeile)
struct Vormerkung
{
    QStringList zeile;
    QString titel;
    int kopf;
    int ix;
};

// Erste Zeilen und Verweise aller Leistungszeilen, in einem Gang in Blöcken gelesen
struct Leist_Abbild
{
    std::vector<int> next;
    QStringList text;

    // Returns false at the first unreadable record. Entry i of next and text belongs to record i.
    bool laden()
    {
        Satzleser leser(Leist_Datei);
        next.reserve(size_t(Leist_Anzahl));
        text.reserve(Leist_Anzahl);
        Leist z;
        for (int i = 0; i < Leist_Anzahl; ++i) {
            if (!leser.lesen(i, &z))
                return false;
            next.push_back(int(z.Next)); // Kopie: das Feld des gepackten Satzes liegt oft ungerade
            text << z.Inhalt[0].text();
        }
        return true;
    }
};

QString beschaedigt_text(const QList<int>& eintraege)
{
    QStringList n;
    for (int e : eintraege)
        n << QString::number(e);
    return QStringLiteral("lst.dat: Die Leistungsketten folgender Einträge sind beschädigt oder nicht ganz lesbar: ")
        + n.join(QStringLiteral(", ")) + CR + QStringLiteral("Ihre Leistungen sind unvollständig angezeigt.") + CR
        + QStringLiteral("Bitte den Datentest ausführen.");
}
} // namespace

Einnahmen_Liste Einnahmen_Zeilen(const Zeitraumfilter& zeitraum, int satzauswahl, bool nur_storniert,
                                 const QString& vorsilbe)
{
    Einnahmen_Liste e;
    std::vector<Vormerkung> liste;
    int mit_kette = 0;
    e.ok = Auf_alle_lesen([&](int i, const AufSatz& a) {
        if (!Ist_Einnahme(a))
            return;
        const bool storniert = (a.Status & AufSatz::storniert) != 0;
        if (nur_storniert && !storniert)
            return;
        if (!zeitraum.passt(a.ReDatum))
            return;
        // Einnahmen_Offene keeps only unpaid records that are not cancelled. Einnahmen_Alle keeps
        // every rate. Any other value is treated as a rate to match.
        if (satzauswahl == Einnahmen_Offene) {
            if (a.BezDatum != 0 || storniert)
                return;
        } else if (satzauswahl != Einnahmen_Alle && a.MwStSatz != satzauswahl) {
            return;
        }
        liste.push_back({Einnahmen_Zeile(a, i, {}, true, {}), a.ReTitel[0].text(), a.LeistZeiger, i});
        if (a.LeistZeiger >= 0)
            ++mit_kette;
    });
    if (mit_kette > 0 && !Leist_Open()) {
        e.ok = false;
        return e; // ohne lst.dat keine Leistungen: das Füllen endet (gemeldet)
    }
    // Viele Ketten: lst.dat einmal ganz in Blöcken lesen; wenige: nur ihre Zeilen einzeln
    Leist_Abbild abbild;
    // The whole file is loaded when there is at least one chain per 200 records. Example: 5 chains
    // and 1000 records load everything, while 4 chains use the per-chain reader. qint64 keeps the
    // product from overflowing.
    const bool mit_abbild = mit_kette > 0 && qint64(mit_kette) * 200 >= Leist_Anzahl;
    if (mit_abbild && !abbild.laden()) {
        Leist_Close();
        e.ok = false;
        return e;
    }
    Satzleser leser(Leist_Datei);
    e.zeilen.reserve(qsizetype(liste.size()));
    for (Vormerkung& v : liste) {
        QStringList texte;
        Kettenzustand zustand = Kettenzustand::Ganz;
        if (v.kopf >= 0) {
            if (mit_abbild)
                zustand = Leist_Kette_gehen(
                    v.kopf, v.ix, int(abbild.next.size()),
                    [&](int i, int& next) {
                        texte << abbild.text[i];
                        next = abbild.next[size_t(i)];
                        return true;
                    },
                    false);
            else
                zustand = Leist_Kette(v.kopf, v.ix, [&](int, const Leist& z) { texte << z.Inhalt[0].text(); },
                                      &leser, false);
        }
        const bool ganz = zustand == Kettenzustand::Ganz;
        if (!ganz)
            e.beschaedigt << v.ix;
        leistungen_setzen(v.zeile, v.titel, texte, ganz, vorsilbe);
        e.zeilen << std::move(v.zeile);
    }
    if (mit_kette > 0)
        Leist_Close();
    if (!e.beschaedigt.isEmpty())
        A_Fehler(beschaedigt_text(e.beschaedigt));
    return e;
}

bool Einnahmen_Summieren(const QString& monat, const QString& quartal, const QString& jahr, int satz,
                         Einnahmen_Summe& ergebnis)
{
    int erster = 0, letzter = 0;
    if (!A_Zeitraum(monat, quartal, jahr, erster, letzter))
        return false;
    double summe = 0;
    Auf_alle_lesen([&](int, const AufSatz& a) {
        if (Ist_Einnahme(a) && !(a.Status & AufSatz::storniert) && a.ReDatum >= erster && a.ReDatum <= letzter
            && a.MwStSatz == satz)
            summe += a.Brutto;
    });
    ergebnis.brutto = summe;
    // Tax is taken out of the brutto sum, and netto is what remains. The function returns false
    // only when A_Zeitraum rejects the period.
    ergebnis.mwst = A_MwSt_Anteil(summe, satz);
    ergebnis.netto = summe - ergebnis.mwst;
    return true;
}

int Einnahmen_Neu_ReNr(int satz)
{
    // Rückwärts in Blöcken: die jüngste Einnahme des Satzes steht meist weit hinten
    constexpr int Block = 120;
    std::vector<AufSatz> block(Block);
    // The newest matching record by file position decides, not the highest number. Example: with
    // 250 records, the blocks read are 130–249, 10–129 and 0–9. A read error gives -1. No income
    // with this rate gives 1.
    for (int ende = Auf_Anzahl; ende > 0;) {
        const int anfang = std::max(0, ende - Block);
        if (!Auf_Datei.lesen_mehrere(anfang, ende - anfang, block.data()))
            return -1;
        for (int i = ende - 1; i >= anfang; --i) {
            const AufSatz& a = block[size_t(i - anfang)];
            if (Ist_Einnahme(a) && a.MwStSatz == satz)
                return a.ReNr + 1;
        }
        ende = anfang;
    }
    return 1;
}
