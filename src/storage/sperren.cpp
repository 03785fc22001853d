/*
 * Network locks are kept as marker files. Taking a lock creates the file exclusively through
 * Rohdatei::anlegen, and releasing it deletes the file only if this process created it. A
 * process-wide set of normalised paths records that ownership, so Marke_freigeben affects only
 * markers that an earlier successful Marke_nehmen put in the set, and Marke_eigen answers from
 * that set alone. Each area and each child has a fixed marker name with a pair of take and release
 * wrappers. Netzverwaltung_zuruecksetzen deletes the markers on disk whoever made them and then
 * empties the set.
 */
#include "storage/sperren.h"
#include "common/dateien.h"
#include "common/meldungen.h"
#include "platform/rohdatei.h"
#include "storage/katalog.h"
#include "storage/kinderordner.h"

#include <QFileInfo>
#include <QSet>

const QString GruppeGesperrtText = QStringLiteral("Gruppendatei in Bearbeitung und daher gesperrt. Abbruch.");
const QString KontaktGesperrtText = QStringLiteral("Kontaktdatei in Bearbeitung und daher gesperrt. Abbruch.");
const QString MitarbeiterGesperrtText = QStringLiteral("Mitarbeiterdatei in Bearbeitung und daher gesperrt. Abbruch.");
const QString KalenderGesperrtText = QStringLiteral("Kalenderdatei in Bearbeitung und daher gesperrt. Abbruch.");
const QString FinanzGesperrtText = QStringLiteral("Finanzdaten in Bearbeitung und daher gesperrt. Abbruch.");

namespace {
// Marken, die dieses Programm angelegt hat (Schreibweise mit "/")
QSet<QString>& eigene()
{
    // A function-local static, so the set exists on first use and is shared by every lock function
    // for the rest of the run.
    static QSet<QString> s;
    return s;
}

QString schluessel(const QString& marke)
{
    // Backslashes become forward slashes, so "k\\adr.def" and "k/adr.def" give the same key and
    // the same path passed to the file calls.
    return QString(marke).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QString kindmarke(int nr)
{
    // Number 0 puts adr.def directly in the working folder, for a new entry. Any other number puts
    // it in that child's folder.
    return nr != 0 ? Adr_Ordner(nr) + QStringLiteral("adr.def") : QStringLiteral("adr.def");
}

QString kindtext(int nr)
{
    if (nr != 0)
        return QStringLiteral("Kind-Eintrag ") + QString::number(nr)
            + QStringLiteral(" ist momentan in Bearbeitung und daher gesperrt.");
    return QStringLiteral("Momentan wird in der Kind-Datei ein Neueintrag vorgenommen,") + CR
        + QStringLiteral("daher ist sie in Bearbeitung und gesperrt.");
}
} // namespace

bool Marke_nehmen(const QString& marke, const QString& sperrtext)
{
    const QString pfad = schluessel(marke);
    // Ein Schritt: anlegen, wenn es sie nicht gibt. Gewinnt ein anderer Platz das Rennen,
    // scheitert dieses Anlegen und es bleibt bei dessen Marke.
    const int code = Rohdatei::anlegen(pfad);
    // Code 183 is the case answered with the area's refusal text and false. The existing marker is
    // left as it is, and nothing is added to the set.
    if (code == 183) {
        if (!sperrtext.isEmpty())
            A_Info(sperrtext);
        return false;
    }
    if (code != 0) {
        A_Fehler(QStringLiteral("Fehler beim Anlegen von ") + marke);
        return false;
    }
    // Ownership is recorded only after a successful create, so releasing never deletes a marker
    // that another workstation created.
    eigene().insert(pfad);
    return true;
}

bool Marke_freigeben(const QString& marke)
{
    const QString pfad = schluessel(marke);
    if (!eigene().contains(pfad))
        return true;
    // A_Datei_loeschen: fehlende Datei gilt als gelöscht, Schreibschutz wird aufgehoben
    if (!A_Datei_loeschen(pfad))
        return false;
    // The key is dropped only after the delete succeeded, so a failed delete keeps ownership and a
    // later call can try again.
    eigene().remove(pfad);
    return true;
}

bool Marke_eigen(const QString& marke) { return eigene().contains(schluessel(marke)); }

bool Sperre_vorhanden(const QString& marke)
{
    // Only checks whether the file exists, so it also reports markers held by other workstations
    // or left behind after a crash.
    return QFileInfo::exists(schluessel(marke));
}

bool Adr_Sperren(int nr) { return Marke_nehmen(kindmarke(nr), kindtext(nr)); }
bool Adr_Entsperren(int nr) { return Marke_freigeben(kindmarke(nr)); }

bool Grup_Sperren() { return Marke_nehmen(QStringLiteral("gru.def"), GruppeGesperrtText); }
bool Grup_Entsperren() { return Marke_freigeben(QStringLiteral("gru.def")); }
bool Kont_Sperren() { return Marke_nehmen(QStringLiteral("kon.def"), KontaktGesperrtText); }
bool Kont_Entsperren() { return Marke_freigeben(QStringLiteral("kon.def")); }
bool Mitarb_Sperren() { return Marke_nehmen(QStringLiteral("mit.def"), MitarbeiterGesperrtText); }
bool Mitarb_Entsperren() { return Marke_freigeben(QStringLiteral("mit.def")); }
bool Kal_Sperren() { return Marke_nehmen(QStringLiteral("kal.def"), KalenderGesperrtText); }
bool Kal_Entsperren() { return Marke_freigeben(QStringLiteral("kal.def")); }
bool Fin_Sperren() { return Marke_nehmen(QStringLiteral("fin.def"), FinanzGesperrtText); }
bool Fin_Entsperren() { return Marke_freigeben(QStringLiteral("fin.def")); }

void Netzverwaltung_zuruecksetzen()
{
    A_Info(QStringLiteral("Mit diesem Befehl wird die Netzverwaltung initialisiert.") + CR
           + QStringLiteral("Eine Ausführung ist nur nötig, wenn z.B. durch Programmabstürze Sperr-Dateien für den Netzzugriff übrig sind;")
           + CR + QStringLiteral("diese werden hiermit gelöscht."));
    A_Dateien_entfernen(QStringLiteral("*.def"));
    const int anzahl = Adr_Anzahl_Ermitteln();
    // Walks the child folders 1 through the count from Adr_Anzahl_Ermitteln, removing each
    // folder's markers.
    for (int k = 1; k <= anzahl; ++k)
        A_Dateien_entfernen(Adr_Ordner(k) + QStringLiteral("*.def"));
    // Alle Marken sind weg; was danach unter diesem Namen entsteht, gehört anderen
    eigene().clear();
}
