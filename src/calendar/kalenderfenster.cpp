/*
 * Builds the month window: a calendar, a list of all pages from kal.dat, and a search field with
 * its hit list. A double-click or Enter on a calendar day, a page-list entry or a search hit
 * becomes a JJJJMMTT date and goes through Tag_oeffnen. Tag_oeffnen checks the kal.def mark and
 * then opens the day planner. After the planner returns from the calendar or the page list, the
 * page list is rebuilt, because a save there may have added a page. The search list is only
 * refilled by a new search.
 */
#include "calendar/kalenderfenster.h"
#include "calendar/kalender.h"
#include "calendar/kaltagfenster.h"
#include "common/bausteine.h"
#include "common/datum.h"
#include "common/meldungen.h"
#include "common/oberflaeche.h"
#include "storage/sperren.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

void Tagesplaner_zeigen(QWidget* eltern, int datum)
{
    // The planner is a local object, so it exists only for the length of this call. Datum must be
    // set before the window is shown, since its activation loads the page of that date.
    TKalTagF f(eltern);
    f.Datum = datum;
    Dienste().fenster_zeigen(&f);
}

TKalenderF::TKalenderF(QWidget* eltern) : Fenster(eltern)
{
    setObjectName(QStringLiteral("KalenderF"));
    setWindowTitle(QStringLiteral("Kalender"));
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(20, 20, 20, 20);
    auto* raster = new QGridLayout;
    raster->setHorizontalSpacing(20);

    Calendar1 = new QCalendarWidget(this);
    Calendar1->setObjectName(QStringLiteral("Calendar1"));
    Calendar1->setAccessibleName(QStringLiteral("Monatskalender"));
    Calendar1->setToolTip(QStringLiteral("Doppelklick auf einen Tag öffnet seine Tagesseite"));
    Calendar1->setLocale(QLocale(QLocale::German, QLocale::Germany));
    Calendar1->setFirstDayOfWeek(Qt::Monday);
    Calendar1->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    Calendar1->setGridVisible(true);
    Calendar1->setMinimumSize(360, 260);
    raster->addWidget(Calendar1, 1, 0, 3, 1, Qt::AlignTop);

    ListBox = new QListWidget(this);
    ListBox->setObjectName(QStringLiteral("ListBox"));
    ListBox->setToolTip(QStringLiteral("Doppelklick öffnet die Tagesseite"));
    ListBox->setMinimumWidth(220);
    ListBox->setUniformItemSizes(true);
    raster->addWidget(Beschriftung(this, QStringLiteral("Kalender-Seiten"), ListBox), 0, 1);
    raster->addWidget(ListBox, 1, 1, 3, 1);

    // A length of 0 sets no maximum length on the search field.
    ESuchen = Eingabefeld(this, QStringLiteral("ESuchen"), 0);
    ESuchen->setMinimumWidth(200);
    BtSuchen = Knopf(this, QStringLiteral("BtSuchen"), QStringLiteral("Suchen"));
    // As the default button, Suchen is triggered by Enter in the search field.
    BtSuchen->setDefault(true);
    auto* suchzeile = new QHBoxLayout;
    suchzeile->addWidget(ESuchen, 1);
    suchzeile->addWidget(BtSuchen);
    raster->addWidget(Beschriftung(this, QStringLiteral("Suchbegriff"), ESuchen), 0, 2);
    raster->addLayout(suchzeile, 1, 2);
    Suchliste = new QListWidget(this);
    Suchliste->setObjectName(QStringLiteral("Suchliste"));
    Suchliste->setToolTip(QStringLiteral("Doppelklick öffnet die Tagesseite"));
    Suchliste->setMinimumWidth(200);
    raster->addWidget(Beschriftung(this, QStringLiteral("Such-Treffer"), Suchliste), 2, 2);
    raster->addWidget(Suchliste, 3, 2);
    raster->setRowStretch(3, 1);
    raster->setColumnStretch(1, 1);
    raster->setColumnStretch(2, 1);
    aussen->addLayout(raster, 1);

    auto* unten = new QHBoxLayout;
    BtHilfe = Knopf(this, QStringLiteral("BtHilfe"), QStringLiteral("&Hilfe"));
    EndeBt = Knopf(this, QStringLiteral("EndeBt"), QStringLiteral("&Schließen"));
    unten->addStretch(1);
    unten->addWidget(BtHilfe);
    unten->addWidget(EndeBt);
    aussen->addLayout(unten);

    setTabOrder(Calendar1, ListBox);
    setTabOrder(ListBox, ESuchen);
    setTabOrder(ESuchen, BtSuchen);
    setTabOrder(BtSuchen, Suchliste);
    setTabOrder(Suchliste, BtHilfe);
    setTabOrder(BtHilfe, EndeBt);

    // Anfangs der heutige Monat mit heute gewählt
    const int heute = A_Heute();
    // Splits the JJJJMMTT number into its parts, e.g. heute = 20240305 gives QDate(2024, 3, 5).
    Calendar1->setSelectedDate(QDate(heute / 10000, heute / 100 % 100, heute % 100));

    // Doppelklick (und Enter) auf einen Tag des Kalenders
    connect(Calendar1, &QCalendarWidget::activated, this, &TKalenderF::Calendar1DblClick);
    connect(ListBox, &QListWidget::itemDoubleClicked, this, &TKalenderF::ListBoxDblClick);
    connect(Suchliste, &QListWidget::itemDoubleClicked, this, &TKalenderF::SuchlisteDblClick);
    connect(BtSuchen, &QPushButton::clicked, this, &TKalenderF::BtSuchenClick);
    connect(BtHilfe, &QPushButton::clicked, this, &TKalenderF::BtHilfeClick);
    // Closing does nothing else; this window keeps no file open and no mark.
    connect(EndeBt, &QPushButton::clicked, this, &QDialog::reject);
}

void TKalenderF::FormActivate()
{
    adjustSize();
    // Runs on every activation, so returning to the window shows pages added in the meantime.
    Seitenliste_fuellen();
}

void TKalenderF::Seitenliste_fuellen()
{
    // Kal_Seitenliste opens, reads and closes kal.dat in one pass, so the hourglass covers the
    // whole read.
    A_Sanduhr_an();
    ListBox->clear();
    ListBox->addItems(Kal_Seitenliste());
    A_Sanduhr_aus();
}

bool TKalenderF::Tag_oeffnen(int datum)
{
    // If another window or place holds the calendar, nothing is opened and callers skip the
    // refresh because false is returned.
    if (Sperre_vorhanden(QStringLiteral("kal.def"))) {
        A_Info(KalenderGesperrtText);
        return false;
    }
    Tagesplaner_zeigen(this, datum);
    return true;
}

void TKalenderF::Calendar1DblClick()
{
    // The selected date comes back from the widget as a QDate and is turned into the JJJJMMTT form
    // the planner expects.
    if (Tag_oeffnen(A_Datum_aus_Zeitwert(Calendar1->selectedDate())))
        Seitenliste_fuellen();
}

void TKalenderF::ListBoxDblClick()
{
    const QListWidgetItem* eintrag = ListBox->currentItem();
    // The entry text, e.g. "5.3.2024 (Di)" as built by Kal_Seitenliste, is turned back into a
    // date. A missing current item does nothing.
    if (eintrag && Tag_oeffnen(A_Datum_aus_Text(eintrag->text())))
        Seitenliste_fuellen();
}

void TKalenderF::SuchlisteDblClick()
{
    // Die Trefferliste bleibt, wie sie ist
    if (const QListWidgetItem* eintrag = Suchliste->currentItem())
        Tag_oeffnen(A_Datum_aus_Text(eintrag->text()));
}

void TKalenderF::BtSuchenClick()
{
    const QString begriff = ESuchen->text();
    Suchliste->clear();
    A_Sanduhr_an();
    bool abgebrochen = false;
    // abgebrochen separates a failed open or read from a search that simply found nothing.
    const QStringList treffer = Kal_Suchen(begriff, &abgebrochen);
    A_Sanduhr_aus();
    Suchliste->addItems(treffer);
    // "Not found" is only reported when the search ran to the end. An empty search term also ends
    // up here, because Kal_Suchen finds nothing for it.
    if (!abgebrochen && treffer.isEmpty())
        A_Info(begriff + QStringLiteral(" wurde nicht gefunden."));
}

void TKalenderF::BtHilfeClick() { Hilfe_zeigen(QStringLiteral("kalender.htm")); }
