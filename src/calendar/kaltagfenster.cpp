/*
 * Day planner for one page of kal.dat: a 48 × 6 table of quarter hours, from 7:00 to 18:45.
 * Kal_Zellmaler draws each cell normally and then calls GridDrawCell, which lays the colour of the
 * weekday's template over it; the delegate also tracks the open editor. FormActivate takes the
 * calendar mark, opens the file read-write, loads template and page into schablone_ and seite_,
 * and copies the page into the grid. OKBtClick commits the editor and truncates each cell to 35
 * UTF-8 bytes; it then writes the cells back into seite_ and saves it. The arrows discard the open
 * editor and reload for the neighbouring day, and FormClose releases the file and the mark without
 * saving.
 */
#include "calendar/kaltagfenster.h"
#include "calendar/kalender.h"
#include "common/bausteine.h"
#include "common/datum.h"
#include "common/meldungen.h"
#include "storage/katalog.h"
#include "storage/sperren.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

// Zeichnet die Zellen wie gewohnt und legt danach die Schablonenfarbe darüber; merkt sich
// den offenen Editor, damit Speichern ihn übernehmen und Blättern ihn verwerfen kann.
class Kal_Zellmaler : public QStyledItemDelegate
{
public:
    // The delegate is owned by the window and keeps a raw pointer back to it for painting.
    Kal_Zellmaler(TKalTagF* fenster) : QStyledItemDelegate(fenster), fenster_(fenster) {}

    void paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(maler, option, index);
        // Model indices are zero-based; GridDrawCell takes the 1-based column and row of the page.
        fenster_->GridDrawCell(maler, option.rect, index.column() + 1, index.row() + 1);
    }
    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* e = QStyledItemDelegate::createEditor(eltern, option, index);
        // The QPointer clears itself when Qt deletes the editor, so editor() never returns a
        // dangling pointer.
        editor_ = e;
        return e;
    }
    QWidget* editor() const { return editor_; }
    // commitData writes the editor text into the table item; closeEditor with NoHint closes the
    // editor without moving to another cell.
    void uebernehmen(QWidget* e) { Q_EMIT commitData(e); }
    void schliessen(QWidget* e) { Q_EMIT closeEditor(e, QAbstractItemDelegate::NoHint); }

private:
    TKalTagF* fenster_;
    mutable QPointer<QWidget> editor_;
};

namespace {
constexpr int Zeilen = TKalRec::Zeilen; // 48 Viertelstunden
constexpr int Spalten = 6;              // sichtbare Spalten; die siebte bleibt unberührt
constexpr int Zeitspalte = 50;

QString zeit(int zeile)
{
    static const char* const viertel[] = {":00", ":15", ":30", ":45"};
    // Four rows per hour starting at 7:00, e.g. row 1 → "7:00", row 6 → "8:15", row 48 → 7 + 47/4
    // = 18 and 47 % 4 = 3 → "18:45".
    return QString::number(7 + (zeile - 1) / 4) + QLatin1String(viertel[(zeile - 1) % 4]);
}

// Umriss aus einzelnen Pixelreihen: x1..x2 und y1..y2 einschließlich
void umriss(QPainter* maler, int x1, int y1, int x2, int y2, const QColor& farbe)
{
    // An inverted range, as in a cell only a few pixels tall, draws nothing.
    if (x2 < x1 || y2 < y1)
        return;
    // QRect from two corner points includes both points, so each edge is a one-pixel-thick strip
    // covering its end pixels.
    maler->fillRect(QRect(QPoint(x1, y1), QPoint(x2, y1)), farbe);
    maler->fillRect(QRect(QPoint(x1, y2), QPoint(x2, y2)), farbe);
    maler->fillRect(QRect(QPoint(x1, y1), QPoint(x1, y2)), farbe);
    maler->fillRect(QRect(QPoint(x2, y1), QPoint(x2, y2)), farbe);
}
} // namespace

TKalTagF::TKalTagF(QWidget* eltern) : Fenster(eltern)
{
    setObjectName(QStringLiteral("KalTagF"));
    setWindowTitle(QStringLiteral("Kalender"));
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(20, 20, 20, 20);

    Grid = new QTableWidget(Zeilen, Spalten, this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setAccessibleName(QStringLiteral("Tagesseite"));
    maler_ = new Kal_Zellmaler(this);
    Grid->setItemDelegate(maler_);
    // Editor immer sichtbar: jede Zelle, die den Fokus bekommt, ist gleich in Bearbeitung
    Grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Grid->setTabKeyNavigation(true);
    QStringList leer;
    for (int c = 0; c < Spalten; ++c)
        leer << QString();
    Grid->setHorizontalHeaderLabels(leer);
    Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Keeps the empty column header as a thin strip, about half a text line tall.
    Grid->horizontalHeader()->setFixedHeight(Grid->fontMetrics().height() / 2 + 6);
    QStringList zeiten;
    for (int r = 1; r <= Zeilen; ++r)
        zeiten << zeit(r);
    Grid->setVerticalHeaderLabels(zeiten);
    auto* kopf = Grid->verticalHeader();
    kopf->setFixedWidth(Zeitspalte);
    kopf->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Zeilen behalten ihre Höhe; das Raster rollt senkrecht
    kopf->setSectionResizeMode(QHeaderView::Fixed);
    kopf->setDefaultSectionSize(Grid->fontMetrics().height() + 10);
    // Every cell gets an item here, so Zelle_setzen can call setText without a null check.
    for (int r = 0; r < Zeilen; ++r)
        for (int c = 0; c < Spalten; ++c)
            Grid->setItem(r, c, new QTableWidgetItem);
    // Resize events of the viewport reach eventFilter, which spreads the six columns over the new
    // width.
    Grid->viewport()->installEventFilter(this);
    aussen->addWidget(Grid, 1);

    auto* unten = new QHBoxLayout;
    auto* pfeile = new QVBoxLayout;
    auto* pfeilreihe = new QHBoxLayout;
    // The lambda captures pfeilreihe by reference and adds each arrow button to that row.
    auto pfeil = [&](QToolButton*& knopf, const QString& name, Qt::ArrowType richtung, const QString& text) {
        knopf = new QToolButton(this);
        knopf->setObjectName(name);
        knopf->setArrowType(richtung);
        knopf->setAccessibleName(text);
        knopf->setToolTip(text);
        knopf->setFixedSize(48, 32);
        knopf->setFocusPolicy(Qt::StrongFocus);
        pfeilreihe->addWidget(knopf);
    };
    pfeil(ArrowLeft, QStringLiteral("ArrowLeft"), Qt::LeftArrow, QStringLiteral("Vortag"));
    pfeil(ArrowRight, QStringLiteral("ArrowRight"), Qt::RightArrow, QStringLiteral("Folgetag"));
    pfeile->addLayout(pfeilreihe);
    Label1 = Etikett(this, QStringLiteral("Label1"), QStringLiteral("Vortag | Folgetag"));
    pfeile->addWidget(Label1, 0, Qt::AlignHCenter);
    unten->addLayout(pfeile);
    unten->addStretch(1);
    OKBt = Knopf(this, QStringLiteral("OKBt"), QStringLiteral("Speichern"));
    OKBt->setDefault(true);
    BtHilfe = Knopf(this, QStringLiteral("BtHilfe"), QStringLiteral("&Hilfe"));
    EndeBt = Knopf(this, QStringLiteral("EndeBt"), QStringLiteral("&Schließen"));
    unten->addWidget(OKBt, 0, Qt::AlignBottom);
    unten->addWidget(BtHilfe, 0, Qt::AlignBottom);
    unten->addWidget(EndeBt, 0, Qt::AlignBottom);
    aussen->addLayout(unten);

    connect(ArrowLeft, &QToolButton::clicked, this, &TKalTagF::ArrowLeftClick);
    connect(ArrowRight, &QToolButton::clicked, this, &TKalTagF::ArrowRightClick);
    connect(OKBt, &QPushButton::clicked, this, &TKalTagF::OKBtClick);
    connect(BtHilfe, &QPushButton::clicked, this, &TKalTagF::BtHilfeClick);
    connect(EndeBt, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(Grid, ArrowLeft);
    setTabOrder(ArrowLeft, ArrowRight);
    setTabOrder(ArrowRight, OKBt);
    setTabOrder(OKBt, BtHilfe);
    setTabOrder(BtHilfe, EndeBt);

    // Groß genug für alle sechs Spalten, aber nie größer als der Bildschirm
    QSize groesse(1120, 740);
    if (const QScreen* s = QGuiApplication::primaryScreen())
        groesse = groesse.boundedTo(s->availableGeometry().size() - QSize(40, 60));
    resize(groesse);
}

QString TKalTagF::Zelle(int spalte, int zeile) const
{
    // Page coordinates are 1-based and the table is 0-based; an item outside the table gives an
    // empty string.
    const QTableWidgetItem* z = Grid->item(zeile - 1, spalte - 1);
    return z ? z->text() : QString();
}

void TKalTagF::Zelle_setzen(int spalte, int zeile, const QString& text) { Grid->item(zeile - 1, spalte - 1)->setText(text); }

void TKalTagF::FormActivate()
{
    // Erst die Marke: hat ein anderer Platz oder ein anderes Fenster den Kalender, wird hier
    // nichts geöffnet und nichts geschrieben (Hinweis zeigt Kal_Sperren).
    gesperrt_ = Kal_Sperren();
    // Without the mark, saving is turned off and the dialog is rejected through the event loop,
    // once FormActivate has returned.
    if (!gesperrt_) {
        Speichern_sperren();
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    // If kal.dat cannot be opened, the page is still shown, empty and without colours, but it
    // cannot be saved.
    datei_offen_ = Kal_Open_RW();
    if (!datei_offen_)
        Speichern_sperren();
    Seite_zeigen();
    // Runs after Seite_zeigen, so the editor opens on a cell that already holds the loaded text.
    Bearbeiten_beginnen();
}

void TKalTagF::FormClose()
{
    // Nichts wird gespeichert
    if (datei_offen_)
        Kal_Close();
    // The flags are reset so that a second FormClose neither closes the file nor releases the mark
    // again.
    datei_offen_ = false;
    if (gesperrt_)
        Kal_Entsperren();
    gesperrt_ = false;
}

void TKalTagF::Speichern_sperren()
{
    // No code shown here clears this flag, so once set it holds until the window is destroyed.
    speichern_aus_ = true;
    OKBt->setEnabled(false);
}

void TKalTagF::Raster_einrichten()
{
    Grid->setColumnCount(Spalten);
    Grid->setRowCount(Zeilen);
    Spalten_einrichten();
}

void TKalTagF::Spalten_einrichten()
{
    // Die sechs Spalten teilen sich die Breite neben der Zeitspalte, jede 5 Pixel schmaler
    const int anteil = Grid->viewport()->width() / Spalten;
    // Example: a viewport of 900 pixels gives 150 per column and a width of 145. A 150-pixel
    // viewport would give 20, which is raised to the minimum of 40.
    const int breite = std::max(40, anteil - 5);
    for (int c = 0; c < Spalten; ++c)
        Grid->setColumnWidth(c, breite);
}

bool TKalTagF::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Runs on each resize of the viewport, so the column widths follow the window.
    if (objekt == Grid->viewport() && ereignis->type() == QEvent::Resize)
        Spalten_einrichten();
    return Fenster::eventFilter(objekt, ereignis);
}

void TKalTagF::Seite_zeigen()
{
    // The title is set before validation, so the warning about an invalid date appears with that
    // date in the title.
    QString titel = A_Wochentag(Datum) + QLatin1Char(' ') + A_Datum_zu_Text(Datum);
    setWindowTitle(titel);
    if (!Kal_Datum_erlaubt(Datum)) {
        A_Warnung(QStringLiteral("Seite ungültig. Achten Sie auf das Datum!") + CR
                  + QStringLiteral("Tage vor dem 1.1.2001 und nach dem 31.12.2199 sind nicht erlaubt."));
        // bleibt aus, bis das Fenster zu ist, auch nach dem Zurückblättern
        Speichern_sperren();
        return;
    }
    Raster_einrichten();
    bool vorhanden = false;
    if (datei_offen_) {
        // The template is chosen by weekday, e.g. a Tuesday maps to 20010102. For a non-date,
        // Kal_Schablonendatum gives 0, the search fails and schablone_ is empty, so no colours are
        // drawn.
        Kal_Schablone_finden(Kal_Schablonendatum(Datum), schablone_);
        bool lesefehler = false;
        // When the date has no page, seite_ comes back empty, so the grid loses the previous day's
        // text.
        vorhanden = Kal_Seite_finden(Datum, seite_, &lesefehler);
        // Nach einem Lesefehler könnte Speichern eine unlesbare Seite mit einer leeren überschreiben
        if (lesefehler)
            Speichern_sperren();
    } else {
        Kal_Seite_leeren(schablone_);
        Kal_Seite_leeren(seite_);
    }
    if (vorhanden)
        titel += QStringLiteral(" •");
    if (Kal_ist_Schablone(Datum))
        titel += QStringLiteral("   Die Woche vom ") + A_Datum_zu_Text(Kal_Schablone_Erste) + QStringLiteral(" bis zum ")
            + A_Datum_zu_Text(Kal_Schablone_Letzte) + QStringLiteral(" dient der Eingabe der Farbmarkierungen.");
    setWindowTitle(titel);
    for (int r = 1; r <= Zeilen; ++r)
        for (int c = 1; c <= Spalten; ++c)
            Zelle_setzen(c, r, seite_.Zelle[r - 1][c - 1].text());
    // Repaints every cell, because the template and with it the colours may have changed.
    Grid->viewport()->update();
}

void TKalTagF::GridDrawCell(QPainter* maler, const QRect& rechteck, int spalte, int zeile) const
{
    if (spalte < 1 || spalte > Spalten || zeile < 1 || zeile > Zeilen)
        return;
    // The template cell's text must match a colour word exactly; any other text, including empty,
    // yields an invalid colour, and the cell keeps its normal look.
    const QColor farbe = Kal_Farbe(schablone_.Zelle[zeile - 1][spalte - 1].text());
    if (!farbe.isValid())
        return;
    maler->save();
    // An empty cell is filled completely. A cell with text gets two nested one-pixel frames
    // instead, so the text stays readable.
    if (Zelle(spalte, zeile).isEmpty()) {
        maler->fillRect(rechteck, farbe);
    } else {
        // Zwei Pixel Rahmen, innen bleibt der Text lesbar
        const int l = rechteck.left(), t = rechteck.top(), r = rechteck.right(), b = rechteck.bottom();
        // Outer frame from l+1 to r-1 and t to b-1; the inner one lies one pixel further in on
        // every side.
        umriss(maler, l + 1, t, r - 1, b - 1, farbe);
        umriss(maler, l + 2, t + 1, r - 2, b - 2, farbe);
    }
    maler->restore();
}

void TKalTagF::Bearbeiten_beenden(bool uebernehmen)
{
    // Nur ein offener Editor; ein geschlossener ist versteckt und wartet bloß auf sein Löschen
    QWidget* e = maler_->editor();
    if (!e || e->isHidden())
        return;
    // Saving commits the typed text into the item; navigating drops it.
    if (uebernehmen)
        maler_->uebernehmen(e);
    else
        maler_->schliessen(e);
}

void TKalTagF::Bearbeiten_beginnen()
{
    if (!Grid->currentIndex().isValid())
        Grid->setCurrentCell(0, 0);
    const QWidget* e = maler_->editor();
    // Opens an editor only when none is visible, so there is never a second open editor.
    if (!e || e->isHidden())
        Grid->edit(Grid->currentIndex());
}

void TKalTagF::OKBtClick()
{
    // Also covers a missing mark and an invalid date, since both turn saving off.
    if (speichern_aus_ || !datei_offen_)
        return;
    // The open editor must be committed first, otherwise its text would not yet be in the table
    // item that Zelle reads.
    Bearbeiten_beenden(true);
    for (int r = 1; r <= Zeilen; ++r)
        for (int c = 1; c <= Spalten; ++c) {
            const QString text = Zelle(c, r).trimmed();
            bool gekuerzt = false;
            // Limits each cell to 35 bytes of UTF-8, cut at a character boundary; e.g. 40 ASCII
            // characters become the first 35.
            const QString eintrag = Kal_Zelle_kuerzen(text, &gekuerzt);
            if (gekuerzt) {
                A_Warnung(QStringLiteral("Eintrag ") + text + QStringLiteral(" länger als Eintragsfeld;") + CR
                          + QStringLiteral("wird abgeschnitten zu: ") + eintrag);
                // Das Raster zeigt, was gespeichert ist
                Zelle_setzen(c, r, eintrag);
            }
            seite_.Zelle[r - 1][c - 1] = eintrag;
        }
    // Sets the date because seite_ was emptied, and so has Datum 0, when no page existed yet.
    seite_.Datum = Datum;
    // Overwrites the page with this date, or inserts it in date order. The seventh column of
    // seite_ keeps the value it was loaded with.
    Kal_Seite_speichern(seite_);
}

void TKalTagF::ArrowLeftClick()
{
    // Edits not yet saved are lost when moving on, because Seite_zeigen reloads the grid from the
    // file.
    Bearbeiten_beenden(false);
    A_Voriger_Tag(Datum);
    Seite_zeigen();
    Bearbeiten_beginnen();
}

void TKalTagF::ArrowRightClick()
{
    Bearbeiten_beenden(false);
    A_Naechster_Tag(Datum);
    Seite_zeigen();
    Bearbeiten_beginnen();
}

void TKalTagF::BtHilfeClick() { Hilfe_zeigen(QStringLiteral("kalender.htm")); }
