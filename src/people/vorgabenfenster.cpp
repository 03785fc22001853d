/*
 * Builds the program-settings dialog: a box of calendar colour samples with a button that opens
 * the day planner, three plain-text editors for word lists kept as files in the working folder,
 * and save and close buttons. The lists are loaded in FormActivate rather than in the constructor,
 * so whenever FormActivate runs the files are read again and unsaved edits are replaced.
 * BtSpeichernClick writes all three lists back and closes with accept, while the close button
 * rejects without writing. The editor and button pointers are public fields, filled only by the
 * constructor.
 */
#include "people/vorgabenfenster.h"
#include "calendar/kalender.h"
#include "calendar/kalenderfenster.h"
#include "common/bausteine.h"
#include "common/extern.h"
#include "common/memo.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Textlisten des Arbeitsordners
const QString Risiken = QStringLiteral("risiken.txt");
const QString Krankheiten = QStringLiteral("krankheiten.txt");
const QString Essen = QStringLiteral("essen.txt");

// A file that cannot be read leaves its editor empty; the read helper reports the problem itself.
void liste_laden(QPlainTextEdit* memo, const QString& datei)
{
    QStringList zeilen;
    if (A_Textfile_to_Stringlist(datei, zeilen) < 0)
        zeilen.clear(); // nicht lesbar: Feld bleibt leer (die Meldung ist gezeigt)
    // Joined with newlines, so each list entry is one editor line.
    memo->setPlainText(zeilen.join(QLatin1Char('\n')));
}
} // namespace

TVorgabenProgrammF::TVorgabenProgrammF(QWidget* eltern) : Fenster(eltern)
{
    setObjectName(QStringLiteral("VorgabenProgrammF"));
    setWindowTitle(QStringLiteral("Vorgaben Programm"));
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(20, 20, 20, 20);

    // Kalender: die Farben der Tagesseiten, jede über einem Muster
    auto* kalender = new QGroupBox(QStringLiteral("Kalender"), this);
    auto* farben = new QGridLayout(kalender);
    farben->addWidget(new QLabel(QStringLiteral("Mögliche Farben für Farbfüllungen:"), kalender), 0, 0, 1, 8);
    // Each word is both a label and the key passed to Kal_Farbe; the seven columns sit under a
    // heading that spans eight.
    const QStringList woerter{QStringLiteral("gelb"), QStringLiteral("grün"),   QStringLiteral("grau"), QStringLiteral("blau"),
                              QStringLiteral("olive"), QStringLiteral("purpur"), QStringLiteral("rot")};
    for (int i = 0; i < woerter.size(); ++i) {
        farben->addWidget(new QLabel(woerter[i], kalender), 1, i, Qt::AlignHCenter);
        auto* muster = new QFrame(kalender);
        // Each sample's object name is built from its word, e.g. Farbe_rot, so it can be found by
        // name.
        muster->setObjectName(QStringLiteral("Farbe_") + woerter[i]);
        muster->setFrameShape(QFrame::Box);
        muster->setFixedSize(40, 20);
        // Without auto-fill, the palette's window colour would not be painted as the frame's
        // background.
        muster->setAutoFillBackground(true);
        QPalette p = muster->palette();
        p.setColor(QPalette::Window, Kal_Farbe(woerter[i]));
        muster->setPalette(p);
        farben->addWidget(muster, 2, i, Qt::AlignHCenter);
    }
    BtFarbschablone = Knopf(kalender, QStringLiteral("BtFarbschablone"), QStringLiteral("Farbschablone editieren"));
    farben->addWidget(BtFarbschablone, 3, 0, 1, 3, Qt::AlignLeft);
    aussen->addWidget(kalender);

    // Textbausteine: die drei Listen nebeneinander
    auto* bausteine = new QGroupBox(QStringLiteral("Textbausteine"), this);
    auto* spalten = new QGridLayout(bausteine);
    // The pointer is taken by reference, so each call fills the matching member. Tab moves focus
    // instead of inserting a tab character, and there is no wrapping, so one entry stays on one
    // line.
    auto memo = [&](QPlainTextEdit*& m, const QString& name, const QString& text, int spalte) {
        m = new QPlainTextEdit(bausteine);
        m->setObjectName(name);
        m->setTabChangesFocus(true);
        m->setLineWrapMode(QPlainTextEdit::NoWrap);
        m->setMinimumSize(220, 240);
        spalten->addWidget(Beschriftung(bausteine, text, m), 0, spalte);
        spalten->addWidget(m, 1, spalte);
    };
    memo(MemoR, QStringLiteral("MemoR"), QStringLiteral("Risiken"), 0);
    memo(MemoK, QStringLiteral("MemoK"), QStringLiteral("Krankheiten"), 1);
    memo(MemoE, QStringLiteral("MemoE"), QStringLiteral("Essen"), 2);
    // Stretch factor 1 gives the three editors all the extra height.
    aussen->addWidget(bausteine, 1);

    auto* unten = new QHBoxLayout;
    BtSpeichern1 = Knopf(this, QStringLiteral("BtSpeichern1"), QStringLiteral("Speichern"));
    EndeBt = Knopf(this, QStringLiteral("EndeBt"), QStringLiteral("&Schließen"));
    unten->addWidget(BtSpeichern1);
    unten->addStretch(1);
    unten->addWidget(EndeBt);
    aussen->addLayout(unten);

    connect(BtFarbschablone, &QPushButton::clicked, this, &TVorgabenProgrammF::BtFarbschabloneClick);
    connect(BtSpeichern1, &QPushButton::clicked, this, &TVorgabenProgrammF::BtSpeichernClick);
    // Closing rejects the dialog and leaves the files untouched.
    connect(EndeBt, &QPushButton::clicked, this, &QDialog::reject);
}

void TVorgabenProgrammF::FormActivate()
{
    liste_laden(MemoR, Risiken);
    liste_laden(MemoK, Krankheiten);
    liste_laden(MemoE, Essen);
}

void TVorgabenProgrammF::BtSpeichernClick()
{
    // The three lists are written in turn, and accept closes the dialog after the writes.
    A_Stringlist_to_File(Memo_Zeilen(MemoR), Risiken);
    A_Stringlist_to_File(Memo_Zeilen(MemoK), Krankheiten);
    A_Stringlist_to_File(Memo_Zeilen(MemoE), Essen);
    accept();
}

void TVorgabenProgrammF::BtFarbschabloneClick()
{
    // 1.1.2001 ist die Montagsseite der Farbschablone (bis 7.1.2001 für Sonntag)
    Tagesplaner_zeigen(this, 20010101);
}
