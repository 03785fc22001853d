/*
 * Edits record 0 of the user data file: address, bank data, tax numbers and the admin and user
 * passwords. FormActivate opens the file, reads the record into satz_ and the global Anwender, and
 * fills the fields. Save is enabled only after a successful read. OKBtClick builds a changed copy,
 * checks the PLZ, confirms new passwords, refuses equal admin and user passwords, writes record 0,
 * closes the file and accepts. datei_offen_ is the state shared with FormClose, which closes the
 * file only while it is still open.
 */
#include "people/anwenderfenster.h"
#include "common/bausteine.h"
#include "common/eingabefelder.h"
#include "common/meldungen.h"
#include "common/oberflaeche.h"
#include "people/kinddatei.h"
#include "storage/katalog.h"
#include "storage/katalog.h"
#include "storage/passwort.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>
#include <tuple>
#include <utility>

namespace {
const QString UngleicheEingaben = QStringLiteral("Es wurde nicht zweimal dasselbe Passwort eingegeben!");
const QString GleichePasswoerter = QStringLiteral("Admin- und User-Passwörter dürfen nicht gleich sein!");

// Neues Passwort aus Feld und Haken: nullopt = unverändert, leer = entfernen
std::optional<QString> Neues_Passwort(const QLineEdit* feld, const QCheckBox* entfernen)
{
    // Typed text wins over the tick: "abc" with the box ticked yields "abc", an empty field with
    // the tick yields an empty string (remove), and neither yields nullopt (keep).
    if (!feld->text().isEmpty())
        return feld->text();
    if (entfernen->isChecked())
        return QString();
    return std::nullopt;
}

// Gilt das Passwort "klartext" für das gespeicherte Feld? Ein leeres Feld hat kein Passwort.
bool Passt(const Text<20>& feld, const QString& klartext)
{
    // The length test runs first, so Passwort_pruefen is never reached for an empty stored field;
    // such a field matches no cleartext, not even an empty one.
    return feld.gueltige_laenge() > 0 && Passwort_pruefen(feld, klartext);
}

// Ein unverändertes Passwort bleibt stehen; steht es noch im Klartext da (ältere Datei),
// wird es beim Speichern in einen Hash umgesetzt. Die Anmeldung prüft danach wie zuvor.
void Passwort_uebernehmen(Text<20>& feld, const std::optional<QString>& neu)
{
    // Any given value, including an empty one, goes to Passwort_setzen. Without a new value, the
    // stored bytes read as UTF-8 serve as the cleartext to hash.
    if (neu)
        Passwort_setzen(feld, *neu);
    else if (feld.gueltige_laenge() > 0 && !Passwort_ist_Hash(feld))
        Passwort_setzen(feld, QString::fromUtf8(feld.bytes()));
}
} // namespace

TAnwenderdatenF::TAnwenderdatenF(QWidget* eltern) : Fenster(eltern)
{
    setObjectName(QStringLiteral("AnwenderdatenF"));
    setWindowTitle(QStringLiteral("Anwenderdaten"));
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(20, 20, 20, 20);

    // Ein Bereich mit Überschrift und zweispaltigem Raster aus Beschriftung und Feld
    auto bereich = [&](const QString& titel, const QString& name) {
        // Each call appends one titled group box to the outer layout, so the sections stack in the
        // order of the calls below.
        auto* box = new QGroupBox(titel, this);
        box->setObjectName(name);
        auto* raster = new QGridLayout(box);
        raster->setColumnStretch(1, 1);
        // gleiche Beschriftungsbreite in allen Bereichen, damit die Felder untereinander stehen
        raster->setColumnMinimumWidth(0, fontMetrics().horizontalAdvance(QStringLiteral("Admin-Passwort")) + 12);
        aussen->addWidget(box);
        return raster;
    };
    // Adds the label and field at the grid's current row count, so rows stack in call order; the
    // new field is stored through e into the member passed in.
    auto zeile = [&](QGridLayout* raster, QLineEdit*& e, const QString& name, const QString& text, int laenge) {
        e = Eingabefeld(this, name, laenge);
        const int z = raster->rowCount();
        raster->addWidget(Beschriftung(this, text, e), z, 0);
        raster->addWidget(e, z, 1);
    };

    auto* adresse = bereich(QStringLiteral("Kita-  bzw. Inhaber-Adresse "), QStringLiteral("GBAdresse"));
    zeile(adresse, EName, QStringLiteral("EName"), QStringLiteral("Name"), 80);
    zeile(adresse, EZusatz, QStringLiteral("EZusatz"), QStringLiteral("Zusatz"), 80);
    zeile(adresse, EStrasse, QStringLiteral("EStrasse"), QStringLiteral("Straße"), 80);
    {
        // Land, PLZ und Ort in einer Zeile unter einer Beschriftung
        ELand = Eingabefeld(this, QStringLiteral("ELand"), 40);
        EPLZ = Eingabefeld(this, QStringLiteral("EPLZ"), 40);
        EOrt = Eingabefeld(this, QStringLiteral("EOrt"), 80);
        ELand->setAccessibleName(QStringLiteral("Land"));
        EPLZ->setAccessibleName(QStringLiteral("PLZ"));
        EOrt->setAccessibleName(QStringLiteral("Ort"));
        // The width of eight zeros is the measure: Land gets three quarters of it, PLZ all of it,
        // and Ort stretches over the rest. With 80 px, Land is 60 px wide.
        const int breit = ELand->fontMetrics().horizontalAdvance(QStringLiteral("00000000"));
        ELand->setFixedWidth(breit * 3 / 4);
        EPLZ->setFixedWidth(breit);
        auto* ortzeile = new QHBoxLayout;
        ortzeile->addWidget(ELand);
        ortzeile->addWidget(EPLZ);
        ortzeile->addWidget(EOrt, 1);
        const int z = adresse->rowCount();
        adresse->addWidget(Beschriftung(this, QStringLiteral("Ld/PLZ/Ort"), ELand), z, 0);
        adresse->addLayout(ortzeile, z, 1);
    }
    zeile(adresse, ETel1, QStringLiteral("ETel1"), QStringLiteral("Tel."), 80);
    {
        ETel2 = Eingabefeld(this, QStringLiteral("ETel2"), 80);
        ETel2->setAccessibleName(QStringLiteral("Tel. 2"));
        // Column 1 of a new row without a label, so the second number lines up under Tel.; the
        // accessible name stands in for the missing label.
        adresse->addWidget(ETel2, adresse->rowCount(), 1);
    }
    zeile(adresse, EEMail, QStringLiteral("EEMail"), QStringLiteral("EMail"), 80);

    auto* bank = bereich(QStringLiteral("Bankverbindung"), QStringLiteral("GBBank"));
    zeile(bank, EBank, QStringLiteral("EBank"), QStringLiteral("Bank"), 80);
    zeile(bank, EKontoinhaber, QStringLiteral("EKontoinhaber"), QStringLiteral("Kontoinhaber"), 80);
    zeile(bank, EIban, QStringLiteral("EIban"), QStringLiteral("Iban"), 80);

    auto* steuer = bereich(QStringLiteral("Steuer-Nr'n"), QStringLiteral("GBSteuer"));
    zeile(steuer, EUstID, QStringLiteral("EUstID"), QStringLiteral("USt-ID-Nr."), 80);
    zeile(steuer, ESteuerNr, QStringLiteral("ESteuerNr"), QStringLiteral("Steuer-Nr."), 80);

    auto* pw = bereich(QStringLiteral("Festlegung der Passwörter"), QStringLiteral("GBPasswoerter"));
    zeile(pw, EPW1, QStringLiteral("EPW1"), QStringLiteral("Admin-Passwort"), 80);
    ChPW1Entfernen = Haken(this, QStringLiteral("ChPW1Entfernen"), QStringLiteral("Admin-Passwort entfernen"));
    // rowCount() - 1 is the row zeile has just added, so the tick sits in column 2 beside its
    // password field.
    pw->addWidget(ChPW1Entfernen, pw->rowCount() - 1, 2);
    zeile(pw, EPW2, QStringLiteral("EPW2"), QStringLiteral("User-Passwort"), 80);
    ChPW2Entfernen = Haken(this, QStringLiteral("ChPW2Entfernen"), QStringLiteral("User-Passwort entfernen"));
    pw->addWidget(ChPW2Entfernen, pw->rowCount() - 1, 2);
    // textEdited fires only on user edits, so the clear() calls here and in Felder_fuellen never
    // untick the box.
    for (auto [e, haken] : {std::pair{EPW1, ChPW1Entfernen}, std::pair{EPW2, ChPW2Entfernen}}) {
        e->setEchoMode(QLineEdit::Password);
        e->setStyleSheet(QStringLiteral("lineedit-password-character: 42;")); // "*"
        // Ein neues Passwort und "entfernen" schließen sich aus
        connect(e, &QLineEdit::textEdited, haken, [haken](const QString& t) {
            if (!t.isEmpty())
                haken->setChecked(false);
        });
        connect(haken, &QCheckBox::toggled, e, [e](bool an) {
            if (an)
                e->clear();
        });
    }

    auto* unten = new QHBoxLayout;
    OKBt = Knopf(this, QStringLiteral("OKBt"), QStringLiteral("Speichern"));
    OKBt->setDefault(true);
    OKBt->setAutoDefault(true);
    BtHilfeLogin = Knopf(this, QStringLiteral("BtHilfeLogin"), QStringLiteral("&Hilfe"));
    EndeBt = Knopf(this, QStringLiteral("EndeBt"), QStringLiteral("Ende"));
    unten->addWidget(OKBt);
    unten->addStretch(1);
    unten->addWidget(BtHilfeLogin);
    unten->addWidget(EndeBt);
    aussen->addLayout(unten);

    // Tab-Reihenfolge wie auf dem Bildschirm
    QWidget* reihe[] = {EName, EZusatz, EStrasse, ELand, EPLZ, EOrt, ETel1, ETel2, EEMail, EBank, EKontoinhaber, EIban,
                        EUstID, ESteuerNr, EPW1, ChPW1Entfernen, EPW2, ChPW2Entfernen, OKBt, BtHilfeLogin, EndeBt};
    // Links each pair (i-1, i) once, so Tab follows the array order, with each tick right after
    // its password field.
    for (std::size_t i = 1; i < std::size(reihe); ++i)
        setTabOrder(reihe[i - 1], reihe[i]);

    setMinimumWidth(620);
    connect(OKBt, &QPushButton::clicked, this, &TAnwenderdatenF::OKBtClick);
    connect(BtHilfeLogin, &QPushButton::clicked, this, &TAnwenderdatenF::BtHilfeLoginClick);
    connect(EndeBt, &QPushButton::clicked, this, &QDialog::reject);
}

void TAnwenderdatenF::FormActivate()
{
    // Gespeichert werden kann nur, was gelesen wurde: nach einem Fehler bleibt das Fenster leer
    OKBt->setEnabled(false);
    // The flag is set before the read, so a failed read still leaves the file marked open for
    // FormClose to close.
    datei_offen_ = Anw_Open();
    if (!datei_offen_)
        return;
    if (!Anw_Lesen(0, satz_))
        return;
    Anwender = satz_;
    Felder_fuellen();
    OKBt->setEnabled(true);
}

void TAnwenderdatenF::Felder_fuellen()
{
    EName->setText(satz_.Name.text());
    EZusatz->setText(satz_.Zusatz.text());
    EStrasse->setText(satz_.Strasse.text());
    ELand->setText(satz_.Land.text());
    EPLZ->setText(Adr_PLZ_Text(satz_.PLZ));
    EOrt->setText(satz_.Ort.text());
    ETel1->setText(satz_.Tel1.text());
    ETel2->setText(satz_.Tel2.text());
    EEMail->setText(satz_.EMail.text());
    EBank->setText(satz_.Bank.text());
    EKontoinhaber->setText(satz_.Kontoinhaber.text());
    EIban->setText(satz_.Iban.text());
    EUstID->setText(satz_.UstID.text());
    ESteuerNr->setText(satz_.SteuerNr.text());
    for (auto [e, haken, feld] : {std::tuple{EPW1, ChPW1Entfernen, &satz_.AdminPasswort},
                                  std::tuple{EPW2, ChPW2Entfernen, &satz_.UserPasswort}}) {
        // Stored passwords are never shown: the field is emptied, the placeholder tells whether
        // one exists, and the remove tick is enabled only when there is one to remove.
        const bool vorhanden = feld->gueltige_laenge() > 0;
        e->clear();
        e->setPlaceholderText(vorhanden ? QStringLiteral("unverändert") : QStringLiteral("kein Passwort"));
        haken->setChecked(false);
        haken->setEnabled(vorhanden);
    }
    // setText leaves the cursor at the end; moving it to 0 shows the start of long texts.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->setCursorPosition(0);
}

bool TAnwenderdatenF::Bestaetigt(const QString& titel, const QString& neu)
{
    QString zweite;
    // Callers only ask with non-empty passwords, so a cancelled confirmation always ends in the
    // mismatch message.
    if (!Dienste().eingabe(titel, QStringLiteral("Passwort"), zweite, true))
        zweite.clear(); // Abbrechen gilt als leere Eingabe
    if (zweite == neu)
        return true;
    A_Fehler(UngleicheEingaben);
    return false;
}

void TAnwenderdatenF::OKBtClick()
{
    // Guards direct calls too: without a successfully read record nothing is written.
    if (!datei_offen_ || !OKBt->isEnabled())
        return;
    // Auf einer Kopie: ein abgebrochenes Speichern ändert weder Datei noch Anwender
    TAnwRec neu = satz_;
    neu.Name = EName->text();
    neu.Zusatz = EZusatz->text();
    neu.Strasse = EStrasse->text();
    neu.Land = ELand->text();
    bool fehler = false;
    // On a PLZ error the save stops before any password prompt or other check.
    const qint32 plz = A_PLZ_pruefen(EPLZ, fehler);
    if (fehler)
        return;
    neu.PLZ = plz;
    neu.Ort = EOrt->text();
    neu.Tel1 = ETel1->text();
    neu.Tel2 = ETel2->text();
    neu.EMail = EEMail->text();
    neu.Bank = EBank->text();
    neu.Kontoinhaber = EKontoinhaber->text();
    neu.Iban = EIban->text();
    neu.UstID = EUstID->text();
    neu.SteuerNr = ESteuerNr->text();

    const std::optional<QString> admin = Neues_Passwort(EPW1, ChPW1Entfernen);
    const std::optional<QString> user = Neues_Passwort(EPW2, ChPW2Entfernen);
    // Only new non-empty passwords need a second entry; removal and keep do not. The admin prompt
    // comes first, and failing it skips the user prompt.
    if (admin && !admin->isEmpty() && !Bestaetigt(QStringLiteral("Neues Admin-Passwort bestätigen"), *admin))
        return;
    if (user && !user->isEmpty() && !Bestaetigt(QStringLiteral("Neues User-Passwort bestätigen"), *user))
        return;

    // Admin- und User-Passwort dürfen nicht gleich sein (nur wenn es ein Admin-Passwort gibt)
    bool gleich = false;
    // Compares the passwords that would be in effect. Both new are compared as cleartext; for
    // example, new admin "x" with the user removed compares "x" with "" and passes. A single new
    // one is checked against the other's stored hash through Passt, and a new empty user never
    // matches. With neither new, only an unhashed stored admin is compared byte for byte. Removing
    // the admin password skips the test.
    const bool admin_da = admin ? !admin->isEmpty() : satz_.AdminPasswort.gueltige_laenge() > 0;
    if (admin_da) {
        if (admin && user)
            gleich = *admin == *user;
        else if (admin)
            gleich = Passt(satz_.UserPasswort, *admin);
        else if (user)
            gleich = !user->isEmpty() && Passt(satz_.AdminPasswort, *user);
        else
            gleich = !Passwort_ist_Hash(satz_.AdminPasswort) && satz_.AdminPasswort.bytes() == satz_.UserPasswort.bytes();
    }
    if (gleich) {
        A_Fehler(GleichePasswoerter);
        return;
    }
    // Applied to the copy only after every check, so a refused save leaves satz_ untouched.
    Passwort_uebernehmen(neu.AdminPasswort, admin);
    Passwort_uebernehmen(neu.UserPasswort, user);

    // A failed write returns with the dialog and file still open and satz_ and Anwender unchanged.
    if (!Anw_Schreiben(0, neu))
        return;
    satz_ = neu;
    Anwender = neu;
    Anw_Close();
    // Cleared so that FormClose does not close the file a second time.
    datei_offen_ = false;
    accept();
}

void TAnwenderdatenF::FormClose()
{
    if (datei_offen_)
        Anw_Close();
    datei_offen_ = false;
}

void TAnwenderdatenF::BtHilfeLoginClick() { Hilfe_zeigen(QStringLiteral("einrichtung.htm")); }
