#pragma once
// Ersatz für die Druckerschriften von Windows: freie Schriften mit ähnlichen Maßen.
#include <QString>
#include <QStringList>

// Ersatzschriften der Druckerschriften, in der Reihenfolge des Vorzugs
QStringList Schrift_Ersatz(const QString& familie);
// Trägt die Ersatzschriften in die Ersetzungstabelle von QFont ein (einmal beim Start,
// nach dem Anlegen der Anwendung).
void Druckschriften_einsetzen();
