/*
 * Builds two dialogs that only display: an info window with a nine-row count table and the program
 * and data versions, and a configuration window with the working folder, printer and Admin/User
 * mode. The constructors only create and lay out the widgets. Every value is filled in by
 * FormActivate, which reads the global counts and state afresh on each call. Each dialog closes
 * through its button, which is wired to reject.
 */
#include "maintenance/infofenster.h"
#include "common/bausteine.h"
#include "common/meldungen.h"
#include "common/oberflaeche.h"
#include "platform/programmdatei.h"
#include "storage/katalog.h"
#include "storage/kinderordner.h"
#include "storage/saetze.h"
#include "zustand/programmzustand.h"

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Sunken panel label whose text the user can select with the mouse, so a version string can be
// copied out.
QLabel* tafel(QWidget* eltern, const QString& name)
{
    auto* l = Etikett(eltern, name);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}
} // namespace

TInfoF::TInfoF(QWidget* eltern) : Fenster(eltern)
{
    setObjectName(QStringLiteral("InfoF"));
    setWindowTitle(QStringLiteral("Info"));
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(20, 20, 20, 20);
    auto* kopf = new QLabel(QStringLiteral("Über Mondhaus"), this);
    QFont f = kopf->font();
    f.setPointSizeF(f.pointSizeF() * 1.5);
    f.setBold(true);
    kopf->setFont(f);
    aussen->addWidget(kopf);

    // The table has nine rows. This must match the nine entries and the loop bound in
    // TInfoF::FormActivate, or rows stay empty or items fall outside the table.
    Grid = new QTableWidget(9, 2, this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->horizontalHeader()->hide();
    Grid->verticalHeader()->hide();
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionMode(QAbstractItemView::NoSelection);
    Grid->setColumnWidth(0, 150);
    // Spalte 1 nimmt den Rest der Breite, bei jeder Größe des Fensters
    Grid->horizontalHeader()->setStretchLastSection(true);
    Grid->setMinimumWidth(320);
    // The fixed height is nine default row heights plus the frame at top and bottom, so every row
    // shows without a scrollbar. For example, 30-pixel rows and a 1-pixel frame give 30 * 9 + 2 =
    // 272.
    Grid->setFixedHeight(Grid->verticalHeader()->defaultSectionSize() * 9 + 2 * Grid->frameWidth());
    aussen->addWidget(Beschriftung(this, QStringLiteral("Statistik:"), Grid));
    aussen->addWidget(Grid);

    PanelVersionProg = tafel(this, QStringLiteral("PanelVersionProg"));
    PanelVersionDaten = tafel(this, QStringLiteral("PanelVersionDaten"));
    aussen->addWidget(PanelVersionProg);
    aussen->addWidget(PanelVersionDaten);

    auto* unten = new QHBoxLayout;
    EndeBt = Knopf(this, QStringLiteral("EndeBt"), QStringLiteral("Ende"));
    unten->addStretch(1);
    unten->addWidget(EndeBt);
    aussen->addLayout(unten);
    connect(EndeBt, &QPushButton::clicked, this, &QDialog::reject);
}

// Only passes the event to the base class; this class adds no layout logic of its own.
void TInfoF::resizeEvent(QResizeEvent* ereignis)
{
    Fenster::resizeEvent(ereignis);
}

void TInfoF::FormActivate()
{
    // Kinder is counted by a call each time the dialog is filled. The other counts are global
    // values read as they stand. long long holds any of them.
    const std::pair<const char*, long long> zeilen[] = {
        {"Kinder", Adr_Anzahl_Ermitteln()},  {"Gruppen", Grup_Anzahl},           {"Mitarbeiter", Mitarb_Anzahl},
        {"Kontakte", Kont_Anzahl},           {"Einnahmen/Ausg.", Auf_Anzahl},    {"Leistungen", Leist_Anzahl},
        {"Einn.-Vorlagen", Vorl_Anzahl},     {"Ausg.-Vorlagen", VorlAusg_Anzahl}, {"Kalendereinträge", Kal_Anzahl},
    };
    // setItem takes ownership of each new item and deletes the one it replaces, so refilling on
    // every activation does not pile up items.
    for (int z = 0; z < 9; ++z) {
        Grid->setItem(z, 0, new QTableWidgetItem(QString::fromUtf8(zeilen[z].first)));
        Grid->setItem(z, 1, new QTableWidgetItem(QString::number(zeilen[z].second)));
    }
    PanelVersionProg->setText(QStringLiteral("Programm-Version: ") + A_Programmversion(Programmdateiname));
    // Eine gesperrte oder unlesbare anw.dat (Meldung ist gezeigt) beendet hier nicht das
    // Programm: es gilt der beim Start geladene Anwendersatz
    TAnwRec anw = Anwender;
    // Loading into a copy shows the data version currently stored in the file without changing the
    // global Anwender. If loading fails, the copy may be partly overwritten, so it is reset to the
    // startup values.
    if (!Anw_Laden(anw))
        anw = Anwender;
    // Shows the major and minor data version joined by a dot; for example, 3 and 12 give
    // "Daten-Version: 3.12".
    PanelVersionDaten->setText(QStringLiteral("Daten-Version: ") + QString::number(anw.DatenVersionHaupt)
                               + QLatin1Char('.') + QString::number(anw.DatenVersionNeben));
}

TKonfigurationF::TKonfigurationF(QWidget* eltern) : Fenster(eltern)
{
    setObjectName(QStringLiteral("KonfigurationF"));
    setWindowTitle(QStringLiteral("Konfiguration"));
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(20, 20, 20, 20);
    LDir = Etikett(this, QStringLiteral("LDir"));
    LDir->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LDrucker = Etikett(this, QStringLiteral("LDrucker"));
    ChPDFCreator = Haken(this, QStringLiteral("ChPDFCreator"), QStringLiteral("PDFCreator"));
    // Disabled, so the box only shows the state and the user cannot toggle it.
    ChPDFCreator->setEnabled(false);
    aussen->addWidget(LDir);
    aussen->addWidget(LDrucker);
    aussen->addWidget(ChPDFCreator);
    auto* status = new QHBoxLayout;
    LStatus1 = Etikett(this, QStringLiteral("LStatus1"), QStringLiteral("Status"));
    LStatus = Etikett(this, QStringLiteral("LStatus"));
    // Without auto-fill, the Window colour set in FormActivate would not be painted behind the
    // status text.
    LStatus->setAutoFillBackground(true);
    LStatus->setMargin(4);
    status->addWidget(LStatus1);
    status->addWidget(LStatus);
    status->addStretch(1);
    aussen->addLayout(status);
    auto* unten = new QHBoxLayout;
    EndeBt = Knopf(this, QStringLiteral("EndeBt"), QStringLiteral("&Schließen"));
    unten->addStretch(1);
    unten->addWidget(EndeBt);
    aussen->addLayout(unten);
    connect(EndeBt, &QPushButton::clicked, this, &QDialog::reject);
}

void TKonfigurationF::FormActivate()
{
    // The current path with a slash appended, then turned into native separators, so the shown
    // folder always ends in a separator.
    LDir->setText(QStringLiteral("Arbeitsordner: ") + QDir::toNativeSeparators(QDir::currentPath() + QLatin1Char('/')));
    LDrucker->setText(QStringLiteral("Drucker: ") + DruckerName);
    // Checked only when the printer name is exactly "PDFCreator".
    ChPDFCreator->setChecked(DruckerName == QStringLiteral("PDFCreator"));
    LStatus->setText(AdminModus ? QStringLiteral("Admin") : QStringLiteral("User"));
    QPalette p = LStatus->palette();
    // Bright green marks Admin mode and dark green marks User mode.
    p.setColor(QPalette::Window, AdminModus ? QColor(0, 255, 0) : QColor(0, 128, 0));
    LStatus->setPalette(p);
}
