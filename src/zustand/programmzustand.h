#pragma once
// Programmweiter Zustand: Anmeldemodus, Drucker, Programmversion. Liegt unter allen anderen
// Bereichen (außer platform), damit common, storage und die Fenster ihn lesen können, ohne
// die Oberfläche (shell) einzubinden.
#include <QString>

extern bool AdminModus;
extern QString DruckerName;
extern int ProgrammVersionHaupt;
extern int ProgrammVersionNeben;

inline const QString DruckerVorgabe = QStringLiteral("Microsoft Print to PDF");
// Generalschlüssel, wenn mh.ini keinen eigenen nennt
inline const QString GeneralschluesselVorgabe = QStringLiteral("-7086");

// Setzt Modus, Drucker und Version auf den Stand vor dem Start.
void Programmzustand_zuruecksetzen();
