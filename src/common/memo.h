#pragma once
// Anmerkungsfelder: höchstens drei Zeilen, jede in ein Textfeld des Satzes.
#include <QStringList>

class QPlainTextEdit;

// Zeilen des Feldes; ein abschließender Zeilenumbruch ergibt keine leere Zeile mehr.
QStringList Memo_Zeilen(const QPlainTextEdit* memo);
// Füllt das Feld mit den nicht leeren Zeilen.
void Memo_fuellen(QPlainTextEdit* memo, const QStringList& zeilen);

inline const QString MemoDreiZeilenText =
    QStringLiteral("Anmerkungen: Es können nur max. 3 Zeilen eingetragen werden.");
