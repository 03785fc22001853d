#pragma once
// Kleine Textumformungen, gemeinsam für alle Fenster.
#include <QByteArray>
#include <QChar>
#include <QString>

QString A_Fuehrende_Nullen_weg(const QString& text);
QString A_Fuehrende_Leerzeichen_weg(const QString& text);
QString A_Folgende_Leerzeichen_weg(const QString& text);
// "0" voran, bis der Text mindestens n Zeichen hat
QString A_Nullen_voran(const QString& text, int n);
// Leerzeichen anhängen, bis der Text mindestens n Zeichen (nicht Bytes) hat
QString A_Leerzeichen_anhaengen(const QString& text, int n);
// Nur das erste Vorkommen wird ersetzt.
QString A_Komma_zu_Punkt(const QString& text);
QString A_Punkt_zu_Komma(const QString& text);
bool A_Ist_Ziffer(QChar zeichen);
// Nur "0" bis "9"; der leere Text gilt als nur aus Ziffern.
bool A_Nur_Ziffern(const QString& text);
// Groß-/Kleinschreibung nur für a–z, à–þ (ohne ÷) und ÿ; alles andere bleibt.
QString A_Gross(const QString& text);
QString A_Klein(const QString& text);
// "\" anhängen, außer der Pfad endet schon mit einem Trenner; leer ergibt "\".
QString A_Backslash_anhaengen(const QString& pfad);

// Links mit "0" auf die Breite auffüllen; Längeres wird nicht gekürzt.
// Bei negativen Zahlen stehen die Nullen hinter dem Minus.
QString A_Nullen_links(qint64 zahl, int breite);
QString A_Nullen_links(const QString& text, int breite);
QString A_Nullen_rechts_weg(const QString& text);
QString A_Nichtziffern_vorn_weg(const QString& text);
QString A_Nichtziffern_hinten_weg(const QString& text);

// Zahl in der letzten eckigen Klammer am Ende des Listeneintrags ("Anna Muster [12]" → 12,
// "Lena [2] [1]" → 1); -1 ohne Zahl.
int A_Nr_aus_Text(const QString& text);

// Text aus einer Datei: UTF-8; ältere Dateien in der Windows-Kodierung werden als Latin-1 gelesen.
QString Text_aus_Datei(const QByteArray& roh);
