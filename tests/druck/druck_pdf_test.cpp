// Echte Ausgaben: der eingebaute PDF-Drucker von dr.txt bis zur Datei, die pdftotext liest,
// die Umrechnung der Positionen auf die Auflösung eines QPrinter, die Ersatzschriften.
#include "printing/druck.h"
#include "printing/druckersystem.h"
#include "printing/druckpdf.h"
#include "printing/schriften.h"
#include "shell/start.h"
#include "testumgebung.h"

#include <QDir>
#include <QFontInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace {
// One word as reported by pdftotext -bbox. x0/y0 is the top-left corner of its box and x1/y1 the
// bottom-right corner, taken from xMin/yMin/xMax/yMax.
struct Wort
{
    QString text;
    double x0, y0, x1, y1; // Punkt, Ursprung oben links
};

// Runs a poppler tool and waits up to 60 s. On timeout, crash or a non-zero exit code it logs the
// arguments and stderr and returns an empty array. Callers then see empty text or no pages, and
// their comparisons fail instead of the test aborting.
QByteArray poppler(const QString& programm, const QStringList& argumente)
{
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning() << programm << argumente << p.readAllStandardError();
        return {};
    }
    return p.readAllStandardOutput();
}

// -layout keeps the horizontal spacing of the page, and "-" sends the text to stdout.
QString pdf_text(const QString& datei) { return QString::fromUtf8(poppler("pdftotext", {"-layout", datei, "-"})); }

// Wörter mit Lage je Seite (ab 1)
QList<QList<Wort>> pdf_woerter(const QString& datei)
{
    // -bbox writes HTML-like output with one page element per page and one word element per word.
    // List index 0 holds the first page.
    const QString html = QString::fromUtf8(poppler("pdftotext", {"-bbox", datei, "-"}));
    // Static so the expressions are compiled only once. The lazy match together with
    // DotMatchesEverythingOption keeps each page, line breaks included, as a separate entry.
    static const QRegularExpression seite(QStringLiteral("<page [^>]*>(.*?)</page>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression wort(QStringLiteral(
        R"re(<word xMin="(-?[\d.]+)" yMin="(-?[\d.]+)" xMax="(-?[\d.]+)" yMax="(-?[\d.]+)">([^<]*)</word>)re"));
    QList<QList<Wort>> seiten;
    for (auto s = seite.globalMatch(html); s.hasNext();) {
        const QString inhalt = s.next().captured(1);
        QList<Wort> l;
        for (auto w = wort.globalMatch(inhalt); w.hasNext();) {
            const auto m = w.next();
            // Only &amp; is unescaped; the tested words contain no other entities. Capture 5 is
            // the text, and captures 1–4 are the coordinates in xMin, yMin, xMax, yMax order.
            l << Wort{m.captured(5).replace(QLatin1String("&amp;"), QLatin1String("&")), m.captured(1).toDouble(),
                      m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble()};
        }
        seiten << l;
    }
    return seiten;
}

// Zeilen des Textes mit zusammengefassten Blanks (pdftotext setzt Abstände nur ungefähr)
QStringList zeilen(const QString& text)
{
    // simplified() trims each line and collapses runs of whitespace. "Müller, Jürgen      Gruppe
    // Bären" becomes "Müller, Jürgen Gruppe Bären", and the expected strings are simplified the
    // same way.
    QStringList l;
    for (const auto& z : text.split(QLatin1Char('\n')))
        l << z.simplified();
    return l;
}

// Returns the first word whose text matches exactly, or nullptr. The pointer points into the list
// and is only valid while that list exists.
const Wort* finde(const QList<Wort>& woerter, const QString& text)
{
    for (const auto& w : woerter)
        if (w.text == text)
            return &w;
    return nullptr;
}

// Geräteeinheiten (1/600 Zoll) in Punkt
double pt(int einheiten) { return einheiten * 72.0 / 600.0; }

// Hidden and system files are included, so any leftover partial output is counted.
QStringList pdf_dateien()
{
    return QDir(Druckordner).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}
} // namespace

// init and cleanup reset the print state and the print folder around every test, so each test
// starts with no PDF files.
class DruckPdfTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;

private Q_SLOTS:
    void initTestCase()
    {
        Testprogramm_einrichten();
        Druckschriften_einsetzen();
        // Both poppler tools must be on the PATH. If either is missing, the whole test case fails
        // with the message "poppler-utils fehlt".
        for (const char* p : {"pdftotext", "pdfinfo"})
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(p)).isEmpty(), "poppler-utils fehlt");
    }
    void init()
    {
        u = std::make_unique<Testumgebung>();
        Druck_zuruecksetzen();
        Druckverzeichnis_zuruecksetzen();
    }
    void cleanup()
    {
        Druck_zuruecksetzen();
        Druckverzeichnis_zuruecksetzen();
        u.reset();
    }

    void liste_alsPdf()
    {
        // The default printer must be the built-in PDF printer, otherwise the list would go to a
        // different output.
        QCOMPARE(DruckerName, QStringLiteral("Microsoft Print to PDF"));
        QVERIFY(A_Liste_oeffnen());
        // Includes umlauts, ß and an empty line. The empty line is why the last entry lies three
        // line steps below the first.
        for (const char* z : {"Müller, Jürgen      Gruppe Bären", "Özdemir, Ärmel      Größe 104", "", "Straße ÄÖÜäöüß Ende"})
            QVERIFY(A_Liste_schreiben(QString::fromUtf8(z)));
        A_Liste_schliessen();

        A_Liste_drucken(QStringLiteral("Kinder Sommer"));

        QVERIFY2(u->ui.meldungen().isEmpty(), qPrintable(u->ui.meldungen().join('|')));
        const QStringList dateien = pdf_dateien();
        // Exactly one file in the print folder.
        QCOMPARE(dateien.size(), 1); // keine Reste halbfertiger Dateien
        static const QRegularExpression name(QStringLiteral(R"(^Adr Kinder Sommer \d{4}-\d\d-\d\d \d\d-\d\d-\d\d\.pdf$)"));
        QVERIFY2(name.match(dateien[0]).hasMatch(), qPrintable(dateien[0]));
        const QString pfad = QDir::current().absoluteFilePath(Druckordner + QLatin1Char('/') + dateien[0]);
        // The viewer is asked to open the file URL of the absolute path, exactly once.
        QCOMPARE(u->ui.texte(Ereignis::Url), QStringList{QUrl::fromLocalFile(pfad).toString()});
        QVERIFY(Datei_lesen(pfad).startsWith("%PDF-"));

        const QString text = pdf_text(pfad);
        for (const char* soll : {"Kinder Sommer:", "Müller, Jürgen      Gruppe Bären", "Özdemir, Ärmel      Größe 104",
                                 "Straße ÄÖÜäöüß Ende"})
            QVERIFY2(zeilen(text).contains(QString::fromUtf8(soll).simplified()), qPrintable(text));
        // pdfinfo reports the page size, which must read A4.
        QVERIFY(QString::fromUtf8(poppler("pdfinfo", {pfad})).contains(QLatin1String("(A4)")));

        // Lage auf dem Blatt: sechs Blanks Einzug (6 × 3,6 pt), Zeilenabstand 60 Einheiten
        const auto seiten = pdf_woerter(pfad);
        QCOMPARE(seiten.size(), 1);
        const Wort* titel = finde(seiten[0], QStringLiteral("Sommer:"));
        const Wort* erste = finde(seiten[0], QStringLiteral("Müller,"));
        const Wort* letzte = finde(seiten[0], QStringLiteral("Straße"));
        QVERIFY(titel && erste && letzte);
        // 6 × 3.6 pt gives x0 ≈ 21.6 pt. The first entry lies 4 × 60 = 240 units = 28.8 pt from
        // the top, and the title lies 120 units = 14.4 pt above it. Differences between words use
        // the tight tolerance 0.1, because each word's offset to its box cancels out.
        QVERIFY2(qAbs(erste->x0 - 6 * 3.6) < 0.5, qPrintable(QString::number(erste->x0)));
        QVERIFY2(qAbs(erste->y0 - pt(4 * 60)) < 1.5, qPrintable(QString::number(erste->y0)));
        QVERIFY(qAbs((erste->y0 - titel->y0) - pt(2 * 60)) < 0.1);
        QVERIFY(qAbs((letzte->y0 - erste->y0) - pt(3 * 60)) < 0.1);
    }

    void liste_mehrereSeiten()
    {
        QVERIFY(A_Liste_oeffnen());
        // 230 one-word lines split into 1 + 110, 112 and 8 words per page; 110 + 112 + 8 = 230.
        for (int i = 1; i <= 230; ++i)
            QVERIFY(A_Liste_schreiben(QStringLiteral("Zeile%1").arg(i)));
        A_Liste_schliessen();
        A_Liste_drucken(QStringLiteral("Lang"));
        QVERIFY(u->ui.meldungen().isEmpty());
        const auto seiten = pdf_woerter(Druckordner + QLatin1Char('/') + pdf_dateien().value(0));
        QCOMPARE(seiten.size(), 3);
        QCOMPARE(seiten[0].size(), 1 + 110); // Titel und 110 Zeilen
        QCOMPARE(seiten[1].size(), 112);
        QCOMPARE(seiten[2].size(), 8);
        QCOMPARE(seiten[1].first().text, QStringLiteral("Zeile111"));
        // Letzte Zeile einer vollen Seite noch auf dem Blatt (A4 = 841,9 pt)
        QVERIFY(seiten[1].last().y1 < 841.9);
        // 113 × 60 = 6780 units = 813.6 pt, which is still above the bottom of the sheet.
        QVERIFY(qAbs(seiten[1].last().y0 - pt(113 * 60)) < 1.5);
    }

    // Font and line height are globals that apply to the following A_Druck_Zeile* calls, so they
    // are set before each group of lines.
    void zeilen_alsPdf()
    {
        A_Druck_beginnen(QStringLiteral("Rechnung Özdemir"));
        A_Druck_Leerzeile();
        Druck_Schrift = Druckschrift{QStringLiteral("NewsGoth Cn BT"), 16, false, false, false};
        Druck_Zeilenhoehe = 180;
        A_Druck_Zeile_fett(3400, QStringLiteral("KITA MONDHAUS"));
        Druck_Schrift = Druckschrift{QStringLiteral("ZapfCalligr BT"), 10, false, false, false};
        Druck_Zeilenhoehe = 105;
        A_Druck_Zeile(600, QStringLiteral("Frau Ärmel Özdemir"));
        A_Druck_Zeile_rechts(4600, QStringLiteral("1.234,50"));
        A_Druck_beenden();

        QVERIFY2(u->ui.meldungen().isEmpty(), qPrintable(u->ui.meldungen().join('|')));
        QCOMPARE(u->ui.anzahl(Ereignis::Url), 1);
        const QString pfad = Druckordner + QLatin1Char('/') + pdf_dateien().value(0);
        // The title gets the "Adr " prefix in the file name, followed by a space before the date.
        QVERIFY(pfad.contains(QStringLiteral("Adr Rechnung Özdemir ")));
        const QString text = pdf_text(pfad);
        QVERIFY2(zeilen(text).contains(QStringLiteral("KITA MONDHAUS")), qPrintable(text));
        QVERIFY2(zeilen(text).contains(QStringLiteral("Frau Ärmel Özdemir")), qPrintable(text));
        const auto seiten = pdf_woerter(pfad);
        QCOMPARE(seiten.size(), 1);
        const Wort* kopf = finde(seiten[0], QStringLiteral("KITA"));
        const Wort* frau = finde(seiten[0], QStringLiteral("Frau"));
        const Wort* betrag = finde(seiten[0], QStringLiteral("1.234,50"));
        QVERIFY(kopf && frau && betrag);
        // 3400 units = 408 pt and 600 units = 72 pt. The amount is right-aligned, so its right
        // edge x1 must be at pt(4600) = 552 pt.
        QVERIFY(qAbs(kopf->x0 - pt(3400)) < 1.0);
        QVERIFY(qAbs(frau->x0 - pt(600)) < 1.0);
        // rechtsbündig: rechte Kante bei 4600
        QVERIFY2(qAbs(betrag->x1 - pt(4600)) < 1.0, qPrintable(QString::number(betrag->x1)));
        // The amount lies one line height below "Frau": 105 units = 12.6 pt. This shows that each
        // line call advances by the current Druck_Zeilenhoehe.
        QVERIFY(qAbs((betrag->y0 - frau->y0) - pt(105)) < 1.0);
        QVERIFY(frau->y0 > kopf->y0);
    }

    void ordnerNichtAnlegbar()
    {
        // A regular file at the print folder's path keeps the folder from being created.
        Datei_schreiben(Druckordner, "keine Ordner");
        A_Druck_beginnen(QStringLiteral("Rechnung"));
        QVERIFY(!A_Druck_laeuft());
        // Exactly one message after the failed start.
        QCOMPARE(u->ui.meldungen().size(), 1);
        QVERIFY2(u->ui.meldungen()[0].startsWith(QStringLiteral("Ordner druck kann nicht angelegt werden!")),
                 qPrintable(u->ui.meldungen()[0]));
        A_Druck_Zeile(500, QStringLiteral("x"));
        A_Druck_beenden();
        // Calls after the failed start produce no further message and no file to open.
        QCOMPARE(u->ui.meldungen().size(), 1);
        QCOMPARE(u->ui.anzahl(Ereignis::Url), 0);
    }

    // Cancelling must leave neither a finished nor a partial file, and must open no viewer or show
    // any message.
    void abbruchLaesstNichtsZurueck()
    {
        A_Druck_beginnen(QStringLiteral("Rechnung"));
        QVERIFY(A_Druck_laeuft());
        A_Druck_Zeile(500, QStringLiteral("halb"));
        A_Druck_abbrechen();
        QCOMPARE(pdf_dateien(), QStringList{});
        QCOMPARE(u->ui.anzahl(Ereignis::Url), 0);
        QVERIFY(u->ui.meldungen().isEmpty());
    }

    void keinBetrachter()
    {
        // Makes the request to open the URL report failure. The PDF must still be kept, and one
        // warning names its absolute path in native separators.
        u->ui.url_ergebnis = false;
        A_Druck_beginnen(QStringLiteral("Rechnung"));
        A_Druck_Zeile(500, QStringLiteral("x"));
        A_Druck_beenden();
        const QStringList dateien = pdf_dateien();
        QCOMPARE(dateien.size(), 1);
        const QString anzeige = QDir::toNativeSeparators(QDir::current().absoluteFilePath(Druckordner + QLatin1Char('/') + dateien[0]));
        QCOMPARE(u->ui.texte(Ereignis::Warnung),
                 QStringList{"Die Druckdatei " + anzeige + " ist gespeichert, kann aber nicht angezeigt werden."});
    }

    // Separators, control characters and Windows-reserved characters each become "_". Dots and
    // blanks are trimmed only at the edges, so "../../etc/passwd" becomes ".._.._etc_passwd" and
    // then "_.._etc_passwd". The trailing "_" left by \x7f stays. A result with nothing left
    // becomes "Druck".
    void dateiname_data()
    {
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("normal") << "Adr Einnahmen 2024 19%" << "Adr Einnahmen 2024 19%";
        QTest::newRow("Umlaute") << "Adr Rechnung Müller" << "Adr Rechnung Müller";
        QTest::newRow("Trenner") << "Adr a/b\\c:d" << "Adr a_b_c_d";
        QTest::newRow("hinaus") << "../../etc/passwd" << "_.._etc_passwd";
        QTest::newRow("Steuerzeichen") << "Adr\tx\ny\rz\x7f" << "Adr_x_y_z_";
        QTest::newRow("Windows-Sonderzeichen") << "a*b?c\"d<e>f|g" << "a_b_c_d_e_f_g";
        QTest::newRow("Punkte") << "..." << "Druck";
        QTest::newRow("leer") << "" << "Druck";
        QTest::newRow("Rand") << " . x . " << "x";
    }
    void dateiname()
    {
        QFETCH(QString, titel);
        QFETCH(QString, erwartet);
        QCOMPARE(Druck_Dateiname_sicher(titel), erwartet);
    }

    // 100 × ("ä" + a surrogate pair) makes 300 UTF-16 units. The result must be a prefix of the
    // input with 78–80 units, must not end in a lone high surrogate, and must stay below 215 UTF-8
    // bytes.
    void dateiname_lang()
    {
        QString titel;
        for (int i = 0; i < 100; ++i)
            titel += QStringLiteral("ä\U0001F600");
        const QString s = Druck_Dateiname_sicher(titel);
        QVERIFY(s.size() <= 80 && s.size() >= 78);
        QVERIFY(!s.back().isHighSurrogate());
        QVERIFY(s.toUtf8().size() < 255 - 40); // Platz für Datum und Endung
        QVERIFY(titel.startsWith(s));
    }

    void dateiname_belegt()
    {
        const QDateTime zeit(QDate(2026, 12, 10), QTime(14, 5, 33));
        // The first call runs before the folder exists; the name is built only from title and
        // time.
        QCOMPARE(Druck_PDF_Pfad(QStringLiteral("Adr X"), zeit), QStringLiteral("druck/Adr X 2026-12-10 14-05-33.pdf"));
        QVERIFY(QDir().mkdir(Druckordner));
        Datei_schreiben(QStringLiteral("druck/Adr X 2026-12-10 14-05-33.pdf"), "a");
        // An existing name gets " (2)" before the extension, then " (3)", and so on.
        QCOMPARE(Druck_PDF_Pfad(QStringLiteral("Adr X"), zeit), QStringLiteral("druck/Adr X 2026-12-10 14-05-33 (2).pdf"));
        Datei_schreiben(QStringLiteral("druck/Adr X 2026-12-10 14-05-33 (2).pdf"), "b");
        QCOMPARE(Druck_PDF_Pfad(QStringLiteral("Adr X"), zeit), QStringLiteral("druck/Adr X 2026-12-10 14-05-33 (3).pdf"));
    }

    // Der QPrinter-Weg rechnet von 1/600 Zoll auf die Auflösung des Geräts um
    void systemdrucker_aufloesung_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::newRow("300") << 300;
        QTest::newRow("600") << 600;
        QTest::newRow("1200") << 1200;
    }
    // Positions are always given in 1/600 inch, whatever the printer resolution. 600 units = 72
    // pt, 4800 units = 576 pt for the right edge, and 1200 units = 144 pt between the two lines.
    void systemdrucker_aufloesung()
    {
        QFETCH(int, dpi);
        Systemdrucker d(QString{});
        d.drucker().setOutputFormat(QPrinter::PdfFormat);
        d.drucker().setOutputFileName(QDir::current().absoluteFilePath(QStringLiteral("probe.pdf")));
        d.drucker().setPageSize(QPageSize(QPageSize::A4));
        // Zero margins put device position 0 at the sheet edge, so the pt() comparisons need no
        // offset.
        d.drucker().setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        d.drucker().setResolution(dpi);
        QVERIFY(d.beginnen(QStringLiteral("Probe")));
        // beginnen must keep the resolution that was set.
        QCOMPARE(d.drucker().resolution(), dpi);
        const Druckschrift courier{QStringLiteral("Courier New"), 10, false, false, false};
        d.text(600, 1200, QStringLiteral("Links"), courier, Ausrichtung::Links);
        d.text(4800, 2400, QStringLiteral("Rechts"), courier, Ausrichtung::Rechts);
        // 10 pt Courier: 6 pt je Zeichen = 50 Einheiten; bei grober Auflösung runden die Vorschübe
        QVERIFY2(qAbs(d.textbreite(QStringLiteral("0123456789"), courier) - 500) <= 5,
                 qPrintable(QString::number(d.textbreite(QStringLiteral("0123456789"), courier))));
        QVERIFY(qAbs(d.seitenhoehe() - Druck_A4_Hoehe) <= 2);
        // Text at y = 0 after neue_seite must land at the top of the second page.
        d.neue_seite();
        d.text(600, 0, QStringLiteral("Seite2"), courier, Ausrichtung::Links);
        QVERIFY(d.beenden());

        const auto seiten = pdf_woerter(QStringLiteral("probe.pdf"));
        QCOMPARE(seiten.size(), 2);
        const Wort* links = finde(seiten[0], QStringLiteral("Links"));
        const Wort* rechts = finde(seiten[0], QStringLiteral("Rechts"));
        QVERIFY(links && rechts);
        QVERIFY2(qAbs(links->x0 - pt(600)) < 0.5, qPrintable(QString::number(links->x0)));
        QVERIFY2(qAbs(rechts->x1 - pt(4800)) < 0.5, qPrintable(QString::number(rechts->x1)));
        QVERIFY2(qAbs((rechts->y0 - links->y0) - pt(1200)) < 0.5, qPrintable(QString::number(rechts->y0 - links->y0)));
        QVERIFY(qAbs(links->y0 - pt(1200)) < 1.5);
        QCOMPARE(seiten[1].size(), 1);
        QVERIFY(qAbs(seiten[1][0].y0) < 1.5);
    }

    void systemdrucker_ohneZiel()
    {
        // Ein Drucker, den es nicht gibt, nimmt keinen Auftrag an; nichts stürzt ab
        // (QPrinter fällt dann still auf PDF ohne Datei zurück)
        Systemdrucker d(QStringLiteral("Gibtsnicht-4711"));
        // When beginnen fails, the error names the printer, laeuft stays false, text is ignored
        // and beenden reports failure.
        QVERIFY(!d.beginnen(QStringLiteral("x")));
        QCOMPARE(d.fehler(), QStringLiteral("Der Drucker Gibtsnicht-4711 kann den Druckauftrag nicht annehmen."));
        QVERIFY(!d.laeuft());
        d.text(0, 0, QStringLiteral("x"), Druckschrift{}, Ausrichtung::Links);
        QVERIFY(!d.beenden());
    }

    void druckersystem_eingerichtet()
    {
        // Drucker_Liste must contain both PDF printer constants and every printer Qt reports.
        // Standarddrucker must be the system default, or the PDF printer constant when there is
        // none.
        Druckersystem_einrichten();
        const QStringList liste = Drucker_Liste();
        QVERIFY(liste.contains(Drucker_PDF_Microsoft) || liste.contains(Drucker_PDF_Microsoft, Qt::CaseInsensitive));
        QVERIFY(liste.contains(Drucker_PDF_Creator, Qt::CaseInsensitive));
        for (const auto& n : QPrinterInfo::availablePrinterNames())
            QVERIFY(liste.contains(n));
        const QString standard = QPrinterInfo::defaultPrinterName();
        QCOMPARE(Standarddrucker(), standard.isEmpty() ? Drucker_PDF_Microsoft : standard);
    }

    void ersatzschriften_data()
    {
        QTest::addColumn<QString>("familie");
        QTest::newRow("ZapfCalligr BT") << "ZapfCalligr BT";
        QTest::newRow("NewsGoth Cn BT") << "NewsGoth Cn BT";
        QTest::newRow("Courier New") << "Courier New";
    }
    void ersatzschriften()
    {
        QFETCH(QString, familie);
        // Each family must have a non-empty replacement list, and the font Qt actually chooses
        // must be one of those replacements.
        const QStringList ersatz = Schrift_Ersatz(familie);
        QVERIFY(!ersatz.isEmpty());
        const QFontInfo info(Druck_QFont(Druckschrift{familie, 10, false, false, false}));
        // Qt hängt bei mehreren Quellen derselben Schrift den Hersteller an: "P052 [UKWN]"
        const QString gewaehlt = info.family().section(QStringLiteral(" ["), 0, 0);
        QVERIFY2(ersatz.contains(gewaehlt, Qt::CaseInsensitive), qPrintable(info.family()));
        // Zweites Einsetzen trägt nichts doppelt ein
        Druckschriften_einsetzen();
        // After a second call, the first replacement appears exactly once in the substitutes,
        // matched case-insensitively on the whole name.
        QCOMPARE(QFont::substitutes(familie).filter(QRegularExpression(
                     QStringLiteral("^") + QRegularExpression::escape(ersatz.first()) + QStringLiteral("$"),
                     QRegularExpression::CaseInsensitiveOption)).size(), 1);
    }
};

// QTEST_MAIN creates main() for this test class, and the .moc include supplies the meta-object
// code for the Q_OBJECT class defined in this file.
QTEST_MAIN(DruckPdfTest)
#include "druck_pdf_test.moc"
