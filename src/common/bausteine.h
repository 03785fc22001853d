#pragma once
// Bausteine der Fenster: Steuerelemente mit objectName (Tests finden sie darüber) und
// Beschriftungen mit Buddy (Bildschirmleser nennen das Feld).
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Knopf, der Enter nicht an sich zieht (Standardknopf wird eigens gesetzt)
QPushButton* Knopf(QWidget* eltern, const QString& name, const QString& text);
// Eingabefeld; laenge 0 = ohne eigene Grenze
QLineEdit* Eingabefeld(QWidget* eltern, const QString& name, int laenge = 100);
// Auswahl mit freier Eingabe: die Einträge sind nur Vorschläge
QComboBox* Auswahlfeld(QWidget* eltern, const QString& name, int laenge = 100);
QCheckBox* Haken(QWidget* eltern, const QString& name, const QString& text);
QLabel* Etikett(QWidget* eltern, const QString& name, const QString& text = {});
// Beschriftung, die ihr Feld als Buddy kennt
QLabel* Beschriftung(QWidget* eltern, const QString& text, QWidget* feld);
