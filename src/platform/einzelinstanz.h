#pragma once
// Das Programm läuft je Anmeldung nur einmal: Sperrdatei im Laufzeitordner des Benutzers.
#include <QString>

// Nimmt die Sperre "mh.exe.lock" (oder eine andere, für Tests) und hält sie bis zum
// Programmende. false, wenn ein anderer laufender Prozess sie hält; die Sperre eines
// abgestürzten Prozesses wird übernommen.
bool Einzelinstanz_sichern(const QString& sperrname = QStringLiteral("mh.exe.lock"));
// Gibt die Sperre wieder frei (nur für Tests).
void Einzelinstanz_freigeben();
