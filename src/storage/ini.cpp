/*
 * Reads and writes INI-style files held in memory as an ordered list of sections, each with an
 * ordered list of key/value entries. laden replaces the whole content from a file, wert and the
 * list accessors read it, setzen changes or appends entries, and speichern writes everything back
 * through Datei_sicher_schreiben. Section and key lookups ignore case. Ini_Text_Lesen is a
 * one-shot helper that reads one value from a file in the working folder and reports a failed load
 * with a message.
 */
#include "storage/ini.h"
#include "platform/neuedatei.h"
#include "common/meldungen.h"
#include "common/texte.h"
#include "platform/fehlercode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

QString Arbeitsordner()
{
    // The trailing separator lets callers append a file name directly, as Ini_Text_Lesen does.
    return QDir::toNativeSeparators(QDir::currentPath() + QLatin1Char('/'));
}

bool IniDatei::laden(const QString& pfad, int* code)
{
    // Clearing first means a failed load leaves an empty object rather than old content.
    abschnitte_.clear();
    QFile datei(pfad);
    // A missing file counts as success with no sections, so it can be filled and written for the
    // first time.
    if (!QFileInfo::exists(pfad))
        return true;
    // errno is reset so that any code reflects this open only; if it stays zero, for example for a
    // directory, 5 is reported.
    errno = 0;
    if (QFileInfo(pfad).isDir() || !datei.open(QIODevice::ReadOnly)) {
        if (code)
            *code = errno ? Fehlercode_aus_errno(errno) : 5;
        return false;
    }
    const QByteArray roh = datei.readAll();
    // A read error after a successful open is reported as code 100.
    if (datei.error() != QFileDevice::NoError) {
        if (code)
            *code = 100;
        return false;
    }
    QByteArray rest = roh;
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest.remove(0, 3);

    Abschnitt* aktuell = nullptr;
    // Zeile für Zeile entschlüsseln: ein einzelnes Byte alter Kodierung darf nicht die ganze
    // Datei zu Latin-1 machen (beim Neuschreiben wären sonst alle Umlaute verdorben).
    for (const QByteArray& roh_zeile : rest.split('\n')) {
        const QString zeile = Text_aus_Datei(roh_zeile);
        QStringView z = QStringView(zeile).trimmed();
        if (z.isEmpty() || z.startsWith(QLatin1Char(';')))
            continue;
        if (z.startsWith(QLatin1Char('['))) {
            const qsizetype ende = z.indexOf(QLatin1Char(']'));
            // Example "[Allgemein]": the bracket is at 10, so mid(1, 9) gives "Allgemein". Without
            // a closing bracket, the rest of the line becomes the name.
            const QString name = z.mid(1, ende < 0 ? -1 : ende - 1).trimmed().toString();
            // A repeated section header adds to the section that already exists instead of
            // creating a second one.
            aktuell = finden(name);
            if (!aktuell) {
                abschnitte_.append({name, {}});
                aktuell = &abschnitte_.last();
            }
            continue;
        }
        if (!aktuell)
            continue; // Zeilen vor dem ersten Abschnitt zählen nicht
        const qsizetype gleich = z.indexOf(QLatin1Char('='));
        // Skips lines without '=' and lines that start with '=', which would give an empty key.
        if (gleich <= 0)
            continue;
        const QString schluessel = z.left(gleich).trimmed().toString();
        // Example: a value written as "  x " loses its outer spaces when trimmed, then loses its
        // quotes, leaving two spaces, x and one space.
        QString w = z.mid(gleich + 1).trimmed().toString();
        // Ein umschließendes Paar Anführungszeichen gehört nicht zum Wert
        if (w.size() >= 2 && ((w.startsWith(QLatin1Char('"')) && w.endsWith(QLatin1Char('"')))
                              || (w.startsWith(QLatin1Char('\'')) && w.endsWith(QLatin1Char('\'')))))
            w = w.mid(1, w.size() - 2);
        bool schon = false;
        for (const auto& e : std::as_const(aktuell->eintraege))
            schon = schon || e.schluessel.compare(schluessel, Qt::CaseInsensitive) == 0;
        if (!schon) // der erste Eintrag eines Schlüssels gilt
            aktuell->eintraege.append({schluessel, w});
    }
    return true;
}

IniDatei::Abschnitt* IniDatei::finden(const QString& name)
{
    for (auto& a : abschnitte_)
        if (a.name.compare(name, Qt::CaseInsensitive) == 0)
            return &a;
    return nullptr;
}

const IniDatei::Abschnitt* IniDatei::finden(const QString& name) const
{
    // Reuses the non-const search and returns its pointer as const.
    return const_cast<IniDatei*>(this)->finden(name);
}

QString IniDatei::wert(const QString& abschnitt, const QString& schluessel, bool* vorhanden) const
{
    // Cleared first, so a missing section or key reports false, while a present but empty value
    // reports true.
    if (vorhanden)
        *vorhanden = false;
    const Abschnitt* a = finden(abschnitt);
    if (!a)
        return {};
    for (const auto& e : a->eintraege)
        if (e.schluessel.compare(schluessel, Qt::CaseInsensitive) == 0) {
            if (vorhanden)
                *vorhanden = true;
            return e.wert;
        }
    return {};
}

void IniDatei::setzen(const QString& abschnitt, const QString& schluessel, const QString& wert)
{
    // A new section is added at the end; an existing key keeps its position and only gets the new
    // value.
    Abschnitt* a = finden(abschnitt);
    if (!a) {
        abschnitte_.append({abschnitt, {}});
        a = &abschnitte_.last();
    }
    for (auto& e : a->eintraege)
        if (e.schluessel.compare(schluessel, Qt::CaseInsensitive) == 0) {
            e.wert = wert;
            return;
        }
    a->eintraege.append({schluessel, wert});
}

QStringList IniDatei::abschnitte() const
{
    QStringList l;
    for (const auto& a : abschnitte_)
        l << a.name;
    return l;
}

QStringList IniDatei::schluessel(const QString& abschnitt) const
{
    QStringList l;
    if (const Abschnitt* a = finden(abschnitt))
        for (const auto& e : a->eintraege)
            l << e.schluessel;
    return l;
}

namespace {
// Zeilenumbrüche in Namen und Werten würden neue Zeilen, gar Abschnitte, in die Datei schmuggeln
QByteArray einzeilig(QString s)
{
    // Used for section names and keys; values go through wert_text, which can also add quotes.
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s.toUtf8();
}

// Rand-Leerzeichen und ein umschließendes Paar Anführungszeichen nimmt das Lesen weg: solche
// Werte stehen in Anführungszeichen, damit sie nach dem Neuschreiben (Chronik) gleich bleiben.
QByteArray wert_text(QString w)
{
    w.replace(QLatin1Char('\r'), QLatin1Char(' '));
    w.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const bool rand = !w.isEmpty() && (w.front().isSpace() || w.back().isSpace());
    const bool paar = w.size() >= 2 && (w.front() == QLatin1Char('"') || w.front() == QLatin1Char('\''))
                      && w.back() == w.front();
    // Example: " x" has a leading space and is written with quotes, and reading trims and unquotes
    // it back to " x". A value that is "a" in quotes gets one more pair, and reading removes only
    // that outer pair.
    return rand || paar ? '"' + w.toUtf8() + '"' : w.toUtf8();
}
} // namespace

bool IniDatei::speichern(const QString& pfad, int* code) const
{
    QByteArray text;
    for (const auto& a : abschnitte_) {
        // Lines end in CRLF, and each section is followed by a blank line.
        text += '[' + einzeilig(a.name) + "]\r\n";
        for (const auto& e : a.eintraege)
            text += einzeilig(e.schluessel) + '=' + wert_text(e.wert) + "\r\n";
        text += "\r\n";
    }
    const int c = Datei_sicher_schreiben(pfad, text);
    if (code)
        *code = c;
    // Whatever code Datei_sicher_schreiben returns is passed out; only 0 counts as success.
    return c == 0;
}

bool Ini_Text_Lesen(const QString& datei, const QString& abschnitt, const QString& schluessel, QString& wert,
                    bool* vorhanden)
{
    // The file name is taken relative to the current working folder.
    const QString pfad = Arbeitsordner() + datei;
    IniDatei ini;
    if (!ini.laden(pfad)) {
        A_Fehler(QStringLiteral("Fehler beim Öffnen von ") + pfad);
        // On failure the output holds an error marker naming the section and key, rather than
        // keeping its old content.
        wert = QStringLiteral("ERROR: [") + abschnitt + QStringLiteral("] ") + schluessel;
        if (vorhanden)
            *vorhanden = false;
        return false;
    }
    // A missing key still returns true with an empty value; only the vorhanden flag tells it apart
    // from an empty entry.
    wert = ini.wert(abschnitt, schluessel, vorhanden);
    return true;
}
