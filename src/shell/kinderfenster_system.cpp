// Handler des Hauptfensters für Datentest, Datenexport, Programmvorgaben, Konfiguration und Info.
#include "common/eingabe.h"
#include "common/meldungen.h"
#include "common/oberflaeche.h"
#include "maintenance/datentest.h"
#include "maintenance/infofenster.h"
#include "people/csvexport.h"
#include "people/vorgabenfenster.h"
#include "shell/kinderfenster.h"
#include "storage/katalog.h"
#include "storage/kinderordner.h"
#include "zustand/programmzustand.h"

#include <QLabel>

namespace {
// Eine rot gefärbte Zahl bleibt für den Rest des Laufs rot
void rot(QLabel* l)
{
    // Works on a copy of the label's palette and sets it back, so the label's other palette roles
    // keep their values.
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(255, 0, 0));
    l->setPalette(p);
}

bool admin()
{
    // Lets the caller simply return on false, because the info message has already been shown
    // here.
    if (AdminModus)
        return true;
    A_Info(QStringLiteral("Diese Funktion ist nur im Admin-Modus ausführbar."));
    return false;
}
} // namespace

void TKinderF::Datentest_anzeigen()
{
    // The result box stays hidden while the test runs and appears again only after its colour
    // matches the new result.
    LTestergebnisFarbe->hide();
    int a1, a2, a3, a4, a5, a6, a7;
    // Fills seven counts by reference: a1/a2 are checked against the address total, a3/a4 against
    // Auf_Anzahl, a5/a7 against Leist_Anzahl, and a6 must equal a5.
    Datentest(a1, a2, a3, a4, a5, a6, a7);
    bool abweichung = false;

    const int kinder = Adr_Anzahl_Ermitteln();
    LAdrSaetze->setText(QString::number(kinder));
    LAdrSaetzeAktiv->setText(QString::number(a1));
    LAdrSaetzeInaktiv->setText(QString::number(a2));
    // Example: 120 address records with 100 active and 19 inactive gives 119, which differs from
    // 120, so both labels turn red and the box later turns red.
    if (a1 + a2 != kinder) {
        rot(LAdrSaetzeAktiv);
        rot(LAdrSaetzeInaktiv);
        abweichung = true;
    }
    LAufSaetze->setText(QString::number(Auf_Anzahl));
    LAufSaetzeAktiv->setText(QString::number(a3));
    LAufSaetzeInaktiv->setText(QString::number(a4));
    if (a3 + a4 != Auf_Anzahl) {
        rot(LAufSaetzeAktiv);
        rot(LAufSaetzeInaktiv);
        abweichung = true;
    }
    LLeistSaetze->setText(QString::number(Leist_Anzahl));
    LLeistSaetzeAktiv->setText(QString::number(a5));
    LLeistSaetzeAktiv2->setText(QString::number(a6));
    LLeistSaetzeInaktiv->setText(QString::number(a7));
    // Two separate rules apply: with Leist_Anzahl 60, a5 50, a6 49 and a7 10, the sum matches but
    // a5 differs from a6, so all three labels still turn red.
    if (a5 + a7 != Leist_Anzahl || a5 != a6) {
        rot(LLeistSaetzeAktiv);
        rot(LLeistSaetzeAktiv2);
        rot(LLeistSaetzeInaktiv);
        abweichung = true;
    }
    QPalette p = LTestergebnisFarbe->palette();
    p.setColor(QPalette::Window, abweichung ? QColor(255, 0, 0) : QColor(0, 255, 0));
    LTestergebnisFarbe->setPalette(p);
    // Without auto-fill the label paints no background, so the Window colour set above would not
    // be visible.
    LTestergebnisFarbe->setAutoFillBackground(true);
    LTestergebnisFarbe->show();
}

void TKinderF::BtDatentestClick()
{
    Datentest_anzeigen();
}

void TKinderF::MenuItemExportClick()
{
    // Both export entries are refused with a message outside admin mode, before any question is
    // asked.
    if (!admin())
        return;
    if (A_Abfrage(QStringLiteral("Soll der Datenexport (CSV-Format) für alle Kinder jetzt ausgeführt werden?")))
        A_Export_CSV(QString());
}

void TKinderF::MenuItemExportGrClick()
{
    if (!admin())
        return;
    if (!A_Abfrage(QStringLiteral("Soll der Datenexport (CSV-Format) für eine Gruppe jetzt ausgeführt werden?")))
        return;
    QString gruppe;
    // Exports only when A_Eingabe returns true; the entered text is passed unchanged as the group.
    if (A_Eingabe(QStringLiteral("Abfrage"), QStringLiteral("Gruppe"), gruppe))
        A_Export_CSV(gruppe);
}

void TKinderF::MenuItem7Click()
{
    // The dialog lives on the stack with this window as parent and is destroyed when the method
    // returns, after fenster_zeigen comes back.
    TVorgabenProgrammF f(this);
    Dienste().fenster_zeigen(&f);
}

void TKinderF::MenuItemKonfigClick()
{
    TKonfigurationF f(this);
    Dienste().fenster_zeigen(&f);
    // Returns focus to the name field after the dialog closes; the Vorgaben entry above does not
    // do this.
    Fokus_Name();
}

void TKinderF::MenuItemUeberMHClick()
{
    TInfoF f(this);
    Dienste().fenster_zeigen(&f);
    Fokus_Name();
}
