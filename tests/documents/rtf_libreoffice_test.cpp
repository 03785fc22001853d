// Ein unabhängiger Leser muss unsere RTF-Dateien lesen: LibreOffice wandelt einen von uns
// geschriebenen Brief in Text und HTML; Text, Ausrichtung und Zeichenformate müssen ankommen.
#include "documents/rtf_textfeld.h"
#include "rtf_hilfe.h"
#include "testumgebung.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

// initTestCase writes the letter once into the temporary folder; each test converts that same file
// with a different filter.
class RtfLibreofficeTest : public QObject
{
    Q_OBJECT
    QTemporaryDir ordner_;
    // Stays empty when the program is not found, and then every test is skipped.
    QString soffice_;
    QTextDocument brief_;
    QString rtf_datei_;

    // soffice --convert-to in einem eigenen, frischen Profil; gibt die erzeugte Datei zurück
    QByteArray umwandeln(const QString& filter, const QString& endung)
    {
        // Output goes inside the temporary folder, so it is removed along with it.
        const QString aus = ordner_.filePath(QStringLiteral("aus"));
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        // The profile folder also lives inside ordner_, so no settings from earlier runs influence
        // the result.
        p.start(soffice_, {QStringLiteral("-env:UserInstallation=file://") + ordner_.filePath(QStringLiteral("profil")),
                           QStringLiteral("--headless"), QStringLiteral("--convert-to"), filter,
                           QStringLiteral("--outdir"), aus, rtf_datei_});
        // Waits up to 240 seconds; on timeout the process is killed and reaped, and the empty
        // result fails the caller's check.
        if (!p.waitForFinished(240000)) {
            p.kill();
            p.waitForFinished();
            qWarning("soffice hat nicht rechtzeitig geantwortet");
            return {};
        }
        // Standard output and error are merged so the message can be shown when no output file
        // appears.
        const QByteArray meldung = p.readAll();
        // The output keeps the input base name brief and gets the extension of the chosen filter.
        QFile f(aus + QStringLiteral("/brief.") + endung);
        if (!f.open(QIODevice::ReadOnly)) {
            qWarning("soffice: %s", meldung.constData());
            return {};
        }
        return f.readAll();
    }

private Q_SLOTS:
    void initTestCase()
    {
        Testprogramm_einrichten();
        QVERIFY(ordner_.isValid());
        soffice_ = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice_.isEmpty()) {
            // Auf dem Prüfrechner muss LibreOffice da sein (scripts/test installiert es)
            if (qEnvironmentVariableIsSet("CI"))
                QFAIL("soffice fehlt (Paket libreoffice-writer-nogui)");
            QSKIP("soffice fehlt; Paket libreoffice-writer-nogui installieren");
        }

        // Ein Brief mit Umlauten, €, Zeichen außerhalb von cp1252, Tabulatoren und Formaten
        QTextCursor c(&brief_);
        QTextBlockFormat mittig;
        mittig.setAlignment(Qt::AlignHCenter);
        c.setBlockFormat(mittig);
        QTextCharFormat titel;
        titel.setFontWeight(QFont::Bold);
        titel.setFontPointSize(14);
        c.insertText(QStringLiteral("Elternbrief f\u00fcr Familie M\u00fcller"), titel);
        QTextBlockFormat rechts;
        rechts.setAlignment(Qt::AlignRight);
        // Each new block gets an empty character format so the bold 14pt title does not spread
        // into the following paragraphs.
        c.insertBlock(rechts, QTextCharFormat());
        c.insertText(QStringLiteral("M\u00fcnchen, 3. M\u00e4rz 2025"), QTextCharFormat());
        c.insertBlock(QTextBlockFormat(), QTextCharFormat());
        // Two empty blocks: the date paragraph ends and one blank paragraph follows.
        c.insertBlock(QTextBlockFormat(), QTextCharFormat());
        QTextCharFormat rot;
        rot.setForeground(QColor(0xc0, 0, 0));
        rot.setFontItalic(true);
        c.insertText(QStringLiteral("Beitrag:\t245,00 \u20ac \u2013 \u201eKita\u201c "), rot);
        QTextCharFormat unterstrichen;
        unterstrichen.setFontUnderline(true);
        // Braces and backslash are RTF's own syntax characters, and the last character lies
        // outside the Basic Multilingual Plane and is stored as a surrogate pair.
        c.insertText(QStringLiteral("{Sonnenblume} \\ \u010cakovec \u03a9 \U0001F600"), unterstrichen);
        c.insertText(QStringLiteral(" Stra\u00dfe"), QTextCharFormat());
        c.insertBlock(QTextBlockFormat(), QTextCharFormat());
        c.insertText(QStringLiteral("Mit freundlichen Gr\u00fc\u00dfen"), QTextCharFormat());

        rtf_datei_ = ordner_.filePath(QStringLiteral("brief.rtf"));
        // The file is written by the code under test, which is what the external reader must
        // understand.
        QVERIFY(Rtf_Speichern(brief_, rtf_datei_));
    }

    void textKommtGenauAn()
    {
        QByteArray roh = umwandeln(QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("txt"));
        QVERIFY2(!roh.isEmpty(), "LibreOffice hat keine Textdatei geschrieben");
        // A UTF-8 byte order mark is removed before decoding.
        if (roh.startsWith("\xEF\xBB\xBF"))
            roh.remove(0, 3);
        QString text = QString::fromUtf8(roh);
        // CR LF is normalised so the comparison does not depend on the platform's line ends.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // LibreOffice beendet jeden Absatz mit einem Zeilenende
        QCOMPARE(text, Rtf_Rohtext(brief_) + QLatin1Char('\n'));
    }

    void formate_kommen_an()
    {
        QString html = QString::fromUtf8(umwandeln(QStringLiteral("html"), QStringLiteral("html")));
        html.replace(QLatin1Char('\n'), QLatin1Char(' ')); // LibreOffice bricht lange Zeilen um
        QVERIFY2(!html.isEmpty(), "LibreOffice hat keine HTML-Datei geschrieben");
        // Absätze in Reihenfolge: Ausrichtung mittig, rechts, dann links
        const qsizetype mitte = html.indexOf(QStringLiteral("<p align=\"center\""));
        const qsizetype rechts = html.indexOf(QStringLiteral("<p align=\"right\""));
        QVERIFY(mitte >= 0);
        QVERIFY(rechts > mitte);
        QVERIFY(html.indexOf(QStringLiteral("<p align=\"right\""), rechts + 1) < 0);
        // Size and bold of the title, colour and italics of the red run, and underline starting at
        // the brace all have to arrive.
        QVERIFY(html.contains(QStringLiteral("font-size: 14pt\"><b>Elternbrief")));
        QVERIFY(html.contains(QStringLiteral("<font color=\"#c00000\">")));
        QVERIFY(html.contains(QStringLiteral("<i>Beitrag:")));
        QVERIFY(html.contains(QStringLiteral("<u>{Sonnenblume}")));
    }
};

// Generates main(); when soffice is missing, initTestCase skips or fails the whole class.
QTEST_MAIN(RtfLibreofficeTest)
#include "rtf_libreoffice_test.moc"
