/*
 * Checks the child, order and service-line files for consistency and counts into a1 to a7: active
 * and deactivated children, active and deactivated orders, active lines, lines reached through
 * chains, and inactive lines. For each order it compares how many active lines name it as Stamm
 * (aufleist) with how many active lines with that Stamm are reached by walking the chains from
 * LeistZeiger (leistauf). Differing orders, chains with a ring and unreadable children go into a
 * report shown with A_Info. Every exit goes through ende, which closes both files; the result is
 * true only if the report is empty.
 */
#include "maintenance/datentest.h"
#include "common/meldungen.h"
#include "finance/leistkette.h"
#include "storage/katalog.h"
#include "storage/kinderordner.h"
#include "storage/saetze.h"

#include <QSet>
#include <vector>

namespace {
// Rechnungsnummer wie gedruckt: Steuersatz, "-", Nummer mit mindestens drei Ziffern (19-007)
QString renr_text(const AufSatz& a)
{
    // Examples: rate 19 and ReNr 7 give "19-007", ReNr -5 gives "19--005", and ReNr 1234 gives
    // "19-1234".
    const long long nr = a.ReNr;
    QString ziffern = QString::number(nr < 0 ? -nr : nr).rightJustified(3, QLatin1Char('0'));
    if (nr < 0)
        ziffern.prepend(QLatin1Char('-'));
    return QString::number(a.MwStSatz) + QLatin1Char('-') + ziffern;
}

QString zahl(long long n) { return QString::number(n); }

// Kopfzeile eines Auftrags im Bericht
QString auf_zeile(int i, const AufSatz& a, int aufleist, int leistauf)
{
    return QStringLiteral("AufSatz ix=") + zahl(i) + QStringLiteral(" AufLeistAnzliste[ix]=") + zahl(aufleist)
        + QStringLiteral(" LeistAufAnzliste[ix]=") + zahl(leistauf) + QStringLiteral(" Kind=") + a.Name.text()
        + QStringLiteral(" ReNr=") + renr_text(a) + CR;
}

QString leist_zeile(int j, const AufSatz& a, const Leist& z)
{
    return QStringLiteral(" i=") + zahl(j) + QStringLiteral(" AufSatz.Name=") + a.Name.text()
        + QStringLiteral(" AufSatz.ReNr=") + renr_text(a) + QStringLiteral(" Leist.Stamm=") + zahl(z.Stamm)
        + QStringLiteral(" ") + QStringLiteral(" Leist.Next=") + zahl(z.Next) + QStringLiteral(" ")
        + z.Inhalt[0].text() + QStringLiteral(" Leist.aktiv=") + zahl(z.aktiv) + CR;
}
} // namespace

bool Datentest(int& a1, int& a2, int& a3, int& a4, int& a5, int& a6, int& a7)
{
    A_Sanduhr_an();
    a1 = a2 = a3 = a4 = a5 = a6 = a7 = 0;
    QString bericht;
    bool ergebnis = false;
    // Every return path uses ende, so the files are closed and the hourglass is removed even after
    // an error.
    auto ende = [&] {
        Auf_Close();
        Leist_Close();
        A_Sanduhr_aus();
        return ergebnis;
    };

    // Kinder: ein unlesbares Kind beendet den Test nicht, es ist selbst eine Unstimmigkeit
    // (a1 + a2 bleibt unter der Zahl der Kinder, der Bericht nennt es)
    QSet<int> gelesen;
    // A negative result means the child folders could not be listed; a positive one means some
    // children did not reach the callback, and those are found by comparing Kinder_Nummern with
    // the numbers read.
    const int fehlend = Kinder_durchlaufen(
        [&](int nr, const TAdrRec& kind) {
            // The conditional chooses which counter is incremented: a2 for deactivated children,
            // a1 for the others.
            ++(kind.Deaktiviert != 0 ? a2 : a1);
            gelesen.insert(nr);
        },
        false);
    if (fehlend < 0)
        bericht += QStringLiteral("Arbeitsordner: die Kinderordner lassen sich nicht auflisten") + CR;
    if (fehlend > 0)
        for (int nr : Kinder_Nummern())
            if (!gelesen.contains(nr))
                bericht += QStringLiteral("Kind-Eintrag ") + zahl(nr) + QStringLiteral(": ") + Adr_Ordner(nr)
                    + QStringLiteral("adr.dat kann nicht gelesen werden") + CR;

    // Aufträge: zählen und die Kettenanfänge merken (ein Durchgang in Blöcken)
    if (!Auf_Open())
        return ende();
    // kopf stays empty when there are more orders than Datentest_Max; the size check further down
    // then ends the test before kopf is indexed. The orders are still counted in a3 and a4.
    std::vector<std::int32_t> kopf;
    if (Auf_Anzahl <= Datentest_Max)
        kopf.resize(size_t(Auf_Anzahl));
    {
        Satzleser leser(Auf_Datei);
        AufSatz a;
        for (int i = 0; i < Auf_Anzahl; ++i) {
            if (!leser.lesen(i, &a))
                return ende();
            ++(a.deaktiviert != 0 ? a4 : a3);
            if (i < int(kopf.size()))
                kopf[size_t(i)] = a.LeistZeiger;
        }
    }

    if (!Leist_Open())
        return ende();
    if (Auf_Anzahl > Datentest_Max || Leist_Anzahl > Datentest_Max) {
        A_Fehler(QStringLiteral("Array max=") + zahl(Datentest_Max) + QStringLiteral(" zu klein!"));
        return ende();
    }

    // Both vectors have Datentest_Max + 1 slots, so every Stamm up to and including Datentest_Max
    // is a valid index.
    std::vector<std::int32_t> aufleist(Datentest_Max + 1, 0); // AufLeistAnzliste
    std::vector<std::int32_t> leistauf(Datentest_Max + 1, 0); // LeistAufAnzliste

    // Alle Zeilen: lst.dat ist auf 50000 Zeilen begrenzt und passt als ein Block in den
    // Speicher; die Kettengänge und der Bericht lesen danach nur noch aus diesem Block.
    Satzleser lst(Leist_Datei, std::max(1, Leist_Anzahl) * int(sizeof(Leist)));
    Leist z;
    for (int j = 0; j < Leist_Anzahl; ++j) {
        if (!lst.lesen(j, &z))
            return ende();
        if (z.aktiv == 0) {
            ++a7;
            continue;
        }
        ++a5;
        // A negative or too large Stamm cannot be used as an index; the test ends with a short
        // error code instead.
        if (z.Stamm < 0) {
            A_Fehler(QStringLiteral("1"));
            return ende();
        }
        if (z.Stamm > Datentest_Max) {
            A_Fehler(QStringLiteral("2: max=") + zahl(Datentest_Max) + QStringLiteral(" zu klein!"));
            return ende();
        }
        ++aufleist[size_t(z.Stamm)];
    }

    // Alle Ketten, jede begrenzt: ein Ring endet den Gang dieser Kette und kommt in den
    // Bericht, ein Verweis hinter das Dateiende beendet den Test mit der Lesemeldung
    for (int i = 0; i < Auf_Anzahl && Leist_Anzahl >= 1; ++i) {
        if (kopf[size_t(i)] < 0)
            continue;
        // verweis holds the last Next that was followed, so after a Beschaedigt state it is the
        // reference that broke the chain: beyond the end of the file, or back to a line already
        // visited.
        int verweis = kopf[size_t(i)]; // zuletzt verfolgter Verweis
        const Kettenzustand zustand = Leist_Kette(
            kopf[size_t(i)], i,
            [&](int, const Leist& l) {
                // A line is counted for the order named in its own Stamm, not for the order whose
                // chain is being walked, so a line in a foreign chain raises the other order's
                // count. a6 counts every line visited, active or not.
                if (l.aktiv != 0 && l.Stamm >= 0 && l.Stamm <= Datentest_Max)
                    ++leistauf[size_t(l.Stamm)];
                ++a6;
                verweis = l.Next;
            },
            &lst, false);
        if (zustand == Kettenzustand::Lesefehler)
            return ende();
        if (zustand == Kettenzustand::Beschaedigt) {
            if (verweis >= Leist_Anzahl) {
                // Reading the reference beyond the end lets Leist_Lesen show its usual range error
                // before the test ends.
                Leist_Lesen(verweis, z); // meldet den Bereichsfehler
                return ende();
            }
            AufSatz a;
            if (!Auf_Lesen(i, a))
                return ende();
            bericht += QStringLiteral("AufSatz ix=") + zahl(i) + QStringLiteral(" Kind=") + a.Name.text()
                + QStringLiteral(" ReNr=") + renr_text(a) + QStringLiteral(" Leistungskette mit Ring: Leist.Next=")
                + zahl(verweis) + QStringLiteral(" führt auf eine schon besuchte Zeile zurück") + CR;
        }
    }

    // Vergleich; die Zeilen der abweichenden Aufträge in einem Gang über den Block sammeln
    std::vector<int> abweichend;
    // platz maps an order index to its slot in abweichend, so a single pass over the lines can
    // sort them into the per-order lists.
    std::vector<int> platz(size_t(Auf_Anzahl), -1);
    for (int i = 0; i < Auf_Anzahl; ++i)
        if (aufleist[size_t(i)] != leistauf[size_t(i)]) {
            platz[size_t(i)] = int(abweichend.size());
            abweichend.push_back(i);
        }
    std::vector<std::vector<int>> zeilen(abweichend.size());
    if (!abweichend.empty())
        for (int j = 0; j < Leist_Anzahl; ++j) {
            // holen serves the lines from the block already loaded. Inactive lines are collected
            // as well, so the report shows every line whose Stamm names the order.
            if (!lst.holen(j, &z))
                return ende();
            if (z.Stamm >= 0 && z.Stamm < Auf_Anzahl && platz[size_t(z.Stamm)] >= 0)
                zeilen[size_t(platz[size_t(z.Stamm)])].push_back(j);
        }
    for (size_t k = 0; k < abweichend.size(); ++k) {
        const int i = abweichend[k];
        AufSatz a;
        if (!Auf_Lesen(i, a))
            return ende();
        bericht += auf_zeile(i, a, aufleist[size_t(i)], leistauf[size_t(i)]);
        for (int j : zeilen[k]) {
            if (!lst.holen(j, &z))
                return ende();
            bericht += leist_zeile(j, a, z);
        }
    }

    // Any report entry, whether about a child, a ring or a count mismatch, makes the result false.
    if (!bericht.isEmpty())
        A_Info(QStringLiteral("Unstimmig:") + CR + bericht);
    else
        ergebnis = true;
    return ende();
}
