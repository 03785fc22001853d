// mh-last: ein Arbeitsplatz ohne Bildschirm für Lasttests im Netzbetrieb. Mehrere Fahrer
// arbeiten gleichzeitig auf einem Arbeitsordner über die Prozeduren des Programms (Marken,
// Satzdateien, Leistungsketten, Kalenderseiten) und schreiben jedes gespeicherte Ergebnis und
// jede abgewiesene Marke in ein Journal. "pruefen" gleicht danach die Journale mit den Dateien ab.
#include "calendar/kalender.h"
#include "common/datum.h"
#include "common/oberflaeche.h"
#include "finance/leistkette.h"
#include "maintenance/datentest.h"
#include "people/kinddatei.h"
#include "storage/katalog.h"
#include "storage/kinderordner.h"
#include "storage/saetze.h"
#include "storage/sperren.h"

#include <QCoreApplication>
#include <QDir>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTextStream>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <thread>

namespace {

// Usage text. main prints it to stdout with exit code 0 for --hilfe or -h. fehler sends it to
// stderr with code 2 for an unknown command or bad arguments.
const char* const Gebrauch =
    "Aufruf:\n"
    "  mh-last fahren ORDNER JOURNAL --platz N [--sekunden S] [--seed N]\n"
    "  mh-last pruefen ORDNER JOURNAL...\n"
    "\n"
    "fahren   arbeitet S Sekunden (Vorgabe 20) als Arbeitsplatz N auf ORDNER: Kind ändern\n"
    "         (Marke des Kindes), neues Kind (adr.def), Einnahme mit Leistungszeilen (fin.def),\n"
    "         Gruppe ändern (gru.def), Kalenderseite (kal.def). Jede gespeicherte Änderung und\n"
    "         jede Abweisung einer Marke steht danach mit Zeitangaben im JOURNAL.\n"
    "pruefen  prüft ORDNER gegen die Journale aller Fahrer: jede gemeldete Speicherung steht in\n"
    "         den Dateien (die letzte je Satz gilt), kein Satz ist zerrissen, Marken wurden nur\n"
    "         abgewiesen, während ein anderer Fahrer sie hielt, nie hielten zwei dieselbe Marke,\n"
    "         keine Marke ist übrig und der Datentest ist ohne Befund. Ergebnis 0 = in Ordnung.\n";

// Zeit in ns seit der Epoche: für alle Prozesse derselben Maschine vergleichbar
qint64 jetzt()
{
    // Wall-clock nanoseconds fit in qint64. They are written as decimal into journal lines and
    // parsed back with toLongLong. pruefen then compares intervals from different driver processes
    // directly.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Meldungen zählen und ins Journal bzw. auf die Fehlerausgabe geben; Fragen werden verneint.
class Still final : public Oberflaeche
{
public:
    // Counts every warning or error message. Info messages are not counted.
    int fehler = 0;
    // Pending message texts. fehler_melden drains them into F lines and kind_aendern folds them
    // into an L line. Whatever is left after pruefen's checks becomes a finding.
    QStringList meldungen; // Warnungen und Fehler
    void meldung(MeldungsArt art, const QString& text) override
    {
        // Info messages are dropped entirely, so they are neither counted nor stored.
        if (art == MeldungsArt::Info)
            return; // Abweisungen der Marken: zählt der Fahrer selbst
        ++fehler;
        QString t = text;
        // Line breaks become spaces so each message stays on one journal line. Otherwise
        // journal_lesen would report the fragments as unreadable lines.
        t.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        meldungen << t;
    }
    // Every yes/no question is answered no and every input prompt or dialog is declined or returns
    // empty. No procedure can wait for a user.
    bool abfrage(const QString&) override { return false; }
    bool eingabe(const QString&, const QString&, QString&, bool) override { return false; }
    void ton(TonArt) override {}
    void sanduhr(bool) override {}
    int fenster_zeigen(QObject*) override { return 0; }
    bool url_oeffnen(const QUrl&) override { return false; }
    bool programm_starten(const QString&, const QStringList&) override { return false; }
    QString datei_oeffnen_dialog(const QString&, const QString&, const QString&) override { return {}; }
    QString datei_speichern_dialog(const QString&, const QString&, const QString&) override { return {}; }
    void zwischenablage_setzen(const QString&) override {}
    QString zwischenablage_text() override { return {}; }
    // Ends the whole process at once with the given code. Journal lines written so far are already
    // flushed by zeile.
    void programm_beenden(int code) override { std::exit(code); }
    bool browser_ermitteln(QString&, QString&) override { return false; }
};

// ------------------------------------------------------------------------------ Fahrer

class Fahrer
{
public:
    // One workstation's state. The generator is seeded per driver, so the choice of actions is
    // repeatable for a given seed, though not the timing. The journal file is borrowed; fahren()
    // at namespace level opens and closes it.
    Fahrer(int platz, std::uint32_t saat, FILE* journal, Still& still)
        : platz_(platz), zufall_(saat), journal_(journal), still_(still)
    {
    }

    // Runs random actions until ende_ns. The time check happens only between actions, so the last
    // action may finish after ende_ns.
    void fahren(qint64 ende_ns)
    {
        while (jetzt() < ende_ns) {
            // Weighted choice over 1..100: 1–40 changes a child (40 %), 41–50 creates one (10 %),
            // 51–70 books an income (20 %), 71–85 edits a group (15 %), 86–100 edits a calendar
            // page (15 %).
            const int w = zahl(1, 100);
            if (w <= 40)
                kind_aendern();
            else if (w <= 50)
                kind_neu();
            else if (w <= 70)
                einnahme();
            else if (w <= 85)
                gruppe();
            else
                kalender();
            // After each action, the messages Still collected go out as F lines, so they stay next
            // to the action that caused them.
            fehler_melden();
            pause(0, 10);
        }
    }

private:
    // Inclusive range: zahl(1, 100) yields von + r % 100, giving 1..100. Callers keep bis ≥ von.
    // kind_aendern and einnahme return early on an empty list, and gruppe checks Grup_Anzahl > 0
    // first.
    int zahl(int von, int bis) { return von + int(zufall_() % std::uint32_t(bis - von + 1)); }
    void pause(int von_ms, int bis_ms) { std::this_thread::sleep_for(std::chrono::milliseconds(zahl(von_ms, bis_ms))); }
    // Each mark is unique per driver and run because folge_ is pre-incremented. Platz 3 on its
    // seventh call gives "P03-000007", and the first call gives "…-000001".
    QString marke_zeichen()
    {
        return QStringLiteral("P%1-%2").arg(platz_, 2, 10, QLatin1Char('0')).arg(++folge_, 6, 10, QLatin1Char('0'));
    }
    void zeile(const QString& text)
    {
        // Lines are tab-separated with a one-letter type first. journal_lesen recognises H, A, S,
        // L and F by this letter and their field count.
        std::fprintf(journal_, "%s\n", qPrintable(text));
        // Flushed per line so everything written survives an abrupt end of the process.
        std::fflush(journal_);
    }
    void fehler_melden()
    {
        for (const QString& m : std::as_const(still_.meldungen))
            zeile(QStringLiteral("F\t") + m);
        still_.meldungen.clear();
    }

    // Marke nehmen; bei Abweisung die Zeitspanne des Versuchs ins Journal. t0/t1 umschließen
    // das Anlegen: die Marke besteht spätestens ab t1.
    bool nehmen(const QString& name, const std::function<bool()>& sperren, qint64& t0, qint64& t1)
    {
        t0 = jetzt();
        const bool ok = sperren();
        t1 = jetzt();
        // Only a rejection is logged here. A successful lock is logged later by freigeben as an H
        // line carrying the same t0/t1. marken_pruefen matches each rejection interval [t0, t1]
        // against other drivers' hold intervals.
        if (!ok)
            zeile(QStringLiteral("A\t%1\t%2\t%3").arg(name).arg(t0).arg(t1));
        return ok;
    }
    // Marke freigeben; das Halteintervall außen (t0 … nach dem Löschen) und innen (nach dem
    // Anlegen … vor dem Löschen) ins Journal.
    void freigeben(const QString& name, const std::function<bool()>& entsperren, qint64 t0, qint64 t1)
    {
        pause(0, 15); // das Fenster bleibt noch etwas offen
        // t2 is taken before unlocking, so the mark surely existed from t1 to t2 (inner interval).
        // It may have existed from t0 to t3 (outer interval). marken_pruefen uses the inner
        // intervals to detect double holders and the outer ones to justify rejections.
        const qint64 t2 = jetzt();
        entsperren();
        const qint64 t3 = jetzt();
        zeile(QStringLiteral("H\t%1\t%2\t%3\t%4\t%5").arg(name).arg(t0).arg(t1).arg(t2).arg(t3));
    }

    // Changes a random existing child under the mark "adr:<nr>". The same new mark goes into
    // Anmerkung1 and Anmerkung3, so kinder_pruefen can tell a torn record (fields differ) from a
    // stale one.
    void kind_aendern()
    {
        const QList<int> nummern = Kinder_Nummern();
        if (nummern.isEmpty())
            return;
        const int nr = nummern.at(zahl(0, int(nummern.size()) - 1));
        const QString name = QStringLiteral("adr:%1").arg(nr);
        qint64 t0, t1;
        if (!nehmen(name, [nr] { return Adr_Sperren(nr); }, t0, t1))
            return;
        TAdrRec satz;
        // Wie das Kindfenster: nur ein bestehendes adr.dat wird zum Schreiben geöffnet
        const qint64 l0 = jetzt();
        // Existence is checked before opening. Without adr.dat the read-only open is used, and
        // because da is false nothing is written even if the read succeeds.
        const bool da = QFileInfo::exists(Adr_Ordner(nr) + QStringLiteral("adr.dat"));
        bool gelesen = false;
        if (da ? Adr_Open_RW(nr) : Adr_Open_Read(nr)) {
            gelesen = Adr_Lesen(nr, satz);
            if (gelesen) {
                pause(0, 10); // Bearbeiten im Fenster
                const QString z = marke_zeichen();
                satz.Anmerkung1 = z;
                satz.Anmerkung3 = z;
                if (da && Adr_Schreiben(nr, satz))
                    zeile(QStringLiteral("S\tkind\t%1\t%2\t%3").arg(nr).arg(z).arg(jetzt()));
            }
            Adr_Close();
        }
        // The L line records the child number, the time before the existence check, the end time
        // and the pending messages. Those messages are cleared so fehler_melden does not also log
        // them as F lines. kinder_pruefen accepts the L line only if another driver saved that
        // child as new at or after l0.
        if (!gelesen) {
            // Ein anderer Platz legt dieses Kind vielleicht gerade an (Ordner schon da, Satz noch
            // nicht): die Prüfung gleicht das mit dessen Journal ab
            zeile(QStringLiteral("L\tkind\t%1\t%2\t%3\t%4")
                      .arg(nr)
                      .arg(l0)
                      .arg(jetzt())
                      .arg(still_.meldungen.join(QLatin1Char(' '))));
            still_.meldungen.clear();
        }
        // Reached on every path after the lock was taken, including a failed open or read, so the
        // mark is always released.
        freigeben(name, [nr] { return Adr_Entsperren(nr); }, t0, t1);
    }

    // Creates a child while holding "adr:0", so Adr_Neue_Nummer is only called while this driver
    // holds that mark. kinder_pruefen reports any number journaled as new more than once.
    void kind_neu()
    {
        qint64 t0, t1;
        if (!nehmen(QStringLiteral("adr:0"), [] { return Adr_Sperren(0); }, t0, t1))
            return;
        TAdrRec satz = TAdrRec::leer();
        Adr_Initialisieren(satz);
        const int nr = Adr_Neue_Nummer();
        const QString z = marke_zeichen();
        satz.VorName = QStringLiteral("Last");
        satz.NachName = z;
        satz.Gruppe = QStringLiteral("Last");
        satz.Eintragung = A_Heute();
        satz.GebDatum = 20200101;
        satz.Anmerkung1 = z;
        satz.Anmerkung3 = z;
        pause(0, 10);
        // Only a return of 0 counts as saved and produces an "S neu" line with the new number and
        // mark.
        if (Adr_Neu_Anlegen(nr, satz) == 0) // wie das Kindfenster: ganz oder gar nicht
            zeile(QStringLiteral("S\tneu\t%1\t%2\t%3").arg(nr).arg(z).arg(jetzt()));
        freigeben(QStringLiteral("adr:0"), [] { return Adr_Entsperren(0); }, t0, t1);
    }

    // Under the "fin" mark, appends one record at index Auf_Anzahl and attaches 1–4 service lines.
    // It then recomputes the totals and writes the record again with its gross amount. The S line
    // is written only if every step succeeded.
    void einnahme()
    {
        qint64 t0, t1;
        if (!nehmen(QStringLiteral("fin"), [] { return Fin_Sperren(); }, t0, t1))
            return;
        const QList<int> kinder = Kinder_Nummern();
        if (!kinder.isEmpty() && Auf_Open()) {
            const QString z = marke_zeichen();
            AufSatz a = AufSatz::leer();
            a.KindNr = kinder.at(zahl(0, int(kinder.size()) - 1));
            a.LeistZeiger = -1;
            a.Name = z;
            a.ReTitel[0] = z;
            a.ReDatum = A_Heute();
            a.MwStSatz = 19;
            a.ReNr = folge_;
            // n is the slot of the new record. The counter rises only after a successful first
            // write, so a failed write leaves the count unchanged.
            const int n = Auf_Anzahl;
            bool ok = Auf_Schreiben(n, a);
            if (ok)
                ++Auf_Anzahl;
            const int zeilen = zahl(1, 4);
            if (ok && Leist_Open()) {
                for (int k = 1; ok && k <= zeilen; ++k) {
                    Leist l = Leist::leer();
                    l.Inhalt[0] = QStringLiteral("%1/%2").arg(z).arg(k);
                    l.Inhalt[1] = QStringLiteral("%1/%2").arg(z).arg(k);
                    // Price between 1.00 and 999.99 in whole cents. For example, zahl returns
                    // 12345, which gives 123.45.
                    l.Preis = zahl(100, 99999) / 100.0;
                    // The loop stops at the first failed append. ok then stays false, and no
                    // totals, second write or S line follow.
                    ok = Leist_Anhaengen(n, a, l);
                }
                Leist_Summen_Ergebnis e;
                if (ok) {
                    // The chain must be complete (e.ganz). Only then is its gross copied into the
                    // record and stored by the second Auf_Schreiben.
                    e = Leist_Summen(a, n);
                    ok = e.ganz;
                }
                if (ok) {
                    a.Brutto = e.brutto;
                    ok = Auf_Schreiben(n, a);
                }
                if (ok)
                    zeile(QStringLiteral("S\tfin\t%1\t%2\t%3\t%4\t%5")
                              .arg(n)
                              .arg(z)
                              .arg(zeilen)
                              .arg(std::llround(e.brutto * 100))
                              .arg(jetzt()));
                // Leist_Close runs only when Leist_Open succeeded, and Auf_Close below only when
                // Auf_Open did.
                Leist_Close();
            }
            Auf_Close();
        }
        freigeben(QStringLiteral("fin"), [] { return Fin_Entsperren(); }, t0, t1);
    }

    // Picks a random existing group record under the "gru" mark. Anmerkung1 and Anmerkung3 get the
    // same mark for the tear check in gruppen_pruefen.
    void gruppe()
    {
        qint64 t0, t1;
        if (!nehmen(QStringLiteral("gru"), [] { return Grup_Sperren(); }, t0, t1))
            return;
        if (Grup_Open_RW()) {
            TGruRec g;
            if (Grup_Anzahl > 0) {
                const int i = zahl(0, Grup_Anzahl - 1);
                if (Grup_Lesen(i, g)) {
                    pause(0, 5);
                    const QString z = marke_zeichen();
                    g.Anmerkung1 = z;
                    g.Anmerkung3 = z;
                    if (Grup_Schreiben(i, g))
                        zeile(QStringLiteral("S\tgru\t%1\t%2\t%3").arg(i).arg(z).arg(jetzt()));
                }
            }
            Grup_Close();
        }
        freigeben(QStringLiteral("gru"), [] { return Grup_Entsperren(); }, t0, t1);
    }

    void kalender()
    {
        qint64 t0, t1;
        if (!nehmen(QStringLiteral("kal"), [] { return Kal_Sperren(); }, t0, t1))
            return;
        if (Kal_Open_RW()) {
            // Tage über gut zwei Monate: alte Seiten ändern und neue einsortieren
            const int datum = A_Datum_aus_Zeitwert(QDate::currentDate().addDays(zahl(-30, 40)));
            TKalRec seite;
            bool lesefehler = false;
            // Not found and no read error means a fresh empty page for that date. On a read error
            // nothing is saved, so a damaged file is never overwritten with a guess.
            if (!Kal_Seite_finden(datum, seite, &lesefehler) && !lesefehler) {
                Kal_Seite_leeren(seite);
                seite.Datum = datum;
            }
            if (!lesefehler) {
                pause(0, 5);
                const QString z = marke_zeichen();
                // The first and a far cell both get the mark, so kalender_pruefen can detect a
                // page that was only partly written.
                seite.Zelle[0][0] = z;
                seite.Zelle[47][5] = z;
                if (Kal_Seite_speichern(seite))
                    zeile(QStringLiteral("S\tkal\t%1\t%2\t%3").arg(datum).arg(z).arg(jetzt()));
            }
            Kal_Close();
        }
        freigeben(QStringLiteral("kal"), [] { return Kal_Entsperren(); }, t0, t1);
    }

    // Two-digit prefix of every mark from this driver.
    int platz_;
    std::mt19937 zufall_;
    FILE* journal_;
    Still& still_;
    // Sequence for marks. einnahme also stores it as the invoice number, so ReNr matches the
    // mark's counter.
    int folge_ = 0;
};

// ------------------------------------------------------------------------------ Prüfen

struct Halt
{
    // Driver number: the journal's 1-based position on the pruefen command line, not the --platz
    // value.
    int platz;
    qint64 t0, t1, t2, t3; // außen t0 … t3, innen t1 … t2
};
// Used for A lines (marke = mark name, r0/r1 = attempt interval). It is also used for L lines,
// where marke is the child number and r0/r1 are the failed read's start and end.
struct Abweisung
{
    int platz;
    QString marke;
    qint64 r0, r1;
};
// One S line. art is kind, neu, fin, gru or kal. schluessel is the record key, t the last field.
// rest holds every field from the fifth on, time included.
struct Speicherung
{
    int platz;
    QString art;
    int schluessel;
    QString zeichen;
    qint64 t;
    QStringList rest;
};

class Pruefung
{
public:
    // Counts every finding. Only the first 50 are printed, each cut to 400 characters.
    int befunde = 0;
    void befund(const QString& text)
    {
        ++befunde;
        if (befunde <= 50)
            std::printf("BEFUND: %s\n", qPrintable(text.size() > 400 ? text.left(400) + QStringLiteral(" …") : text));
    }

    // Reads one driver's journal and files each line by type and field count. Unknown non-empty
    // lines and F lines become findings at once. Returns false only when the file cannot be
    // opened, which is itself a finding.
    bool journal_lesen(const QString& pfad, int platz)
    {
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            befund(QStringLiteral("Journal %1 nicht lesbar").arg(pfad));
            return false;
        }
        QTextStream s(&f);
        while (!s.atEnd()) {
            const QString zeile = s.readLine();
            const QStringList t = zeile.split(QLatin1Char('\t'));
            if (t.value(0) == QStringLiteral("H") && t.size() == 6)
                halte[t[1]] << Halt{platz, t[2].toLongLong(), t[3].toLongLong(), t[4].toLongLong(), t[5].toLongLong()};
            else if (t.value(0) == QStringLiteral("A") && t.size() == 4)
                abweisungen << Abweisung{platz, t[1], t[2].toLongLong(), t[3].toLongLong()};
            else if (t.value(0) == QStringLiteral("S") && t.size() >= 5)
                speicherungen << Speicherung{platz, t[1], t[2].toInt(), t[3], t.last().toLongLong(), t.mid(4)};
            else if (t.value(0) == QStringLiteral("L") && t.size() >= 5)
                lesefehler << Abweisung{platz, t[2], t[3].toLongLong(), t[4].toLongLong()};
            else if (t.value(0) == QStringLiteral("F"))
                befund(QStringLiteral("Meldung bei Fahrer %1: %2").arg(platz).arg(t.mid(1).join(QLatin1Char(' '))));
            else if (!zeile.isEmpty())
                befund(QStringLiteral("Unlesbare Journalzeile bei Fahrer %1: %2").arg(platz).arg(zeile));
        }
        return true;
    }

    void marken_pruefen()
    {
        // Nie zwei Halter zugleich: die inneren Intervalle einer Marke sind disjunkt
        for (auto it = halte.begin(); it != halte.end(); ++it) {
            QList<Halt> h = it.value();
            // After sorting by inner start, each holder is compared with its predecessor. Example:
            // one holds inner 100–200 and the next starts at 150; since 150 < 200 this is reported
            // as a double hold.
            std::sort(h.begin(), h.end(), [](const Halt& a, const Halt& b) { return a.t1 < b.t1; });
            for (qsizetype i = 1; i < h.size(); ++i)
                if (h[i].t1 < h[i - 1].t2)
                    befund(QStringLiteral("Marke %1 zugleich bei Fahrer %2 und %3 gehalten")
                               .arg(it.key())
                               .arg(h[i - 1].platz)
                               .arg(h[i].platz));
        }
        // Jede Abweisung fällt in die Haltezeit eines anderen Fahrers
        for (const Abweisung& a : std::as_const(abweisungen)) {
            bool belegt = false;
            for (const Halt& h : halte.value(a.marke))
                belegt = belegt || (h.platz != a.platz && a.r0 <= h.t3 && h.t0 <= a.r1);
            if (!belegt)
                befund(QStringLiteral("Fahrer %1: Marke %2 abgewiesen, ohne dass ein anderer sie hielt (%3 … %4)")
                           .arg(a.platz)
                           .arg(a.marke)
                           .arg(a.r0)
                           .arg(a.r1));
        }
    }

    // Letzte Speicherung je Satz (nach Zeit; die Speicherungen eines Satzes liegen unter
    // derselben Marke und damit in getrennten Haltezeiten)
    QMap<int, Speicherung> letzte(const QStringList& arten) const
    {
        // Keyed by schluessel alone, so for {kind, neu} both kinds share child numbers and the
        // latest of either wins. With equal times, the first one read stays.
        QMap<int, Speicherung> m;
        for (const Speicherung& s : speicherungen)
            if (arten.contains(s.art) && (!m.contains(s.schluessel) || m[s.schluessel].t < s.t))
                m[s.schluessel] = s;
        return m;
    }

    void kinder_pruefen()
    {
        QMap<int, int> neu;
        for (const Speicherung& s : std::as_const(speicherungen))
            if (s.art == QStringLiteral("neu") && neu[s.schluessel]++ == 1)
                befund(QStringLiteral("Neues Kind %1 mehrfach angelegt (zuletzt %2)").arg(s.schluessel).arg(s.zeichen));
        // Ein Kind war nicht lesbar: nur erlaubt, solange ein anderer Platz es noch anlegte
        for (const Abweisung& f : std::as_const(lesefehler)) {
            bool im_werden = false;
            // Tolerated when another driver saved this child as new at or after the failed read
            // began, that is, when the creation finished later. The matching count is only
            // printed, not treated as a finding.
            for (const Speicherung& s : std::as_const(speicherungen))
                im_werden = im_werden
                    || (s.art == QStringLiteral("neu") && s.platz != f.platz && QString::number(s.schluessel) == f.marke
                        && s.t >= f.r0);
            if (im_werden)
                ++lesefehler_im_werden;
            else
                befund(QStringLiteral("Fahrer %1: Kind %2 nicht lesbar, obwohl fertig angelegt").arg(f.platz).arg(f.marke));
        }
        const QMap<int, Speicherung> l = letzte({QStringLiteral("kind"), QStringLiteral("neu")});
        for (auto it = l.begin(); it != l.end(); ++it) {
            TAdrRec satz;
            // Final state: the child must be readable and carry its last journaled mark in both
            // note fields.
            if (!Adr_Still_Lesen(it.key(), satz)) {
                befund(QStringLiteral("Kind %1 nicht lesbar").arg(it.key()));
                continue;
            }
            if (satz.Anmerkung1.text() != satz.Anmerkung3.text())
                befund(QStringLiteral("Kind %1 zerrissen: %2 / %3").arg(it.key()).arg(satz.Anmerkung1.text(), satz.Anmerkung3.text()));
            else if (satz.Anmerkung3.text() != it->zeichen)
                befund(QStringLiteral("Kind %1: erwartet %2, gefunden %3").arg(it.key()).arg(it->zeichen, satz.Anmerkung3.text()));
        }
        // The empty callback only walks all children. A non-zero return is reported as that many
        // unreadable children.
        if (const int n = Kinder_durchlaufen([](int, const TAdrRec&) {}, false))
            befund(QStringLiteral("%1 Kinder nicht lesbar").arg(n));
    }

    void finanzen_pruefen()
    {
        QMap<int, int> belegt;
        // Each einnahme appends at a fresh index, so an index journaled twice as saved is reported
        // on its second occurrence.
        for (const Speicherung& s : std::as_const(speicherungen))
            if (s.art == QStringLiteral("fin") && belegt[s.schluessel]++ == 1)
                befund(QStringLiteral("Eintrag %1 mehrfach als neu gespeichert").arg(s.schluessel));
        const QMap<int, Speicherung> l = letzte({QStringLiteral("fin")});
        if (l.isEmpty())
            return;
        if (!Auf_Open() || !Leist_Open()) {
            befund(QStringLiteral("auf.dat/lst.dat nicht zu öffnen"));
            Auf_Close();
            return;
        }
        for (auto it = l.begin(); it != l.end(); ++it) {
            AufSatz a;
            if (!Auf_Lesen(it.key(), a)) {
                befund(QStringLiteral("Eintrag %1 nicht lesbar").arg(it.key()));
                continue;
            }
            // Name and first title must both carry the last journaled mark. On a mismatch the
            // chain is not checked.
            if (a.Name.text() != it->zeichen || a.ReTitel[0].text() != it->zeichen) {
                befund(QStringLiteral("Eintrag %1: erwartet %2, gefunden %3 / %4")
                           .arg(it.key())
                           .arg(it->zeichen, a.Name.text(), a.ReTitel[0].text()));
                continue;
            }
            // rest: Zeilen, Cent, Zeit
            const int zeilen = it->rest.value(0).toInt();
            const qint64 cent = it->rest.value(1).toLongLong();
            const Leist_Summen_Ergebnis e = Leist_Summen(a, it.key());
            QStringList erwartet;
            // Expected texts in order, e.g. "P03-000007/1", "P03-000007/2" for two lines. e.texte
            // must equal this list exactly.
            for (int k = 1; k <= zeilen; ++k)
                erwartet << QStringLiteral("%1/%2").arg(it->zeichen).arg(k);
            if (!e.ganz || e.texte != erwartet)
                befund(QStringLiteral("Eintrag %1: Leistungen %2 statt %3")
                           .arg(it.key())
                           .arg(e.texte.join(QLatin1Char(',')), erwartet.join(QLatin1Char(','))));
            // Both the chain's sum and the stored gross are compared in whole cents against the
            // journaled value, avoiding floating-point equality.
            if (std::llround(e.brutto * 100) != cent || std::llround(a.Brutto * 100) != cent)
                befund(QStringLiteral("Eintrag %1: Brutto %2 / Kette %3, gespeichert war %4")
                           .arg(it.key())
                           .arg(a.Brutto)
                           .arg(e.brutto)
                           .arg(cent / 100.0));
        }
        Leist_Close();
        Auf_Close();
    }

    void gruppen_pruefen()
    {
        const QMap<int, Speicherung> l = letzte({QStringLiteral("gru")});
        if (l.isEmpty())
            return;
        if (!Grup_Open_Read()) {
            befund(QStringLiteral("gru.dat nicht zu öffnen"));
            return;
        }
        for (auto it = l.begin(); it != l.end(); ++it) {
            TGruRec g;
            // The same three outcomes as for children: unreadable, torn (notes differ), or a
            // different mark than the last journaled one.
            if (!Grup_Lesen(it.key(), g))
                befund(QStringLiteral("Gruppe %1 nicht lesbar").arg(it.key()));
            else if (g.Anmerkung1.text() != g.Anmerkung3.text())
                befund(QStringLiteral("Gruppe %1 zerrissen").arg(it.key()));
            else if (g.Anmerkung3.text() != it->zeichen)
                befund(QStringLiteral("Gruppe %1: erwartet %2, gefunden %3").arg(it.key()).arg(it->zeichen, g.Anmerkung3.text()));
        }
        Grup_Close();
    }

    void kalender_pruefen()
    {
        if (!Kal_Open_Read()) {
            befund(QStringLiteral("kal.dat nicht zu öffnen"));
            return;
        }
        // Seiten in Datumsfolge, jedes Datum einmal
        int vorher = 0;
        TKalRec s;
        for (int i = 0; i < Kal_Anzahl; ++i) {
            if (!Kal_Lesen(i, s)) {
                befund(QStringLiteral("Kalenderseite %1 nicht lesbar").arg(i));
                break;
            }
            if (s.Datum <= vorher)
                befund(QStringLiteral("Kalenderseite %1 (%2) nicht in Datumsfolge nach %3").arg(i).arg(s.Datum).arg(vorher));
            vorher = s.Datum;
        }
        const QMap<int, Speicherung> l = letzte({QStringLiteral("kal")});
        for (auto it = l.begin(); it != l.end(); ++it) {
            bool lesefehler = false;
            // The read-error flag is not evaluated here. Any failure to find the page counts as a
            // missing page.
            if (!Kal_Seite_finden(it.key(), s, &lesefehler))
                befund(QStringLiteral("Kalenderseite %1 fehlt").arg(it.key()));
            else if (s.Zelle[0][0].text() != s.Zelle[47][5].text())
                befund(QStringLiteral("Kalenderseite %1 zerrissen").arg(it.key()));
            else if (s.Zelle[0][0].text() != it->zeichen)
                befund(QStringLiteral("Kalenderseite %1: erwartet %2, gefunden %3").arg(it.key()).arg(it->zeichen, s.Zelle[0][0].text()));
        }
        Kal_Close();
    }

    void uebrige_marken()
    {
        // After setCurrent this lists *.def files in ORDNER, plus adr.def in each child folder.
        // Any hit is reported as a leftover mark.
        QStringList uebrig = QDir().entryList({QStringLiteral("*.def")}, QDir::Files);
        for (int nr : Kinder_Nummern())
            if (QFile::exists(Adr_Ordner(nr) + QStringLiteral("adr.def")))
                uebrig << Adr_Ordner(nr) + QStringLiteral("adr.def");
        if (!uebrig.isEmpty())
            befund(QStringLiteral("Marken übrig: ") + uebrig.join(QStringLiteral(", ")));
    }

    void zahlen_zeigen() const
    {
        QMap<QString, int> je_art;
        for (const Speicherung& s : speicherungen)
            ++je_art[s.art];
        QMap<QString, int> je_marke, gehalten;
        for (const Abweisung& a : abweisungen)
            ++je_marke[a.marke.section(QLatin1Char(':'), 0, 0)];
        for (auto it = halte.begin(); it != halte.end(); ++it)
            gehalten[it.key().section(QLatin1Char(':'), 0, 0)] += int(it->size());
        std::printf("Gespeichert: kind %d, neu %d, fin %d, gru %d, kal %d (zusammen %d)\n",
                    je_art.value(QStringLiteral("kind")), je_art.value(QStringLiteral("neu")),
                    je_art.value(QStringLiteral("fin")), je_art.value(QStringLiteral("gru")),
                    je_art.value(QStringLiteral("kal")), int(speicherungen.size()));
        std::printf("Marken gehalten: adr %d, fin %d, gru %d, kal %d\n", gehalten.value(QStringLiteral("adr")),
                    gehalten.value(QStringLiteral("fin")), gehalten.value(QStringLiteral("gru")),
                    gehalten.value(QStringLiteral("kal")));
        std::printf("Abgewiesen: adr %d, fin %d, gru %d, kal %d (zusammen %d)\n", je_marke.value(QStringLiteral("adr")),
                    je_marke.value(QStringLiteral("fin")), je_marke.value(QStringLiteral("gru")),
                    je_marke.value(QStringLiteral("kal")), int(abweisungen.size()));
    }

    QMap<QString, QList<Halt>> halte;
    QList<Abweisung> abweisungen;
    QList<Abweisung> lesefehler; // marke = Kindnummer
    int lesefehler_im_werden = 0;
    QList<Speicherung> speicherungen;
};

// Exit code 2 separates usage and setup errors from 1 (findings) and 0 (in order).
int fehler(const QString& text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return 2;
}

// Options consume the following argument. Text that is not a number parses as 0, so --platz with a
// bad value means platz 0. A third positional argument or missing values print the usage.
int fahren(const QStringList& args, Still& still)
{
    QString ordner, journal;
    int platz = -1, sekunden = 20;
    std::uint32_t saat = 1;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a.startsWith(QStringLiteral("--"))) {
            if (i + 1 >= args.size())
                return fehler(a + QStringLiteral(" ohne Wert."));
            const QString w = args.at(++i);
            if (a == QStringLiteral("--platz"))
                platz = w.toInt();
            else if (a == QStringLiteral("--sekunden"))
                sekunden = w.toInt();
            else if (a == QStringLiteral("--seed"))
                saat = w.toUInt();
            else
                return fehler(QStringLiteral("Unbekannte Angabe ") + a);
        } else if (ordner.isEmpty()) {
            ordner = a;
        } else if (journal.isEmpty()) {
            journal = a;
        } else {
            return fehler(QString::fromUtf8(Gebrauch));
        }
    }
    if (ordner.isEmpty() || journal.isEmpty() || platz < 0 || sekunden < 1)
        return fehler(QString::fromUtf8(Gebrauch));
    // The journal is opened before changing into ORDNER, so a relative journal path refers to the
    // launch directory.
    FILE* j = std::fopen(QFile::encodeName(journal).constData(), "w");
    if (!j)
        return fehler(QStringLiteral("Journal nicht anzulegen: ") + journal);
    if (!QDir::setCurrent(ordner))
        return fehler(QStringLiteral("Ordner nicht zugänglich: ") + ordner);
    // Mixing in the platz gives drivers started with the same --seed different sequences. Seed 1
    // and platz 2 give 1 × 7919 + 2 = 7921.
    Fahrer f(platz, saat * 7919u + std::uint32_t(platz), j, still);
    f.fahren(jetzt() + qint64(sekunden) * 1'000'000'000);
    std::fclose(j);
    return 0;
}

// The first argument is ORDNER, the rest are journals. Journals are read before any file check so
// the marks and saves are known. Each journal's 1-based position becomes its driver number in
// findings.
int pruefen(const QStringList& args, Still& still)
{
    if (args.size() < 2)
        return fehler(QString::fromUtf8(Gebrauch));
    Pruefung p;
    for (int i = 1; i < args.size(); ++i)
        p.journal_lesen(QFileInfo(args.at(i)).absoluteFilePath(), i);
    if (!QDir::setCurrent(args.at(0)))
        return fehler(QStringLiteral("Ordner nicht zugänglich: ") + args.at(0));
    p.zahlen_zeigen();
    p.marken_pruefen();
    p.uebrige_marken();
    p.kinder_pruefen();
    if (p.lesefehler_im_werden > 0)
        std::printf("Kind nicht lesbar, während ein anderer Platz es anlegte: %d\n", p.lesefehler_im_werden);
    p.finanzen_pruefen();
    p.gruppen_pruefen();
    p.kalender_pruefen();
    int a1, a2, a3, a4, a5, a6, a7;
    // Datentest fills seven counts that are printed below. A false result adds one finding.
    if (!Datentest(a1, a2, a3, a4, a5, a6, a7))
        p.befund(QStringLiteral("Datentest nicht ohne Befund"));
    std::printf("Datentest: Kinder %d/%d, Einträge %d/%d, Zeilen aktiv %d, erreicht %d, frei %d\n", a1, a2, a3, a4,
                a5, a6, a7);
    // Messages Still collected during the checks count as findings too.
    for (const QString& m : std::as_const(still.meldungen))
        p.befund(QStringLiteral("Meldung beim Prüfen: ") + m);
    if (p.befunde > 0) {
        std::printf("Prüfung: %d Befunde.\n", p.befunde);
        return 1;
    }
    std::printf("Prüfung: in Ordnung.\n");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Still is installed before either command runs, so messages and questions from the procedures
    // go to it.
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    Still still;
    Dienste_setzen(&still);
    int ergebnis;
    if (args.value(0) == QStringLiteral("fahren"))
        ergebnis = fahren(args.mid(1), still);
    else if (args.value(0) == QStringLiteral("pruefen"))
        ergebnis = pruefen(args.mid(1), still);
    else
        ergebnis = args.contains(QStringLiteral("--hilfe")) || args.contains(QStringLiteral("-h"))
            ? (std::fputs(Gebrauch, stdout), 0)
            : fehler(QString::fromUtf8(Gebrauch));
    // Cleared before the local Still goes out of scope.
    Dienste_setzen(nullptr);
    return ergebnis;
}
