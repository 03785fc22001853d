/*
 * Builds and runs the expense overview: a period and rubric header, a read-only table backed by
 * Rastermodell, sum buttons per tax rate, a text search and buttons for a new entry, the tax
 * statement, help and closing. The caller sets Satzauswahl before FormActivate. Every reload goes
 * through Grid_fuellen, which fills the table from Ausgaben_Zeilen using the month, quarter and
 * year fields, that rate and a rubric. The stumm_ flag blocks reloads while the code itself writes
 * into the period fields, so one user action causes one reload. Opening an entry runs the entry
 * dialog and reloads after it returns.
 */
#include "finance/ausgabenuebersicht.h"
#include "finance/finanzfelder.h"
#include "common/bausteine.h"
#include "common/betraege.h"
#include "common/datum.h"
#include "common/eingabefelder.h"
#include "common/extern.h"
#include "common/meldungen.h"
#include "common/oberflaeche.h"
#include "common/texte.h"
#include "finance/ausgaben.h"
#include "finance/ausgabenfenster.h"
#include "finance/pfeile.h"
#include "finance/rastermodell.h"
#include "finance/rubriken.h"
#include "finance/steuerbetraege.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// Feste Spaltenbreiten; Spalte 2 ("Beschreibung") bekommt den Rest
constexpr int Breiten[] = {190, 230, 0, 60, 20, 60, 50, 72, 220, 25, 38};

// Creates a read-only, right-aligned field of at most 110 pixels for the sums row.
QLineEdit* anzeige(QWidget* eltern, const char* name)
{
    auto* e = Eingabefeld(eltern, QString::fromLatin1(name), 0);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(110);
    return e;
}
} // namespace

TAusgabenUebersF::TAusgabenUebersF(QWidget* eltern) : Fenster(eltern)
{
    setObjectName(QStringLiteral("AusgabenUebersF"));
    setWindowTitle(QStringLiteral("Ausgaben-Übersicht"));
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(20, 20, 20, 20);

    // Zeitraum und Rubrik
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
    Combo = new QComboBox(this);
    Combo->setObjectName(QStringLiteral("Combo"));
    Combo->setMinimumWidth(260);
    Combo->setMaxVisibleItems(14);
    kopf->addWidget(Beschriftung(this, QStringLiteral("Monat/Jahr"), EMonat));
    kopf->addWidget(EMonat);
    kopf->addWidget(UpDown1);
    // The visible label is just a slash, so label and field get the accessible name "Jahr".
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
    kopf->addWidget(Beschriftung(this, QStringLiteral("Ausgabenrubrik"), Combo));
    kopf->addWidget(Combo);
    kopf->addStretch(1);
    aussen->addLayout(kopf);

    // The model takes the column titles; the numeric columns and the index column are
    // right-aligned.
    Raster = new Rastermodell(Ausgaben_Titel(), this);
    Raster->rechtsbuendig_setzen({Ausgabenspalte::EUR, Ausgabenspalte::Prozent, Ausgabenspalte::Netto,
                                  Ausgabenspalte::MwSt, Ausgabenspalte::ix});
    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setModel(Raster);
    Grid->setToolTip(QStringLiteral("Doppelklick auf Listen-Eintrag öffnet Ausgaben-Menue"));
    // Cells cannot be edited; a double click opens the entry dialog through GridDblClick.
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setWordWrap(false);
    Grid->verticalHeader()->hide();
    // Feste Zeilenhöhe: bei Zehntausenden Zeilen wird nichts vermessen
    Grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Row height is the font height plus 6 pixels.
    Grid->verticalHeader()->setDefaultSectionSize(Grid->fontMetrics().height() + 6);
    // Column widths are fixed here and computed by Spalten_setzen on activation and on every
    // resize.
    Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grid->horizontalHeader()->setMinimumSectionSize(10);
    Grid->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    Grid->setMinimumSize(900, 380);
    aussen->addWidget(Grid, 1);

    // Summen
    auto* summen = new QHBoxLayout;
    // Despite its name, this button sums rate 19 (BtSumme23Click calls Summe(19)).
    BtSumme23 = Knopf(this, QStringLiteral("BtSumme23"), QStringLiteral("19%"));
    BtSumme7 = Knopf(this, QStringLiteral("BtSumme7"), QStringLiteral("7%"));
    BtSumme0 = Knopf(this, QStringLiteral("BtSumme0"), QStringLiteral("0%"));
    BtSummeMwSt = Knopf(this, QStringLiteral("BtSummeMwSt"), QStringLiteral("MwSt. (alle)"));
    // The visible texts are only percentages, so screen readers get "Summe 19%" and so on.
    for (QPushButton* b : {BtSumme23, BtSumme7, BtSumme0})
        b->setAccessibleName(QStringLiteral("Summe ") + b->text());
    summen->addWidget(BtSumme23);
    summen->addWidget(BtSumme7);
    summen->addWidget(BtSumme0);
    summen->addWidget(BtSummeMwSt);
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
    summen->addWidget(new QLabel(QStringLiteral("MwSt-Satz"), this));
    summen->addWidget(LMwStSatz);
    summen->addStretch(1);
    aussen->addLayout(summen);

    // Suche, Druck, neue Ausgabe, Hilfe, Ende
    auto* unten = new QHBoxLayout;
    ESuchen = Eingabefeld(this, QStringLiteral("ESuchen"), 80);
    ESuchen->setMaximumWidth(200);
    BtSuchen = Knopf(this, QStringLiteral("BtSuchen"), QStringLiteral("Suchen"));
    BtSuchen->setToolTip(QStringLiteral("Suchen oder Weitersuchen"));
    BtRestart = Knopf(this, QStringLiteral("BtRestart"), QStringLiteral("Neu"));
    BtRestart->setToolTip(QStringLiteral("Neue Suche"));
    BtRestart->setAccessibleName(QStringLiteral("Neue Suche"));
    DruckBt = Knopf(this, QStringLiteral("DruckBt"), QStringLiteral("Euro-Beträge Steuererklärung"));
    BtNeu = Knopf(this, QStringLiteral("BtNeu"), QStringLiteral("Neue Ausgabe"));
    BtHilfe = Knopf(this, QStringLiteral("BtHilfe"), QStringLiteral("&Hilfe"));
    EndeBt = Knopf(this, QStringLiteral("EndeBt"), QStringLiteral("Ende"));
    unten->addWidget(Beschriftung(this, QStringLiteral("Name/Posten suchen"), ESuchen));
    unten->addWidget(ESuchen);
    unten->addWidget(BtSuchen);
    unten->addWidget(BtRestart);
    unten->addSpacing(20);
    unten->addWidget(DruckBt);
    unten->addStretch(1);
    unten->addWidget(BtNeu);
    unten->addWidget(BtHilfe);
    unten->addWidget(EndeBt);
    aussen->addLayout(unten);

    connect(EMonat, &QLineEdit::textChanged, this, &TAusgabenUebersF::EMonatChange);
    connect(EQuartal, &QLineEdit::textChanged, this, &TAusgabenUebersF::EQuartalChange);
    connect(EJahr, &QLineEdit::textChanged, this, &TAusgabenUebersF::EJahrChange);
    // activated fires only on a choice by the user, so the setCurrentIndex calls in Grid_fuellen
    // and ComboSelect do not call ComboSelect again.
    connect(Combo, &QComboBox::activated, this, &TAusgabenUebersF::ComboSelect);
    connect(UpDown1, &Pfeile::geklickt, this, &TAusgabenUebersF::UpDown1Click);
    connect(UpDown2, &Pfeile::geklickt, this, &TAusgabenUebersF::UpDown2Click);
    connect(UpDown3, &Pfeile::geklickt, this, &TAusgabenUebersF::UpDown3Click);
    connect(BtSumme23, &QPushButton::clicked, this, &TAusgabenUebersF::BtSumme23Click);
    connect(BtSumme7, &QPushButton::clicked, this, &TAusgabenUebersF::BtSumme7Click);
    connect(BtSumme0, &QPushButton::clicked, this, &TAusgabenUebersF::BtSumme0Click);
    connect(BtSummeMwSt, &QPushButton::clicked, this, &TAusgabenUebersF::BtSummeMwStClick);
    connect(BtSuchen, &QPushButton::clicked, this, &TAusgabenUebersF::BtSuchenClick);
    // Return in the search field searches just like the button.
    connect(ESuchen, &QLineEdit::returnPressed, this, &TAusgabenUebersF::BtSuchenClick);
    connect(BtRestart, &QPushButton::clicked, this, &TAusgabenUebersF::BtRestartClick);
    connect(DruckBt, &QPushButton::clicked, this, &TAusgabenUebersF::DruckBtClick);
    connect(BtNeu, &QPushButton::clicked, this, &TAusgabenUebersF::BtNeuClick);
    connect(Grid, &QTableView::doubleClicked, this, &TAusgabenUebersF::GridDblClick);
    connect(BtHilfe, &QPushButton::clicked, this, &TAusgabenUebersF::BtHilfeClick);
    connect(EndeBt, &QPushButton::clicked, this, &QDialog::reject);
    resize(1240, 720);
}

void TAusgabenUebersF::FormActivate()
{
    // With -1 (all rates) the tax statement button is hidden, since DruckBtClick needs a single
    // rate.
    if (Satzauswahl == -1) {
        setWindowTitle(QStringLiteral("Ausgaben-Übersicht (alle)"));
        DruckBt->hide();
    } else {
        setWindowTitle(QStringLiteral("Ausgaben-Übersicht ") + QString::number(Satzauswahl) + QLatin1Char('%'));
        DruckBt->setText(QStringLiteral("Euro-Beträge Steuererklärung ") + QString::number(Satzauswahl) + QLatin1Char('%'));
    }
    // The year is set with stumm_ on so EJahrChange does not reload; the single reload follows
    // after the column widths are set.
    stumm_ = true;
    EJahr->setText(QString::number(Aktuelles_Jahr));
    stumm_ = false;
    Spalten_setzen();
    Grid_fuellen(0);
    // The rubric list is filled after the first load and starts with no selection.
    Combo->addItems(Rubriken_Liste());
    Combo->setCurrentIndex(-1);
    EMonat->setFocus();
}

void TAusgabenUebersF::Grid_fuellen(int rubrik)
{
    // Every reload restarts the search at row 1 and records the rubric filter that DruckBtClick
    // checks.
    such_start_ = 1;
    rubrik_ = rubrik;
    // Ohne Rubrikfilter zeigt die Auswahl auch keine Rubrik: Summen und Aufstellung
    // beziehen sich dann, wie das Raster, auf alle Rubriken
    if (rubrik < 1)
        Combo->setCurrentIndex(-1);
    ESuchen->setFocus();
    A_Sanduhr_an();
    Raster->zeilen_setzen(Ausgaben_Zeilen(Zeitraumfilter(EMonat->text(), EQuartal->text(), EJahr->text()), Satzauswahl,
                                          rubrik));
    A_Sanduhr_aus();
    // Rows come in index order, so for the current year the view jumps to the end, where the
    // entries added last are.
    if (EJahr->text() == QString::number(Aktuelles_Jahr) && Raster->zeilenzahl() > 0)
        Grid->scrollToBottom();
}

void TAusgabenUebersF::EMonatChange()
{
    if (stumm_)
        return;
    // The quarter is cleared with stumm_ on so EQuartalChange does not reload a second time; the
    // reload below also drops the rubric filter.
    stumm_ = true;
    EQuartal->clear(); // Monat und Quartal schließen einander aus
    stumm_ = false;
    Grid_fuellen(0);
}

void TAusgabenUebersF::EQuartalChange()
{
    if (stumm_)
        return;
    // Mirror of EMonatChange: clearing the month must not trigger its own reload.
    stumm_ = true;
    EMonat->clear();
    stumm_ = false;
    Grid_fuellen(0);
}

void TAusgabenUebersF::EJahrChange()
{
    // A year change reloads without rubric filter unless the code set the year itself.
    if (!stumm_)
        Grid_fuellen(0);
}

void TAusgabenUebersF::ComboSelect(int eintrag)
{
    if (eintrag < 0)
        return;
    // Negative results of A_Nr_aus_Text become 0, meaning no rubric filter.
    Grid_fuellen(std::max(0, A_Nr_aus_Text(Combo->itemText(eintrag))));
    // Re-selecting the item keeps it shown even when its number came out as 0 and Grid_fuellen
    // cleared the selection.
    Combo->setCurrentIndex(eintrag);
}

void TAusgabenUebersF::UpDown1Click(bool oben)
{
    // The month is stepped with stumm_ on; then one explicit EMonatChange clears the quarter and
    // reloads once.
    stumm_ = true;
    finanzfelder::monat_schalten(EMonat, oben);
    stumm_ = false;
    EMonatChange();
}

void TAusgabenUebersF::UpDown2Click(bool oben)
{
    // The quarter and year are compared before and after stepping; if the text, for example
    // "2/2024", stays the same, the arrows changed nothing and no reload runs.
    const QString vorher = EQuartal->text() + QLatin1Char('/') + EJahr->text();
    stumm_ = true;
    if (oben)
        A_Quartal_vor(EQuartal, EJahr);
    else
        A_Quartal_zurueck(EQuartal, EJahr);
    stumm_ = false;
    if (EQuartal->text() + QLatin1Char('/') + EJahr->text() != vorher)
        EQuartalChange(); // ein Neufüllen, auch wenn Quartal und Jahr wechseln
}

void TAusgabenUebersF::UpDown3Click(bool oben)
{
    // No stumm_ here: the changed year text reloads the table through textChanged and EJahrChange.
    if (oben)
        A_Plus(EJahr);
    else
        A_Minus(EJahr, -1);
}

// Sums the entries of one rate for the shown period and the rubric in the combo; if
// Ausgaben_Summieren finds no period, the sum fields keep their previous values.
void TAusgabenUebersF::Summe(int satz)
{
    Ausgaben_Summe s;
    const int rubrik = A_Nr_aus_Text(Combo->currentText());
    if (!Ausgaben_Summieren(EMonat->text(), EQuartal->text(), EJahr->text(), satz, rubrik, s))
        return;
    ESummeBrutto->setText(A_Betrag_Text(s.brutto));
    LMwStSatz->setText(QString::number(satz) + QLatin1Char('%'));
    ESummeNetto->setText(A_Betrag_Text(s.netto));
    ESummeMwSt->setText(A_Betrag_Text(s.mwst));
}

void TAusgabenUebersF::BtSumme23Click() { Summe(19); }
void TAusgabenUebersF::BtSumme7Click() { Summe(7); }
void TAusgabenUebersF::BtSumme0Click() { Summe(0); }

void TAusgabenUebersF::BtSummeMwStClick()
{
    // Net and gross are cleared first, since only the tax over all rates is computed; they stay
    // cleared even if no period is found.
    ESummeNetto->clear();
    ESummeBrutto->clear();
    double mwst = 0;
    if (!Ausgaben_MwSt_alle(EMonat->text(), EQuartal->text(), EJahr->text(), mwst))
        return;
    // The total covers all rubrics, so the combo is cleared to match.
    Combo->setCurrentIndex(-1);
    LMwStSatz->setText(QStringLiteral("alle"));
    ESummeMwSt->setText(A_Betrag_Text(mwst));
}

void TAusgabenUebersF::BtSuchenClick()
{
    // Alle Spalten außer der letzten ("deakt.")
    const int treffer = Raster->suchen(ESuchen->text(), such_start_ - 1, Ausgabenspalte::deakt);
    if (treffer < 0) {
        A_Ton();
        // Without a hit there is a beep and the next search starts again at the top.
        such_start_ = 1;
        return;
    }
    const QModelIndex i = Raster->index(treffer, 0);
    Grid->setCurrentIndex(i);
    Grid->selectRow(treffer);
    Grid->scrollTo(i, QAbstractItemView::PositionAtTop);
    such_start_ = treffer + 2;
}

// A new search reloads without rubric filter, which also resets the search start.
void TAusgabenUebersF::BtRestartClick() { Grid_fuellen(0); }

void TAusgabenUebersF::DruckBtClick()
{
    if (Satzauswahl < 0)
        return; // nur für einen einzelnen Satz
    // Passes the month and year fields, the rubric text only while the table is filtered by
    // rubric, the rate and the table model.
    Steuerbetraege(EMonat->text(), EJahr->text(), rubrik_ >= 1 ? Combo->currentText() : QString(), Satzauswahl,
                   Buch::Ausgaben, *Raster);
}

void TAusgabenUebersF::Ausgabe_oeffnen(bool neu, int index)
{
    {
        // The dialog lives in its own block, so it is destroyed before the table is reloaded.
        TAusgabenposten2F f(this);
        f.Neu = neu;
        f.Index = index;
        Dienste().fenster_zeigen(&f);
    }
    // The table is reloaded without rubric filter whether or not the dialog saved anything.
    Grid_fuellen(0);
}

void TAusgabenUebersF::BtNeuClick() { Ausgabe_oeffnen(true, -1); }

void TAusgabenUebersF::GridDblClick()
{
    const int zeile = Grid->currentIndex().row();
    // The ix column holds the entry's index in auf.dat, which the dialog reads; rows with an empty
    // cell are skipped.
    const QString ix = Raster->zelle(zeile, Ausgabenspalte::ix);
    if (zeile < 0 || ix.isEmpty())
        return;
    Ausgabe_oeffnen(false, ix.toInt());
}

void TAusgabenUebersF::BtHilfeClick()
{
    Hilfe_zeigen(QStringLiteral("einnahmen_ausgaben.htm#aus"));
}

// The description column takes the remaining width, so widths are recomputed on every resize.
void TAusgabenUebersF::resizeEvent(QResizeEvent* ereignis)
{
    Fenster::resizeEvent(ereignis);
    Spalten_setzen();
}

// Each column other than the description gets the largest of its preset width, its title width
// plus 14 and its sample text width plus 12. The description gets max(60, grid width − others −
// 25). Example: the presets besides column 2 add up to 965, so a 1200-pixel table leaves 1200 −
// 965 − 25 = 210 when no column grows.
void TAusgabenUebersF::Spalten_setzen()
{
    // Die vorgegebenen Breiten gelten mindestens; reicht eine für ihren Titel oder ihren
    // längsten Inhalt in der Schrift dieses Systems nicht, wird sie so breit wie nötig
    // (nichts soll abgeschnitten erscheinen).
    static const QStringList muster{{}, {}, {}, QStringLiteral("99999,99"), QStringLiteral("19"),
                                    QStringLiteral("99999,99"), QStringLiteral("9999,99"), QStringLiteral("28.12.2025"),
                                    {}, QStringLiteral("99999"), QStringLiteral("#")};
    // Header and cell fonts may differ, so each is measured with its own metrics.
    const QFontMetrics zelle(Grid->font());
    const QFontMetrics kopf(Grid->horizontalHeader()->font());
    int andere = 0;
    for (int s = 0; s < Ausgabenspalte::Anzahl; ++s)
        if (s != Ausgabenspalte::Beschreibung) {
            const int noetig = std::max(kopf.horizontalAdvance(Raster->titel().value(s)) + 14,
                                        zelle.horizontalAdvance(muster.value(s)) + 12);
            const int breite = std::max(Breiten[s], noetig);
            Grid->setColumnWidth(s, breite);
            andere += breite;
        }
    Grid->setColumnWidth(Ausgabenspalte::Beschreibung, std::max(60, Grid->width() - andere - 25));
}
