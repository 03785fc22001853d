#include "shell/kinderfenster.h"
#include "common/meldungen.h"
#include "common/oberflaeche.h"
#include "platform/einzelinstanz.h"
#include "shell/start.h"
#include "storage/katalog.h"
#include "storage/saetze.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TKinderF::TKinderF(QWidget* eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("KinderF"));
    setWindowTitle(QStringLiteral("Mondhaus"));
    // Hauptfenster: normale Fensterknöpfe, kein Hilfe-Knopf eines Dialogs
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(20, 20, 20, 20);

    auto* suche = new QHBoxLayout;
    auto* lName = new QLabel(QStringLiteral("&Name:"), this);
    AnwName = new QLineEdit(this);
    AnwName->setObjectName(QStringLiteral("AnwName"));
    lName->setBuddy(AnwName);
    suche->addWidget(lName);
    suche->addWidget(AnwName, 1);
    aussen->addLayout(suche);
    aussen->addStretch(1);

    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    EndeBt = new QPushButton(QStringLiteral("&Schließen"), this);
    EndeBt->setObjectName(QStringLiteral("EndeBt"));
    EndeBt->setAutoDefault(false);
    unten->addWidget(EndeBt);
    aussen->addLayout(unten);
    // Escape schließt den Dialog über reject(); das beendet das Programm wie EndeBt
    connect(EndeBt, &QPushButton::clicked, this, &QDialog::reject);
}

void TKinderF::FormCreate()
{
    if (!Einzelinstanz_sichern()) {
        A_Warnung(QStringLiteral("Mondhaus wurde schon gestartet. Kann nur 1x auf demselben PC aufgerufen werden. Abbruch."));
        Dienste().programm_beenden(0);
    }
}

void TKinderF::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    if (!aktiviert_ && StartBeimZeigen)
        QTimer::singleShot(0, this, &TKinderF::FormActivate);
}

void TKinderF::FormActivate()
{
    if (aktiviert_)
        return;
    aktiviert_ = true;
    auto beenden = [] { Dienste().programm_beenden(0); };

    Datendateien_anlegen();

    const QString version = Programmversion_lesen();
    setWindowTitle(windowTitle() + QLatin1Char(' ') + version);
    if (!Version_pruefen(version))
        return beenden();

    Konfiguration_lesen();

    if (!Anw_Laden(Anwender))
        return beenden();

    if (!Dateien_pruefen())
        return beenden();

    Textlisten_anlegen();

    QString eingabe;
    if (!Dienste().eingabe(QStringLiteral("Login"), QStringLiteral("Admin-Passwort oder User-Passwort"), eingabe, true))
        eingabe.clear();
    if (!Anmeldung_pruefen(eingabe))
        return beenden();

    gestartet_ = true;
    AnwName->setFocus();
}
