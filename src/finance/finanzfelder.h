#pragma once
// Bausteine, die die Finanzfenster (Einnahme, Ausgabe, Vorlage) gemeinsam haben: mehrzeilige
// Textfelder fester Höhe und das Umfüllen der Textzeilen eines Satzes.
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

} // namespace finanzfelder
