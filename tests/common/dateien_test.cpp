// Datei-Prozeduren auf echten Ordnern: kopieren, löschen, anlegen, entfernen, Zeit und Version.
#include "common/dateien.h"
#include "common/meldungen.h"
#include "gesperrter_ordner.h"
#include "testumgebung.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Creates missing parent folders first, so nested names such as sub/d.def or zu/x.txt can be
// written in one call.
void datei(const QString& name, const QByteArray& inhalt = "inhalt")
{
    QDir().mkpath(QFileInfo(name).path());
    Datei_schreiben(name, inhalt);
}

void schreibschutz(const QString& name, bool an)
{
    // Read-only is set with mode 0444 and undone with 0644. A failing QVERIFY only returns from
    // this helper, so the failure is logged while the calling test goes on.
    QVERIFY(::chmod(QFile::encodeName(name).constData(), an ? 0444 : 0644) == 0);
}

bool beschreibbar(const QString& name)
{
    struct stat st;
    // True only if stat succeeds and the owner write bit is set; a missing file counts as not
    // writable.
    return ::stat(QFile::encodeName(name).constData(), &st) == 0 && (st.st_mode & S_IWUSR);
}

// Alle Namen im Ordner (auch versteckte), sortiert
QStringList inhalt(const QString& ordner = QStringLiteral("."))
{
    // System is included so that symbolic links without a target are listed as well.
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A single name component of 300 characters is longer than common file systems allow, so calls on
// it fail because of the name alone, not because the file is missing.
const QString zu_lang = QString(300, QLatin1Char('x'));
} // namespace

// init builds a new Testumgebung per case; its ui records sounds, questions, warnings and errors
// in ereignisse and hands out the answers queued in antworten.
class DateienTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;

private Q_SLOTS:
    void initTestCase() { Testprogramm_einrichten(); }
    void init() { u = std::make_unique<Testumgebung>(); }
    // cleanup does not check ereignisse; each case asserts the events it expects.
    void cleanup() { u.reset(); }

    void kopieren_data()
    {
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<bool>("ziel_vorher");
        QTest::newRow("neues Ziel") << "b.txt" << false;
        QTest::newRow("überschreiben") << "b.txt" << true;
        // A backslash in the target is taken as a folder separator; the test checks the same path
        // written with /.
        QTest::newRow("Unterordner mit \\") << "sub\\b.txt" << false;
        QTest::newRow("Unterordner mit /") << "sub/b.txt" << true;
    }
    void kopieren()
    {
        QFETCH(QString, ziel);
        QFETCH(bool, ziel_vorher);
        QDir().mkdir("sub");
        // größer als ein Kopierpuffer, mit allen Bytewerten
        QByteArray daten;
        // Stepping by 7 modulo 256 reaches every byte value, since 7 and 256 share no factor.
        for (int i = 0; i < 200000; ++i)
            daten += char(i * 7 % 256);
        datei("a.txt", daten);
        const QDateTime zeit(QDate(2023, 5, 17), QTime(8, 9, 10));
        {
            QFile f("a.txt");
            QVERIFY(f.open(QIODevice::ReadWrite));
            // The source gets a known modification time so that the target's time can be compared
            // with it.
            QVERIFY(f.setFileTime(zeit, QFileDevice::FileModificationTime));
        }
        const QString ziel_echt = QString(ziel).replace('\\', '/');
        if (ziel_vorher)
            datei(ziel_echt, "alter, längerer Inhalt des Ziels, der verschwinden muss");
        QVERIFY(A_Datei_kopieren("a.txt", ziel));
        QCOMPARE(Datei_lesen(ziel_echt), daten);
        QCOMPARE(Datei_lesen("a.txt"), daten);
        // wie beim Kopieren unter Windows: Änderungszeit der Quelle
        QCOMPARE(QFileInfo(ziel_echt).lastModified(), zeit);
        QVERIFY(u->ui.ereignisse.isEmpty());
        // keine Hilfsdatei bleibt zurück
        QCOMPARE(inhalt(QFileInfo(ziel_echt).path()).size(), ziel_echt.startsWith("sub") ? 1 : 3);
    }

    void kopieren_schreibgeschuetztes_ziel_data()
    {
        QTest::addColumn<bool>("antwort");
        QTest::newRow("Nein") << false;
        QTest::newRow("Ja") << true;
    }
    void kopieren_schreibgeschuetztes_ziel()
    {
        QFETCH(bool, antwort);
        datei("a.txt", "neu");
        datei("b.txt", "alt");
        schreibschutz("b.txt", true);
        // The queued answer goes to the read-only question: false is Nein, true is Ja.
        u->ui.antworten << antwort;
        QCOMPARE(A_Datei_kopieren("a.txt", "b.txt"), antwort);
        // Exactly a sound and then the question are expected. With Nein the copy returns false and
        // b.txt keeps its old text and read-only mode; with Ja it is overwritten and left
        // writable.
        QCOMPARE(u->ui.ereignisse.size(), 2);
        QCOMPARE(u->ui.ereignisse[0].art, Ereignis::Ton);
        QCOMPARE(u->ui.ereignisse[1].art, Ereignis::Abfrage);
        QCOMPARE(u->ui.ereignisse[1].text,
                 QStringLiteral("Datei b.txt ist schreibgeschützt.\rDennoch a.txt nach b.txt kopieren?"));
        QCOMPARE(Datei_lesen("b.txt"), antwort ? QByteArray("neu") : QByteArray("alt"));
        QCOMPARE(beschreibbar("b.txt"), antwort);
    }

    void kopieren_schreibgeschuetzte_quelle()
    {
        datei("a.txt", "geschützt");
        schreibschutz("a.txt", true);
        QVERIFY(A_Datei_kopieren("a.txt", "b.txt"));
        QVERIFY(u->ui.ereignisse.isEmpty());
        QCOMPARE(Datei_lesen("b.txt"), QByteArray("geschützt"));
        // der übernommene Schreibschutz wird aufgehoben, die Quelle behält ihren
        QVERIFY(beschreibbar("b.txt"));
        QVERIFY(!beschreibbar("a.txt"));
    }

    void kopieren_identisch_data()
    {
        QTest::addColumn<QString>("quelle");
        QTest::addColumn<QString>("ziel");
        QTest::newRow("gleicher Text") << "a.txt" << "a.txt";
        // Identity is judged on the file reached, not the text: ./sub/../a.txt is refused like
        // a.txt, and the message quotes the source as given.
        QTest::newRow("anderer Weg, gleiche Datei") << "a.txt" << "./sub/../a.txt";
        // Identical text is refused even when the file does not exist.
        QTest::newRow("gleicher Text, fehlt") << "fehlt.txt" << "fehlt.txt";
    }
    void kopieren_identisch()
    {
        QFETCH(QString, quelle);
        QFETCH(QString, ziel);
        QDir().mkdir("sub");
        datei("a.txt", "bleibt");
        QVERIFY(!A_Datei_kopieren(quelle, ziel));
        QCOMPARE(u->ui.texte(Ereignis::Fehler), QStringList{"A_Datei_kopieren: Identische Datei: " + quelle});
        QCOMPARE(Datei_lesen("a.txt"), QByteArray("bleibt"));
        // A refused copy creates and changes nothing.
        QCOMPARE(inhalt(), (QStringList{"a.txt", "sub"}));
    }

    void kopieren_fehler_data()
    {
        QTest::addColumn<QString>("quelle");
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<QString>("meldung");
        const QString kopieren = QStringLiteral("Fehler beim Kopieren:\r%1\r->\r%2\r");
        QTest::newRow("Quelle fehlt") << "fehlt.txt" << "b.txt"
                                      << kopieren.arg("fehlt.txt", "b.txt") + Dateifehler_Text(2);
        QTest::newRow("Zielordner fehlt") << "a.txt" << "nirgends\\b.txt"
                                          << kopieren.arg("a.txt", "nirgends/b.txt") + Dateifehler_Text(2);
        QTest::newRow("Ziel ist ein Ordner") << "a.txt" << "ordner"
                                             << kopieren.arg("a.txt", "ordner") + Dateifehler_Text(5);
        QTest::newRow("Quelle ist ein Ordner") << "ordner" << "b.txt"
                                               << kopieren.arg("ordner", "b.txt") + Dateifehler_Text(5);
        // An overlong target fails while it is being checked, with its own message and no copy
        // message around it.
        QTest::newRow("Zielname zu lang") << "a.txt" << zu_lang + "/b.txt"
                                          << "A_Datei_kopieren: Zugriffsfehler bei fileexists";
    }
    void kopieren_fehler()
    {
        QFETCH(QString, quelle);
        QFETCH(QString, ziel);
        QFETCH(QString, meldung);
        QDir().mkdir("ordner");
        datei("ordner/drin.txt", "drin");
        datei("a.txt", "quelle");
        QVERIFY(!A_Datei_kopieren(quelle, ziel));
        QCOMPARE(u->ui.texte(Ereignis::Fehler), QStringList{meldung});
        // nichts Halbes bleibt zurück
        QCOMPARE(inhalt(), (QStringList{"a.txt", "ordner"}));
        QCOMPARE(inhalt("ordner"), QStringList{"drin.txt"});
        // Each failure plays exactly one TonAusruf sound besides the error message.
        QCOMPARE(u->ui.anzahl(Ereignis::TonAusruf), 1);
    }

    void kopieren_in_gesperrten_ordner_data()
    {
        QTest::addColumn<bool>("ziel_vorher");
        QTest::newRow("neues Ziel") << false;
        QTest::newRow("schreibgeschütztes Ziel, Ja") << true;
    }
    void kopieren_in_gesperrten_ordner()
    {
        QFETCH(bool, ziel_vorher);
        datei("a.txt", "neu");
        datei("zu/da.txt", "da");
        if (ziel_vorher) {
            datei("zu/b.txt", "alt");
            schreibschutz("zu/b.txt", true);
            // The read-only question is answered Ja, so the failure comes from the locked folder,
            // not from a refusal.
            u->ui.antworten << true;
        }
        GesperrterOrdner gesperrt("zu");
        if (!gesperrt.wirksam())
            QSKIP("Ordner lässt sich hier nicht sperren");
        QVERIFY(!A_Datei_kopieren("a.txt", "zu\\b.txt"));
        // The lock is lifted before the checks so that the folder can be listed and read.
        gesperrt.aufheben();
        QCOMPARE(u->ui.texte(Ereignis::Fehler),
                 QStringList{"Fehler beim Kopieren:\ra.txt\r->\rzu/b.txt\r" + Dateifehler_Text(5)});
        // das alte Ziel bleibt unversehrt, keine Hilfsdatei bleibt liegen
        QCOMPARE(inhalt("zu"), ziel_vorher ? (QStringList{"b.txt", "da.txt"}) : QStringList{"da.txt"});
        if (ziel_vorher)
            QCOMPARE(Datei_lesen("zu/b.txt"), QByteArray("alt"));
    }

    void loeschen_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<bool>("ergebnis");
        QTest::addColumn<QString>("warnung");
        QTest::addColumn<QString>("fehler");
        QTest::addColumn<bool>("bleibt");
        // Columns: art says what is created at pfad, ergebnis is the return value, warnung and
        // fehler are the expected texts, and bleibt says whether pfad still exists afterwards.
        QTest::newRow("Datei") << "datei" << "x.txt" << true << "" << "" << false;
        QTest::newRow("Datei mit \\") << "datei" << "sub\\x.txt" << true << "" << "" << false;
        // Read-only files are removed without a question, and a missing file, even in a missing
        // folder, counts as success.
        QTest::newRow("schreibgeschützt ohne Frage") << "schreibgeschuetzt" << "x.txt" << true << "" << "" << false;
        QTest::newRow("fehlt") << "keine" << "x.txt" << true << "" << "" << false;
        QTest::newRow("Ordner darüber fehlt") << "keine" << "nirgends/x.txt" << true << "" << "" << false;
        // Names starting with a dot are treated as hidden and kept, with a warning and result
        // false.
        QTest::newRow("versteckt") << "datei" << ".x" << false << ".x ist versteckte Datei; wird daher nicht gelöscht!"
                                   << "" << true;
        QTest::newRow("versteckt im Unterordner") << "datei" << "sub\\.x" << false
                                                  << "sub/.x ist versteckte Datei; wird daher nicht gelöscht!" << ""
                                                  << true;
        QTest::newRow("Ordner") << "ordner" << "sub\\x" << false << "sub/x ist Verzeichnis; wird daher nicht gelöscht!"
                                << "" << true;
        // Ordner wird vor versteckt geprüft
        QTest::newRow("versteckter Ordner") << "ordner" << ".x" << false
                                            << ".x ist Verzeichnis; wird daher nicht gelöscht!" << "" << true;
        // A symbolic link is deleted like a file and counts as success.
        QTest::newRow("Verknüpfung") << "verknuepfung" << "x.txt" << true << "" << "" << false;
        // An overlong name makes the lookup fail; the call then returns false with an error
        // instead of a warning.
        QTest::newRow("Merkmale nicht lesbar") << "keine" << zu_lang << false << ""
                                               << "Zugriff auf " + zu_lang + " fehlerhaft; Abbruch!" << false;
    }
    void loeschen()
    {
        QFETCH(QString, art);
        QFETCH(QString, pfad);
        QFETCH(QString, warnung);
        QFETCH(QString, fehler);
        QFETCH(bool, bleibt);
        QDir().mkdir("sub");
        datei("ziel.txt", "ziel einer Verknüpfung");
        const QString echt = QString(pfad).replace('\\', '/');
        // Sets up pfad according to art; for keine nothing is created.
        if (art == "datei" || art == "schreibgeschuetzt")
            datei(echt);
        if (art == "schreibgeschuetzt")
            schreibschutz(echt, true);
        if (art == "ordner")
            QVERIFY(QDir().mkdir(echt));
        if (art == "verknuepfung")
            QVERIFY(QFile::link("ziel.txt", echt));
        QTEST(A_Datei_loeschen(pfad), "ergebnis");
        QCOMPARE(u->ui.texte(Ereignis::Warnung), warnung.isEmpty() ? QStringList() : QStringList{warnung});
        QCOMPARE(u->ui.texte(Ereignis::Fehler), fehler.isEmpty() ? QStringList() : QStringList{fehler});
        // isSymLink is checked too, because exists() follows a link and would report on its target
        // instead.
        QCOMPARE(QFileInfo(echt).exists() || QFileInfo(echt).isSymLink(), bleibt);
        // das Ziel einer Verknüpfung bleibt
        QCOMPARE(Datei_lesen("ziel.txt"), QByteArray("ziel einer Verknüpfung"));
    }

    void loeschen_scheitert()
    {
        datei("zu/x.txt");
        GesperrterOrdner gesperrt("zu");
        if (!gesperrt.wirksam())
            QSKIP("Ordner lässt sich hier nicht sperren");
        // Both calls fail on the locked folder, yet only one error text is expected:
        // A_Dateien_entfernen reports nothing.
        QVERIFY(!A_Datei_loeschen("zu\\x.txt"));
        QVERIFY(!A_Dateien_entfernen("zu\\*.txt"));
        gesperrt.aufheben();
        QCOMPARE(u->ui.texte(Ereignis::Fehler), QStringList{"Fehler beim Löschen von zu/x.txt\r" + Dateifehler_Text(5)});
        QVERIFY(QFile::exists("zu/x.txt"));
    }

    void anlegen_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<bool>("ergebnis");
        QTest::addColumn<QString>("warnung");
        QTest::newRow("neu") << "neu.dat" << true << "";
        QTest::newRow("neu mit \\") << "sub\\neu.dat" << true << "";
        QTest::newRow("vorhanden") << "da.dat" << true << "";
        // A missing folder gives false and a warning carrying the error code, and no file is
        // created.
        QTest::newRow("Ordner fehlt") << "fehlt\\neu.dat" << false
                                      << "A_Datei_anlegen: Fehler beim Anlegen von fehlt/neu.dat, Fehlercode=2";
    }
    void anlegen()
    {
        QFETCH(QString, pfad);
        QFETCH(QString, warnung);
        QDir().mkdir("sub");
        datei("da.dat", "bleibt");
        QTEST(A_Datei_anlegen(pfad), "ergebnis");
        QCOMPARE(u->ui.texte(Ereignis::Warnung), warnung.isEmpty() ? QStringList() : QStringList{warnung});
        const QString echt = QString(pfad).replace('\\', '/');
        if (warnung.isEmpty())
            QCOMPARE(Datei_lesen(echt), echt == "da.dat" ? QByteArray("bleibt") : QByteArray());
        else
            QVERIFY(!QFile::exists(echt));
    }

    void dateien_entfernen()
    {
        QDir().mkdir("sub");
        QDir().mkdir("f.def");
        // adef lacks the dot, f.def is a folder, .x.def is hidden, B.DEF differs in case, e.def
        // becomes read-only and sub/d.def sits one level deeper.
        for (const char* n : {"a.def", "B.DEF", "c.txt", ".x.def", "e.def", "sub/d.def", "sub/g.txt", "adef"})
            datei(n);
        schreibschutz("e.def", true);
        QVERIFY(A_Dateien_entfernen("*.def"));
        // Groß/klein wie unter Windows gleich, versteckte und schreibgeschützte mit; Ordner bleiben
        QCOMPARE(inhalt(), (QStringList{"adef", "c.txt", "f.def", "sub"}));
        QCOMPARE(inhalt("sub"), (QStringList{"d.def", "g.txt"}));
        // A pattern only covers the folder it names; sub is matched only when given explicitly.
        QVERIFY(A_Dateien_entfernen("sub\\*.def"));
        QCOMPARE(inhalt("sub"), QStringList{"g.txt"});
        // nichts passt: nichts zu tun
        QVERIFY(A_Dateien_entfernen("sub\\*.def"));
        // A missing folder fails, but silently, unlike a pattern with no match.
        QVERIFY(!A_Dateien_entfernen("fehlt\\*.def"));
        // ? stands for the single x in c.txt.
        QVERIFY(A_Dateien_entfernen("c.t?t"));
        QCOMPARE(inhalt(), (QStringList{"adef", "f.def", "sub"}));
        // still: keine Meldung, kein Ton
        QVERIFY(u->ui.ereignisse.isEmpty());
    }

    void dateizeit_und_info()
    {
        Programmdatei_anlegen("1.2.3.4");
        datei("daten.dat");
        const QDateTime zeit(QDate(2024, 3, 5), QTime(7, 8, 9));
        for (const QString& n : {Programmdateiname, QStringLiteral("daten.dat")}) {
            QFile f(n);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(zeit, QFileDevice::FileModificationTime));
        }
        QDir().mkdir("ordner");
        // A_Dateizeit returns an invalid time for a missing file, a folder or a wildcard pattern.
        QCOMPARE(A_Dateizeit("daten.dat"), zeit);
        QVERIFY(!A_Dateizeit("fehlt.dat").isValid());
        QVERIFY(!A_Dateizeit("ordner").isValid());
        QVERIFY(!A_Dateizeit("*.dat").isValid());
        // The format is the version, then the modification day as two-digit day.month.year, then
        // the time as hh:mm:ss.
        QCOMPARE(A_Dateiinfo(Programmdateiname), QStringLiteral("1.2.3.4 05.03.24 07:08:09"));
        QCOMPARE(A_Dateiinfo("daten.dat"), QStringLiteral("0.0.0.0 05.03.24 07:08:09"));
        // A missing file gives an empty string rather than zeros.
        QCOMPARE(A_Dateiinfo("fehlt.dat"), QString());
        QVERIFY(u->ui.ereignisse.isEmpty());
    }

    void pc_name()
    {
        const QString name = A_PC_Name();
        QVERIFY(!name.isEmpty());
        // An empty host name is replaced by a fixed text, so the result is never empty.
        QCOMPARE(name, QSysInfo::machineHostName().isEmpty() ? QStringLiteral("kein PC-Name") : QSysInfo::machineHostName());
    }
};

QTEST_GUILESS_MAIN(DateienTest)
#include "dateien_test.moc"
