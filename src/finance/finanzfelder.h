#pragma once
// Bausteine, die die Finanzfenster (Einnahme, Ausgabe, Vorlage) gemeinsam haben: mehrzeilige
// Textfelder fester Höhe und das Umfüllen der Textzeilen eines Satzes.
#include "common/eingabefelder.h"
#include "storage/saetze.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <cstddef>

namespace finanzfelder {

// Textfeld mit zeilen sichtbaren Zeilen, ohne Umbruch; Tab springt weiter
inline QPlainTextEdit* memo(QWidget* eltern, const QString& name, int zeilen)
{
    auto* m = new QPlainTextEdit(eltern);
    m->setObjectName(name);
    m->setTabChangesFocus(true);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    m->setFixedHeight(m->fontMetrics().lineSpacing() * zeilen + 12);
    return m;
}

template <int N, std::size_t M>
QStringList zeilen_von(const Text<N> (&quelle)[M])
{
    QStringList l;
    for (const auto& t : quelle)
        l << t.text();
    return l;
}

template <int N, std::size_t M>
void zeilen_setzen(Text<N> (&ziel)[M], const QStringList& zeilen)
{
    for (std::size_t i = 0; i < M; ++i)
        ziel[i] = zeilen.value(qsizetype(i));
}

// Gefülltes Feld zeigt den Anfang seines Textes
inline void feld_setzen(QLineEdit* e, const QString& text)
{
    e->setText(text);
    e->setCursorPosition(0);
}

// Monatsfeld der Übersichten eine Stufe weiter; leer zählt als 1, 12 und 1 gehen ineinander über
inline void monat_schalten(QLineEdit* monat, bool oben)
{
    if (monat->text().isEmpty())
        monat->setText(QStringLiteral("1"));
    if (oben)
        A_Plus(monat);
    else
        A_Minus(monat, -1);
    if (monat->text() == QLatin1String("0"))
        monat->setText(QStringLiteral("12"));
    else if (monat->text() == QLatin1String("13"))
        monat->setText(QStringLiteral("1"));
}

} // namespace finanzfelder
