#pragma once
// Name der Programmdatei und ihre eingebettete Versionsmarke "MHVERSION=a.b.c.d".
#include <QString>

#ifdef Q_OS_WIN
inline const QString Programmdateiname = QStringLiteral("mh.exe");
#else
inline const QString Programmdateiname = QStringLiteral("mh");
#endif

// Version einer Programmdatei als "a.b.c.d"; "0.0.0.0" ohne Datei oder Marke.
QString A_Programmversion(const QString& pfad);
// Dasselbe für ein schon geöffnetes Gerät; ein Lesefehler beendet die Suche ("0.0.0.0").
class QIODevice;
QString Programmversion_aus(QIODevice& datei);
