#pragma once
// RTF schreiben: QTextDocument → RTF, das WordPad, Word und LibreOffice öffnen.
#include <QByteArray>

class QTextDocument;

// Reines 7-Bit-ASCII: cp1252-Zeichen als \'hh, alles andere als \uN?. Jeder Absatz mit eigenem
// \pard (Ausrichtung, Einzüge, Tabstopps) und \par, jeder Lauf als Gruppe mit seinem ganzen Format.
// Beginnt immer mit "{\rtf1\ansi", woran der Editor RTF erkennt.
QByteArray Rtf_Schreiben(const QTextDocument& dokument);
