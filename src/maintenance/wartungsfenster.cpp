/*
 * Builds the maintenance dialog and runs its actions: partial backup, full backup, restore and
 * reconstruction. The backup and restore handlers first ask for the folder with
 * Sicherungsordner_waehlen and clear their status label. They then pass a callback that writes
 * each step into that label through zeigen. A final success line appears only if every step
 * returned true. A Wartung_laeuft object lives for the whole handler: it disables the enabled
 * buttons and sets laeuft_, and reject uses laeuft_ to refuse closing until the handler returns.
 */
#include "maintenance/wartungsfenster.h"
#include "common/bausteine.h"
#include "common/extern.h"
#include "common/meldungen.h"
#include "common/pfade.h"
#include "maintenance/rekonstruktion.h"
#include "maintenance/sicherung.h"

#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Solange eine Sicherung oder ein Rückspeichern läuft, sind alle Knöpfe gesperrt: beim
// Kopieren großer Ordner zeichnet das Fenster sich zwischendurch neu und nimmt Klicks an.
class Wartung_laeuft
{
public:
    // Only buttons that were enabled on entry are recorded, so the destructor re-enables exactly
    // those and leaves buttons that were already disabled as they were.
    explicit Wartung_laeuft(TWartungF* f) : f_(f)
    {
        // Set before the buttons are disabled, so a close request handled during a repaint is
        // already refused.
        f_->laeuft_ = true;
        for (QPushButton* b : f_->findChildren<QPushButton*>())
            if (b->isEnabled()) {
                b->setEnabled(false);
                gesperrt_.append(b);
            }
    }
    // Runs on every return path of the handler, including the early returns after a cancelled
    // prompt, so the buttons always come back.
    ~Wartung_laeuft()
    {
        for (QPushButton* b : gesperrt_)
            b->setEnabled(true);
        f_->laeuft_ = false;
    }
    // Copying is forbidden: two copies would both re-enable the same buttons and clear laeuft_
    // while the other is still alive.
    Wartung_laeuft(const Wartung_laeuft&) = delete;
    Wartung_laeuft& operator=(const Wartung_laeuft&) = delete;

private:
    TWartungF* f_;
    QList<QPushButton*> gesperrt_;
};

namespace {
// Statusfeld in Hinweisfarbe
QLabel* statusfeld(QWidget* eltern, const QString& name)
{
    // The tooltip palette roles give the highlight colours, and the minimum height leaves room for
    // two wrapped lines; a 16-pixel font gives 16*2+12 = 44 pixels.
    auto* p = Etikett(eltern, name);
    p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    p->setAutoFillBackground(true);
    p->setBackgroundRole(QPalette::ToolTipBase);
    p->setForegroundRole(QPalette::ToolTipText);
    p->setWordWrap(true); // lange Pfade umbrechen statt abschneiden
    p->setMargin(4);
    p->setMinimumHeight(p->fontMetrics().height() * 2 + 12);
    // Selectable, so a path or error text can be copied out of the status.
    p->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return p;
}
} // namespace

TWartungF::TWartungF(QWidget* eltern) : Fenster(eltern)
{
    setObjectName(QStringLiteral("WartungF"));
    setWindowTitle(QStringLiteral("Systemwartung und Sicherungen"));

    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(20, 20, 20, 20);
    aussen->setSpacing(10);

    // QDir::separator adds the platform's separator, matching the trailing separator of the folder
    // that Sicherungsordner_waehlen returns.
    Label2 = Etikett(this, QStringLiteral("Label2"),
                     QStringLiteral("Sicherung auf ext. Datenträger in Ordner mondhaus") + QDir::separator());
    aussen->addWidget(Label2);
    auto* sichern = new QHBoxLayout;
    BtSicherungTeil = Knopf(this, QStringLiteral("BtSicherungTeil"), QStringLiteral("Teilsicherung (*.dat)"));
    BtSicherungOrdner = Knopf(this, QStringLiteral("BtSicherungOrdner"), QStringLiteral("Komplettsicherung (Gesamter Ordner)"));
    BtHilfeSich = Knopf(this, QStringLiteral("BtHilfeSich"), QStringLiteral("&Hilfe"));
    sichern->addWidget(BtSicherungTeil);
    sichern->addWidget(BtSicherungOrdner);
    sichern->addStretch(1);
    sichern->addWidget(BtHilfeSich);
    aussen->addLayout(sichern);
    PStatus = statusfeld(this, QStringLiteral("PStatus"));
    PStatus->setAccessibleName(QStringLiteral("Stand der Sicherung"));
    aussen->addWidget(PStatus);

    aussen->addSpacing(10);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto* rueck = new QHBoxLayout(Panel1);
    rueck->setContentsMargins(10, 10, 10, 10);
    Label1 = Etikett(Panel1, QStringLiteral("Label1"),
                     QStringLiteral("Dieser Befehl soll nur im Notfall ausgeführt werden. Er überschreibt die Daten der "
                                    "Mondhaus-Installation auf der Festplatte des PCs mit der Sicherung."));
    Label1->setWordWrap(true);
    Label1->setMinimumWidth(360);
    BtRuecksp = Knopf(Panel1, QStringLiteral("BtRuecksp"), QStringLiteral("Rückspeichern von ext. Datenträger"));
    rueck->addWidget(Label1, 1);
    rueck->addWidget(BtRuecksp, 0, Qt::AlignVCenter);
    aussen->addWidget(Panel1);
    PStatusR = statusfeld(this, QStringLiteral("PStatusR"));
    PStatusR->setAccessibleName(QStringLiteral("Stand des Rückspeicherns"));
    aussen->addWidget(PStatusR);

    aussen->addSpacing(10);
    auto* reko = new QHBoxLayout;
    BtReko = Knopf(this, QStringLiteral("BtReko"), QStringLiteral("Daten-Rekonstruktion"));
    BtHilfeReko = Knopf(this, QStringLiteral("BtHilfeReko"), QStringLiteral("&Hilfe"));
    // zwei Knöpfe "&Hilfe": Alt+H bliebe mehrdeutig, also nur der erste mit Kürzel
    BtHilfeReko->setShortcut(QKeySequence());
    reko->addWidget(BtReko);
    reko->addStretch(1);
    reko->addWidget(BtHilfeReko);
    aussen->addLayout(reko);

    aussen->addSpacing(10);
    auto* fuss = new QHBoxLayout;
    EndeBt = Knopf(this, QStringLiteral("EndeBt"), QStringLiteral("&Schließen"));
    fuss->addStretch(1);
    fuss->addWidget(EndeBt);
    aussen->addLayout(fuss);

    // Tab-Reihenfolge wie auf dem Bildschirm
    setTabOrder(BtSicherungTeil, BtSicherungOrdner);
    setTabOrder(BtSicherungOrdner, BtHilfeSich);
    setTabOrder(BtHilfeSich, BtRuecksp);
    setTabOrder(BtRuecksp, BtReko);
    setTabOrder(BtReko, BtHilfeReko);
    setTabOrder(BtHilfeReko, EndeBt);

    connect(BtSicherungTeil, &QPushButton::clicked, this, &TWartungF::BtSicherungTeilClick);
    connect(BtSicherungOrdner, &QPushButton::clicked, this, &TWartungF::BtSicherungOrdnerClick);
    connect(BtRuecksp, &QPushButton::clicked, this, &TWartungF::BtRueckspClick);
    connect(BtReko, &QPushButton::clicked, this, &TWartungF::BtRekoClick);
    connect(BtHilfeSich, &QPushButton::clicked, this, &TWartungF::BtHilfeSichClick);
    connect(BtHilfeReko, &QPushButton::clicked, this, &TWartungF::BtHilfeRekoClick);
    // Close goes through the overridden reject, so it does nothing while a backup or restore runs.
    connect(EndeBt, &QPushButton::clicked, this, &TWartungF::reject);
}

void TWartungF::FormActivate()
{
    // Shrinks the window to its layout; focus goes to Close rather than to a backup button.
    adjustSize();
    EndeBt->setFocus();
}

// Escape and the Close button both end here; while laeuft_ is set the request is dropped without a
// message.
void TWartungF::reject()
{
    if (!laeuft_)
        Fenster::reject();
}

// repaint draws the label at once instead of waiting for the event loop, so each step's text is
// visible while the copying blocks.
void TWartungF::zeigen(QLabel* feld, const QString& text)
{
    feld->setText(text);
    feld->repaint();
}

void TWartungF::BtSicherungTeilClick()
{
    // The lock is taken before the drive prompt, so the buttons stay disabled during that dialog
    // as well.
    Wartung_laeuft laeuft(this);
    const QString ziel = Sicherungsordner_waehlen();
    if (ziel.isEmpty())
        return;
    zeigen(PStatus, {}); // eine frühere Erfolgsmeldung gilt nicht mehr
    // The lambda routes every step text into PStatus; the success line replaces it only if all
    // steps succeeded.
    if (Daten_sichern(ziel, [this](const QString& t) { zeigen(PStatus, t); }))
        zeigen(PStatus, QStringLiteral("Sichern auf ") + ziel + QStringLiteral(" erfolgreich beendet."));
}

void TWartungF::BtSicherungOrdnerClick()
{
    Wartung_laeuft laeuft(this);
    const QString ziel = Sicherungsordner_waehlen();
    if (ziel.isEmpty())
        return;
    zeigen(PStatus, {});
    const auto status = [this](const QString& t) { zeigen(PStatus, t); };
    // && short-circuits: program parts are copied only after the data backup succeeded, and a
    // failure in either skips the success line.
    if (Daten_sichern(ziel, status) && Programmteile_sichern(ziel, status))
        zeigen(PStatus, QStringLiteral("Sichern auf ") + ziel + QStringLiteral(" erfolgreich beendet."));
}

void TWartungF::BtRueckspClick()
{
    Wartung_laeuft laeuft(this);
    A_Ton();
    // Two confirmations come before the drive prompt; a No at either returns before anything is
    // touched.
    if (!A_Abfrage(QStringLiteral("Achtung: Dieser Befehl wird nur im SONDERFALL ausgeführt!") + CR
                   + QStringLiteral("Ihre aktuellen Kita-Daten werden damit gelöscht und überschrieben! Sind Sie ganz sicher?")))
        return;
    if (!A_Abfrage(QStringLiteral("Haben Sie sich bereits mit dem Hauptverantwortlichen in Verbindung gesetzt") + CR
                   + QStringLiteral("und abgeklärt, ob dies wirklich gewünscht wird?")))
        return;
    const QString quelle = Sicherungsordner_waehlen();
    if (quelle.isEmpty())
        return;
    // Passes adr.dat from subfolder 00001 of the backup, for example G:\mondhaus\00001\adr.dat on
    // Windows; the comparison questions in Sicherung_pruefen can still stop here.
    if (!Sicherung_pruefen(quelle + QStringLiteral("00001") + QDir::separator() + QStringLiteral("adr.dat")))
        return;
    // Only the restore label is cleared; a message in PStatus from an earlier backup stays.
    zeigen(PStatusR, {});
    if (Sicherung_zurueckspielen(quelle, [this](const QString& t) { zeigen(PStatusR, t); }))
        zeigen(PStatusR, QStringLiteral("Rückspeichern von ") + quelle + QStringLiteral(" erfolgreich beendet."));
}

void TWartungF::BtRekoClick()
{
    // Unlike the backup handlers, takes no Wartung_laeuft; this single confirmation is all that
    // comes before Neu_Anlegen(1).
    if (!A_Abfrage(QStringLiteral("ACHTUNG: Mit diesem Befehl wird die gesamte Datenbank neu erstellt (rekonstruiert); "
                                  "alle bisherigen Einträge werden überarbeitet!")
                   + CR + QStringLiteral("Sind Sie wirklich GANZ sicher, den Befehl ausführen zu wollen?")))
        return;
    Neu_Anlegen(1);
}

void TWartungF::BtHilfeSichClick()
{
    // Both help buttons open the same page at different anchors.
    Hilfe_zeigen(QStringLiteral("wartung.htm#s"));
}

void TWartungF::BtHilfeRekoClick()
{
    Hilfe_zeigen(QStringLiteral("wartung.htm#reko"));
}
