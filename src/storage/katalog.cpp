/*
 * Declares one global Satzdatei for each data file and the thin Open/Lesen/Schreiben/Close
 * wrappers that forward to it. Each instance gets its file name, its record size, a file kind, a
 * flag and a set of message templates with placeholders such as {i}, {n}, {code}, {text}, {x},
 * {ordner} and {meldung}; four of them also get a function that reads a first text line from a
 * record. Because every caller goes through the same instance, the open state and the record count
 * (the Xxx_Anzahl references) are shared program-wide, and a file must be opened before it is read
 * or written. Anw_Laden shows the full sequence: open, read record 0, close.
 */
#include "storage/katalog.h"
#include "storage/saetze.h"

#include <QDir>

namespace {
// Each extractor gets the record as an untyped pointer and casts it, so it must only be called
// with a pointer to the record type of its own file. The four files whose write-range message
// contains {x} are exactly the ones constructed with one of these functions.
QString erste_zeile_auf(const void* p) { return static_cast<const AufSatz*>(p)->Name.text(); }
QString erste_zeile_leist(const void* p) { return static_cast<const Leist*>(p)->Inhalt[0].text(); }
QString erste_zeile_vorl(const void* p) { return static_cast<const TVorlRec*>(p)->ReInhalt[0].text(); }

} // namespace

// Holds the empty user record until Anw_Laden or another caller overwrites it.
TAnwRec Anwender = TAnwRec::leer();

// clang-format off
Satzdatei Anw_Datei(QStringLiteral("anw.dat"), sizeof(TAnwRec), Dateiart::Satzdatei, true, {
    .offen = QStringLiteral("anw.dat: Anwender-Datei {meldung}"),
    .anlegen = {},
    .nicht_offen = QStringLiteral("Anw_Datei nicht offen"),
    .lesebereich = {},
    .lesefehler = QStringLiteral("Anwender-Datei: Fehler beim Lesen! code={code} {text}"),
    .schreibbereich = QStringLiteral("Anwender-Datei: Fehler beim Schreiben! i={i} Anw_Anzahl={n}"),
    .schreibfehler = QStringLiteral("Anwender-Datei: Fehler beim Schreiben! i={i}"),
    .schliessen = {},
});

// Adr_Datei, like the group, contact, staff and calendar files, uses Dateiart::Stromdatei and has
// a close-error message. The Satzdatei files leave that message empty. Adr_Datei is the only one
// that also has a creation-error message without a folder placeholder.
Satzdatei Adr_Datei(QStringLiteral("adr.dat"), sizeof(TAdrRec), Dateiart::Stromdatei, true, {
    .offen = QStringLiteral("Adr_Open_Proc: Kinder-Datei adr.dat: Fehler beim Öffnen"),
    .anlegen = QStringLiteral("Adr_Open_Proc: Kinder-Datei adr.dat: Fehler beim Anlegen"),
    .nicht_offen = QStringLiteral("Adr_Datei nicht offen"),
    .lesebereich = QStringLiteral("Kinder-Datei adr.dat: Fehler beim Lesen!"),
    .lesefehler = QStringLiteral("Kinder-Datei adr.dat: Fehler beim Lesen!"),
    .schreibbereich = QStringLiteral("Kinder-Datei adr.dat: Fehler beim Schreiben!"),
    .schreibfehler = QStringLiteral("Kinder-Datei adr.dat: Fehler beim Schreiben!"),
    .schliessen = QStringLiteral("adr.dat: Fehler beim Schließen!"),
});

// Only Dok_Datei's messages carry {ordner}. Dok_Open hands the child folder over separately, so a
// failure can name the folder it happened in.
Satzdatei Dok_Datei(QStringLiteral("dok.dat"), sizeof(TDokRec), Dateiart::Satzdatei, true, {
    .offen = QStringLiteral("{ordner}dok.dat: Dokumente-Datei {meldung}"),
    .anlegen = QStringLiteral("{ordner}dok.dat: Dokumente-Datei: Fehler beim Anlegen!"),
    .nicht_offen = QStringLiteral("Dok_Datei nicht offen"),
    .lesebereich = QStringLiteral("Dokumente-Datei i={i} Dok_Anzahl={n}"),
    .lesefehler = QStringLiteral("Dokumente-Datei: Fehler beim Lesen! code={code} {text}"),
    .schreibbereich = QStringLiteral("Dokumente-Datei: Fehler beim Schreiben! i={i} Dok_Anzahl={n}"),
    .schreibfehler = QStringLiteral("Dokumente-Datei: Fehler beim Schreiben! i={i}"),
    .schliessen = {},
});

// The write-range message shows the order's Name through {x}, taken by erste_zeile_auf. The
// write-error message labels the index as N instead of i.
Satzdatei Auf_Datei(QStringLiteral("auf.dat"), sizeof(AufSatz), Dateiart::Satzdatei, true, {
    .offen = QStringLiteral("auf.dat: Auftrag-Datei {meldung}"),
    .anlegen = {},
    .nicht_offen = QStringLiteral("Auf_Datei nicht offen"),
    .lesebereich = QStringLiteral("Auftrag-Datei i={i} Auf_Anzahl={n}"),
    .lesefehler = QStringLiteral("Auftrag-Datei: Fehler beim Lesen! code={code} {text}"),
    .schreibbereich = QStringLiteral("Auf-Datei: Fehler beim Schreiben! i={i} Auf_Anzahl={n} Name={x}"),
    .schreibfehler = QStringLiteral("Auf-Datei: Fehler beim Schreiben! N={i}"),
    .schliessen = {},
}, erste_zeile_auf);

// The {x} value comes from erste_zeile_leist, which reads Inhalt[0].
Satzdatei Leist_Datei(QStringLiteral("lst.dat"), sizeof(Leist), Dateiart::Satzdatei, true, {
    .offen = QStringLiteral("Fehler beim Öffnen von lst.dat"),
    .anlegen = {},
    .nicht_offen = QStringLiteral("Leist_Datei nicht offen"),
    .lesebereich = QStringLiteral("Leist_Lesen: i={i} Leist_Anzahl={n}"),
    .lesefehler = QStringLiteral("Leist_Lesen: Fehler beim Lesen! code={code} {text}"),
    .schreibbereich = QStringLiteral("Leist-Datei: Fehler beim Schreiben! i={i} Leist_Anzahl={n} Inhalt[1]={x}"),
    .schreibfehler = QStringLiteral("Leist-Datei: Fehler beim Schreiben! i={i}"),
    .schliessen = {},
}, erste_zeile_leist);

// Vorl_Datei and VorlAusg_Datei are the only instances built with false as the fourth argument,
// and the only ones with an empty "not open" message. They share the record type TVorlRec and the
// extractor erste_zeile_vorl, so a record read from one file fits the other.
Satzdatei Vorl_Datei(QStringLiteral("vor.dat"), sizeof(TVorlRec), Dateiart::Satzdatei, false, {
    .offen = QStringLiteral("vor.dat: Vorlagen-Datei {meldung}"),
    .anlegen = {},
    .nicht_offen = {},
    .lesebereich = QStringLiteral("Vorlage-Datei i={i} Vorl_Anzahl={n}"),
    .lesefehler = QStringLiteral("Vorlage-Datei: Fehler beim Lesen! code={code} {text}"),
    .schreibbereich = QStringLiteral("Vorlage-Datei: Fehler beim Schreiben! i={i} Vorl_Anzahl={n} ReInhalt[1]={x}"),
    .schreibfehler = QStringLiteral("Vorlage-Datei: Fehler beim Schreiben! i={i}"),
    .schliessen = {},
}, erste_zeile_vorl);

// Same layout as Vorl_Datei, but with its own file vor2.dat and its own counter VorlAusg_Anzahl.
Satzdatei VorlAusg_Datei(QStringLiteral("vor2.dat"), sizeof(TVorlRec), Dateiart::Satzdatei, false, {
    .offen = QStringLiteral("vor2.dat: VorlagenAusg-Datei {meldung}"),
    .anlegen = {},
    .nicht_offen = {},
    .lesebereich = QStringLiteral("VorlAusgabe-Datei i={i} VorlAusg_Anzahl={n}"),
    .lesefehler = QStringLiteral("VorlAusgabe-Datei: Fehler beim Lesen! code={code} {text}"),
    .schreibbereich = QStringLiteral("VorlAusgabe-Datei: Fehler beim Schreiben! i={i} VorlAusg_Anzahl={n} ReInhalt[1]={x}"),
    .schreibfehler = QStringLiteral("VorlAusgabe-Datei: Fehler beim Schreiben! i={i}"),
    .schliessen = {},
}, erste_zeile_vorl);

// Unlike the Satzdatei files, the read-error messages of the four stream files from here on carry
// no {code} or {text} placeholder.
Satzdatei Grup_Datei(QStringLiteral("gru.dat"), sizeof(TGruRec), Dateiart::Stromdatei, true, {
    .offen = QStringLiteral("Gruppen-Datei: Fehler beim Öffnen"),
    .anlegen = {},
    .nicht_offen = QStringLiteral("Grup_Datei nicht offen"),
    .lesebereich = QStringLiteral("Gruppen-Datei i={i} Grup_Anzahl={n}"),
    .lesefehler = QStringLiteral("Gruppen-Datei: Fehler beim Lesen!"),
    .schreibbereich = QStringLiteral("Gruppen-Datei: Fehler beim Schreiben! i={i} Grup_Anzahl={n}"),
    .schreibfehler = QStringLiteral("Gruppen-Datei: Fehler beim Schreiben! i={i}"),
    .schliessen = QStringLiteral("gru.dat: Fehler beim Schließen!"),
});

// Contact file: same construction as the group file, differing only in name, record size and
// texts.
Satzdatei Kont_Datei(QStringLiteral("kon.dat"), sizeof(TKonRec), Dateiart::Stromdatei, true, {
    .offen = QStringLiteral("Kontakt-Datei: Fehler beim Öffnen"),
    .anlegen = {},
    .nicht_offen = QStringLiteral("Kontakt-Datei nicht offen"),
    .lesebereich = QStringLiteral("Kontakt-Datei i={i} Kont_Anzahl={n}"),
    .lesefehler = QStringLiteral("Kontakt-Datei: Fehler beim Lesen!"),
    .schreibbereich = QStringLiteral("Kontakt-Datei: Fehler beim Schreiben! i={i} Kont_Anzahl={n}"),
    .schreibfehler = QStringLiteral("Kontakt-Datei: Fehler beim Schreiben! i={i}"),
    .schliessen = QStringLiteral("kon.dat: Fehler beim Schließen!"),
});

// Staff file: same construction as the group file.
Satzdatei Mitarb_Datei(QStringLiteral("mit.dat"), sizeof(TMitRec), Dateiart::Stromdatei, true, {
    .offen = QStringLiteral("Mitarbeiter-Datei: Fehler beim Öffnen"),
    .anlegen = {},
    .nicht_offen = QStringLiteral("Mitarbeiter-Datei nicht offen"),
    .lesebereich = QStringLiteral("Mitarbeiter-Datei i={i} Mitarb_Anzahl={n}"),
    .lesefehler = QStringLiteral("Mitarbeiter-Datei: Fehler beim Lesen!"),
    .schreibbereich = QStringLiteral("Mitarbeiter-Datei: Fehler beim Schreiben! i={i} Mitarb_Anzahl={n}"),
    .schreibfehler = QStringLiteral("Mitarbeiter-Datei: Fehler beim Schreiben! i={i}"),
    .schliessen = QStringLiteral("mit.dat: Fehler beim Schließen!"),
});

// Calendar file: same construction as the group file.
Satzdatei Kal_Datei(QStringLiteral("kal.dat"), sizeof(TKalRec), Dateiart::Stromdatei, true, {
    .offen = QStringLiteral("Kalender-Datei: Fehler beim Öffnen"),
    .anlegen = {},
    .nicht_offen = QStringLiteral("Kalender-Datei nicht offen"),
    .lesebereich = QStringLiteral("Kalender-Datei i={i} Kal_Anzahl={n}"),
    .lesefehler = QStringLiteral("Kalender-Datei: Fehler beim Lesen!"),
    .schreibbereich = QStringLiteral("Kalender-Datei: Fehler beim Schreiben! i={i} Kal_Anzahl={n}"),
    .schreibfehler = QStringLiteral("Kalender-Datei: Fehler beim Schreiben! i={i}"),
    .schliessen = QStringLiteral("kal.dat: Fehler beim Schließen!"),
});

// clang-format on

bool Anw_Open() { return Anw_Datei.oeffnen(QStringLiteral("anw.dat"), true); }

// If the file is open and i lies outside 0..Anw_Anzahl-1, the call succeeds with a fresh record
// instead of failing. For example, with a just-created empty anw.dat (Anw_Anzahl 0), Anw_Lesen(0,
// satz) returns true and a leer() record stamped 1.0. If the file is not open, the range check is
// skipped and lesen handles the call.
bool Anw_Lesen(int i, TAnwRec& satz)
{
    if (Anw_Datei.offen() && (i < 0 || i >= Anw_Anzahl)) {
        // Hinter dem Dateiende steht der frische Anwendersatz
        satz = TAnwRec::leer();
        // Stamping the version constants makes the fresh record carry the data version this
        // program assumes.
        satz.DatenVersionHaupt = DatenVersionHaupt;
        satz.DatenVersionNeben = DatenVersionNeben;
        return true;
    }
    return Anw_Datei.lesen(i, &satz); // meldet "nicht offen" oder den Lesefehler
}

bool Anw_Schreiben(int i, const TAnwRec& satz) { return Anw_Datei.schreiben(i, &satz); }
void Anw_Close() { Anw_Datei.schliessen(); }

// Anw_Close runs whether the read succeeded or not, so anw.dat is never left open after loading.
// If opening fails, the function returns before any read or close.
bool Anw_Laden(TAnwRec& satz)
{
    if (!Anw_Open())
        return false;
    const bool ok = Anw_Lesen(0, satz);
    Anw_Close();
    return ok;
}

// Pads to at least five digits but never truncates: 12 gives "00012" plus the separator, and
// 123456 gives "123456" plus the separator. The path is relative to the current working directory,
// and QDir::separator() is the platform's native separator.
QString Adr_Ordner(int nr)
{
    return QStringLiteral("%1").arg(nr, 5, 10, QLatin1Char('0')) + QDir::separator();
}

// Every child shares the single Dok_Datei instance and its counter Dok_Anzahl, so the state always
// belongs to the child whose dok.dat was opened through it last. The file is created if it does
// not exist.
bool Dok_Open(int kind_nr)
{
    const QString ordner = Adr_Ordner(kind_nr);
    return Dok_Datei.oeffnen_oder_anlegen(ordner + QStringLiteral("dok.dat"), true, ordner);
}
bool Dok_Lesen(int i, TDokRec& satz) { return Dok_Datei.lesen(i, &satz); }
bool Dok_Schreiben(int i, const TDokRec& satz) { return Dok_Datei.schreiben(i, &satz); }
void Dok_Close() { Dok_Datei.schliessen(); }

// The order, service and template wrappers all open with true as the second argument. They offer
// no separate read-only variant.
bool Auf_Open() { return Auf_Datei.oeffnen(QStringLiteral("auf.dat"), true); }
bool Auf_Lesen(int i, AufSatz& satz) { return Auf_Datei.lesen(i, &satz); }
bool Auf_Schreiben(int i, const AufSatz& satz) { return Auf_Datei.schreiben(i, &satz); }
void Auf_Close() { Auf_Datei.schliessen(); }

bool Leist_Open() { return Leist_Datei.oeffnen(QStringLiteral("lst.dat"), true); }
bool Leist_Lesen(int i, Leist& satz) { return Leist_Datei.lesen(i, &satz); }
bool Leist_Schreiben(int i, const Leist& satz) { return Leist_Datei.schreiben(i, &satz); }
void Leist_Close() { Leist_Datei.schliessen(); }

bool Vorl_Open() { return Vorl_Datei.oeffnen(QStringLiteral("vor.dat"), true); }
bool Vorl_Lesen(int i, TVorlRec& satz) { return Vorl_Datei.lesen(i, &satz); }
bool Vorl_Schreiben(int i, const TVorlRec& satz) { return Vorl_Datei.schreiben(i, &satz); }
void Vorl_Close() { Vorl_Datei.schliessen(); }

bool VorlAusg_Open() { return VorlAusg_Datei.oeffnen(QStringLiteral("vor2.dat"), true); }
bool VorlAusg_Lesen(int i, TVorlRec& satz) { return VorlAusg_Datei.lesen(i, &satz); }
bool VorlAusg_Schreiben(int i, const TVorlRec& satz) { return VorlAusg_Datei.schreiben(i, &satz); }
void VorlAusg_Close() { VorlAusg_Datei.schliessen(); }

// The _RW and _Read variants differ only in the second argument to oeffnen, true or false. Both
// open the same gru.dat through the same instance.
bool Grup_Open_RW() { return Grup_Datei.oeffnen(QStringLiteral("gru.dat"), true); }
bool Grup_Open_Read() { return Grup_Datei.oeffnen(QStringLiteral("gru.dat"), false); }
bool Grup_Lesen(int i, TGruRec& satz) { return Grup_Datei.lesen(i, &satz); }
bool Grup_Schreiben(int i, const TGruRec& satz) { return Grup_Datei.schreiben(i, &satz); }
void Grup_Close() { Grup_Datei.schliessen(); }

bool Kont_Open_RW() { return Kont_Datei.oeffnen(QStringLiteral("kon.dat"), true); }
bool Kont_Open_Read() { return Kont_Datei.oeffnen(QStringLiteral("kon.dat"), false); }
bool Kont_Lesen(int i, TKonRec& satz) { return Kont_Datei.lesen(i, &satz); }
bool Kont_Schreiben(int i, const TKonRec& satz) { return Kont_Datei.schreiben(i, &satz); }
void Kont_Close() { Kont_Datei.schliessen(); }

bool Mitarb_Open_RW() { return Mitarb_Datei.oeffnen(QStringLiteral("mit.dat"), true); }
bool Mitarb_Open_Read() { return Mitarb_Datei.oeffnen(QStringLiteral("mit.dat"), false); }
bool Mitarb_Lesen(int i, TMitRec& satz) { return Mitarb_Datei.lesen(i, &satz); }
bool Mitarb_Schreiben(int i, const TMitRec& satz) { return Mitarb_Datei.schreiben(i, &satz); }
void Mitarb_Close() { Mitarb_Datei.schliessen(); }

bool Kal_Open_RW() { return Kal_Datei.oeffnen(QStringLiteral("kal.dat"), true); }
bool Kal_Open_Read() { return Kal_Datei.oeffnen(QStringLiteral("kal.dat"), false); }
bool Kal_Lesen(int i, TKalRec& satz) { return Kal_Datei.lesen(i, &satz); }
bool Kal_Schreiben(int i, const TKalRec& satz) { return Kal_Datei.schreiben(i, &satz); }
void Kal_Close() { Kal_Datei.schliessen(); }

// Resets all eleven instances, including Adr_Datei, which has no wrapper functions in this file.
// Resetting also clears every Xxx_Anzahl, because those are references into the instances.
void Alle_Dateien_zuruecksetzen()
{
    for (Satzdatei* d : {&Anw_Datei, &Adr_Datei, &Dok_Datei, &Auf_Datei, &Leist_Datei, &Vorl_Datei,
                         &VorlAusg_Datei, &Grup_Datei, &Kont_Datei, &Mitarb_Datei, &Kal_Datei})
        d->zuruecksetzen();
}
