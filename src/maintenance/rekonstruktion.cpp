#include "maintenance/rekonstruktion.h"
#include "common/meldungen.h"
#include "common/pfade.h"
#include "finance/leistkette.h"
#include "people/kinddatei.h"
#include "platform/neuedatei.h"
#include "platform/rohdatei.h"
#include "storage/katalog.h"
#include "storage/kinderordner.h"
#include "storage/saetze.h"
#include "storage/sperren.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <vector>

namespace {
QString zahl(long long n) { return QString::number(n); }

QString code_text(int code) { return QStringLiteral(" code=") + zahl(code) + QLatin1Char(' ') + Dateifehler_Text(code); }

// Schreibt eine .neu-Datei Satz für Satz von vorn; die Sätze werden gesammelt und in großen
// Stücken geschrieben (wenige Aufrufe, auch auf einem Netzlaufwerk).
class Neudatei
{
public:
    // Legt die Datei leer an; eine alte gleichen Namens wird von vorn überschrieben und am
    // Ende gekürzt (Löschen und neu Anlegen kostet auf manchen Platten weit mehr). 0 oder Fehlercode.
    int anlegen(const QString& pfad)
    {
        pfad_ = pfad;
        puffer_.clear();
        versatz_ = 0;
        alt_ = 0;
        if (QFileInfo::exists(pfad)) {
            const int code = datei_.oeffnen(pfad, Rohdatei::Modus::LesenSchreiben);
            alt_ = code == 0 ? datei_.groesse() : 0;
            return code;
        }
        const int code = Rohdatei::anlegen(pfad);
        return code != 0 ? code : datei_.oeffnen(pfad, Rohdatei::Modus::LesenSchreiben);
    }
    int schreiben(const void* satz, int groesse)
    {
        puffer_.append(static_cast<const char*>(satz), groesse);
        return puffer_.size() >= (1 << 20) ? leeren() : 0;
    }
    // Schreibt den Rest und schließt; 0 oder Fehlercode.
    int schliessen()
    {
        int code = leeren();
        const int zu = datei_.schliessen();
        if (code == 0)
            code = zu;
        if (code == 0 && alt_ > versatz_ && !QFile::resize(pfad_, versatz_))
            code = 101;
        return code;
    }
    bool offen() const { return datei_.offen(); }
    // Nach einem Fehler: ohne weiteres Schreiben schließen
    void aufgeben()
    {
        puffer_.clear();
        datei_.schliessen();
    }

private:
    int leeren()
    {
        if (puffer_.isEmpty())
            return 0;
        const int code = datei_.schreiben(versatz_, puffer_.constData(), puffer_.size());
        versatz_ += puffer_.size();
        puffer_.clear();
        return code;
    }
    Rohdatei datei_;
    QString pfad_;
    QByteArray puffer_;
    std::int64_t versatz_ = 0;
    std::int64_t alt_ = 0; // Größe einer überschriebenen alten Datei
};

// Die Rekonstruktion schreibt Dateien um, die jedes Fenster benutzt: sie läuft nur, wenn kein
// Bereich und kein Kind in Bearbeitung ist, und hält für die Dauer selbst jede Sperrmarke.
class Sperren
{
public:
    ~Sperren() { freigeben(); }
    bool nehmen()
    {
        const QStringList vorhanden =
            QDir().entryList({QStringLiteral("*.def")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        if (!vorhanden.isEmpty()) {
            A_Info(Rekonstruktion_gesperrt_Text(vorhanden.first()));
            return false;
        }
        QStringList marken{QStringLiteral("adr.def"), QStringLiteral("gru.def"), QStringLiteral("kon.def"),
                           QStringLiteral("mit.def"), QStringLiteral("kal.def"), QStringLiteral("fin.def")};
        const int n = Adr_Anzahl_Ermitteln();
        for (int k = 1; k <= n; ++k)
            marken << Adr_Ordner(k) + QStringLiteral("adr.def");
        for (const QString& m : marken) {
            if (!Marke_nehmen(m, QString())) {
                if (Sperre_vorhanden(m))
                    A_Info(Rekonstruktion_gesperrt_Text(m));
                freigeben();
                return false;
            }
            eigene_ << m;
        }
        return true;
    }
    void freigeben()
    {
        QStringList geblieben;
        for (const QString& m : std::as_const(eigene_))
            if (!Marke_freigeben(m))
                geblieben << Pfad_anzeigen(m);
        eigene_.clear();
        // Eine gebliebene Marke sperrt ihren Bereich, bis sie entfernt ist: das muss der Anwender wissen
        if (!geblieben.isEmpty())
            A_Warnung(QStringLiteral("Die Sperrdatei ") + geblieben.join(QStringLiteral(", "))
                      + QStringLiteral(" ließ sich nicht entfernen; der Bereich bleibt gesperrt.") + CR
                      + QStringLiteral("Entfernen Sie sie über „System → Netzverwaltung zurücksetzen/reparieren“, "
                                       "sobald kein anderer Arbeitsplatz mehr arbeitet."));
    }

private:
    QStringList eigene_;
};

struct Lauf
{
    Neudatei auf_neu, lst_neu, adr_neu, dok_neu;
    // Je Kind: adr.neu bzw. dok.neu gleicht der alten Datei Byte für Byte. Beim Tausch wird
    // dann nur die .neu-Datei entfernt: das Ergebnis ist dasselbe, aber es bleibt bei einem
    // Umbenennen je geänderter Datei statt tausender (jedes kostet einen Schreibvorgang).
    QSet<int> adr_gleich, dok_gleich;

    // Schritte 1–3; false, sobald ein Fehler den Lauf beendet (die Meldung ist gezeigt)
    bool umbauen()
    {
        if (auf_neu.anlegen(QStringLiteral("auf.neu")) != 0) {
            A_Fehler(QStringLiteral("auf.neu: Fehler beim Anlegen!"));
            A_Fehler(QStringLiteral("Neu_Anlegen Fehler"));
            return false;
        }
        if (lst_neu.anlegen(QStringLiteral("lst.neu")) != 0) {
            A_Fehler(QStringLiteral("lst.neu: Fehler beim Anlegen!"));
            A_Fehler(QStringLiteral("Neu_Anlegen Fehler"));
            return false;
        }
        const int n = Adr_Anzahl_Ermitteln();
        for (int k = 1; k <= n; ++k)
            if (!kind(k))
                return false;
        return finanzen();
    }

    bool kind(int k)
    {
        const QString ordner = Adr_Ordner(k);
        if (!Adr_Open_Read(k))
            return false;
        if (adr_neu.anlegen(ordner + QStringLiteral("adr.neu")) != 0) {
            A_Fehler(ordner + QStringLiteral("adr.neu") + QStringLiteral(": Fehler beim Anlegen!"));
            return false;
        }
        TAdrRec satz;
        if (Adr_Datei.roh_lesen(0, &satz) == 0) {
            if (QFileInfo(ordner + QStringLiteral("adr.dat")).size() == qint64(sizeof satz))
                adr_gleich.insert(k);
        } else {
            A_Warnung(QStringLiteral("Adr/Kind-Datei ") + ordner + QStringLiteral("adr.dat") + QStringLiteral(", Satz 0: ")
                      + CR + QStringLiteral("wird korrigiert."));
            std::memset(&satz, 0, sizeof satz);
            Adr_Initialisieren(satz);
        }
        if (const int code = adr_neu.schreiben(&satz, sizeof satz); code != 0) {
            A_Fehler(QStringLiteral("Umsetzen Adr_Satz=") + zahl(k) + code_text(code));
            return false;
        }
        if (adr_neu.schliessen() != 0) {
            A_Fehler(ordner + QStringLiteral("adr.neu") + QStringLiteral(": Fehler beim Schließen!"));
            return false;
        }
        Adr_Close();

        if (!QFileInfo::exists(ordner + QStringLiteral("dok.dat")))
            return true;
        if (!Dok_Open(k))
            return false;
        if (dok_neu.anlegen(ordner + QStringLiteral("dok.neu")) != 0) {
            A_Fehler(ordner + QStringLiteral("dok.neu") + QStringLiteral(": Fehler beim Anlegen!"));
            return false;
        }
        // Alle Sätze mit einem Lesen; nur wenn das scheitert, Satz für Satz
        std::vector<TDokRec> saetze(static_cast<size_t>(Dok_Anzahl));
        const bool alle = Dok_Anzahl == 0 || Dok_Datei.roh_lesen(0, saetze.data(), Dok_Anzahl) == 0;
        bool gleich = alle && QFileInfo(ordner + QStringLiteral("dok.dat")).size() == qint64(Dok_Anzahl) * qint64(sizeof(TDokRec));
        for (int j = 0; j < Dok_Anzahl; ++j) {
            TDokRec& d = saetze[size_t(j)];
            if (!alle)
                if (const int c = Dok_Datei.roh_lesen(j, &d); c != 0) {
                    A_Warnung(QStringLiteral("Dokumente-Datei ") + ordner + QStringLiteral("dok.dat") + QStringLiteral(", Satz ")
                              + zahl(j) + QStringLiteral(": ") + QStringLiteral("Fehler beim Lesen!") + code_text(c) + CR
                              + QStringLiteral("wird korrigiert."));
                    d = TDokRec::leer();
                }
            gleich = gleich && d.KindNr == k;
            d.KindNr = k;
            if (const int code = dok_neu.schreiben(&d, sizeof d); code != 0) {
                A_Fehler(QStringLiteral("Umsetzen Dok_Satz=") + zahl(j) + code_text(code));
                return false;
            }
        }
        if (dok_neu.schliessen() != 0) {
            A_Fehler(ordner + QStringLiteral("dok.neu") + QStringLiteral(": Fehler beim Schließen!"));
            return false;
        }
        Dok_Close();
        if (gleich)
            dok_gleich.insert(k);
        return true;
    }

    bool finanzen()
    {
        if (!Auf_Open() || !Leist_Open())
            return false;
        // lst.dat bis 50000 Zeilen als ein Block im Speicher; größere Dateien lesen Zeilen
        // außerhalb des Blocks einzeln
        const int block = std::clamp(Leist_Anzahl, 1, 50000);
        Satzleser lst(Leist_Datei, block * int(sizeof(Leist)));
        Leist z;
        if (Leist_Anzahl > 0 && Leist_Anzahl <= block && !lst.lesen(0, &z))
            return false;
        Satzleser auf(Auf_Datei);
        AufSatz a;
        int na = 0;
        int nl = 0;
        for (int i = 0; i < Auf_Anzahl; ++i) {
            if (!auf.lesen(i, &a))
                return false;
            int erste = -1;
            if (a.LeistZeiger >= 0) {
                int fehler = 0;
                const Kettenzustand zustand = Leist_Kette(
                    a.LeistZeiger, i,
                    [&](int, const Leist& alt) {
                        if (fehler != 0)
                            return;
                        Leist neu = alt;
                        neu.Stamm = na;
                        neu.Next = alt.Next >= 0 ? nl + 1 : -1;
                        if (erste < 0)
                            erste = nl;
                        fehler = lst_neu.schreiben(&neu, sizeof neu);
                        ++nl;
                    },
                    &lst, false);
                if (fehler != 0) {
                    A_Fehler(QStringLiteral("Umsetzen Leist_Satz=") + zahl(i) + code_text(fehler));
                    return false;
                }
                // Verweis hinter das Dateiende, Lesefehler oder Ring: die Kette endet hier
                if (zustand != Kettenzustand::Ganz) {
                    A_Warnung(QStringLiteral("Leistungszeiger in AufSatz ") + zahl(i)
                              + QStringLiteral(" defekt; wird repariert."));
                    erste = -1;
                }
            }
            a.LeistZeiger = erste;
            if (const int code = auf_neu.schreiben(&a, sizeof a); code != 0) {
                A_Fehler(QStringLiteral("Umsetzen Auf_Satz=") + zahl(i) + code_text(code));
                return false;
            }
            ++na;
        }
        return true;
    }

    // Schritt 4: alles schließen, was offen ist; false, wenn eine neue Datei sich nicht
    // vollständig schreiben ließ
    bool schliessen(bool ok)
    {
        Adr_Close();
        Dok_Close();
        Auf_Close();
        Leist_Close();
        adr_neu.aufgeben();
        dok_neu.aufgeben();
        for (auto [datei, name] : {std::pair{&auf_neu, "auf.neu"}, std::pair{&lst_neu, "lst.neu"}}) {
            if (!datei->offen())
                continue;
            if (!ok) {
                datei->aufgeben();
            } else if (datei->schliessen() != 0) {
                A_Fehler(QString::fromLatin1(name) + QStringLiteral(": Fehler beim Schließen!"));
                ok = false;
            }
        }
        return ok;
    }
};

// Schritt 5: jede neue Datei wird über die alte umbenannt, so fehlt keine einen Augenblick.
// Eine .neu-Datei, die der alten Byte für Byte gleicht, wird nur entfernt.
bool tauschen(const Lauf& lauf)
{
    struct Tausch
    {
        QString neu, alt;
        bool gleich;
    };
    QList<Tausch> liste{{QStringLiteral("auf.neu"), QStringLiteral("auf.dat"), false},
                        {QStringLiteral("lst.neu"), QStringLiteral("lst.dat"), false}};
    const int n = Adr_Anzahl_Ermitteln();
    for (int k = 1; k <= n; ++k) {
        const QString ordner = Adr_Ordner(k);
        liste.append({ordner + QStringLiteral("adr.neu"), ordner + QStringLiteral("adr.dat"), lauf.adr_gleich.contains(k)});
        if (QFileInfo::exists(ordner + QStringLiteral("dok.dat")))
            liste.append({ordner + QStringLiteral("dok.neu"), ordner + QStringLiteral("dok.dat"), lauf.dok_gleich.contains(k)});
    }
    // Erst stehen alle neuen Dateien, die eine alte ersetzen, ganz auf der Platte: ein Absturz
    // nach dem Umbenennen ließe sonst eine halbe Datei zurück
    for (const Tausch& t : std::as_const(liste))
        if (!t.gleich && QFileInfo::exists(t.neu))
            if (const int code = Datei_sichern(t.neu); code != 0) {
                A_Fehler(QStringLiteral("Die neue Datei ") + t.neu + QStringLiteral(" lässt sich nicht sicher speichern: ")
                         + Dateifehler_Text(code) + CR + QStringLiteral("Es wurde keine Datei ersetzt."));
                return false;
            }
    QSet<QString> ordner;
    for (const Tausch& t : std::as_const(liste)) {
        if (t.gleich) {
            if (!QFile::remove(t.neu) && QFileInfo::exists(t.neu)) {
                A_Fehler(QStringLiteral("Fehler beim Löschen von ") + t.neu);
                return false;
            }
            continue;
        }
        if (Datei_ersetzen(t.neu, t.alt) != 0) {
            A_Fehler(QStringLiteral("Fehler beim Umbenennen: ") + t.neu + QStringLiteral(" => ") + t.alt);
            return false;
        }
        ordner.insert(QFileInfo(t.alt).path());
    }
    for (const QString& o : std::as_const(ordner))
        Datei_sichern(o); // die Umbenennungen selbst
    A_Info(QStringLiteral("Datenrekonstruktion fertig. ") + zahl(n) + QStringLiteral(" Kind/Adresseinträge."));
    return true;
}
} // namespace

QString Rekonstruktion_gesperrt_Text(const QString& marke)
{
    return QStringLiteral("Die Daten-Rekonstruktion ist nicht möglich, solange Daten in Bearbeitung sind (Sperrdatei ")
        + QDir::toNativeSeparators(marke) + QStringLiteral(").") + CR
        + QStringLiteral("Bitte an allen Arbeitsplätzen die übrigen Fenster schließen; nach einem Absturz hilft "
                         "\"Netzverwaltung zurücksetzen/reparieren\". Abbruch.");
}

void Neu_Anlegen(int)
{
    Sperren sperren;
    if (!sperren.nehmen())
        return;
    Lauf lauf;
    A_Sanduhr_an();
    const bool ok = lauf.schliessen(lauf.umbauen());
    A_Sanduhr_aus();
    if (!ok)
        return;
    if (!A_Abfrage(QStringLiteral("Datenrekonstruktion erfolgreich. Jetzt neue Dateien statt der alten verwenden?")))
        return;
    A_Sanduhr_an();
    tauschen(lauf);
    A_Sanduhr_aus();
}
