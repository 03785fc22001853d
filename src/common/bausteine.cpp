/*
 * Small factories for the dialog widgets. Each one creates the widget with a parent, so Qt deletes
 * it along with that parent, and sets its object name and the few defaults shared by the windows.
 */
#include "common/bausteine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QPushButton* Knopf(QWidget* eltern, const QString& name, const QString& text)
{
    auto* b = new QPushButton(text, eltern);
    b->setObjectName(name);
    // With autoDefault off, Enter only triggers a button explicitly made the default.
    b->setAutoDefault(false);
    return b;
}

QLineEdit* Eingabefeld(QWidget* eltern, const QString& name, int laenge)
{
    auto* e = new QLineEdit(eltern);
    e->setObjectName(name);
    // A length of 0 or less leaves the widget's default limit in place.
    if (laenge > 0)
        e->setMaxLength(laenge);
    return e;
}

QComboBox* Auswahlfeld(QWidget* eltern, const QString& name, int laenge)
{
    auto* c = new QComboBox(eltern);
    c->setObjectName(name);
    c->setEditable(true);
    // Editable, but typed text is never added to the list of choices.
    c->setInsertPolicy(QComboBox::NoInsert);
    if (laenge > 0)
        c->lineEdit()->setMaxLength(laenge);
    return c;
}

QCheckBox* Haken(QWidget* eltern, const QString& name, const QString& text)
{
    auto* c = new QCheckBox(text, eltern);
    c->setObjectName(name);
    return c;
}

QLabel* Etikett(QWidget* eltern, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    return l;
}

QLabel* Beschriftung(QWidget* eltern, const QString& text, QWidget* feld)
{
    auto* l = new QLabel(text, eltern);
    // Makes the label's mnemonic move focus to the given field.
    l->setBuddy(feld);
    return l;
}
