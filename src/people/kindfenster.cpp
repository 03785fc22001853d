/*
 * Edits one child record in a dialog. FormActivate either opens and reads the child's adr.dat
 * (Modus 0) or prepares an empty record with a fresh number (new child), and Felder_fuellen then
 * copies satz_ into the widgets. BtSpeichernClick copies the widgets back into satz_ field by
 * field and stops at the first invalid postcode, note block or birth date. If all checks pass, it
 * creates the child's file or rewrites the open one, logs the change to the chronicle and closes
 * with accept. The flags datei_offen_ and gelesen_ are shared state: they decide whether FormClose
 * closes a file and whether saving is allowed at all. A focus-out filter on the first-name field
 * guesses the sex, and A_Mail_senden serves both mail buttons.
 */
#include "people/kindfenster.h"
#include "common/bausteine.h"
#include "common/datum.h"
#include "common/dateien.h"
#include "common/eingabefelder.h"
#include "common/extern.h"
#include "common/meldungen.h"
#include "common/memo.h"
#include "common/oberflaeche.h"
#include "common/vornamen.h"
#include "common/zahlen.h"
#include "documents/dokumentefenster.h"
#include "people/gruppen.h"
#include "people/kinddatei.h"
#include "platform/neuedatei.h"
#include "common/pfade.h"
#include "storage/chronik.h"
#include "storage/kinderindex.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

// Prefixes the address with "mailto:" (an address x becomes the URL mailto:x) and hands it to the
// system URL handler through Dienste().
void A_Mail_senden(const QString& adresse)
{
    // Adresse unverändert weitergeben, auch leer; das Ergebnis zählt nicht
    Dienste().url_oeffnen(QUrl(QStringLiteral("mailto:") + adresse));
}

namespace {
// Refills a combo box from a text list file and then restores the record's own value. If the file
// cannot be read (negative result), the box has no entries but still shows the stored text.
void liste_laden(QComboBox* c, const QString& datei, const QString& text)
{
    QStringList eintraege;
    c->clear();
    if (A_Textfile_to_Stringlist(datei, eintraege) >= 0)
        c->addItems(eintraege);
    // The text is set after addItems because filling an empty combo box makes its first item
    // current, which would replace the stored value.
    c->setEditText(text);
}

// Anschriftblock eines Elternteils
QGroupBox* anschrift(QWidget* eltern, const QString& titel, QLineEdit* vor, QLineEdit* nach, QLineEdit* zusatz,
                     QLineEdit* strasse, QLineEdit* land, QLineEdit* plz, QLineEdit* ort, QLineEdit* tel,
                     QLineEdit* mail, QPushButton* mailknopf)
{
    // Builds one parent's address box on a five-column grid, with labels in column 0 and fields in
    // columns 1 to 4. Row 3 puts country, postcode and town side by side, and row 6 is left free
    // so the constructor can add the second box's check box there.
    auto* box = new QGroupBox(titel, eltern);
    auto* g = new QGridLayout(box);
    g->addWidget(Beschriftung(box, QStringLiteral("Vor/Nachname"), vor), 0, 0);
    g->addWidget(vor, 0, 1, 1, 2);
    g->addWidget(nach, 0, 3, 1, 2);
    g->addWidget(Beschriftung(box, QStringLiteral("Zusatz"), zusatz), 1, 0);
    g->addWidget(zusatz, 1, 1, 1, 4);
    g->addWidget(Beschriftung(box, QStringLiteral("Straße"), strasse), 2, 0);
    g->addWidget(strasse, 2, 1, 1, 4);
    g->addWidget(Beschriftung(box, QStringLiteral("Ld/PLZ/Ort"), land), 3, 0);
    // Country and postcode are short codes, so their width is capped and the town field takes the
    // rest of the row.
    land->setMaximumWidth(50);
    plz->setMaximumWidth(70);
    g->addWidget(land, 3, 1);
    g->addWidget(plz, 3, 2);
    g->addWidget(ort, 3, 3, 1, 2);
    g->addWidget(Beschriftung(box, QStringLiteral("Tel."), tel), 4, 0);
    g->addWidget(tel, 4, 1, 1, 4);
    g->addWidget(Beschriftung(box, QStringLiteral("EMail"), mail), 5, 0);
    g->addWidget(mail, 5, 1, 1, 3);
    g->addWidget(mailknopf, 5, 4);
    // Surname, postcode and town share a row label that is built for another field, so each gets
    // its own accessible name that includes the box title.
    nach->setAccessibleName(titel + QStringLiteral(" Nachname"));
    // Zwei Knöpfe "Mail": der Bildschirmleser sagt, an welchen Elternteil
    mailknopf->setAccessibleName(QStringLiteral("Mail an ") + titel);
    plz->setAccessibleName(titel + QStringLiteral(" PLZ"));
    ort->setAccessibleName(titel + QStringLiteral(" Ort"));
    // Column 3 (surname, town) takes up extra width.
    g->setColumnStretch(3, 1);
    // Zusätzlicher Platz geht unter die letzte Zeile: beide Kästen haben gleich hohe Zeilen,
    // auch wenn der zweite eine Zeile mehr hat
    g->setRowStretch(7, 1);
    return box;
}
} // namespace

// Creates all widgets, lays them out in four bands (child and photo, the two addresses, further
// details with notes, buttons) and connects the buttons. No record is read here; that waits for
// FormActivate.
TKindF::TKindF(QWidget* eltern) : Fenster(eltern)
{
    setObjectName(QStringLiteral("KindF"));
    setWindowTitle(QStringLiteral("Kind"));

    LNr = new QLabel(this);
    LNr->setObjectName(QStringLiteral("LNr"));
    LEintragung_am = new QLabel(this);
    LEintragung_am->setObjectName(QStringLiteral("LEintragung_am"));
    LAlter = new QLabel(this);
    LAlter->setObjectName(QStringLiteral("LAlter"));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // This fixed size is also the target size that Foto_laden scales the photo to.
    Image1->setFixedSize(120, 150);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setFrameShape(QFrame::StyledPanel);

    EVorName = Eingabefeld(this, QStringLiteral("EVorName"));
    ENachName = Eingabefeld(this, QStringLiteral("ENachName"));
    EVorName1 = Eingabefeld(this, QStringLiteral("EVorName1"));
    ENachName1 = Eingabefeld(this, QStringLiteral("ENachName1"));
    EZusatz1 = Eingabefeld(this, QStringLiteral("EZusatz1"));
    EStrasse1 = Eingabefeld(this, QStringLiteral("EStrasse1"));
    ELand1 = Eingabefeld(this, QStringLiteral("ELand1"), 0);
    EPLZ1 = Eingabefeld(this, QStringLiteral("EPLZ1"), 0);
    EOrt1 = Eingabefeld(this, QStringLiteral("EOrt1"));
    ETel1 = Eingabefeld(this, QStringLiteral("ETel1"));
    EEMail1 = Eingabefeld(this, QStringLiteral("EEMail1"));
    EVorName2 = Eingabefeld(this, QStringLiteral("EVorName2"));
    ENachName2 = Eingabefeld(this, QStringLiteral("ENachName2"));
    EZusatz2 = Eingabefeld(this, QStringLiteral("EZusatz2"));
    EStrasse2 = Eingabefeld(this, QStringLiteral("EStrasse2"));
    ELand2 = Eingabefeld(this, QStringLiteral("ELand2"), 0);
    EPLZ2 = Eingabefeld(this, QStringLiteral("EPLZ2"), 0);
    EOrt2 = Eingabefeld(this, QStringLiteral("EOrt2"));
    ETel2 = Eingabefeld(this, QStringLiteral("ETel2"));
    EEMail2 = Eingabefeld(this, QStringLiteral("EEMail2"));
    EGebDatum = Eingabefeld(this, QStringLiteral("EGebDatum"), 0);
    EGebDatum->setMaximumWidth(110);
    BtMail1 = Knopf(this, QStringLiteral("BtMail1"), QStringLiteral("Mail"));
    BtMail2 = Knopf(this, QStringLiteral("BtMail2"), QStringLiteral("Mail"));
    ChEltern2 = Haken(this, QStringLiteral("ChEltern2"), QStringLiteral("Elternteil 2 ist Vertragspartner/Klient"));
    ChDeaktiviert = Haken(this, QStringLiteral("ChDeaktiviert"), QStringLiteral("deaktiviert"));
    Chanonymisiert = Haken(this, QStringLiteral("Chanonymisiert"), QStringLiteral("anonymisiert"));
    ChBez1 = Haken(this, QStringLiteral("ChBez1"), QString());
    ChBez2 = Haken(this, QStringLiteral("ChBez2"), QString());
    ChBez3 = Haken(this, QStringLiteral("ChBez3"), QString());
    ComboSex = Auswahlfeld(this, QStringLiteral("ComboSex"));
    ComboSex->setMaximumWidth(70);
    ComboGruppe = Auswahlfeld(this, QStringLiteral("ComboGruppe"), 10);
    ComboRisiken = Auswahlfeld(this, QStringLiteral("ComboRisiken"));
    ComboKrankh = Auswahlfeld(this, QStringLiteral("ComboKrankh"));
    ComboEssen = Auswahlfeld(this, QStringLiteral("ComboEssen"));
    ComboAusfluege1 = Auswahlfeld(this, QStringLiteral("ComboAusfluege1"));
    ComboAusfluege2 = Auswahlfeld(this, QStringLiteral("ComboAusfluege2"));
    ComboAusfluege3 = Auswahlfeld(this, QStringLiteral("ComboAusfluege3"));
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    // Tab moves on to the next field instead of inserting a tab character.
    Memo->setTabChangesFocus(true);
    // Gives room for four text lines plus the frame; saving rejects four or more lines anyway.
    Memo->setFixedHeight(Memo->fontMetrics().lineSpacing() * 4 + 12);
    BtDeaktivierenAnonym = Knopf(this, QStringLiteral("BtDeaktivierenAnonym"), QString());
    BtDeaktivierenAnonym->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    BtDeaktivierenAnonym->setToolTip(QStringLiteral("deaktiviert/anonymisiert übernehmen"));
    BtDeaktivierenAnonym->setAccessibleName(QStringLiteral("deaktiviert/anonymisiert übernehmen"));
    BtDokumente = Knopf(this, QStringLiteral("BtDokumente"), QStringLiteral("Dokumente"));
    BtSpeichern = Knopf(this, QStringLiteral("BtSpeichern"), QStringLiteral("Speichern"));
    EndeBt = Knopf(this, QStringLiteral("EndeBt"), QStringLiteral("Ende"));
    BtHilfe = Knopf(this, QStringLiteral("BtHilfe"), QStringLiteral("&Hilfe"));

    // Aufbau: oben Kind und Foto, darunter die zwei Anschriften, dann weitere Angaben
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(20, 20, 20, 20);

    auto* oben = new QHBoxLayout;
    auto* kind = new QGroupBox(QStringLiteral("Kind"), this);
    auto* gk = new QGridLayout(kind);
    gk->addWidget(new QLabel(QStringLiteral("Nr.:"), kind), 0, 0);
    gk->addWidget(LNr, 0, 1);
    gk->addWidget(new QLabel(QStringLiteral("Eintragung am:"), kind), 0, 2);
    gk->addWidget(LEintragung_am, 0, 3);
    gk->addWidget(Beschriftung(kind, QStringLiteral("Vor/Nachname"), EVorName), 1, 0);
    gk->addWidget(EVorName, 1, 1, 1, 2);
    gk->addWidget(ENachName, 1, 3, 1, 2);
    ENachName->setAccessibleName(QStringLiteral("Nachname des Kindes"));
    gk->addWidget(Beschriftung(kind, QStringLiteral("Geb-Datum"), EGebDatum), 2, 0);
    auto* geb = new QHBoxLayout;
    geb->addWidget(EGebDatum);
    geb->addWidget(LAlter);
    geb->addStretch(1);
    gk->addLayout(geb, 2, 1, 1, 2);
    gk->addWidget(Beschriftung(kind, QStringLiteral("Geschlecht"), ComboSex), 2, 3);
    gk->addWidget(ComboSex, 2, 4);
    gk->addWidget(Beschriftung(kind, QStringLiteral("Gruppe"), ComboGruppe), 3, 0);
    gk->addWidget(ComboGruppe, 3, 1, 1, 2);
    gk->setColumnStretch(1, 1);
    gk->setColumnStretch(3, 1);
    oben->addWidget(kind, 1);
    oben->addWidget(Image1, 0, Qt::AlignTop);
    aussen->addLayout(oben);

    auto* mitte = new QHBoxLayout;
    auto* a1 = anschrift(this, QStringLiteral("Adresse Eltern"), EVorName1, ENachName1, EZusatz1, EStrasse1, ELand1, EPLZ1,
                         EOrt1, ETel1, EEMail1, BtMail1);
    auto* a2 = anschrift(this, QStringLiteral("2. Adresse Eltern"), EVorName2, ENachName2, EZusatz2, EStrasse2, ELand2,
                         EPLZ2, EOrt2, ETel2, EEMail2, BtMail2);
    // anschrift always creates a QGridLayout, so the cast holds; row 6 was left free for this
    // box's extra check box.
    static_cast<QGridLayout*>(a2->layout())->addWidget(ChEltern2, 6, 1, 1, 4);
    // Beide Anschriften gleich breit (die zweite trägt den langen Haken): nichts abgeschnitten
    a1->setMinimumWidth(a2->minimumSizeHint().width());
    mitte->addWidget(a1, 1);
    mitte->addWidget(a2, 1);
    aussen->addLayout(mitte);

    auto* unten = new QHBoxLayout;
    auto* weitere = new QGroupBox(QStringLiteral("Weitere Angaben"), this);
    auto* gw = new QGridLayout(weitere);
    gw->addWidget(Beschriftung(weitere, QStringLiteral("Risiken"), ComboRisiken), 0, 0);
    gw->addWidget(ComboRisiken, 0, 1, 1, 2);
    gw->addWidget(Beschriftung(weitere, QStringLiteral("Krankheiten"), ComboKrankh), 1, 0);
    gw->addWidget(ComboKrankh, 1, 1, 1, 2);
    gw->addWidget(Beschriftung(weitere, QStringLiteral("Essen"), ComboEssen), 2, 0);
    gw->addWidget(ComboEssen, 2, 1, 1, 2);
    gw->addWidget(new QLabel(QStringLiteral("bez."), weitere), 3, 2);
    gw->addWidget(Beschriftung(weitere, QStringLiteral("Ausflüge"), ComboAusfluege1), 4, 0);
    QComboBox* ausfluege[] = {ComboAusfluege1, ComboAusfluege2, ComboAusfluege3};
    QCheckBox* bezahlt[] = {ChBez1, ChBez2, ChBez3};
    for (int i = 0; i < 3; ++i) {
        gw->addWidget(ausfluege[i], 4 + i, 1);
        gw->addWidget(bezahlt[i], 4 + i, 2);
        bezahlt[i]->setAccessibleName(QStringLiteral("Ausflug %1 bezahlt").arg(i + 1));
        ausfluege[i]->setAccessibleName(QStringLiteral("Ausflug %1").arg(i + 1));
    }
    gw->setColumnStretch(1, 1);
    unten->addWidget(weitere, 1);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(Beschriftung(this, QStringLiteral("Anmerkungen"), Memo));
    rechts->addWidget(Memo);
    auto* status = new QHBoxLayout;
    status->addWidget(ChDeaktiviert);
    status->addWidget(Chanonymisiert);
    status->addWidget(BtDeaktivierenAnonym);
    status->addStretch(1);
    rechts->addLayout(status);
    rechts->addStretch(1);
    unten->addLayout(rechts, 1);
    aussen->addLayout(unten);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(BtDokumente);
    knoepfe->addStretch(1);
    knoepfe->addWidget(BtSpeichern);
    knoepfe->addWidget(BtHilfe);
    knoepfe->addWidget(EndeBt);
    aussen->addLayout(knoepfe);

    connect(BtSpeichern, &QPushButton::clicked, this, &TKindF::BtSpeichernClick);
    // Ende rejects the dialog without copying anything into satz_ and without writing.
    connect(EndeBt, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtHilfe, &QPushButton::clicked, this, &TKindF::BtHilfeClick);
    connect(BtMail1, &QPushButton::clicked, this, &TKindF::BtMail1Click);
    connect(BtMail2, &QPushButton::clicked, this, &TKindF::BtMail2Click);
    connect(BtDeaktivierenAnonym, &QPushButton::clicked, this, &TKindF::BtDeaktivierenAnonymClick);
    connect(BtDokumente, &QPushButton::clicked, this, &TKindF::BtDokumenteClick);
    // Lets eventFilter see when the first-name field loses focus, so the sex can be guessed.
    EVorName->installEventFilter(this);
}

// Only a focus loss on the first-name field triggers the guess. The event is always passed on to
// the base class, so normal focus handling still takes place.
bool TKindF::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == EVorName && ereignis->type() == QEvent::FocusOut)
        EVorNameExit();
    return Fenster::eventFilter(objekt, ereignis);
}

// Modus 0 opens and reads child Nr. Any other mode starts from an empty record with a freshly
// allocated number and opens no file, so datei_offen_ stays false and saving later creates the
// file.
void TKindF::FormActivate()
{
    // Läuft einmal je Fenster: die Kinderdatei wird nie ein zweites Mal geöffnet
    if (Modus == 0) {
        // Nur ein bestehendes adr.dat wird zum Schreiben geöffnet: fehlt es, meldet das Öffnen zum
        // Lesen den Fehler, und es entsteht weder Ordner noch Datei
        datei_offen_ = QFileInfo::exists(Adr_Ordner(Nr) + QStringLiteral("adr.dat")) ? Adr_Open_RW(Nr)
                                                                                       : Adr_Open_Read(Nr);
        // gelesen_ is true only when the file opened and the record was read; in Modus 0,
        // BtSpeichernClick refuses to write without it.
        gelesen_ = datei_offen_ && Adr_Lesen(Nr, satz_);
        if (!gelesen_) {
            // Meldung kam schon; das Fenster bleibt leer und kann nichts schreiben, sonst
            // überschriebe "Speichern" das Kind mit dem leeren Formular
            ComboSex->addItems({QStringLiteral("M"), QStringLiteral("W"), QStringLiteral("-")});
            BtSpeichern->setEnabled(false);
            BtDeaktivierenAnonym->setEnabled(false);
            return;
        }
    } else {
        Adr_Initialisieren(satz_);
        Nr = Adr_Neue_Nummer();
    }
    Felder_fuellen();
    ComboSex->addItems({QStringLiteral("M"), QStringLiteral("W"), QStringLiteral("-")});
    // Sets the sex text again because adding the three items to the empty box makes "M" current
    // and overwrites the value Felder_fuellen set. A stored blank shows as empty text.
    ComboSex->setEditText(satz_.Geschlecht == ' ' ? QString() : QString(QLatin1Char(satz_.Geschlecht)));
}

// Closes the file only if FormActivate opened it, and clears the flag so a second call does
// nothing.
void TKindF::FormClose()
{
    if (datei_offen_)
        Adr_Close();
    datei_offen_ = false;
}

// Copies satz_ into every widget; it is also called after anonymizing to show the reset record.
void TKindF::Felder_fuellen()
{
    LNr->setText(QString::number(Nr));
    // The title is, for example, "Kind [17]" for existing child 17, and "Kind (neu)" for a new
    // one.
    setWindowTitle(Modus == 0 ? QStringLiteral("Kind [") + QString::number(Nr) + QLatin1Char(']') : QStringLiteral("Kind (neu)"));
    LEintragung_am->setText(QStringLiteral("** NEU **"));
    // An entry date of 0 means the record was never saved: the label keeps "** NEU **" and the
    // documents button stays hidden.
    if (satz_.Eintragung >= 1)
        LEintragung_am->setText(A_Datum_zu_Text(satz_.Eintragung));
    BtDokumente->setVisible(satz_.Eintragung >= 1);

    ChDeaktiviert->setChecked(satz_.Deaktiviert != 0);
    Chanonymisiert->setChecked(satz_.Anonymisiert != 0);
    EVorName->setText(satz_.VorName);
    ENachName->setText(satz_.NachName);
    EVorName1->setText(satz_.VorName1);
    ENachName1->setText(satz_.NachName1);
    EZusatz1->setText(satz_.Zusatz1);
    EStrasse1->setText(satz_.Strasse1);
    ELand1->setText(satz_.Land1);
    EPLZ1->setText(Adr_PLZ_Text(satz_.PLZ1));
    EOrt1->setText(satz_.Ort1);
    ETel1->setText(satz_.Tel1);
    EEMail1->setText(satz_.EMail1);
    EVorName2->setText(satz_.VorName2);
    ENachName2->setText(satz_.NachName2);
    EZusatz2->setText(satz_.Zusatz2);
    EStrasse2->setText(satz_.Strasse2);
    ELand2->setText(satz_.Land2);
    EPLZ2->setText(Adr_PLZ_Text(satz_.PLZ2));
    EOrt2->setText(satz_.Ort2);
    ETel2->setText(satz_.Tel2);
    EEMail2->setText(satz_.EMail2);
    // Bit 1 of Flags holds the second-parent check box; bits 5 to 7 below hold the paid marks of
    // the three trips.
    ChEltern2->setChecked(A_Bit_gesetzt(satz_.Flags, 1));
    Memo_fuellen(Memo, {satz_.Anmerkung1, satz_.Anmerkung2, satz_.Anmerkung3});

    // A birth date of 0 shows as an empty field and hides the age label; a six-year-old child
    // shows "6 Jahre".
    EGebDatum->setText(satz_.GebDatum != 0 ? A_Datum_zu_Text(satz_.GebDatum) : QString());
    LAlter->setVisible(satz_.GebDatum != 0);
    if (satz_.GebDatum != 0)
        LAlter->setText(QString::number(A_Alter(satz_.GebDatum)) + QStringLiteral(" Jahre"));
    ComboSex->setEditText(satz_.Geschlecht == ' ' ? QString() : QString(QLatin1Char(satz_.Geschlecht)));

    liste_laden(ComboRisiken, QStringLiteral("risiken.txt"), satz_.Risiken);
    liste_laden(ComboKrankh, QStringLiteral("krankheiten.txt"), satz_.Krankheiten);
    liste_laden(ComboEssen, QStringLiteral("essen.txt"), satz_.Essen);
    QStringList ausfluege;
    // The trip list is read once and shared by all three boxes. Each box then shows its own stored
    // trip, even if that trip is not in the list.
    const bool ausfluege_da = A_Textfile_to_Stringlist(QStringLiteral("ausfluege.txt"), ausfluege) >= 0;
    QComboBox* combos[] = {ComboAusfluege1, ComboAusfluege2, ComboAusfluege3};
    for (int i = 0; i < 3; ++i) {
        combos[i]->clear();
        if (ausfluege_da)
            combos[i]->addItems(ausfluege);
        combos[i]->setEditText(satz_.Ausflug[i]);
    }
    ChBez1->setChecked(A_Bit_gesetzt(satz_.Flags, 5));
    ChBez2->setChecked(A_Bit_gesetzt(satz_.Flags, 6));
    ChBez3->setChecked(A_Bit_gesetzt(satz_.Flags, 7));

    // The group list is rebuilt from Gruppen_Kennungen and the stored group is set as text, so a
    // group missing from the list still shows.
    ComboGruppe->clear();
    ComboGruppe->addItems(Gruppen_Kennungen());
    ComboGruppe->setEditText(satz_.Gruppe);

    Foto_laden();
    Textanfaenge_zeigen(this);
    EVorName->setFocus();
}

// Clears the label first, so a child without a photo, or whose file fails to load, shows an empty
// frame. A loaded image is scaled into the fixed 120×150 label and keeps its aspect ratio.
void TKindF::Foto_laden()
{
    Image1->clear();
    for (const char* name : {"foto.jpg", "foto.png"}) {
        const QString pfad = Adr_Ordner(Nr) + QString::fromLatin1(name);
        if (!QFileInfo::exists(pfad))
            continue;
        QPixmap bild(pfad);
        if (!bild.isNull())
            Image1->setPixmap(bild.scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        return; // foto.jpg hat Vorrang, auch wenn es sich nicht laden lässt
    }
}

// Guesses only while the sex box is empty, so a value the user typed or an earlier guess is never
// overwritten.
void TKindF::EVorNameExit()
{
    // Ohne Vornamen gibt es nichts zu raten; sonst bekäme das Feld schon beim ersten Verlassen
    // des leeren Namens sein Leerzeichen, und der später getippte Name würde nie geraten
    if (!ComboSex->currentText().isEmpty() || EVorName->text().trimmed().isEmpty())
        return;
    // Unbekannter Name: ein Leerzeichen, damit nicht bei jedem Verlassen neu geraten wird
    ComboSex->setEditText(QString(A_Geschlecht_aus_Vorname(EVorName->text())));
}

namespace {
// Ein neues Kind, dessen Satz nicht geschrieben wurde, hinterlässt keine leere adr.dat und
// keinen leeren Ordner: beide zählten sonst als Kind, das sich nicht lesen lässt
void neuen_ordner_raeumen(int nr)
{
    // Removes adr.dat only if it is a regular file of size 0, then tries to remove the folder.
    // QDir::rmdir fails on a folder that is not empty, so a folder holding a photo or data stays.
    const QString ordner = Adr_Ordner(nr);
    const QString datei = ordner + QStringLiteral("adr.dat");
    if (QFileInfo(datei).isFile() && QFileInfo(datei).size() == 0)
        QFile::remove(datei);
    QDir().rmdir(ordner); // nur, wenn er leer ist
}
} // namespace

// Copies the form into satz_ in field order and then writes it. A failed check returns with the
// dialog still open: the fields copied so far stay in satz_, but nothing is written, and the next
// click copies all of them again.
void TKindF::BtSpeichernClick()
{
    if (Modus == 0 && !gelesen_)
        return; // nicht gelesen: nie das leere Formular über das Kind schreiben
    Markierungen_loeschen(this);
    satz_.Deaktiviert = ChDeaktiviert->isChecked() ? 1 : 0;
    satz_.Anonymisiert = Chanonymisiert->isChecked() ? 1 : 0;
    if (satz_.Eintragung == 0)
        satz_.Eintragung = A_Heute();
    satz_.VorName = EVorName->text();
    satz_.NachName = ENachName->text();
    satz_.VorName1 = EVorName1->text();
    satz_.NachName1 = ENachName1->text();
    satz_.Zusatz1 = EZusatz1->text();
    satz_.Strasse1 = EStrasse1->text();
    // The country is cut to three characters, so a four-letter entry loses its last letter.
    satz_.Land1 = ELand1->text().left(3);
    bool fehler = false;
    // A_PLZ_pruefen sets fehler on an invalid postcode. The second postcode check reuses the same
    // flag, and it is reached only while the flag is still false.
    satz_.PLZ1 = A_PLZ_pruefen(EPLZ1, fehler);
    if (fehler)
        return;
    satz_.Ort1 = EOrt1->text();
    satz_.Tel1 = ETel1->text();
    satz_.EMail1 = EEMail1->text();
    satz_.VorName2 = EVorName2->text();
    satz_.NachName2 = ENachName2->text();
    satz_.Zusatz2 = EZusatz2->text();
    satz_.Strasse2 = EStrasse2->text();
    satz_.Land2 = ELand2->text().left(3);
    satz_.PLZ2 = A_PLZ_pruefen(EPLZ2, fehler);
    if (fehler)
        return;
    satz_.Ort2 = EOrt2->text();
    satz_.Tel2 = ETel2->text();
    satz_.EMail2 = EEMail2->text();
    std::int32_t flags = satz_.Flags; // gepacktes Feld: über eine Kopie ändern
    A_Bit_schreiben(flags, 1, ChEltern2->isChecked());
    satz_.Flags = flags;

    // The note block holds at most three lines: four or more give a warning and nothing is saved.
    // With fewer lines, value() fills the rest with empty strings; for example, two lines set
    // Anmerkung[2] to empty.
    const QStringList zeilen = Memo_Zeilen(Memo);
    if (zeilen.size() >= 4) {
        A_Warnung(MemoDreiZeilenText);
        return;
    }
    for (int i = 0; i < 3; ++i)
        satz_.Anmerkung[i] = zeilen.value(i);

    // A negative result means the date was rejected. Otherwise the value is stored, and 0 shows as
    // an empty field on the next load.
    const int geb = A_Datum_pruefen(EGebDatum);
    if (geb < 0)
        return;
    satz_.GebDatum = geb;

    // Führende Leerzeichen zählen nicht: tippt der Anwender hinter das Leerzeichen des Ratens,
    // gilt sein Buchstabe
    const QString sex = ComboSex->currentText().trimmed();
    // Only the first Latin-1 character is kept, so " w" becomes 'w'. An empty box is stored as a
    // blank, which Felder_fuellen shows as empty text.
    satz_.Geschlecht = sex.isEmpty() ? ' ' : sex.toLatin1().at(0);
    // The group text is cut to ten characters.
    satz_.Gruppe = ComboGruppe->currentText().left(10);
    satz_.Risiken = ComboRisiken->currentText();
    satz_.Krankheiten = ComboKrankh->currentText();
    satz_.Essen = ComboEssen->currentText();
    satz_.Ausflug1 = ComboAusfluege1->currentText();
    satz_.Ausflug2 = ComboAusfluege2->currentText();
    satz_.Ausflug3 = ComboAusfluege3->currentText();
    // Flags is read again so the bit-1 change made above is kept while the trip bits are set.
    flags = satz_.Flags;
    A_Bit_schreiben(flags, 5, ChBez1->isChecked());
    A_Bit_schreiben(flags, 6, ChBez2->isChecked());
    A_Bit_schreiben(flags, 7, ChBez3->isChecked());
    satz_.Flags = flags;

    // A new child with no open file is created in one step. If a folder for its number exists by
    // now, a fresh number is drawn and shown first.
    if (Modus == 1 && !datei_offen_) {
        // Nie in den Ordner eines bestehenden Kindes schreiben
        if (QFileInfo::exists(Adr_Ordner(Nr))) {
            Nr = Adr_Neue_Nummer();
            LNr->setText(QString::number(Nr));
        }
        // A nonzero code means creation failed: the message names the file path and the code, and
        // the dialog stays open.
        const int code = Adr_Neu_Anlegen(Nr, satz_);
        if (code != 0) {
            A_Fehler(Dateifehler_Meldung(Pfad_anzeigen(Adr_Ordner(Nr) + QStringLiteral("adr.dat")), code,
                                         QStringLiteral("Das Kind wurde nicht gespeichert.")));
            return;
        }
    } else if (!Adr_Schreiben(Nr, satz_)) {
        // If writing a new child fails, the file is closed and any empty adr.dat and folder left
        // behind are removed.
        if (Modus == 1) {
            Adr_Close();
            datei_offen_ = false;
            neuen_ordner_raeumen(Nr);
        }
        return;
    }
    // The chronicle text has the form "Nachname, Vorname [Nr]" and is taken from the saved record.
    Chronik_Eintrag(QStringLiteral("Kinderdaten geändert"),
                    satz_.NachName.text() + QStringLiteral(", ") + satz_.VorName.text() + QStringLiteral(" [")
                        + QString::number(Nr) + QLatin1Char(']'));
    // accept closes the dialog as confirmed; the caller can read the saved record through Satz().
    accept();
}

// Applies the two check boxes to satz_ after asking. Nothing is written until Speichern, which
// reads both boxes again.
void TKindF::BtDeaktivierenAnonymClick()
{
    if (ChDeaktiviert->isChecked()) {
        if (!A_Abfrage(QStringLiteral(" Eintrag wirklich deaktivieren?")))
            return;
        // Answering no leaves satz_ unchanged and also skips anonymizing.
        satz_.Deaktiviert = 1;
    } else {
        satz_.Deaktiviert = 0;
    }
    // If the anonymized box is not ticked, the record is only marked as not anonymized.
    if (!Chanonymisiert->isChecked()) {
        satz_.Anonymisiert = 0;
        return;
    }
    if (!A_Abfrage(QStringLiteral(" Eintrag wirklich anonymisieren?") + CR + QStringLiteral("ACHTUNG: Alle Einträge werden geleert!")))
        return;
    // Anonymizing resets the whole record and redraws the form, then ticks the box again and marks
    // the record. The photo file is left for the user to delete.
    Adr_Initialisieren(satz_);
    Felder_fuellen();
    Chanonymisiert->setChecked(true);
    satz_.Anonymisiert = 1;
    A_Info(QStringLiteral("Falls ein Bild vorhanden, löschen Sie dieses bitte manuell im Ordner ") + Adr_Ordner(Nr)
           + QStringLiteral(" (foto.jpg oder foto.png)."));
}

// Opens the documents window for this child and passes its number and the first Reserve2 value.
// The button is visible only for a record that has an entry date.
void TKindF::BtDokumenteClick()
{
    TDokumenteF f(this);
    f.KindNr = Nr;
    f.Reserve = satz_.Reserve2[0];
    Dienste().fenster_zeigen(&f);
}

// Help shows the page kinder.htm.
void TKindF::BtHilfeClick() { Hilfe_zeigen(QStringLiteral("kinder.htm")); }
void TKindF::BtMail1Click() { A_Mail_senden(EEMail1->text()); }
void TKindF::BtMail2Click() { A_Mail_senden(EEMail2->text()); }
