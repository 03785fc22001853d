/*
 * Manages singly linked chains of Leist records: an AufSatz's LeistZeiger is the head, each
 * record's Next links to the following one, and aktiv marks a slot as used. Every walk goes
 * through Leist_Kette_gehen, which bounds the steps by the record count and stops at rings or
 * links past the end. Leist_Kette reads the records, either through a Satzleser block reader or
 * one at a time, and hands each one to a callback. Before any change, the mutating functions take
 * a full Kette snapshot and give up unless it is Ganz. They then write the new record before the
 * link to it, and if the link cannot be written they undo the in-memory head and free the record
 * again.
 */
#include "finance/leistkette.h"
#include "common/betraege.h"
#include "common/meldungen.h"
#include "storage/katalog.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace {
// Besuchte Zeilen einer Kette: kurze Ketten linear, lange über eine Hashmenge
class Besucht
{
public:
    // Returns true if i was seen before and otherwise records it. Up to 32 entries are searched
    // linearly in the vector. The 33rd distinct index makes the size 33 > 32, so all 33 are copied
    // into the set, and from then on only the set is used.
    bool schon(int i)
    {
        if (menge_.empty()) {
            if (std::find(liste_.begin(), liste_.end(), i) != liste_.end())
                return true;
            liste_.push_back(i);
            if (liste_.size() > 32)
                menge_.insert(liste_.begin(), liste_.end());
            return false;
        }
        return !menge_.insert(i).second;
    }

private:
    std::vector<int> liste_;
    std::unordered_set<int> menge_;
};

// Uses the block reader when one is given and otherwise reads the single record.
bool zeile_lesen(int i, Leist& z, Satzleser* leser)
{
    return leser ? leser->holen(i, &z) : Leist_Lesen(i, z);
}

// index and zeilen are parallel and in chain order: index[k] is the record number of zeilen[k].
struct Kette
{
    QList<int> index;
    QList<Leist> zeilen;
    Kettenzustand zustand = Kettenzustand::Ganz;
};

// When zustand is not Ganz, the lists hold only the part of the chain read before the stop.
Kette kette_holen(int kopf, int eintrag)
{
    Kette k;
    k.zustand = Leist_Kette(kopf, eintrag, [&](int i, const Leist& z) {
        k.index << i;
        k.zeilen << z;
    });
    return k;
}

// Returns true, after an error message, when the file is closed, so callers can bail out with one
// test.
bool nicht_offen()
{
    if (Leist_Datei.offen())
        return false;
    A_Fehler(QStringLiteral("Leist_Datei nicht offen"));
    return true;
}

// Die neue Zeile darf keinen Platz der Kette belegen (eine Kettenzeile mit aktiv = 0 ist
// beschädigt): sonst entstünde ein Ring.
bool platz_in_kette(int n, const Kette& k, int eintrag)
{
    // A free slot (aktiv == 0) can only turn up inside the chain if the chain is damaged, so it is
    // reported rather than reused.
    if (!k.index.contains(n))
        return false;
    A_Fehler(Leist_Kette_beschaedigt_Text(eintrag));
    return true;
}

// Leist_FreierSatz may return Leist_Anzahl itself, one past the end. Example: count 5 and n = 5
// make the count 6, while a reused slot n = 2 leaves it unchanged.
void neue_zeile_zaehlen(int n)
{
    if (n >= Leist_Anzahl)
        Leist_Anzahl = n + 1;
}

// Ließ sich der Verweis auf eine schon geschriebene neue Zeile nicht schreiben, wird die Zeile
// wieder frei (so gut es geht): keine aktive Zeile, die keine Kette erreicht
void neue_zeile_freigeben(int n, Leist zeile)
{
    zeile.aktiv = 0;
    zeile.Next = -1;
    Leist_Schreiben(n, zeile);
}
} // namespace

QString Leist_Kette_beschaedigt_Text(int eintrag)
{
    return QStringLiteral("lst.dat: Die Leistungskette von Eintrag ") + QString::number(eintrag)
        + QStringLiteral(" ist beschädigt (Ring oder Verweis hinter das Dateiende).") + CR
        + QStringLiteral("Bitte den Datentest ausführen.");
}

// A negative link ends the loop as Ganz, and so does a negative kopf, with zero calls. Example
// with anzahl 3 and chain 0→2→0: 0 and 2 are visited, then 0 is already in besucht and the walk
// returns Beschaedigt.
Kettenzustand Leist_Kette_gehen(int kopf, int eintrag, int anzahl, const std::function<bool(int, int&)>& schritt,
                                bool melden)
{
    Besucht besucht;
    int schritte = 0;
    int next = -1;
    for (int i = kopf; i >= 0; i = next) {
        // Mehr Schritte als Zeilen gibt es nur in einem Ring; ein Verweis hinter das Ende
        // zeigt auf keine Zeile
        if (i >= anzahl || schritte >= anzahl || besucht.schon(i)) {
            if (melden)
                A_Fehler(Leist_Kette_beschaedigt_Text(eintrag));
            return Kettenzustand::Beschaedigt;
        }
        // A failed read ends the walk without a chain message here; the reader reports it.
        if (!schritt(i, next))
            return Kettenzustand::Lesefehler;
        ++schritte;
    }
    return Kettenzustand::Ganz;
}

Kettenzustand Leist_Kette(int kopf, int eintrag, const std::function<void(int, const Leist&)>& je_zeile,
                          Satzleser* leser, bool melden)
{
    // An empty chain (kopf < 0) still returns Ganz even if the file is closed.
    if (kopf >= 0 && !Leist_Datei.offen()) {
        Leist z;
        Leist_Lesen(kopf, z); // meldet "Leist_Datei nicht offen"
        return Kettenzustand::Lesefehler;
    }
    // The single z is overwritten on each step, so the reference passed to je_zeile is valid only
    // during that call.
    Leist z;
    return Leist_Kette_gehen(
        kopf, eintrag, Leist_Anzahl,
        [&](int i, int& next) {
            if (!zeile_lesen(i, z, leser))
                return false;
            if (je_zeile)
                je_zeile(i, z);
            next = z.Next;
            return true;
        },
        melden);
}

// Returns the first slot with aktiv == 0, or Leist_Anzahl if all are used (5 active records give
// 5). Returns -1 on a closed file or a read error.
int Leist_FreierSatz()
{
    if (nicht_offen())
        return -1;
    Satzleser leser(Leist_Datei);
    Leist z;
    for (int i = 0; i < Leist_Anzahl; ++i) {
        if (!leser.lesen(i, &z))
            return -1;
        if (z.aktiv == 0)
            return i;
    }
    return Leist_Anzahl;
}

// aktiv, Stamm and Next are forced here, whatever the caller put in them.
bool Leist_Anhaengen(int eintrag, AufSatz& auf, Leist zeile)
{
    if (nicht_offen())
        return false;
    zeile.aktiv = 1;
    zeile.Stamm = eintrag;
    zeile.Next = -1;
    // Empty chain: the new record becomes the head, so the AufSatz is written instead of a
    // predecessor. No ring check is needed because there is no chain yet.
    if (auf.LeistZeiger < 0) {
        const int n = Leist_FreierSatz();
        if (n < 0 || !Leist_Schreiben(n, zeile))
            return false;
        neue_zeile_zaehlen(n);
        const int alt = auf.LeistZeiger;
        auf.LeistZeiger = n;
        if (!Auf_Schreiben(eintrag, auf)) {
            auf.LeistZeiger = alt; // im Speicher wie auf der Platte
            neue_zeile_freigeben(n, zeile);
            return false;
        }
        return true;
    }
    const Kette k = kette_holen(auf.LeistZeiger, eintrag);
    if (k.zustand != Kettenzustand::Ganz || k.index.isEmpty())
        return false;
    const int n = Leist_FreierSatz();
    if (n < 0 || platz_in_kette(n, k, eintrag))
        return false;
    // Erst die neue Zeile, dann der Verweis darauf: bricht das Programm dazwischen ab, bleibt
    // höchstens eine unerreichbare Zeile (meldet der Datentest), nie ein Verweis ins Leere
    if (!Leist_Schreiben(n, zeile))
        return false;
    neue_zeile_zaehlen(n);
    // A copy of the last record with only Next changed is written back to its own slot.
    Leist letzte = k.zeilen.last();
    letzte.Next = n;
    if (!Leist_Schreiben(k.index.last(), letzte)) {
        neue_zeile_freigeben(n, zeile);
        return false;
    }
    return true;
}

bool Leist_Einfuegen(int eintrag, AufSatz& auf, Leist zeile, int s, int b)
{
    if (nicht_offen())
        return false;
    const Kette k = kette_holen(auf.LeistZeiger, eintrag);
    if (k.zustand != Kettenzustand::Ganz)
        return false;
    // Die Angaben des Aufrufers müssen zur Kette auf der Platte passen
    const int pos = int(k.index.indexOf(s));
    // Example with chain [4,9,2]: s = 9 and b = 4 give pos 1 with index[0] == 4, which passes. s =
    // 4 with Leist_Am_Kopf passes. s = 9 with Leist_Am_Kopf fails.
    const bool passt = pos >= 0 && (b == Leist_Am_Kopf ? pos == 0 : pos > 0 && k.index[pos - 1] == b);
    if (!passt) {
        A_Fehler(Leist_Kette_beschaedigt_Text(eintrag));
        return false;
    }
    const int n = Leist_FreierSatz();
    if (n < 0 || platz_in_kette(n, k, eintrag))
        return false;
    // Erst die neue Zeile, dann der Verweis darauf (wie beim Anhängen)
    zeile.aktiv = 1;
    zeile.Stamm = eintrag;
    // Pointing the new record at s places it directly before s.
    zeile.Next = s;
    if (!Leist_Schreiben(n, zeile))
        return false;
    neue_zeile_zaehlen(n);
    if (b == Leist_Am_Kopf) {
        const int alt = auf.LeistZeiger;
        auf.LeistZeiger = n;
        if (!Auf_Schreiben(eintrag, auf)) {
            auf.LeistZeiger = alt;
            neue_zeile_freigeben(n, zeile);
            return false;
        }
    } else {
        // The predecessor is read again from the file rather than taken from the snapshot. Next is
        // set even if that read failed, but in that case it is not written.
        Leist davor;
        bool gelesen = Leist_Lesen(b, davor);
        davor.Next = n;
        if (!gelesen || !Leist_Schreiben(b, davor)) {
            neue_zeile_freigeben(n, zeile);
            return false;
        }
    }
    return true;
}

// k is a position in chain order, not a record number. An out-of-range k changes nothing and
// returns true.
bool Leist_Entfernen(int eintrag, AufSatz& auf, int k)
{
    if (nicht_offen())
        return false;
    // Erst die ganze Kette prüfen: in einer beschädigten Kette wird nichts umgehängt
    const Kette kette = kette_holen(auf.LeistZeiger, eintrag);
    if (kette.zustand != Kettenzustand::Ganz)
        return false;
    if (k < 0 || k >= kette.index.size())
        return true;
    const Leist& weg = kette.zeilen[k];
    // The link is removed before the record is freed. If freeing fails, the record is only
    // unreachable; a chain that points at an inactive slot would count as damaged.
    if (k == 0) {
        const int alt = auf.LeistZeiger;
        // The new head may be -1, which leaves the chain empty.
        auf.LeistZeiger = weg.Next;
        if (!Auf_Schreiben(eintrag, auf)) {
            auf.LeistZeiger = alt;
            return false;
        }
    } else {
        Leist davor = kette.zeilen[k - 1];
        davor.Next = weg.Next;
        if (!Leist_Schreiben(kette.index[k - 1], davor))
            return false;
    }
    Leist frei = weg;
    frei.aktiv = 0;
    return Leist_Schreiben(kette.index[k], frei);
}

// Reading the current record first keeps Stamm and Next; only Inhalt and Preis are copied over,
// and the record is marked active.
bool Leist_Aendern(int i, const Leist& neu)
{
    Leist z;
    if (!Leist_Lesen(i, z))
        return false;
    std::copy(std::begin(neu.Inhalt), std::end(neu.Inhalt), std::begin(z.Inhalt));
    z.Preis = neu.Preis;
    z.aktiv = 1;
    return Leist_Schreiben(i, z);
}

Leist_Summen_Ergebnis Leist_Summen(const AufSatz& auf, int eintrag, Satzleser* leser, bool melden)
{
    Leist_Summen_Ergebnis e;
    const double satz = auf.MwStSatz;
    const Kettenzustand zustand = Leist_Kette(
        auf.LeistZeiger, eintrag,
        [&](int, const Leist& z) {
            // Tax is rounded per line and then summed, so the total can differ from rounding the
            // tax on the net sum once. The text taken is Inhalt[0].
            e.netto += z.Preis;
            e.mwst += A_Runden(satz * (z.Preis / 100));
            e.texte << z.Inhalt[0].text();
            ++e.anzahl;
        },
        leser, melden);
    // Brutto is computed even when the chain stopped early; ganz tells the caller whether the sums
    // are complete.
    e.brutto = e.netto + e.mwst;
    e.ganz = zustand == Kettenzustand::Ganz;
    return e;
}
