/*
 * Connects the editor's RTF text field to files through a plain QTextDocument. Loading reads the
 * whole file before handing the bytes to Rtf_Lesen, and saving writes Rtf_Schreiben's output
 * through QSaveFile. Both paths turn a failure into a numeric code via Code_nach_Fehler, report it
 * with A_Fehler, and clear the modified flag only on success. The remaining functions set
 * paragraph alignment over a selection and read or set that flag.
 */
#include "documents/rtf_textfeld.h"

#include "common/meldungen.h"
#include "documents/rtf_leser.h"
#include "documents/rtf_schreiber.h"
#include "platform/fehlercode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <cerrno>

namespace {

// errno wins over Qt's enum: a nonzero errno goes to Fehlercode_aus_errno. With errno 0,
// PermissionsError gives 5, and an unlisted error gives 100 when reading or 101 when writing.
int Code_nach_Fehler(QFileDevice::FileError fehler, int systemfehler, Zugriff zugriff)
{
    if (systemfehler)
        return Fehlercode_aus_errno(systemfehler, zugriff);
    switch (fehler) {
    case QFileDevice::PermissionsError: return 5;
    case QFileDevice::ReadError: return 100;
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError: return 101;
    default: return zugriff == Zugriff::Schreiben ? 101 : 100;
    }
}

} // namespace

bool Rtf_Kennung(const QByteArray& anfang)
{
    return anfang.startsWith("{\\rtf1\\ansi");
}

bool Rtf_Laden(QTextDocument& dokument, const QString& pfad)
{
    QFile datei(pfad);
    int code = 0;
    // errno is reset so that a value left over from an earlier call is not blamed on this open or
    // read.
    errno = 0;
    if (QFileInfo(pfad).isDir()) {
        code = 5; // wie Windows: ein Ordner lässt sich nicht als Datei öffnen
    } else if (!datei.open(QIODevice::ReadOnly)) {
        code = Code_nach_Fehler(datei.error(), errno, Zugriff::Lesen);
    }
    QByteArray inhalt;
    if (!code) {
        errno = 0;
        inhalt = datei.readAll();
        if (datei.error() != QFileDevice::NoError)
            code = Code_nach_Fehler(datei.error(), errno, Zugriff::Lesen);
    }
    if (code) {
        A_Fehler(Dateifehler_Meldung(QDir::toNativeSeparators(pfad), code,
                                     QStringLiteral("Der Text konnte nicht geladen werden.")));
        return false;
    }
    // The parser runs only after the whole file was read without error, so a failed load leaves
    // the document untouched.
    Rtf_Lesen(inhalt, dokument);
    dokument.setModified(false);
    return true;
}

bool Rtf_Speichern(QTextDocument& dokument, const QString& pfad)
{
    // The RTF is built before the target file is touched at all.
    const QByteArray rtf = Rtf_Schreiben(dokument);
    // Erst schreiben, dann umbenennen: ein Absturz lässt die alte oder die neue Datei zurück
    QSaveFile datei(pfad);
    int code = 0;
    errno = 0;
    if (QFileInfo(pfad).isDir()) {
        code = 5; // wie Windows: ein Ordner lässt sich nicht als Datei öffnen
    } else if (!datei.open(QIODevice::WriteOnly)) {
        code = Code_nach_Fehler(datei.error(), errno, Zugriff::Schreiben);
    } else if (datei.write(rtf) != rtf.size()) {
        code = Code_nach_Fehler(datei.error(), errno, Zugriff::Schreiben);
        // cancelWriting drops the temporary file, so the existing file on disk stays as it was.
        datei.cancelWriting();
    } else {
        errno = 0;
        // commit moves the completed temporary file into place; if it fails, the old file remains.
        if (!datei.commit())
            code = Code_nach_Fehler(datei.error(), errno, Zugriff::Schreiben);
    }
    if (code) {
        A_Fehler(Dateifehler_Meldung(QDir::toNativeSeparators(pfad), code,
                                     QStringLiteral("Der Text wurde nicht gespeichert.")));
        return false;
    }
    dokument.setModified(false);
    return true;
}

bool Rtf_Ausrichtung_setzen(const QTextCursor& auswahl, Qt::Alignment ausrichtung)
{
    if (auswahl.isNull())
        return false;
    QTextDocument* dokument = auswahl.document();
    // Von Anfang bis Ende der Auswahl, so dass jeder berührte Absatz dazugehört
    QTextCursor c(dokument);
    // Anchoring at the selection start and extending to its end makes mergeBlockFormat reach every
    // block the selection touches. With no selection, start equals end, so only the cursor's block
    // is affected.
    c.setPosition(auswahl.selectionStart());
    c.setPosition(auswahl.selectionEnd(), QTextCursor::KeepAnchor);
    QTextBlockFormat f;
    // The mask drops vertical flags, so AlignLeft|AlignVCenter becomes AlignLeft.
    f.setAlignment(ausrichtung & Qt::AlignHorizontal_Mask);
    // Merging rather than setting keeps the other block properties, such as indents and tab stops.
    c.mergeBlockFormat(f);
    // The text is marked as changed even when the alignment was already the same.
    dokument->setModified(true);
    return true;
}

bool Rtf_Geaendert(const QTextDocument& dokument)
{
    return dokument.isModified();
}

void Rtf_Geaendert_setzen(QTextDocument& dokument, bool geaendert)
{
    dokument.setModified(geaendert);
}
