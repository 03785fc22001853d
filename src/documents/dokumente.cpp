/*
 * Turns a child's document records into file names and list rows, without any window. A stored
 * name is only followed when Dok_Pfad accepts it, and each row keeps both the stored name and the
 * checked path. Removing a record rewrites the whole open dok.dat and then reopens it.
 */
#include "documents/dokumente.h"

#include "common/datum.h"
#include "common/meldungen.h"
#include "common/pfade.h"
#include "platform/neuedatei.h"
#include "storage/katalog.h"

#include <QByteArray>
#include <QFileInfo>

namespace {

bool ist_trenner(QChar c) { return c == QLatin1Char('\\') || c == QLatin1Char('/'); }

QString ordnernummer(int kind_nr) { return QStringLiteral("%1").arg(kind_nr, 5, 10, QLatin1Char('0')); }

} // namespace

QString Dok_Dateiname(int kind_nr, int index, const QString& endung)
{
    // Kind 12, index 0 and ".pdf" give "00012\001.pdf". The widths are minimums, so index 999
    // gives "1000".
    return ordnernummer(kind_nr) + QLatin1Char('\\') + QStringLiteral("%1").arg(index + 1, 3, 10, QLatin1Char('0'))
           + endung;
}

QString Dok_Pfad(const QString& gespeichert, int kind_nr)
{
    // Nur genau eine Ebene: Kindordner, Trenner, einfacher Name. Alles andere (absolute Pfade,
    // Laufwerke, "..", fremde Kindordner, Unterordner) könnte Dateien außerhalb treffen.
    const QString ordner = ordnernummer(kind_nr);
    // For kind 12, "00012\001.pdf" and "00012/001.pdf" both give "00012/001.pdf". "00013\001.pdf"
    // and "00012\" are rejected.
    if (kind_nr < 1 || gespeichert.size() <= ordner.size() + 1 || !gespeichert.startsWith(ordner)
        || !ist_trenner(gespeichert.at(ordner.size())))
        return {};
    const QString name = gespeichert.mid(ordner.size() + 1);
    // A leading dot rules out "." and ".." as the name.
    if (name.startsWith(QLatin1Char('.')))
        return {};
    for (const QChar c : name) {
        // Further separators, ":", control characters and the replacement character are refused as
        // well.
        if (ist_trenner(c) || c == QLatin1Char(':') || c.unicode() < 0x20 || c == QChar::ReplacementCharacter)
            return {};
    }
    return ordner + QLatin1Char('/') + name;
}

QString Dok_Typ(const QString& name)
{
    qsizetype anfang = 0;
    // anfang ends up after the last separator, so a dot in the folder part is not taken as the
    // extension; "00012\001" has none.
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (ist_trenner(name.at(i)))
            anfang = i + 1;
    }
    const qsizetype punkt = name.lastIndexOf(QLatin1Char('.'));
    if (punkt < anfang)
        return {};
    return name.mid(punkt + 1).toUpper().left(10);
}

QString Dok_Zeile::spalte(int s) const
{
    switch (s) {
    case 0: return A_Datum_Text(satz.Datum);
    case 1: return fehlt ? name + QStringLiteral(" #") : name;
    case 2:
        if (unzulaessig())
            return Dok_Unzulaessig_Text;
        return fehlt ? Dok_Fehlt_Text : satz.Beschreibungstext.text();
    case 3: return Dok_Typ(name);
    case 4: return QString::number(index);
    default: return {};
    }
}

QList<Dok_Zeile> Dok_Zeilen_lesen(int kind_nr)
{
    QList<Dok_Zeile> zeilen;
    Satzleser leser(Dok_Datei);
    for (int i = 0; i < Dok_Anzahl; ++i) {
        Dok_Zeile z;
        // A failed read ends the list at that record, and later records are not shown.
        if (!leser.lesen(i, &z.satz))
            break;
        z.index = i;
        z.name = z.satz.DateiName.text();
        z.pfad = Dok_Pfad(z.name, kind_nr);
        // Ein unzulässiger Name wird nicht einmal nachgesehen
        z.fehlt = !z.unzulaessig() && !QFileInfo(z.pfad).isFile();
        zeilen.append(z);
    }
    return zeilen;
}

bool Dok_Eintrag_schreiben(int kind_nr, int index, const QString& name, const QString& beschreibung)
{
    TDokRec satz = TDokRec::leer();
    satz.Reserve = 0;
    satz.Datum = A_Heute();
    satz.KindNr = kind_nr;
    satz.DateiName = name;
    satz.Beschreibungstext = beschreibung;
    if (!Dok_Schreiben(index, satz))
        return false;
    // Dok_Anzahl grows only after a successful write at exactly the end.
    if (index == Dok_Anzahl)
        ++Dok_Anzahl;
    return true;
}

bool Dok_Eintrag_entfernen(int kind_nr, int index)
{
    const int n = Dok_Anzahl;
    if (index < 0 || index >= n)
        return false;
    const int groesse = Dok_Datei.satzgroesse();
    // Example: 3 records of g bytes give a buffer of 3g. Removing index 1 cuts bytes g to 2g, so
    // the third record moves into the second place.
    QByteArray alle(qsizetype(n) * groesse, '\0');
    if (!Dok_Datei.lesen_mehrere(0, n, alle.data()))
        return false;
    alle.remove(qsizetype(index) * groesse, groesse);

    // Die Sperre hängt an der offenen Datei: schließen, als Ganzes ersetzen, wieder öffnen
    const QString pfad = Pfad_intern(Adr_Ordner(kind_nr)) + QStringLiteral("dok.dat");
    Dok_Close();
    const int code = Datei_sicher_schreiben(pfad, alle);
    if (code != 0)
        A_Fehler(Dateifehler_Meldung(Pfad_anzeigen(pfad), code, QStringLiteral("Der Eintrag wurde nicht gelöscht.")));
    // The file is reopened even after a failed write, so the old file stays in use. The result is
    // true only if both steps worked.
    const bool offen = Dok_Open(kind_nr);
    return code == 0 && offen;
}
