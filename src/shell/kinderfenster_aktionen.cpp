// Handler des Hauptfensters: Start, Suche, Öffnen der Kinder und aller anderen Fenster.
#include "calendar/kalender.h"
#include "calendar/kalenderfenster.h"
#include "common/datum.h"
#include "common/eingabe.h"
#include "common/eingabefelder.h"
#include "common/extern.h"
#include "common/meldungen.h"
#include "common/oberflaeche.h"
#include "common/texte.h"
#include "documents/editorfenster.h"
#include "finance/einnausgfenster.h"
#include "maintenance/wartungsfenster.h"
#include "people/gruppen.h"
#include "people/anwenderfenster.h"
#include "people/ausfluegefenster.h"
#include "people/gruppenfenster.h"
#include "people/kinderuebersicht.h"
#include "people/kontaktfenster.h"
#include "people/mitarbeiterfenster.h"
#include "people/kinddatei.h"
#include "people/kindfenster.h"
#include "platform/einzelinstanz.h"
#include "shell/kinderfenster.h"
#include "shell/start.h"
#include "storage/einstellungen.h"
#include "storage/ini.h"
#include "storage/katalog.h"
#include "storage/kinderindex.h"
#include "storage/saetze.h"
#include "storage/sperren.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QRadioButton>
#include <QTimer>

namespace {
// Shared hint for both staff buttons; finances and user data use their own texts.
const QString NurAdminFunktion = QStringLiteral("Diese Funktion ist nur im Admin-Modus ausführbar.");

// true, wenn die Marke fehlt; sonst Hinweis und false
bool frei(const QString& marke, const QString& hinweis)
{
    // Any existing mark blocks: the hint is shown and the caller skips opening its window.
    if (!Sperre_vorhanden(marke))
        return true;
    A_Info(hinweis);
    return false;
}

// Tage mit Kalendereinträgen (ohne die Farbschablonen), in Dateifolge
void kalenderliste_fuellen(QListWidget* liste)
{
    // Clearing first keeps the list from gaining duplicates when it is refilled after a calendar
    // window closes.
    liste->clear();
    liste->addItems(Kal_Tagesliste());
}

// Reads the global AdminModus; when it is false, the given hint is shown and false is returned.
bool admin(const QString& hinweis)
{
    if (AdminModus)
        return true;
    A_Info(hinweis);
    return false;
}
} // namespace

// A second running instance gets a warning and the program is ended with exit code 0.
void TKinderF::FormCreate()
{
    if (!Einzelinstanz_sichern()) {
        A_Warnung(QStringLiteral("Mondhaus wurde schon gestartet. Kann nur 1x auf demselben PC aufgerufen werden. Abbruch."));
        Dienste().programm_beenden(0);
    }
}

// The start steps run in a fixed order: data files, version check, window contents, configuration,
// user data, file check, data test, text lists and login. Any failing step ends the program with
// code 0, and gestartet_ then stays false.
void TKinderF::FormActivate()
{
    if (aktiviert_)
        return;
    aktiviert_ = true;
    // The lambda returns void, so each failing step can write "return beenden();" in a single
    // statement.
    auto beenden = [] { Dienste().programm_beenden(0); };

    Datendateien_anlegen();

    const QString version = Programmversion_lesen();
    // The version is appended to the title before it is checked, so the title already shows it
    // when the check fails.
    setWindowTitle(windowTitle() + QLatin1Char(' ') + version);
    if (!Version_pruefen(version))
        return beenden();

    Startfuellung();
    kalenderliste_fuellen(ListBoxKal);

    Konfiguration_lesen();

    if (!Anw_Laden(Anwender))
        return beenden();

    if (!Dateien_pruefen())
        return beenden();

    Datentest_anzeigen();

    Textlisten_anlegen();

    QString eingabe;
    // A cancelled login dialog leaves an empty password, which Anmeldung_pruefen then decides on
    // instead of ending the start here.
    if (!Dienste().eingabe(QStringLiteral("Login"), QStringLiteral("Admin-Passwort oder User-Passwort"), eingabe, true))
        eingabe.clear();
    if (!Anmeldung_pruefen(eingabe))
        return beenden();

    // Set only after a successful login; from now on eventFilter re-syncs the index whenever the
    // window becomes active again.
    gestartet_ = true;
    // Kinderverzeichnis für die Suche füllen, in Scheiben über die Ereignisschleife
    Kinder_Index().anstossen();
    FormMouseMove();
    AnwName->setFocus();
}

void TKinderF::Startfuellung()
{
    LDatum->setText(A_Datum_zu_Text(A_Heute()));
    // The relative name is looked up in the current working directory; a missing logo only shows a
    // hint and the start continues.
    QPixmap logo(QStringLiteral("mh_logo.jpg"));
    if (logo.isNull())
        A_Info(QStringLiteral("Bild mh_logo.jpg nicht gefunden."));
    else
        Image->setPixmap(logo.scaled(Image->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    ComboGruppe->clear();
    ComboGruppe->addItems(Gruppen_Kennungen());
    // Clearing the edit text after filling means no group is preselected, so the overview starts
    // without a group filter.
    ComboGruppe->setEditText(QString());
}

void TKinderF::FormMouseMove()
{
    // Each pair links an indicator to the mark it shows; all six are checked on every call.
    const std::pair<QLabel*, const char*> anzeigen[] = {{LOpenAdr1, "adr.def"}, {LOpenGru1, "gru.def"},
                                                         {LOpenMit1, "mit.def"}, {LOpenKon1, "kon.def"},
                                                         {LOpenKal1, "kal.def"}, {LOpenFin, "fin.def"}};
    for (const auto& [anzeige, marke] : anzeigen)
        anzeige->setVisible(Sperre_vorhanden(QString::fromLatin1(marke)));
}

void TKinderF::Fokus_Name() { AnwName->setFocus(); }

// ------------------------------------------------------------- Suche

void TKinderF::Suchen()
{
    // The text is kept in uppercase so later refilters after an index sync use the same search.
    gesucht_ = A_Gross(AnwName->text());
    hat_gesucht_ = true;
    Treffer_zeigen();
}

// Filtert das Kinderverzeichnis im Speicher: kein Dateizugriff, auch nicht bei 2000 Kindern.
// Wer sich nicht lesen ließ, fehlt still in der Liste (keine Meldung je Taste).
void TKinderF::Treffer_zeigen()
{
    // Repainting is switched off while the list is cleared and refilled, so it is drawn once
    // instead of once per hit.
    AListe->setUpdatesEnabled(false);
    AListe->clear();
    AListe->addItems(Kinder_Index().suchen(gesucht_));
    AListe->setUpdatesEnabled(true);
}

void TKinderF::AnwNameChange()
{
    // An emptied field does not search, so the last hits stay visible; the timer is restarted
    // either way.
    if (!AnwName->text().isEmpty())
        Suchen();
    // Nach der Tipppause wird abgeglichen; neue oder geänderte Kinder erscheinen dann
    if (tipppause_)
        tipppause_->start();
}

void TKinderF::SuchenBtClick()
{
    // Ausdrücklich gesucht: erst abgleichen (liest nur, was sich geändert hat)
    A_Sanduhr_an();
    // Syncs synchronously under the hourglass cursor, so the search that follows sees the current
    // data.
    Kinder_Index().abgleichen();
    A_Sanduhr_aus();
    Suchen();
    Fokus_Name();
}

void TKinderF::AListeDblClick()
{
    const QListWidgetItem* eintrag = AListe->currentItem();
    if (!eintrag)
        return;
    const QString text = eintrag->text();
    // If the number is found, the name is everything before the last " [", e.g. "Name [12]" gives
    // "Name" and 12. With k = -1 the whole text is kept and "-1" ends up in AnwNr, which
    // Kind_oeffnen then rejects.
    const int k = A_Nr_aus_Text(text);
    // Der Name selbst darf " [" enthalten: abgeschnitten wird nur die Nummer am Ende
    const qsizetype klammer = k >= 0 ? text.lastIndexOf(QStringLiteral(" [")) : -1;
    AnwName->setText(klammer >= 0 ? text.left(klammer) : text);
    AnwNr->setText(QString::number(k));
    Kind_oeffnen();
}

// ------------------------------------------------------------- Kinder

void TKinderF::Kind_oeffnen()
{
    bool ganz = false;
    // Leading and trailing spaces are ignored; "abc" or "" leaves ganz false.
    const int k = AnwNr->text().trimmed().toInt(&ganz);
    // Gibt es den Ordner des Kindes, ist die Nummer gültig: eine Nachfrage statt einer
    // Auflistung des ganzen Arbeitsordners. Sonst wird gezählt, für die Meldungen.
    if (!ganz || k < 1 || !Kindordner_vorhanden(k)) {
        const int anzahl = Adr_Anzahl_Ermitteln();
        if (anzahl == 0) {
            A_Info(QStringLiteral("Es wurden noch keine Kinder eingetragen."));
            return;
        }
        // With 40 entries, k = 55 gives the warning naming 40, while text that is not a whole
        // number or k < 1 gives error 101. A k of 1 to 40 without a folder still goes on to open.
        if (!ganz || k < 1 || k > anzahl) {
            Feld_rot(AnwNr);
            if (ganz && k > anzahl)
                A_Warnung(QStringLiteral("Nr. größer als Eintrags-Anzahl=") + QString::number(anzahl));
            else
                A_Fehlermeldung(101);
            Feld_normal(AnwNr);
            AnwNr->setFocus();
            return;
        }
    }
    // If the lock fails, no window opens; on success the unlock runs after fenster_zeigen returns.
    if (!Adr_Sperren(k))
        return;
    TKindF f(this);
    f.Modus = 0;
    f.Nr = k;
    Dienste().fenster_zeigen(&f);
    Adr_Entsperren(k);
}

void TKinderF::AendernBtClick()
{
    Kind_oeffnen();
    Fokus_Name();
}

void TKinderF::BtNeuClick()
{
    // Record 0 is locked while a new child is entered; Fokus_Name runs even when the lock fails.
    if (Adr_Sperren(0)) {
        TKindF f(this);
        f.Modus = 1;
        Dienste().fenster_zeigen(&f);
        Adr_Entsperren(0);
    }
    Fokus_Name();
}

void TKinderF::BtAlleKinderClick()
{
    TAdrUebersF f(this);
    // Leer = kein Altersfilter; ein Text, der keine ganze Zahl ist, gilt als 0
    const QString alter = EUebersnachAlter->text();
    // For example "5" gives 5, "" gives -1, and "5a" gives 0.
    f.Alter = alter.isEmpty() ? -1 : alter.toInt();
    f.Gruppe = ComboGruppe->currentText();
    f.Sortiert = RBSortiert->isChecked();
    Dienste().fenster_zeigen(&f);
    Fokus_Name();
}

// ------------------------------------------------------------- Gruppen, Kontakte, Mitarbeiter

void TKinderF::BtAlleGruppenClick()
{
    TGrupUebersF f(this);
    Dienste().fenster_zeigen(&f);
    Fokus_Name();
}

void TKinderF::BtGruppeNeuClick()
{
    // Only creating a group checks gru.def; the group overview opens without a mark test.
    if (frei(QStringLiteral("gru.def"), QStringLiteral("Gruppendatei in Bearbeitung und daher gesperrt. Abbruch."))) {
        TGruppeF f(this);
        f.Modus = 1;
        Dienste().fenster_zeigen(&f);
    }
    Fokus_Name();
}

void TKinderF::BtAlleKontakteClick()
{
    TKontUebersF f(this);
    Dienste().fenster_zeigen(&f);
    Fokus_Name();
}

void TKinderF::BtKontakteNeuClick()
{
    if (frei(QStringLiteral("kon.def"), QStringLiteral("Kontaktdatei in Bearbeitung und daher gesperrt. Abbruch."))) {
        TKontaktF f(this);
        f.Modus = 1;
        Dienste().fenster_zeigen(&f);
    }
    Fokus_Name();
}

void TKinderF::BtMitarbeiterUebersClick()
{
    if (admin(NurAdminFunktion)) {
        TMitarbeiterUebersF f(this);
        Dienste().fenster_zeigen(&f);
    }
    Fokus_Name();
}

void TKinderF::BtMitarbeiterNeuClick()
{
    // The admin check comes first, so a non-admin sees only the admin hint and never the lock
    // message.
    if (admin(NurAdminFunktion)
        && frei(QStringLiteral("mit.def"), QStringLiteral("Mitarbeiterdatei in Bearbeitung und daher gesperrt. Abbruch."))) {
        TMitarbeiterF f(this);
        f.Modus = 1;
        Dienste().fenster_zeigen(&f);
    }
    Fokus_Name();
}

void TKinderF::BtEinnAusgClick()
{
    // Both the admin status and a missing fin.def are needed; the hint text differs from the staff
    // one.
    if (admin(QStringLiteral("Diese Funktionen sind nur im Admin-Modus ausführbar."))
        && frei(QStringLiteral("fin.def"), QStringLiteral("Finanzdaten in Bearbeitung und daher gesperrt. Abbruch."))) {
        TEinnahmen_AusgabenF f(this);
        Dienste().fenster_zeigen(&f);
    }
    Fokus_Name();
}

// ------------------------------------------------------------- Zeitverwaltung, Editor, Datentest

// Nach Monatsfenster und "Heute" kann es neue Seiten geben: die Liste zeigt sie gleich
void TKinderF::BtKalenderClick()
{
    TKalenderF f(this);
    Dienste().fenster_zeigen(&f);
    kalenderliste_fuellen(ListBoxKal);
    Fokus_Name();
}

void TKinderF::BtHeuteClick()
{
    // KalenderGesperrtText is the shared calendar lock hint; the list is refilled only if the day
    // planner was actually shown.
    if (frei(QStringLiteral("kal.def"), KalenderGesperrtText)) {
        Tagesplaner_zeigen(this, A_Heute());
        kalenderliste_fuellen(ListBoxKal);
    }
    Fokus_Name();
}

void TKinderF::ListBoxKalDblClick()
{
    // Kein Markentest hier; der Tagesplaner nimmt kal.def selbst oder weist ab
    const QListWidgetItem* eintrag = ListBoxKal->currentItem();
    if (!eintrag)
        return;
    // The list text is turned back into a date; unlike the buttons, focus is not moved to the name
    // field afterwards.
    Tagesplaner_zeigen(this, A_Datum_aus_Text(eintrag->text()));
    kalenderliste_fuellen(ListBoxKal);
}

void TKinderF::BtAusfluegeClick()
{
    TAusfluegeUebersF f(this);
    // The same overview window serves both buttons; Teilnehmer = true is the participants view,
    // false the planning view.
    f.Teilnehmer = true;
    Dienste().fenster_zeigen(&f);
    Fokus_Name();
}

void TKinderF::BtAusfluegePlanungClick()
{
    TAusfluegeUebersF f(this);
    f.Teilnehmer = false;
    Dienste().fenster_zeigen(&f);
    Fokus_Name();
}

void TKinderF::BtEditorClick()
{
    TEditorF f(this);
    f.KindNr = 0; // freier Modus
    Dienste().fenster_zeigen(&f);
    Fokus_Name();
}

// ------------------------------------------------------------- Hilfe und Menü

void TKinderF::BtHilfeClick()
{
    // The local help index page; the Info menu item calls this same handler, including the focus
    // reset.
    A_Im_Browser_oeffnen(Hilfeseite_Adresse(QStringLiteral("index.htm")));
    Fokus_Name();
}

void TKinderF::MenuItemHilfeClick() { BtHilfeClick(); }

void TKinderF::MenuItemHilfeOnlineClick()
{
    // The path is appended without a separator, so Hersteller_Webadresse must end with one.
    A_Im_Browser_oeffnen(Hersteller_Webadresse() + QStringLiteral("hilfe/index.htm"));
}

void TKinderF::MenuItemZwClick() { A_Im_Browser_oeffnen(Hersteller_Webadresse() + QStringLiteral("zwischenaktualisierung.php")); }
void TKinderF::MenuItemUpdateClick() { A_Im_Browser_oeffnen(Hersteller_Webadresse() + QStringLiteral("update.php")); }

void TKinderF::MenuItemAnwenderClick()
{
    // Without admin status the hint appears and nothing opens; focus is not reset here.
    if (!admin(QStringLiteral("Dieses Menue ist nur im Admin-Status zugänglich.")))
        return;
    TAnwenderdatenF f(this);
    Dienste().fenster_zeigen(&f);
}
void TKinderF::MenuItemWartungClick()
{
    // Also reached from the "Daten-Rekonstruktion" menu item, which is connected to this handler.
    TWartungF f(this);
    Dienste().fenster_zeigen(&f);
    Fokus_Name();
}

void TKinderF::MenuItemEntsperrClick()
{
    Netzverwaltung_zuruecksetzen();
    // The indicators are refreshed right after the reset instead of waiting for the next mouse
    // movement.
    FormMouseMove();
}
