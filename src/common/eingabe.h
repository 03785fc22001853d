#pragma once
// Eingabefehler als Text und Meldung; einzeilige Eingabefelder über die Oberflächendienste.
#include <QString>

// 101: Eintrag-Nr., 123: PLZ, sonst "Ungültig!"
QString A_Fehlertext(int code);
// Zeigt den Fehlertext als Warnung.
void A_Fehlermeldung(int code);

// Eingabefeld mit OK und Abbrechen, leer beginnend; true mit dem Text bei OK.
// Bei Abbruch ist text leer. Der Text hat höchstens 255 Zeichen.
bool A_Eingabe(const QString& titel, const QString& frage, QString& text);
// Wie A_Eingabe, beginnend mit text; bei Abbruch bleibt text, wie er war.
bool A_Eingabe_Vorgabe(const QString& titel, const QString& frage, QString& text);
