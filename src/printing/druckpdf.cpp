/*
 * Prints into a PDF file in the print folder. beginnen opens a QSaveFile under a unique name built
 * from the title and the time, and paints on a QPdfWriter over it at 600 dpi on A4 without
 * margins. beenden ends painting, commits the file and asks the system to open it. abbrechen and a
 * failed start cancel the save file, so no partial PDF stays. Error texts give the full path and,
 * where the file layer reports one, a coded reason.
 */
#include "printing/druckpdf.h"
#include "common/meldungen.h"
#include "common/oberflaeche.h"
#include "common/ordner.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>
#include <QUrl>

namespace {
// Längere Titel würden die Grenze von 255 Bytes je Dateiname sprengen (UTF-8)
constexpr int Titel_hoechstens = 80;

QString anzeigepfad(const QString& pfad) { return QDir::toNativeSeparators(QFileInfo(pfad).absoluteFilePath()); }

// Code der Fehlertexte; ohne genaueren Grund beim Anlegen 5, beim Schreiben 101
int code_aus(const QSaveFile& f, int sonst)
{
    // Permission errors map to 5, resource and write errors to 101; any other error uses the
    // caller's default.
    switch (f.error()) {
    case QFileDevice::PermissionsError: return 5;
    case QFileDevice::ResourceError:
    case QFileDevice::WriteError: return 101;
    default: return sonst;
    }
}
} // namespace

QString Druck_Dateiname_sicher(const QString& titel)
{
    static const QString verboten = QStringLiteral("/\\:*?\"<>|");
    QString s;
    s.reserve(titel.size());
    for (const QChar c : titel) {
        // Control characters, line and paragraph separators and every character in verboten become
        // '_'.
        const bool steuer = c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control
                         || c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph;
        s += (steuer || verboten.contains(c)) ? QLatin1Char('_') : c;
    }
    // Kürzen, ohne ein Ersatzzeichenpaar zu zerschneiden
    if (s.size() > Titel_hoechstens) {
        int n = Titel_hoechstens;
        // Example: if the 80th unit is the first half of a surrogate pair, only 79 units are kept.
        if (s.at(n - 1).isHighSurrogate())
            --n;
        s.truncate(n);
    }
    // Punkte und Blanks am Rand: keine versteckten Dateien, kein ".."
    while (!s.isEmpty() && (s.front() == QLatin1Char('.') || s.front().isSpace()))
        s.remove(0, 1);
    while (!s.isEmpty() && (s.back() == QLatin1Char('.') || s.back().isSpace()))
        s.chop(1);
    // A title that ends up empty, such as "..", becomes Druck.
    return s.isEmpty() ? QStringLiteral("Druck") : s;
}

QString Druck_PDF_Pfad(const QString& titel, const QDateTime& zeit)
{
    // The name is the cleaned title, a blank and the time with dashes. If that file exists, "
    // (2)", " (3)" and so on are tried before .pdf until a free name is found.
    const QString stamm = Druckordner + QLatin1Char('/') + Druck_Dateiname_sicher(titel) + QLatin1Char(' ')
                        + zeit.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    QString pfad = stamm + QStringLiteral(".pdf");
    for (int n = 2; QFileInfo::exists(pfad); ++n)
        pfad = stamm + QStringLiteral(" (") + QString::number(n) + QStringLiteral(").pdf");
    return pfad;
}

Pdfdrucker::Pdfdrucker() = default;

Pdfdrucker::~Pdfdrucker() { abbrechen(); }

bool Pdfdrucker::beginnen(const QString& titel)
{
    // Any job still open is cancelled first.
    abbrechen();
    fehler_.clear();
    // Meldet selbst, wenn der Ordner nicht angelegt werden kann
    if (!A_Ordner_anlegen(Druckordner))
        return false;
    pfad_ = Druck_PDF_Pfad(titel, QDateTime::currentDateTime());
    // Erst beim Abschluss unter dem endgültigen Namen: nie eine halbe PDF-Datei
    datei_ = std::make_unique<QSaveFile>(pfad_);
    if (!datei_->open(QIODevice::WriteOnly)) {
        fehler_ = QStringLiteral("Druckdatei ") + anzeigepfad(pfad_) + QStringLiteral(" kann nicht angelegt werden!") + CR
                + Dateifehler_Text(code_aus(*datei_, 5));
        datei_.reset();
        return false;
    }
    // The writer paints into the save file; beenden resets it before committing, so the PDF is
    // complete when the file gets its final name.
    schreiber_ = std::make_unique<QPdfWriter>(datei_.get());
    schreiber_->setResolution(Druck_Einheiten_je_Zoll);
    // Ganzes Blatt bedruckbar wie beim PDF-Drucker von Windows
    schreiber_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    schreiber_->setTitle(titel);
    schreiber_->setCreator(QStringLiteral("Mondhaus"));
    if (!malen_beginnen(schreiber_.get())) {
        fehler_ = QStringLiteral("Druckdatei ") + anzeigepfad(pfad_) + QStringLiteral(" kann nicht angelegt werden!");
        schreiber_.reset();
        // The half-created file is cancelled, so nothing appears under the final name.
        datei_->cancelWriting();
        datei_.reset();
        return false;
    }
    return true;
}

void Pdfdrucker::neue_seite()
{
    if (schreiber_ && laeuft())
        schreiber_->newPage();
}

bool Pdfdrucker::beenden()
{
    if (!datei_)
        return false;
    const bool gemalt = malen_beenden();
    schreiber_.reset();
    // A failed painter end skips the commit, so the file never gets its final name.
    const bool ok = gemalt && datei_->commit();
    if (!ok) {
        fehler_ = QStringLiteral("Druckdatei ") + anzeigepfad(pfad_) + QStringLiteral(" kann nicht geschrieben werden!") + CR
                + Dateifehler_Text(code_aus(*datei_, 101));
        datei_.reset();
        return false;
    }
    datei_.reset();
    // A failure to display the file is only a warning; the job still counts as done.
    if (!Dienste().url_oeffnen(QUrl::fromLocalFile(QFileInfo(pfad_).absoluteFilePath())))
        A_Warnung(QStringLiteral("Die Druckdatei ") + anzeigepfad(pfad_)
                  + QStringLiteral(" ist gespeichert, kann aber nicht angezeigt werden."));
    return true;
}

void Pdfdrucker::abbrechen()
{
    if (!datei_)
        return;
    // Same order as beenden (painter end, writer reset), but the file is cancelled instead of
    // committed.
    malen_beenden();
    schreiber_.reset();
    datei_->cancelWriting();
    datei_.reset();
}
