#include "common/fenster_basis.h"
#include "common/extern.h"

#include <QLayout>
#include <QLineEdit>
#include <algorithm>
#include <vector>

namespace {
bool nimmt_tabfokus(const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus; }

bool hat_fokuskinder(const QWidget* w)
{
    const auto kinder = w->findChildren<QWidget*>();
    return std::any_of(kinder.begin(), kinder.end(),
                       [](const QWidget* k) { return !k->isWindow() && !k->isHidden() && nimmt_tabfokus(k); });
}

// Felder in Lesereihenfolge: Zeilen nach der Oberkante; wer oben innerhalb des Bandes einer Zeile
// beginnt, gehört dazu (ein hoher Kasten zieht die Spalte daneben mit in seine Zeile). In der
// Zeile geht es von links nach rechts, bei gleicher linker Kante von oben nach unten.
void sammeln(QWidget* behaelter, std::vector<QWidget*>& folge)
{
    std::vector<QWidget*> teile;
    for (QObject* o : behaelter->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || w->isHidden())
            continue;
        if (nimmt_tabfokus(w) || hat_fokuskinder(w))
            teile.push_back(w);
    }
    std::stable_sort(teile.begin(), teile.end(), [](QWidget* a, QWidget* b) {
        return a->geometry().top() < b->geometry().top();
    });
    std::size_t anfang = 0;
    while (anfang < teile.size()) {
        int unten = teile[anfang]->geometry().bottom();
        std::size_t ende = anfang + 1;
        while (ende < teile.size()) {
            const QRect g = teile[ende]->geometry();
            if (g.top() > unten)
                break;
            unten = std::max(unten, g.bottom());
            ++ende;
        }
        std::stable_sort(teile.begin() + anfang, teile.begin() + ende, [](QWidget* a, QWidget* b) {
            const QRect ga = a->geometry(), gb = b->geometry();
            return ga.left() != gb.left() ? ga.left() < gb.left() : ga.top() < gb.top();
        });
        for (std::size_t i = anfang; i < ende; ++i) {
            if (nimmt_tabfokus(teile[i]))
                folge.push_back(teile[i]);
            else
                sammeln(teile[i], folge);
        }
        anfang = ende;
    }
}
} // namespace

void Tabfolge_nach_Lage(QWidget* fenster)
{
    if (fenster->layout())
        fenster->layout()->activate();
    std::vector<QWidget*> folge;
    sammeln(fenster, folge);
    for (std::size_t i = 1; i < folge.size(); ++i)
        QWidget::setTabOrder(folge[i - 1], folge[i]);
}

void Textanfaenge_zeigen(QWidget* fenster)
{
    const auto felder = fenster->findChildren<QLineEdit*>();
    for (QLineEdit* e : felder)
        e->setCursorPosition(0);
}

Fenster::Fenster(QWidget* eltern) : QDialog(eltern)
{
    // Kein Hilfe-Fragezeichen in der Titelleiste; Hilfe gibt es über den Knopf
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void Fenster::aktivieren()
{
    if (aktiviert_)
        return;
    aktiviert_ = true;
    FormActivate();
}

void Fenster::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    aktivieren();
    Tabfolge_nach_Lage(this);
}

void Fenster::done(int ergebnis)
{
    if (!geschlossen_) {
        geschlossen_ = true;
        FormClose();
    }
    QDialog::done(ergebnis);
}

void Fenster::Hilfe_zeigen(const QString& adresse)
{
    // Die Sprungmarke wird angehängt, nicht als Teil des Dateinamens kodiert
    const qsizetype raute = adresse.indexOf(QLatin1Char('#'));
    if (raute < 0)
        A_Im_Browser_oeffnen(Hilfeseite_Adresse(adresse));
    else
        A_Im_Browser_oeffnen(Hilfeseite_Adresse(adresse.left(raute)), adresse.mid(raute));
}
