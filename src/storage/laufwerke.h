#pragma once
// Laufwerksbuchstaben für die Datensicherung. Unter Windows ist G die Wurzel "G:\"; sonst
// steht der Ordner des Datenträgers in mh.ini, Abschnitt [Laufwerke] ("G=/media/anna/STICK").
#include <QChar>
#include <QString>

// Wurzelordner des Laufwerks (mit Trenner am Ende); leer, wenn der Buchstabe keinen hat
// (unter Linux: kein oder ein leerer Eintrag in mh.ini).
QString Laufwerk_Wurzel(QChar buchstabe);

// Der Eintrag in mh.ini, der für den Buchstaben fehlt ("[Laufwerke] G="); unter Windows leer.
QString Laufwerk_Eintrag(QChar buchstabe);
