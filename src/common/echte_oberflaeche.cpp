/*
 * Implements EchteOberflaeche with Qt: message and question boxes, text input, beep, wait cursor,
 * modal dialogs, file dialogs, clipboard, external programs and program exit. Every dialog is
 * parented to elternfenster(), so it opens over the currently modal window if there is one.
 * Message texts go through anzeigetext, because callers separate lines with CR. programm_beenden
 * only records the request and queues the exit. On systems other than Windows, browser_ermitteln
 * finds the default browser through xdg-settings and the Exec line of its desktop entry, and
 * Deutsche_Uebersetzung_laden installs Qt's German catalogs.
 */
#include "common/echte_oberflaeche.h"
#include "common/extern.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTranslator>

namespace {
// Meldungstexte trennen Zeilen mit Wagenrücklauf; Qt-Beschriftungen brauchen "\n".
QString anzeigetext(QString text)
{
    // "\r\n" must be replaced first; otherwise each of its two characters would become its own
    // line break and leave empty lines.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QWidget* elternfenster()
{
    // With no active window the result is null, and the dialog opens without a parent.
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
}
} // namespace

void EchteOberflaeche::meldung(MeldungsArt art, const QString& text)
{
    QMessageBox box(elternfenster());
    // Plain text, so angle brackets in paths or messages are not read as HTML.
    box.setTextFormat(Qt::PlainText);
    box.setText(anzeigetext(text));
    switch (art) {
    case MeldungsArt::Info:
        box.setIcon(QMessageBox::Information);
        box.setWindowTitle(QStringLiteral("Information"));
        break;
    case MeldungsArt::Warnung:
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(QStringLiteral("Warnung"));
        break;
    case MeldungsArt::Fehler:
        box.setIcon(QMessageBox::Critical);
        box.setWindowTitle(QStringLiteral("Fehler"));
        break;
    }
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

bool EchteOberflaeche::abfrage(const QString& text)
{
    QMessageBox box(elternfenster());
    box.setTextFormat(Qt::PlainText);
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(QStringLiteral("Abfrage"));
    box.setText(anzeigetext(text));
    QPushButton* ja = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    box.setDefaultButton(ja);
    // Escape or closing the window counts as Nein; only a click on Ja returns true.
    box.setEscapeButton(nein);
    box.exec();
    return box.clickedButton() == ja;
}

bool EchteOberflaeche::eingabe(const QString& titel, const QString& frage, QString& wert, bool verdeckt)
{
    QInputDialog dialog(elternfenster());
    dialog.setWindowTitle(titel);
    dialog.setLabelText(anzeigetext(frage));
    dialog.setTextValue(wert);
    dialog.setTextEchoMode(verdeckt ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Abbrechen"));
    // On cancel, wert keeps its old content.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    wert = dialog.textValue();
    return true;
}

void EchteOberflaeche::ton(TonArt)
{
    // Qt kennt nur einen Systemton; beide Arten klingen gleich.
    QApplication::beep();
}

void EchteOberflaeche::sanduhr(bool an)
{
    if (an) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        // Override cursors stack, and switching off pops every level, so one call undoes any
        // number of sanduhr(true) calls.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
}

int EchteOberflaeche::fenster_zeigen(QObject* fenster)
{
    auto* dialog = qobject_cast<QDialog*>(fenster);
    // Only a QDialog is shown, modally; any other object yields Rejected without appearing.
    return dialog ? dialog->exec() : QDialog::Rejected;
}

bool EchteOberflaeche::url_oeffnen(const QUrl& adresse)
{
    return QDesktopServices::openUrl(adresse);
}

bool EchteOberflaeche::programm_starten(const QString& programm, const QStringList& argumente)
{
    return QProcess::startDetached(programm, argumente);
}

QString EchteOberflaeche::datei_oeffnen_dialog(const QString& titel, const QString& ordner, const QString& filter)
{
    return QFileDialog::getOpenFileName(elternfenster(), titel, ordner, filter);
}

QString EchteOberflaeche::datei_speichern_dialog(const QString& titel, const QString& ordner, const QString& filter)
{
    return QFileDialog::getSaveFileName(elternfenster(), titel, ordner, filter);
}

void EchteOberflaeche::zwischenablage_setzen(const QString& text)
{
    QApplication::clipboard()->setText(text);
}

QString EchteOberflaeche::zwischenablage_text()
{
    return QApplication::clipboard()->text();
}

void EchteOberflaeche::programm_beenden(int code)
{
    // Über Qts eigenes Ende: Fenster, Dateien und Sperren werden ordentlich aufgeräumt.
    // Nachgereiht, damit es auch beim Start wirkt, bevor die Ereignisschleife läuft; aus einem
    // modalen Fenster heraus endet jede Schleife.
    beendet_ = true;
    // beendet_ and code_ record the request at once, before the queued exit runs.
    code_ = code;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [code] { QCoreApplication::exit(code); }, Qt::QueuedConnection);
}

bool EchteOberflaeche::browser_ermitteln(QString& ordner, QString& programm)
{
#ifdef Q_OS_WIN
    return false; // Windows: die Shell öffnet Adressen samt Anker selbst richtig
#else
    // Der Standardbrowser steht als Desktop-Eintrag in den xdg-Einstellungen
    const QString xdg = QStandardPaths::findExecutable(QStringLiteral("xdg-settings"));
    if (xdg.isEmpty())
        return false;
    QProcess abfrage;
    abfrage.start(xdg, {QStringLiteral("get"), QStringLiteral("default-web-browser")});
    // Waits up to three seconds for xdg-settings; a timeout or a non-zero exit means no browser is
    // found.
    if (!abfrage.waitForFinished(3000) || abfrage.exitCode() != 0)
        return false;
    const QString eintrag = QString::fromLocal8Bit(abfrage.readAllStandardOutput()).trimmed();
    // The answer must be a bare entry name; a '/' is rejected, so locate searches only the
    // application folders.
    if (eintrag.isEmpty() || eintrag.contains(QLatin1Char('/')))
        return false;
    const QString desktop = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, eintrag);
    QFile datei(desktop);
    if (desktop.isEmpty() || !datei.open(QIODevice::ReadOnly))
        return false;
    QString befehl;
    bool im_eintrag = false;
    // Only the Exec line in the [Desktop Entry] group counts; other groups, such as desktop
    // actions, have Exec lines of their own.
    for (const QByteArray& roh : datei.readAll().split('\n')) {
        const QString zeile = QString::fromUtf8(roh).trimmed();
        if (zeile.startsWith(QLatin1Char('[')))
            im_eintrag = zeile == QLatin1String("[Desktop Entry]");
        else if (im_eintrag && zeile.startsWith(QLatin1String("Exec="))) {
            befehl = zeile.mid(5);
            break;
        }
    }
    QString pfad = Browser_Befehl_saeubern(befehl);
    if (pfad.isEmpty())
        return false;
    // A bare program name is looked up in PATH; if it is not found, the result is false.
    if (!QFileInfo(pfad).isAbsolute())
        pfad = QStandardPaths::findExecutable(pfad);
    if (pfad.isEmpty())
        return false;
    const QFileInfo info(pfad);
    // ordner ends with a separator and uses the system's separators; programm is the bare file
    // name.
    ordner = QDir::toNativeSeparators(info.absolutePath() + QLatin1Char('/'));
    programm = info.fileName();
    return true;
#endif
}


void Deutsche_Uebersetzung_laden()
{
    const QString pfad = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Both catalogs are tried. Each one that loads stays installed with qApp as its parent; any
    // that fails is deleted at once.
    for (const char* name : {"qtbase_de", "qt_de"}) {
        auto* uebersetzer = new QTranslator(qApp);
        if (uebersetzer->load(QString::fromLatin1(name), pfad))
            QCoreApplication::installTranslator(uebersetzer);
        else
            delete uebersetzer;
    }
}
