#pragma once
// Was der Texteditor von seinem RTF-Textfeld braucht, ohne Widgets auf einem QTextDocument:
// Datei als RTF laden, als RTF speichern, Absatzausrichtung der Auswahl, Änderungsmarke.
#include <QByteArray>
#include <QString>
#include <Qt>

class QTextCursor;
class QTextDocument;

// Woran der Editor eine RTF-Datei erkennt: ihr Inhalt beginnt mit "{\rtf1\ansi".
bool Rtf_Kennung(const QByteArray& anfang);

// Liest die Datei als RTF ins Dokument und markiert den Text als unverändert. Kann die Datei
// nicht gelesen werden, meldet das A_Fehler, das Dokument bleibt, wie es war, und das Ergebnis ist false.
bool Rtf_Laden(QTextDocument& dokument, const QString& pfad);

// Schreibt den RTF-Text des Dokuments; eine alte Datei wird erst ersetzt, wenn die neue ganz
// geschrieben ist. Bei Erfolg ist der Text unverändert; sonst A_Fehler und false.
bool Rtf_Speichern(QTextDocument& dokument, const QString& pfad);

// Setzt die Ausrichtung aller Absätze, die die Auswahl berührt (ohne Auswahl: des Absatzes am
// Cursor), und markiert den Text als geändert. false, wenn der Cursor zu keinem Dokument gehört.
bool Rtf_Ausrichtung_setzen(const QTextCursor& auswahl, Qt::Alignment ausrichtung);

bool Rtf_Geaendert(const QTextDocument& dokument);
void Rtf_Geaendert_setzen(QTextDocument& dokument, bool geaendert);
