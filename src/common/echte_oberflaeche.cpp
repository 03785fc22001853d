#include "common/echte_oberflaeche.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

namespace {
// Meldungstexte trennen Zeilen mit Wagenrücklauf; Qt-Beschriftungen brauchen "\n".
QString anzeigetext(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QWidget* elternfenster()
{
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
}
} // namespace

void EchteOberflaeche::meldung(MeldungsArt art, const QString& text)
{
    QMessageBox box(elternfenster());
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
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
}

int EchteOberflaeche::fenster_zeigen(QObject* fenster)
{
    auto* dialog = qobject_cast<QDialog*>(fenster);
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
    std::fflush(nullptr);
    std::exit(code);
}

void Deutsche_Uebersetzung_laden()
{
    const QString pfad = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* name : {"qtbase_de", "qt_de"}) {
        auto* uebersetzer = new QTranslator(qApp);
        if (uebersetzer->load(QString::fromLatin1(name), pfad))
            QCoreApplication::installTranslator(uebersetzer);
        else
            delete uebersetzer;
    }
}
