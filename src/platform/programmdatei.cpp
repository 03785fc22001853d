#include "platform/programmdatei.h"

#include <QFile>
#include <QIODevice>
#include <QRegularExpression>

QString A_Programmversion(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return QStringLiteral("0.0.0.0");
    return Programmversion_aus(datei);
}

QString Programmversion_aus(QIODevice& datei)
{
    // Die Marke wird zusammengesetzt, damit diese Zeile selbst nicht als Marke gilt.
    const QByteArray marke = QByteArray("MHVER") + "SION=";
    static const QRegularExpression muster(QStringLiteral("^(\\d{1,5})\\.(\\d{1,5})\\.(\\d{1,5})\\.(\\d{1,5})"));
    QByteArray rest; // Übertrag zwischen Blöcken, falls die Marke über eine Grenze reicht
    constexpr qint64 block = 1 << 20;
    while (!datei.atEnd()) {
        const QByteArray neu = datei.read(block);
        // Ein Lesefehler rückt nicht weiter: ohne diesen Abbruch liefe die Schleife ewig
        if (neu.isEmpty())
            break;
        QByteArray daten = rest + neu;
        qsizetype pos = 0;
        while ((pos = daten.indexOf(marke, pos)) >= 0) {
            const QByteArray danach = daten.mid(pos + marke.size(), 24);
            if (danach.size() < 24 && !datei.atEnd())
                break; // im nächsten Block weiterlesen
            const auto treffer = muster.match(QString::fromLatin1(danach));
            if (treffer.hasMatch()) {
                QStringList teile;
                for (int i = 1; i <= 4; ++i)
                    teile << QString::number(treffer.captured(i).toInt());
                return teile.join(QLatin1Char('.'));
            }
            pos += marke.size();
        }
        rest = daten.right(marke.size() + 24);
    }
    return QStringLiteral("0.0.0.0");
}
