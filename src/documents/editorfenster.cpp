/*
 * Runs a dialog that edits one letter or notice as rich text, in one of two modes chosen by KindNr
 * before FormActivate runs. With a child number, it edits exactly the file numbered by Index in
 * that child's folder, and opening other files is disabled. With KindNr below 1, any file can be
 * opened and saved through file dialogs that start in the texte folder. Datei_laden decides
 * between RTF and plain text, while saving and the unsaved-changes mark go through the Rtf_
 * helpers on the QTextEdit's document. The dialog result only reports whether the text was saved:
 * done turns gespeichert_ into Accepted or Rejected.
 */
#include "documents/editorfenster.h"

#include "common/bausteine.h"
#include "printing/druck.h"
#include "common/meldungen.h"
#include "common/oberflaeche.h"
#include "common/pfade.h"
#include "common/texte.h"
#include "documents/rtf_textfeld.h"
#include "storage/katalog.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <cerrno>

namespace {

// Qt-Form des Filters "RTF-Dateien|*.rtf|Textdateien|*.txt"
const QString Filter = QStringLiteral("RTF-Dateien (*.rtf);;Textdateien (*.txt)");
// Title suffix used in free mode, and for any file whose path lies in a texte folder (see
// Aus_Vorlagen).
const QString Hauptmenue = QStringLiteral(" (Aufruf aus Hauptmenue)");

// Builds a flat toolbar button with its text beside the icon; the hint serves as both tooltip and
// accessible name. Because of TabFocus, a mouse click leaves the keyboard focus in the text field.
QToolButton* Werkzeug(QWidget* eltern, const QString& name, const QString& text, const QIcon& bild,
                      const QString& hinweis)
{
    auto* b = new QToolButton(eltern);
    b->setObjectName(name);
    b->setText(text);
    b->setIcon(bild);
    b->setToolTip(hinweis);
    b->setAccessibleName(hinweis);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

// Prefers the desktop theme's icon and falls back to the style's standard pixmap. SP_CustomBase
// means "no fallback", so the icon may stay null and the button then shows only its text.
QIcon Thema(const char* name, QStyle::StandardPixmap ersatz, QStyle* stil)
{
    QIcon bild = QIcon::fromTheme(QString::fromLatin1(name));
    if (bild.isNull() && ersatz != QStyle::SP_CustomBase)
        bild = stil->standardIcon(ersatz);
    return bild;
}

// Ordner der Briefvorlagen im Arbeitsordner (wird nicht angelegt)
QString Vorlagenordner()
{
    // Only an existing texte subfolder of the working directory is used; otherwise the dialogs
    // start in the working directory itself.
    const QDir texte(QDir::current().filePath(QStringLiteral("texte")));
    return texte.exists() ? texte.path() : QDir::currentPath();
}

// Both separators are checked so that Windows-style and slash-style paths both count as templates.
bool Aus_Vorlagen(const QString& pfad)
{
    return pfad.contains(QStringLiteral("texte\\")) || pfad.contains(QStringLiteral("texte/"));
}

// Tabulatoren für die Liste in Leerzeichen bis zur nächsten Achterspalte
QString Tabs_ausschreiben(const QString& zeile)
{
    // Expands each tab to the next multiple of eight columns, counted on the output so far.
    // Example: "ab\tc" has 2 characters before the tab, so 6 spaces are added and "c" lands in
    // column 8.
    QString aus;
    for (const QChar c : zeile) {
        if (c == QLatin1Char('\t'))
            aus += QString(8 - aus.size() % 8, QLatin1Char(' '));
        else
            aus += c;
    }
    return aus;
}

} // namespace

TEditorF::TEditorF(QWidget* eltern) : Fenster(eltern)
{
    setObjectName(QStringLiteral("EditorF"));
    setWindowTitle(QStringLiteral("Texteditor"));
    setSizeGripEnabled(true);

    Menue = new QMenuBar(this);
    Menue->setObjectName(QStringLiteral("MainMenu"));
    MenuItemDatei = Menue->addMenu(QStringLiteral("&Datei"));
    MenuItemDatei->setObjectName(QStringLiteral("MenuItemDatei"));
    MenuItemOpen = MenuItemDatei->addAction(QStringLiteral("Öffnen"));
    MenuItemOpen->setObjectName(QStringLiteral("MenuItemOpen"));
    MenuItemOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    MenuItemSave = MenuItemDatei->addAction(QStringLiteral("Speichern"));
    MenuItemSave->setObjectName(QStringLiteral("MenuItemSave"));
    MenuItemSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    MenuItemPrint = MenuItemDatei->addAction(QStringLiteral("Drucken"));
    MenuItemPrint->setObjectName(QStringLiteral("MenuItemPrint"));
    MenuItemPrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // Window context makes the shortcuts work whenever this dialog has focus, including while
    // typing in the text field.
    for (QAction* a : {MenuItemOpen, MenuItemSave, MenuItemPrint})
        a->setShortcutContext(Qt::WindowShortcut);

    QStyle* s = style();
    ToolButtonOpen = Werkzeug(this, QStringLiteral("ToolButtonOpen"), QStringLiteral("Öffnen"),
                              Thema("document-open", QStyle::SP_DialogOpenButton, s),
                              QStringLiteral("Datei öffnen (Strg+O)"));
    ToolButtonSave = Werkzeug(this, QStringLiteral("ToolButtonSave"), QStringLiteral("Speichern"),
                              Thema("document-save", QStyle::SP_DialogSaveButton, s),
                              QStringLiteral("Speichern (Strg+S)"));
    ToolButtonPrint = Werkzeug(this, QStringLiteral("ToolButtonPrint"), QStringLiteral("Drucken"),
                               Thema("document-print", QStyle::SP_CustomBase, s), QStringLiteral("Drucken (Strg+P)"));
    ToolButtonLinks = Werkzeug(this, QStringLiteral("ToolButtonLinks"), QStringLiteral("Links"),
                               Thema("format-justify-left", QStyle::SP_CustomBase, s),
                               QStringLiteral("Absatz linksbündig"));
    ToolButtonMittig = Werkzeug(this, QStringLiteral("ToolButtonMittig"), QStringLiteral("Mittig"),
                                Thema("format-justify-center", QStyle::SP_CustomBase, s),
                                QStringLiteral("Absatz zentriert"));
    ToolButtonRechts = Werkzeug(this, QStringLiteral("ToolButtonRechts"), QStringLiteral("Rechts"),
                                Thema("format-justify-right", QStyle::SP_CustomBase, s),
                                QStringLiteral("Absatz rechtsbündig"));
    // A disabled, text-only button serves as the unsaved-changes marker. Its minimum width fits
    // "**" plus padding, so the toolbar does not shift when the "*" appears or disappears.
    ToolButtonModif = Werkzeug(this, QStringLiteral("ToolButtonModif"), QString(), QIcon(),
                               QStringLiteral("Ungespeicherte Änderungen"));
    ToolButtonModif->setEnabled(false);
    ToolButtonModif->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ToolButtonModif->setMinimumWidth(ToolButtonModif->fontMetrics().horizontalAdvance(QStringLiteral("**")) + 16);
    QFont fett = ToolButtonModif->font();
    fett.setBold(true);
    fett.setPointSizeF(fett.pointSizeF() * 1.4);
    ToolButtonModif->setFont(fett);

    RichMemo = new QTextEdit(this);
    RichMemo->setObjectName(QStringLiteral("RichMemo"));
    RichMemo->setAccessibleName(QStringLiteral("Text"));
    RichMemo->setAcceptRichText(true);
    RichMemo->setTabChangesFocus(false); // Tab fügt einen Tabulator ein
    RichMemo->setLineWrapMode(QTextEdit::WidgetWidth);
    RichMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    RichMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The filter sees each key before the text field does; eventFilter uses it to set the modified
    // mark.
    RichMemo->installEventFilter(this);

    BtHilfe = Knopf(this, QStringLiteral("BtHilfe"), QStringLiteral("&Hilfe"));
    BtEnde = Knopf(this, QStringLiteral("BtEnde"), QStringLiteral("Abbrechen"));

    auto* leiste = new QHBoxLayout;
    leiste->setSpacing(2);
    for (QToolButton* b : {ToolButtonOpen, ToolButtonSave, ToolButtonPrint})
        leiste->addWidget(b);
    leiste->addSpacing(16);
    for (QToolButton* b : {ToolButtonLinks, ToolButtonMittig, ToolButtonRechts})
        leiste->addWidget(b);
    leiste->addSpacing(16);
    leiste->addWidget(ToolButtonModif);
    leiste->addStretch(1);

    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    unten->addWidget(BtHilfe);
    unten->addWidget(BtEnde);

    auto* haupt = new QVBoxLayout(this);
    haupt->setMenuBar(Menue);
    haupt->addLayout(leiste);
    haupt->addWidget(RichMemo, 1);
    haupt->addLayout(unten);

    // Reihenfolge wie auf dem Bildschirm
    setTabOrder(ToolButtonOpen, ToolButtonSave);
    setTabOrder(ToolButtonSave, ToolButtonPrint);
    setTabOrder(ToolButtonPrint, ToolButtonLinks);
    setTabOrder(ToolButtonLinks, ToolButtonMittig);
    setTabOrder(ToolButtonMittig, ToolButtonRechts);
    setTabOrder(ToolButtonRechts, RichMemo);
    setTabOrder(RichMemo, BtHilfe);
    setTabOrder(BtHilfe, BtEnde);

    connect(ToolButtonOpen, &QToolButton::clicked, this, &TEditorF::ToolButtonOpenClick);
    connect(ToolButtonSave, &QToolButton::clicked, this, &TEditorF::ToolButtonSaveClick);
    connect(ToolButtonPrint, &QToolButton::clicked, this, &TEditorF::ToolButtonPrintClick);
    connect(ToolButtonLinks, &QToolButton::clicked, this, &TEditorF::ToolButtonLinksClick);
    connect(ToolButtonMittig, &QToolButton::clicked, this, &TEditorF::ToolButtonMittigClick);
    connect(ToolButtonRechts, &QToolButton::clicked, this, &TEditorF::ToolButtonRechtsClick);
    connect(MenuItemOpen, &QAction::triggered, this, &TEditorF::ToolButtonOpenClick);
    connect(MenuItemSave, &QAction::triggered, this, &TEditorF::ToolButtonSaveClick);
    connect(MenuItemPrint, &QAction::triggered, this, &TEditorF::ToolButtonPrintClick);
    connect(BtHilfe, &QPushButton::clicked, this, &TEditorF::BtHilfeClick);
    connect(BtEnde, &QPushButton::clicked, this, &TEditorF::BtEndeClick);
    // The mark also follows the document's own modified flag, so undoing back to the loaded state
    // removes the "*" again.
    connect(RichMemo->document(), &QTextDocument::modificationChanged, this, &TEditorF::Marke_zeigen);

    resize(860, 660);
}

void TEditorF::FormActivate()
{
    // The text is cleared and marked unmodified before any load, so a new document starts without
    // "*". gespeichert_ is reset so that a reused dialog does not report an earlier save.
    RichMemo->clear();
    Rtf_Geaendert_setzen(*RichMemo->document(), false);
    gespeichert_ = false;
    if (KindNr < 1) {
        setWindowTitle((Dateiname.isEmpty() ? QStringLiteral("(Neu)") : Pfad_anzeigen(Dateiname)) + Hauptmenue);
    } else {
        AusDokumentliste = true;
        // The file number is Index + 1 as three zero-padded digits; for example Index 4 gives
        // "005.rtf" in the child's folder.
        Dateiname = Adr_Ordner(KindNr) + QStringLiteral("%1.rtf").arg(Index + 1, 3, 10, QLatin1Char('0'));
        // Neu is recomputed from the disk here, so it reflects whether the file exists at this
        // moment.
        Neu = !QFileInfo::exists(Pfad_intern(Dateiname));
        setWindowTitle(Pfad_anzeigen(Dateiname) + (Neu ? QStringLiteral(" (neu)") : QString()));
        ToolButtonOpen->setEnabled(false);
        MenuItemOpen->setEnabled(false);
        if (!Neu)
            Datei_laden(Dateiname);
    }
    Marke_zeigen();
    RichMemo->setFocus();
}

void TEditorF::FormClose()
{
    // Ohne Speichern ist das Ergebnis immer "Abbrechen" (siehe done)
}

// Every way of closing ends here, so the caller sees Accepted only after a successful save in
// ToolButtonSaveClick.
void TEditorF::done(int)
{
    // Das Ergebnis sagt nur, ob gespeichert wurde; wie das Fenster zuging, zählt nicht
    Fenster::done(gespeichert_ ? QDialog::Accepted : QDialog::Rejected);
}

void TEditorF::keyPressEvent(QKeyEvent* ereignis)
{
    // Escape ist der Knopf "Abbrechen" (mit dessen Frage), nicht das stille Schließen
    if (ereignis->key() == Qt::Key_Escape && ereignis->modifiers() == Qt::NoModifier) {
        // The Escape press is accepted so that the base dialog does not also close the window
        // without BtEndeClick's question.
        BtEndeClick();
        ereignis->accept();
        return;
    }
    Fenster::keyPressEvent(ereignis);
}

// Counts a key as an edit only if it produces text without Ctrl or Meta: printable characters,
// tab, Enter (\r), Backspace (\b) or Delete (0x7f). Navigation keys produce empty text and leave
// the mark alone. The event is then handed on to the base filter.
bool TEditorF::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == RichMemo && ereignis->type() == QEvent::KeyPress) {
        auto* taste = static_cast<QKeyEvent*>(ereignis);
        const QString t = taste->text();
        const bool tippt = !t.isEmpty() && !(taste->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
                           && (t.at(0).isPrint() || t.at(0) == QLatin1Char('\t') || t.at(0) == QLatin1Char('\r')
                               || t.at(0) == QLatin1Char('\b') || t.at(0) == QChar(0x7f));
        if (tippt && !RichMemo->isReadOnly())
            RichMemoKeyPress();
    }
    return Fenster::eventFilter(objekt, ereignis);
}

void TEditorF::RichMemoKeyPress()
{
    Rtf_Geaendert_setzen(*RichMemo->document(), true);
    Marke_zeigen();
}

void TEditorF::Marke_zeigen()
{
    // The "*" shows exactly the state returned by Rtf_Geaendert on the current document.
    ToolButtonModif->setText(Rtf_Geaendert(*RichMemo->document()) ? QStringLiteral("*") : QString());
}

void TEditorF::Datei_laden(const QString& name)
{
    const QString pfad = Pfad_intern(name);
    // Eine fehlende Datei lässt Text und Titel, wie sie sind
    if (!QFileInfo::exists(pfad))
        return;
    QFile datei(pfad);
    // errno is cleared so that Dateifehler_Code sees the error of this open call, not an older
    // one.
    errno = 0;
    QByteArray inhalt;
    int code = 0;
    // A directory with the requested name is reported through the same error message instead of
    // being opened.
    if (QFileInfo(pfad).isDir()) {
        code = 5;
    } else if (!datei.open(QIODevice::ReadOnly)) {
        code = Dateifehler_Code(errno, Zugriff::Lesen);
    } else {
        errno = 0;
        inhalt = datei.readAll();
        if (datei.error() != QFileDevice::NoError)
            code = Dateifehler_Code(errno ? errno : EIO, Zugriff::Lesen);
    }
    if (code) {
        A_Fehler(Dateifehler_Meldung(Pfad_anzeigen(name), code, QStringLiteral("Der Text konnte nicht geladen werden.")));
        return;
    }
    // Jede RTF-Datei gilt als RTF, nicht nur "{\rtf1\ansi": Word schreibt "{\rtf1\adeflang…\ansi"
    if (Rtf_Kennung(inhalt) || inhalt.startsWith("{\\rtf")) {
        // When the RTF load fails, the method returns early, so Dateiname and the window title
        // keep their previous values.
        if (!Rtf_Laden(*RichMemo->document(), pfad))
            return;
    } else {
        QString text = Text_aus_Datei(inhalt);
        // Line ends are normalised to "\n": "a\r\nb\rc" becomes "a\nb\nc". Windows pairs are
        // replaced first so that each pair yields one break, not two.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        RichMemo->setPlainText(text);
    }
    // The name and title change only after a successful load, so a failed open keeps the old
    // target for saving.
    Dateiname = name;
    setWindowTitle(Pfad_anzeigen(name) + (Aus_Vorlagen(name) ? Hauptmenue : QString()));
    Rtf_Geaendert_setzen(*RichMemo->document(), false);
    Marke_zeigen();
    // The cursor is placed at the start so that a long file opens at its top.
    RichMemo->moveCursor(QTextCursor::Start);
}

void TEditorF::ToolButtonOpenClick()
{
    if (KindNr >= 1)
        return; // Im Dokumentmodus gibt es nur die eine Datei
    const QString name = Dienste().datei_oeffnen_dialog(QStringLiteral("Datei öffnen"), Vorlagenordner(), Filter);
    if (name.isEmpty())
        return;
    Datei_laden(name);
}

void TEditorF::ToolButtonSaveClick()
{
    // Free mode asks for a target on every save, suggesting the current file or the template
    // folder.
    if (KindNr < 1) {
        const QString vorschlag = Dateiname.isEmpty() ? Vorlagenordner() : Dateiname;
        const QString name = Dienste().datei_speichern_dialog(QStringLiteral("Datei speichern"), vorschlag, Filter);
        if (name.isEmpty())
            return;
        // The chosen name is kept even if the following question is declined, so the next save
        // suggests it again.
        Dateiname = name;
    }
    const QString anzeige = Pfad_anzeigen(Dateiname);
    bool ja;
    // An empty document triggers a warning tone and a differently worded question before anything
    // is written.
    if (!RichMemo->document()->isEmpty()) {
        ja = A_Abfrage(QStringLiteral("Inhalt als Datei ") + anzeige + QStringLiteral(" sichern?"));
    } else {
        A_Ton();
        ja = A_Abfrage(QStringLiteral("Textfeld leer. Trotzdem als Datei ") + anzeige + QStringLiteral(" sichern?"));
    }
    // gespeichert_ is cleared first, so a declined question or a failed write never reports a
    // save.
    gespeichert_ = false;
    if (!ja)
        return;
    // Rtf_Speichern ersetzt die alte Datei erst, wenn die neue ganz geschrieben ist, und nennt
    // bei einem Fehler Datei und Grund; das Fenster bleibt dann offen.
    if (!Rtf_Speichern(*RichMemo->document(), Pfad_intern(Dateiname))) {
        Marke_zeigen();
        return;
    }
    // accept() passes through done, which turns gespeichert_ into the Accepted result.
    gespeichert_ = true;
    accept();
}

void TEditorF::ToolButtonPrintClick()
{
    // Eine Ausfertigung des Textes über die Druckliste
    if (!A_Liste_oeffnen())
        return;
    // Only the plain text is printed, one print-list line per paragraph, so fonts and alignment
    // are lost. If writing any line fails, the list is closed and nothing is printed.
    const QStringList zeilen = RichMemo->document()->toPlainText().split(QLatin1Char('\n'));
    for (const QString& z : zeilen) {
        if (!A_Liste_schreiben(Tabs_ausschreiben(z))) {
            A_Liste_schliessen();
            return;
        }
    }
    A_Liste_schliessen();
    A_Liste_drucken(QStringLiteral("x.rtf"));
}

void TEditorF::Ausrichten(Qt::Alignment ausrichtung)
{
    // The mark is refreshed only when the helper reports that the alignment actually changed.
    if (Rtf_Ausrichtung_setzen(RichMemo->textCursor(), ausrichtung))
        Marke_zeigen();
    RichMemo->setFocus();
}

void TEditorF::ToolButtonLinksClick() { Ausrichten(Qt::AlignLeft); }
void TEditorF::ToolButtonMittigClick() { Ausrichten(Qt::AlignHCenter); }
void TEditorF::ToolButtonRechtsClick() { Ausrichten(Qt::AlignRight); }

void TEditorF::BtEndeClick()
{
    // The question appears only when there are unsaved changes; answering no keeps the dialog
    // open.
    if (Rtf_Geaendert(*RichMemo->document()) && !A_Abfrage(QStringLiteral("Beenden ohne Abspeichern?")))
        return;
    gespeichert_ = false;
    reject();
}

void TEditorF::BtHilfeClick() { Hilfe_zeigen(QStringLiteral("dokumente.htm")); }
