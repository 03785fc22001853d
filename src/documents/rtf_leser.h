#pragma once
// RTF lesen: Bytes → QTextDocument mit Zeichen- und Absatzformaten.
#include <QByteArray>

class QTextDocument;

// Ersetzt den Inhalt des Dokuments durch den Text der RTF-Bytes. Beschädigte oder fremde Bytes
// werden gelesen, so weit es geht; der Leser stürzt nicht ab, hängt nicht und liest nie über das
// Ende hinaus. false, wenn die Bytes nicht mit "{\rtf" beginnen (der lesbare Text steht trotzdem
// im Dokument). Setzt die Änderungsmarke nicht zurück; das macht Rtf_Laden.
bool Rtf_Lesen(const QByteArray& rtf, QTextDocument& dokument);
