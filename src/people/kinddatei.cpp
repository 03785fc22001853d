/*
 * Each child has a folder from Adr_Ordner holding adr.dat, whose single record sits at position 0.
 * The open, read, write and close functions all share Adr_Datei, so only one child's file can be
 * open at a time, and a call to open must be matched by Adr_Close. Writing a record or creating a
 * child tells the child index to forget that number, so its next compare reads the child again.
 * The remaining helpers only format record fields for display.
 */
#include "people/kinddatei.h"
#include "common/meldungen.h"
#include "platform/neuedatei.h"
#include "storage/katalog.h"
#include "storage/kinderindex.h"
#include "storage/saetze.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

bool Adr_Open_Proc(int nr, bool schreibend)
{
    // Opening a second child while one is open is refused with an error, not switched over.
    if (Adr_Datei.offen()) {
        A_Fehler(QStringLiteral("Adr_Open_Proc: Datei adr.dat ist bereits geöffnet. Adr_N=") + QString::number(nr));
        return false;
    }
    if (nr < 1) {
        A_Fehler(QStringLiteral("Adr_Open_Proc: Adr_N=") + QString::number(nr) + QStringLiteral(" ungültig!"));
        return false;
    }
    const QString ordner = Adr_Ordner(nr);
    // Nur wer schreibt, legt Ordner und Datei an; Lesen lässt den Arbeitsordner, wie er ist
    if (!schreibend)
        return Adr_Datei.oeffnen(ordner + QStringLiteral("adr.dat"), false, ordner);
    // Creates the folder only if it is missing. QDir().mkdir makes a single level, so the parent
    // folder must already exist.
    if (!QFileInfo(ordner).isDir() && !QDir().mkdir(ordner)) {
        A_Fehler(QStringLiteral("Adr_Open_Proc: Subordner ") + ordner + QStringLiteral(" kann nicht angelegt werden."));
        return false;
    }
    return Adr_Datei.oeffnen_oder_anlegen(ordner + QStringLiteral("adr.dat"), schreibend, ordner);
}

bool Adr_Open_RW(int nr) { return Adr_Open_Proc(nr, true); }
bool Adr_Open_Read(int nr) { return Adr_Open_Proc(nr, false); }

// The number is ignored: the one record is always at position 0 of the file that is open.
bool Adr_Lesen(int, TAdrRec& satz) { return Adr_Datei.lesen(0, &satz); }

bool Adr_Schreiben(int nr, const TAdrRec& satz)
{
    // Der eine Satz steht immer am Anfang; Index 0 ist auch in der leeren neuen Datei erlaubt.
    const bool ok = Adr_Datei.schreiben(0, &satz);
    // Auch ohne Änderung am Ordner (ohne Marke geschrieben) liest der nächste Abgleich neu
    Kinder_Index().vergessen(nr);
    // After the first write into a newly created empty file, the record count is raised to 1.
    if (ok && Adr_Datei.anzahl < 1)
        Adr_Datei.anzahl = 1;
    return ok;
}

void Adr_Close() { Adr_Datei.schliessen(); }

bool Adr_Einmal_Lesen(int nr, TAdrRec& satz)
{
    if (!Adr_Open_Read(nr))
        return false;
    const bool ok = Adr_Lesen(nr, satz);
    Adr_Close();
    return ok;
}

void Adr_Initialisieren(TAdrRec& satz)
{
    // The group is saved here and restored at the end, so resetting the record keeps the child in
    // its group.
    const Text<10> gruppe = satz.Gruppe;
    const std::int32_t ungenutzt[5] = {-1, -1, -1, -1, -1};
    satz.Deaktiviert = 0;
    satz.Anonymisiert = 0;
    satz.Flags = 0;
    satz.Reserve1 = 0;
    satz.Eintragung = 0;
    // The five reserve integers are set to -1, not 0.
    std::memcpy(satz.Reserve2, ungenutzt, sizeof ungenutzt);
    // Alle Texte leer: Längenbyte 0 genügt, die Bytes dahinter zählen nicht
    for (auto* t : {&satz.VorName, &satz.NachName, &satz.VorName1, &satz.NachName1, &satz.Zusatz1, &satz.Strasse1,
                    &satz.Ort1, &satz.Tel1, &satz.EMail1, &satz.VorName2, &satz.NachName2, &satz.Zusatz2,
                    &satz.Strasse2, &satz.Ort2, &satz.Tel2, &satz.EMail2, &satz.Risiken, &satz.Krankheiten,
                    &satz.Essen, &satz.Ausflug1, &satz.Ausflug2, &satz.Ausflug3, &satz.Anmerkung1,
                    &satz.Anmerkung2, &satz.Anmerkung3})
        t->laenge = 0;
    satz.Land1.laenge = 0;
    satz.Land2.laenge = 0;
    satz.PLZ1 = 0;
    satz.PLZ2 = 0;
    satz.GebDatum = 0;
    satz.Geschlecht = ' ';
    satz.Gruppe = gruppe;
}

QString Adr_PLZ_Text(int plz)
{
    // 0 and 100000 give empty text. Values of 100000 and above are reduced by 100000, so 101234
    // and 1234 both give "01234".
    if (plz == 0 || plz == 100000)
        return {};
    const long long wert = plz >= 100000 ? static_cast<long long>(plz) - 100000 : plz;
    return QStringLiteral("%1").arg(wert, 5, 10, QLatin1Char('0'));
}

QString Adr_Name_Nachname_zuerst(const TAdrRec& satz)
{
    return satz.NachName.text() + QStringLiteral(", ") + satz.VorName.text();
}

QString Adr_Name_Vorname_zuerst(const TAdrRec& satz)
{
    return satz.VorName.text() + QLatin1Char(' ') + satz.NachName.text();
}

QString Adr_Listeneintrag(const QString& text, int nr)
{
    return text + QStringLiteral(" [") + QString::number(nr) + QLatin1Char(']');
}

TVertragsadresse Adr_Vertragsadresse(const TAdrRec& s)
{
    // Bit value 1 in Flags selects the second address block.
    if (s.Flags & 1)
        return {s.VorName2, s.NachName2, s.Zusatz2, s.Strasse2, s.Land2, s.PLZ2, s.Ort2, s.Tel2, s.EMail2};
    return {s.VorName1, s.NachName1, s.Zusatz1, s.Strasse1, s.Land1, s.PLZ1, s.Ort1, s.Tel1, s.EMail1};
}

int Adr_Neu_Anlegen(int nr, const TAdrRec& satz)
{
    // chopped(1) drops the folder path's last character, the separator that "adr.dat" is otherwise
    // appended to. The ".~mh" name is therefore a sibling of the child's folder.
    const QString ordner = Adr_Ordner(nr).chopped(1);
    const QString zwischen = ordner + QStringLiteral(".~mh");
    QDir(zwischen).removeRecursively(); // Rest eines abgebrochenen Versuchs
    int code = QDir().mkpath(zwischen) ? 0 : 5;
    if (code == 0)
        code = Datei_sicher_schreiben(zwischen + QStringLiteral("/adr.dat"),
                                      QByteArray(reinterpret_cast<const char*>(&satz), sizeof satz));
    // A failed rename gives 183 if the target folder already exists, otherwise 5. On any failure
    // the temporary folder is removed and the code is returned without a message.
    if (code == 0 && !QDir().rename(zwischen, ordner))
        code = QFileInfo::exists(ordner) ? 183 : 5;
    if (code != 0) {
        QDir(zwischen).removeRecursively();
        return code;
    }
    Datei_sichern(QStringLiteral(".")); // das Kind steht schon da; zählt nur bei Stromausfall
    Kinder_Index().vergessen(nr);
    return 0;
}
