#pragma once
// Verbindung nach außen: Webbrowser, Öffnen von Dokumenten mit dem zugeordneten Programm,
// Textlisten (eine Zeile je Eintrag).
#include <QString>
#include <QStringList>

// Sucht den Standard-Webbrowser; ordner mit Trenner am Ende, programm = Dateiname.
bool A_Browser_ermitteln(QString& ordner, QString& programm);
// Zeigt eine Adresse im Standardbrowser; anhang (z. B. "#reko") wird angehängt, wenn er
// nicht nur aus Leerzeichen besteht. Fehler werden nicht gemeldet.
void A_Im_Browser_oeffnen(const QString& adresse, const QString& anhang = {});
// Adresse einer Hilfeseite im Ordner hilfe des Arbeitsordners
QString Hilfeseite_Adresse(const QString& seite);
// Öffnet eine Datei mit ihrem zugeordneten Programm; false nach Warnung.
bool A_Datei_anzeigen(const QString& pfad);
// Meldungstext zu einem Ergebniscode beim Starten eines Programms
QString A_ShellExecute_Text(int code);
// Schreibt die Liste als Textdatei (CR LF); ersetzt die alte Datei als Ganzes.
bool A_Stringlist_to_File(const QStringList& liste, const QString& datei);
// Liest eine Textdatei zeilenweise in die Liste; Zahl der Zeilen oder -1.
int A_Textfile_to_Stringlist(const QString& datei, QStringList& liste);

// Befehlszeile eines Browsers (aus einem Desktop-Eintrag oder der Registry) säubern:
// Programmpfad ohne Anführungszeichen und ohne Argumente.
QString Browser_Befehl_saeubern(QString befehl);
