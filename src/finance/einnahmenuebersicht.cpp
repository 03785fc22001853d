/*
 * Builds and runs the income overview window. A header row holds month, quarter and year fields
 * with arrow buttons and a storno filter. Below it sit a read-only table filled from
 * Einnahmen_Zeilen, sum fields for one rate, and a bottom row for name search, list printing, the
 * tax listing and new entries. Every filter change ends in Grid_fuellen, which reloads all rows
 * into Raster. The flag stumm_ suppresses reloads while the code writes the fields itself, so one
 * user action gives one reload. FormActivate sets the title from Satzauswahl, sets the current
 * year, sizes the columns and does the first fill.
 */
#include "finance/einnahmenuebersicht.h"
#include "finance/finanzfelder.h"
#include "common/bausteine.h"
#include "common/betraege.h"
#include "common/datum.h"
#include "common/eingabefelder.h"
#include "common/meldungen.h"
#include "common/oberflaeche.h"
#include "common/texte.h"
#include "finance/einnahmefenster.h"
#include "finance/einnahmen.h"
#include "finance/pfeile.h"
#include "finance/rastermodell.h"
#include "finance/steuerbetraege.h"
#include "printing/druck.h"
#include "storage/einstellungen.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// Feste Spaltenbreiten; Spalte 9 ("Leistungen") bekommt den Rest
constexpr int Breiten[] = {250, 120, 40, 70, 55, 18, 65, 70, 30, 0, 25, 38};

// Makes one read-only, right-aligned sum field at most 110 px wide; it is used for the netto, MwSt
// and brutto sums.
QLineEdit* anzeige(QWidget* eltern, const char* name)
{
    auto* e = Eingabefeld(eltern, QString::fromLatin1(name), 0);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(110);
    return e;
}
} // namespace

TEinnUebersF::TEinnUebersF(QWidget* eltern) : Fenster(eltern)
{
    setObjectName(QStringLiteral("EinnUebersF"));
    setWindowTitle(QStringLiteral("Einnahmen-Übersicht"));
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(20, 20, 20, 20);

    // Zeitraum und Storno-Filter
    auto* kopf = new QHBoxLayout;
    EMonat = Eingabefeld(this, QStringLiteral("EMonat"), 2);
    EMonat->setMaximumWidth(40);
    UpDown1 = new Pfeile(this, QStringLiteral("UpDown1"), QStringLiteral("nächster Monat"), QStringLiteral("voriger Monat"));
    EJahr = Eingabefeld(this, QStringLiteral("EJahr"), 4);
    EJahr->setMaximumWidth(56);
    UpDown3 = new Pfeile(this, QStringLiteral("UpDown3"), QStringLiteral("nächstes Jahr"), QStringLiteral("voriges Jahr"));
    EQuartal = Eingabefeld(this, QStringLiteral("EQuartal"), 1);
    EQuartal->setMaximumWidth(32);
    UpDown2 = new Pfeile(this, QStringLiteral("UpDown2"), QStringLiteral("nächstes Quartal"), QStringLiteral("voriges Quartal"));
    CHStorniert = Haken(this, QStringLiteral("CHStorniert"), QStringLiteral("Nur stornierte"));
    kopf->addWidget(Beschriftung(this, QStringLiteral("Monat/Jahr"), EMonat));
    kopf->addWidget(EMonat);
    kopf->addWidget(UpDown1);
    auto* lJahr = Beschriftung(this, QStringLiteral("/"), EJahr);
    lJahr->setAccessibleName(QStringLiteral("Jahr"));
    EJahr->setAccessibleName(QStringLiteral("Jahr"));
    kopf->addWidget(lJahr);
    kopf->addWidget(EJahr);
    kopf->addWidget(UpDown3);
    kopf->addSpacing(20);
    kopf->addWidget(Beschriftung(this, QStringLiteral("Quartal"), EQuartal));
    kopf->addWidget(EQuartal);
    kopf->addWidget(UpDown2);
    kopf->addSpacing(20);
    kopf->addWidget(CHStorniert);
    kopf->addStretch(1);
    aussen->addLayout(kopf);

    // Raster keeps each row as a text list in Einnahmespalte order; the listed columns are shown
    // right-aligned.
    Raster = new Rastermodell(Einnahmen_Titel(), this);
    Raster->rechtsbuendig_setzen({Einnahmespalte::Kind, Einnahmespalte::EUR, Einnahmespalte::Prozent,
                                  Einnahmespalte::Anz, Einnahmespalte::ix});
    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setModel(Raster);
    Grid->setToolTip(QStringLiteral("Doppelklick auf Listen-Eintrag öffnet Einnahme-Menue"));
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Single cells are selected until a search hit switches to whole rows in BtSuchenClick;
    // BtRestartClick switches back.
    Grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    Grid->setWordWrap(false);
    Grid->verticalHeader()->hide();
    // Feste Zeilenhöhe: bei Zehntausenden Zeilen wird nichts vermessen
    Grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The row height follows the font: font height plus 6 pixels.
    Grid->verticalHeader()->setDefaultSectionSize(Grid->fontMetrics().height() + 6);
    // Columns are never resized by the header; their widths come only from Spalten_setzen, on
    // activation and on every resize.
    Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grid->horizontalHeader()->setMinimumSectionSize(10);
    Grid->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    Grid->setMinimumSize(900, 380);
    aussen->addWidget(Grid, 1);

    // Summen
    auto* summen = new QHBoxLayout;
    BtSumme19 = Knopf(this, QStringLiteral("BtSumme19"), QStringLiteral("19%"));
    BtSumme7 = Knopf(this, QStringLiteral("BtSumme7"), QStringLiteral("7%"));
    BtSumme0 = Knopf(this, QStringLiteral("BtSumme0"), QStringLiteral("0%"));
    // The accessible names read "Summe 19%" and so on, because the button text alone is just the
    // rate.
    for (QPushButton* b : {BtSumme19, BtSumme7, BtSumme0}) {
        b->setAccessibleName(QStringLiteral("Summe ") + b->text());
        summen->addWidget(b);
    }
    summen->addSpacing(16);
    ESummeNetto = anzeige(this, "ESummeNetto");
    ESummeMwSt = anzeige(this, "ESummeMwSt");
    ESummeBrutto = anzeige(this, "ESummeBrutto");
    LMwStSatz = Etikett(this, QStringLiteral("LMwStSatz"));
    LMwStSatz->setMinimumWidth(36);
    summen->addWidget(Beschriftung(this, QStringLiteral("Summe netto"), ESummeNetto));
    summen->addWidget(ESummeNetto);
    summen->addWidget(Beschriftung(this, QStringLiteral("Summe MwSt."), ESummeMwSt));
    summen->addWidget(ESummeMwSt);
    summen->addWidget(Beschriftung(this, QStringLiteral("Summe brutto"), ESummeBrutto));
    summen->addWidget(ESummeBrutto);
    summen->addWidget(LMwStSatz);
    summen->addStretch(1);
    aussen->addLayout(summen);

    // Suche, Druck, neue Einnahme, Hilfe, Ende
    auto* unten = new QHBoxLayout;
    ESuchen = Eingabefeld(this, QStringLiteral("ESuchen"), 80);
    ESuchen->setMaximumWidth(200);
    BtSuchen = Knopf(this, QStringLiteral("BtSuchen"), QStringLiteral("Suchen"));
    BtSuchen->setToolTip(QStringLiteral("Suchen oder Weitersuchen"));
    BtRestart = Knopf(this, QStringLiteral("BtRestart"), QStringLiteral("Neu"));
    BtRestart->setToolTip(QStringLiteral("Neue Suche"));
    BtRestart->setAccessibleName(QStringLiteral("Neue Suche"));
    BtTabelle = Knopf(this, QStringLiteral("BtTabelle"), QStringLiteral("Tab"));
    BtTabelle->setAccessibleName(QStringLiteral("Liste drucken"));
    DruckBt = Knopf(this, QStringLiteral("DruckBt"), QStringLiteral("MH-Steuererklärung"));
    Label8 = Etikett(this, QStringLiteral("Label8"), QStringLiteral("Einzelbeträge+Summe (brutto/netto)"));
    BtNeu = Knopf(this, QStringLiteral("BtNeu"), QStringLiteral("Neue Einnahme"));
    BtHilfe = Knopf(this, QStringLiteral("BtHilfe"), QStringLiteral("&Hilfe"));
    EndeBt = Knopf(this, QStringLiteral("EndeBt"), QStringLiteral("Ende"));
    unten->addWidget(Beschriftung(this, QStringLiteral("Name suchen"), ESuchen));
    unten->addWidget(ESuchen);
    unten->addWidget(BtSuchen);
    unten->addWidget(BtRestart);
    unten->addSpacing(20);
    unten->addWidget(BtTabelle);
    unten->addSpacing(20);
    auto* druck = new QVBoxLayout;
    druck->addWidget(DruckBt);
    druck->addWidget(Label8);
    unten->addLayout(druck);
    unten->addStretch(1);
    unten->addWidget(BtNeu);
    unten->addWidget(BtHilfe);
    unten->addWidget(EndeBt);
    aussen->addLayout(unten);

    // Each text change of month, quarter or year reloads the list unless stumm_ is set, so any
    // setText by the program must be wrapped in stumm_.
    connect(EMonat, &QLineEdit::textChanged, this, &TEinnUebersF::EMonatChange);
    connect(EQuartal, &QLineEdit::textChanged, this, &TEinnUebersF::EQuartalChange);
    connect(EJahr, &QLineEdit::textChanged, this, &TEinnUebersF::EJahrChange);
    connect(CHStorniert, &QCheckBox::clicked, this, &TEinnUebersF::CHStorniertClick);
    connect(UpDown1, &Pfeile::geklickt, this, &TEinnUebersF::UpDown1Click);
    connect(UpDown2, &Pfeile::geklickt, this, &TEinnUebersF::UpDown2Click);
    connect(UpDown3, &Pfeile::geklickt, this, &TEinnUebersF::UpDown3Click);
    connect(BtSumme19, &QPushButton::clicked, this, &TEinnUebersF::BtSumme19Click);
    connect(BtSumme7, &QPushButton::clicked, this, &TEinnUebersF::BtSumme7Click);
    connect(BtSumme0, &QPushButton::clicked, this, &TEinnUebersF::BtSumme0Click);
    connect(BtSuchen, &QPushButton::clicked, this, &TEinnUebersF::BtSuchenClick);
    // Return in the search field acts like the search button and continues after the last hit.
    connect(ESuchen, &QLineEdit::returnPressed, this, &TEinnUebersF::BtSuchenClick);
    connect(BtRestart, &QPushButton::clicked, this, &TEinnUebersF::BtRestartClick);
    connect(BtTabelle, &QPushButton::clicked, this, &TEinnUebersF::BtTabelleClick);
    connect(DruckBt, &QPushButton::clicked, this, &TEinnUebersF::DruckBtClick);
    connect(BtNeu, &QPushButton::clicked, this, &TEinnUebersF::BtNeuClick);
    connect(Grid, &QTableView::doubleClicked, this, &TEinnUebersF::GridDblClick);
    connect(BtHilfe, &QPushButton::clicked, this, &TEinnUebersF::BtHilfeClick);
    // The end button closes the dialog through reject.
    connect(EndeBt, &QPushButton::clicked, this, &QDialog::reject);
    resize(1260, 720);
}

void TEinnUebersF::FormActivate()
{
    QString titel = QStringLiteral("Einnahmen-Übersicht");
    // With open invoices or all rates there is no single rate to give a new income, so the new
    // button is hidden; BtNeuClick also refuses these negative values.
    if (Satzauswahl == Einnahmen_Offene) {
        titel += QStringLiteral(" (Offene Rechnungen)");
        BtNeu->hide();
    } else if (Satzauswahl == Einnahmen_Alle) {
        titel += QStringLiteral(" (gesamt)");
        BtNeu->hide();
    } else {
        titel += QLatin1Char(' ') + QString::number(Satzauswahl) + QLatin1Char('%');
    }
    setWindowTitle(titel);
    // The year is written silently so EJahrChange does not fill here; the one fill follows after
    // the columns are sized.
    stumm_ = true;
    EJahr->setText(QString::number(Aktuelles_Jahr));
    stumm_ = false;
    Spalten_setzen();
    Grid_fuellen();
}

void TEinnUebersF::Grid_fuellen()
{
    // Any reload restarts the name search at row 1, because row numbers from the old list no
    // longer hold.
    such_start_ = 1;
    ESuchen->setFocus();
    A_Sanduhr_an();
    // Month and quarter are passed as shown; each change handler clears the other field, so a user
    // edit leaves at most one of them filled.
    Einnahmen_Liste l = Einnahmen_Zeilen(Zeitraumfilter(EMonat->text(), EQuartal->text(), EJahr->text()), Satzauswahl,
                                         CHStorniert->isChecked(), Leistungen_Vorsilbe());
    Raster->zeilen_setzen(std::move(l.zeilen));
    A_Sanduhr_aus();
    // Rows come in index order, so in the current year the view scrolls to the last rows; with
    // zero rows nothing scrolls.
    if (EJahr->text() == QString::number(Aktuelles_Jahr) && Raster->zeilenzahl() > 0)
        Grid->scrollToBottom();
    // A negative Satzauswahl means no single rate, so the tax listing button and its label stay
    // hidden; otherwise the button text names the year field and the rate.
    if (Satzauswahl < 0) {
        DruckBt->hide();
        Label8->hide();
    } else {
        DruckBt->setText(QStringLiteral("MH-Steuererkl. ") + EJahr->text() + QLatin1Char(' ')
                         + QString::number(Satzauswahl) + QLatin1Char('%'));
    }
}

void TEinnUebersF::EMonatChange()
{
    if (stumm_)
        return;
    // The quarter is cleared silently so EQuartalChange does not fill a second time; this handler
    // fills once below.
    stumm_ = true;
    EQuartal->clear(); // Monat und Quartal schließen einander aus
    stumm_ = false;
    Grid_fuellen();
}

void TEinnUebersF::EQuartalChange()
{
    if (stumm_)
        return;
    // Mirrors EMonatChange: the month is cleared silently, which keeps the reload count at one.
    stumm_ = true;
    EMonat->clear();
    stumm_ = false;
    Grid_fuellen();
}

void TEinnUebersF::EJahrChange()
{
    // Month or quarter is kept, so the list then shows that month or quarter in the new year.
    if (!stumm_)
        Grid_fuellen();
}

void TEinnUebersF::CHStorniertClick() { Grid_fuellen(); }

void TEinnUebersF::UpDown1Click(bool oben)
{
    // The month is stepped silently, then EMonatChange is called directly; it clears the quarter
    // and fills once, even if the month text did not change.
    stumm_ = true;
    finanzfelder::monat_schalten(EMonat, oben);
    stumm_ = false;
    EMonatChange();
}

void TEinnUebersF::UpDown2Click(bool oben)
{
    // Both fields are captured because the quarter step takes both fields and can change either of
    // them.
    const QString vorher = EQuartal->text() + QLatin1Char('/') + EJahr->text();
    stumm_ = true;
    if (oben)
        A_Quartal_vor(EQuartal, EJahr);
    else
        A_Quartal_zurueck(EQuartal, EJahr);
    stumm_ = false;
    // If neither quarter nor year changed, no reload happens.
    if (EQuartal->text() + QLatin1Char('/') + EJahr->text() != vorher)
        EQuartalChange(); // ein Neufüllen, auch wenn Quartal und Jahr wechseln
}

void TEinnUebersF::UpDown3Click(bool oben)
{
    // No stumm_ is set here: any text change these make to EJahr reaches EJahrChange through
    // textChanged and fills the grid there.
    if (oben)
        A_Plus(EJahr);
    else
        A_Minus(EJahr, -1);
}

void TEinnUebersF::Summe(int satz)
{
    Einnahmen_Summe s;
    // When the fields give no period, all sum fields and the rate label keep their previous
    // values.
    if (!Einnahmen_Summieren(EMonat->text(), EQuartal->text(), EJahr->text(), satz, s))
        return;
    // The sum depends only on the period fields and the given rate, not on Satzauswahl or the
    // storno box, so a 19% window can show the 7% sum.
    ESummeBrutto->setText(A_Betrag_Text(s.brutto));
    LMwStSatz->setText(QString::number(satz) + QLatin1Char('%'));
    ESummeNetto->setText(A_Betrag_Text(s.netto));
    ESummeMwSt->setText(A_Betrag_Text(s.mwst));
}

void TEinnUebersF::BtSumme19Click() { Summe(19); }
void TEinnUebersF::BtSumme7Click() { Summe(7); }
void TEinnUebersF::BtSumme0Click() { Summe(0); }

void TEinnUebersF::BtSuchenClick()
{
    // Nur die Namensspalte
    const int treffer = Raster->suchen(ESuchen->text(), such_start_ - 1, Einnahmespalte::Name + 1);
    // such_start_ counts rows from 1, and suchen gets it minus 1 as the first row to check. With
    // no further hit a tone sounds and the next search starts again at row 1.
    if (treffer < 0) {
        A_Ton();
        such_start_ = 1;
        return;
    }
    // The hit is shown as a whole selected row at the top of the view.
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    const QModelIndex i = Raster->index(treffer, 0);
    Grid->setCurrentIndex(i);
    Grid->selectRow(treffer);
    Grid->scrollTo(i, QAbstractItemView::PositionAtTop);
    // The next search starts after the hit. For example, a hit at row 4 (0-based) gives
    // such_start_ 6, and the next call passes 5.
    such_start_ = treffer + 2;
}

void TEinnUebersF::BtRestartClick()
{
    // Back to cell selection; the reload also resets such_start_ to 1.
    Grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    Grid_fuellen();
}

void TEinnUebersF::BtTabelleClick()
{
    // Formats one row into a line. The name goes through A_Leerzeichen_anhaengen with width 81,
    // with a storno marker in front when BezDatum holds StornoText. Place (cut to 22), date,
    // amount and invoice number follow with widths 22, 11, 9 and 9. The line ends with the first
    // 20 characters of the services or a storno tail. It returns whether the write succeeded.
    auto zeile = [this](const QStringList& z) {
        const bool storno = z.value(Einnahmespalte::BezDatum) == StornoText;
        QString t = A_Leerzeichen_anhaengen((storno ? QStringLiteral(">>> STORNO <<<  ") : QString()) + z.value(0), 81);
        t += A_Leerzeichen_anhaengen(z.value(Einnahmespalte::PLZOrt).left(22), 22);
        t += A_Leerzeichen_anhaengen(z.value(Einnahmespalte::Datum), 11);
        t += A_Leerzeichen_anhaengen(z.value(Einnahmespalte::EUR), 9);
        t += A_Leerzeichen_anhaengen(z.value(Einnahmespalte::ReNr), 9);
        t += storno ? QStringLiteral("STORNO <<<") : z.value(Einnahmespalte::Leistungen).left(20);
        return A_Liste_schreiben(t);
    };
    if (!A_Liste_oeffnen())
        return;
    // The header line goes through the same formatter and is followed by an empty line; the first
    // failed write ends the loop.
    bool ok = zeile(Raster->titel()) && A_Liste_schreiben(QString());
    for (int r = 0; ok && r < Raster->zeilenzahl(); ++r) {
        QStringList z;
        for (int s = 0; s < Raster->spaltenzahl(); ++s)
            z << Raster->zelle(r, s);
        ok = zeile(z);
    }
    // The list is always closed, but it is printed only when every line was written.
    A_Liste_schliessen();
    if (ok)
        A_Liste_drucken(QStringLiteral("Einnahmen ") + EJahr->text() + QLatin1Char(' ') + QString::number(Satzauswahl)
                        + QLatin1Char('%'));
}

void TEinnUebersF::DruckBtClick()
{
    if (Satzauswahl < 0)
        return; // nur für einen einzelnen Satz
    // Hands over the month and year fields, an empty third argument, the rate and the filled model
    // Raster.
    Steuerbetraege(EMonat->text(), EJahr->text(), {}, Satzauswahl, Buch::Einnahmen, *Raster);
}

void TEinnUebersF::BtNeuClick()
{
    if (Satzauswahl < 0)
        return;
    {
        TEinnahmeF f(this);
        f.Neu = true;
        f.Satz = Satzauswahl;
        Dienste().fenster_zeigen(&f);
    }
    Grid_fuellen();
}

void TEinnUebersF::GridDblClick()
{
    // Jede Zeile mit Eintragsnummer öffnet sich (auch ein Eintrag ohne Überschrift und ohne
    // Leistungen, dessen Leistungsspalte leer ist: sonst wäre er nie mehr erreichbar)
    const int zeile = Grid->currentIndex().row();
    const QString ix = Raster->zelle(zeile, Einnahmespalte::ix);
    // Without a current cell the row is -1; rows with an empty ix text open nothing.
    if (zeile < 0 || ix.isEmpty())
        return;
    int index = -1;
    {
        TEinnahmeF f(this);
        f.Neu = false;
        f.Index = ix.toInt();
        f.Satz = Satzauswahl;
        Dienste().fenster_zeigen(&f);
        // f.Index is read back before the window is destroyed; the list is reloaded unless the
        // window left it at -1.
        index = f.Index;
    }
    if (index != -1)
        Grid_fuellen();
}

void TEinnUebersF::BtHilfeClick() { Hilfe_zeigen(QStringLiteral("einnahmen_ausgaben.htm#ein")); }

void TEinnUebersF::resizeEvent(QResizeEvent* ereignis)
{
    Fenster::resizeEvent(ereignis);
    // The services column takes the leftover width, so it must be recomputed on every resize.
    Spalten_setzen();
}

void TEinnUebersF::Spalten_setzen()
{
    // Die vorgegebenen Breiten gelten mindestens; reicht eine für ihren Titel oder einen
    // typischen Inhalt in der Schrift dieses Systems nicht, wird sie so breit wie nötig.
    static const QStringList muster{{}, {}, QStringLiteral("9999"), QStringLiteral("28.12.2025"),
                                    QStringLiteral("99999,99"), QStringLiteral("19"), QStringLiteral("2519-999"),
                                    QStringLiteral("#Storno#"), QStringLiteral("99"), {}, QStringLiteral("99999"),
                                    QStringLiteral("#")};
    // muster holds one sample text per column in Einnahmespalte order. The entries for Name,
    // PLZOrt and Leistungen are empty, so those columns depend only on their title and default
    // width.
    const QFontMetrics zelle(Grid->font());
    const QFontMetrics kopf(Grid->horizontalHeader()->font());
    int andere = 0;
    for (int s = 0; s < Einnahmespalte::Anzahl; ++s)
        if (s != Einnahmespalte::Leistungen) {
            // The needed width is the larger of title plus 14 and sample plus 12 pixels. For
            // example, a 30 px title and a 50 px sample give max(44, 62) = 62, and the column gets
            // max(Breiten[s], 62).
            const int noetig = std::max(kopf.horizontalAdvance(Raster->titel().value(s)) + 14,
                                        zelle.horizontalAdvance(muster.value(s)) + 12);
            const int breite = std::max(Breiten[s], noetig);
            Grid->setColumnWidth(s, breite);
            andere += breite;
        }
    // The services column gets what the others leave, minus 25 pixels, and never less than 60. At
    // default widths the others sum to 781, so a 1100 px grid gives it 294.
    Grid->setColumnWidth(Einnahmespalte::Leistungen, std::max(60, Grid->width() - andere - 25));
}
