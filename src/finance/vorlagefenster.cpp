/*
 * Window for editing the income or expense template file, chosen by Modus: a sorted list of the
 * templates on the left, the fields of one template on the right. FormActivate opens the file and
 * fills the list. Choosing an entry loads that record into the fields. Speichern gathers the
 * fields into satz_ and writes it either over the template with the same Kurztext or as a new
 * record at the end. Löschen rewrites the file without the entry. offen_ records whether the file
 * is open and controls saving and deleting; FormClose closes the file.
 */
#include "finance/vorlagefenster.h"
#include "finance/finanzfelder.h"
#include "common/bausteine.h"
#include "common/betraege.h"
#include "common/eingabefelder.h"
#include "common/meldungen.h"
#include "common/memo.h"
#include "common/texte.h"
#include "finance/rubriken.h"
#include "finance/vorlagen.h"
#include "storage/katalog.h"

#include <QButtonGroup>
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
#include <cmath>

namespace {
using finanzfelder::memo;
using finanzfelder::zeilen_von;
using finanzfelder::zeilen_setzen;
} // namespace

TVorlageF::TVorlageF(QWidget* eltern) : Fenster(eltern)
{
    setObjectName(QStringLiteral("VorlageF"));
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(20, 20, 20, 20);
    auto* mitte = new QHBoxLayout;
    aussen->addLayout(mitte, 1);

    auto* links = new QVBoxLayout;
    VorlListe = new QListWidget(this);
    VorlListe->setObjectName(QStringLiteral("VorlListe"));
    // Because the list is sorted, row order differs from file order; each entry therefore carries
    // its file index in brackets, and only that index is used to address records.
    VorlListe->setSortingEnabled(true);
    VorlListe->setMinimumWidth(300);
    links->addWidget(Beschriftung(this, QStringLiteral("Vorlagen"), VorlListe));
    links->addWidget(VorlListe, 1);
    mitte->addLayout(links, 2);
    mitte->addSpacing(16);

    auto* rechts = new QFormLayout;
    LabelN = Etikett(this, QStringLiteral("LabelN"));
    rechts->addRow(QStringLiteral("Nr."), LabelN);
    EKurztext = Eingabefeld(this, QStringLiteral("EKurztext"), 80);
    LTitel = Beschriftung(this, QStringLiteral("Titel"), EKurztext);
    LTitel->setObjectName(QStringLiteral("LTitel"));
    rechts->addRow(LTitel, EKurztext);
    TitelMemo = memo(this, QStringLiteral("TitelMemo"), 2);
    rechts->addRow(Beschriftung(this, QStringLiteral("Rechnung: Überschrift/Titel (Vorlage)"), TitelMemo));
    rechts->addRow(TitelMemo);
    InhaltMemo = memo(this, QStringLiteral("InhaltMemo"), 5);
    rechts->addRow(Beschriftung(this, QStringLiteral("Rechnung: Inhalt/Beschreibung (Vorlage)"), InhaltMemo));
    rechts->addRow(InhaltMemo);
    MInhalt = memo(this, QStringLiteral("MInhalt"), 5);
    rechts->addRow(Beschriftung(this, QStringLiteral("Einzelleistung (Vorlage)"), MInhalt));
    rechts->addRow(MInhalt);

    auto* preiszeile = new QHBoxLayout;
    EPreis = Eingabefeld(this, QStringLiteral("EPreis"), 20);
    EPreis->setMaximumWidth(120);
    LPreis = Beschriftung(this, QStringLiteral("Netto €"), EPreis);
    LPreis->setObjectName(QStringLiteral("LPreis"));
    preiszeile->addWidget(EPreis);
    preiszeile->addSpacing(12);
    // One group for all five rates makes them exclusive, so at most one rate is checked.
    saetze_ = new QButtonGroup(this);
    auto rb = [&](const char* name, const QString& text) {
        auto* r = new QRadioButton(text, this);
        r->setObjectName(QString::fromLatin1(name));
        saetze_->addButton(r);
        preiszeile->addWidget(r);
        return r;
    };
    RB19 = rb("RB19", QStringLiteral("19%"));
    RB16 = rb("RB16", QStringLiteral("16%"));
    RB7 = rb("RB7", QStringLiteral("7%"));
    RB5 = rb("RB5", QStringLiteral("5%"));
    RB0 = rb("RB0", QStringLiteral("0%"));
    preiszeile->addStretch(1);
    rechts->addRow(LPreis, preiszeile);
    Combo = Auswahlfeld(this, QStringLiteral("Combo"), 120);
    LRubrik = Beschriftung(this, QStringLiteral("Rubrik-Typ"), Combo);
    rechts->addRow(LRubrik, Combo);
    mitte->addLayout(rechts, 3);

    auto* unten = new QHBoxLayout;
    OKBt = Knopf(this, QStringLiteral("OKBt"), QStringLiteral("&Speichern"));
    BtLeeren = Knopf(this, QStringLiteral("BtLeeren"), QStringLiteral("Menue leeren"));
    BtLoeschen = Knopf(this, QStringLiteral("BtLoeschen"), QStringLiteral("Löschen"));
    EndeBt = Knopf(this, QStringLiteral("EndeBt"), QStringLiteral("Ende"));
    unten->addWidget(OKBt);
    unten->addWidget(BtLeeren);
    unten->addWidget(BtLoeschen);
    unten->addStretch(1);
    unten->addWidget(EndeBt);
    aussen->addLayout(unten);

    // A click on the entry that is already current fires no currentItemChanged, so itemClicked
    // reloads it from the file, which discards unsaved edits. currentItemChanged covers selection
    // by keyboard.
    connect(VorlListe, &QListWidget::itemClicked, this, &TVorlageF::VorlListeClick);
    connect(VorlListe, &QListWidget::currentItemChanged, this, &TVorlageF::VorlListeClick);
    connect(OKBt, &QPushButton::clicked, this, &TVorlageF::OKBtClick);
    connect(BtLeeren, &QPushButton::clicked, this, &TVorlageF::BtLeerenClick);
    connect(BtLoeschen, &QPushButton::clicked, this, &TVorlageF::BtLoeschenClick);
    connect(EndeBt, &QPushButton::clicked, this, &TVorlageF::EndeBtClick);
}

// Modus must be set before activation. In expense mode the labels change to seller and gross
// price, and the category combo is filled with no entry preselected; in income mode the combo is
// hidden.
void TVorlageF::FormActivate()
{
    const bool einnahmen = Modus == Vorlagen_Einnahmen;
    setWindowTitle(einnahmen ? QStringLiteral("Einnahmen-Vorlagen") : QStringLiteral("Ausgaben-Vorlagen"));
    offen_ = Vorlage_Open(Modus);
    // Ohne Datei lässt sich nichts speichern oder löschen
    OKBt->setEnabled(offen_);
    BtLoeschen->setEnabled(offen_);
    if (einnahmen) {
        LRubrik->hide();
        Combo->hide();
    } else {
        LTitel->setText(QStringLiteral("Verkäufer"));
        LPreis->setText(QStringLiteral("Brutto €"));
        Combo->addItems(Rubriken_Liste());
        Combo->setCurrentIndex(-1);
    }
    if (offen_)
        Liste_fuellen();
}

void TVorlageF::FormClose()
{
    if (offen_)
        Vorlage_Close(Modus);
    offen_ = false;
}

// Signals are blocked so that clearing and refilling the list does not load a template through
// currentItemChanged. Reading stops at the first unreadable record, so only the records before it
// are listed. Each entry shows its record index i.
void TVorlageF::Liste_fuellen()
{
    VorlListe->blockSignals(true);
    VorlListe->clear();
    Satzleser leser(Vorlagendatei(Modus));
    TVorlRec v;
    for (int i = 0; offen_ && i < Vorlage_Anzahl(Modus); ++i) {
        if (!leser.lesen(i, &v))
            break;
        VorlListe->addItem(v.Kurztext.text() + QStringLiteral(" [") + QString::number(i) + QLatin1Char(']'));
    }
    // After refilling, no entry is current, so the next choice by the user loads a record.
    VorlListe->setCurrentItem(nullptr);
    VorlListe->blockSignals(false);
}

void TVorlageF::VorlListeClick()
{
    const QListWidgetItem* item = VorlListe->currentItem();
    if (!item)
        return;
    // The index comes from the bracketed number, not from the row; a negative result loads
    // nothing.
    const int index = A_Nr_aus_Text(item->text());
    if (index >= 0)
        Vorlage_zeigen(index);
}

void TVorlageF::Satz_waehlen(double satz)
{
    // The stored rate is rounded first, e.g. 6.6 becomes 7 and checks RB7; 12 matches no button.
    const long gerundet = std::lround(satz);
    QRadioButton* r = gerundet == 19 ? RB19 : gerundet == 16 ? RB16 : gerundet == 7 ? RB7 : gerundet == 5 ? RB5
                    : gerundet == 0 ? RB0 : nullptr;
    if (r) {
        r->setChecked(true);
        return;
    }
    // Kein passender Satz: keiner angehakt
    saetze_->setExclusive(false);
    for (QAbstractButton* b : saetze_->buttons())
        b->setChecked(false);
    saetze_->setExclusive(true);
}

void TVorlageF::Vorlage_zeigen(int index)
{
    // The memos are cleared in every case; if the record cannot be read, the other fields and
    // Vorlage_Index keep their previous values.
    TitelMemo->clear();
    InhaltMemo->clear();
    MInhalt->clear();
    // A negative index empties every field and resets Vorlage_Index to -1, which BtLeerenClick
    // uses.
    if (index < 0) {
        Vorlage_Index = -1;
        EKurztext->clear();
        EPreis->clear();
        Combo->setCurrentIndex(-1);
        Combo->clearEditText();
        LabelN->clear();
        return;
    }
    TVorlRec v;
    if (!Vorlage_Lesen(Modus, index, v))
        return;
    // satz_ keeps the loaded record so that it matches what is shown.
    satz_ = v;
    Vorlage_Index = index;
    LabelN->setText(QString::number(index));
    Memo_fuellen(TitelMemo, zeilen_von(v.ReTitel));
    Memo_fuellen(InhaltMemo, zeilen_von(v.ReInhalt));
    Memo_fuellen(MInhalt, zeilen_von(v.Inhalt));
    EKurztext->setText(v.Kurztext.text());
    EKurztext->setCursorPosition(0);
    EPreis->setText(A_Betrag_Text(v.Preis));
    Satz_waehlen(v.MwSt);
    // Ohne Rubrik bleibt keine Rubrik der vorigen Vorlage stehen (sie würde mitgespeichert)
    if (v.Rubrik >= 1)
        Combo->setEditText(Rubrik_Eintrag(v.Rubrik));
    else
        Combo->clearEditText();
}

// Starts from an empty record, so fields that have no widget, such as Reserve, are written as
// zero. Returns false after a warning for an empty income Kurztext or after A_Betrag_pruefen sets
// fehler; satz_ is then left unchanged.
bool TVorlageF::Felder_uebernehmen()
{
    TVorlRec v = TVorlRec::leer();
    v.Kurztext = EKurztext->text();
    if (Modus == Vorlagen_Einnahmen && A_Fuehrende_Leerzeichen_weg(EKurztext->text()).isEmpty()) {
        A_Warnung(QStringLiteral("Leerer Kurztext nicht erlaubt!"));
        return false;
    }
    bool fehler = false;
    v.Preis = A_Betrag_pruefen(EPreis, fehler);
    if (fehler)
        return false;
    // If no rate button is checked, the rate is stored as 0.
    v.MwSt = RB19->isChecked() ? 19 : RB16->isChecked() ? 16 : RB7->isChecked() ? 7 : RB5->isChecked() ? 5 : 0;
    zeilen_setzen(v.ReTitel, Memo_Zeilen(TitelMemo));
    zeilen_setzen(v.ReInhalt, Memo_Zeilen(InhaltMemo));
    zeilen_setzen(v.Inhalt, Memo_Zeilen(MInhalt));
    // A category number of 0 or less, or combo text without a number, is stored as 0.
    const int rubrik = A_Nr_aus_Text(Combo->currentText());
    v.Rubrik = rubrik > 0 ? rubrik : 0;
    v.Reserve = 0;
    satz_ = v;
    return true;
}

void TVorlageF::OKBtClick()
{
    if (!offen_ || !Felder_uebernehmen())
        return;
    // Duplicates are found by an exact byte comparison of Kurztext, so names that differ only in
    // case are separate templates.
    const QByteArray kurz = satz_.Kurztext.bytes();
    Satzleser leser(Vorlagendatei(Modus));
    TVorlRec v;
    int gefunden = -1;
    for (int i = 0; i < Vorlage_Anzahl(Modus); ++i) {
        if (!leser.lesen(i, &v))
            return; // gemeldet; die Liste bleibt, wie sie ist
        if (v.Kurztext.bytes() == kurz) {
            gefunden = i;
            break;
        }
    }
    // An existing template is only overwritten after the user confirms, and Vorlage_Index moves
    // only if the write succeeds.
    if (gefunden >= 0) {
        if (A_Abfrage(satz_.Kurztext.text() + QStringLiteral(" [") + QString::number(gefunden)
                      + QStringLiteral("] schon vorhanden!") + CR + QStringLiteral("Überschreiben?"))
            && Vorlage_Schreiben(Modus, gefunden, satz_))
            Vorlage_Index = gefunden;
    } else {
        const int n = Vorlage_Anzahl(Modus);
        // The record is appended at index n, and the count is raised only after a successful
        // write.
        if (Vorlage_Schreiben(Modus, n, satz_)) {
            // Vorlage_Anzahl returns a reference to the file's count, so this assignment updates
            // the file object itself.
            Vorlage_Anzahl(Modus) = n + 1;
            Vorlage_Index = n;
        }
    }
    // The list is refilled after every save attempt that got this far, even one the user declined.
    Liste_fuellen();
}

void TVorlageF::BtLeerenClick() { Vorlage_zeigen(-1); }

void TVorlageF::BtLoeschenClick()
{
    const QListWidgetItem* item = VorlListe->currentItem();
    const int index = item ? A_Nr_aus_Text(item->text()) : -1;
    // The current item must also be selected, so a stale current entry without a visible selection
    // does not get deleted.
    if (!item || !item->isSelected() || index < 0) {
        A_Warnung(QStringLiteral("Nichts angewählt!"));
        return;
    }
    if (!offen_ || !A_Abfrage(QStringLiteral("Eintrag ") + QString::number(index) + QStringLiteral(" wirklich löschen?")))
        return;
    const bool ok = Vorlage_Loeschen(Modus, index);
    Vorlage_Index = -1; // die Nummern haben sich verschoben
    // Vorlage_Loeschen closes and reopens the file, so offen_ and the buttons are updated from the
    // file itself, whether or not the deletion worked.
    offen_ = Vorlagendatei(Modus).offen();
    OKBt->setEnabled(offen_);
    BtLoeschen->setEnabled(offen_);
    if (!ok)
        return; // gemeldet; die Datei ist unverändert
    Liste_fuellen();
    // The memos are cleared because the record they showed may have been the deleted one; the list
    // is refilled without a current entry.
    MInhalt->clear();
    InhaltMemo->clear();
}

void TVorlageF::EndeBtClick() { reject(); }

void TVorlageF::reject()
{
    // "Ende" und Escape melden die zuletzt gezeigte Vorlage (der Leistungseditor wendet sie an)
    Fenster::reject();
}
