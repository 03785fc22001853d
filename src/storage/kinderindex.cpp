/*
 * Keeps an in-memory list of child headers for the current working directory and refreshes it by
 * comparing each child folder's state with the state seen last time. A pass (Gang) lists the
 * directory once and then visits each numbered folder. If the folder state is unchanged and marked
 * sure, it reuses the old Stand; otherwise it rereads adr.dat. weiter does this within a time
 * budget and reschedules itself through a zero-delay timer. abschliessen then installs the result,
 * sorts it, increments fassung_ and emits abgeglichen. suchen and gruppe work only on the last
 * finished result, and only while it belongs to the current directory.
 */
#include "storage/kinderindex.h"
#include "common/pfade.h"
#include "common/texte.h"
#include "storage/katalog.h"
#include "storage/kinderordner.h"
#include "storage/saetze.h"

#include <QCollator>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QTimer>
#include <algorithm>
#include <cerrno>

namespace {
// German-locale collator that ignores case. Every call builds a new one.
QCollator suchsortierung()
{
    QCollator c(QLocale(QLocale::German, QLocale::Germany));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
}
} // namespace

QString Kindkopf::Listeneintrag() const
{
    return VorName + QLatin1Char(' ') + NachName + QStringLiteral(" [") + QString::number(nr) + QLatin1Char(']');
}

// abschliessen uses this to decide whether a pass changed anything. A field added to Kindkopf but
// not compared here would change without any signal.
bool Kindkopf::gleich(const Kindkopf& k) const
{
    return nr == k.nr && VorName == k.VorName && NachName == k.NachName && Gruppe == k.Gruppe
        && GebDatum == k.GebDatum && Flags == k.Flags && Deaktiviert == k.Deaktiviert
        && Anonymisiert == k.Anonymisiert && Suchtext == k.Suchtext;
}

Kindkopf Kindkopf_aus(int nr, const TAdrRec& satz)
{
    Kindkopf k;
    k.nr = nr;
    k.VorName = satz.VorName.text();
    k.NachName = satz.NachName.text();
    k.Gruppe = satz.Gruppe.text();
    k.GebDatum = satz.GebDatum;
    k.Flags = satz.Flags;
    k.Deaktiviert = satz.Deaktiviert != 0;
    k.Anonymisiert = satz.Anonymisiert != 0;
    // The uppercase "VorName NachName" lets suchen match with a plain contains against a search
    // text the caller has already uppercased.
    k.Suchtext = A_Gross(k.VorName + QLatin1Char(' ') + k.NachName);
    return k;
}

void Suchliste_sortieren(QList<std::pair<QString, int>>& eintraege)
{
    const QCollator c = suchsortierung();
    std::sort(eintraege.begin(), eintraege.end(), [&](const auto& a, const auto& b) {
        const int v = c.compare(a.first, b.first);
        // Ties are broken by number, so equal names always come out in the same order.
        return v != 0 ? v < 0 : a.second < b.second;
    });
}

Kinderindex& Kinder_Index()
{
    static Kinderindex index;
    return index;
}

// A result built for another directory counts as empty. After a directory change, suchen and
// gruppe return nothing until a new pass finishes.
bool Kinderindex::gefuellt() const { return !ordner_.isEmpty() && ordner_ == QDir::currentPath(); }

// Increments fassung_ so observers of the counter see the reset as a change.
void Kinderindex::zuruecksetzen()
{
    gang_.reset();
    ordner_.clear();
    staende_.clear();
    kinder_.clear();
    unlesbar_.clear();
    reihenfolge_.clear();
    ++fassung_;
}

// Clears sicher both in the finished states and in the running pass, so the child is reread even
// if its folder state looks unchanged.
void Kinderindex::vergessen(int nr)
{
    for (Stand& s : staende_)
        if (s.kopf.nr == nr)
            s.sicher = false;
    if (gang_)
        for (Stand& s : gang_->neu)
            if (s.kopf.nr == nr)
                s.sicher = false;
}

void Kinderindex::abgleichen()
{
    // A budget of 0 removes the time limit, but max_je_stueck can still end a call early. The loop
    // keeps calling until the pass is finished.
    while (!weiter(0)) {
    }
}

void Kinderindex::anstossen()
{
    // A running pass for a different directory is dropped and a new one is started.
    if (gang_ && gang_->ordner == QDir::currentPath())
        return; // läuft schon
    gang_.reset();
    weiter(scheibe_ms);
}

void Kinderindex::scheibe()
{
    // Clearing geplant_ first lets weiter schedule the next slice if this one runs out of time.
    geplant_ = false;
    if (gang_)
        weiter(scheibe_ms);
}

bool Kinderindex::weiter(int budget_ms)
{
    QElapsedTimer uhr;
    uhr.start();
    const QString ordner = QDir::currentPath();
    if (gang_ && gang_->ordner != ordner)
        gang_.reset(); // Arbeitsordner gewechselt: von vorn
    if (!gang_) {
        gang_ = Gang{};
        gang_->ordner = ordner;
        // beginn_ns is the reference time for deciding whether a folder state is sure.
        gang_->beginn_ns = Jetzt_ns();
    }
    Gang& g = *gang_;
    if (!g.aufgelistet) {
        // Nur die Arten aus der Auflistung entscheiden; eine Verknüpfung oder ein Eintrag
        // unbekannter Art klärt die Nachfrage je Kind, die ohnehin kommt
        QList<Roheintrag> eintraege;
        if (Ordner_auflisten(QByteArray(), eintraege) != 0) {
            // Returns true without calling abschliessen, so no abgeglichen signal is emitted.
            gang_.reset(); // Ordner nicht lesbar: der alte Stand bleibt
            return true;
        }
        for (const Roheintrag& e : eintraege)
            if (e.art != Roheintrag::Art::Datei)
                if (const int nr = Kindordner_Nummer(QFile::decodeName(e.name)))
                    g.nummern.append(nr);
        std::sort(g.nummern.begin(), g.nummern.end());
        g.aufgelistet = true;
    }
    // Old states are reused only if they came from the same directory.
    const bool gleicher_ordner = ordner_ == ordner;
    QHash<int, qsizetype> alt;
    if (gleicher_ordner)
        for (qsizetype i = 0; i < staende_.size(); ++i)
            alt.insert(staende_[i].kopf.nr, i);
    static const QCollator sortierung = suchsortierung();
    int stueck = 0;
    while (g.naechster < g.nummern.size()) {
        // The post-increment allows exactly max_je_stueck children per call. With 2, stueck goes 0
        // and then 1, and the check stops the third child. Only timed calls (budget above 0)
        // schedule a follow-up, and geplant_ keeps it to one pending timer.
        if ((budget_ms > 0 && uhr.elapsed() >= budget_ms) || (max_je_stueck > 0 && stueck++ >= max_je_stueck)) {
            if (budget_ms > 0 && !geplant_) {
                geplant_ = true;
                QTimer::singleShot(0, this, &Kinderindex::scheibe);
            }
            return false;
        }
        const int nr = g.nummern[g.naechster++];
        Stand s;
        const int fehler = Dateistand_lesen(Pfad_system(Adr_Ordner(nr)), s.ordner);
        if (fehler == ENOENT || fehler == ENOTDIR || (fehler == 0 && !s.ordner.ordner))
            continue; // inzwischen fort, oder gar kein Ordner
        s.kopf.nr = nr;
        if (fehler != 0) {
            // Stored with lesbar false, so abschliessen puts the number into unlesbar_.
            g.neu.append(s); // nicht lesbar
            continue;
        }
        const auto a = alt.constFind(nr);
        // Reused only if the state is marked sure and the folder state is identical; otherwise the
        // record is reread.
        if (a != alt.constEnd() && staende_[*a].sicher && staende_[*a].ordner == s.ordner) {
            g.neu.append(staende_[*a]);
            continue;
        }
        const std::int64_t zuletzt = std::max(s.ordner.geaendert_ns, s.ordner.wechsel_ns);
        // With the default of 2 s, a folder changed 1.5 s before the pass began stays unsure and
        // is read again on the next pass.
        s.sicher = g.beginn_ns - zuletzt > unsicher_ns;
        TAdrRec satz;
        s.lesbar = Adr_Still_Lesen(nr, satz);
        if (s.lesbar) {
            s.kopf = Kindkopf_aus(nr, satz);
            // The sort key is built once here, so sortieren only compares keys.
            s.schluessel = sortierung.sortKey(s.kopf.Listeneintrag());
        }
        g.neu.append(std::move(s));
    }
    abschliessen();
    return true;
}

bool Kinderindex::abschliessen()
{
    Gang g = std::move(*gang_);
    gang_.reset();
    QList<Kindkopf> kinder;
    QList<int> unlesbar;
    for (const Stand& s : g.neu) {
        if (s.lesbar)
            kinder.append(s.kopf);
        else
            unlesbar.append(s.kopf.nr);
    }
    // Both lists are in number order because nummern is sorted, so an element-by-element
    // comparison is enough.
    bool geaendert = ordner_ != g.ordner || unlesbar != unlesbar_ || kinder.size() != kinder_.size();
    for (qsizetype i = 0; !geaendert && i < kinder.size(); ++i)
        geaendert = !kinder[i].gleich(kinder_[i]);
    ordner_ = g.ordner;
    // staende_ is always replaced so the new folder states are kept. kinder_, unlesbar_ and the
    // order change only when something differs.
    staende_ = std::move(g.neu);
    if (geaendert) {
        kinder_ = std::move(kinder);
        unlesbar_ = std::move(unlesbar);
        sortieren();
        ++fassung_;
    }
    Q_EMIT abgeglichen(geaendert);
    return geaendert;
}

void Kinderindex::sortieren()
{
    // Sortiert wird nach den beim Lesen gebildeten Schlüsseln: der Vergleich ist billig, und
    // beim Tippen wird nur noch gefiltert (die Ordnung bleibt)
    QList<const Stand*> lesbare;
    for (const Stand& s : staende_)
        if (s.lesbar)
            lesbare.append(&s);
    QList<int> ix(lesbare.size());
    for (int i = 0; i < int(ix.size()); ++i)
        ix[i] = i;
    std::sort(ix.begin(), ix.end(), [&](int a, int b) {
        // Every readable Stand has a key, either built in weiter or carried over from an earlier
        // pass.
        const int v = lesbare[a]->schluessel->compare(*lesbare[b]->schluessel);
        return v != 0 ? v < 0 : lesbare[a]->kopf.nr < lesbare[b]->kopf.nr;
    });
    reihenfolge_ = std::move(ix); // Indizes in kinder_ (gleiche Folge wie lesbare)
}

// An empty gross matches every child, because QString::contains returns true for an empty string.
QStringList Kinderindex::suchen(const QString& gross) const
{
    QStringList treffer;
    if (!gefuellt())
        return treffer;
    for (const int i : reihenfolge_) {
        const Kindkopf& k = kinder_[i];
        if (k.Suchtext.contains(gross))
            treffer << k.Listeneintrag();
    }
    return treffer;
}

// Compares the group label exactly and case-sensitively, and returns the children in kinder_
// order.
QStringList Kinderindex::gruppe(const QString& kennung) const
{
    QStringList liste;
    if (!gefuellt())
        return liste;
    for (const Kindkopf& k : kinder_)
        if (k.Gruppe == kennung)
            liste << k.Listeneintrag();
    return liste;
}
