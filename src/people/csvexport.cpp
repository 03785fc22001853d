#include "people/csvexport.h"
#include "common/datum.h"
#include "common/meldungen.h"
#include "people/kinddatei.h"
#include "platform/neuedatei.h"
#include "storage/kinderordner.h"
#include "storage/saetze.h"

namespace {
const QString Dateiname = QStringLiteral("adr.csv");
const QByteArray Trenner = QByteArrayLiteral("|");
const QByteArray Zeilenende = QByteArrayLiteral("\r\n");

// Text so, wie er im Satz steht; "|" und Zeilenumbrüche werden Leerzeichen, damit jedes
// Kind genau eine Zeile mit gleich vielen Feldern bleibt
template <int N>
QByteArray feld(const Text<N>& t)
{
    QByteArray b = t.bytes();
    for (char& c : b)
        if (c == '|' || c == '\r' || c == '\n')
            c = ' ';
    return b;
}

QByteArray utf8(const QString& s) { return s.toUtf8(); }
} // namespace

QByteArray CSV_Kopfzeile()
{
    return QByteArrayLiteral("Nr|Vorname|Nachname|ElternVorname|ElternNachname|Strasse|Land|PLZ|Ort|Tel|EMail|"
                             "GebDatum|Sex|Datum aufgen.|inaktiv|")
        + Zeilenende;
}

QByteArray CSV_Zeile(int nr, const TAdrRec& s)
{
    // Vertragspartner: Elternteil 2, wenn Bit 1 der Flags gesetzt ist
    const bool zwei = (s.Flags & 1) != 0;
    const QByteArray felder[] = {
        QByteArray::number(nr),
        feld(s.VorName),
        feld(s.NachName),
        feld(zwei ? s.VorName2 : s.VorName1),
        feld(zwei ? s.NachName2 : s.NachName1),
        feld(zwei ? s.Strasse2 : s.Strasse1),
        feld(zwei ? s.Land2 : s.Land1),
        utf8(Adr_PLZ_Text(zwei ? s.PLZ2 : s.PLZ1)),
        feld(zwei ? s.Ort2 : s.Ort1),
        feld(zwei ? s.Tel2 : s.Tel1),
        feld(zwei ? s.EMail2 : s.EMail1),
        utf8(A_Datum_Text_lang(s.GebDatum)),
        // ein nie gesetztes Geschlecht (Byte 0) gilt wie "unbekannt" als Leerzeichen
        QByteArray(1, s.Geschlecht != 0 ? s.Geschlecht : ' '),
        utf8(A_Datum_Text_lang(s.Eintragung)),
        s.Deaktiviert != 0 ? QByteArrayLiteral("X") : QByteArray(),
    };
    QByteArray zeile;
    for (const QByteArray& f : felder)
        zeile += f + Trenner;
    return zeile + Zeilenende;
}

void A_Export_CSV(const QString& gruppe)
{
    // Über die Zwischendatei: ein Abbruch lässt die alte adr.csv stehen, nie eine halbe
    Neue_Datei datei(Dateiname);
    if (datei.anfangen() != 0) {
        A_Fehler(QStringLiteral("Fehler beim Öffnen von Datei ") + Dateiname);
        return;
    }
    QByteArray inhalt = CSV_Kopfzeile();
    int exportiert = 0;
    A_Sanduhr_an();
    const int fehlend = Kinder_durchlaufen([&](int nr, const TAdrRec& satz) {
        if (!gruppe.isEmpty() && gruppe != satz.Gruppe.text())
            return;
        inhalt += CSV_Zeile(nr, satz);
        ++exportiert;
    });
    A_Sanduhr_aus();
    if (fehlend < 0) { // gemeldet; die alte adr.csv bleibt
        datei.verwerfen();
        return;
    }
    if (datei.schreiben(inhalt) != 0) {
        datei.verwerfen();
        A_Fehler(QStringLiteral("Fehler beim Schreiben in Datei ") + Dateiname);
        return;
    }
    if (datei.abschliessen() != 0) {
        A_Fehler(QStringLiteral("Fehler beim Schließen von Datei ") + Dateiname);
        return;
    }
    A_Info(QStringLiteral("Es wurden ") + QString::number(exportiert) + QStringLiteral(" Adressen in Datei ") + Dateiname
           + QStringLiteral(" exportiert."));
}
