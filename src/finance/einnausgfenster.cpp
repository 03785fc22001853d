/*
 * Entry window for the finance views, with one group of buttons for income and one for expenses.
 * Each group has rate buttons, an all button and a template button; only income has an
 * open-invoices button. A rate, all or open button opens the matching overview with Satzauswahl
 * set, and after that window closes both finance files are closed. FormActivate tries to take the
 * finance lock, and if that fails it disables all buttons that open overviews or templates.
 * FormClose releases the lock only when this window took it.
 */
#include "finance/einnausgfenster.h"
#include "common/bausteine.h"
#include "common/oberflaeche.h"
#include "finance/ausgabenuebersicht.h"
#include "finance/einnahmenuebersicht.h"
#include "finance/vorlagefenster.h"
#include "finance/vorlagen.h"
#include "storage/katalog.h"
#include "storage/sperren.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TEinnahmen_AusgabenF::TEinnahmen_AusgabenF(QWidget* eltern) : Fenster(eltern)
{
    setObjectName(QStringLiteral("Einnahmen_AusgabenF"));
    setWindowTitle(QStringLiteral("Einnahmen/Ausgaben"));
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(20, 20, 20, 20);
    aussen->setSpacing(14);

    // Lays out one group. The rate buttons fill row 0 from column 0. The all button sits at row 1,
    // column 0, the optional extra button at column 1, and the template button spans columns 3 and
    // 4. Each group is added to aussen right away, so the groups appear in call order.
    auto bereich = [&](const QString& titel, const QList<QPushButton*>& saetze, QPushButton* alle, QPushButton* extra,
                       QPushButton* vorlagen) {
        auto* kasten = new QGroupBox(titel, this);
        auto* g = new QGridLayout(kasten);
        g->setContentsMargins(14, 14, 14, 14);
        int s = 0;
        for (QPushButton* b : saetze) {
            b->setMinimumWidth(64);
            g->addWidget(b, 0, s++);
        }
        g->addWidget(alle, 1, 0);
        if (extra)
            g->addWidget(extra, 1, 1);
        g->addWidget(vorlagen, 1, 3, 1, 2);
        aussen->addWidget(kasten);
    };
    // Short form of Knopf with this window as parent and a Latin-1 object name.
    auto k = [&](const char* name, const QString& text) { return Knopf(this, QString::fromLatin1(name), text); };
    BtAufUeber19 = k("BtAufUeber19", QStringLiteral("19%"));
    BtAufUeber7 = k("BtAufUeber7", QStringLiteral("7%"));
    BtAufUeber16 = k("BtAufUeber16", QStringLiteral("16%"));
    BtAufUeber5 = k("BtAufUeber5", QStringLiteral("5%"));
    BtAufUeber0 = k("BtAufUeber0", QStringLiteral("0%"));
    BtAlle = k("BtAlle", QStringLiteral("alle"));
    BtOffene = k("BtOffene", QStringLiteral("offen"));
    BtVorlagen = k("BtVorlagen", QStringLiteral("Vorlagen"));
    // Both template buttons read "Vorlagen", so tooltip and accessible name tell them apart.
    BtVorlagen->setToolTip(QStringLiteral("Einnahmen"));
    BtVorlagen->setAccessibleName(QStringLiteral("Vorlagen Einnahmen"));
    bereich(QStringLiteral("   Einnahmen"), {BtAufUeber19, BtAufUeber7, BtAufUeber16, BtAufUeber5, BtAufUeber0}, BtAlle,
            BtOffene, BtVorlagen);

    BtAusgaben19 = k("BtAusgaben19", QStringLiteral("19%"));
    BtAusgaben7 = k("BtAusgaben7", QStringLiteral("7%"));
    BtAusgaben16 = k("BtAusgaben16", QStringLiteral("16%"));
    BtAusgaben5 = k("BtAusgaben5", QStringLiteral("5%"));
    BtAusgaben0 = k("BtAusgaben0", QStringLiteral("0%"));
    BtAlleAusg = k("BtAlleAusg", QStringLiteral("alle"));
    BtVorlagenAusg = k("BtVorlagenAusg", QStringLiteral("Vorlagen"));
    BtVorlagenAusg->setToolTip(QStringLiteral("Ausgaben"));
    BtVorlagenAusg->setAccessibleName(QStringLiteral("Vorlagen Ausgaben"));
    // Expenses have no open-invoice button, so extra is null and row 1, column 1 stays empty.
    bereich(QStringLiteral("   Ausgaben"), {BtAusgaben19, BtAusgaben7, BtAusgaben16, BtAusgaben5, BtAusgaben0},
            BtAlleAusg, nullptr, BtVorlagenAusg);

    auto* unten = new QHBoxLayout;
    BtHilfe = k("BtHilfe", QStringLiteral("&Hilfe"));
    EndeBt = k("EndeBt", QStringLiteral("&Schließen"));
    unten->addWidget(BtHilfe);
    unten->addStretch(1);
    unten->addWidget(EndeBt);
    aussen->addLayout(unten);

    connect(BtAufUeber19, &QPushButton::clicked, this, &TEinnahmen_AusgabenF::BtAufUeber19Click);
    connect(BtAufUeber7, &QPushButton::clicked, this, &TEinnahmen_AusgabenF::BtAufUeber7Click);
    connect(BtAufUeber16, &QPushButton::clicked, this, &TEinnahmen_AusgabenF::BtAufUeber16Click);
    connect(BtAufUeber5, &QPushButton::clicked, this, &TEinnahmen_AusgabenF::BtAufUeber5Click);
    connect(BtAufUeber0, &QPushButton::clicked, this, &TEinnahmen_AusgabenF::BtAufUeber0Click);
    connect(BtAlle, &QPushButton::clicked, this, &TEinnahmen_AusgabenF::BtAlleClick);
    connect(BtOffene, &QPushButton::clicked, this, &TEinnahmen_AusgabenF::BtOffeneClick);
    connect(BtAusgaben19, &QPushButton::clicked, this, &TEinnahmen_AusgabenF::BtAusgaben19Click);
    connect(BtAusgaben7, &QPushButton::clicked, this, &TEinnahmen_AusgabenF::BtAusgaben7Click);
    connect(BtAusgaben16, &QPushButton::clicked, this, &TEinnahmen_AusgabenF::BtAusgaben16Click);
    connect(BtAusgaben5, &QPushButton::clicked, this, &TEinnahmen_AusgabenF::BtAusgaben5Click);
    connect(BtAusgaben0, &QPushButton::clicked, this, &TEinnahmen_AusgabenF::BtAusgaben0Click);
    connect(BtAlleAusg, &QPushButton::clicked, this, &TEinnahmen_AusgabenF::BtAlleAusgClick);
    connect(BtVorlagen, &QPushButton::clicked, this, &TEinnahmen_AusgabenF::BtVorlagenClick);
    connect(BtVorlagenAusg, &QPushButton::clicked, this, &TEinnahmen_AusgabenF::BtVorlagenAusgClick);
    connect(BtHilfe, &QPushButton::clicked, this, &TEinnahmen_AusgabenF::BtHilfeClick);
    connect(EndeBt, &QPushButton::clicked, this, &QDialog::reject);
}

void TEinnahmen_AusgabenF::FormActivate()
{
    // The result is kept so that FormClose releases only a lock this window holds.
    gesperrt_ = Fin_Sperren();
    if (gesperrt_)
        return;
    // Ein anderer Platz war schneller (Meldung ist gezeigt): hier wird nichts geöffnet
    for (QPushButton* b : {BtAufUeber19, BtAufUeber7, BtAufUeber16, BtAufUeber5, BtAufUeber0, BtAlle, BtOffene,
                           BtVorlagen, BtAusgaben19, BtAusgaben7, BtAusgaben16, BtAusgaben5, BtAusgaben0, BtAlleAusg,
                           BtVorlagenAusg})
        b->setEnabled(false);
}

void TEinnahmen_AusgabenF::FormClose()
{
    if (gesperrt_)
        Fin_Entsperren();
    // Reset so that a second FormClose releases nothing.
    gesperrt_ = false;
}

void TEinnahmen_AusgabenF::Ausgaben_zeigen(int satz)
{
    {
        TAusgabenUebersF f(this);
        f.Satzauswahl = satz;
        Dienste().fenster_zeigen(&f);
    }
    Finanzdateien_schliessen();
}

void TEinnahmen_AusgabenF::Einnahmen_zeigen(int satz)
{
    {
        TEinnUebersF f(this);
        f.Satzauswahl = satz;
        Dienste().fenster_zeigen(&f);
    }
    Finanzdateien_schliessen();
}

void TEinnahmen_AusgabenF::Finanzdateien_schliessen()
{
    // Keine Finanzdatei bleibt zwischen zwei Übersichten offen
    Auf_Close();
    Leist_Close();
}

void TEinnahmen_AusgabenF::BtAufUeber19Click() { Einnahmen_zeigen(19); }
void TEinnahmen_AusgabenF::BtAufUeber7Click() { Einnahmen_zeigen(7); }
void TEinnahmen_AusgabenF::BtAufUeber16Click() { Einnahmen_zeigen(16); }
void TEinnahmen_AusgabenF::BtAufUeber5Click() { Einnahmen_zeigen(5); }
void TEinnahmen_AusgabenF::BtAufUeber0Click() { Einnahmen_zeigen(0); }
// -1 and -99 match Einnahmen_Alle and Einnahmen_Offene, which the overview uses to hide its new
// and tax buttons.
void TEinnahmen_AusgabenF::BtAlleClick() { Einnahmen_zeigen(-1); }
void TEinnahmen_AusgabenF::BtOffeneClick() { Einnahmen_zeigen(-99); }

void TEinnahmen_AusgabenF::BtAusgaben19Click() { Ausgaben_zeigen(19); }
void TEinnahmen_AusgabenF::BtAusgaben7Click() { Ausgaben_zeigen(7); }
void TEinnahmen_AusgabenF::BtAusgaben16Click() { Ausgaben_zeigen(16); }
void TEinnahmen_AusgabenF::BtAusgaben5Click() { Ausgaben_zeigen(5); }
void TEinnahmen_AusgabenF::BtAusgaben0Click() { Ausgaben_zeigen(0); }
// Expenses offer only the all view, with -1.
void TEinnahmen_AusgabenF::BtAlleAusgClick() { Ausgaben_zeigen(-1); }

void TEinnahmen_AusgabenF::BtVorlagenClick()
{
    // Both template buttons open the same window; only Modus differs.
    TVorlageF f(this);
    f.Modus = Vorlagen_Einnahmen;
    Dienste().fenster_zeigen(&f);
}

void TEinnahmen_AusgabenF::BtVorlagenAusgClick()
{
    TVorlageF f(this);
    f.Modus = Vorlagen_Ausgaben;
    Dienste().fenster_zeigen(&f);
}

void TEinnahmen_AusgabenF::BtHilfeClick() { Hilfe_zeigen(QStringLiteral("einnahmen_ausgaben.htm")); }
