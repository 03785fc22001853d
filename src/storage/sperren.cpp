#include "storage/sperren.h"
#include "common/dateien.h"
#include "common/meldungen.h"
#include "people/kinddatei.h"
#include "platform/rohdatei.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
QString kindmarke(int nr)
{
    return nr != 0 ? Adr_Ordner(nr) + QStringLiteral("adr.def") : QStringLiteral("adr.def");
}

// Legt die Marke leer an; eine vorhandene wird auf 0 Bytes gekürzt.
bool marke_anlegen(const QString& name, const QString& fehlertext)
{
    QFile datei(name);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        A_Fehler(fehlertext);
        return false;
    }
    return true;
}

bool marke_loeschen(const QString& name)
{
    // A_Datei_loeschen: fehlende Datei gilt als gelöscht, Schreibschutz wird aufgehoben
    return A_Datei_loeschen(name);
}
} // namespace

bool Sperre_vorhanden(const QString& marke)
{
    return QFileInfo::exists(marke);
}

bool Adr_Sperren(int nr)
{
    const QString marke = kindmarke(nr);
    if (QFileInfo::exists(marke)) {
        if (nr != 0)
            A_Info(QStringLiteral("Kind-Eintrag ") + QString::number(nr)
                   + QStringLiteral(" ist momentan in Bearbeitung und daher gesperrt."));
        else
            A_Info(QStringLiteral("Momentan wird in der Kind-Datei ein Neueintrag vorgenommen,") + CR
                   + QStringLiteral("daher ist sie in Bearbeitung und gesperrt."));
        return false;
    }
    // Anlegen nur, wenn noch keine da ist: gewinnt ein anderer Platz das Rennen, bleibt es bei dessen Marke
    const int code = Rohdatei::anlegen(marke);
    if (code != 0) {
        A_Fehler(QStringLiteral("Fehler beim Anlegen von ") + marke);
        return false;
    }
    return true;
}

bool Adr_Entsperren(int nr) { return marke_loeschen(kindmarke(nr)); }

bool Grup_Sperren() { return marke_anlegen(QStringLiteral("gru.def"), QStringLiteral("Fehler beim Anlegen von gru.def")); }
bool Grup_Entsperren() { return marke_loeschen(QStringLiteral("gru.def")); }
bool Kont_Sperren() { return marke_anlegen(QStringLiteral("kon.def"), QStringLiteral("Fehler beim Anlegen von kon.def")); }
bool Kont_Entsperren() { return marke_loeschen(QStringLiteral("kon.def")); }
bool Mitarb_Sperren() { return marke_anlegen(QStringLiteral("mit.def"), QStringLiteral("Fehler beim Anlegen von mit.def")); }
bool Mitarb_Entsperren() { return marke_loeschen(QStringLiteral("mit.def")); }
bool Kal_Sperren() { return marke_anlegen(QStringLiteral("kal.def"), QStringLiteral("Fehler beim Anlegen von kal.def")); }
bool Kal_Entsperren() { return marke_loeschen(QStringLiteral("kal.def")); }
bool Fin_Sperren() { return marke_anlegen(QStringLiteral("fin.def"), QStringLiteral("Fehler beim Anlegen von fin.def")); }
bool Fin_Entsperren() { return marke_loeschen(QStringLiteral("fin.def")); }

void Netzverwaltung_zuruecksetzen()
{
    A_Info(QStringLiteral("Mit diesem Befehl wird die Netzverwaltung initialisiert.") + CR
           + QStringLiteral("Eine Ausführung ist nur nötig, wenn z.B. durch Programmabstürze Sperr-Dateien für den Netzzugriff übrig sind;")
           + CR + QStringLiteral("diese werden hiermit gelöscht."));
    A_Dateien_entfernen(QStringLiteral("*.def"));
    const int anzahl = Adr_Anzahl_Ermitteln();
    for (int k = 1; k <= anzahl; ++k)
        A_Dateien_entfernen(Adr_Ordner(k) + QStringLiteral("*.def"));
}
