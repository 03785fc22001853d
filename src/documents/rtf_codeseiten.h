#pragma once
// Code-Seiten der RTF-Dateien: cp1252 fest eingebaut, alle anderen über die Konverter von Qt.
#include <QByteArray>
#include <QString>
#include <memory>
#include <unordered_map>

class QStringDecoder;

// Zeichen eines cp1252-Bytes; die fünf unbelegten Bytes bleiben als gleichnamige Steuerzeichen.
char16_t Cp1252_Zeichen(unsigned char byte);
// Byte eines Zeichens in cp1252, oder -1, wenn es dort keines gibt.
int Cp1252_Byte(char16_t zeichen);
// Code-Seite zu einem \fcharset-Wert; -1, wenn die Schrift keine eigene festlegt.
int Rtf_Codeseite_aus_Zeichensatz(int zeichensatz);

// Wandelt Bytes einer Code-Seite in Text; hält pro Code-Seite einen Konverter.
class RtfDekodierer
{
public:
    RtfDekodierer();
    ~RtfDekodierer();
    RtfDekodierer(const RtfDekodierer&) = delete;
    RtfDekodierer& operator=(const RtfDekodierer&) = delete;

    // Unbekannte Code-Seiten werden als cp1252 gelesen.
    void anhaengen(QString& ziel, const QByteArray& bytes, int codeseite);

private:
    QStringDecoder* konverter(int codeseite);
    std::unordered_map<int, std::unique_ptr<QStringDecoder>> konverter_;
};
