// Prüfungen der Eingabefelder (rot, Piepton, Fokus), Pfeile für Zahl, Datum und Quartal,
// Eingabefehlertexte und die einzeiligen Eingabefelder.
#include "common/eingabe.h"
#include "common/eingabefelder.h"
#include "testumgebung.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QTest>
#include <QVBoxLayout>
#include <climits>

namespace {
// Exercises the input-field helpers on two real QLineEdit widgets in a shown, active window:
// `feld` is the field under test, and `anderes` holds the focus beforehand or, for quarter steps,
// the year. vorbereiten sets the text, colours the field red, moves focus away and clears the
// environment's event log. reaktion_pruefen then demands either red, one beep and focus in the
// field, or the normal colour, no beep and unchanged focus. Rot is the pure red used both for that
// pre-colouring and for the comparison. For the input dialog, a local recorder is installed with
// Dienste_setzen, and the environment's ui is put back afterwards.
const QColor Rot(255, 0, 0);

// The colour the field currently paints its background with.
QColor grundfarbe(const QLineEdit* feld) { return feld->palette().color(QPalette::Base); }
// The background the application palette gives this widget; a passing check must restore it after
// vorbereiten has made the field red.
QColor normalfarbe(const QLineEdit* feld) { return QApplication::palette(feld).color(QPalette::Base); }

// Merkt sich, womit das Eingabefeld aufgerufen wurde, und antwortet fest.
class EingabeAufzeichner final : public Oberflaeche
{
public:
    // Values from the last eingabe call; vorgabe is what wert held when the dialog opened, that
    // is, the offered default.
    QString titel, frage, vorgabe;
    // Empty means the user cancels: eingabe then returns false and leaves wert as it was.
    std::optional<QString> antwort;
    // Counted so tests can require exactly one dialog per call.
    int aufrufe = 0;

    void meldung(MeldungsArt, const QString&) override {}
    bool abfrage(const QString&) override { return false; }
    bool eingabe(const QString& t, const QString& f, QString& wert, bool) override
    {
        ++aufrufe;
        titel = t;
        frage = f;
        vorgabe = wert;
        if (!antwort)
            return false;
        wert = *antwort;
        return true;
    }
    void ton(TonArt) override {}
    void sanduhr(bool) override {}
    int fenster_zeigen(QObject*) override { return 0; }
    bool url_oeffnen(const QUrl&) override { return false; }
    bool programm_starten(const QString&, const QStringList&) override { return false; }
    QString datei_oeffnen_dialog(const QString&, const QString&, const QString&) override { return {}; }
    QString datei_speichern_dialog(const QString&, const QString&, const QString&) override { return {}; }
    void zwischenablage_setzen(const QString&) override {}
    QString zwischenablage_text() override { return {}; }
    void programm_beenden(int) override {}
    bool browser_ermitteln(QString&, QString&) override { return false; }
};
} // namespace

class EingabefelderTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;
    // Owns the layout and both line edits through Qt parenting. Resetting it in cleanup deletes
    // them, so feld and anderes must not be used until the next init sets them again.
    std::unique_ptr<QWidget> fenster;
    QLineEdit* feld = nullptr;
    QLineEdit* anderes = nullptr;

    // Fokus liegt vor der Prüfung im anderen Feld, das Feld selbst ist rot vorbelegt
    void vorbereiten(const QString& text)
    {
        feld->setText(text);
        QPalette p = feld->palette();
        p.setColor(QPalette::Base, Rot);
        feld->setPalette(p);
        // QTRY_COMPARE below keeps processing events until the focus has really moved to the other
        // field.
        anderes->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), anderes);
        // Cleared last, so setting the text and focus add no counted events; only the check's own
        // beeps and warnings remain.
        u->ui.leeren();
    }

    // Die einheitliche Reaktion: rot, ein Piepton, Fokus im Feld; sonst normal und still
    void reaktion_pruefen(bool falsch)
    {
        if (falsch) {
            QCOMPARE(grundfarbe(feld), Rot);
            QCOMPARE(u->ui.anzahl(Ereignis::Ton), 1);
            // Waits, processing events, until the field has the focus. The other branch compares
            // once, because there the focus must simply stay where vorbereiten put it.
            QTRY_COMPARE(QApplication::focusWidget(), feld);
        } else {
            QCOMPARE(grundfarbe(feld), normalfarbe(feld));
            QCOMPARE(u->ui.anzahl(Ereignis::Ton), 0);
            QCOMPARE(QApplication::focusWidget(), anderes);
        }
    }

private Q_SLOTS:
    void initTestCase() { Testprogramm_einrichten(); }
    void init()
    {
        u = std::make_unique<Testumgebung>();
        fenster = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(fenster.get());
        feld = new QLineEdit;
        anderes = new QLineEdit;
        layout->addWidget(feld);
        layout->addWidget(anderes);
        // The window must be shown and active; otherwise setFocus would make neither field the
        // focus widget and the focus checks could not pass.
        fenster->show();
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    }
    void cleanup()
    {
        // The window is destroyed before the environment, the reverse of the order in init.
        fenster.reset();
        u.reset();
    }

    // Five-digit codes with a leading zero come back with 100000 added so the zero is kept: 01067
    // gives 101067, and 00000 gives 100000. Empty and 0 are allowed, and an empty field gets 0
    // written into it. Other values below 100, and any text that is not one number, are errors.
    // Trailing spaces are trimmed from the field and leading ones kept. Only the first six
    // characters count, so 1234567 gives 123456.
    void plz_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("falsch");
        QTest::addColumn<int>("wert");
        QTest::addColumn<QString>("danach");
        QTest::newRow("leer") << "" << false << 0 << "0";
        QTest::newRow("0") << "0" << false << 0 << "0";
        QTest::newRow("100") << "100" << false << 100 << "100";
        QTest::newRow("01067") << "01067" << false << 101067 << "01067";
        QTest::newRow("80331") << "80331" << false << 80331 << "80331";
        QTest::newRow("1234") << "1234" << false << 1234 << "1234";
        QTest::newRow("Leerzeichen hinten") << "80331   " << false << 80331 << "80331";
        QTest::newRow("Leerzeichen vorn") << " 8033" << false << 8033 << " 8033";
        QTest::newRow("00000") << "00000" << false << 100000 << "00000";
        QTest::newRow("nur 6 Zeichen zählen") << "1234567" << false << 123456 << "1234567";
        QTest::newRow("7") << "7" << true << 0 << "7";
        QTest::newRow("99") << "99" << true << 0 << "99";
        QTest::newRow("-5") << "-5" << true << 0 << "-5";
        QTest::newRow("D-8033") << "D-8033" << true << 0 << "D-8033";
        QTest::newRow("Leerzeichen innen") << "80 331" << true << 0 << "80 331";
        QTest::newRow("Buchstaben") << "abcdef" << true << 0 << "abcdef";
    }
    void plz()
    {
        QFETCH(QString, text);
        QFETCH(bool, falsch);
        vorbereiten(text);
        bool fehler = false;
        QTEST(A_PLZ_pruefen(feld, fehler), "wert");
        QCOMPARE(fehler, falsch);
        QTEST(feld->text(), "danach");
        reaktion_pruefen(falsch);
        // nur die PLZ meldet sich zusätzlich mit einer Warnung
        QCOMPARE(u->ui.texte(Ereignis::Warnung),
                 falsch ? QStringList{"Keine PLZ!\rLeer, 0 oder Zahl eingeben."} : QStringList());
    }

    // The same text is checked as an int and as a word with a range up to 65535. 65535 fits both,
    // values from 65536 up to INT_MAX fit only the int, and 2147483648 overflows both. Negative,
    // decimal or non-numeric input fails both. Empty gives 0 and a leading space is allowed. On
    // error the returned value is 0.
    void zahl_wort_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("zahl_falsch");
        QTest::addColumn<bool>("wort_falsch");
        QTest::addColumn<int>("wert");
        QTest::newRow("leer") << "" << false << false << 0;
        QTest::newRow("Leerzeichen vorn") << " 12" << false << false << 12;
        QTest::newRow("-1") << "-1" << true << true << 0;
        QTest::newRow("1,5") << "1,5" << true << true << 0;
        QTest::newRow("abc") << "abc" << true << true << 0;
        QTest::newRow("65535") << "65535" << false << false << 65535;
        QTest::newRow("65536 zu groß fürs Wort") << "65536" << false << true << 65536;
        QTest::newRow("größte Zahl") << "2147483647" << false << true << INT_MAX;
        QTest::newRow("Überlauf") << "2147483648" << true << true << 0;
    }
    void zahl_wort()
    {
        QFETCH(QString, text);
        QFETCH(bool, zahl_falsch);
        QFETCH(bool, wort_falsch);
        QFETCH(int, wert);
        vorbereiten(text);
        bool fehler = false;
        QCOMPARE(A_Zahl_pruefen(feld, fehler), zahl_falsch ? 0 : wert);
        QCOMPARE(fehler, zahl_falsch);
        reaktion_pruefen(zahl_falsch);
        // No warning or other message is shown; the error is signalled only by colour, beep and
        // focus.
        QVERIFY(u->ui.meldungen().isEmpty());

        vorbereiten(text);
        fehler = false;
        QCOMPARE(int(A_Wort_pruefen(feld, fehler)), wort_falsch ? 0 : wert);
        QCOMPARE(fehler, wort_falsch);
        reaktion_pruefen(wort_falsch);
        QVERIFY(u->ui.meldungen().isEmpty());
    }

    void fehlerflag_bleibt_gesetzt()
    {
        // Der Aufrufer sammelt Fehler mehrerer Felder in einem Flag: ein Erfolg setzt es nicht zurück.
        vorbereiten("12");
        bool fehler = true;
        QCOMPARE(A_Zahl_pruefen(feld, fehler), 12);
        QVERIFY(fehler);
    }

    // Same three results as A_Text_zu_Datum: 0 for empty, -1 for an invalid or unreadable date
    // (which also triggers the red reaction), otherwise the date. The field text is not rewritten.
    void datum_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("datum");
        QTest::newRow("1.1.02") << "1.1.02" << 20020101;
        QTest::newRow("leer") << "" << 0;
        QTest::newRow("31.2.2024") << "31.2.2024" << -1;
        QTest::newRow("abc") << "abc" << -1;
    }
    void datum()
    {
        QFETCH(QString, text);
        QFETCH(int, datum);
        vorbereiten(text);
        QCOMPARE(A_Datum_pruefen(feld), datum);
        reaktion_pruefen(datum == -1);
        QVERIFY(u->ui.meldungen().isEmpty());
        QCOMPARE(feld->text(), text);
    }

    // Comma and dot both serve as the decimal separator; the value is not rounded and may be
    // negative. A thousands separator or a currency sign is an error and returns 0.
    void betrag_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("falsch");
        QTest::addColumn<double>("betrag");
        QTest::newRow("12,5") << "12,5" << false << 12.5;
        QTest::newRow("12.5") << "12.5" << false << 12.5;
        QTest::newRow("leer") << "" << false << 0.0;
        QTest::newRow("Leerzeichen vorn") << "  3" << false << 3.0;
        QTest::newRow("nicht gerundet") << "2,345" << false << 2.345;
        QTest::newRow("negativ") << "-7,25" << false << -7.25;
        QTest::newRow("1.234,50") << "1.234,50" << true << 0.0;
        QTest::newRow("Euro") << "12 €" << true << 0.0;
        QTest::newRow("abc") << "abc" << true << 0.0;
    }
    void betrag()
    {
        QFETCH(QString, text);
        QFETCH(bool, falsch);
        vorbereiten(text);
        bool fehler = false;
        QTEST(A_Betrag_pruefen(feld, fehler), "betrag");
        QCOMPARE(fehler, falsch);
        reaktion_pruefen(falsch);
        QVERIFY(u->ui.meldungen().isEmpty());
    }

    // A_Plus adds 1, but the expected results lift negative values and INT_MAX to 0. A_Minus
    // subtracts 1 but never goes below the lower bound; a value already under it is raised to the
    // bound. Text that is not an int leaves the field unchanged with exactly one beep.
    void plus_minus_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("untergrenze");
        QTest::addColumn<QString>("plus");
        QTest::addColumn<QString>("minus");
        QTest::addColumn<bool>("piept");
        QTest::newRow("5") << "5" << 1 << "6" << "4" << false;
        QTest::newRow("0") << "0" << 0 << "1" << "0" << false;
        QTest::newRow("an der Untergrenze") << "1" << 1 << "2" << "1" << false;
        QTest::newRow("Untergrenze -1") << "0" << -1 << "1" << "-1" << false;
        QTest::newRow("negativ") << "-5" << -10 << "0" << "-6" << false;
        QTest::newRow("-1") << "-1" << -1 << "0" << "-1" << false;
        QTest::newRow("unter der Untergrenze") << "-5" << 1 << "0" << "1" << false;
        QTest::newRow("größte Zahl") << "2147483647" << 0 << "0" << "2147483646" << false;
        QTest::newRow("kleinste Zahl") << "-2147483648" << INT_MIN << "0" << "-2147483648" << false;
        QTest::newRow("keine Zahl") << "abc" << 0 << "abc" << "abc" << true;
        QTest::newRow("leer") << "" << 0 << "" << "" << true;
        QTest::newRow("zu groß") << "99999999999" << 0 << "99999999999" << "99999999999" << true;
    }
    void plus_minus()
    {
        QFETCH(QString, text);
        QFETCH(int, untergrenze);
        QFETCH(bool, piept);
        vorbereiten(text);
        A_Plus(feld);
        QTEST(feld->text(), "plus");
        QCOMPARE(u->ui.anzahl(Ereignis::Ton), piept ? 1 : 0);
        // Prepared again so A_Minus starts from the original text with a fresh event count.
        vorbereiten(text);
        A_Minus(feld, untergrenze);
        QTEST(feld->text(), "minus");
        QCOMPARE(u->ui.anzahl(Ereignis::Ton), piept ? 1 : 0);
        QVERIFY(u->ui.meldungen().isEmpty());
    }

    // Valid dates, two-digit years included, are rewritten in short form with a four-digit year:
    // 05.03.24 forward becomes 6.3.2024. An invalid date stays as it is, turns red, beeps and gets
    // the focus. An empty field also beeps and turns red, but is not counted as falsch.
    void tag_vor_zurueck_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("vor");
        QTest::addColumn<QString>("zurueck");
        QTest::addColumn<bool>("falsch");
        QTest::addColumn<bool>("piept");
        QTest::newRow("Schaltjahr") << "28.2.2024" << "29.2.2024" << "27.2.2024" << false << false;
        QTest::newRow("Jahresende") << "31.12.2024" << "1.1.2025" << "30.12.2024" << false << false;
        QTest::newRow("Märzanfang") << "1.3.2023" << "2.3.2023" << "28.2.2023" << false << false;
        QTest::newRow("Jahrtausend") << "1.1.2000" << "2.1.2000" << "31.12.1999" << false << false;
        QTest::newRow("zweistellig") << "05.03.24" << "6.3.2024" << "4.3.2024" << false << false;
        QTest::newRow("ungültig") << "31.2.2024" << "31.2.2024" << "31.2.2024" << true << true;
        QTest::newRow("leer") << "" << "" << "" << false << true;
    }
    void tag_vor_zurueck()
    {
        QFETCH(QString, text);
        QFETCH(bool, falsch);
        QFETCH(bool, piept);
        vorbereiten(text);
        A_Tag_vor(feld);
        QTEST(feld->text(), "vor");
        QCOMPARE(u->ui.anzahl(Ereignis::Ton), piept ? 1 : 0);
        QCOMPARE(grundfarbe(feld) == Rot, falsch || text.isEmpty());
        vorbereiten(text);
        A_Tag_zurueck(feld);
        QTEST(feld->text(), "zurueck");
        QCOMPARE(u->ui.anzahl(Ereignis::Ton), piept ? 1 : 0);
        if (falsch)
            QTRY_COMPARE(QApplication::focusWidget(), feld);
        QVERIFY(u->ui.meldungen().isEmpty());
    }

    // `feld` holds the quarter and `anderes` the year. A non-numeric quarter, or an empty or
    // negative year, leaves both unchanged. From year 0 only the forward step works. At
    // 2147483647, Q4 cannot move into the next year, while stepping back still works.
    void quartal_vor_zurueck_data()
    {
        QTest::addColumn<QString>("quartal");
        QTest::addColumn<QString>("jahr");
        QTest::addColumn<QStringList>("vor");
        QTest::addColumn<QStringList>("zurueck");
        QTest::newRow("Q4") << "4" << "2024" << QStringList{"1", "2025"} << QStringList{"3", "2024"};
        QTest::newRow("Q1") << "1" << "2024" << QStringList{"2", "2024"} << QStringList{"4", "2023"};
        QTest::newRow("Q2") << "2" << "2024" << QStringList{"3", "2024"} << QStringList{"1", "2024"};
        QTest::newRow("Quartal keine Zahl") << "x" << "2024" << QStringList{"x", "2024"} << QStringList{"x", "2024"};
        QTest::newRow("Jahr leer") << "1" << "" << QStringList{"1", ""} << QStringList{"1", ""};
        QTest::newRow("Jahr negativ") << "1" << "-1" << QStringList{"1", "-1"} << QStringList{"1", "-1"};
        QTest::newRow("Jahr 0 zurück") << "1" << "0" << QStringList{"2", "0"} << QStringList{"1", "0"};
        QTest::newRow("Jahr am Zahlende") << "4" << "2147483647" << QStringList{"4", "2147483647"}
                                          << QStringList{"3", "2147483647"};
    }
    void quartal_vor_zurueck()
    {
        QFETCH(QString, quartal);
        QFETCH(QString, jahr);
        QFETCH(QStringList, vor);
        QFETCH(QStringList, zurueck);
        // Runs both step functions, each with its own expected pair. vorbereiten is not used here,
        // so only the beep count is checked, not colour or focus.
        for (const auto& [schritt, erwartet] :
             {std::pair{&A_Quartal_vor, vor}, std::pair{&A_Quartal_zurueck, zurueck}}) {
            feld->setText(quartal);
            anderes->setText(jahr);
            u->ui.leeren();
            schritt(feld, anderes);
            QCOMPARE((QStringList{feld->text(), anderes->text()}), erwartet);
            // unverändert heißt: nur ein Piepton
            const bool gleich = erwartet == QStringList{quartal, jahr};
            QCOMPARE(u->ui.anzahl(Ereignis::Ton), gleich ? 1 : 0);
        }
    }

    // Known codes map to fixed texts; every other code, including 0, negative values and INT_MAX,
    // gives the fallback text.
    void fehlertext_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("101") << 101 << "Keine gültige Eintrag-Nr!";
        QTest::newRow("123") << 123 << "Keine PLZ!\rLeer, 0 oder Zahl eingeben.";
        QTest::newRow("0") << 0 << "Ungültig!";
        QTest::newRow("-1") << -1 << "Ungültig!";
        QTest::newRow("INT_MAX") << INT_MAX << "Ungültig!";
    }
    void fehlertext()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(A_Fehlertext(code), text);
        u->ui.leeren();
        // A_Fehlermeldung must produce exactly two events: the beep first, then the warning with
        // the same text as A_Fehlertext.
        A_Fehlermeldung(code);
        QCOMPARE(u->ui.ereignisse.size(), 2);
        QCOMPARE(u->ui.ereignisse[0].art, Ereignis::Ton);
        QCOMPARE(u->ui.ereignisse[1].art, Ereignis::Warnung);
        QCOMPARE(u->ui.ereignisse[1].text, text);
    }

    // A_Eingabe opens the dialog empty and leaves the text empty on cancel; A_Eingabe_Vorgabe
    // offers the current text and keeps it on cancel. Answers are cut to 255 characters counted as
    // code points. The last row expects 254 'a' plus one emoji, which is 256 UTF-16 units, so the
    // second emoji is dropped whole rather than split.
    void eingabe_data()
    {
        QTest::addColumn<bool>("vorgabe");
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<std::optional<QString>>("antwort");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("nachher");
        QTest::addColumn<QString>("angeboten");
        const QString lang(300, QLatin1Char('y'));
        QTest::newRow("leer, OK") << false << "alt" << std::optional<QString>("Hallo") << true << "Hallo" << "";
        QTest::newRow("leer, Abbruch") << false << "alt" << std::optional<QString>() << false << "" << "";
        QTest::newRow("Vorgabe, OK") << true << "alt" << std::optional<QString>("neu") << true << "neu" << "alt";
        QTest::newRow("Vorgabe, Abbruch") << true << "alt" << std::optional<QString>() << false << "alt" << "alt";
        QTest::newRow("höchstens 255 Zeichen") << false << "" << std::optional<QString>(lang) << true << lang.left(255) << "";
        QTest::newRow("Emoji nicht zerteilt") << false << ""
                                              << std::optional<QString>(QString(254, 'a') + "\U0001F600\U0001F600")
                                              << true << QString(254, 'a') + "\U0001F600" << "";
    }
    void eingabe()
    {
        QFETCH(bool, vorgabe);
        QFETCH(QString, vorher);
        QFETCH(std::optional<QString>, antwort);
        EingabeAufzeichner dienste;
        dienste.antwort = antwort;
        // The recorder is a local object, so it is installed only around the one call.
        Dienste_setzen(&dienste);
        QString text = vorher;
        const bool ok = vorgabe ? A_Eingabe_Vorgabe("Titel", "Text", text) : A_Eingabe("Titel", "Text", text);
        // Restored before the first QTEST: a failing QTEST returns from the slot, and the services
        // would otherwise keep pointing at the destroyed local recorder.
        Dienste_setzen(&u->ui);
        QTEST(ok, "ok");
        QTEST(text, "nachher");
        QCOMPARE(dienste.aufrufe, 1);
        QCOMPARE(dienste.titel, QStringLiteral("Titel"));
        QCOMPARE(dienste.frage, QStringLiteral("Text"));
        QTEST(dienste.vorgabe, "angeboten");
    }
};

// Uses a full QApplication because the tests create widgets and check focus.
QTEST_MAIN(EingabefelderTest)
#include "eingabefelder_test.moc"
