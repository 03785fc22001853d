/*
 * A dialog that lists the document records of the child KindNr and acts on them. FormActivate
 * opens dok.dat for that child and stores the result in datei_offen_, which gates every write.
 * Liste_fuellen rebuilds zeilen_ from the file and mirrors it in the table, so table row r shows
 * zeilen_[r]. A double click either edits a description or opens the file by its type. The buttons
 * add an RTF, image or PDF document or remove the last record, and after adding or removing the
 * list is refilled. FormClose closes dok.dat only if this window opened it.
 */
#include "documents/dokumentefenster.h"

#include "common/bausteine.h"
#include "common/dateien.h"
#include "common/eingabe.h"
#include "common/extern.h"
#include "common/meldungen.h"
#include "common/oberflaeche.h"
#include "common/pfade.h"
#include "documents/bildfenster.h"
#include "documents/editorfenster.h"
#include "storage/katalog.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Minimum widths for columns 0–4. Column 2 stretches, so its 0 is unused.
const int Spaltenbreite[5] = {55, 120, 0, 35, 23};

// Unlike A_Nur_Ziffern, this treats an empty text as not digits, so a cell without an index is
// rejected.
bool nur_ziffern(const QString& t)
{
    if (t.isEmpty())
        return false;
    for (const QChar c : t) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace

TDokumenteF::TDokumenteF(QWidget* eltern) : Fenster(eltern)
{
    setObjectName(QStringLiteral("DokumenteF"));
    setWindowTitle(QStringLiteral("Dokumente"));
    setSizeGripEnabled(true);

    auto* kind = new QLabel(QStringLiteral("Kind Nr."), this);
    LNr = Etikett(this, QStringLiteral("LNr"));
    QFont fett = LNr->font();
    fett.setBold(true);
    LNr->setFont(fett);
    LNr->setAccessibleName(QStringLiteral("Kind Nr."));

    Grid = new QTableWidget(0, 5, this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setAccessibleName(QStringLiteral("Dokumente"));
    Grid->setHorizontalHeaderLabels({QStringLiteral("Datum"), QStringLiteral("Dateiname"),
                                     QStringLiteral("Beschreibungstext"), QStringLiteral("Typ"), QStringLiteral("ix")});
    Grid->verticalHeader()->hide();
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Grid->setWordWrap(false);
    Grid->setAlternatingRowColors(true);
    QHeaderView* kopf = Grid->horizontalHeader();
    kopf->setSectionResizeMode(QHeaderView::Interactive);
    kopf->setSectionResizeMode(2, QHeaderView::Stretch);
    kopf->setStretchLastSection(false);
    // Die Breiten gelten, wenn Schrift und Inhalt hineinpassen; sonst so breit wie nötig
    const QFontMetrics fm = Grid->fontMetrics();
    const QString muster[5] = {QStringLiteral("00.00.0000"), QStringLiteral("00000\\000.pdf #"), QString(),
                               QStringLiteral("Typ"), QStringLiteral("999")};
    for (int s = 0; s < 5; ++s) {
        if (s != 2)
            Grid->setColumnWidth(s, std::max(Spaltenbreite[s], fm.horizontalAdvance(muster[s]) + 16));
    }
    Grid->setMinimumSize(640, 300);

    Label1 = Etikett(this, QStringLiteral("Label1"));
    Label1->setWordWrap(true);

    BtNeuRTF = Knopf(this, QStringLiteral("BtNeuRTF"), QStringLiteral("Neues Dokument (RTF)"));
    BtNeuBild = Knopf(this, QStringLiteral("BtNeuBild"), QStringLiteral("Neues Bild (JPG/PNG)"));
    BtNeuPDF = Knopf(this, QStringLiteral("BtNeuPDF"), QStringLiteral("Neues PDF "));
    BtLoeschen1 = Knopf(this, QStringLiteral("BtLoeschen1"), QStringLiteral("Letzten Eintrag löschen"));
    BtHilfe = Knopf(this, QStringLiteral("BtHilfe"), QStringLiteral("&Hilfe"));
    EndeBt = Knopf(this, QStringLiteral("EndeBt"), QStringLiteral("&Schließen"));

    auto* oben = new QHBoxLayout;
    oben->addWidget(kind);
    oben->addWidget(LNr);
    oben->addStretch(1);

    auto* rechts = new QVBoxLayout;
    for (QPushButton* b : {BtNeuRTF, BtNeuBild, BtNeuPDF})
        rechts->addWidget(b);
    rechts->addSpacing(16);
    rechts->addWidget(BtLoeschen1);
    rechts->addSpacing(16);
    rechts->addWidget(Label1);
    rechts->addStretch(1);
    rechts->addWidget(BtHilfe);
    rechts->addWidget(EndeBt);

    auto* mitte = new QHBoxLayout;
    mitte->addWidget(Grid, 1);
    mitte->addLayout(rechts);

    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(20, 20, 20, 20);
    haupt->addLayout(oben);
    haupt->addLayout(mitte, 1);

    setTabOrder(Grid, BtNeuRTF);
    setTabOrder(BtNeuRTF, BtNeuBild);
    setTabOrder(BtNeuBild, BtNeuPDF);
    setTabOrder(BtNeuPDF, BtLoeschen1);
    setTabOrder(BtLoeschen1, BtHilfe);
    setTabOrder(BtHilfe, EndeBt);

    connect(Grid, &QTableWidget::cellDoubleClicked, this, &TDokumenteF::GridDblClick);
    connect(BtNeuRTF, &QPushButton::clicked, this, &TDokumenteF::BtNeuRTFClick);
    connect(BtNeuBild, &QPushButton::clicked, this, &TDokumenteF::BtNeuBildClick);
    connect(BtNeuPDF, &QPushButton::clicked, this, &TDokumenteF::BtNeuPDFClick);
    connect(BtLoeschen1, &QPushButton::clicked, this, &TDokumenteF::BtLoeschen1Click);
    connect(BtHilfe, &QPushButton::clicked, this, &TDokumenteF::BtHilfeClick);
    connect(EndeBt, &QPushButton::clicked, this, &QDialog::reject);

    resize(900, 520);
}

void TDokumenteF::FormActivate()
{
    LNr->setText(QString::number(KindNr));
    // A KindNr below 1 never opens a file, so the window stays read-only with an empty list.
    datei_offen_ = KindNr >= 1 && Dok_Open(KindNr);
    // Ohne lesbare dok.dat kann das Fenster nur zeigen, nichts schreiben
    for (QPushButton* b : {BtNeuRTF, BtNeuBild, BtNeuPDF, BtLoeschen1})
        b->setEnabled(datei_offen_);
    Label1->setText(QStringLiteral("Doppelt klicken auf Spalte 3: Beschreibungstext editieren") + QLatin1Char('\n')
                    + QStringLiteral("Sonst:") + QLatin1Char('\n') + QStringLiteral("   RTF-Datei editieren/drucken, oder")
                    + QLatin1Char('\n') + QStringLiteral("   Bild- od. PDF-Datei anzeigen"));
    Liste_fuellen();
    Grid->setFocus();
}

void TDokumenteF::FormClose()
{
    // Only closes what FormActivate opened. Resetting the flag makes a second call do nothing.
    if (datei_offen_)
        Dok_Close();
    datei_offen_ = false;
}

void TDokumenteF::Liste_fuellen()
{
    zeilen_.clear();
    if (datei_offen_)
        zeilen_ = Dok_Zeilen_lesen(KindNr);
    // clearContents drops the items but keeps the row count, which setRowCount then adjusts.
    Grid->clearContents();
    // Ohne Dokumente bleibt eine leere Zeile unter der Titelzeile
    Grid->setRowCount(std::max<qsizetype>(1, zeilen_.size()));
    for (int r = 0; r < zeilen_.size(); ++r) {
        const Dok_Zeile& z = zeilen_[r];
        for (int s = 0; s < 5; ++s) {
            auto* zelle = new QTableWidgetItem(z.spalte(s));
            if (s == 4 || s == 0)
                zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // A row whose name failed Dok_Pfad marks only the description cell, which then holds
            // the warning text. A missing file marks both the name and the description.
            if (z.unzulaessig() && s == 2) {
                zelle->setForeground(Qt::darkRed);
                zelle->setToolTip(QStringLiteral("Der gespeicherte Dateiname zeigt aus dem Ordner des Kindes hinaus. "
                                                 "Die Datei wird weder geöffnet noch gelöscht."));
            } else if (z.fehlt && (s == 1 || s == 2)) {
                zelle->setForeground(Qt::darkRed);
            }
            Grid->setItem(r, s, zelle);
        }
    }
    // Selecting the last row brings the newest entry into view and gives GridDblClick a current
    // row.
    if (!zeilen_.isEmpty()) {
        Grid->setCurrentCell(int(zeilen_.size()) - 1, 1);
        Grid->scrollToBottom();
    }
}

const Dok_Zeile* TDokumenteF::Zeile_zu_Rasterzeile(int zeile) const
{
    // Rows come from zeilen_ by position. The placeholder row of an empty list lies outside
    // zeilen_ and gives nullptr, as does a row whose index cell is missing or not all digits.
    if (zeile < 0 || zeile >= zeilen_.size())
        return nullptr;
    const QTableWidgetItem* ix = Grid->item(zeile, 4);
    if (!ix || !nur_ziffern(ix->text()))
        return nullptr;
    return &zeilen_[zeile];
}

void TDokumenteF::GridDblClick()
{
    // Works from the current cell, so the row and column are those last selected.
    const int zeile = Grid->currentRow();
    const Dok_Zeile* z = Zeile_zu_Rasterzeile(zeile);
    if (!z) {
        A_Warnung(QStringLiteral("Nichts angewählt!"));
        return;
    }
    const int index = z->index;
    // Column 2 edits the description; every other column opens the file.
    if (Grid->currentColumn() == 2) {
        if (!datei_offen_)
            return;
        QString text = z->satz.Beschreibungstext.text();
        if (!A_Eingabe_Vorgabe(QStringLiteral("Beschreibungstext zu Datei ") + z->spalte(1) + QStringLiteral(" eintragen"),
                               QStringLiteral("Text"), text))
            return;
        // The record is read again from dok.dat and only its description is replaced, so the other
        // fields are written back as they are stored on disk.
        TDokRec satz = TDokRec::leer();
        if (!Dok_Lesen(index, satz))
            return;
        satz.Beschreibungstext = text; // auf 80 Bytes gekürzt, an einer Zeichengrenze
        if (!Dok_Schreiben(index, satz))
            return;
        // Updates zeilen_ and the one cell in place instead of refilling, which keeps the
        // selection on this row.
        zeilen_[zeile].satz = satz;
        Grid->item(zeile, 2)->setText(zeilen_[zeile].spalte(2));
        return;
    }
    if (z->unzulaessig()) {
        A_Warnung(QStringLiteral("Die Datei ") + z->name
                  + QStringLiteral(" liegt nicht im Ordner des Kindes und wird daher nicht geöffnet."));
        return;
    }
    if (z->fehlt)
        return; // Eine fehlende Datei öffnet nichts
    const QString typ = Dok_Typ(z->name);
    // Dok_Typ returns upper case, so "x.Rtf" also opens in the editor. Types other than RTF, JPG,
    // PNG and PDF do nothing.
    if (typ == QStringLiteral("RTF")) {
        TEditorF f(this);
        f.KindNr = KindNr;
        f.Index = index;
        f.Neu = false;
        const bool ok = Dienste().fenster_zeigen(&f) == QDialog::Accepted;
        // The record is rewritten only when the editor was accepted and its file exists.
        // Dok_Eintrag_schreiben then stamps today's date and the standard .rtf name for this
        // index.
        if (ok && QFileInfo(Pfad_intern(f.Dateiname)).isFile() && datei_offen_) {
            Dok_Eintrag_schreiben(KindNr, index, Dok_Dateiname(KindNr, index, QStringLiteral(".rtf")));
            Liste_fuellen();
        }
    } else if (typ == QStringLiteral("JPG") || typ == QStringLiteral("PNG")) {
        TBildF f(this);
        // Passes the stored name rather than the checked pfad; TBildF runs it through Pfad_intern.
        f.Dateiname = z->name;
        Dienste().fenster_zeigen(&f);
    } else if (typ == QStringLiteral("PDF")) {
        // Uses the path that Dok_Pfad has already checked.
        A_Datei_anzeigen(z->pfad);
    }
}

void TDokumenteF::BtNeuRTFClick()
{
    if (!datei_offen_)
        return;
    // A new document takes the next free index, Dok_Anzahl. Cancelling the editor, or ending it
    // without a file, writes no record.
    const int index = Dok_Anzahl;
    TEditorF f(this);
    f.KindNr = KindNr;
    f.Index = index;
    f.Neu = true;
    const bool ok = Dienste().fenster_zeigen(&f) == QDialog::Accepted;
    if (ok && QFileInfo(Pfad_intern(f.Dateiname)).isFile()) {
        Dok_Eintrag_schreiben(KindNr, index, Dok_Dateiname(KindNr, index, QStringLiteral(".rtf")));
        Liste_fuellen();
    }
}

void TDokumenteF::BtNeuBildClick() { Datei_hinzufuegen(Art::Bild); }
void TDokumenteF::BtNeuPDFClick() { Datei_hinzufuegen(Art::PDF); }

void TDokumenteF::Datei_hinzufuegen(Art art)
{
    if (!datei_offen_)
        return;
    // Ein fehlender Eintrag derselben Art wird wiederverwendet, sonst kommt einer hinzu
    int index = Dok_Anzahl;
    // Column 1 shows " #" after the name of a missing file, so a lower-cased "00012\003.jpg #"
    // matches for an image. The first match wins and its index is reused, and the new file may
    // take a different extension, such as .png.
    for (const Dok_Zeile& z : zeilen_) {
        const QString name = z.spalte(1).toLower();
        const bool passt = art == Art::Bild ? name.endsWith(QStringLiteral(".jpg #")) || name.endsWith(QStringLiteral(".png #"))
                                            : name.endsWith(QStringLiteral(".pdf #"));
        if (passt) {
            index = z.index;
            break;
        }
    }

    // Qt-Form der Filter "JPG-Dateien|*.jpg|PNG-Dateien|*.png" und "PDF-Dateien (*.pdf)|*.pdf"
    const QString filter = art == Art::Bild ? QStringLiteral("JPG-Dateien (*.jpg *.JPG);;PNG-Dateien (*.png *.PNG)")
                                            : QStringLiteral("PDF-Dateien (*.pdf *.PDF)");
    const QString gewaehlt = Dienste().datei_oeffnen_dialog(
        art == Art::Bild ? QStringLiteral("Bild übernehmen") : QStringLiteral("PDF-Datei übernehmen"), QString(), filter);
    if (gewaehlt.isEmpty())
        return;

    // Only the file-name part is searched for the extension, so a dot in a folder name does not
    // count.
    const QString name = QFileInfo(Pfad_intern(gewaehlt)).fileName();
    const qsizetype punkt = name.lastIndexOf(QLatin1Char('.'));
    // The extension is lower-cased, so "Foto.JPG" is stored with ".jpg".
    const QString endung = punkt >= 0 ? name.mid(punkt).toLower() : QString();
    const bool erlaubt = art == Art::Bild ? endung == QStringLiteral(".jpg") || endung == QStringLiteral(".png")
                                          : endung == QStringLiteral(".pdf");
    if (!erlaubt) {
        A_Fehler(QStringLiteral("Der Dateityp ") + endung + QStringLiteral(" kann hier nicht übernommen werden."));
        return;
    }
    // Ohne Datei gäbe es nur einen Eintrag, der gleich als fehlend dasteht
    if (!QFileInfo(Pfad_intern(gewaehlt)).isFile()) {
        A_Warnung(QStringLiteral("Datei ") + Pfad_anzeigen(gewaehlt) + QStringLiteral(" nicht gefunden."));
        return;
    }
    // datei_offen_ is only set when KindNr is at least 1, so Dok_Pfad accepts the name built by
    // Dok_Dateiname.
    const QString ziel = Dok_Dateiname(KindNr, index, endung);
    if (!A_Datei_kopieren(gewaehlt, Dok_Pfad(ziel, KindNr)))
        return;
    // The record is written only after the copy succeeded, so a failed copy leaves dok.dat
    // unchanged.
    Dok_Eintrag_schreiben(KindNr, index, ziel);
    Liste_fuellen();
}

void TDokumenteF::BtLoeschen1Click()
{
    if (!datei_offen_)
        return;
    // Immer die letzte Zeile, damit die Nummern der Dateien lückenlos bleiben
    const Dok_Zeile* z = Zeile_zu_Rasterzeile(int(zeilen_.size()) - 1);
    if (!z) {
        A_Info(QStringLiteral("Die Liste ist leer, es gibt keinen Eintrag zum Löschen."));
        return;
    }
    // Copied so its values do not depend on zeilen_, which Liste_fuellen replaces.
    const Dok_Zeile zeile = *z;
    const QString ix = QString::number(zeile.index);
    if (!A_Abfrage(QStringLiteral("Sind Sie ganz sicher, daß Sie Eintrag ") + ix + QStringLiteral(" mit Datum=")
                   + zeile.spalte(0) + QStringLiteral(" und Datei=") + Pfad_anzeigen(zeile.name)
                   + QStringLiteral(" löschen wollen?")))
        return;
    // A name that failed the check is never deleted, and a missing file is only reported. In both
    // cases the code still goes on to the question about the record.
    if (zeile.unzulaessig()) {
        A_Warnung(QStringLiteral("Die Datei ") + zeile.name
                  + QStringLiteral(" liegt nicht im Ordner des Kindes und wird daher nicht gelöscht."));
    } else if (!QFileInfo::exists(zeile.pfad)) {
        A_Warnung(Pfad_anzeigen(zeile.name) + QStringLiteral(" nicht gefunden; wird daher auch nicht gelöscht."));
    } else if (!A_Datei_loeschen(zeile.pfad)) {
        // Der Eintrag bleibt, solange seine Datei bleibt: sonst würde der nächste Eintrag sie überschreiben
        Liste_fuellen();
        return;
    }
    // If the user declines here after the file was deleted, the record stays, and the refill then
    // shows it as missing.
    if (A_Abfrage(QStringLiteral("Eintrag mit Index ") + ix + QStringLiteral(" wirklich löschen?"))) {
        if (!Dok_Eintrag_entfernen(KindNr, zeile.index)) {
            // Dok_Eintrag_entfernen reopens the file itself. If the file is no longer open, the
            // writing buttons are disabled to match.
            datei_offen_ = Dok_Datei.offen();
            for (QPushButton* b : {BtNeuRTF, BtNeuBild, BtNeuPDF, BtLoeschen1})
                b->setEnabled(datei_offen_);
        }
    }
    // Every path that reaches here refills the list, including after a failed removal, so the
    // table matches dok.dat again.
    Liste_fuellen();
}

void TDokumenteF::BtHilfeClick() { Hilfe_zeigen(QStringLiteral("dokumente.htm")); }
