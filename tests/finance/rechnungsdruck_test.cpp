// Rechnungs- und Mahnungsdruck auf dem Druckrekorder: Lage und Schriften, Zahlungssätze,
// Steuer je Zeile gerundet, Folgeseiten, abgebrochene Aufträge, Prüfung des abweichenden Datums.
#include "common/datum.h"
#include "common/eingabefelder.h"
#include "finance/leistkette.h"
#include "finance/rechnungsdatum.h"
#include "finance/rechnungsdruck.h"
#include "finanzhilfe.h"
#include "printing/druck.h"
#include "printing/druckausgabe.h"
#include "printing/druckpdf.h"
#include "printing/schriften.h"
#include "storage/katalog.h"
#include "zustand/programmzustand.h"

#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace {
// Builds a fixed operator record. With steuernummern false, UstID and SteuerNr stay as
// TAnwRec::leer() left them, and the footer drops both tax lines (see anschriftUndFuss).
TAnwRec betreiber(bool steuernummern = true)
{
    TAnwRec a = TAnwRec::leer();
    a.Name = QStringLiteral("Kita Mondhaus e.V.");
    a.Zusatz = QStringLiteral("Kinderhaus am Bärensee");
    a.Strasse = QStringLiteral("Seeweg 3");
    a.PLZ = 79098;
    a.Ort = QStringLiteral("Freiburg");
    a.Tel1 = QStringLiteral("0761 123456");
    a.EMail = QStringLiteral("buero@mondhaus.example");
    a.Bank = QStringLiteral("Sparkasse Freiburg");
    a.Kontoinhaber = QStringLiteral("Mondhaus e.V.");
    a.Iban = QStringLiteral("DE02 6805 0101 0000 1234 56");
    if (steuernummern) {
        a.UstID = QStringLiteral("DE123456789");
        a.SteuerNr = QStringLiteral("06469/12345");
    }
    return a;
}

// Eintrag 0 in auf.dat mit seiner Kette in lst.dat (Zeilen 0, 1, … in dieser Reihenfolge)
AufSatz eintrag_anlegen(const QList<QPair<QStringList, double>>& zeilen, int satz = 7)
{
    // With no records the entry's head is -1, an empty chain; otherwise the chain starts at record
    // 0.
    AufSatz a = Auftrag(zeilen.isEmpty() ? -1 : 0, QStringLiteral("Anna Özdemir"));
    a.Str = QStringLiteral("Bärenweg 5");
    a.Land = QStringLiteral("D");
    a.PLZ = QStringLiteral("79100");
    a.Ort = QStringLiteral("Freiburg");
    a.ReNr = 12;
    a.MwStSatz = std::uint8_t(satz);
    a.ReDatum = 20250110;
    a.ReTitel[0] = QStringLiteral("Betreuung Januar 2025");
    a.ReTitel[1] = QStringLiteral("für Lena Özdemir");
    a.ReInhalt[0] = QStringLiteral("Wir berechnen Ihnen:");
    // ReInhalt[1] stays empty, so the test expects printing to stop at that gap and this line
    // never to appear.
    a.ReInhalt[2] = QStringLiteral("nach der Lücke nicht mehr gedruckt");
    QList<Leist> l;
    for (int i = 0; i < zeilen.size(); ++i) {
        // Record i points to i + 1 and the last one to -1; at most the first five text lines of
        // each item are used.
        Leist z = Zeile({}, zeilen[i].second, 0, i + 1 < zeilen.size() ? i + 1 : -1);
        for (int k = 0; k < zeilen[i].first.size() && k < 5; ++k)
            z.Inhalt[k] = zeilen[i].first[k];
        l << z;
    }
    // Both files are written whole, so the returned entry matches record 0 of auf.dat.
    Saetze_schreiben<AufSatz>("auf.dat", {a});
    Saetze_schreiben<Leist>("lst.dat", l);
    return a;
}

// Netto-Summe, wie das Einnahmefenster sie bildet
double fenster_netto(const AufSatz& a)
{
    // Opens lst.dat on its own and closes it again, giving -1 if it cannot open, so the netto
    // value is built apart from the print call.
    if (!Leist_Open())
        return -1;
    const double n = Leist_Summen(a, 0).netto;
    Leist_Close();
    return n;
}

// By default a Rechnung for entry 0 dated 10.1.2025. Netto is computed here, before any test
// damages the chain.
Rechnung_Eingaben eingaben(const AufSatz& a, int art = Beleg_Rechnung, int druckdatum = 20250110)
{
    Rechnung_Eingaben e;
    e.auf = a;
    e.eintrag = 0;
    e.netto = fenster_netto(a);
    e.art = art;
    e.druckdatum = druckdatum;
    return e;
}

// Leaves out runs with only blanks, so spacer lines do not appear in the expected lists.
QStringList texte(const Druckauftrag& a)
{
    QStringList l;
    for (const Drucklauf& d : a.laeufe)
        if (!d.text.trimmed().isEmpty())
            l << d.text;
    return l;
}

// Returns the first run whose text matches exactly, else nullptr.
const Drucklauf* lauf(const Druckauftrag& a, const QString& text)
{
    for (const Drucklauf& d : a.laeufe)
        if (d.text == text)
            return &d;
    return nullptr;
}

// Runs pdftotext with a 60-second limit; on timeout, a crash or a nonzero exit it returns an empty
// array, so every later search fails.
QByteArray poppler(const QStringList& argumente)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), argumente);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput();
}

// One word from pdftotext -bbox: its text and bounding box in points.
struct Wort
{
    QString text;
    double x0, y0, x1, y1; // Punkt, Ursprung oben links
};

QList<Wort> pdf_woerter(const QString& datei)
{
    // Captures xMin, yMin, xMax, yMax and the word text from each word element of the bbox output.
    static const QRegularExpression wort(QStringLiteral(
        R"re(<word xMin="(-?[\d.]+)" yMin="(-?[\d.]+)" xMax="(-?[\d.]+)" yMax="(-?[\d.]+)">([^<]*)</word>)re"));
    QList<Wort> l;
    const QString html = QString::fromUtf8(poppler({QStringLiteral("-bbox"), datei, QStringLiteral("-")}));
    for (auto w = wort.globalMatch(html); w.hasNext();) {
        const auto m = w.next();
        // Only &amp; is unescaped, the one entity the test's words can contain.
        l << Wort{m.captured(5).replace(QLatin1String("&amp;"), QLatin1String("&")), m.captured(1).toDouble(),
                  m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble()};
    }
    return l;
}

const Wort* finde(const QList<Wort>& woerter, const QString& text)
{
    for (const auto& w : woerter)
        if (w.text == text)
            return &w;
    return nullptr;
}

// Print units are 600 per inch and points 72 per inch: 600 units → 72 pt → 25,4 mm.
double pt(int einheiten) { return einheiten * 72.0 / 600.0; }
double mm(double punkt) { return punkt * 25.4 / 72.0; }

// Three items worth 10,50 + 0,50 + 20,50 = 31,50. The third has an empty middle line, so the price
// has to skip a gap to reach the last text line.
const QList<QPair<QStringList, double>> Drei_Zeilen = {
    {{"Betreuung Januar", "Mo–Fr ganztags"}, 10.50},
    {{"Getränke"}, 0.50},
    {{"Mittagessen", "", "20 Tage à 1,025 €"}, 20.50},
};
} // namespace

// Each test starts with today fixed at 10.1.2025, a new recorder that takes the PDF printer's
// output, and that printer chosen, so nothing reaches a real device.
class RechnungsdruckTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;
    std::shared_ptr<Druckrekorder> rekorder;

private Q_SLOTS:
    void initTestCase()
    {
        Testprogramm_einrichten();
        // Fonts are registered once for the whole run; layout widths depend on them.
        Druckschriften_einsetzen();
    }
    void init()
    {
        u = std::make_unique<Testumgebung>();
        Heute_setzen(20250110);
        rekorder = std::make_shared<Druckrekorder>();
        Druckausgabe_umleiten(Drucker_PDF_Microsoft, rekorder);
        DruckerName = Drucker_PDF_Microsoft;
    }
    void cleanup()
    {
        // The recorder is reset before the environment, in the reverse order of init.
        rekorder.reset();
        u.reset();
    }

    void rechnung_ganzesBlatt()
    {
        const AufSatz a = eintrag_anlegen(Drei_Zeilen);
        QVERIFY(Rechnung_drucken(eingaben(a), betreiber()));
        QVERIFY2(u->ui.meldungen().isEmpty(), qPrintable(u->ui.meldungen().join('|')));
        // Printing must close lst.dat again after reading the chain.
        QVERIFY(!Leist_Datei.offen());

        const Druckauftrag& d = rekorder->letzter();
        QCOMPARE(d.titel, QStringLiteral("Adr Rechnung Anna Özdemir"));
        QVERIFY(d.beendet);
        QCOMPARE(d.seiten, 1);
        // Jede Zeile in ihrer Reihenfolge; Steuer 0,74 + 0,04 + 1,44 (je Zeile gerundet), nicht 7 % von 31,50
        const QStringList soll{
            "KITA MONDHAUS E.V.", "KINDERHAUS AM BÄRENSEE", "Seeweg 3", "79098 Freiburg", "Tel. 0761 123456",
            "buero@mondhaus.example", "KITA MONDHAUS E.V. ·", "Seeweg 3, 79098 Freiburg", "Anna Özdemir",
            "Bärenweg 5", "D 79100 Freiburg", "Rechnungsnummer: 257-012", "Datum: 10.1.2025", "Rechnung",
            "Betreuung Januar 2025", "für Lena Özdemir", "Wir berechnen Ihnen:", "Betreuung Januar",
            "Mo–Fr ganztags", "10,50", "Getränke", "0,50", "Mittagessen", "20 Tage à 1,025 €", "20,50",
            "____________________", "Netto-Summe    31,50", "MwSt. 7%      2,22", "____________________",
            "Summe (EUR)   33,72", "Bitte überweisen Sie diesen Betrag bis spätestens zum 25.1.2025.",
            "Konto: Mondhaus e.V., Sparkasse Freiburg", "Iban DE02 6805 0101 0000 1234 56",
            "USt-IdNr. DE123456789", "Steuer-Nr. 06469/12345"};
        // The due date, 25.1.2025, is 15 days after the print date, 10.1.2025.
        QCOMPARE(texte(d), soll);

        // Expected position, font and alignment of one run; with rechts set, x is the right edge.
        struct Soll
        {
            const char* text;
            int x, y;
            const char* familie;
            double punkt;
            bool fett, kursiv, unterstrichen, rechts;
        };
        // y: zwei Leerzeilen (210), Name 180 hoch, dann 105; Absenderzeile 85 hoch
        const Soll lage[] = {
            {"KITA MONDHAUS E.V.", 3400, 210, "NewsGoth Cn BT", 16, true, false, false, false},
            {"KINDERHAUS AM BÄRENSEE", 3400, 390, "NewsGoth Cn BT", 10, false, false, false, false},
            {"buero@mondhaus.example", 3400, 810, "NewsGoth Cn BT", 10, false, false, false, false},
            {"KITA MONDHAUS E.V. ·", 600, 1125, "NewsGoth Cn BT", 7, true, false, false, false},
            {"Anna Özdemir", 600, 1420, "ZapfCalligr BT", 10, false, false, false, false},
            {"D 79100 Freiburg", 600, 1630, "ZapfCalligr BT", 10, false, false, false, false},
            {"Rechnungsnummer: 257-012", 3400, 1735, "ZapfCalligr BT", 10, false, false, false, false},
            {"Datum: 10.1.2025", 3400, 1840, "ZapfCalligr BT", 10, false, false, false, false},
            {"Rechnung", 2200, 2155, "ZapfCalligr BT", 12, true, false, false, false},
            {"Betreuung Januar 2025", 500, 2470, "ZapfCalligr BT", 10, true, false, true, false},
            {"Wir berechnen Ihnen:", 500, 2785, "ZapfCalligr BT", 10, false, false, false, false},
            {"Betreuung Januar", 500, 2995, "ZapfCalligr BT", 10, false, false, false, false},
            {"10,50", 4600, 3100, "ZapfCalligr BT", 10, false, false, false, true},
            {"Summe (EUR)   33,72", 4600, 4465, "ZapfCalligr BT", 10, true, false, false, true},
            {"Bitte überweisen Sie diesen Betrag bis spätestens zum 25.1.2025.", 500, 4675, "ZapfCalligr BT", 10, false,
             true, false, false},
            {"Konto: Mondhaus e.V., Sparkasse Freiburg", 3400, 4990, "NewsGoth Cn BT", 10, false, false, false, false},
        };
        // Checks only the runs listed in lage; texte() has already fixed the order of all of them.
        for (const Soll& s : lage) {
            const Drucklauf* l = lauf(d, QString::fromUtf8(s.text));
            QVERIFY2(l, s.text);
            QCOMPARE(l->x, s.x);
            QCOMPARE(l->y, s.y);
            QCOMPARE(l->schrift, (Druckschrift{QString::fromLatin1(s.familie), s.punkt, s.fett, s.kursiv, s.unterstrichen}));
            QCOMPARE(l->ausrichtung, s.rechts ? Ausrichtung::Rechts : Ausrichtung::Links);
        }
        // Rest der Absenderzeile auf derselben Zeile, rechts neben dem fetten Namen
        const Drucklauf* name = lauf(d, QStringLiteral("KITA MONDHAUS E.V. ·"));
        const Drucklauf* rest = lauf(d, QStringLiteral("Seeweg 3, 79098 Freiburg"));
        QCOMPARE(rest->y, name->y);
        Druckschrift fett7 = name->schrift;
        // The regular rest starts after the width of the bold 7-point name, its " · " and one more
        // space.
        QCOMPARE(rest->x, 600 + Druck_Bezugsbreite(QStringLiteral("KITA MONDHAUS E.V. · "), fett7));
        QVERIFY(!rest->schrift.fett);
        // Ohne Zusatz beginnt die Anschrift mit einer Leerzeile
        QCOMPARE(lauf(d, QStringLiteral("Anna Özdemir"))->y - 105, 1315);
        // Preis auf der letzten Textzeile seiner Leistung, auch über eine leere Zwischenzeile hinweg
        QCOMPARE(lauf(d, QStringLiteral("20,50"))->y, lauf(d, QStringLiteral("20 Tage à 1,025 €"))->y);
        QCOMPARE(lauf(d, QStringLiteral("0,50"))->y, lauf(d, QStringLiteral("Getränke"))->y);
        // Summen in der Spalte der Preise, der Strich auf der Leerzeile nach der letzten Leistung
        QCOMPARE(lauf(d, QStringLiteral("____________________"))->y, lauf(d, QStringLiteral("20,50"))->y + 105);
        for (const QString& t : {QStringLiteral("Netto-Summe    31,50"), QStringLiteral("MwSt. 7%      2,22")})
            QCOMPARE(lauf(d, t)->x, 4600);

        // Summe wie im Fenster: Netto + Steuer je Zeile
        QVERIFY(Leist_Open());
        const auto summen = Leist_Summen(a, 0);
        Leist_Close();
        QCOMPARE(summen.mwst, 2.22);

        // chronik.txt is only written after a successful print; its line repeats customer, date,
        // number and the sums.
        const QString chronik = QString::fromUtf8(Datei_lesen("chronik.txt"));
        QVERIFY2(chronik.contains(QStringLiteral("Rechnung gedruckt+gespeichert")), qPrintable(chronik));
        QVERIFY2(chronik.contains(QStringLiteral("Anna Özdemir, Freiburg, 10.1.2025, ReNr=12, Netto=31,50, MwSt=7%, "
                                                 "Summe(EUR)=33,72")),
                 qPrintable(chronik));
    }

    // art 0 is a Rechnung, 2 a Mahnung and 3 the last Mahnung; bezahlt is a payment date, where 0
    // means open.
    void zahlungssatz_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("bezahlt");
        QTest::addColumn<bool>("keineFrist");
        QTest::addColumn<int>("druckdatum");
        QTest::addColumn<QString>("satz"); // leer: kein Zahlungssatz
        QTest::addColumn<bool>("fett");
        const QString rechnung = QStringLiteral("Bitte überweisen Sie diesen Betrag bis spätestens zum ");
        const QString mahnung = QStringLiteral("Bitte überweisen Sie die Summe einschließlich Mahnkosten bis spätestens zum ");
        const QString dank = QStringLiteral("Betrag bereits erhalten. Herzlichen Dank für Ihre Bestellung!");
        // Rechnung: Frist ab Druckdatum (auch abweichendem); Mahnung: ab heute (10.1.2025)
        QTest::newRow("offen") << 0 << 0 << false << 20250110 << rechnung + "25.1.2025." << false;
        QTest::newRow("offen abweichend") << 0 << 0 << false << 20250201 << rechnung + "16.2.2025." << false;
        // Although printed on 1.3.2025, a Mahnung counts its 10 days from today: 10.1 → 20.1.2025.
        // A Rechnung counts 15 days from its print date: 1.2 → 16.2.2025.
        QTest::newRow("Mahnung") << 2 << 0 << false << 20250301 << mahnung + "20.1.2025." << true;
        QTest::newRow("Letzte Mahnung") << 3 << 0 << false << 20250110 << mahnung + "20.1.2025." << true;
        QTest::newRow("bezahlt") << 0 << 20250115 << false << 20250110 << dank << true;
        // A payment date wins over keineFrist: the thank-you line is still printed, in bold.
        QTest::newRow("bezahlt keine Frist") << 0 << 20250115 << true << 20250110 << dank << true;
        QTest::newRow("keine Frist") << 0 << 0 << true << 20250110 << QString() << false;
        QTest::newRow("Mahnung keine Frist") << 2 << 0 << true << 20250110 << QString() << false;
    }
    void zahlungssatz()
    {
        QFETCH(int, art);
        QFETCH(int, bezahlt);
        QFETCH(bool, keineFrist);
        QFETCH(int, druckdatum);
        QFETCH(QString, satz);
        QFETCH(bool, fett);
        AufSatz a = eintrag_anlegen(Drei_Zeilen);
        // The stored invoice date differs from the print date, so the Mahnung reference shows
        // 1.12.2024 while the Datum line shows the print date.
        a.ReDatum = 20241201;
        a.BezDatum = bezahlt;
        if (keineFrist)
            a.Status |= AufSatz::keineFrist;
        QVERIFY(Rechnung_drucken(eingaben(a, art, druckdatum), betreiber()));
        QVERIFY(u->ui.meldungen().isEmpty());

        const Druckauftrag& d = rekorder->letzter();
        const QStringList t = texte(d);
        const QString ueberschrift = Rechnung_Ueberschrift(art);
        QCOMPARE(d.titel, QStringLiteral("Adr ") + ueberschrift + QStringLiteral(" Anna Özdemir"));
        QVERIFY(t.contains(ueberschrift));
        QVERIFY(t.contains(QStringLiteral("Datum: ") + A_Datum_zu_Text(druckdatum)));
        // Die Mahnung nennt die Rechnung mit ihrem gespeicherten Datum
        const QString bezug = QStringLiteral("zur Rechnung vom 1.12.2024. Der Rechnungsbetrag ist bisher auf unserem "
                                             "Konto noch nicht eingegangen.");
        QCOMPARE(t.contains(bezug), art != Beleg_Rechnung);
        if (art != Beleg_Rechnung)
            QVERIFY(lauf(d, bezug)->schrift.fett);

        // Zahlungssatz steht zwischen Summe und Kontozeile
        const qsizetype summe = t.indexOf(QStringLiteral("Summe (EUR)   33,72"));
        const qsizetype konto = t.indexOf(QStringLiteral("Konto: Mondhaus e.V., Sparkasse Freiburg"));
        QVERIFY(summe > 0 && konto > summe);
        if (satz.isEmpty()) {
            QCOMPARE(konto, summe + 1);
            return;
        }
        QCOMPARE(konto, summe + 2);
        QCOMPARE(t[summe + 1], satz);
        const Drucklauf* l = lauf(d, satz);
        QCOMPARE(l->x, 500);
        // The sentence is italic in every variant and bold only for reminders and thank-yous.
        QVERIFY(l->schrift.kursiv);
        QCOMPARE(l->schrift.fett, fett);
        // danach wieder gerade Schrift
        QVERIFY(!lauf(d, QStringLiteral("Iban DE02 6805 0101 0000 1234 56"))->schrift.kursiv);
    }

    // Die Steuer wird je Zeile gerundet und summiert, wie im Einnahmefenster
    void steuer_data()
    {
        QTest::addColumn<int>("satz");
        QTest::addColumn<QList<double>>("preise");
        QTest::addColumn<QString>("mwst");
        QTest::addColumn<QString>("summe");
        // Per item, 0,095 rounds to 0,10, three times 0,30, while 19 % of 1,50 would be 0,285.
        QTest::newRow("19 % dreimal 0,50") << 19 << QList<double>{0.5, 0.5, 0.5} << "MwSt. 19%      0,30" << "Summe (EUR)   1,80";
        QTest::newRow("7 %") << 7 << QList<double>{10.5, 0.5, 20.5} << "MwSt. 7%      2,22" << "Summe (EUR)   33,72";
        QTest::newRow("0 %") << 0 << QList<double>{99.99} << "MwSt. 0%      0,00" << "Summe (EUR)   99,99";
        // A negative price counts too: 16,00 − 0,08 = 15,92 tax on 99,50 net gives 115,42.
        QTest::newRow("16 % Gutschrift") << 16 << QList<double>{100, -0.5} << "MwSt. 16%      15,92" << "Summe (EUR)   115,42";
        // With no items the chain is empty (head -1) and every sum prints as 0,00.
        QTest::newRow("keine Leistung") << 19 << QList<double>{} << "MwSt. 19%      0,00" << "Summe (EUR)   0,00";
    }
    void steuer()
    {
        QFETCH(int, satz);
        QFETCH(QList<double>, preise);
        QFETCH(QString, mwst);
        QFETCH(QString, summe);
        QList<QPair<QStringList, double>> zeilen;
        for (double p : preise)
            zeilen.append({QStringList{QStringLiteral("Posten")}, p});
        const AufSatz a = eintrag_anlegen(zeilen, satz);
        QVERIFY(Rechnung_drucken(eingaben(a), betreiber()));
        const QStringList t = texte(rekorder->letzter());
        QVERIFY2(t.contains(mwst), qPrintable(t.join('|')));
        QVERIFY(t.contains(summe));
        // Each item's text line is printed exactly once.
        QCOMPARE(t.count(QStringLiteral("Posten")), preise.size());
    }

    // Leistung ohne jeden Text: ohne Preis bleibt sie weg, mit Preis erscheint der Preis,
    // damit Netto, Steuer und Summe auf dem Blatt zusammenpassen
    void leistungOhneText()
    {
        // 19 % of 100 and of 10 gives 19,00 + 1,90 = 20,90. The middle item has neither text nor
        // price and must leave no trace.
        const AufSatz a = eintrag_anlegen({{{"Betreuung"}, 100}, {{}, 0}, {{}, 10}}, 19);
        QVERIFY(Rechnung_drucken(eingaben(a), betreiber()));
        const Druckauftrag& d = rekorder->letzter();
        const QStringList t = texte(d);
        QVERIFY(!t.contains(QStringLiteral("0,00")));
        QVERIFY(t.contains(QStringLiteral("10,00")));
        QVERIFY(t.contains(QStringLiteral("Netto-Summe    110,00")));
        QVERIFY(t.contains(QStringLiteral("MwSt. 19%      20,90")));
        QVERIFY(t.contains(QStringLiteral("Summe (EUR)   130,90")));
        // Zwischen den beiden Preisen nur die Leerzeile nach der ersten Leistung
        QCOMPARE(lauf(d, QStringLiteral("10,00"))->y - lauf(d, QStringLiteral("100,00"))->y, 2 * 105);
    }

    void anschriftUndFuss_data()
    {
        QTest::addColumn<QString>("zusatz");
        QTest::addColumn<QString>("land");
        QTest::addColumn<bool>("steuernummern");
        QTest::addColumn<QStringList>("anschrift");
        QTest::addColumn<QStringList>("fuss");
        const QStringList konto{"Konto: Mondhaus e.V., Sparkasse Freiburg", "Iban DE02 6805 0101 0000 1234 56"};
        // The Zusatz fills the second address line, and the land code comes before the post code.
        QTest::newRow("mit Zusatz") << "c/o Familie Berg" << "D" << true
                                    << QStringList{"Anna Özdemir", "c/o Familie Berg", "Bärenweg 5", "D 79100 Freiburg"}
                                    << konto + QStringList{"USt-IdNr. DE123456789", "Steuer-Nr. 06469/12345"};
        // Without a Zusatz the address starts with an empty run; without a land the city line has
        // no prefix.
        QTest::newRow("ohne Land, ohne Steuernummern")
            << "" << "" << false << QStringList{"", "Anna Özdemir", "Bärenweg 5", "79100 Freiburg"} << konto;
    }
    void anschriftUndFuss()
    {
        QFETCH(QString, zusatz);
        QFETCH(QString, land);
        QFETCH(bool, steuernummern);
        QFETCH(QStringList, anschrift);
        QFETCH(QStringList, fuss);
        AufSatz a = eintrag_anlegen(Drei_Zeilen);
        a.Zusatz = zusatz;
        a.Land = land;
        QVERIFY(Rechnung_drucken(eingaben(a), betreiber(steuernummern)));
        const Druckauftrag& d = rekorder->letzter();
        // Die vier Zeilen unter der Absenderzeile (die zwei Läufe der Absenderzeile, dann eine Leerzeile)
        qsizetype i = 0;
        // Stops at the second run of the sender line; i + 1 is the blank line and the address
        // begins at i + 2.
        while (i < d.laeufe.size() && d.laeufe[i].text != QStringLiteral("Seeweg 3, 79098 Freiburg"))
            ++i;
        QStringList gedruckt;
        for (qsizetype k = i + 2; k < i + 6 && k < d.laeufe.size(); ++k) {
            QCOMPARE(d.laeufe[k].x, 600);
            gedruckt << d.laeufe[k].text;
        }
        QCOMPARE(gedruckt, anschrift);
        // The footer is always the last non-blank runs of the job.
        QCOMPARE(texte(d).mid(texte(d).size() - fuss.size()), fuss);
    }

    void mehrereSeiten_mitNummernzeile()
    {
        QList<QPair<QStringList, double>> zeilen;
        // 25 items of five lines each cannot fit on one page, so at least three pages are
        // expected.
        for (int i = 1; i <= 25; ++i)
            zeilen.append({QStringList{QStringLiteral("Leistung %1").arg(i), "Zeile 2", "Zeile 3", "Zeile 4",
                                       QStringLiteral("Ende %1").arg(i)},
                           double(i)});
        const AufSatz a = eintrag_anlegen(zeilen, 19);
        QVERIFY(Rechnung_drucken(eingaben(a), betreiber()));
        QVERIFY(u->ui.meldungen().isEmpty());
        const Druckauftrag& d = rekorder->letzter();
        QVERIFY(d.beendet);
        QVERIFY2(d.seiten >= 3, qPrintable(QString::number(d.seiten)));

        // No non-blank run may reach past the page height minus the bottom margin once its line
        // height (105) is added.
        const int grenze = Druck_A4_Hoehe - Rechnung_Unterer_Rand;
        int gesehen = 0;
        for (int s = 1; s <= d.seiten; ++s) {
            QList<Drucklauf> l = d.seite(s);
            l.erase(std::remove_if(l.begin(), l.end(), [](const Drucklauf& x) { return x.text.trimmed().isEmpty(); }), l.end());
            for (const Drucklauf& x : l)
                QVERIFY2(x.y + 105 <= grenze, qPrintable(x.text + " y=" + QString::number(x.y)));
            if (s > 1) {
                // Folgeseite: oben die Nummernzeile
                QCOMPARE(l.first().text, QStringLiteral("Rechnungsnummer: 2519-012"));
                QCOMPARE(l.first().x, 3400);
                QCOMPARE(l.first().y, 210);
                QCOMPARE(l.first().schrift, (Druckschrift{"ZapfCalligr BT", 10, false, false, false}));
            }
            // Jede Leistung ganz auf einer Seite, ihr Preis auf ihrer letzten Zeile
            for (const Drucklauf& x : l)
                if (x.text.startsWith(QStringLiteral("Ende "))) {
                    // Gets n from the text after "Ende ".
                    const int n = x.text.mid(5).toInt();
                    const auto preis = std::find_if(l.begin(), l.end(), [&](const Drucklauf& p) {
                        return p.text == QStringLiteral("%1,00").arg(n);
                    });
                    QVERIFY2(preis != l.end(), qPrintable(x.text));
                    QCOMPARE(preis->y, x.y);
                    QVERIFY(std::any_of(l.begin(), l.end(), [&](const Drucklauf& p) {
                        // The first line of the item sits four lines above its last one on the
                        // same page, so no item is split across pages.
                        return p.text == QStringLiteral("Leistung %1").arg(n) && p.y == x.y - 4 * 105;
                    }));
                    ++gesehen;
                }
        }
        QCOMPARE(gesehen, 25);
        // Summen und Fuß kommen einmal, am Ende; 1+…+25 = 325, Steuer je Zeile gerundet
        const QStringList t = texte(d);
        // Every 19 % share of 1 … 25 is already a whole cent, so the per-item tax adds up to
        // 61,75, exactly 19 % of 325; the total is 386,75.
        QCOMPARE(t.count(QStringLiteral("Netto-Summe    325,00")), 1);
        // The number line appears once on every page, the first one included.
        QCOMPARE(t.count(QStringLiteral("Rechnungsnummer: 2519-012")), d.seiten);
        QCOMPARE(t.last(), QStringLiteral("Steuer-Nr. 06469/12345"));
        // After the total come the payment sentence, Konto, Iban, USt-IdNr and Steuer-Nr, which
        // puts the total sixth from the end.
        QCOMPARE(t.indexOf(QStringLiteral("Summe (EUR)   386,75")), t.size() - 6);
        // Die Schrift der Leistungen bleibt nach dem Seitenwechsel gerade
        QCOMPARE(lauf(d, QStringLiteral("Leistung 25"))->schrift, (Druckschrift{"ZapfCalligr BT", 10, false, false, false}));
    }

    void ketteNichtLesbar_keinAuftrag_data()
    {
        QTest::addColumn<int>("fall");
        QTest::addColumn<QString>("meldung");
        // Case 0 removes lst.dat. In cases 1 and 2, record 2 gets Next 7 (past the end) or 0 (a
        // ring).
        QTest::newRow("lst.dat fehlt") << 0 << "lst.dat";
        QTest::newRow("Verweis hinter das Ende") << 1 << "ist beschädigt";
        QTest::newRow("Ring") << 2 << "ist beschädigt";
    }
    void ketteNichtLesbar_keinAuftrag()
    {
        QFETCH(int, fall);
        QFETCH(QString, meldung);
        // Das Fenster hat seine Summen noch aus der heilen Kette
        const Rechnung_Eingaben e = eingaben(eintrag_anlegen(Drei_Zeilen), Beleg_Mahnung);
        if (fall == 0) {
            QVERIFY(QFile::remove("lst.dat"));
        } else {
            auto l = Saetze_lesen<Leist>("lst.dat");
            l[2].Next = fall == 1 ? 7 : 0;
            Saetze_schreiben<Leist>("lst.dat", l);
        }
        QVERIFY(!Rechnung_drucken(e, betreiber()));

        // Erst die Meldung des Lesens, dann der Grund, warum nichts gedruckt wurde
        const QStringList m = u->ui.meldungen();
        QVERIFY2(m.size() == 2, qPrintable(m.join("|")));
        QVERIFY2(m[0].contains(meldung), qPrintable(m[0]));
        QCOMPARE(m[1], QStringLiteral("Mahnung wurde nicht gedruckt: Die Leistungszeilen in lst.dat ließen sich nicht "
                                      "vollständig lesen. Der Druckauftrag ist abgebrochen."));
        // Only the second message is recorded as a warning.
        QCOMPARE(u->ui.texte(Ereignis::Warnung), QStringList{m[1]});
        // No print job is created at all, the print state is cleared, lst.dat is closed and
        // chronik.txt is not written.
        QVERIFY(rekorder->auftraege.isEmpty());
        QVERIFY(!A_Druck_laeuft());
        QVERIFY(!Leist_Datei.offen());
        QVERIFY(!QFile::exists("chronik.txt"));
        QCOMPARE(QFile::exists("lst.dat"), fall != 0); // Lesen legt nichts an
    }

    void druckerFehlt_keineChronik()
    {
        const AufSatz a = eintrag_anlegen(Drei_Zeilen);
        // A printer name with no output behind it must abort before any job starts.
        DruckerName = QStringLiteral("Kellerdrucker");
        QVERIFY(!Rechnung_drucken(eingaben(a), betreiber()));
        QCOMPARE(u->ui.meldungen(), QStringList{"Drucker=Kellerdrucker nicht gefunden. Abbruch."});
        QVERIFY(rekorder->auftraege.isEmpty());
        QVERIFY(!QFile::exists("chronik.txt"));
        QVERIFY(!Leist_Datei.offen());
    }

    void auftragMisslingt_keineChronik()
    {
        const AufSatz a = eintrag_anlegen(Drei_Zeilen);
        // The recorder refuses to finish the job, so printing fails and no chronik line is
        // written.
        rekorder->beenden_gelingt = false;
        QVERIFY(!Rechnung_drucken(eingaben(a), betreiber()));
        QVERIFY(!rekorder->letzter().beendet);
        QVERIFY(!QFile::exists("chronik.txt"));
    }

    // Der eingebaute PDF-Drucker, wie die Eltern das Blatt bekommen: pdftotext liest jede Zeile
    // in ihrer Reihenfolge; Briefkopf rechts, Anschrift im Fenster, Preise in einer Spalte
    void pdf_wieBeimEmpfaenger()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "poppler-utils fehlt");
        // Without the recorder the PDF goes to Druckordner as a real file, and its opening is
        // reported once as a Url event.
        Druckverzeichnis_zuruecksetzen(); // ohne Rekorder: der eingebaute PDF-Drucker
        const AufSatz a = eintrag_anlegen(Drei_Zeilen);
        QVERIFY(Rechnung_drucken(eingaben(a), betreiber()));
        QVERIFY2(u->ui.meldungen().isEmpty(), qPrintable(u->ui.meldungen().join('|')));
        const QStringList dateien = QDir(Druckordner).entryList(QDir::Files);
        QCOMPARE(dateien.size(), 1);
        QVERIFY(dateien[0].startsWith(QStringLiteral("Adr Rechnung Anna Özdemir ")));
        const QString pfad = Druckordner + QLatin1Char('/') + dateien[0];
        QCOMPARE(u->ui.anzahl(Ereignis::Url), 1);

        // Starting with \n and adding \n after each line (with spaces collapsed) lets "\n" + z +
        // "\n" match whole lines only.
        QString text = QStringLiteral("\n");
        for (const QString& z : QString::fromUtf8(poppler({QStringLiteral("-layout"), pfad, QStringLiteral("-")})).split('\n'))
            text += z.simplified() + QLatin1Char('\n');
        const QStringList soll{
            "KITA MONDHAUS E.V.", "KINDERHAUS AM BÄRENSEE", "Seeweg 3", "79098 Freiburg", "Tel. 0761 123456",
            "buero@mondhaus.example", "KITA MONDHAUS E.V. · Seeweg 3, 79098 Freiburg", "Anna Özdemir", "Bärenweg 5",
            "D 79100 Freiburg", "Rechnungsnummer: 257-012", "Datum: 10.1.2025", "Rechnung", "Betreuung Januar 2025",
            "für Lena Özdemir", "Wir berechnen Ihnen:", "Betreuung Januar", "Mo–Fr ganztags 10,50", "Getränke 0,50",
            "Mittagessen", "20 Tage à 1,025 € 20,50", "____________________", "Netto-Summe 31,50", "MwSt. 7% 2,22",
            "____________________", "Summe (EUR) 33,72",
            "Bitte überweisen Sie diesen Betrag bis spätestens zum 25.1.2025.",
            "Konto: Mondhaus e.V., Sparkasse Freiburg", "Iban DE02 6805 0101 0000 1234 56", "USt-IdNr. DE123456789",
            "Steuer-Nr. 06469/12345"};
        qsizetype ab = 0;
        for (const QString& z : soll) {
            // Each search starts where the previous match ended, so the lines must appear in this
            // order.
            const qsizetype i = text.indexOf(QLatin1Char('\n') + z + QLatin1Char('\n'), ab);
            QVERIFY2(i >= 0, qPrintable(z + QStringLiteral(" fehlt oder steht nicht an seinem Platz:\n") + text));
            ab = i + z.size() + 1; // das Zeilenende gehört schon zur nächsten Suche
        }

        const QList<Wort> w = pdf_woerter(pfad);
        // Briefkopf rechts ab 3400 Einheiten (72 mm vom Blattrand)
        QVERIFY(qAbs(finde(w, QStringLiteral("KITA"))->x0 - pt(3400)) < 1.0);
        // Anschrift und Absenderzeile im Fenster eines Umschlags DIN lang (DIN 5008, Form B: 20 mm
        // von links, 45 bis 90 mm von oben, 85 mm breit)
        for (const QString& t : {QStringLiteral("Anna"), QStringLiteral("Bärenweg"), QStringLiteral("D"),
                                 QStringLiteral("·")}) {
            const Wort* x = finde(w, t);
            QVERIFY2(x, qPrintable(t));
            // Checks the left edge and the top and bottom in mm against the window limits.
            QVERIFY2(mm(x->x0) >= 20 && mm(x->y0) >= 45 && mm(x->y1) <= 90, qPrintable(t + " " + QString::number(mm(x->y0))));
        }
        // Preise und Summen rechtsbündig in einer Spalte (rechte Kante 4600 Einheiten)
        for (const QString& t : {QStringLiteral("10,50"), QStringLiteral("0,50"), QStringLiteral("20,50"),
                                 QStringLiteral("31,50"), QStringLiteral("2,22"), QStringLiteral("33,72")}) {
            const Wort* x = finde(w, t);
            QVERIFY2(x, qPrintable(t));
            // pt(4600) = 552 pt, the shared right edge of the price column.
            QVERIFY2(qAbs(x->x1 - pt(4600)) < 1.0, qPrintable(t + " " + QString::number(x->x1)));
        }
        QVERIFY(finde(w, QStringLiteral("33,72"))->y0 > finde(w, QStringLiteral("20,50"))->y0);
        // Nichts läuft in den Rand, den ein Drucker nicht bedruckt (5 mm; A4 ist 595,3 pt breit)
        for (const Wort& x : w)
            QVERIFY2(mm(x.x1) <= 210 - 5, qPrintable(x.text + " endet bei " + QString::number(mm(x.x1)) + " mm"));
    }

    void druckdatum_data()
    {
        QTest::addColumn<QString>("abweichend");
        QTest::addColumn<int>("redatum");
        QTest::addColumn<int>("druckdatum");
        QTest::addColumn<bool>("gueltig");
        // An empty or blank field keeps ReDatum as the print date; a two-digit year is also
        // accepted.
        QTest::newRow("leer") << "" << 20250110 << 20250110 << true;
        QTest::newRow("nur Blanks") << "   " << 20250110 << 20250110 << true;
        QTest::newRow("anderes") << "1.2.2025" << 20250110 << 20250201 << true;
        QTest::newRow("gleiches") << "10.01.25" << 20250110 << 20250110 << true;
        QTest::newRow("ReDatum ungültig, abweichendes gültig") << "3.2.2025" << -1 << 20250203 << true;
        // Ein ungültiges Rechnungsdatum hat schon das Speichern markiert; gedruckt wird mit leerer Datumszeile
        QTest::newRow("ReDatum ungültig, kein abweichendes") << "" << -1 << -1 << true;
        QTest::newRow("32. Januar") << "32.1.2025" << 20250110 << -1 << false;
        QTest::newRow("29. Februar 2025") << "29.2.2025" << 20250110 << -1 << false;
        QTest::newRow("Buchstaben") << "morgen" << 20250110 << -1 << false;
    }
    void druckdatum()
    {
        QFETCH(QString, abweichend);
        QFETCH(int, redatum);
        QFETCH(int, druckdatum);
        QFETCH(bool, gueltig);
        // The value 4711 only shows that valid input overwrites datum; after a rejection it is not
        // checked.
        int datum = 4711;
        QCOMPARE(Rechnung_Druckdatum(redatum, abweichend, datum), gueltig);
        if (gueltig)
            QCOMPARE(datum, druckdatum);

        // Das Fenster prüft sein Feld: ungültig wird rot, piept, nimmt den Fokus, nichts wird gedruckt
        QLineEdit feld;
        feld.setText(abweichend);
        int ergebnis = 4711;
        // The same check as above, but reading the date from a line edit, as the window does.
        const bool gut = Rechnung_Druckdatum_pruefen(&feld, redatum, ergebnis);
        QCOMPARE(gut, gueltig);
        QCOMPARE(Feld_ist_rot(&feld), !gut);
        // A rejected field beeps exactly once, with either kind of tone, and no message box is
        // shown.
        QCOMPARE(u->ui.anzahl(Ereignis::Ton) + u->ui.anzahl(Ereignis::TonAusruf), gut ? 0 : 1);
        QVERIFY(u->ui.meldungen().isEmpty());
        if (gut)
            QCOMPARE(ergebnis, druckdatum);
    }
};

QTEST_MAIN(RechnungsdruckTest)
#include "rechnungsdruck_test.moc"
