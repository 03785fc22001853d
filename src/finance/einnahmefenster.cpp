/*
 * Edits one income record (AufSatz) from auf.dat in a dialog: the fields, search lists and buttons
 * are built and connected in the constructor, and FormActivate later opens the file and calls
 * Laden to fill them, or to prepare an empty record with a suggested number. satz_ is the working
 * copy shared by loading, saving, the service editor and printing. offen_ and schreibbar_ gate
 * every write. summen_ganz_ decides whether the brutto total taken from the service chain may be
 * stored. Opening the service editor and printing both call Speichern first, so they always work
 * on a record that has been written.
 */
#include "finance/einnahmefenster.h"
#include "finance/finanzfelder.h"
#include "common/bausteine.h"
#include "common/betraege.h"
#include "common/datum.h"
#include "common/eingabefelder.h"
#include "common/meldungen.h"
#include "common/memo.h"
#include "common/oberflaeche.h"
#include "common/texte.h"
#include "common/zahlen.h"
#include "finance/auftragsleistung.h"
#include "finance/einnahmen.h"
#include "finance/leistkette.h"
#include "finance/rechnungsdatum.h"
#include "finance/rechnungsdruck.h"
#include "people/kinddatei.h"
#include "people/kindfenster.h"
#include "storage/chronik.h"
#include "storage/katalog.h"
#include "storage/sperren.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
using finanzfelder::memo;
using finanzfelder::zeilen_von;
using finanzfelder::zeilen_setzen;
using finanzfelder::feld_setzen;
// Sets or clears the bits of maske in status. ~maske is computed as an int, so it is cast back to
// 16 bits before the AND. Example: status 0x0005, maske 0x0004, an false gives 0x0001.
void bit(std::uint16_t& status, std::uint16_t maske, bool an)
{
    if (an)
        status |= maske;
    else
        status &= std::uint16_t(~maske);
}

// The minimum height fits the given number of text rows plus 10 pixels for the frame.
QListWidget* liste(QWidget* eltern, const QString& name, int zeilen)
{
    auto* l = new QListWidget(eltern);
    l->setObjectName(name);
    l->setMinimumHeight(l->fontMetrics().height() * zeilen + 10);
    return l;
}
} // namespace

// Only builds the layout and connects signals. Nothing is read here; the record and its lists are
// filled later by FormActivate.
TEinnahmeF::TEinnahmeF(QWidget* eltern) : Fenster(eltern)
{
    setObjectName(QStringLiteral("EinnahmeF"));
    setWindowTitle(QStringLiteral("Einnahme"));
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(20, 20, 20, 20);
    auto* mitte = new QHBoxLayout;
    aussen->addLayout(mitte, 1);

    // Links: Kind, Anschrift, Mahnstufe, Überschrift und Inhalt
    auto* links = new QFormLayout;
    auto* kind = new QHBoxLayout;
    EAdrNr = Eingabefeld(this, QStringLiteral("EAdrNr"), 6);
    EAdrNr->setMaximumWidth(70);
    BtKunde = Knopf(this, QStringLiteral("BtKunde"), QStringLiteral("Kind"));
    BtKunde->setAccessibleName(QStringLiteral("Kind öffnen"));
    kind->addWidget(EAdrNr);
    kind->addWidget(BtKunde);
    kind->addStretch(1);
    links->addRow(Beschriftung(this, QStringLiteral("Kind Nr."), EAdrNr), kind);
    auto* name = new QHBoxLayout;
    EName = Eingabefeld(this, QStringLiteral("EName"), 80);
    EName->setMinimumWidth(300);
    LeerBt = Knopf(this, QStringLiteral("LeerBt"), QStringLiteral("X"));
    LeerBt->setToolTip(QStringLiteral("Leert Suchmaske, setzt Zeiger auf Nr., auch: Strg+L"));
    LeerBt->setAccessibleName(QStringLiteral("Suchmaske leeren"));
    LeerBt->setMaximumWidth(32);
    BtTrans = Knopf(this, QStringLiteral("BtTrans"), QStringLiteral("<- Clipb."));
    name->addWidget(EName, 1);
    name->addWidget(LeerBt);
    name->addWidget(BtTrans);
    links->addRow(Beschriftung(this, QStringLiteral("Name"), EName), name);
    AListe = liste(this, QStringLiteral("AListe"), 4);
    AListe->setAccessibleName(QStringLiteral("Gefundene Kinder"));
    AListe->setToolTip(QStringLiteral("Doppelklick übernimmt das Kind und die Anschrift des Vertragspartners"));
    // Together with the four-row minimum set in liste, this keeps the hit list between four and
    // five rows high.
    AListe->setMaximumHeight(AListe->fontMetrics().height() * 5 + 10);
    links->addRow(QString(), AListe);
    EZusatz = Eingabefeld(this, QStringLiteral("EZusatz"), 80);
    links->addRow(Beschriftung(this, QStringLiteral("Zusatz"), EZusatz), EZusatz);
    EStr = Eingabefeld(this, QStringLiteral("EStr"), 80);
    links->addRow(Beschriftung(this, QStringLiteral("Straße"), EStr), EStr);
    auto* ort = new QHBoxLayout;
    ELand = Eingabefeld(this, QStringLiteral("ELand"), 40);
    ELand->setMaximumWidth(44);
    ELand->setAccessibleName(QStringLiteral("Land"));
    EPLZ = Eingabefeld(this, QStringLiteral("EPLZ"), 40);
    EPLZ->setMaximumWidth(70);
    EPLZ->setAccessibleName(QStringLiteral("PLZ"));
    EOrt = Eingabefeld(this, QStringLiteral("EOrt"), 80);
    EOrt->setAccessibleName(QStringLiteral("Ort"));
    ort->addWidget(ELand);
    ort->addWidget(EPLZ);
    ort->addWidget(EOrt, 1);
    auto* lOrt = Beschriftung(this, QStringLiteral("Ld/PLZ/Ort"), ELand);
    links->addRow(lOrt, ort);

    auto* art = new QHBoxLayout;
    // The group makes the three document-type buttons mutually exclusive. The rb lambda captures
    // gruppe and art by reference, and both are alive while it is called.
    auto* gruppe = new QButtonGroup(this);
    auto rb = [&](const char* n, const QString& text) {
        auto* r = new QRadioButton(text, this);
        r->setObjectName(QString::fromLatin1(n));
        gruppe->addButton(r);
        art->addWidget(r);
        return r;
    };
    RBRechn = rb("RBRechn", QStringLiteral("Rechnung"));
    RBMahn = rb("RBMahn", QStringLiteral("Mahnung"));
    RBLMahn = rb("RBLMahn", QStringLiteral("Letzte Mahn."));
    // Invoice is the default. Laden only switches to a reminder stage when the record's status
    // bits say so.
    RBRechn->setChecked(true);
    art->addStretch(1);
    links->addRow(QString(), art);
    MTitel = memo(this, QStringLiteral("MTitel"), 2);
    links->addRow(Beschriftung(this, QStringLiteral("Rechnung: Überschrift/Titel"), MTitel));
    links->addRow(MTitel);
    MInhalt = memo(this, QStringLiteral("MInhalt"), 5);
    links->addRow(Beschriftung(this, QStringLiteral("Rechnung: Inhalt/Beschreibung (max. 5 Zeilen!)"), MInhalt));
    links->addRow(MInhalt);
    mitte->addLayout(links, 5);
    mitte->addSpacing(16);

    // Mitte: Nummer, Daten, Leistungen, Summen, Zustand
    auto* rechts = new QFormLayout;
    auto* kopf = new QHBoxLayout;
    LNr = Etikett(this, QStringLiteral("LNr"));
    LNr->setAccessibleName(QStringLiteral("Eintrag Nr."));
    PMwSt = Etikett(this, QStringLiteral("PMwSt"));
    PMwSt->setFrameShape(QFrame::Panel);
    PMwSt->setFrameShadow(QFrame::Sunken);
    PMwSt->setMinimumWidth(50);
    PMwSt->setAlignment(Qt::AlignCenter);
    PMwSt->setAccessibleName(QStringLiteral("Steuersatz"));
    kopf->addWidget(LNr);
    kopf->addStretch(1);
    kopf->addWidget(PMwSt);
    rechts->addRow(QStringLiteral("Eintrag Nr."), kopf);
    EReNr = Eingabefeld(this, QStringLiteral("EReNr"), 10);
    EReNr->setMaximumWidth(90);
    rechts->addRow(Beschriftung(this, QStringLiteral("Re-Nr"), EReNr), EReNr);
    EDatum = Eingabefeld(this, QStringLiteral("EDatum"), 10);
    EDatum->setMaximumWidth(110);
    rechts->addRow(Beschriftung(this, QStringLiteral("Re-Datum"), EDatum), EDatum);
    auto* abw = new QHBoxLayout;
    EDatumAbw = Eingabefeld(this, QStringLiteral("EDatumAbw"), 10);
    EDatumAbw->setMaximumWidth(110);
    BtHeute = Knopf(this, QStringLiteral("BtHeute"), QStringLiteral("h"));
    BtHeute->setAccessibleName(QStringLiteral("heute (abweichendes Datum)"));
    BtHeute->setMaximumWidth(32);
    abw->addWidget(EDatumAbw);
    abw->addWidget(BtHeute);
    abw->addStretch(1);
    auto* lAbw = Beschriftung(this, QStringLiteral("Abweichendes Re-Datum (nur für Druck):"), EDatumAbw);
    // Umbruch von Hand: ein umbrechendes Etikett ließe die Feldspalte zu schmal werden
    lAbw->setText(lAbw->text().replace(QStringLiteral(" ("), QStringLiteral("\n(")));
    rechts->addRow(lAbw, abw);
    auto* frist = new QHBoxLayout;
    LZahlungsFrist = Etikett(this, QStringLiteral("LZahlungsFrist"));
    ChKeineFrist = Haken(this, QStringLiteral("ChKeineFrist"), QStringLiteral("keine"));
    const QString fristhinweis = QStringLiteral("Angehakt: auf der Rechnung steht keine Zahlungsfrist");
    LZahlungsFrist->setToolTip(fristhinweis);
    ChKeineFrist->setToolTip(fristhinweis);
    frist->addWidget(LZahlungsFrist);
    frist->addStretch(1);
    frist->addWidget(ChKeineFrist);
    rechts->addRow(QStringLiteral("Zahlungsfrist"), frist);
    LeistListe = liste(this, QStringLiteral("LeistListe"), 6);
    LeistListe->setToolTip(QStringLiteral("Doppelklick öffnet die Leistungen"));
    rechts->addRow(Beschriftung(this, QStringLiteral("Leistungen"), LeistListe));
    rechts->addRow(LeistListe);
    auto* kette = new QHBoxLayout;
    LLeistZeiger = Etikett(this, QStringLiteral("LLeistZeiger"));
    LLeistZeiger->setAccessibleName(QStringLiteral("Leistungszeiger"));
    NeuBt = Knopf(this, QStringLiteral("NeuBt"), QStringLiteral("Neu"));
    NeuBt->setAccessibleName(QStringLiteral("Neue Leistung"));
    kette->addWidget(LLeistZeiger);
    kette->addStretch(1);
    kette->addWidget(NeuBt);
    rechts->addRow(kette);
    auto* summen = new QGridLayout;
    LNetto = Etikett(this, QStringLiteral("LNetto"));
    LMwSt = Etikett(this, QStringLiteral("LMwSt"));
    LBrutto = Etikett(this, QStringLiteral("LBrutto"));
    int s = 0;
    // Each pair puts its title in row 0 and its value label in row 1 of the same column. s is
    // incremented only after the second addWidget, so the columns run 0, 1, 2.
    for (auto [titel, l] : {std::pair{QStringLiteral("Netto"), LNetto}, std::pair{QStringLiteral("Mwst"), LMwSt},
                            std::pair{QStringLiteral("Brutto"), LBrutto}}) {
        auto* t = new QLabel(titel, this);
        t->setBuddy(l);
        l->setAccessibleName(titel);
        l->setAlignment(Qt::AlignRight);
        l->setMinimumWidth(70);
        summen->addWidget(t, 0, s);
        summen->addWidget(l, 1, s++);
    }
    rechts->addRow(summen);
    auto* bez = new QHBoxLayout;
    EBezDatum = Eingabefeld(this, QStringLiteral("EBezDatum"), 10);
    EBezDatum->setMaximumWidth(110);
    BtBezHeute = Knopf(this, QStringLiteral("BtBezHeute"), QStringLiteral("h"));
    BtBezHeute->setAccessibleName(QStringLiteral("heute (bezahlt)"));
    BtBezHeute->setMaximumWidth(32);
    bez->addWidget(EBezDatum);
    bez->addWidget(BtBezHeute);
    bez->addStretch(1);
    rechts->addRow(Beschriftung(this, QStringLiteral("Bezahlt"), EBezDatum), bez);
    ChStorniert = Haken(this, QStringLiteral("ChStorniert"), QStringLiteral("storniert"));
    rechts->addRow(QString(), ChStorniert);
    auto* deakt = new QHBoxLayout;
    ChDeaktiviert = Haken(this, QStringLiteral("ChDeaktiviert"), QStringLiteral("deaktiviert"));
    BtDeaktivieren = Knopf(this, QStringLiteral("BtDeaktivieren"), QStringLiteral("Deaktivieren"));
    deakt->addWidget(ChDeaktiviert);
    deakt->addStretch(1);
    deakt->addWidget(BtDeaktivieren);
    rechts->addRow(QString(), deakt);
    ChAusgabenposten = Haken(this, QStringLiteral("ChAusgabenposten"), QStringLiteral("Ausgabenposten (korr.)"));
    ChAusgabenposten->setToolTip(QStringLiteral("Anwählen, falls vorher bei EINNAHMEN und nun AUSGABEN"));
    rechts->addRow(QString(), ChAusgabenposten);
    mitte->addLayout(rechts, 0); // immer in voller Breite: Datumsfelder und Haken nie abgeschnitten
    mitte->addSpacing(16);

    // Rechts: Vorlagen des Satzes
    auto* vorlagen = new QVBoxLayout;
    VorlListe = new QListWidget(this);
    VorlListe->setObjectName(QStringLiteral("VorlListe"));
    // Sorting reorders the rows, so a row number is not a file position. Vorlagen_fuellen
    // therefore puts the file index into each text as "[i]", and VorlListeDblClick reads it back.
    VorlListe->setSortingEnabled(true);
    VorlListe->setMinimumWidth(200);
    VorlListe->setToolTip(QStringLiteral("Doppelklick übernimmt die Vorlage"));
    vorlagen->addWidget(Beschriftung(this, QStringLiteral("Vorlagen"), VorlListe));
    vorlagen->addWidget(VorlListe, 1);
    mitte->addLayout(vorlagen, 2);

    auto* unten = new QHBoxLayout;
    OKBt = Knopf(this, QStringLiteral("OKBt"), QStringLiteral("Speichern"));
    OKBt->setDefault(true);
    BtDrucken = Knopf(this, QStringLiteral("BtDrucken"), QStringLiteral("Rechnung drucken (Strg+p)"));
    EndeBt = Knopf(this, QStringLiteral("EndeBt"), QStringLiteral("Ende"));
    unten->addWidget(OKBt);
    unten->addSpacing(20);
    unten->addWidget(BtDrucken);
    unten->addStretch(1);
    unten->addWidget(EndeBt);
    aussen->addLayout(unten);

    connect(OKBt, &QPushButton::clicked, this, &TEinnahmeF::OKBtClick);
    connect(EndeBt, &QPushButton::clicked, this, &TEinnahmeF::EndeBtClick);
    connect(BtDrucken, &QPushButton::clicked, this, &TEinnahmeF::BtDruckenClick);
    // textEdited fires only on user typing, not on setText, so filling EName programmatically does
    // not start a search.
    connect(EName, &QLineEdit::textEdited, this, &TEinnahmeF::ENameChange);
    connect(AListe, &QListWidget::itemDoubleClicked, this, &TEinnahmeF::AListeDblClick);
    connect(LeerBt, &QPushButton::clicked, this, &TEinnahmeF::LeerBtClick);
    connect(BtTrans, &QPushButton::clicked, this, &TEinnahmeF::BtTransClick);
    connect(BtKunde, &QPushButton::clicked, this, &TEinnahmeF::BtKundeClick);
    connect(RBRechn, &QRadioButton::clicked, this, &TEinnahmeF::RBRechnClick);
    connect(RBMahn, &QRadioButton::clicked, this, &TEinnahmeF::RBMahnClick);
    // Both reminder stages share one slot, which puts today into the alternate print date.
    connect(RBLMahn, &QRadioButton::clicked, this, &TEinnahmeF::RBMahnClick);
    connect(BtHeute, &QPushButton::clicked, this, &TEinnahmeF::BtHeuteClick);
    connect(BtBezHeute, &QPushButton::clicked, this, &TEinnahmeF::BtBezHeuteClick);
    connect(ChKeineFrist, &QCheckBox::clicked, this, &TEinnahmeF::ChKeineFristClick);
    connect(BtDeaktivieren, &QPushButton::clicked, this, &TEinnahmeF::BtDeaktivierenClick);
    connect(NeuBt, &QPushButton::clicked, this, &TEinnahmeF::NeuBtClick);
    connect(LeistListe, &QListWidget::itemDoubleClicked, this, &TEinnahmeF::LeistListeDblClick);
    connect(VorlListe, &QListWidget::itemDoubleClicked, this, &TEinnahmeF::VorlListeDblClick);
}

// Ctrl+Return is not consumed here and goes on to Fenster. Ctrl+P goes through BtDrucken->click(),
// so a disabled print button (for example after Schreibsperre) also blocks the shortcut.
void TEinnahmeF::keyPressEvent(QKeyEvent* ereignis)
{
    // Enter springt weiter (in den beiden Textfeldern gibt es eine neue Zeile, das erledigen
    // sie selbst); Escape wirkt wie "Ende"; Strg+P wie "Rechnung drucken"
    const int taste = ereignis->key();
    if ((taste == Qt::Key_Return || taste == Qt::Key_Enter) && !(ereignis->modifiers() & Qt::ControlModifier)) {
        focusNextChild();
        return;
    }
    if (taste == Qt::Key_Escape) {
        EndeBtClick();
        return;
    }
    if (taste == Qt::Key_P && (ereignis->modifiers() & Qt::ControlModifier)) {
        if (BtDrucken->isEnabled())
            BtDrucken->click();
        return;
    }
    Fenster::keyPressEvent(ereignis);
}

// After this, Speichern and BtDruckenClick return at once. The "Ende" button stays enabled, so the
// window can still be left.
void TEinnahmeF::Schreibsperre()
{
    schreibbar_ = false;
    for (QPushButton* b : {OKBt, NeuBt, BtDeaktivieren, BtDrucken})
        b->setEnabled(false);
    LeistListe->setEnabled(false);
}

void TEinnahmeF::FormActivate()
{
    // If opening fails, the window stays empty and locked. Laden is not called.
    offen_ = Auf_Open();
    if (!offen_) {
        Schreibsperre(); // gemeldet; das Fenster bleibt leer
        return;
    }
    schreibbar_ = true;
    // Deactivation is offered only for an existing record.
    BtDeaktivieren->setVisible(!Neu);
    if (Neu) {
        // A new record starts dated today, with the payment deadline 15 days later.
        EDatum->setText(A_Datum_Text(A_Heute()));
        LZahlungsFrist->setText(A_Datum_Text(A_Tage_addieren(A_Heute(), 15)));
    }
    LNetto->clear();
    LMwSt->clear();
    LBrutto->clear();
    Laden();
    // "Neu" is offered only while the record has no service lines. Once a chain exists, services
    // are opened by double-click on the list.
    NeuBt->setVisible(LeistListe->count() == 0);
    Textanfaenge_zeigen(this);
}

// Clearing offen_ makes any later Speichern or print call return without writing.
void TEinnahmeF::FormClose()
{
    Leist_Close();
    Auf_Close();
    offen_ = false;
}

// For an existing record, it reads the entry at Index into satz_. If the read fails, the window is
// locked so the unread slot cannot be overwritten.
void TEinnahmeF::Laden()
{
    if (!Neu) {
        LNr->setText(QString::number(Index));
        if (!Auf_Lesen(Index, satz_)) {
            Schreibsperre(); // nie einen unbekannten Satz überschreiben
            return;
        }
    }
    auto satz_zeigen = [this] {
        PMwSt->setText(QString::number(Satz) + QStringLiteral(" %"));
        setWindowTitle(QStringLiteral("Einnahme ") + PMwSt->text());
    };
    // Vorlagen_fuellen runs before a negative Satz is replaced by the record's rate. With a
    // negative Satz on entry, the template list therefore stays empty.
    satz_zeigen();
    Vorlagen_fuellen();
    if (Neu) {
        // A new record has no service chain (-1) and gets its invoice number suggested by
        // Neu_ReNr.
        satz_ = AufSatz::leer();
        satz_.LeistZeiger = -1;
        Neu_ReNr();
        return;
    }
    ChDeaktiviert->setChecked(satz_.deaktiviert != 0);
    feld_setzen(EAdrNr, QString::number(satz_.KindNr));
    feld_setzen(EName, satz_.Name);
    feld_setzen(EZusatz, satz_.Zusatz);
    feld_setzen(EStr, satz_.Str);
    feld_setzen(ELand, satz_.Land);
    feld_setzen(EPLZ, satz_.PLZ);
    feld_setzen(EOrt, satz_.Ort);
    Memo_fuellen(MTitel, zeilen_von(satz_.ReTitel));
    Memo_fuellen(MInhalt, zeilen_von(satz_.ReInhalt));
    EDatum->setText(A_Datum_Text(satz_.ReDatum));
    EBezDatum->setText(A_Datum_Text(satz_.BezDatum));
    EReNr->setText(QString::number(satz_.ReNr));
    const bool keine_frist = (satz_.Status & AufSatz::keineFrist) != 0;
    ChKeineFrist->setChecked(keine_frist);
    // The deadline is always shown as 15 days after the stored invoice date, unless the record has
    // the no-deadline bit set.
    LZahlungsFrist->setText(keine_frist ? QStringLiteral("---") : A_Datum_Text(A_Tage_addieren(satz_.ReDatum, 15)));
    // The caller passes a negative Satz to mean "use the record's rate". The header is redrawn
    // with that rate.
    if (Satz < 0) {
        Satz = satz_.MwStSatz;
        satz_zeigen();
    }
    ChStorniert->setChecked((satz_.Status & AufSatz::storniert) != 0);
    // If both bits are set, the final reminder wins. If neither is set, the default invoice button
    // chosen in the constructor stays checked.
    if (satz_.Status & AufSatz::LetzteMahnung)
        RBLMahn->setChecked(true);
    else if (satz_.Status & AufSatz::Mahnung)
        RBMahn->setChecked(true);
    ChAusgabenposten->setChecked((satz_.Status & AufSatz::Ausgabenposten) != 0);
    Leistungen_zeigen();
}

// Reads template records in file order and stops at the first failed read. Only templates with the
// current rate are listed, each as "Kurztext [index]".
void TEinnahmeF::Vorlagen_fuellen()
{
    VorlListe->clear();
    if (Satz < 0)
        return; // ohne eigenen Satz keine Vorlagen
    if (!Vorl_Open())
        return;
    Satzleser leser(Vorl_Datei);
    TVorlRec v;
    for (int i = 0; i < Vorl_Anzahl && leser.lesen(i, &v); ++i)
        if (v.MwSt == Satz)
            VorlListe->addItem(v.Kurztext.text() + QStringLiteral(" [") + QString::number(i) + QLatin1Char(']'));
    Vorl_Close();
}

// LNr shows Auf_Anzahl because that is the slot Speichern writes a new record to.
void TEinnahmeF::Neu_ReNr()
{
    LNr->setText(QString::number(Auf_Anzahl));
    satz_.ReNr = 0;
    // Einnahmen_Neu_ReNr returns -1 when auf.dat could not be read. In that case the window is
    // locked instead of offering a number.
    const int vorschlag = Einnahmen_Neu_ReNr(Satz);
    if (vorschlag < 0) {
        Schreibsperre(); // Lesefehler gemeldet
        return;
    }
    EReNr->setText(QString::number(vorschlag));
    // Textvergleich wie gewohnt: "1" und "" bekommen den Hinweis, "10" nicht
    if (QString::compare(EReNr->text(), QStringLiteral("1")) <= 0)
        A_Info(QStringLiteral("Ggf. Re-Nr. neu setzen!"));
}

// Refills the service list, the chain pointer label and the three totals from the chain starting
// at satz_.LeistZeiger. With no chain (-1), the default-constructed result is used unchanged.
void TEinnahmeF::Leistungen_zeigen()
{
    LeistListe->clear();
    LLeistZeiger->setText(QString::number(satz_.LeistZeiger));
    Leist_Summen_Ergebnis e;
    if (satz_.LeistZeiger >= 0) {
        if (!Leist_Open()) {
            e.ganz = false;
        } else {
            e = Leist_Summen(satz_, Index);
            Leist_Close();
        }
    }
    LeistListe->addItems(e.texte);
    // Speichern reads this flag to decide whether brutto_ may overwrite the stored amount.
    summen_ganz_ = e.ganz;
    if (!e.ganz) {
        // Nie eine unvollständige Summe als richtig zeigen (oder speichern)
        for (QLabel* l : {LNetto, LMwSt, LBrutto}) {
            l->setText(QStringLiteral("?"));
            l->setToolTip(QStringLiteral("Die Leistungen konnten nicht alle gelesen werden."));
        }
        return;
    }
    // netto_ and brutto_ change only on a complete read. After an incomplete one, they keep their
    // previous values and the labels show "?".
    netto_ = e.netto;
    brutto_ = e.brutto;
    LNetto->setText(A_Betrag_Text(e.netto));
    LMwSt->setText(A_Betrag_Text(e.mwst));
    LBrutto->setText(A_Betrag_Text(e.brutto));
    for (QLabel* l : {LNetto, LMwSt, LBrutto})
        l->setToolTip({});
}

// Validation order: window writable, then a numeric child number of at least 1, then the child
// must exist. The copy a is built from satz_, so fields the form does not edit (such as the chain
// pointer) are kept.
bool TEinnahmeF::Speichern()
{
    if (!offen_ || !schreibbar_)
        return false;
    Markierungen_loeschen(this);
    bool kind_fehler = false;
    const int kind = A_Zahl_pruefen(EAdrNr, kind_fehler);
    if (kind_fehler)
        return false; // rot markiert, Ton
    if (kind < 1) {
        Feld_rot(EAdrNr);
        A_Warnung(QStringLiteral("Keine gültige Kind-Nr.!"));
        EAdrNr->setFocus();
        return false;
    }
    TAdrRec k;
    if (!Adr_Einmal_Lesen(kind, k))
        return false; // das Kind gibt es nicht (gemeldet)

    // Working on a copy means satz_ keeps its old content if any later step fails or the write is
    // refused.
    AufSatz a = satz_;
    a.KindNr = kind;
    a.deaktiviert = ChDeaktiviert->isChecked() ? 1 : 0;
    a.Name = EName->text();
    a.Zusatz = EZusatz->text();
    a.Str = EStr->text();
    a.Ort = EOrt->text();
    a.Land = ELand->text();
    a.PLZ = EPLZ->text();
    a.ReDatum = A_Datum_pruefen(EDatum);
    a.BezDatum = A_Datum_pruefen(EBezDatum);
    // Eine unvollständig gelesene Kette ergibt keine Summe: der gespeicherte Betrag bleibt
    if (summen_ganz_)
        a.Brutto = brutto_;
    bool renr_fehler = false;
    a.ReNr = A_Zahl_pruefen(EReNr, renr_fehler);
    a.MwStSatz = std::uint8_t(Satz);
    bit(a.Status, AufSatz::Mahnung, RBMahn->isChecked());
    bit(a.Status, AufSatz::LetzteMahnung, RBLMahn->isChecked());
    bit(a.Status, AufSatz::storniert, ChStorniert->isChecked());
    bit(a.Status, AufSatz::keineFrist, ChKeineFrist->isChecked());
    bit(a.Status, AufSatz::Ausgabenposten, ChAusgabenposten->isChecked());
    zeilen_setzen(a.ReTitel, Memo_Zeilen(MTitel));
    zeilen_setzen(a.ReInhalt, Memo_Zeilen(MInhalt));
    // The invoice-number check comes after the copy is built. If it fails, nothing is written and
    // a is discarded.
    if (renr_fehler)
        return false;

    const bool war_neu = Neu;
    if (Neu) {
        // A new record is always written without a chain. Service lines are attached afterwards
        // through the service editor.
        a.LeistZeiger = -1;
        const int n = Auf_Anzahl;
        if (!Auf_Schreiben(n, a))
            return false;
        // The count grows only after a successful write. Index and Neu switch to the stored
        // record, so a second Speichern overwrites this slot instead of appending again.
        ++Auf_Anzahl;
        Index = n;
        Neu = false;
        LNr->setText(QString::number(Index));
    } else if (!Auf_Schreiben(Index, a)) {
        return false;
    }
    // satz_ takes the written state only after the write succeeded.
    satz_ = a;
    Chronik_Eintrag(QStringLiteral("Einnahme abgespeichert"),
                    a.Name.text() + QStringLiteral(", ") + a.Ort.text() + QStringLiteral(", Re-Datum=") + EDatum->text()
                        + QStringLiteral(", ReNr=") + EReNr->text()
                        + (war_neu ? QStringLiteral(" (neu)") : QStringLiteral(" (geändert)"))
                        + ((a.Status & AufSatz::storniert) ? QStringLiteral(" Storno") : QString()));
    return true;
}

void TEinnahmeF::OKBtClick()
{
    // On failure, the window stays open with the marked field or message.
    if (Speichern())
        accept();
}

void TEinnahmeF::EndeBtClick() { reject(); }

void TEinnahmeF::reject()
{
    // "Ende", Escape und das Schließfeld: nichts gespeichert, die Übersicht braucht nichts neu
    Index = -1;
    Fenster::reject();
}

// Searches the cached child list for names containing the typed text. An empty field leaves the
// hit list as it is.
void TEinnahmeF::ENameChange()
{
    const QString text = EName->text();
    if (text.isEmpty())
        return;
    if (!kinder_gelesen_) {
        // Einmal je Fenster lesen; ein unlesbares Kind wird einmal gemeldet und übersprungen
        kinder_gelesen_ = true;
        kinder_.clear();
        Kinder_durchlaufen([this](int nr, const TAdrRec& k) { kinder_ << qMakePair(nr, Adr_Name_Vorname_zuerst(k)); });
    }
    // Both the typed text and each name pass through A_Gross before the contains test. In
    // addition, a child whose number equals the value in EAdrNr is always listed. Example: with
    // EAdrNr "12", child 12 appears whatever its name.
    const QString gesucht = A_Gross(text);
    const auto nr = Ganzzahl32_lesen(EAdrNr->text());
    AListe->clear();
    for (const auto& [n, name] : kinder_)
        if (A_Gross(name).contains(gesucht) || (nr && *nr == n))
            AListe->addItem(Adr_Listeneintrag(name, n));
}

// The child number is read back from the hit-list text. The address fields are filled from the
// child's contract-partner address (Adr_Vertragsadresse), not from the child's own record.
void TEinnahmeF::AListeDblClick()
{
    const QListWidgetItem* item = AListe->currentItem();
    const int nr = item ? A_Nr_aus_Text(item->text()) : -1;
    if (nr < 1)
        return;
    TAdrRec k;
    if (!Adr_Einmal_Lesen(nr, k))
        return;
    feld_setzen(EAdrNr, QString::number(nr));
    const TVertragsadresse v = Adr_Vertragsadresse(k);
    feld_setzen(EName, v.VorName + QLatin1Char(' ') + v.NachName);
    feld_setzen(EZusatz, v.Zusatz);
    feld_setzen(EStr, v.Strasse);
    feld_setzen(ELand, v.Land);
    feld_setzen(EOrt, v.Ort);
    feld_setzen(EPLZ, Adr_PLZ_Text(v.PLZ));
}

// Clears only the child and address fields. The hit list, title, content and dates stay as they
// are.
void TEinnahmeF::LeerBtClick()
{
    for (QLineEdit* e : {EAdrNr, EName, EZusatz, EStr, ELand, EPLZ, EOrt})
        e->clear();
    EName->setFocus();
}

void TEinnahmeF::BtTransClick() { feld_setzen(EName, Dienste().zwischenablage_text()); }

// Opens the child's window for the number in EAdrNr. An empty or non-positive number does nothing.
// An unreadable child gives a warning. If the lock cannot be taken, nothing opens.
void TEinnahmeF::BtKundeClick()
{
    const auto nr = Ganzzahl32_lesen(EAdrNr->text());
    if (!nr || *nr < 1)
        return;
    TAdrRec k;
    if (!Adr_Still_Lesen(*nr, k)) {
        A_Warnung(QStringLiteral("Keine gültige Kind-Nr.!"));
        return;
    }
    // Wie im Hauptfenster: das Kind ist gesperrt, solange sein Fenster offen ist
    if (!Adr_Sperren(*nr))
        return;
    {
        // The window lives only inside this block, so it is destroyed before Adr_Entsperren
        // releases the lock.
        TKindF f(this);
        f.Modus = 0;
        f.Nr = *nr;
        Dienste().fenster_zeigen(&f);
    }
    Adr_Entsperren(*nr);
    // The next keystroke in EName rereads all children.
    kinder_gelesen_ = false; // Namen können sich geändert haben
}

// An invoice has no alternate print date. Reminders put today's date there instead.
void TEinnahmeF::RBRechnClick() { EDatumAbw->clear(); }

void TEinnahmeF::RBMahnClick() { EDatumAbw->setText(A_Datum_Text(A_Heute())); }

void TEinnahmeF::BtHeuteClick() { EDatumAbw->setText(A_Datum_Text(A_Heute())); }

void TEinnahmeF::BtBezHeuteClick() { EBezDatum->setText(A_Datum_Text(A_Heute())); }

// The deadline is computed from whatever is currently in EDatum, not from the stored date. If that
// text does not yield a positive date, A_Datum_Text(0) is shown.
void TEinnahmeF::ChKeineFristClick()
{
    const int datum = A_Text_zu_Datum(EDatum->text());
    LZahlungsFrist->setText(ChKeineFrist->isChecked() ? QStringLiteral("---")
                                                      : A_Datum_Text(datum > 0 ? A_Tage_addieren(datum, 15) : 0));
}

void TEinnahmeF::BtDeaktivierenClick()
{
    // Only ticks the box. The flag reaches auf.dat with the next Speichern.
    if (A_Abfrage(QStringLiteral("Diese Einnahme wirklich deaktivieren?")))
        ChDeaktiviert->setChecked(true);
}

// Opens the service editor for this record. A name and at least one non-blank title line are
// required, and the record is saved first. Saving makes Index valid even for a new record, and the
// editor receives a pointer to satz_ so it can set the chain start.
void TEinnahmeF::Editor_oeffnen(int vorlagenposition, int listenposition)
{
    bool titel = false;
    for (const QString& z : Memo_Zeilen(MTitel))
        titel = titel || !z.trimmed().isEmpty();
    if (EName->text().isEmpty() || !titel) {
        A_Warnung(QStringLiteral(
            "Kein Kinder-Name oder keine Einnahme, daher erfolgt kein Speichern, und es werden keine Leistungen eingetragen."));
        return;
    }
    if (!Speichern())
        return;
    {
        TAuftragsleistungF e(this);
        e.Eintrag = &satz_;
        e.EintragIndex = Index;
        e.Satz = Satz;
        e.Vorlagenposition = vorlagenposition;
        e.Listenposition = listenposition;
        Dienste().fenster_zeigen(&e);
    }
    // The editor may have added or changed lines, so the list, totals and "Neu" button are
    // refreshed from satz_.
    Leistungen_zeigen();
    NeuBt->setVisible(LeistListe->count() == 0);
}

// currentRow() is -1 when no template is selected. The second argument 0 is the list position
// passed to the editor.
void TEinnahmeF::NeuBtClick() { Editor_oeffnen(VorlListe->currentRow(), 0); }

// The template position is 0 here. The selected row of the service list tells the editor which
// line to open.
void TEinnahmeF::LeistListeDblClick() { Editor_oeffnen(0, LeistListe->currentRow()); }

// The file index comes from the "[i]" part of the text built in Vorlagen_fuellen. Title and
// content are replaced. The name is filled from Kurztext only when EName is empty.
void TEinnahmeF::VorlListeDblClick()
{
    const QListWidgetItem* item = VorlListe->currentItem();
    const int index = item ? A_Nr_aus_Text(item->text()) : -1;
    if (index < 0)
        return;
    if (!Vorl_Open())
        return;
    TVorlRec v;
    const bool ok = Vorl_Lesen(index, v);
    Vorl_Close();
    if (!ok)
        return;
    if (EName->text().isEmpty())
        feld_setzen(EName, v.Kurztext);
    Memo_fuellen(MTitel, zeilen_von(v.ReTitel));
    Memo_fuellen(MInhalt, zeilen_von(v.ReInhalt));
    MInhalt->setFocus();
}

// Rechnung oder Mahnung drucken: erst das abweichende Datum prüfen, dann speichern (ohne zu
// schließen), dann drucken. Scheitert die Prüfung oder das Speichern, wird nichts gedruckt.
void TEinnahmeF::BtDruckenClick()
{
    if (!offen_ || !schreibbar_)
        return;
    // Rechnung_Druckdatum_pruefen receives the field and the invoice date and returns the print
    // date in druckdatum.
    int druckdatum = 0;
    if (!Rechnung_Druckdatum_pruefen(EDatumAbw, A_Text_zu_Datum(EDatum->text()), druckdatum))
        return;
    if (!Speichern())
        return;
    Rechnung_Eingaben e;
    // Taken after Speichern, so the printed data is exactly what was written.
    e.auf = satz_;
    e.eintrag = Index;
    e.netto = netto_;
    // If both reminder buttons were ever checked, the final reminder wins, then the reminder,
    // otherwise the invoice.
    e.art = RBLMahn->isChecked() ? Beleg_LetzteMahnung : RBMahn->isChecked() ? Beleg_Mahnung : Beleg_Rechnung;
    e.druckdatum = druckdatum;
    e.datum_text = EDatum->text();
    e.renr_text = EReNr->text();
    // Die Anwenderdaten frisch lesen: ein anderer Arbeitsplatz kann sie geändert haben
    TAnwRec anwender = Anwender;
    // If reloading fails, the previously held user data is used for printing.
    if (Anw_Laden(anwender))
        Anwender = anwender;
    Rechnung_drucken(e, Anwender);
}
