// Führt eine Schreibhandlung in einem Arbeitsordner aus, für die Fehler- und Abbruchtests
// (tests/werkzeuge/fehlerfall_test.cpp), die es mit vorgeschalteter Zählbibliothek starten.
//
//   mh_fehlerfall anlegen WERK STICK    legt den Ausgangsbestand an (ohne Zählbibliothek)
//   mh_fehlerfall tun WERK STICK AKTION führt AKTION einmal aus und dann noch einmal
//
// Ausgabe von "tun", je Zeile:
//   VORHER art n      Aufrufe je Art vor der Handlung (der Programmstart liest schon)
//   MELDUNG text      jede Meldung der Handlung (auch Statuszeilen)
//   ERGEBNIS ja|nein  was die Handlung selbst meldet
//   NACHHER art n     Aufrufe je Art nach der Handlung
//   DATEI werk|stick/name sha1   jede Datei nach der Handlung
//   NOCHMAL ja|nein   die Handlung ein zweites Mal (ohne eingespielten Fehler): noch bedienbar?
#include "common/datum.h"
#include "common/oberflaeche.h"
#include "finance/leistkette.h"
#include "finance/vorlagen.h"
#include "maintenance/rekonstruktion.h"
#include "maintenance/sicherung.h"
#include "people/csvexport.h"
#include "people/kindfenster.h"
#include "shell/start.h"
#include "storage/chronik.h"
#include "storage/katalog.h"
#include "storage/saetze.h"
#include "testumgebung.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>
#include <dlfcn.h>

namespace {
bool stumm = false;
QStringList meldungen;

void zeile(const QString& text)
{
    if (stumm)
        return;
    QString t = text;
    t.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::printf("%s\n", t.toUtf8().constData());
    std::fflush(stdout);
}

// Dienste ohne Bildschirm: jede Meldung auf die Ausgabe, jede Frage mit "Ja"
class Ausgabedienste final : public Oberflaeche
{
public:
    void meldung(MeldungsArt, const QString& text) override
    {
        meldungen << text;
        zeile(QStringLiteral("MELDUNG ") + text);
    }
    bool abfrage(const QString&) override { return true; }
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
    void programm_beenden(int) override {}
    bool browser_ermitteln(QString&, QString&) override { return false; }
};

void zaehler_ausgeben(const char* wann)
{
    auto lesen = reinterpret_cast<int (*)(long long*, int)>(dlsym(RTLD_DEFAULT, "mh_io_zaehler_lesen"));
    auto name = reinterpret_cast<const char* (*)(int)>(dlsym(RTLD_DEFAULT, "mh_io_zaehler_name"));
    if (!lesen || !name)
        return;
    long long w[32] = {};
    const int n = lesen(w, 32);
    for (int a = 0; a < n && a < 32; ++a)
        zeile(QStringLiteral("%1 %2 %3").arg(QLatin1String(wann), QLatin1String(name(a))).arg(w[a]));
}

template <typename T>
QByteArray bytes(const QList<T>& saetze)
{
    QByteArray b;
    for (const T& s : saetze)
        b += QByteArray(reinterpret_cast<const char*>(&s), sizeof s);
    return b;
}

AufSatz eintrag(int kopf, const QString& name)
{
    AufSatz a = AufSatz::leer();
    a.LeistZeiger = kopf;
    a.Name = name;
    a.ReNr = 7;
    a.MwStSatz = 19;
    a.Brutto = 100;
    return a;
}

Leist leistung(int stamm, int next, const QString& text)
{
    Leist l = Leist::leer();
    l.aktiv = 1;
    l.Stamm = stamm;
    l.Next = next;
    l.Inhalt[0] = text;
    l.Preis = 50;
    return l;
}

TVorlRec vorlage(const QString& kurz)
{
    TVorlRec v = TVorlRec::leer();
    v.Kurztext = kurz;
    v.Preis = 10;
    v.MwSt = 19;
    v.ReInhalt[0] = kurz + QStringLiteral(" Inhalt");
    return v;
}

QString sicherungsordner(const QString& stick) { return stick + QStringLiteral("/mondhaus/"); }

bool anlegen(const QString& stick)
{
    Datendateien_anlegen();
    Textlisten_anlegen();
    Kind_schreiben(1, QStringLiteral("Anna"), QStringLiteral("Berg"));
    Kind_schreiben(2, QStringLiteral("Ben"), QStringLiteral("Tal"));
    Alle_Dateien_zuruecksetzen();
    // Eintrag 0 mit zwei Leistungen, Eintrag 1 mit einer
    Datei_schreiben(QStringLiteral("auf.dat"), bytes<AufSatz>({eintrag(0, QStringLiteral("Anna Berg")),
                                                                eintrag(2, QStringLiteral("Ben Tal"))}));
    Datei_schreiben(QStringLiteral("lst.dat"),
                    bytes<Leist>({leistung(0, 1, QStringLiteral("Betreuung")), leistung(0, -1, QStringLiteral("Essen")),
                                  leistung(1, -1, QStringLiteral("Betreuung"))}));
    QList<TVorlRec> v;
    for (const char* k : {"A", "B", "C", "D", "E"})
        v << vorlage(QLatin1String(k));
    Datei_schreiben(QStringLiteral("vor2.dat"), bytes(v));
    QDir().mkpath(QStringLiteral("texte"));
    // Eine freie Zeile in lst.dat: die Rekonstruktion lässt sie weg
    Leist frei = leistung(1, -1, QStringLiteral("alt"));
    frei.aktiv = 0;
    Datei_schreiben(QStringLiteral("lst.dat"),
                    bytes<Leist>({leistung(0, 1, QStringLiteral("Betreuung")), leistung(0, -1, QStringLiteral("Essen")),
                                  leistung(1, -1, QStringLiteral("Betreuung")), frei}));
    Datei_schreiben(QStringLiteral("texte/brief.rtf"), "{\\rtf1 Brief}");
    if (!Chronik_Eintrag(QStringLiteral("Anlage"), QStringLiteral("Ausgangsbestand")))
        return false;
    // Sicherung des Bestands, danach ein geändertes Kind: das Rückspeichern hat zu tun
    if (!Daten_sichern(sicherungsordner(stick), [](const QString&) {}))
        return false;
    QDir().mkpath(sicherungsordner(stick) + QStringLiteral("hilfe/bilder"));
    Alle_Dateien_zuruecksetzen();
    Kind_schreiben(1, QStringLiteral("Anna"), QStringLiteral("Geaendert"));
    Datei_schreiben(QStringLiteral("texte/brief.rtf"), "{\\rtf1 Brief, geaendert}");
    Alle_Dateien_zuruecksetzen();
    return true;
}

bool kind_speichern()
{
    TKindF f;
    f.Modus = 1;
    f.aktivieren();
    f.EVorName->setText(QStringLiteral("Clara"));
    f.ENachName->setText(QStringLiteral("Stein"));
    f.EPLZ1->setText(QStringLiteral("01067"));
    f.EOrt1->setText(QStringLiteral("Dresden"));
    f.EGebDatum->setText(QStringLiteral("1.1.20"));
    f.ComboSex->setEditText(QStringLiteral("W"));
    f.BtSpeichernClick();
    return f.geschlossen();
}

bool leistung_anhaengen()
{
    if (!Auf_Open() || !Leist_Open())
        return false;
    AufSatz a;
    bool ok = Auf_Lesen(0, a) && Leist_Anhaengen(0, a, leistung(0, -1, QStringLiteral("Ausflug")));
    Leist_Close();
    Auf_Close();
    return ok;
}

bool vorlage_loeschen()
{
    if (!Vorlage_Open(Vorlagen_Ausgaben))
        return false;
    const bool ok = Vorlage_Loeschen(Vorlagen_Ausgaben, 2);
    Vorlage_Close(Vorlagen_Ausgaben);
    return ok;
}

// Die Rekonstruktion meldet sich selbst; Erfolg heißt: danach liegen keine *.neu mehr herum
// und sie hat "fertig" gemeldet (jede Meldung steht in der Ausgabe)
bool rekonstruieren()
{
    meldungen.clear();
    Neu_Anlegen(1);
    Alle_Dateien_zuruecksetzen();
    return meldungen.size() == 1 && meldungen[0].startsWith(QLatin1String("Datenrekonstruktion fertig."));
}

// Der Export meldet sich selbst; Erfolg heißt: genau die Zählmeldung am Ende
bool csv_exportieren()
{
    meldungen.clear();
    A_Export_CSV(QString());
    return meldungen.size() == 1 && meldungen[0].startsWith(QLatin1String("Es wurden "));
}

// Jede Datei unter ordner mit Prüfsumme ("DATEI name sha1"), für den Vergleich vorher/nachher
void dateien_ausgeben(const QString& ordner, const QString& name)
{
    QDirIterator it(ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    QStringList zeilen;
    while (it.hasNext()) {
        const QString pfad = it.next();
        QFile f(pfad);
        const QByteArray inhalt = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unlesbar>");
        zeilen << QStringLiteral("DATEI %1/%2 %3")
                      .arg(name, QDir(ordner).relativeFilePath(pfad),
                           QString::fromLatin1(QCryptographicHash::hash(inhalt, QCryptographicHash::Sha1).toHex()));
    }
    zeilen.sort();
    for (const QString& z : std::as_const(zeilen))
        zeile(z);
}

bool tun(const QString& aktion, const QString& stick)
{
    const auto status = [](const QString& t) { zeile(QStringLiteral("MELDUNG ") + t); };
    if (aktion == QLatin1String("kind"))
        return kind_speichern();
    if (aktion == QLatin1String("einnahme"))
        return leistung_anhaengen();
    if (aktion == QLatin1String("vorlage"))
        return vorlage_loeschen();
    if (aktion == QLatin1String("rekonstruktion"))
        return rekonstruieren();
    if (aktion == QLatin1String("csv"))
        return csv_exportieren();
    if (aktion == QLatin1String("chronik"))
        return Chronik_Eintrag(QStringLiteral("Speichern"), QStringLiteral("Kind Clara Stein"));
    if (aktion == QLatin1String("sicherung"))
        return Daten_sichern(stick + QStringLiteral("/neu/"), status);
    if (aktion == QLatin1String("rueckspeichern"))
        return Sicherung_zurueckspielen(sicherungsordner(stick), status);
    zeile(QStringLiteral("unbekannte Aktion ") + aktion);
    return false;
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Testprogramm_einrichten();
    const QStringList a = app.arguments();
    if (a.size() < 4)
        return 2;
    Ausgabedienste dienste;
    Dienste_setzen(&dienste);
    Heute_setzen(20261210);
    Chronik_Uhr_setzen([] { return QDateTime(QDate(2026, 12, 10), QTime(9, 30)); });
    QDir().mkpath(a[2]);
    QDir().mkpath(a[3]);
    if (!QDir::setCurrent(a[2]))
        return 2;
    if (a[1] == QLatin1String("anlegen"))
        return anlegen(a[3]) ? 0 : 1;
    if (a[1] != QLatin1String("tun") || a.size() < 5)
        return 2;
    zaehler_ausgeben("VORHER");
    const bool ok = tun(a[4], a[3]);
    Alle_Dateien_zuruecksetzen();
    zeile(QStringLiteral("ERGEBNIS ") + (ok ? QStringLiteral("ja") : QStringLiteral("nein")));
    zaehler_ausgeben("NACHHER");
    dateien_ausgeben(a[2], QStringLiteral("werk"));
    dateien_ausgeben(a[3], QStringLiteral("stick"));
    // Fürs zweite Mal nur noch das Ergebnis
    stumm = true;
    const bool nochmal = tun(a[4], a[3]);
    Alle_Dateien_zuruecksetzen();
    stumm = false;
    zeile(QStringLiteral("NOCHMAL ") + (nochmal ? QStringLiteral("ja") : QStringLiteral("nein")));
    Dienste_setzen(nullptr);
    return 0;
}
