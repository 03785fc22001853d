#include "testoberflaeche.h"

#include "common/fenster_basis.h"

#include <QTest>

namespace {
void unerwartet(const QString& was)
{
    QTest::qFail(qPrintable(QStringLiteral("Unerwarteter Dialog: ") + was), __FILE__, __LINE__);
}
} // namespace

TestOberflaeche::TestOberflaeche() { Dienste_setzen(this); }

TestOberflaeche::~TestOberflaeche()
{
    if (&Dienste() == this)
        Dienste_setzen(nullptr);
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

void TestOberflaeche::leeren()
{
    ereignisse.clear();
    beendet = false;
    beendet_code = -1;
}

void TestOberflaeche::meldung(MeldungsArt art, const QString& text)
{
    const Ereignis::Art a = art == MeldungsArt::Info      ? Ereignis::Info
                          : art == MeldungsArt::Warnung ? Ereignis::Warnung
                                                          : Ereignis::Fehler;
    ereignisse.append({a, text});
}

bool TestOberflaeche::abfrage(const QString& text)
{
    ereignisse.append({Ereignis::Abfrage, text});
    if (antworten.isEmpty()) {
        unerwartet(QStringLiteral("Abfrage ") + text);
        return false;
    }
    return antworten.dequeue();
}

bool TestOberflaeche::eingabe(const QString& titel, const QString& frage, QString& wert, bool)
{
    ereignisse.append({Ereignis::Eingabe, titel + QLatin1Char('|') + frage});
    if (eingaben.isEmpty()) {
        unerwartet(QStringLiteral("Eingabe ") + frage);
        return false;
    }
    const auto antwort = eingaben.dequeue();
    if (!antwort)
        return false;
    wert = *antwort;
    return true;
}

void TestOberflaeche::ton(TonArt art)
{
    ereignisse.append(Ereignis{art == TonArt::Standard ? Ereignis::Ton : Ereignis::TonAusruf, QString()});
}

void TestOberflaeche::sanduhr(bool an) { sanduhr_tiefe = an ? sanduhr_tiefe + 1 : 0; }

int TestOberflaeche::fenster_zeigen(QObject* fenster)
{
    const QString klasse = QString::fromLatin1(fenster->metaObject()->className());
    ereignisse.append({Ereignis::Fenster, klasse});
    const auto ablauf = fensterablauf.value(klasse);
    if (!ablauf) {
        unerwartet(QStringLiteral("Fenster ") + klasse);
        return 0;
    }
    // Wie beim echten Zeigen: erst aktivieren, dann bedient der Test das Fenster;
    // was er offen lässt, schließt er wie mit Escape.
    auto* f = qobject_cast<Fenster*>(fenster);
    if (f)
        f->aktivieren();
    const int ergebnis = ablauf(fenster);
    if (!f)
        return ergebnis;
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
    ereignisse.append({Ereignis::Programm, (QStringList{programm} + argumente).join(QLatin1Char('|'))});
    return true;
}

QString TestOberflaeche::datei_oeffnen_dialog(const QString& titel, const QString&, const QString&)
{
    if (dateiwahl.isEmpty()) {
        unerwartet(QStringLiteral("Dateiauswahl ") + titel);
        return {};
    }
    return dateiwahl.dequeue();
}

QString TestOberflaeche::datei_speichern_dialog(const QString& titel, const QString& ordner, const QString& filter)
{
    return datei_oeffnen_dialog(titel, ordner, filter);
}

void TestOberflaeche::zwischenablage_setzen(const QString& text) { zwischenablage = text; }
QString TestOberflaeche::zwischenablage_text() { return zwischenablage; }

void TestOberflaeche::programm_beenden(int code)
{
    ereignisse.append({Ereignis::Beendet, QString::number(code)});
    beendet = true;
    beendet_code = code;
}
