/*
 * Writes the list file dr.txt under a write lock, prints it in pages with a fixed line pitch, and
 * runs line printing through one shared Druckausgabe whose position, font and line number are
 * global state. On the list side, A_Liste_oeffnen must come before A_Liste_schreiben, and
 * A_Liste_schliessen comes after. A_Liste_drucken opens the file read-only, splits it into lines
 * with Zeilenleser and cuts each line with Liste_Stuecke. Line printing starts with
 * A_Druck_beginnen, whose job is kept in zeilenausgabe. Each A_Druck_Zeile draws at Druck_Y and
 * advances it, and A_Druck_beenden or A_Druck_abbrechen releases the job. Druck_zuruecksetzen
 * returns both sides to the start state.
 */
#include "printing/druck.h"
#include "common/texte.h"
#include "common/meldungen.h"
#include "platform/rohdatei.h"
#include "zustand/programmzustand.h"

#include <QFile>
#include <QTextBoundaryFinder>
#include <memory>

// ---- Listendruck ----

namespace {
// Open list file between A_Liste_oeffnen and A_Liste_schliessen; it is null when no list is open,
// and A_Liste_schreiben treats that as an error.
std::unique_ptr<QFile> liste;

const QString Listenwarnung = QStringLiteral("Liste kann nicht in Datei dr.txt geschrieben werden!");

// Closes and drops the list file without any warning, unlike A_Liste_schliessen; used before
// reopening and on reset.
void liste_zu_still()
{
    if (liste)
        liste->close();
    liste.reset();
}

// Schreibsperre auf die ganze Datei, ohne zu warten: ein zweiter Schreiber wird abgewiesen
bool schreibsperre(int fd)
{
    bool ohne = false;
    // Any non-zero result, including 32 when another writer holds the lock, counts as failure. A
    // file system without locks still succeeds, but this is reported through
    // Sperren_fehlen_melden.
    if (Schreibsperre_nehmen(fd, &ohne) != 0)
        return false;
    if (ohne)
        Sperren_fehlen_melden(Listendatei);
    return true;
}

// Liest Zeilen mit CR LF, LF oder CR als Ende; die letzte Zeile darf ohne Ende sein.
class Zeilenleser
{
public:
    explicit Zeilenleser(QFile& datei) : datei_(datei) {}

    // Returns false only when naechste_roh has no further line; the raw bytes are decoded by
    // Text_aus_Datei.
    bool naechste(QString& zeile)
    {
        QByteArray roh;
        if (!naechste_roh(roh))
            return false;
        if (erste_) {
            erste_ = false;
            // The three-byte prefix is removed only from the first line; the same bytes later in
            // the file stay part of the text.
            if (roh.startsWith("\xEF\xBB\xBF"))
                roh.remove(0, 3);
        }
        zeile = Text_aus_Datei(roh);
        return true;
    }

private:
    // Scans the buffer from suche_ab_ for the first CR or LF and reads further 64 KiB blocks until
    // one is found or input ends. Example: with buffer "ab\r" and more input pending, the CR is
    // the last byte, so another block is read; if that block starts with LF, the line is "ab" and
    // three bytes are removed.
    bool naechste_roh(QByteArray& zeile)
    {
        for (;;) {
            qsizetype ende = -1;
            for (qsizetype i = suche_ab_; i < puffer_.size(); ++i)
                if (puffer_[i] == '\r' || puffer_[i] == '\n') {
                    ende = i;
                    break;
                }
            // Nach CR erst wissen, ob LF folgt
            if (ende >= 0 && !(puffer_[ende] == '\r' && ende + 1 == puffer_.size() && !fertig_)) {
                zeile = puffer_.left(ende);
                qsizetype weiter = ende + 1;
                if (puffer_[ende] == '\r' && weiter < puffer_.size() && puffer_[weiter] == '\n')
                    ++weiter;
                puffer_.remove(0, weiter);
                suche_ab_ = 0;
                return true;
            }
            if (fertig_) {
                if (puffer_.isEmpty())
                    return false;
                // At end of input the unterminated rest is the last line. An empty rest means no
                // further line, so a file ending in a line end yields no extra empty line.
                zeile = puffer_;
                puffer_.clear();
                return true;
            }
            // The next scan resumes at a trailing CR, so it is found again together with an
            // appended LF, or else at the old end, so searched bytes are not scanned twice.
            suche_ab_ = ende >= 0 ? ende : puffer_.size();
            char block[65536];
            // Ein Lesefehler beendet die Liste wie das Dateiende
            const qint64 n = datei_.read(block, sizeof block);
            if (n <= 0)
                fertig_ = true;
            else
                puffer_.append(block, n);
        }
    }

    QFile& datei_;
    QByteArray puffer_;
    // Offset where the next scan starts; reset to 0 whenever a line is cut from the front of the
    // buffer.
    qsizetype suche_ab_ = 0;
    // Set once read returns 0 or less; after that no more reads are made.
    bool fertig_ = false;
    bool erste_ = true;
};
} // namespace

bool A_Liste_oeffnen()
{
    // A list still open is closed silently first, so its lock is gone before the file is opened
    // again.
    liste_zu_still();
    // The file is opened read-write without truncating, so existing content is only emptied by
    // resize(0) once the lock is held; Unbuffered sends each write straight to the file.
    auto f = std::make_unique<QFile>(Listendatei);
    // Erst sperren, dann leeren: die Liste eines anderen Schreibers bleibt unberührt
    if (!f->open(QIODevice::ReadWrite | QIODevice::Unbuffered) || !schreibsperre(f->handle()) || !f->resize(0)) {
        A_Warnung(Listenwarnung);
        return false;
    }
    // Only a file that was opened, locked and emptied becomes the list; on failure f is destroyed,
    // which closes its handle.
    liste = std::move(f);
    return true;
}

bool A_Liste_schreiben(const QString& text)
{
    // Each call appends exactly one UTF-8 line ending in CR LF; a short write counts as failure.
    const QByteArray zeile = (text + QStringLiteral("\r\n")).toUtf8();
    if (!liste || liste->write(zeile) != zeile.size()) {
        A_Warnung(Listenwarnung);
        return false;
    }
    return true;
}

void A_Liste_schliessen()
{
    // Nicht offen: kein Fehler
    if (!liste)
        return;
    // Older errors are cleared, so only a failure while closing triggers the warning.
    liste->unsetError();
    liste->close();
    const bool fehler = liste->error() != QFileDevice::NoError;
    liste.reset();
    if (fehler)
        A_Warnung(Listenwarnung);
}

// Counts grapheme clusters and cuts after every nth one. Example: n = 3 and "abcdefg" give
// boundaries after c and f, so the pieces are "abc", "def" and the rest "g". An empty line, or n
// <= 0, returns the line unchanged as a single piece.
QStringList Liste_Stuecke(const QString& zeile, int n)
{
    if (zeile.isEmpty() || n <= 0)
        return {zeile};
    // Schriftzeichen zählen: weder Ersatzzeichenpaare noch Zeichen mit Akzent zerschneiden
    QStringList stuecke;
    QTextBoundaryFinder grenzen(QTextBoundaryFinder::Grapheme, zeile);
    qsizetype anfang = 0;
    int zeichen = 0;
    for (qsizetype pos = grenzen.toNextBoundary(); pos != -1; pos = grenzen.toNextBoundary()) {
        if (++zeichen == n) {
            stuecke << zeile.mid(anfang, pos - anfang);
            anfang = pos;
            zeichen = 0;
        }
    }
    // Adds the remainder shorter than n; nothing is added when the last cut fell exactly at the
    // end, so "abcdef" with n = 3 gives two pieces.
    if (anfang < zeile.size())
        stuecke << zeile.mid(anfang);
    return stuecke;
}

void A_Liste_drucken(const QString& titel)
{
    QFile datei(Listendatei);
    if (!datei.open(QIODevice::ReadOnly)) {
        A_Warnung(QStringLiteral("dr.txt- ErrMsg_KeineDatei"));
        return;
    }

    // An unknown printer name falls back to the system default; if no output exists for that
    // either, the built-in PDF printer name is used.
    QString name = Drucker_suchen(DruckerName);
    if (name.isEmpty()) {
        A_Warnung(QStringLiteral("Der gewählte Drucker ") + DruckerName + QStringLiteral(" wurde nicht gefunden!") + CR
                  + QStringLiteral("Es wird der Windows-Standarddrucker genommen."));
        name = Standarddrucker();
    }
    auto ausgabe = Druckausgabe_fuer(name);
    if (!ausgabe)
        ausgabe = Druckausgabe_fuer(Drucker_PDF_Microsoft);
    // A refused job ends printing; an empty fehler() means the output has already reported the
    // problem.
    if (!ausgabe->beginnen(QStringLiteral("Adr ") + titel)) {
        if (!ausgabe->fehler().isEmpty())
            A_Warnung(ausgabe->fehler());
        return;
    }

    const Druckschrift courier{QStringLiteral("Courier New"), 6, false, false, false};
    // Every printed line is indented by six blanks.
    const QString einzug(6, QLatin1Char(' '));
    const int hoehe = ausgabe->seitenhoehe();
    int y = 0;
    int zeilen = 0;
    // Draws one line at y, then advances both the vertical position and the line count of the
    // current page.
    auto drucke = [&](const QString& text) {
        ausgabe->text(0, y, einzug + text, courier, Ausrichtung::Links);
        y += Liste_Zeilenabstand;
        ++zeilen;
    };

    // Page 1 starts with two blank lines, the title with a colon and one more blank line, so four
    // of the per-page lines are used before the file content.
    drucke({});
    drucke({});
    drucke(titel + QLatin1Char(':'));
    drucke({});

    Zeilenleser leser(datei);
    QString zeile;
    while (leser.naechste(zeile)) {
        for (const QString& stueck : Liste_Stuecke(zeile)) {
            // Vor jedem Stück prüfen: auch die Stücke einer langen Zeile bleiben auf dem Blatt
            if (zeilen >= Liste_Zeilen_je_Seite || (zeilen > 2 && y + Liste_Zeilenabstand > hoehe)) {
                // A page ends when the fixed line count is reached, or when the next line would
                // pass the printable height; the height test only applies after the two top blank
                // lines. On A4 (7016 units) 114 lines reach y = 6840, so the count limit triggers
                // before the height test.
                ausgabe->neue_seite();
                y = 0;
                zeilen = 0;
                drucke({});
                drucke({});
            }
            drucke(stueck);
        }
    }

    // Errors from finishing are only shown as a warning; A_Liste_drucken returns nothing.
    if (!ausgabe->beenden() && !ausgabe->fehler().isEmpty())
        A_Warnung(ausgabe->fehler());
}

// ---- Zeilendruck ----

int Druck_Y = 0;
int Druck_Zeilenhoehe = 105;
int Druck_Zeilennummer = 1;
Druckschrift Druck_Schrift;

namespace {
// Job of the current line print, set only after beginnen succeeded. It may still hold a job that
// has stopped running, and zeilendruck_laeuft filters that case out.
std::shared_ptr<Druckausgabe> zeilenausgabe;
// Alignment for the next A_Druck_Zeile; only A_Druck_Zeile_rechts changes it, and only for one
// line.
Ausrichtung zeilen_ausrichtung = Ausrichtung::Links;

bool zeilendruck_laeuft() { return zeilenausgabe && zeilenausgabe->laeuft(); }
} // namespace

bool A_Druck_laeuft() { return zeilendruck_laeuft(); }

void A_Druck_beginnen(const QString& titel)
{
    // Ein vergessener Auftrag wird noch gedruckt, nicht verworfen
    if (zeilenausgabe)
        A_Druck_beenden();
    // Counters restart even when no printer is found, so callers can still lay out lines without a
    // job.
    Druck_Zeilennummer = 1;
    Druck_Y = 0;

    const QString name = Drucker_suchen(DruckerName);
    // Unlike A_Liste_drucken, a missing printer aborts here instead of falling back to the default
    // printer.
    auto ausgabe = name.isEmpty() ? nullptr : Druckausgabe_fuer(name);
    if (!ausgabe) {
        A_Warnung(QStringLiteral("Drucker=") + DruckerName + QStringLiteral(" nicht gefunden. Abbruch."));
        return;
    }
    if (!ausgabe->beginnen(QStringLiteral("Adr ") + titel)) {
        if (!ausgabe->fehler().isEmpty())
            A_Warnung(ausgabe->fehler());
        return;
    }
    zeilenausgabe = ausgabe;
    zeilen_ausrichtung = Ausrichtung::Links;
    zeilenausgabe->text(0, 0, QStringLiteral(" "), Druck_Schrift, Ausrichtung::Links);
    // Font and line height return to their start values for each job; callers may change them
    // between lines.
    Druck_Schrift = Druckschrift{QStringLiteral("ZapfCalligr BT"), 10, false, false, false};
    Druck_Zeilenhoehe = 105;
}

void A_Druck_Zeile(int x, const QString& text)
{
    // Ohne Auftrag (Drucker fehlte) läuft nur der Zustand weiter
    if (zeilendruck_laeuft())
        zeilenausgabe->text(x, Druck_Y, text, Druck_Schrift, zeilen_ausrichtung);
    // With the default height 105, the third line starts at Druck_Y = 210, and Druck_Zeilennummer
    // is 4 after it.
    Druck_Y += Druck_Zeilenhoehe;
    ++Druck_Zeilennummer;
}

void A_Druck_Zeile_fett(int x, const QString& text)
{
    // Afterwards bold, italic and underline are all cleared rather than restored, so a style the
    // caller set beforehand also ends here.
    Druck_Schrift.fett = true;
    A_Druck_Zeile(x, text);
    // zurück auf normal
    Druck_Schrift.fett = false;
    Druck_Schrift.kursiv = false;
    Druck_Schrift.unterstrichen = false;
}

void A_Druck_Zeile_rechts(int x, const QString& text)
{
    zeilen_ausrichtung = Ausrichtung::Rechts;
    A_Druck_Zeile(x, text);
    zeilen_ausrichtung = Ausrichtung::Links;
}

void A_Druck_Leerzeile() { A_Druck_Zeile(0, QString()); }

bool A_Druck_beenden()
{
    if (!zeilenausgabe)
        return false;
    // The job is taken out of zeilenausgabe before finishing, so it is released even when beenden
    // fails. A job that has already stopped returns false without a warning.
    const auto ausgabe = std::move(zeilenausgabe);
    zeilenausgabe.reset();
    if (!ausgabe->laeuft())
        return false;
    if (ausgabe->beenden())
        return true;
    if (!ausgabe->fehler().isEmpty())
        A_Warnung(ausgabe->fehler());
    return false;
}

void A_Druck_abbrechen()
{
    if (!zeilenausgabe)
        return;
    // The job is discarded by its output; the pointer is dropped afterwards in any case.
    zeilenausgabe->abbrechen();
    zeilenausgabe.reset();
}

void A_Druck_Seitenumbruch()
{
    if (!zeilendruck_laeuft())
        return;
    zeilenausgabe->neue_seite();
    Druck_Y = 0;
}

int Druck_Seitenhoehe()
{
    // Without a running job the A4 height is returned, the same value Malausgabe reports without a
    // device.
    return zeilendruck_laeuft() ? zeilenausgabe->seitenhoehe() : Druck_A4_Hoehe;
}

int Druck_Textbreite(const QString& text)
{
    if (zeilendruck_laeuft())
        return zeilenausgabe->textbreite(text, Druck_Schrift);
    // Without a job the width is measured on the 600 dpi reference image, so the result is still
    // in device units.
    return Druck_Bezugsbreite(text, Druck_Schrift);
}

void Druck_zuruecksetzen()
{
    // Resets both sides: the list file is closed without warning, and a running line job is
    // discarded.
    liste_zu_still();
    A_Druck_abbrechen();
    Druck_Y = 0;
    Druck_Zeilenhoehe = 105;
    Druck_Zeilennummer = 1;
    Druck_Schrift = Druckschrift{};
    zeilen_ausrichtung = Ausrichtung::Links;
}
