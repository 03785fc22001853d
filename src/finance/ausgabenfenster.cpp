/*
 * Builds and drives the dialog that creates or edits one expense entry in auf.dat. The caller sets
 * Neu and Index, then FormActivate opens auf.dat, loads the entry or prepares a blank one, and
 * lists the entries of the read-only template file. FormClose closes auf.dat again. Edits stay in
 * the widgets until BtSpeichernClick copies them over the loaded record satz_, so record fields
 * the form does not show keep their stored values. A double click on a template overwrites several
 * form fields, and Ende resets Index before rejecting.
 */
#include "finance/ausgabenfenster.h"
#include "finance/finanzfelder.h"
#include "common/bausteine.h"
#include "common/betraege.h"
#include "common/datum.h"
#include "common/eingabefelder.h"
#include "common/meldungen.h"
#include "common/memo.h"
#include "common/oberflaeche.h"
#include "common/texte.h"
#include "finance/pfeile.h"
#include "finance/rubriken.h"
#include "storage/katalog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
using finanzfelder::memo;
using finanzfelder::zeilen_von;
using finanzfelder::zeilen_setzen;
using finanzfelder::feld_setzen;
} // namespace

// Lays out the form rows on the left and the template list on the right at a 3:2 stretch ratio,
// with Save and Ende below; all handlers are connected at the end.
TAusgabenposten2F::TAusgabenposten2F(QWidget* eltern) : Fenster(eltern)
{
    setObjectName(QStringLiteral("Ausgabenposten2F"));
    setWindowTitle(QStringLiteral("Ausgabenposten"));
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(20, 20, 20, 20);
    auto* mitte = new QHBoxLayout;
    aussen->addLayout(mitte, 1);

    auto* f = new QFormLayout;
    LabelN = Etikett(this, QStringLiteral("LabelN"));
    f->addRow(QStringLiteral("Eintrag Nr."), LabelN);
    // Creates a line edit with the given object name and maximum length and adds it as a labelled
    // row; the member pointer is passed by reference so each call fills its own member.
    auto feld = [&](QLineEdit*& e, const char* name, const QString& text, int laenge) {
        e = Eingabefeld(this, QString::fromLatin1(name), laenge);
        f->addRow(Beschriftung(this, text, e), e);
    };
    feld(EName, "EName", QStringLiteral("Name"), 80);
    feld(EZusatz, "EZusatz", QStringLiteral("Zusatz"), 80);
    feld(EStr, "EStr", QStringLiteral("Straße"), 80);
    feld(EPLZ, "EPLZ", QStringLiteral("PLZ"), 10);
    feld(EOrt, "EOrt", QStringLiteral("Ort"), 80);
    EName->setMinimumWidth(360);
    MTitel = memo(this, QStringLiteral("MTitel"), 2);
    f->addRow(Beschriftung(this, QStringLiteral("Rechnung: Überschrift/Titel (max. 2 Zeilen)"), MTitel));
    f->addRow(MTitel);
    MInhalt = memo(this, QStringLiteral("MInhalt"), 5);
    f->addRow(Beschriftung(this, QStringLiteral("Rechnung: Inhalt/Beschreibung (max. 5 Zeilen)"), MInhalt));
    f->addRow(MInhalt);

    auto* betrag = new QHBoxLayout;
    EBruttoPreis = Eingabefeld(this, QStringLiteral("EBruttoPreis"), 20);
    QFont fett = EBruttoPreis->font();
    fett.setBold(true);
    EBruttoPreis->setFont(fett);
    EBruttoPreis->setMaximumWidth(120);
    // The clipboard button only copies text into the gross field; the amount is first checked by
    // A_Betrag_pruefen when saving.
    BtClipb = Knopf(this, QStringLiteral("BtClipb"), QStringLiteral("Clipb. >"));
    betrag->addWidget(BtClipb);
    betrag->addWidget(EBruttoPreis);
    // The three rate buttons share an exclusive group, so normally exactly one is checked;
    // VorlListeDblClick lifts the exclusivity briefly to clear them all.
    saetze_ = new QButtonGroup(this);
    auto rb = [&](const char* name, const QString& text) {
        auto* r = new QRadioButton(text, this);
        r->setObjectName(QString::fromLatin1(name));
        saetze_->addButton(r);
        betrag->addWidget(r);
        return r;
    };
    RB19 = rb("RB19", QStringLiteral("19%"));
    RB7 = rb("RB7", QStringLiteral("7%"));
    RB0 = rb("RB0", QStringLiteral("0%"));
    // 19 % is preselected; Laden only switches to 7 or 0, so a record with any other stored rate
    // shows 19 % checked.
    RB19->setChecked(true);
    betrag->addStretch(1);
    f->addRow(Beschriftung(this, QStringLiteral("Brutto "), EBruttoPreis), betrag);

    auto* werte = new QHBoxLayout;
    // These labels are filled only by Laden, from the stored gross amount and rate.
    LMwSt = Etikett(this, QStringLiteral("LMwSt"));
    LNettoPreis = Etikett(this, QStringLiteral("LNettoPreis"));
    werte->addWidget(new QLabel(QStringLiteral("MwSt."), this));
    werte->addWidget(LMwSt);
    werte->addSpacing(20);
    werte->addWidget(new QLabel(QStringLiteral("Netto"), this));
    werte->addWidget(LNettoPreis);
    werte->addStretch(1);
    f->addRow(QString(), werte);

    auto* datum = new QHBoxLayout;
    EDatum = Eingabefeld(this, QStringLiteral("EDatum"), 10);
    EDatum->setMaximumWidth(110);
    // The arrows move the date in EDatum one day forward or back through UpDown1Click.
    UpDown1 = new Pfeile(this, QStringLiteral("UpDown1"), QStringLiteral("nächster Tag"), QStringLiteral("voriger Tag"));
    BtHeute = Knopf(this, QStringLiteral("BtHeute"), QStringLiteral("heute"));
    datum->addWidget(EDatum);
    datum->addWidget(UpDown1);
    datum->addWidget(BtHeute);
    datum->addStretch(1);
    f->addRow(Beschriftung(this, QStringLiteral("Re-Datum"), EDatum), datum);
    // Laden and the template handler set the shown text with setEditText; saving reads the rubric
    // number back from currentText with A_Nr_aus_Text.
    Combo = Auswahlfeld(this, QStringLiteral("Combo"), 120);
    Combo->setMaxVisibleItems(14);
    f->addRow(Beschriftung(this, QStringLiteral("Ausgabenrubrik"), Combo), Combo);
    auto* haken = new QHBoxLayout;
    ChAusgabenposten = Haken(this, QStringLiteral("ChAusgabenposten"), QStringLiteral("Ausgabenposten (korr.)"));
    ChDeaktiviert = Haken(this, QStringLiteral("ChDeaktiviert"), QStringLiteral("deaktiviert"));
    BtDeaktivieren = Knopf(this, QStringLiteral("BtDeaktivieren"), QStringLiteral("Deaktivieren"));
    haken->addWidget(ChAusgabenposten);
    haken->addSpacing(20);
    haken->addWidget(ChDeaktiviert);
    haken->addWidget(BtDeaktivieren);
    haken->addStretch(1);
    f->addRow(QString(), haken);
    mitte->addLayout(f, 3);
    mitte->addSpacing(16);

    auto* rechts = new QVBoxLayout;
    VorlListe = new QListWidget(this);
    VorlListe->setObjectName(QStringLiteral("VorlListe"));
    VorlListe->setMinimumWidth(260);
    VorlListe->setToolTip(QStringLiteral("Doppelklick übernimmt die Vorlage"));
    rechts->addWidget(Beschriftung(this, QStringLiteral("Vorlagen"), VorlListe));
    rechts->addWidget(VorlListe, 1);
    mitte->addLayout(rechts, 2);

    auto* unten = new QHBoxLayout;
    BtSpeichern = Knopf(this, QStringLiteral("BtSpeichern"), QStringLiteral("Speichern"));
    // As the default button, Save also runs when Return is pressed in a line edit.
    BtSpeichern->setDefault(true);
    EndeBt = Knopf(this, QStringLiteral("EndeBt"), QStringLiteral("Ende"));
    unten->addWidget(BtSpeichern);
    unten->addStretch(1);
    unten->addWidget(EndeBt);
    aussen->addLayout(unten);

    connect(BtSpeichern, &QPushButton::clicked, this, &TAusgabenposten2F::BtSpeichernClick);
    connect(BtClipb, &QPushButton::clicked, this, &TAusgabenposten2F::BtClipbClick);
    connect(BtHeute, &QPushButton::clicked, this, &TAusgabenposten2F::BtHeuteClick);
    connect(UpDown1, &Pfeile::geklickt, this, &TAusgabenposten2F::UpDown1Click);
    connect(VorlListe, &QListWidget::itemDoubleClicked, this, &TAusgabenposten2F::VorlListeDblClick);
    connect(BtDeaktivieren, &QPushButton::clicked, this, &TAusgabenposten2F::BtDeaktivierenClick);
    connect(EndeBt, &QPushButton::clicked, this, &TAusgabenposten2F::EndeBtClick);
}

void TAusgabenposten2F::FormActivate()
{
    // offen_ gates saving: BtSpeichernClick does nothing while auf.dat is not open.
    offen_ = Auf_Open();
    BtSpeichern->setEnabled(offen_);
    // Deactivating is offered only for an existing entry.
    BtDeaktivieren->setVisible(!Neu);
    if (!offen_)
        return; // gemeldet; das Fenster bleibt leer
    Laden();
    // Ausgaben-Vorlagen: nur gelesen
    if (VorlAusg_Open()) {
        // The template file is only read here and closed right after the loop.
        Satzleser leser(VorlAusg_Datei);
        TVorlRec v;
        // The loop ends at the first template that fails to read, so later ones are not listed;
        // each item ends with its index in brackets, which VorlListeDblClick reads back with
        // A_Nr_aus_Text.
        for (int i = 0; i < VorlAusg_Anzahl && leser.lesen(i, &v); ++i)
            VorlListe->addItem(v.Kurztext.text() + QStringLiteral(" [") + QString::number(i) + QLatin1Char(']'));
        VorlAusg_Close();
    }
}

void TAusgabenposten2F::FormClose()
{
    // offen_ is cleared so a later Save click cannot write to the closed file.
    Auf_Close();
    offen_ = false;
}

void TAusgabenposten2F::Laden()
{
    Combo->addItems(Rubriken_Liste());
    Combo->setCurrentIndex(-1);
    if (Neu) {
        // A new entry starts blank with LeistZeiger -1; the number shown is Auf_Anzahl, the index
        // it gets when saved.
        satz_ = AufSatz::leer();
        satz_.LeistZeiger = -1;
        LabelN->setText(QString::number(Auf_Anzahl));
        EDatum->setText(A_Datum_Text(A_Heute()));
        return;
    }
    LabelN->setText(QString::number(Index));
    // If the entry cannot be read, satz_ does not hold it, so saving and deactivating are disabled
    // and the fields stay empty.
    if (!Auf_Lesen(Index, satz_)) {
        BtSpeichern->setEnabled(false); // nie einen unbekannten Satz überschreiben
        BtDeaktivieren->setEnabled(false);
        return;
    }
    ChDeaktiviert->setChecked(satz_.deaktiviert != 0);
    feld_setzen(EName, satz_.Name);
    feld_setzen(EZusatz, satz_.Zusatz);
    feld_setzen(EStr, satz_.Str);
    feld_setzen(EPLZ, satz_.PLZ);
    feld_setzen(EOrt, satz_.Ort);
    if (satz_.MwStSatz == 7)
        RB7->setChecked(true);
    else if (satz_.MwStSatz == 0)
        RB0->setChecked(true);
    EDatum->setText(A_Datum_Text(satz_.ReDatum));
    Memo_fuellen(MTitel, zeilen_von(satz_.ReTitel));
    Memo_fuellen(MInhalt, zeilen_von(satz_.ReInhalt));
    EBruttoPreis->setText(A_Betrag_Text(satz_.Brutto));
    const double satz = satz_.MwStSatz;
    // The tax is taken out of the gross price: Brutto / (rate + 100) * rate, rounded by A_Runden.
    // Example: 119,00 at rate 19 gives 119 / 119 * 19 = 19,00 tax and 100,00 net; at rate 0 the
    // tax is 0 and net equals gross.
    const double mwst = A_Runden(satz_.Brutto / (satz + 100) * satz);
    LNettoPreis->setText(A_Betrag_Text(satz_.Brutto - mwst));
    LMwSt->setText(A_Betrag_Text(mwst));
    // BezDatum holds the rubric number; values below 1 leave the combo without a rubric.
    if (satz_.BezDatum >= 1)
        Combo->setEditText(Rubrik_Eintrag(satz_.BezDatum));
    ChAusgabenposten->setChecked((satz_.Status & AufSatz::Ausgabenposten) != 0);
}

// Builds the record from satz_ plus the form fields, so fields the form does not edit keep their
// loaded values, then writes it at Index, or appends it for a new entry.
void TAusgabenposten2F::BtSpeichernClick()
{
    // Also covers Return via the default button after Laden disabled Save because the entry could
    // not be read.
    if (!offen_ || !BtSpeichern->isEnabled())
        return;
    AufSatz a = satz_;
    a.deaktiviert = ChDeaktiviert->isChecked() ? 1 : 0;
    a.Name = EName->text();
    a.Zusatz = EZusatz->text();
    a.Str = EStr->text();
    a.Ort = EOrt->text();
    a.PLZ = EPLZ->text();
    a.ReDatum = A_Datum_pruefen(EDatum);
    bool fehler = false;
    a.Brutto = A_Betrag_pruefen(EBruttoPreis, fehler);
    // The invoice number is reset to 0 on every save.
    a.ReNr = 0;
    // RB7 is tested first, then RB19; with no button checked, as after a template with another
    // rate, 0 is stored.
    a.MwStSatz = RB7->isChecked() ? 7 : RB19->isChecked() ? 19 : 0;
    zeilen_setzen(a.ReTitel, Memo_Zeilen(MTitel));
    zeilen_setzen(a.ReInhalt, Memo_Zeilen(MInhalt));
    a.BezDatum = A_Nr_aus_Text(Combo->currentText());
    // The flag is set or cleared to match the checkbox; the cast keeps the inverted mask within
    // the 16-bit Status field.
    if (ChAusgabenposten->isChecked())
        a.Status |= AufSatz::Ausgabenposten;
    else
        a.Status &= std::uint16_t(~AufSatz::Ausgabenposten);
    if (fehler)
        return; // Betrag rot markiert, nichts geschrieben
    if (Neu) {
        // Eine neue Ausgabe gehört immer ins Ausgabenbuch
        a.Status |= AufSatz::Ausgabenposten;
        a.LeistZeiger = -1;
        // The new entry is written at position Auf_Anzahl; the count rises only after a successful
        // write, and Index and Neu are updated so that a further save overwrites this entry
        // instead of appending again.
        const int n = Auf_Anzahl;
        if (!Auf_Schreiben(n, a))
            return;
        ++Auf_Anzahl;
        Index = n;
        Neu = false;
    } else if (!Auf_Schreiben(Index, a)) {
        return;
    }
    // satz_ keeps the written record so the caller can read it through Satz() after accept.
    satz_ = a;
    accept();
}

// The clipboard text is taken unchanged.
void TAusgabenposten2F::BtClipbClick() { EBruttoPreis->setText(Dienste().zwischenablage_text()); }

void TAusgabenposten2F::BtHeuteClick() { EDatum->setText(A_Datum_Text(A_Heute())); }

void TAusgabenposten2F::UpDown1Click(bool oben)
{
    // oben means one day forward, otherwise one day back.
    if (oben)
        A_Tag_vor(EDatum);
    else
        A_Tag_zurueck(EDatum);
}

// Reads the selected template by the index in its item text and copies it into the form; name,
// title, content, rate, price and rubric are overwritten, the address fields stay.
void TAusgabenposten2F::VorlListeDblClick()
{
    const QListWidgetItem* item = VorlListe->currentItem();
    // Without a selected item the index is -1 and nothing happens.
    const int index = item ? A_Nr_aus_Text(item->text()) : -1;
    if (index < 0)
        return;
    if (!VorlAusg_Open())
        return;
    TVorlRec v;
    const bool ok = VorlAusg_Lesen(index, v);
    // The template file is closed before the result is checked, so it never stays open after a
    // failed read.
    VorlAusg_Close();
    if (!ok)
        return;
    feld_setzen(EName, v.Kurztext);
    Memo_fuellen(MTitel, zeilen_von(v.ReTitel));
    Memo_fuellen(MInhalt, zeilen_von(v.ReInhalt));
    MInhalt->setFocus();
    if (v.MwSt == 19)
        RB19->setChecked(true);
    else if (v.MwSt == 7)
        RB7->setChecked(true);
    else if (v.MwSt == 0)
        RB0->setChecked(true);
    else {
        // 16 % oder 5 % gibt es bei Ausgaben nicht: kein Satz angehakt (gespeichert wird 0)
        saetze_->setExclusive(false);
        // While the group is exclusive, Qt does not let the checked button be unchecked, so
        // exclusivity is turned off for the loop and back on afterwards.
        for (QAbstractButton* b : saetze_->buttons())
            b->setChecked(false);
        saetze_->setExclusive(true);
    }
    EBruttoPreis->setText(A_Betrag_Text(v.Preis));
    // A template without a rubric (below 1) leaves the current combo text as it is.
    if (v.Rubrik >= 1)
        Combo->setEditText(Rubrik_Eintrag(v.Rubrik));
}

void TAusgabenposten2F::BtDeaktivierenClick()
{
    // Confirming only ticks the checkbox; the entry is written deactivated only when Save is
    // clicked.
    if (A_Abfrage(QStringLiteral("Diese Ausgahme wirklich deaktivieren?")))
        ChDeaktiviert->setChecked(true);
}

void TAusgabenposten2F::EndeBtClick()
{
    // Index is reset to -1 before rejecting, so after Ende it no longer names the entry.
    Index = -1;
    reject();
}
