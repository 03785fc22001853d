// Programmstart: Einzelinstanz, Anlegen der Dateien, Versionsprüfung, mh.ini, Anmeldung.
#include "platform/einzelinstanz.h"
#include "shell/kinderfenster.h"
#include "shell/start.h"
#include "storage/katalog.h"
#include "storage/passwort.h"
#include "storage/saetze.h"
#include "testpfade.h"
#include "testumgebung.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <algorithm>
#include <QPushButton>
#include <QTest>

namespace {
// Data files the start must create. The fresh-folder test expects each one to exist with size 0,
// and the read-only-folder test expects one creation error per entry, in this order.
const QStringList Datendateien{"anw.dat", "gru.dat", "mit.dat", "kon.dat", "lst.dat",
                               "auf.dat", "vor.dat", "vor2.dat", "kal.dat"};
// Text lists that a start in an empty folder also creates as empty files; they are checked
// alongside the data files.
const QStringList Textlisten{"risiken.txt", "krankheiten.txt", "essen.txt", "ausfluege.txt"};

// Writes anw.dat as the raw bytes of a single TAnwRec. With als_hash the passwords go through
// Passwort_setzen; without it they are stored as given. This lets every login row run against both
// stored forms.
void anwender_schreiben(const QString& admin, const QString& user, bool als_hash)
{
    TAnwRec r = TAnwRec::leer();
    // Main data version 1 matches the "Datenversion 1.0" that the version messages compare
    // against, so the record passes with program file 1.0.0.0.
    r.DatenVersionHaupt = 1;
    if (als_hash) {
        Passwort_setzen(r.AdminPasswort, admin);
        Passwort_setzen(r.UserPasswort, user);
    } else {
        r.AdminPasswort = admin;
        r.UserPasswort = user;
    }
    // Writing sizeof r bytes makes the file exactly one record long. kurzeAnwDat_giltAlsLeer
    // checks a shorter file separately.
    Datei_schreiben("anw.dat", QByteArray(reinterpret_cast<const char*>(&r), sizeof r));
}
} // namespace

// Each test prepares files in the current folder, runs TKinderF's start steps and reads what u->ui
// recorded: messages, inputs, warnings, sounds and whether and how the program ended.
class StartTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;

    // Startet das Hauptfenster mit der Anmelde-Eingabe (nullopt = Abbrechen)
    void starten(TKinderF& f, std::optional<QString> eingabe = QString())
    {
        // The answer must be queued before activation, because the login prompt takes the next
        // queued input. nullopt plays Cancel; the default empty QString is an empty entry.
        u->ui.eingaben.enqueue(eingabe);
        f.FormActivate();
    }

private Q_SLOTS:
    // Runs once for the whole test run; init and cleanup below run around every single test.
    void initTestCase() { Testprogramm_einrichten(); }
    void init()
    {
        // A fresh Testumgebung per test, so messages and events from one test never count in the
        // next.
        u = std::make_unique<Testumgebung>();
        // Das Logo liegt neben dem Programm; ohne es käme ein Hinweis (eigener Test im Hauptfenster)
        QVERIFY(QFile::copy(MH_QUELLORDNER "/data/mh_logo.jpg", "mh_logo.jpg"));
    }
    // Dropped before the next init builds a new one.
    void cleanup() { u.reset(); }

    void frischerOrdner_legtAllesAn_AdminMitLeererEingabe()
    {
        Programmdatei_anlegen("1.0.0.0");
        TKinderF f;
        starten(f);
        QVERIFY(f.gestartet());
        QVERIFY(!u->ui.beendet);
        QVERIFY(AdminModus);
        QCOMPARE(f.windowTitle(), QStringLiteral("Mondhaus 1.0.0.0"));
        for (const QString& n : Datendateien + Textlisten) {
            QVERIFY2(QFileInfo(n).isFile(), qPrintable(n));
            QCOMPARE(QFileInfo(n).size(), 0);
        }
        QVERIFY(QFileInfo("texte").isDir());
        QCOMPARE(u->ui.texte(Ereignis::Eingabe), QStringList{"Login|Admin-Passwort oder User-Passwort"});
        QVERIFY(u->ui.meldungen().isEmpty());
        // Missing mh.ini leaves the printer name empty, unlike an unreadable mh.ini, which falls
        // back to a fixed name.
        QCOMPARE(DruckerName, QString()); // kein mh.ini: leerer Druckername
        QCOMPARE(Anwender.DatenVersionHaupt, 1);
        // zweites Aktivieren wiederholt nichts
        f.FormActivate();
        // The input count staying at 1 shows the second activation neither prompts again nor
        // repeats the start.
        QCOMPARE(u->ui.anzahl(Ereignis::Eingabe), 1);
    }

    void version_data()
    {
        QTest::addColumn<QString>("version"); // leer = keine Programmdatei
        QTest::addColumn<QString>("meldung"); // leer = angenommen
        // Shared tail of every refusal; "\r" separates lines inside a message.
        const QString ende = QStringLiteral(" überein. Abbruch.\rWenden Sie sich an den Softwareanbieter!");
        QTest::newRow("keine Programmdatei") << "" << "Programmversion 0.0 stimmt nicht mit Datenversion 1.0" + ende;
        QTest::newRow("1.1.0.0") << "1.1.0.0" << "Programmversion 1.1 stimmt nicht mit Datenversion 1.0" + ende;
        QTest::newRow("2.0.0.0") << "2.0.0.0" << "Programmversion 2.0 stimmt nicht mit Datenversion 1.0" + ende;
        QTest::newRow("1.0.9.9") << "1.0.9.9" << "";
        QTest::newRow("1.0.2.5") << "1.0.2.5" << "";
    }
    void version()
    {
        QFETCH(QString, version);
        QFETCH(QString, meldung);
        if (!version.isEmpty())
            Programmdatei_anlegen(version);
        TKinderF f;
        if (meldung.isEmpty()) {
            starten(f);
            QVERIFY(f.gestartet());
            QVERIFY(u->ui.meldungen().isEmpty());
        } else {
            // No input is queued here, because a refused version ends before the login prompt; the
            // Eingabe count of 0 below confirms it.
            f.FormActivate();
            QVERIFY(u->ui.beendet);
            // The program ends with code 0 even when the version is refused.
            QCOMPARE(u->ui.beendet_code, 0);
            // Die Versionsmeldung wie vorgegeben; ohne Programmdatei folgt ein Hinweis zum Start
            const QStringList m = u->ui.meldungen();
            QCOMPARE(m.value(0), meldung);
            // Only without a program file does a second message follow, which is also recorded as
            // an Info event.
            QCOMPARE(m.size(), version.isEmpty() ? 2 : 1);
            if (version.isEmpty()) {
                QVERIFY(m[1].startsWith(QStringLiteral("Mondhaus muss in seinem Arbeitsordner gestartet werden.")));
                QCOMPARE(u->ui.texte(Ereignis::Info), QStringList{m[1]});
            }
            QCOMPARE(u->ui.anzahl(Ereignis::Eingabe), 0); // keine Anmeldung mehr
            // kal.dat exists but "texte" does not, so data files are created before the version
            // check and the texte folder after it.
            QVERIFY(QFileInfo::exists("kal.dat"));       // Dateien sind schon angelegt
            QVERIFY(!QFileInfo::exists("texte"));
        }
        QCOMPARE(f.windowTitle(), "Mondhaus " + (version.isEmpty() ? QStringLiteral("0.0.0.0") : version));
    }

    // -1 marks a part that is missing or not a number. "10" has no dot, giving -1 and -1. "1.0"
    // gives 1 and -1, so the minor part needs a following dot. ".0.0.0" gives -1 for the empty
    // major part but still 0 for the minor.
    void versionZerlegen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("haupt");
        QTest::addColumn<int>("neben");
        QTest::newRow("normal") << "1.0.2.5" << 1 << 0;
        QTest::newRow("ohne Punkt") << "10" << -1 << -1;
        QTest::newRow("ein Punkt") << "1.0" << 1 << -1;
        QTest::newRow("keine Zahl") << "a.b.c.d" << -1 << -1;
        QTest::newRow("leer vorn") << ".0.0.0" << -1 << 0;
    }
    void versionZerlegen()
    {
        QFETCH(QString, text);
        // Preset to 99 so the test proves that Version_zerlegen writes both outputs, including -1
        // on failure.
        int h = 99, n = 99;
        Version_zerlegen(text, h, n);
        QTEST(h, "haupt");
        QTEST(n, "neben");
    }

    // Drucker in [Allgemein] becomes DruckerName. Only the exact value "ja" for PDFCreator
    // replaces it with "PDFCreator"; "Ja" leaves the Drucker value. Without a Drucker key the name
    // stays empty.
    void mhIni_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("drucker");
        QTest::newRow("Drucker") << QByteArray("[Allgemein]\nDrucker=Büro HP\n") << "Büro HP";
        QTest::newRow("PDFCreator ja") << QByteArray("[Allgemein]\nDrucker=Büro HP\nPDFCreator=ja\n") << "PDFCreator";
        QTest::newRow("PDFCreator Ja") << QByteArray("[Allgemein]\nDrucker=Büro HP\nPDFCreator=Ja\n") << "Büro HP";
        QTest::newRow("ohne Drucker") << QByteArray("[Allgemein]\nDir=x\n") << "";
    }
    void mhIni()
    {
        QFETCH(QByteArray, ini);
        // A valid program file is needed so the start gets past the version check to reading
        // mh.ini.
        Programmdatei_anlegen("1.0.0.0");
        Datei_schreiben("mh.ini", ini);
        TKinderF f;
        starten(f);
        QVERIFY(f.gestartet());
        QTEST(DruckerName, "drucker");
    }

    // A folder named mh.ini cannot be opened as a file. The start reports two messages and
    // continues with a fallback printer name.
    void mhIni_unlesbar_StartGehtWeiter()
    {
        Programmdatei_anlegen("1.0.0.0");
        QVERIFY(QDir().mkdir("mh.ini"));
        TKinderF f;
        starten(f);
        QVERIFY(f.gestartet());
        QCOMPARE(u->ui.meldungen(),
                 (QStringList{"Fehler beim Öffnen von " + QDir::toNativeSeparators(QDir::currentPath() + "/") + "mh.ini",
                              "mh.ini Lesefehler oder nicht gefunden!"}));
        QCOMPARE(DruckerName, QStringLiteral("Microsoft Print to PDF"));
    }

    // The seven rows in the loop run for plain and hashed storage. With only an admin password, an
    // empty entry or Cancel gives user mode, while a wrong case aborts. Once a user password is
    // set, Cancel aborts. The last four rows set Generalschluessel in mh.ini: its value is
    // accepted, the usual key then fails, and an empty value disables the key so that even an
    // empty entry fails.
    void anmeldung_data()
    {
        QTest::addColumn<QString>("admin");
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("hash");
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<std::optional<QString>>("eingabe");
        QTest::addColumn<int>("ergebnis"); // 1 Admin, 0 User, -1 Abbruch
        // An empty array means the test writes no mh.ini at all.
        const QByteArray ohne;
        for (bool hash : {false, true}) {
            const char* art = hash ? "Hash" : "Klartext";
            QTest::addRow("%s: Admin-Passwort", art) << "Geheim1" << "" << hash << ohne << std::optional<QString>("Geheim1") << 1;
            QTest::addRow("%s: Generalschlüssel", art) << "Geheim1" << "" << hash << ohne << std::optional<QString>("-7086") << 1;
            QTest::addRow("%s: leer = User", art) << "Geheim1" << "" << hash << ohne << std::optional<QString>("") << 0;
            QTest::addRow("%s: Abbrechen = User", art) << "Geheim1" << "" << hash << ohne << std::optional<QString>() << 0;
            QTest::addRow("%s: falsch", art) << "Geheim1" << "" << hash << ohne << std::optional<QString>("geheim1") << -1;
            QTest::addRow("%s: User-Passwort", art) << "Geheim1" << "kita" << hash << ohne << std::optional<QString>("kita") << 0;
            QTest::addRow("%s: beide gesetzt, Abbrechen", art) << "Geheim1" << "kita" << hash << ohne << std::optional<QString>() << -1;
        }
        QTest::newRow("eigener Generalschlüssel") << "a" << "b" << true << QByteArray("[Allgemein]\nGeneralschluessel=Mond#9\n")
                                                  << std::optional<QString>("Mond#9") << 1;
        QTest::newRow("alter Schlüssel ersetzt") << "a" << "b" << true << QByteArray("[Allgemein]\nGeneralschluessel=Mond#9\n")
                                                 << std::optional<QString>("-7086") << -1;
        QTest::newRow("Generalschlüssel abgeschaltet") << "a" << "b" << true << QByteArray("[Allgemein]\nGeneralschluessel=\n")
                                                       << std::optional<QString>("-7086") << -1;
        QTest::newRow("abgeschaltet, leer bleibt falsch") << "a" << "b" << true << QByteArray("[Allgemein]\nGeneralschluessel=\n")
                                                          << std::optional<QString>("") << -1;
    }
    void anmeldung()
    {
        QFETCH(QString, admin);
        QFETCH(QString, user);
        QFETCH(bool, hash);
        QFETCH(QByteArray, ini);
        QFETCH(std::optional<QString>, eingabe);
        QFETCH(int, ergebnis);
        Programmdatei_anlegen("1.0.0.0");
        // anw.dat must be in place before the start, because the login checks against the
        // passwords stored there.
        anwender_schreiben(admin, user, hash);
        if (!ini.isEmpty())
            Datei_schreiben("mh.ini", ini);
        TKinderF f;
        starten(f, eingabe);
        // Das Passwort erscheint beim Tippen nicht im Klartext
        const auto eingaben = std::count_if(u->ui.ereignisse.cbegin(), u->ui.ereignisse.cend(),
                                            [](const Ereignis& e) { return e.art == Ereignis::Eingabe; });
        // Exactly one prompt per start, whatever was entered.
        QCOMPARE(eingaben, 1);
        // Every prompt must hide what is typed.
        for (const Ereignis& e : std::as_const(u->ui.ereignisse))
            if (e.art == Ereignis::Eingabe)
                QVERIFY2(e.verdeckt, qPrintable(e.text));
        if (ergebnis < 0) {
            QVERIFY(u->ui.beendet);
            // A failed login ends with this single message and leaves the window not started.
            QCOMPARE(u->ui.meldungen(), QStringList{"Falsches Passwort! Abbruch."});
            QVERIFY(!f.gestartet());
        } else {
            QVERIFY(!u->ui.beendet);
            QVERIFY(f.gestartet());
            QCOMPARE(AdminModus, ergebnis == 1);
        }
    }

    // The stored hash must not contain the plain password, must verify the right one and reject
    // another. Two hashes of the same password must also differ in their bytes.
    void passwortHash_stehtNichtImKlartext()
    {
        TAnwRec r = TAnwRec::leer();
        Passwort_setzen(r.AdminPasswort, "Geheim1");
        QVERIFY(Passwort_ist_Hash(r.AdminPasswort));
        QVERIFY(!r.AdminPasswort.bytes().contains("Geheim1"));
        QVERIFY(Passwort_pruefen(r.AdminPasswort, "Geheim1"));
        QVERIFY(!Passwort_pruefen(r.AdminPasswort, "Geheim2"));
        TAnwRec s = TAnwRec::leer();
        Passwort_setzen(s.AdminPasswort, "Geheim1");
        QVERIFY(r.AdminPasswort.bytes() != s.AdminPasswort.bytes()); // eigenes Salz
    }

    // A 100-byte anw.dat of 0xff bytes is treated as too short, hence as empty. The start grants
    // admin as it would with no passwords and leaves the file at 100 bytes.
    void kurzeAnwDat_giltAlsLeer()
    {
        Programmdatei_anlegen("1.0.0.0");
        Datei_schreiben("anw.dat", QByteArray(100, '\xff'));
        TKinderF f;
        starten(f);
        QVERIFY(f.gestartet());
        QVERIFY(AdminModus);
        QCOMPARE(QFileInfo("anw.dat").size(), 100); // unverändert
    }

    // A folder named kon.dat makes the contact file unopenable. The start ends at that one
    // message, before any login prompt.
    void dateipruefung_erstesFehlendesEndet()
    {
        Programmdatei_anlegen("1.0.0.0");
        QVERIFY(QDir().mkdir("kon.dat")); // lässt sich nicht als Datei öffnen
        TKinderF f;
        f.FormActivate();
        QVERIFY(u->ui.beendet);
        QCOMPARE(u->ui.meldungen(), QStringList{"Kontakt-Datei: Fehler beim Öffnen"});
        QCOMPARE(u->ui.anzahl(Ereignis::Eingabe), 0);
    }

    // A helper process keeps auf.dat open, so the start must end with the lock message for that
    // file.
    void satzdateiVonAnderemGeoeffnet_endet()
    {
        Programmdatei_anlegen("1.0.0.0");
        Datei_schreiben("auf.dat", {});
        QProcess halter;
        halter.start(MH_SPERRHALTER, {"datei", QDir::current().absoluteFilePath("auf.dat")});
        QVERIFY(halter.waitForStarted());
        // Waits up to 10 s for the helper's first output, so FormActivate runs only once the file
        // is actually held.
        QVERIFY(halter.waitForReadyRead(10000));
        TKinderF f;
        f.FormActivate();
        QVERIFY(u->ui.beendet);
        QCOMPARE(u->ui.meldungen(),
                 QStringList{"auf.dat: Auftrag-Datei auf.dat\rGesperrt: bereits geöffnet, in Netz-Bearbeitung oder schreibgeschützt\r"});
        // Closing the helper's input lets it release the file and exit.
        halter.closeWriteChannel();
        QVERIFY(halter.waitForFinished(10000));
    }

    // In a read-only folder, every data file fails to be created in list order. The main window's
    // group and calendar lists then fail to open, and anw.dat is reported missing.
    void schreibgeschuetzterOrdner_meldetUndEndet()
    {
        Programmdatei_anlegen("1.0.0.0");
        if (!Ordner_schreibschutz(u->ordner(), true))
            QSKIP("Ordner lässt sich hier nicht schützen");
        TKinderF f;
        f.FormActivate();
        // Protection is lifted right away, before any check can return early, so a failing check
        // cannot leave the folder read-only.
        Ordner_schreibschutz(u->ordner(), false);
        QStringList erwartet;
        for (const QString& n : Datendateien)
            erwartet << n + " Fehler beim Anlegen!";
        erwartet << "Gruppen-Datei: Fehler beim Öffnen"; // Gruppenauswahl des Hauptfensters
        erwartet << "Kalender-Datei: Fehler beim Öffnen"; // Kalenderliste des Hauptfensters
        erwartet << "anw.dat: Anwender-Datei anw.dat\rDatei nicht gefunden!\r";
        QVERIFY2(u->ui.meldungen() == erwartet, qPrintable(u->ui.meldungen().join(QLatin1Char('|'))));
        QVERIFY(u->ui.beendet);
        // Nothing new was created; only the program file and the logo remain.
        QCOMPARE(QDir().entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 2); // nur Programm und Logo
    }

    // A separate process holds the single-instance lock, so FormCreate here must end with the
    // warning and one sound. After that process exits, a new window starts without any message.
    void zweiteInstanz_alsZweiterProzess()
    {
        // Eigener Laufzeitordner, damit ein echtes laufendes Mondhaus nicht stört
        QTemporaryDir laufzeit;
        // Owner-only rights, as an XDG runtime directory is expected to have.
        QFile::setPermissions(laufzeit.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray alt = qgetenv("XDG_RUNTIME_DIR");
        // Set before the helper starts, so both processes use the same lock location;
        // systemEnvironment below already includes this change.
        qputenv("XDG_RUNTIME_DIR", laufzeit.path().toLocal8Bit());
        QProcess erster;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        erster.setProcessEnvironment(env);
        erster.start(MH_SPERRHALTER, {"instanz", "mh.exe.lock"});
        QVERIFY(erster.waitForStarted());
        QVERIFY(erster.waitForReadyRead(10000));
        // The helper prints "bereit" once it holds the lock, so FormCreate runs only after that.
        QCOMPARE(erster.readLine().trimmed(), QByteArray("bereit"));

        TKinderF f;
        f.FormCreate();
        QVERIFY(u->ui.beendet);
        QCOMPARE(u->ui.beendet_code, 0);
        QCOMPARE(u->ui.texte(Ereignis::Warnung),
                 QStringList{"Mondhaus wurde schon gestartet. Kann nur 1x auf demselben PC aufgerufen werden. Abbruch."});
        QCOMPARE(u->ui.anzahl(Ereignis::Ton), 1);

        // Nach dem Ende des ersten ist der Weg frei, ohne Meldung
        erster.closeWriteChannel();
        QVERIFY(erster.waitForFinished(10000));
        // Clears the first attempt's events so the checks below see only the second start.
        u->ui.leeren();
        TKinderF g;
        g.FormCreate();
        QVERIFY(!u->ui.beendet);
        QVERIFY(u->ui.meldungen().isEmpty());
        // Releases the lock taken by g, then restores the environment, so later tests are
        // unaffected.
        Einzelinstanz_freigeben();
        qputenv("XDG_RUNTIME_DIR", alt);
    }

    // With StartBeimZeigen false, show() does not run the start steps. Both Escape and the EndeBt
    // button must hide the window.
    void escapeUndSchliessen_beendenDasFenster()
    {
        TKinderF f;
        f.StartBeimZeigen = false;
        auto* ende = f.findChild<QPushButton*>("EndeBt");
        QVERIFY(ende);
        QCOMPARE(ende->text(), QStringLiteral("&Schließen"));
        QVERIFY(f.findChild<QLineEdit*>("AnwName"));
        f.show();
        QVERIFY(f.isVisible());
        QTest::keyClick(&f, Qt::Key_Escape);
        QVERIFY(!f.isVisible());
        f.show();
        ende->click();
        QVERIFY(!f.isVisible());
    }
};

// QTEST_MAIN builds the application object that the widgets need and runs every private slot as a
// test.
QTEST_MAIN(StartTest)
#include "start_test.moc"
