/*
 * Builds the main window entirely in code: a menu bar, three columns (child search and overview
 * filters; groups, contacts, staff, finances and editor; date, logo and calendar list), and a
 * footer with record counters, data test, help and close. Aufbauen runs once from the constructor
 * and assigns every public widget pointer that the handlers in kinderfenster_aktionen.cpp use.
 * Typing filters the hit list at once and restarts a 300 ms single-shot timer that nudges the
 * child index; when the index reports changes after a search, the list is filtered again. An event
 * filter refreshes the lock indicators on mouse movement and re-syncs the index on reactivation,
 * and showEvent schedules the one-time start via FormActivate.
 */
#include "shell/kinderfenster.h"
#include "common/bausteine.h"
#include "common/fenster_basis.h"
#include "storage/kinderindex.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Kleine rötliche Fläche: sichtbar, solange ein Arbeitsplatz den Bereich bearbeitet
QLabel* sperranzeige(QWidget* eltern, const QString& name)
{
    // The label is 14×14 and starts hidden; FormMouseMove later shows or hides it depending on
    // whether its lock mark exists.
    auto* l = Etikett(eltern, name);
    l->setFixedSize(14, 14);
    l->setAutoFillBackground(true);
    l->setStyleSheet(QStringLiteral("background-color: #f08080; border: 1px solid #b05050;"));
    l->setToolTip(QStringLiteral("Anzeige der rötlichen Farbfläche signalisiert Netzbetrieb"));
    l->hide();
    return l;
}

// Gruppenkasten mit Sperranzeige rechts in der Kopfzeile
QGroupBox* kasten(QWidget* eltern, const QString& titel, QLabel* anzeige, QLayout* inhalt)
{
    // A null anzeige skips the header row, so the box holds only inhalt; addLayout makes inhalt a
    // child of the box layout, so the caller gives up ownership of it.
    auto* box = new QGroupBox(titel, eltern);
    auto* v = new QVBoxLayout(box);
    if (anzeige) {
        auto* kopf = new QHBoxLayout;
        kopf->addStretch(1);
        kopf->addWidget(anzeige);
        v->addLayout(kopf);
    }
    v->addLayout(inhalt);
    return box;
}

// An empty kurz (the default) leaves the action without a shortcut; the object name is set so the
// action can be found by name like the widgets.
QAction* eintrag(QMenu* menue, const QString& name, const QString& text, const QKeySequence& kurz = {})
{
    QAction* a = menue->addAction(text);
    a->setObjectName(name);
    if (!kurz.isEmpty())
        a->setShortcut(kurz);
    return a;
}
} // namespace

// Mouse tracking on the dialog itself delivers MouseMove without a pressed button; children
// without tracking still report Enter, which eventFilter also handles.
TKinderF::TKinderF(QWidget* eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("KinderF"));
    setWindowTitle(QStringLiteral("Mondhaus"));
    // Hauptfenster: normale Fensterknöpfe, kein Hilfe-Knopf eines Dialogs
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setMouseTracking(true);
    // All widget pointer members are assigned only inside Aufbauen, so nothing may use them before
    // this call.
    Aufbauen();
}

void TKinderF::Aufbauen()
{
    // Margins are left, top, right, bottom: 20, 12, 20, 20 pixels.
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(20, 12, 20, 20);

    // Menü
    Menue = new QMenuBar(this);
    Menue->setObjectName(QStringLiteral("Menue"));
    QMenu* vorgaben = Menue->addMenu(QStringLiteral("&Vorgaben"));
    MenuItemAnwender = eintrag(vorgaben, QStringLiteral("MenuItemAnwender"), QStringLiteral("Anwenderdaten"), QKeySequence(QStringLiteral("Ctrl+A")));
    MenuItem7 = eintrag(vorgaben, QStringLiteral("MenuItem7"), QStringLiteral("Programm"), QKeySequence(QStringLiteral("Ctrl+P")));
    QMenu* system = Menue->addMenu(QStringLiteral("S&ystem"));
    MenuItemWartung = eintrag(system, QStringLiteral("MenuItemWartung"), QStringLiteral("Systemwartung und Sicherungen"), QKeySequence(QStringLiteral("Ctrl+W")));
    MenuItemKonfig = eintrag(system, QStringLiteral("MenuItemKonfig"), QStringLiteral("Konfiguration"));
    MenuItemEntsperr = eintrag(system, QStringLiteral("MenuItemEntsperr"), QStringLiteral("Netzverwaltung zurücksetzen/reparieren"));
    MenuItemRekonstruktion = eintrag(system, QStringLiteral("MenuItemRekonstruktion"), QStringLiteral("Daten-Rekonstruktion"));
    system->addSeparator();
    MenuItemZw = eintrag(system, QStringLiteral("MenuItemZw"), QStringLiteral("Zwischenaktualisierung"));
    MenuItemUpdate = eintrag(system, QStringLiteral("MenuItemUpdate"), QStringLiteral("Update"));
    system->addSeparator();
    QMenu* export_ = system->addMenu(QStringLiteral("Datenexport"));
    MenuItemExportCSVAlle = eintrag(export_, QStringLiteral("MenuItemExportCSVAlle"), QStringLiteral("Daten-Export CSV (Alle Kinder)"));
    MenuItemExportCSVGruppe = eintrag(export_, QStringLiteral("MenuItemExportCSVGruppe"), QStringLiteral("Daten-Export CSV (Gruppe)"));
    QMenu* info = Menue->addMenu(QStringLiteral("&Info"));
    MenuItemHilfe = eintrag(info, QStringLiteral("MenuItemHilfe"), QStringLiteral("Hilfe"), QKeySequence(QStringLiteral("Alt+H")));
    MenuItemHilfeOnline = eintrag(info, QStringLiteral("MenuItemHilfeOnline"), QStringLiteral("Hilfe (online)"));
    MenuItemUeberMH = eintrag(info, QStringLiteral("MenuItemUeberMH"), QStringLiteral("Über Mondhaus"), QKeySequence(QStringLiteral("Ctrl+I")));
    // setMenuBar places the bar above the layout's contents, so it does not take part in the
    // column arrangement.
    aussen->setMenuBar(Menue);

    // Sperranzeigen
    LOpenAdr1 = sperranzeige(this, QStringLiteral("LOpenAdr1"));
    LOpenGru1 = sperranzeige(this, QStringLiteral("LOpenGru1"));
    LOpenKon1 = sperranzeige(this, QStringLiteral("LOpenKon1"));
    LOpenMit1 = sperranzeige(this, QStringLiteral("LOpenMit1"));
    LOpenKal1 = sperranzeige(this, QStringLiteral("LOpenKal1"));
    LOpenFin = sperranzeige(this, QStringLiteral("LOpenFin"));

    auto* spalten = new QHBoxLayout;
    spalten->setSpacing(16);

    // --- Kinder (Adressen)
    AnwName = new QLineEdit(this);
    AnwName->setObjectName(QStringLiteral("AnwName"));
    AnwName->setPlaceholderText(QStringLiteral("Teil des Namens"));
    SuchenBt = Knopf(this, QStringLiteral("SuchenBt"), QStringLiteral("Suchen"));
    AListe = new QListWidget(this);
    AListe->setObjectName(QStringLiteral("AListe"));
    AListe->setMinimumHeight(220);
    // Einzeilige Einträge: gleiche Höhe, die Liste misst nicht jeden Treffer einzeln aus
    AListe->setUniformItemSizes(true);
    // AnwNr starts at "1", so Bearbeiten without a prior search tries child 1.
    AnwNr = new QLineEdit(QStringLiteral("1"), this);
    AnwNr->setObjectName(QStringLiteral("AnwNr"));
    AnwNr->setMaximumWidth(80);
    AendernBt = Knopf(this, QStringLiteral("AendernBt"), QStringLiteral("&Bearbeiten"));
    // As the dialog's default button, Bearbeiten is pressed by Return in any field, including
    // AnwNr.
    AendernBt->setDefault(true);
    BtNeu = Knopf(this, QStringLiteral("BtNeu"), QStringLiteral("&Neu"));
    BtAlleKinder = Knopf(this, QStringLiteral("BtAlleKinder"), QStringLiteral("&Übersicht"));
    BtAlleKinder->setToolTip(QStringLiteral("Übersicht Kinder"));
    // Both radio buttons share this parent and are auto-exclusive; RBSortiert starts checked, so
    // BtAlleKinderClick passes Sortiert = true unless "nach Nr." is chosen.
    RBSortiert = new QRadioButton(QStringLiteral("alph. sortiert"), this);
    RBSortiert->setObjectName(QStringLiteral("RBSortiert"));
    RBSortiert->setChecked(true);
    RBnumerisch = new QRadioButton(QStringLiteral("nach Nr."), this);
    RBnumerisch->setObjectName(QStringLiteral("RBnumerisch"));
    EUebersnachAlter = new QLineEdit(this);
    EUebersnachAlter->setObjectName(QStringLiteral("EUebersnachAlter"));
    EUebersnachAlter->setMaximumWidth(60);
    ComboGruppe = new QComboBox(this);
    ComboGruppe->setObjectName(QStringLiteral("ComboGruppe"));
    // Editable with NoInsert: typed text is not added to the list, but currentText still returns
    // it, and that text becomes the group filter of the children overview.
    ComboGruppe->setEditable(true);
    ComboGruppe->setInsertPolicy(QComboBox::NoInsert);
    // Platz für eine ganze Gruppenkennung (zehn Zeichen)
    ComboGruppe->setMinimumContentsLength(10);
    ComboGruppe->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    // Grid rows: 0 name label, field (spanning two columns) and Suchen; 1 hit list over all four
    // columns; 2 number, Bearbeiten, Neu; 3 the overview box.
    auto* gk = new QGridLayout;
    auto* lName = new QLabel(QStringLiteral("N&ame"), this);
    lName->setBuddy(AnwName);
    gk->addWidget(lName, 0, 0);
    gk->addWidget(AnwName, 0, 1, 1, 2);
    gk->addWidget(SuchenBt, 0, 3);
    gk->addWidget(AListe, 1, 0, 1, 4);
    auto* lNr = new QLabel(QStringLiteral("N&r."), this);
    lNr->setBuddy(AnwNr);
    gk->addWidget(lNr, 2, 0);
    gk->addWidget(AnwNr, 2, 1);
    gk->addWidget(AendernBt, 2, 2);
    gk->addWidget(BtNeu, 2, 3);
    auto* uebersicht = new QGroupBox(QStringLiteral("Übersicht"), this);
    uebersicht->setObjectName(QStringLiteral("KastenUebersicht"));
    // Eigener Name für Bildschirmleser, nicht der des umgebenden Kastens "Kinder (Adressen)"
    uebersicht->setAccessibleName(QStringLiteral("Übersicht Kinder"));
    auto* gu = new QGridLayout(uebersicht);
    gu->addWidget(RBSortiert, 0, 0);
    gu->addWidget(RBnumerisch, 0, 1);
    auto* lAlter = new QLabel(QStringLiteral("nach Alter in Jahren"), this);
    lAlter->setBuddy(EUebersnachAlter);
    gu->addWidget(lAlter, 1, 0);
    gu->addWidget(EUebersnachAlter, 1, 1);
    auto* lGruppe = new QLabel(QStringLiteral("nach Gruppe"), this);
    lGruppe->setBuddy(ComboGruppe);
    gu->addWidget(lGruppe, 2, 0);
    gu->addWidget(ComboGruppe, 2, 1);
    gu->addWidget(BtAlleKinder, 3, 0, 1, 2);
    gk->addWidget(uebersicht, 3, 0, 1, 4);
    // Only column 1 grows with the window, so the name field widens and the buttons keep their
    // width.
    gk->setColumnStretch(1, 1);
    // Stretch factors 3, 2 and 2 give the children column three sevenths of the extra width, the
    // other two columns two sevenths each.
    spalten->addWidget(kasten(this, QStringLiteral("Kinder (Adressen)"), LOpenAdr1, gk), 3);

    // --- Gruppen, Kontakte, Mitarbeiter, Finanzen
    auto* mitte = new QVBoxLayout;
    // The lambda writes the created buttons through the reference parameters into the member
    // pointers and returns their row layout, which kasten then takes over.
    auto paar = [&](QPushButton*& a, const QString& na, QPushButton*& b, const QString& nb) {
        auto* h = new QHBoxLayout;
        a = Knopf(this, na, QStringLiteral("Übersicht"));
        b = Knopf(this, nb, QStringLiteral("Neu"));
        h->addWidget(a);
        h->addWidget(b);
        return h;
    };
    mitte->addWidget(kasten(this, QStringLiteral("Gruppen"), LOpenGru1,
                            paar(BtAlleGruppen, QStringLiteral("BtAlleGruppen"), BtGruppeNeu, QStringLiteral("BtGruppeNeu"))));
    mitte->addWidget(kasten(this, QStringLiteral("Kontaktadressen"), LOpenKon1,
                            paar(BtAlleKontakte, QStringLiteral("BtAlleKontakte"), BtKontakteNeu, QStringLiteral("BtKontakteNeu"))));
    mitte->addWidget(kasten(this, QStringLiteral("Mitarbeiter"), LOpenMit1,
                            paar(BtMitarbeiterUebers, QStringLiteral("BtMitarbeiterUebers"), BtMitarbeiterNeu, QStringLiteral("BtMitarbeiterNeu"))));
    auto* fin = new QHBoxLayout;
    BtEinnAusg = Knopf(this, QStringLiteral("BtEinnAusg"), QStringLiteral("&Einnahmen/Ausgaben"));
    fin->addWidget(BtEinnAusg);
    mitte->addWidget(kasten(this, QStringLiteral("Finanzen"), LOpenFin, fin));
    BtEditor = Knopf(this, QStringLiteral("BtEditor"), QStringLiteral("&Dokumente-Editor"));
    mitte->addWidget(BtEditor);
    mitte->addStretch(1);
    spalten->addLayout(mitte, 2);

    // --- Datum, Logo, Zeitverwaltung
    auto* rechts = new QVBoxLayout;
    // The fixed 240×160 size also bounds the logo, since Startfuellung scales the picture to
    // Image->size() while keeping its aspect ratio.
    Image = Etikett(this, QStringLiteral("Image"));
    Image->setFixedSize(240, 160);
    Image->setAlignment(Qt::AlignCenter);
    LDatum = Etikett(this, QStringLiteral("LDatum"));
    LDatum->setToolTip(QStringLiteral("Tagesdatum"));
    LDatum->setAlignment(Qt::AlignCenter);
    QFont gross = LDatum->font();
    // The date font is 1.4 times the label's default point size, e.g. 9 pt becomes 12.6 pt, and
    // bold.
    gross.setPointSizeF(gross.pointSizeF() * 1.4);
    gross.setBold(true);
    LDatum->setFont(gross);
    rechts->addWidget(Image, 0, Qt::AlignHCenter);
    rechts->addWidget(LDatum);
    auto* zeit = new QGridLayout;
    BtKalender = Knopf(this, QStringLiteral("BtKalender"), QStringLiteral("&Kalender"));
    BtHeute = Knopf(this, QStringLiteral("BtHeute"), QStringLiteral("Heute"));
    ListBoxKal = new QListWidget(this);
    ListBoxKal->setObjectName(QStringLiteral("ListBoxKal"));
    ListBoxKal->setMinimumHeight(90);
    ListBoxKal->setUniformItemSizes(true); // bis zu 1000 Tagesseiten, einzeilig
    ListBoxKal->setAccessibleName(QStringLiteral("Tage mit Kalendereinträgen"));
    BtAusfluegePlanung = Knopf(this, QStringLiteral("BtAusfluegePlanung"), QStringLiteral("&Planung"));
    BtAusfluege = Knopf(this, QStringLiteral("BtAusfluege"), QStringLiteral("&Teilnehmer"));
    zeit->addWidget(BtKalender, 0, 0);
    zeit->addWidget(BtHeute, 0, 1);
    zeit->addWidget(ListBoxKal, 1, 0, 1, 2);
    zeit->addWidget(new QLabel(QStringLiteral("Ausflüge"), this), 2, 0, 1, 2);
    zeit->addWidget(BtAusfluegePlanung, 3, 0);
    zeit->addWidget(BtAusfluege, 3, 1);
    rechts->addWidget(kasten(this, QStringLiteral("Zeitverwaltung"), LOpenKal1, zeit));
    rechts->addStretch(1);
    spalten->addLayout(rechts, 2);
    aussen->addLayout(spalten, 1);

    // --- Zähler, Datentest, Hilfe, Schließen
    auto* fuss = new QHBoxLayout;
    auto* zaehler = new QGridLayout;
    zaehler->setHorizontalSpacing(12);
    // Entries 0 and 1 are empty and the loop starts at 2, so headers appear only above columns 2,
    // 3 and 4; the total column 1 has no header.
    const QStringList koepfe{QString(), QString(), QStringLiteral("aktiv"), QStringLiteral("inaktiv"), QStringLiteral("akt2")};
    for (int s = 2; s < koepfe.size(); ++s)
        zaehler->addWidget(new QLabel(koepfe[s], this), 0, s);
    // Each counter row gets its caption in column 0, total in 1, active in 2 and inactive in 3;
    // the labels are stored through the reference parameters.
    auto zeile = [&](int z, const QString& text, QLabel*& gesamt, const QString& n1, QLabel*& aktiv, const QString& n2,
                     QLabel*& inaktiv, const QString& n3) {
        zaehler->addWidget(new QLabel(text, this), z, 0);
        gesamt = Etikett(this, n1);
        aktiv = Etikett(this, n2);
        inaktiv = Etikett(this, n3);
        zaehler->addWidget(gesamt, z, 1);
        zaehler->addWidget(aktiv, z, 2);
        zaehler->addWidget(inaktiv, z, 3);
    };
    zeile(1, QStringLiteral("AdrSätze: "), LAdrSaetze, QStringLiteral("LAdrSaetze"), LAdrSaetzeAktiv,
          QStringLiteral("LAdrSaetzeAktiv"), LAdrSaetzeInaktiv, QStringLiteral("LAdrSaetzeInaktiv"));
    zeile(2, QStringLiteral("AufSätze: "), LAufSaetze, QStringLiteral("LAufSaetze"), LAufSaetzeAktiv,
          QStringLiteral("LAufSaetzeAktiv"), LAufSaetzeInaktiv, QStringLiteral("LAufSaetzeInaktiv"));
    zeile(3, QStringLiteral("LeistSätze: "), LLeistSaetze, QStringLiteral("LLeistSaetze"), LLeistSaetzeAktiv,
          QStringLiteral("LLeistSaetzeAktiv"), LLeistSaetzeInaktiv, QStringLiteral("LLeistSaetzeInaktiv"));
    // Only the third row has a fifth value, placed in column 4 under the "akt2" header.
    LLeistSaetzeAktiv2 = Etikett(this, QStringLiteral("LLeistSaetzeAktiv2"));
    zaehler->addWidget(LLeistSaetzeAktiv2, 3, 4);
    fuss->addLayout(zaehler);
    BtDatentest = Knopf(this, QStringLiteral("BtDatentest"), QStringLiteral("Datentest"));
    // The colour square is fixed at 18×18 and hidden at creation.
    LTestergebnisFarbe = Etikett(this, QStringLiteral("LTestergebnisFarbe"));
    LTestergebnisFarbe->setFixedSize(18, 18);
    LTestergebnisFarbe->hide();
    fuss->addSpacing(12);
    fuss->addWidget(BtDatentest, 0, Qt::AlignBottom);
    fuss->addWidget(LTestergebnisFarbe, 0, Qt::AlignBottom);
    fuss->addStretch(1);
    BtHilfe = Knopf(this, QStringLiteral("BtHilfe"), QStringLiteral("&Hilfe"));
    // Alt+H gehört dem Menüpunkt "Hilfe", der dasselbe tut; zwei gleiche Kürzel höben sich auf
    BtHilfe->setShortcut(QKeySequence());
    EndeBt = Knopf(this, QStringLiteral("EndeBt"), QStringLiteral("&Schließen"));
    fuss->addWidget(BtHilfe, 0, Qt::AlignBottom);
    fuss->addWidget(EndeBt, 0, Qt::AlignBottom);
    aussen->addLayout(fuss);

    // Verbindungen
    connect(AnwName, &QLineEdit::textChanged, this, &TKinderF::AnwNameChange);
    // Each text change calls start(), which restarts the single-shot timer; with keys at 0, 100
    // and 200 ms, anstossen runs once at 500 ms.
    tipppause_ = new QTimer(this);
    tipppause_->setSingleShot(true);
    tipppause_->setInterval(300);
    connect(tipppause_, &QTimer::timeout, &Kinder_Index(), &Kinderindex::anstossen);
    // Refiltering uses the stored gesucht_, not the current field text, and only after at least
    // one search and only when the index reports a change.
    connect(&Kinder_Index(), &Kinderindex::abgeglichen, this, [this](bool geaendert) {
        if (geaendert && hat_gesucht_)
            Treffer_zeigen();
    });
    connect(SuchenBt, &QPushButton::clicked, this, &TKinderF::SuchenBtClick);
    connect(AListe, &QListWidget::itemDoubleClicked, this, &TKinderF::AListeDblClick);
    connect(AendernBt, &QPushButton::clicked, this, &TKinderF::AendernBtClick);
    connect(BtNeu, &QPushButton::clicked, this, &TKinderF::BtNeuClick);
    connect(BtAlleKinder, &QPushButton::clicked, this, &TKinderF::BtAlleKinderClick);
    connect(BtAlleGruppen, &QPushButton::clicked, this, &TKinderF::BtAlleGruppenClick);
    connect(BtGruppeNeu, &QPushButton::clicked, this, &TKinderF::BtGruppeNeuClick);
    connect(BtAlleKontakte, &QPushButton::clicked, this, &TKinderF::BtAlleKontakteClick);
    connect(BtKontakteNeu, &QPushButton::clicked, this, &TKinderF::BtKontakteNeuClick);
    connect(BtMitarbeiterUebers, &QPushButton::clicked, this, &TKinderF::BtMitarbeiterUebersClick);
    connect(BtMitarbeiterNeu, &QPushButton::clicked, this, &TKinderF::BtMitarbeiterNeuClick);
    connect(BtEinnAusg, &QPushButton::clicked, this, &TKinderF::BtEinnAusgClick);
    connect(BtKalender, &QPushButton::clicked, this, &TKinderF::BtKalenderClick);
    connect(BtHeute, &QPushButton::clicked, this, &TKinderF::BtHeuteClick);
    connect(ListBoxKal, &QListWidget::itemDoubleClicked, this, &TKinderF::ListBoxKalDblClick);
    connect(BtAusfluegePlanung, &QPushButton::clicked, this, &TKinderF::BtAusfluegePlanungClick);
    connect(BtAusfluege, &QPushButton::clicked, this, &TKinderF::BtAusfluegeClick);
    connect(BtEditor, &QPushButton::clicked, this, &TKinderF::BtEditorClick);
    connect(BtDatentest, &QPushButton::clicked, this, &TKinderF::BtDatentestClick);
    connect(BtHilfe, &QPushButton::clicked, this, &TKinderF::BtHilfeClick);
    // Escape schließt den Dialog über reject(); das beendet das Programm wie EndeBt
    connect(EndeBt, &QPushButton::clicked, this, &QDialog::reject);
    connect(MenuItemAnwender, &QAction::triggered, this, &TKinderF::MenuItemAnwenderClick);
    connect(MenuItem7, &QAction::triggered, this, &TKinderF::MenuItem7Click);
    connect(MenuItemWartung, &QAction::triggered, this, &TKinderF::MenuItemWartungClick);
    connect(MenuItemRekonstruktion, &QAction::triggered, this, &TKinderF::MenuItemWartungClick);
    connect(MenuItemKonfig, &QAction::triggered, this, &TKinderF::MenuItemKonfigClick);
    connect(MenuItemEntsperr, &QAction::triggered, this, &TKinderF::MenuItemEntsperrClick);
    connect(MenuItemZw, &QAction::triggered, this, &TKinderF::MenuItemZwClick);
    connect(MenuItemUpdate, &QAction::triggered, this, &TKinderF::MenuItemUpdateClick);
    connect(MenuItemExportCSVAlle, &QAction::triggered, this, &TKinderF::MenuItemExportClick);
    connect(MenuItemExportCSVGruppe, &QAction::triggered, this, &TKinderF::MenuItemExportGrClick);
    connect(MenuItemHilfe, &QAction::triggered, this, &TKinderF::MenuItemHilfeClick);
    connect(MenuItemHilfeOnline, &QAction::triggered, this, &TKinderF::MenuItemHilfeOnlineClick);
    connect(MenuItemUeberMH, &QAction::triggered, this, &TKinderF::MenuItemUeberMHClick);

    // Sperranzeigen bei jeder Mausbewegung über dem Fenster auffrischen
    const auto kinder = findChildren<QWidget*>();
    for (QWidget* w : kinder)
        w->installEventFilter(this);
    // The dialog filters its own events too, which is how eventFilter sees WindowActivate for this
    // object.
    installEventFilter(this);
}

// Every Enter or MouseMove on any filtered widget queries all six lock marks again.
bool TKinderF::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::Enter || ereignis->type() == QEvent::MouseMove)
        FormMouseMove();
    // Wieder aktiv (etwa nach einem Kinderfenster): Verzeichnis im Hintergrund abgleichen
    if (objekt == this && ereignis->type() == QEvent::WindowActivate && gestartet_)
        Kinder_Index().anstossen();
    // The base call is always returned, so the filter only observes and never swallows an event.
    return QDialog::eventFilter(objekt, ereignis);
}

// Runs on every show, so the tab order is rebuilt each time from the widget positions.
void TKinderF::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    Tabfolge_nach_Lage(this);
    // The zero-delay timer lets the window appear before the start runs; if the window is shown
    // twice before it fires, FormActivate's own aktiviert_ check stops the second call.
    if (!aktiviert_ && StartBeimZeigen)
        QTimer::singleShot(0, this, &TKinderF::FormActivate);
}
