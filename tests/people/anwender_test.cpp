// Anwenderdaten: frischer Satz, Passwortregeln (Bestätigung, gleich, entfernen, unverändert),
// Postleitzahl, gescheitertes Lesen.
#include "people/anwenderfenster.h"
#include "shell/start.h"
#include "storage/katalog.h"
#include "storage/passwort.h"
#include "storage/saetze.h"
#include "testumgebung.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstring>
#include <optional>

namespace {
// Gives the raw bytes of a whole record, so a record can be compared byte for byte with the
// content of anw.dat, including every unused byte.
QByteArray als_bytes(const TAnwRec& r) { return QByteArray(reinterpret_cast<const char*>(&r), sizeof r); }

// Reads the record that was saved last. If anw.dat is shorter than one record, the empty record is
// returned unchanged, so the password checks in the callers fail instead of reading past the data.
TAnwRec satz_aus_datei()
{
    const QByteArray b = Datei_lesen("anw.dat");
    TAnwRec r = TAnwRec::leer();
    if (b.size() >= int(sizeof r))
        std::memcpy(&r, b.constData(), sizeof r);
    return r;
}

// The exact message the window shows when a confirmation does not match the typed password.
// Cancelling a confirmation also counts as a mismatch.
const QString Ungleich = QStringLiteral("Es wurde nicht zweimal dasselbe Passwort eingegeben!");
// The exact message the window shows when the admin and user passwords are equal. This also
// applies when one of them is already stored and the other is typed.
const QString Gleich = QStringLiteral("Admin- und User-Passwörter dürfen nicht gleich sein!");
} // namespace

// Each test slot gets a fresh Testumgebung and fresh data files in init(), and loses them in
// cleanup(), so no file or recorded event carries over between tests.
class AnwenderTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;

private Q_SLOTS:
    // Runs once before all slots. The per-test setup in init() relies on it.
    void initTestCase() { Testprogramm_einrichten(); }
    void init()
    {
        // The environment is created first so that Datendateien_anlegen writes into it and dialogs
        // answer from its queues.
        u = std::make_unique<Testumgebung>();
        Datendateien_anlegen();
        // The global Anwender is reset to an empty record because several tests compare it with
        // the record the window read or saved. A value left over from an earlier slot would spoil
        // that comparison.
        Anwender = TAnwRec::leer();
    }
    void cleanup() { u.reset(); }

    void leereDatei_oeffnetLeer_undSchreibtFrischenSatz()
    {
        TAnwenderdatenF f;
        // aktivieren reads anw.dat into the fields. This must happen before any field is set,
        // otherwise the read would overwrite the test input.
        f.aktivieren();
        QCOMPARE(f.windowTitle(), QStringLiteral("Anwenderdaten"));
        QVERIFY(f.OKBt->isEnabled());
        QVERIFY(f.EName->text().isEmpty());
        QVERIFY(f.EPW1->text().isEmpty());
        QCOMPARE(f.EPW1->echoMode(), QLineEdit::Password);
        f.EName->setText(QStringLiteral("Kita Sonnenschein e.V."));
        f.EPLZ->setText(QStringLiteral("01067"));
        f.EOrt->setText(QStringLiteral("Dresden"));
        f.EIban->setText(QStringLiteral("DE02120300000000202051"));
        // OKBtClick runs the validation and the save directly. The two checks below show that a
        // valid input produces no message and closes the window.
        f.OKBtClick();
        QVERIFY(u->ui.meldungen().isEmpty());
        QVERIFY(f.geschlossen());

        TAnwRec erwartet = TAnwRec::leer();
        // The saved record carries main data version 1 even though no field sets it.
        erwartet.DatenVersionHaupt = 1;
        erwartet.Name = QStringLiteral("Kita Sonnenschein e.V.");
        // A postcode typed as "01067" is stored as 101067. The leading 1 keeps the leading zero,
        // which an integer would otherwise lose. Adr_PLZ_Text reverses this.
        erwartet.PLZ = 101067;
        erwartet.Ort = QStringLiteral("Dresden");
        erwartet.Iban = QStringLiteral("DE02120300000000202051");
        QCOMPARE(Datei_lesen("anw.dat"), als_bytes(erwartet));
        // The global Anwender must hold exactly what was written to disk, and the file must be
        // closed again after saving.
        QCOMPARE(als_bytes(Anwender), als_bytes(erwartet));
        QVERIFY(!Anw_Datei.offen());
    }

    // Each row describes one attempt to save passwords. An empty expected message means the save
    // must succeed. The confirmation list must contain one answer for each non-empty password,
    // admin first.
    void passwoerter_data()
    {
        QTest::addColumn<QString>("admin");
        QTest::addColumn<QString>("user");
        // Antworten der Bestätigungsfragen in ihrer Reihenfolge; "<abbruch>" = Abbrechen
        QTest::addColumn<QStringList>("bestaetigungen");
        QTest::addColumn<QString>("meldung");

        QTest::newRow("nur Admin") << "geheim" << "" << QStringList{"geheim"} << "";
        QTest::newRow("beide verschieden") << "chefin" << "buero" << QStringList{"chefin", "buero"} << "";
        QTest::newRow("nur User") << "" << "buero" << QStringList{"buero"} << "";
        // With no password typed there is nothing to confirm, so no input prompt may appear.
        QTest::newRow("keine") << "" << "" << QStringList{} << "";
        // A confirmation that differs by a single letter ("chefinn") is rejected.
        QTest::newRow("Admin falsch bestätigt") << "chefin" << "" << QStringList{"chefinn"} << Ungleich;
        QTest::newRow("Admin abgebrochen") << "chefin" << "" << QStringList{"<abbruch>"} << Ungleich;
        // The comparison is case-sensitive: "Buero" does not confirm "buero".
        QTest::newRow("User falsch bestätigt") << "chefin" << "buero" << QStringList{"chefin", "Buero"} << Ungleich;
        // Both passwords are confirmed first, and only then is the equality rejected. That is why
        // two answers are queued.
        QTest::newRow("beide gleich") << "gleich" << "gleich" << QStringList{"gleich", "gleich"} << Gleich;
    }
    void passwoerter()
    {
        QFETCH(QString, admin);
        QFETCH(QString, user);
        QFETCH(QStringList, bestaetigungen);
        QFETCH(QString, meldung);
        // A snapshot of the file before the attempt. On every failure the file must stay byte for
        // byte the same.
        const QByteArray vorher = Datei_lesen("anw.dat");
        TAnwenderdatenF f;
        f.aktivieren();
        f.EPW1->setText(admin);
        f.EPW2->setText(user);
        for (const QString& b : bestaetigungen)
            u->ui.eingaben.enqueue(b == "<abbruch>" ? std::nullopt : std::optional<QString>(b));
        f.OKBtClick();
        // An empty queue together with the prompt count below proves that the window asked exactly
        // once per queued answer, no more and no less.
        QVERIFY(u->ui.eingaben.isEmpty());
        const QStringList titel = u->ui.texte(Ereignis::Eingabe);
        QCOMPARE(titel.size(), bestaetigungen.size());
        if (meldung.isEmpty()) {
            QVERIFY2(u->ui.meldungen().isEmpty(), qPrintable(u->ui.meldungen().join('|')));
            QVERIFY(f.geschlossen());
            const TAnwRec r = satz_aus_datei();
            // For an empty input, Passwort_pruefen must also succeed against an unset field, so
            // the rows with only one password check both fields the same way.
            QVERIFY(Passwort_pruefen(r.AdminPasswort, admin));
            QVERIFY(Passwort_pruefen(r.UserPasswort, user));
            // nie im Klartext in der Datei
            if (!admin.isEmpty())
                QVERIFY(!Datei_lesen("anw.dat").contains(admin.toUtf8()));
            if (!user.isEmpty())
                QVERIFY(!Datei_lesen("anw.dat").contains(user.toUtf8()));
        } else {
            // Exactly one message, the expected one, and the window stays open so the user can
            // correct the input.
            QCOMPARE(u->ui.meldungen(), QStringList{meldung});
            QVERIFY(!f.geschlossen());
            QCOMPARE(Datei_lesen("anw.dat"), vorher);
            // Anwender hält weiter den gelesenen (frischen) Satz
            TAnwRec frisch = TAnwRec::leer();
            // This record differs from the empty record set in init only by the version. Equality
            // therefore shows that Anwender holds the record read by aktivieren and that the
            // failed save did not change it.
            frisch.DatenVersionHaupt = 1;
            QCOMPARE(als_bytes(Anwender), als_bytes(frisch));
        }
    }

    void langesPasswort_giltGanz()
    {
        // Using 25 characters makes sure that no length limit of the stored password cuts off the
        // end.
        const QString lang = QStringLiteral("abcdefghijklmnopqrstuvwxy"); // 25 Zeichen
        TAnwenderdatenF f;
        f.aktivieren();
        f.EPW1->setText(lang);
        u->ui.eingaben.enqueue(lang);
        f.OKBtClick();
        QVERIFY(f.geschlossen());
        const TAnwRec r = satz_aus_datei();
        // The full 25-character string must verify against the stored value.
        QVERIFY(Passwort_pruefen(r.AdminPasswort, lang));
        // der Anfang allein öffnet nichts: beim Anmelden zählt jedes getippte Zeichen
        QVERIFY(!Passwort_pruefen(r.AdminPasswort, lang.left(20)));
    }

    void gespeichertesPasswort_bleibtOhneFrage_undLaesstSichEntfernen()
    {
        // The record is built with Passwort_setzen and written straight to disk, so the window
        // starts with two stored passwords.
        TAnwRec r = TAnwRec::leer();
        r.DatenVersionHaupt = 1;
        Passwort_setzen(r.AdminPasswort, QStringLiteral("chefin"));
        Passwort_setzen(r.UserPasswort, QStringLiteral("buero"));
        Datei_schreiben("anw.dat", als_bytes(r));
        {
            TAnwenderdatenF f;
            f.aktivieren();
            QVERIFY(f.EPW1->text().isEmpty()); // nie zurückgelesen
            // The placeholder tells the user that an empty field keeps the stored password.
            QCOMPARE(f.EPW1->placeholderText(), QStringLiteral("unverändert"));
            // The remove checkbox is enabled only when a password is stored. Compare the test
            // where no user password exists.
            QVERIFY(f.ChPW1Entfernen->isEnabled());
            f.EName->setText(QStringLiteral("Kita"));
            f.OKBtClick(); // keine Bestätigungsfrage
            QVERIFY(f.geschlossen());
            // No events at all: no input prompt and no message, because an empty password field
            // means "keep".
            QVERIFY(u->ui.ereignisse.isEmpty());
            const TAnwRec n = satz_aus_datei();
            // Byte equality shows that the stored value is kept as it is, not computed again.
            QCOMPARE(n.AdminPasswort.bytes(), r.AdminPasswort.bytes());
            QCOMPARE(n.UserPasswort.bytes(), r.UserPasswort.bytes());
            QCOMPARE(n.Name.text(), QStringLiteral("Kita"));
        }
        {
            // User-Passwort auf das bestehende Admin-Passwort setzen: abgelehnt
            TAnwenderdatenF f;
            f.aktivieren();
            // Only the user password is typed. The conflict is found by comparing with the stored
            // admin password.
            f.EPW2->setText(QStringLiteral("chefin"));
            u->ui.eingaben.enqueue(QStringLiteral("chefin"));
            f.OKBtClick();
            QCOMPARE(u->ui.meldungen(), QStringList{Gleich});
            // reject closes the window without saving. leeren drops the recorded events, so the
            // next block only sees its own events.
            f.reject();
            u->ui.leeren();
        }
        {
            // Der Haken entfernt das User-Passwort ohne Frage
            TAnwenderdatenF f;
            f.aktivieren();
            f.ChPW2Entfernen->setChecked(true);
            f.OKBtClick();
            QVERIFY(f.geschlossen());
            QVERIFY(u->ui.ereignisse.isEmpty());
            const TAnwRec n = satz_aus_datei();
            QCOMPARE(n.UserPasswort.gueltige_laenge(), 0);
            // Removing the user password leaves the admin password untouched.
            QCOMPARE(n.AdminPasswort.bytes(), r.AdminPasswort.bytes());
        }
    }

    void entfernenUndNeuesPasswort_schliessenSichAus()
    {
        TAnwRec r = TAnwRec::leer();
        r.DatenVersionHaupt = 1;
        Passwort_setzen(r.AdminPasswort, QStringLiteral("chefin"));
        Datei_schreiben("anw.dat", als_bytes(r));
        TAnwenderdatenF f;
        f.aktivieren();
        // The next step ticks the remove box and then types: typing must untick the box.
        QVERIFY(!f.ChPW2Entfernen->isEnabled()); // kein User-Passwort, nichts zu entfernen
        QCOMPARE(f.EPW2->placeholderText(), QStringLiteral("kein Passwort"));
        f.ChPW1Entfernen->setChecked(true);
        // keyClicks sends real key events. A plain setText might not reach the reaction to typing
        // that this check relies on.
        QTest::keyClicks(f.EPW1, QStringLiteral("neu"));
        QVERIFY(!f.ChPW1Entfernen->isChecked());
        // The reverse also holds: ticking the box clears the typed text, so removing a password
        // and setting a new one can never be sent together.
        f.ChPW1Entfernen->setChecked(true);
        QVERIFY(f.EPW1->text().isEmpty());
        f.OKBtClick();
        QVERIFY(f.geschlossen());
        // A valid length of 0 means the admin password was removed on save.
        QCOMPARE(satz_aus_datei().AdminPasswort.gueltige_laenge(), 0);
    }

    void altesKlartextPasswort_wirdZumHash()
    {
        TAnwRec r = TAnwRec::leer();
        r.DatenVersionHaupt = 1;
        // The text is assigned directly instead of through Passwort_setzen, so the field holds the
        // password itself. Passwort_ist_Hash must therefore be false before the save.
        r.AdminPasswort = QStringLiteral("alt");
        Datei_schreiben("anw.dat", als_bytes(r));
        TAnwenderdatenF f;
        f.aktivieren();
        QVERIFY(f.EPW1->text().isEmpty()); // nie im Klartext gezeigt
        // Saving without typing anything is enough to store the old value as a hash.
        f.OKBtClick();
        QVERIFY(f.geschlossen());
        const TAnwRec n = satz_aus_datei();
        QVERIFY(Passwort_ist_Hash(n.AdminPasswort));
        QVERIFY(Passwort_pruefen(n.AdminPasswort, QStringLiteral("alt")));
        // The raw bytes of "alt" must no longer appear anywhere in the file.
        QVERIFY(!Datei_lesen("anw.dat").contains("alt"));
    }

    void falschePostleitzahl_schreibtNichts()
    {
        const QByteArray vorher = Datei_lesen("anw.dat");
        TAnwenderdatenF f;
        f.aktivieren();
        f.EName->setText(QStringLiteral("Kita"));
        // A one-digit postcode fails validation.
        f.EPLZ->setText(QStringLiteral("7"));
        f.OKBtClick();
        QCOMPARE(u->ui.meldungen().size(), 1);
        QVERIFY(!f.geschlossen());
        QCOMPARE(Datei_lesen("anw.dat"), vorher);
        // Anwender is updated only after validation passes, so the name typed into the form must
        // not show up in the global.
        QCOMPARE(Anwender.Name.text(), QString());
    }

    void fehlendeDatei_fensterBleibtLeer_undSpeichertNicht()
    {
        // Without anw.dat, aktivieren reports one message and disables OK.
        QVERIFY(QFile::remove("anw.dat"));
        TAnwenderdatenF f;
        f.aktivieren();
        QCOMPARE(u->ui.meldungen().size(), 1);
        QVERIFY(!f.OKBt->isEnabled());
        f.EName->setText(QStringLiteral("Kita"));
        // OKBtClick is called directly, bypassing the disabled button. It still must not create
        // anw.dat.
        f.OKBtClick();
        QVERIFY(!QFileInfo::exists("anw.dat"));
        f.reject();
    }
};

// QTEST_MAIN creates the application object and runs every private slot. The moc include is needed
// because the class with Q_OBJECT is defined in this .cpp file.
QTEST_MAIN(AnwenderTest)
#include "anwender_test.moc"
