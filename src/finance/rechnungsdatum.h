#pragma once
// Prüfung des abweichenden Rechnungsdatums (EDatumAbw) vor dem Druck.
class QLineEdit;

// Druckdatum aus ReDatum und dem abweichenden Datum im Feld. Ist der Text im Feld kein
// gültiges Datum, wird das Feld wie bei jeder Datumsprüfung markiert (rot, Piepton, Fokus)
// und false geliefert: dann weder speichern noch drucken.
bool Rechnung_Druckdatum_pruefen(QLineEdit* EDatumAbw, int ReDatum, int& druckdatum);
