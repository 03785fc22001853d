/*
 * Implements the scripted service object for tests. The constructor installs it as the global
 * service and remembers the previous one. Each dialog call records an Ereignis and takes its
 * answer from the matching queue. A call with an empty queue fails the running test at the test's
 * own file and line, which is found by walking the call stack and asking addr2line. The destructor
 * restores the previous service and fails the test if scripted answers were left unused.
 */
#include "testoberflaeche.h"

#include "common/fenster_basis.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <dlfcn.h>
#include <execinfo.h>

namespace {
// Datei und Zeile im Test selbst, von dem aus der laufende Aufruf kam: der erste Rahmen des
// Aufrufstapels, der in einer Testdatei liegt (nicht in diesen Hilfen). Nur für Fehlerfälle,
// darum darf es addr2line fragen.
bool testort(QByteArray& datei, int& zeile)
{
    // At most 128 frames; a deeper stack is cut and may lose the test frame.
    void* rahmen[128];
    const int n = backtrace(rahmen, 128);
    // Rahmen des Testprogramms selbst (diese Hilfen sind hineingebunden): gleiche Ladeadresse
    Dl_info eigen{};
    // The address of this function gives the load base of the test program, into which these
    // helpers are linked.
    if (!dladdr(reinterpret_cast<void*>(&testort), &eigen))
        return false;
    const QString programm = QCoreApplication::applicationFilePath();
    QStringList adressen;
    // Starts at 1 to skip testort's own frame.
    for (int i = 1; i < n; ++i) {
        Dl_info info{};
        // Frames from Qt or other shared libraries have a different load base and are dropped.
        if (!dladdr(rahmen[i], &info) || info.dli_fbase != eigen.dli_fbase)
            continue;
        // Rücksprungadresse - 1: die Zeile des Aufrufs, nicht die danach
        const auto versatz = quintptr(rahmen[i]) - quintptr(info.dli_fbase) - 1;
        // addr2line gets each address as a hex offset from the load base.
        adressen << QStringLiteral("0x") + QString::number(versatz, 16);
    }
    if (adressen.isEmpty())
        return false;
    QProcess a2l;
    a2l.start(QStringLiteral("addr2line"), QStringList{QStringLiteral("-e"), programm} + adressen);
    // Waits at most 20 seconds; a timeout means no location, and the caller falls back to its own.
    if (!a2l.waitForFinished(20000))
        return false;
    const QString hilfen = QStringLiteral("/tests/gemeinsam/");
    // addr2line prints one file:line per address, in the order given, so the first line that
    // matches is the innermost test frame. section keeps only the text before the first space,
    // dropping any suffix.
    for (const QByteArray& z : a2l.readAllStandardOutput().split('\n')) {
        const QString ort = QString::fromLocal8Bit(z).section(QLatin1Char(' '), 0, 0);
        const qsizetype doppelpunkt = ort.lastIndexOf(QLatin1Char(':'));
        if (doppelpunkt < 0 || !ort.contains(QStringLiteral("/tests/")) || ort.contains(hilfen))
            continue;
        bool ok = false;
        zeile = ort.mid(doppelpunkt + 1).toInt(&ok);
        if (!ok || zeile <= 0)
            continue;
        datei = ort.left(doppelpunkt).toLocal8Bit();
        return true;
    }
    return false;
}

} // namespace

void TestOberflaeche::scheitern(const QString& text)
{
    // qFail behält nur den Zeiger: der Name muss bis zur Ausgabe leben
    static QByteArray datei;
    int zeile = 0;
    if (!testort(datei, zeile)) {
        // Fallback location: this file and this line.
        datei = __FILE__;
        zeile = __LINE__;
    }
    // Kept so a test can check where the scripted failure pointed.
    fehlerort = QString::fromLocal8Bit(datei) + QLatin1Char(':') + QString::number(zeile);
    // qFail only records the failure. Control returns here, and the calling dialog method still
    // returns its default answer.
    QTest::qFail(qPrintable(text), datei.constData(), zeile);
}

// vorher_ is read before Dienste_setzen replaces the service, so nested objects restore the right
// one.
TestOberflaeche::TestOberflaeche() : vorher_(&Dienste()) { Dienste_setzen(this); }

TestOberflaeche::~TestOberflaeche()
{
    // Restores only if this object is still installed; a service set in the meantime is left in
    // place.
    if (&Dienste() == this)
        Dienste_setzen(vorher_);
    // Eine nicht abgerufene Antwort heißt: ein erwarteter Dialog kam nicht. Nach einem schon
    // gescheiterten Prüfschritt ist das nur die Folge und wird nicht noch einmal gemeldet.
    if (QTest::currentTestFunction() && !QTest::currentTestFailed()) {
        QStringList uebrig;
        if (!antworten.isEmpty())
            uebrig << QString::number(antworten.size()) + QStringLiteral(" Antwort(en) auf Fragen");
        if (!eingaben.isEmpty())
            uebrig << QString::number(eingaben.size()) + QStringLiteral(" Eingabe(n)");
        if (!dateiwahl.isEmpty())
            uebrig << QString::number(dateiwahl.size()) + QStringLiteral(" Öffnen-Auswahl(en)");
        if (!speicherwahl.isEmpty())
            uebrig << QString::number(speicherwahl.size()) + QStringLiteral(" Speichern-Auswahl(en)");
        if (!uebrig.isEmpty())
            QTest::qFail(qPrintable(QStringLiteral("Nicht abgerufene Drehbuch-Antworten: ") + uebrig.join(QStringLiteral(", "))),
                         __FILE__, __LINE__);

    }
}

QStringList TestOberflaeche::meldungen() const
{
    QStringList l;
    for (const auto& e : ereignisse)
        if (e.art == Ereignis::Info || e.art == Ereignis::Warnung || e.art == Ereignis::Fehler)
            l << e.text;
    return l;
}

QStringList TestOberflaeche::texte(Ereignis::Art art) const
{
    QStringList l;
    for (const auto& e : ereignisse)
        if (e.art == art)
            l << e.text;
    return l;
}

int TestOberflaeche::anzahl(Ereignis::Art art) const { return int(texte(art).size()); }

// The answer queues, the clipboard and sanduhr_tiefe are kept; only the log and the exit state are
// reset.
void TestOberflaeche::leeren()
{
    ereignisse.clear();
    beendet = false;
    beendet_code = -1;
}

void TestOberflaeche::meldung(MeldungsArt art, const QString& text)
{
    // Any kind other than Info or Warnung is logged as Fehler.
    const Ereignis::Art a = art == MeldungsArt::Info      ? Ereignis::Info
                          : art == MeldungsArt::Warnung ? Ereignis::Warnung
                                                          : Ereignis::Fehler;
    ereignisse.append({a, text});
}

bool TestOberflaeche::abfrage(const QString& text)
{
    // Logged before the queue check, so an unexpected question still appears in ereignisse.
    ereignisse.append({Ereignis::Abfrage, text});
    if (antworten.isEmpty()) {
        scheitern(QStringLiteral("Unerwarteter Dialog: ") + QStringLiteral("Abfrage ") + text);
        return false;
    }
    // Answers are used first in, first out.
    return antworten.dequeue();
}

bool TestOberflaeche::eingabe(const QString& titel, const QString& frage, QString& wert, bool verdeckt)
{
    ereignisse.append({Ereignis::Eingabe, titel + QLatin1Char('|') + frage, verdeckt});
    if (eingaben.isEmpty()) {
        scheitern(QStringLiteral("Unerwarteter Dialog: ") + QStringLiteral("Eingabe ") + frage);
        return false;
    }
    const auto antwort = eingaben.dequeue();
    // On a nullopt entry, wert is left unchanged.
    if (!antwort)
        return false;
    wert = *antwort;
    return true;
}

void TestOberflaeche::ton(TonArt art)
{
    ereignisse.append(Ereignis{art == TonArt::Standard ? Ereignis::Ton : Ereignis::TonAusruf, QString()});
}

// Each "on" adds a level, but one "off" drops straight to 0: on, on, off gives 0.
void TestOberflaeche::sanduhr(bool an) { sanduhr_tiefe = an ? sanduhr_tiefe + 1 : 0; }

int TestOberflaeche::fenster_zeigen(QObject* fenster)
{
    const QString klasse = QString::fromLatin1(fenster->metaObject()->className());
    ereignisse.append({Ereignis::Fenster, klasse});
    // The class name is that of the most derived class. value() returns an empty function for an
    // unknown name, which counts as unexpected.
    const auto ablauf = fensterablauf.value(klasse);
    if (!ablauf) {
        scheitern(QStringLiteral("Unerwarteter Dialog: ") + QStringLiteral("Fenster ") + klasse);
        return 0;
    }
    // Wie beim echten Zeigen: erst aktivieren, dann bedient der Test das Fenster;
    // was er offen lässt, schließt er wie mit Escape.
    auto* f = qobject_cast<Fenster*>(fenster);
    if (f)
        f->aktivieren();
    // The script runs synchronously; this code starts no event loop, so the script drives the
    // window directly.
    const int ergebnis = ablauf(fenster);
    // For an object that is not a Fenster, the script's value is returned. For a Fenster, that
    // value is dropped and result() is returned.
    if (!f)
        return ergebnis;
    // reject() is called on a window the script left open, before its result() is read.
    if (!f->geschlossen())
        f->reject();
    return f->result();
}

bool TestOberflaeche::url_oeffnen(const QUrl& adresse)
{
    ereignisse.append({Ereignis::Url, adresse.toString()});
    return url_ergebnis;
}

bool TestOberflaeche::programm_starten(const QString& programm, const QStringList& argumente)
{
    // Program and arguments are joined with "|", e.g. "prog|-a|x". It always reports success.
    ereignisse.append({Ereignis::Programm, (QStringList{programm} + argumente).join(QLatin1Char('|'))});
    return true;
}

// Folder and filter are ignored; only the title is used, in the failure text.
QString TestOberflaeche::datei_oeffnen_dialog(const QString& titel, const QString&, const QString&)
{
    if (dateiwahl.isEmpty()) {
        scheitern(QStringLiteral("Unerwarteter Dialog: ") + QStringLiteral("Öffnen-Auswahl ") + titel);
        return {};
    }
    return dateiwahl.dequeue();
}

QString TestOberflaeche::datei_speichern_dialog(const QString& titel, const QString&, const QString&)
{
    if (speicherwahl.isEmpty()) {
        scheitern(QStringLiteral("Unerwarteter Dialog: ") + QStringLiteral("Speichern-Auswahl ") + titel);
        return {};
    }
    return speicherwahl.dequeue();
}

void TestOberflaeche::zwischenablage_setzen(const QString& text) { zwischenablage = text; }
QString TestOberflaeche::zwischenablage_text() { return zwischenablage; }

void TestOberflaeche::programm_beenden(int code)
{
    // Only recorded; the process keeps running, so the caller's code after this call still
    // executes.
    ereignisse.append({Ereignis::Beendet, QString::number(code)});
    beendet = true;
    beendet_code = code;
}

bool TestOberflaeche::browser_ermitteln(QString& ordner, QString& programm)
{
    if (browser.isEmpty())
        return false;
    const QFileInfo info(browser);
    // Example: browser "/opt/web/b" gives ordner "/opt/web/" and programm "b".
    ordner = info.path() + QLatin1Char('/');
    programm = info.fileName();
    return true;
}
