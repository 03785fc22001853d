/*
 * Moves text between a QPlainTextEdit and a line list. Reading splits on newlines and drops the
 * one empty entry that a trailing newline leaves. Filling drops every empty line, so blank lines
 * never survive a round trip.
 */
#include "common/memo.h"

#include <QPlainTextEdit>

QStringList Memo_Zeilen(const QPlainTextEdit* memo)
{
    const QString text = memo->toPlainText();
    if (text.isEmpty())
        return {};
    QStringList zeilen = text.split(QLatin1Char('\n'));
    if (zeilen.size() > 1 && zeilen.last().isEmpty())
        zeilen.removeLast();
    return zeilen;
}

void Memo_fuellen(QPlainTextEdit* memo, const QStringList& zeilen)
{
    QStringList nicht_leer;
    for (const QString& z : zeilen)
        if (!z.isEmpty())
            nicht_leer << z;
    memo->setPlainText(nicht_leer.join(QLatin1Char('\n')));
}
