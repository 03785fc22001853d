// Tausende zufällig beschädigte Fassungen der echten RTF-Dateien: der Leser darf weder abstürzen
// noch hängen noch über das Ende lesen (das prüfen die Sanitizer), sein Ergebnis enthält nur
// gültige Zeichen, und was er gelesen hat, übersteht Schreiben und Wiederlesen unverändert.
#include "documents/rtf_leser.h"
#include "documents/rtf_schreiber.h"
#include "rtf_hilfe.h"
#include "testumgebung.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>

namespace {

// Bruchstücke, die den Leser in seine Sonderwege schicken
const char* const Bruchstuecke[] = {
    "{", "}", "\\", "\\'", "\\'e", "\\bin", "\\bin5 ", "\\bin999999999 ", "\\u-10179?", "\\u-8704?",
    "\\u65535", "\\uc9 ", "\\uc0", "\\*", "\\*\\ud", "\\par ", "\\upr{", "{\\*\\ud ", "\\fonttbl", "\\colortbl;",
    "\\f99999999 ", "\\fcharset128 ", "\\ansicpg932", "\\ansicpg65001", "\\cell ", "\\row ", "\\nestrow",
    "{\\pict ", "{\\object", "\\result ", "\\field", "\\tx-9", "\\fs0", "\\v ", "\\line", "\\-", "\\~",
    "\\tab", "\x00", "\xff", "\xfe\xff", "\r\n", "\\\n",
};

QByteArray Mutieren(QByteArray d, QRandomGenerator& z)
{
    const int schritte = 1 + int(z.bounded(6));
    for (int s = 0; s < schritte; ++s) {
        const qsizetype n = d.size();
        const qsizetype stelle = n ? qsizetype(z.bounded(quint64(n))) : 0;
        switch (z.bounded(6)) {
        case 0: // Byte kippen
            if (n)
                d[stelle] = char(d[stelle] ^ (1 << z.bounded(8)));
            break;
        case 1: // zufälliges Byte
            if (n)
                d[stelle] = char(z.bounded(256));
            break;
        case 2: { // Bruchstück einfügen
            const auto& b = Bruchstuecke[z.bounded(int(std::size(Bruchstuecke)))];
            d.insert(stelle, b, qMax<qsizetype>(1, qstrlen(b)));
            break;
        }
        case 3: // Stück löschen
            d.remove(stelle, qsizetype(z.bounded(64)) + 1);
            break;
        case 4: { // Stück verdoppeln
            const QByteArray stueck = d.mid(stelle, qsizetype(z.bounded(256)));
            d.insert(stelle, stueck);
            break;
        }
        default: // abschneiden
            d.truncate(stelle);
            break;
        }
    }
    return d;
}

} // namespace

class RtfMutationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Testprogramm_einrichten(); }

    void mutationen()
    {
        QList<QByteArray> vorlagen;
        for (const QString& name : Rtf_Testdateien()) {
            QByteArray d = Rtf_Testdatei(name);
            // Große Dateien nur mit ihrem Anfang (samt Kopf), damit der Test unter den Sanitizern kurz bleibt
            d.truncate(64 * 1024);
            vorlagen << d;
        }
        QVERIFY(vorlagen.size() >= 29);
        QRandomGenerator zufall(0x4d48); // feste Saat: jeder Fehler ist wiederholbar
        QElapsedTimer uhr;
        uhr.start();
        constexpr int Anzahl = 5000;
        for (int i = 0; i < Anzahl; ++i) {
            const QByteArray eingabe = Mutieren(vorlagen[int(zufall.bounded(int(vorlagen.size())))], zufall);
            const QString fall = QStringLiteral("Mutation %1").arg(i);
            QTextDocument d;
            Rtf_Lesen(eingabe, d);
            const QString schlecht = Rtf_Verbotene_Zeichen(d.toRawText());
            QVERIFY2(schlecht.isEmpty(), qPrintable(fall + QStringLiteral(": ") + schlecht));
            const QByteArray rtf = Rtf_Schreiben(d);
            QVERIFY2(std::all_of(rtf.cbegin(), rtf.cend(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }),
                     qPrintable(fall));
            QTextDocument zurueck;
            Rtf_Lesen(rtf, zurueck);
            if (Rtf_Rohtext(zurueck) != Rtf_Rohtext(d)) {
                qInfo("%s: Eingabe %s", qPrintable(fall), eingabe.toPercentEncoding().constData());
                QCOMPARE(Rtf_Rohtext(zurueck), Rtf_Rohtext(d));
            }
            if (Rtf_Formatliste(zurueck) != Rtf_Formatliste(d)) {
                qInfo("%s: Eingabe %s", qPrintable(fall), eingabe.toPercentEncoding().constData());
                QCOMPARE(Rtf_Formatliste(zurueck), Rtf_Formatliste(d));
            }
        }
        qInfo("%d Mutationen in %lld ms", Anzahl, static_cast<long long>(uhr.elapsed()));
    }
};

QTEST_MAIN(RtfMutationTest)
#include "rtf_mutation_test.moc"
