// Ordner-Prozeduren auf echten Ordnern: wechseln, prüfen, anlegen, entfernen, zählen,
// ganze Bäume löschen und kopieren (Sichern und Zurückholen).
#include "common/meldungen.h"
#include "common/ordner.h"
#include "gesperrter_ordner.h"
#include "testumgebung.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Creates any missing parent folders before writing; the default content "inhalt" is what the
// expected tree listings such as ".git/x=inhalt" rely on.
void datei(const QString& name, const QByteArray& inhalt = "inhalt")
{
    QDir().mkpath(QFileInfo(name).path());
    Datei_schreiben(name, inhalt);
}

// Reads the owner write bit through POSIX stat; a failed stat counts as not writable.
bool beschreibbar(const QString& name)
{
    struct stat st;
    return ::stat(QFile::encodeName(name).constData(), &st) == 0 && (st.st_mode & S_IWUSR);
}

// Baum als "pfad=inhalt" (Dateien) und "pfad/" (Ordner), sortiert; versteckte mit
QStringList baum(const QString& wurzel)
{
    // Paths are made relative to wurzel through absoluteFilePath, so a root such as "." works;
    // sorting makes the listing independent of iteration order.
    QStringList l;
    QDirIterator it(wurzel, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        const QString rel = QDir(wurzel).relativeFilePath(QFileInfo(p).absoluteFilePath());
        const QFileInfo fi(p);
        // QFileInfo::isDir follows symbolic links, so a link to a folder would be listed with a
        // trailing slash, while the iterator does not descend into it because FollowSymlinks is
        // not set.
        l << (fi.isDir() ? rel + QLatin1Char('/') : rel + QLatin1Char('=') + QString::fromUtf8(Datei_lesen(p)));
    }
    l.sort();
    return l;
}

QStringList eintraege(const QString& ordner)
{
    // One level only, sorted by name, with hidden entries included, so copies of hidden files are
    // visible.
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}
} // namespace

// Each test works inside the folder provided by Testumgebung, which appears to be the current
// directory during the test, and checks results both on disk and in the recorded interface events.
class OrdnerTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;

    // Der aktuelle Ordner darf sich durch Prüfen und Kopieren nie ändern.
    void arbeitsordner_unveraendert() { QCOMPARE(QDir::currentPath(), QDir(u->ordner()).canonicalPath()); }

private Q_SLOTS:
    void initTestCase() { Testprogramm_einrichten(); }
    void init() { u = std::make_unique<Testumgebung>(); }
    void cleanup() { u.reset(); }

    void aktueller_ordner()
    {
        // Expected with native separators and a trailing separator, and without any interface
        // event.
        const QString ordner = A_Aktueller_Ordner();
        QCOMPARE(ordner, QDir::toNativeSeparators(QDir::currentPath()) + QDir::separator());
        QVERIFY(u->ui.ereignisse.isEmpty());
    }

    void aktueller_ordner_geloescht()
    {
        // A POSIX system lets a folder be removed while it is the current directory, which leaves
        // the process in a folder that no longer exists.
        QVERIFY(QDir().mkdir("weg"));
        QVERIFY(QDir::setCurrent("weg"));
        QVERIFY(QDir(u->ordner()).rmdir("weg"));
        const QString ordner = A_Aktueller_Ordner();
        // The current directory is restored before the checks, since a failing QCOMPARE returns at
        // once and would otherwise leave it pointing at the removed folder.
        QDir::setCurrent(u->ordner());
        // kein "\" (die Wurzel) als Ersatz, sondern leer
        QCOMPARE(ordner, QString());
        QCOMPARE(u->ui.texte(Ereignis::Fehler), QStringList{"Aktuelles Laufwerk: Fehler beim Lesen!"});
    }

    // Backslashes and a trailing separator are accepted; error texts show the path with forward
    // slashes, and a path with a drive letter adds a hint naming that letter.
    void ordner_wechseln_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<bool>("ergebnis");
        QTest::addColumn<QString>("fehler");
        QTest::newRow("Unterordner") << "a\\b" << true << "";
        QTest::newRow("mit Trenner am Ende") << "a/b/" << true << "";
        QTest::newRow("fehlt") << "fehlt" << false << "Wechseln zu Ordner fehlt gescheitert!";
        QTest::newRow("Datei") << "datei.txt" << false << "Wechseln zu Ordner datei.txt gescheitert!";
        // With an empty path the message keeps both spaces around the missing name.
        QTest::newRow("leer") << "" << false << "Wechseln zu Ordner  gescheitert!";
        QTest::newRow("Laufwerk") << "G:\\mondhaus\\" << false
                                  << "Wechseln zu Ordner G:/mondhaus/ gescheitert!\r"
                                     "Überprüfen Sie, ob der Datenträger G korrekt angeschlossen ist.";
    }
    void ordner_wechseln()
    {
        QFETCH(QString, pfad);
        QFETCH(bool, ergebnis);
        QFETCH(QString, fehler);
        // Setup is repeated for every row, because init() gives each row a new environment.
        QVERIFY(QDir().mkpath("a/b"));
        datei("datei.txt");
        QCOMPARE(A_Ordner_wechseln(pfad), ergebnis);
        // Read before restoring the current directory, so a failed check below cannot leave the
        // directory changed for later rows.
        const QString jetzt = QDir::currentPath();
        QDir::setCurrent(u->ordner());
        // After a failed change the current directory must be the one it was before the call.
        QCOMPARE(jetzt, QDir(ergebnis ? u->ordner() + "/a/b" : u->ordner()).canonicalPath());
        QCOMPARE(u->ui.texte(Ereignis::Fehler), fehler.isEmpty() ? QStringList() : QStringList{fehler});
    }

    void ordner_existiert_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<bool>("ergebnis");
        QTest::newRow("Ordner") << "a" << true;
        QTest::newRow("mit \\") << "a\\b" << true;
        QTest::newRow("mit Trenner am Ende") << "a\\b\\" << true;
        // "@" stands for the absolute work folder, which only exists after init() has created the
        // environment for the row, not yet in the data function.
        QTest::newRow("absolut") << "@" << true;
        QTest::newRow("Datei") << "datei.txt" << false;
        QTest::newRow("fehlt") << "fehlt" << false;
        QTest::newRow("leer") << "" << false;
    }
    void ordner_existiert()
    {
        QFETCH(QString, pfad);
        if (pfad == "@")
            pfad = u->ordner();
        QVERIFY(QDir().mkpath("a/b"));
        datei("datei.txt");
        QTEST(A_Ordner_existiert(pfad), "ergebnis");
        arbeitsordner_unveraendert();
        QVERIFY(u->ui.ereignisse.isEmpty());
    }

    // An existing folder counts as success without a message; two new levels at once fail with the
    // text of code 2, and a file of the same name fails with that of code 183.
    void ordner_anlegen_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<bool>("ergebnis");
        QTest::addColumn<QString>("fehler");
        QTest::newRow("neu") << "neu" << true << "";
        QTest::newRow("neu mit \\ am Ende") << "neu\\" << true << "";
        QTest::newRow("unter vorhandenem") << "da\\neu" << true << "";
        QTest::newRow("vorhanden") << "da" << true << "";
        QTest::newRow("zwei Ebenen") << "x\\neu" << false
                                     << "Ordner x/neu kann nicht angelegt werden!\r" + Dateifehler_Text(2);
        QTest::newRow("Datei gleichen Namens") << "datei.txt" << false
                                               << "Ordner datei.txt kann nicht angelegt werden!\r" + Dateifehler_Text(183);
    }
    void ordner_anlegen()
    {
        QFETCH(QString, pfad);
        QFETCH(bool, ergebnis);
        QFETCH(QString, fehler);
        QVERIFY(QDir().mkdir("da"));
        // This content must survive the call, which shows that creating an existing folder does
        // not clear it.
        datei("da/drin.txt", "bleibt");
        datei("datei.txt");
        QCOMPARE(A_Ordner_anlegen(pfad), ergebnis);
        QCOMPARE(u->ui.texte(Ereignis::Fehler), fehler.isEmpty() ? QStringList() : QStringList{fehler});
        // replace changes the string in place, so a copy is made and the fetched pfad stays as it
        // was.
        if (ergebnis)
            QVERIFY(QFileInfo(QString(pfad).replace('\\', '/')).isDir());
        QCOMPARE(Datei_lesen("da/drin.txt"), QByteArray("bleibt"));
        arbeitsordner_unveraendert();
    }

    // With melden false, no message is shown and the result is true even when the folder could not
    // be removed, as in "voll, still".
    void ordner_entfernen_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<bool>("melden");
        QTest::addColumn<bool>("ergebnis");
        QTest::addColumn<QString>("fehler");
        QTest::newRow("leer") << "leer" << true << true << "";
        QTest::newRow("leer mit \\") << "leer\\" << false << true << "";
        QTest::newRow("voll, melden") << "voll" << true << false << "Fehler beim Löschen des Ordners voll";
        QTest::newRow("voll, still") << "voll" << false << true << "";
        QTest::newRow("fehlt, melden") << "fehlt" << true << false << "Fehler beim Löschen des Ordners fehlt";
    }
    void ordner_entfernen()
    {
        QFETCH(QString, pfad);
        QFETCH(bool, melden);
        QFETCH(QString, fehler);
        QVERIFY(QDir().mkdir("leer"));
        datei("voll/x.txt");
        QTEST(A_Ordner_entfernen(melden, pfad), "ergebnis");
        QCOMPARE(u->ui.texte(Ereignis::Fehler), fehler.isEmpty() ? QStringList() : QStringList{fehler});
        // Only the rows naming "leer" remove it, and voll/x.txt always remains, so a non-empty
        // folder is never removed with its content.
        QCOMPARE(QFileInfo::exists("leer"), !pfad.startsWith("leer"));
        QVERIFY(QFileInfo::exists("voll/x.txt"));
    }

    // In the work folder, 00001, 00002 and 12 are counted, giving 3; 1a and abc are not counted,
    // the file 00003 is not counted, and sicher contains one such folder, giving 1. Modes 0 and 2
    // and a missing folder give 0 here.
    void zahlordner_zaehlen_data()
    {
        QTest::addColumn<QString>("ordner");
        QTest::addColumn<int>("modus");
        QTest::addColumn<int>("anzahl");
        QTest::newRow("Arbeitsordner") << "" << 1 << 3;
        QTest::newRow("Unterordner") << "sicher\\" << 1 << 1;
        QTest::newRow("Modus 0") << "" << 0 << 0;
        QTest::newRow("Modus 2") << "" << 2 << 0;
        QTest::newRow("fehlt") << "fehlt" << 1 << 0;
    }
    void zahlordner_zaehlen()
    {
        QFETCH(QString, ordner);
        QFETCH(int, modus);
        for (const char* n : {"00001", "00002", "12", "1a", "abc", "sicher/00001"})
            QVERIFY(QDir().mkpath(n));
        datei("00003", "eine Datei, kein Ordner");
        QTEST(A_Zahlordner_zaehlen(ordner, modus), "anzahl");
    }

    // The argument is a folder plus a mask, with either separator. "alles" leaves only the hidden
    // .git folder; "nur txt" removes every .txt entry on all levels, and the folder sub/tief, left
    // empty, goes with them. A missing folder counts as success, and an empty argument fails with
    // a message.
    void ordnerbaum_loeschen_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<bool>("ergebnis");
        QTest::addColumn<QStringList>("rest");
        QTest::addColumn<QStringList>("meldungen");
        QTest::newRow("alles") << "baum\\*.*" << true << QStringList{".git/", ".git/x=inhalt"} << QStringList{};
        QTest::newRow("nur txt") << "baum/*.txt" << true
                                 << QStringList{".git/", ".git/x=inhalt", "b.dat=inhalt", "sub/", "sub/e.dat=inhalt"}
                                 << QStringList{};
        QTest::newRow("Ordner fehlt") << "fehlt\\*.*" << true << QStringList{} << QStringList{};
        QTest::newRow("leer") << "" << false << QStringList{} << QStringList{"Leerer Löschparameter nicht erlaubt!"};
    }
    void ordnerbaum_loeschen()
    {
        QFETCH(QString, argument);
        QFETCH(QStringList, rest);
        QFETCH(QStringList, meldungen);
        datei("baum/a.txt");
        datei("baum/b.dat");
        datei("baum/c.txt");
        // The read-only c.txt is expected to be gone in both rows that delete .txt files.
        QVERIFY(::chmod("baum/c.txt", 0444) == 0);
        datei("baum/sub/d.txt");
        datei("baum/sub/e.dat");
        datei("baum/sub/tief/f.txt");
        // versteckte Ordner betritt die Suche nicht
        datei("baum/.git/x");
        // eine Verknüpfung nach draußen: nur sie verschwindet, nicht das Ziel
        datei("draussen/bleibt.txt");
        // The link's name ends in .txt, so the *.txt mask matches it too; the content check below
        // shows the target folder survives.
        QVERIFY(QFile::link(QDir("draussen").absolutePath(), "baum/link.txt"));
        const QStringList vorher = baum("baum");
        QTEST(A_Ordnerbaum_loeschen(argument), "ergebnis");
        QCOMPARE(u->ui.meldungen(), meldungen);
        // Rows whose argument does not name baum must leave the tree exactly as it was.
        if (argument.startsWith("baum"))
            QCOMPARE(baum("baum"), rest);
        else
            QCOMPARE(baum("baum"), vorher);
        // The root folder itself always remains, even when all its entries are gone.
        QVERIFY(QFileInfo("baum").isDir());
        QCOMPARE(Datei_lesen("draussen/bleibt.txt"), QByteArray("inhalt"));
        arbeitsordner_unveraendert();
    }

    void ordnerbaum_loeschen_versteckte_datei()
    {
        datei("baum/sub/.versteckt");
        datei("baum/sub/z.txt");
        datei("baum/a.txt");
        // Finding a hidden file makes the call return false with a warning that names the path
        // with forward slashes.
        QVERIFY(!A_Ordnerbaum_loeschen("baum\\*.*"));
        QCOMPARE(u->ui.texte(Ereignis::Warnung),
                 QStringList{"baum/sub/.versteckt ist versteckte Datei; wird daher nicht gelöscht!"});
        // bis zur versteckten Datei gelöscht, dann Schluss
        QCOMPARE(baum("baum"), (QStringList{"sub/", "sub/.versteckt=inhalt", "sub/z.txt=inhalt"}));
    }

    // With richtung true the files are copied from a to b, and with false from b to a; ziel names
    // the folder to check. The mask is case-sensitive and takes only the exact extension, hidden
    // .v.dat is included, the folder ordner.dat is never copied, and *.* also matches liesmich,
    // which has no dot.
    void dateien_kopieren_data()
    {
        QTest::addColumn<bool>("richtung");
        QTest::addColumn<QString>("muster");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<QStringList>("kopiert");
        // genau die Endung ".dat": nicht KAL.DAT, nicht kal.data
        QTest::newRow("sichern *.dat") << true << "*.dat" << "quelle" << "sicher\\mondhaus" << "sicher/mondhaus"
                                       << QStringList{".v.dat", "auf.dat", "kal.dat"};
        QTest::newRow("sichern *.*") << true << "*.*" << "quelle\\" << "sicher" << "sicher"
                                     << QStringList{".v.dat", "KAL.DAT", "auf.dat", "kal.dat", "kal.data", "liesmich"};
        QTest::newRow("zurückholen") << false << "*.dat" << "zurueck" << "quelle" << "zurueck"
                                     << QStringList{".v.dat", "auf.dat", "kal.dat"};
        QTest::newRow("ein Name") << true << "auf.dat" << "quelle" << "sicher" << "sicher" << QStringList{"auf.dat"};
        QTest::newRow("nichts passt") << true << "*.xyz" << "quelle" << "sicher" << "sicher" << QStringList{};
    }
    void dateien_kopieren()
    {
        QFETCH(bool, richtung);
        QFETCH(QString, muster);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, ziel);
        QFETCH(QStringList, kopiert);
        // Every file's content equals its own name, so the loop below can check each copy against
        // its name.
        for (const char* n : {"kal.dat", "KAL.DAT", "kal.data", "auf.dat", ".v.dat", "liesmich"})
            datei(QStringLiteral("quelle/") + n, n);
        QVERIFY(QDir().mkpath("quelle/ordner.dat"));
        QVERIFY(QDir().mkdir("zurueck"));
        QDir().mkdir("sicher");
        // A fixed modification time, so the check below can show the copy keeps it.
        const QDateTime zeit(QDate(2022, 2, 2), QTime(2, 2, 2));
        {
            // The inner scope closes the file before the copy reads it.
            QFile f("quelle/kal.dat");
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(zeit, QFileDevice::FileModificationTime));
        }
        // Starting from 5, the expected 0 afterwards means the hourglass must end switched off,
        // not merely back at the depth it had before.
        u->ui.sanduhr_tiefe = 5; // muss am Ende aus sein
        QVERIFY(A_Dateien_kopieren(richtung, muster, a, b));
        QCOMPARE(u->ui.sanduhr_tiefe, 0);
        QVERIFY(u->ui.ereignisse.isEmpty());
        QCOMPARE(eintraege(ziel), kopiert);
        for (const QString& n : kopiert)
            QCOMPARE(Datei_lesen(ziel + "/" + n), n.toUtf8());
        if (kopiert.contains("kal.dat"))
            QCOMPARE(QFileInfo(ziel + "/kal.dat").lastModified(), zeit);
        arbeitsordner_unveraendert();
    }

    // The second call copies back into the work folder and must overwrite the existing kal.dat
    // with the newer content.
    void dateien_kopieren_arbeitsordner()
    {
        // leerer Ordner = Arbeitsordner
        datei("kal.dat", "k");
        datei("auf.dat", "a");
        datei("mh.ini", "i");
        QVERIFY(A_Dateien_kopieren(true, "*.dat", "", "sicher"));
        QCOMPARE(eintraege("sicher"), (QStringList{"auf.dat", "kal.dat"}));
        datei("sicher/kal.dat", "neuer");
        QVERIFY(A_Dateien_kopieren(false, "*.dat", "", "sicher"));
        QCOMPARE(Datei_lesen("kal.dat"), QByteArray("neuer"));
    }

    // A missing source fails before copying. When copying back, the target is not created, so the
    // first file fails with the text of code 2, followed by "Kopieren abgebrochen!". A target two
    // levels deep cannot be created and is reported with a trailing slash.
    void dateien_kopieren_fehler_data()
    {
        QTest::addColumn<bool>("richtung");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QStringList>("meldungen");
        QTest::newRow("Quelle fehlt") << true << "fehlt" << "sicher" << QStringList{"Ordner oder Pfad wurde nicht gefunden!"};
        QTest::newRow("Sicherung fehlt") << false << "quelle" << "fehlt"
                                         << QStringList{"Ordner oder Pfad wurde nicht gefunden!"};
        // beim Zurückholen wird das Ziel nicht angelegt
        QTest::newRow("Ziel fehlt") << false << "fehlt" << "quelle"
                                    << QStringList{"Fehler beim Kopieren:\rquelle/a.dat\r->\rfehlt/a.dat\r"
                                                       + Dateifehler_Text(2),
                                                   "Kopieren abgebrochen!"};
        QTest::newRow("Ziel nicht anlegbar") << true << "quelle" << "x\\y"
                                             << QStringList{"Ordner x/y/ kann nicht angelegt werden!\r"
                                                            + Dateifehler_Text(2)};
    }
    void dateien_kopieren_fehler()
    {
        QFETCH(bool, richtung);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QStringList, meldungen);
        datei("quelle/a.dat");
        u->ui.sanduhr_tiefe = 5;
        QVERIFY(!A_Dateien_kopieren(richtung, "*.dat", a, b));
        QCOMPARE(u->ui.meldungen(), meldungen);
        // auch nach Fehlern ist die Sanduhr aus (außer sie ging gar nicht erst an)
        if (!meldungen.last().startsWith("Ordner x"))
            QCOMPARE(u->ui.sanduhr_tiefe, 0);
        // No row may create the missing folder or change the source.
        QVERIFY(!QFileInfo::exists("fehlt"));
        QCOMPARE(eintraege("quelle"), QStringList{"a.dat"});
    }

    // A hidden file is copied but the hidden .git folder is not, an empty folder is copied, and
    // the copy of a read-only file must be writable by its owner. The target is given with a
    // trailing separator and is created under the existing sicher.
    void ordnerbaum_kopieren()
    {
        datei("quelle/a.txt", "a");
        datei("quelle/ro.txt", "schreibgeschützt");
        QVERIFY(::chmod("quelle/ro.txt", 0444) == 0);
        datei("quelle/.versteckt", "v");
        datei("quelle/sub/b.txt", "b");
        datei("quelle/sub/tief/c.txt", "c");
        QVERIFY(QDir().mkpath("quelle/leer"));
        // versteckte Unterordner liefert die Ordnersuche nicht
        datei("quelle/.git/x", "x");
        QVERIFY(QDir().mkdir("sicher"));
        u->ui.sanduhr_tiefe = 5;
        QVERIFY(A_Ordnerbaum_kopieren("quelle", "sicher\\00001\\", false, false));
        QCOMPARE(u->ui.sanduhr_tiefe, 0);
        QVERIFY(u->ui.ereignisse.isEmpty());
        QCOMPARE(baum("sicher/00001"), (QStringList{".versteckt=v", "a.txt=a", "leer/", "ro.txt=schreibgeschützt",
                                                      "sub/", "sub/b.txt=b", "sub/tief/", "sub/tief/c.txt=c"}));
        QVERIFY(beschreibbar("sicher/00001/ro.txt"));
        arbeitsordner_unveraendert();
    }

    void ordnerbaum_kopieren_keinZweitesMittendrin()
    {
        // Was während des Kopierens (beim Neuzeichnen) ein zweites Kopieren anstößt, wird abgewiesen.
        datei("quelle/a.txt", "a");
        datei("quelle/sub/b.txt", "b");
        // -1 tells a timer that never fired apart from a nested call that was rejected with 0.
        int zweites = -1;
        // The zero-delay timer fires only once the event loop runs, which here happens while the
        // first copy is in progress, so the second call is nested inside the first.
        QTimer::singleShot(0, [&] { zweites = A_Ordnerbaum_kopieren("quelle", "ziel2", false, false); });
        QVERIFY(A_Ordnerbaum_kopieren("quelle", "ziel", false, false));
        QCOMPARE(zweites, 0);
        QVERIFY(!QFileInfo::exists("ziel2"));
        QCOMPARE(u->ui.meldungen(), QStringList{"Es läuft bereits ein Kopiervorgang. Abbruch."});
        QCOMPARE(baum("ziel"), (QStringList{"a.txt=a", "sub/", "sub/b.txt=b"}));
        // danach geht es wieder
        u->ui.leeren();
        // A later copy must succeed again, so the guard against a second copy is released once the
        // first copy ends.
        QVERIFY(A_Ordnerbaum_kopieren("quelle", "ziel3", false, false));
        QVERIFY(u->ui.meldungen().isEmpty());
    }

    // With ersetzen and a question, No returns false and leaves the target untouched, while Yes
    // replaces it wholly, including files found only in the target. ohne_frage replaces it without
    // asking. Without ersetzen the source is merged in: a.txt is overwritten, files only in the
    // target stay, and no question is asked.
    void ordnerbaum_kopieren_vorhandenes_ziel_data()
    {
        QTest::addColumn<bool>("ersetzen");
        QTest::addColumn<bool>("ohne_frage");
        QTest::addColumn<QList<bool>>("antworten");
        QTest::addColumn<bool>("ergebnis");
        QTest::addColumn<QStringList>("danach");
        const QStringList unberuehrt{"a.txt=alt", "nur_im_ziel.txt=z", "sub/", "sub/alt.txt=z"};
        const QStringList ersetzt{"a.txt=neu", "sub/", "sub/b.txt=b"};
        const QStringList ergaenzt{"a.txt=neu", "nur_im_ziel.txt=z", "sub/", "sub/alt.txt=z", "sub/b.txt=b"};
        QTest::newRow("ersetzen, Nein") << true << false << QList<bool>{false} << false << unberuehrt;
        QTest::newRow("ersetzen, Ja") << true << false << QList<bool>{true} << true << ersetzt;
        QTest::newRow("ersetzen ohne Frage") << true << true << QList<bool>{} << true << ersetzt;
        QTest::newRow("ergänzen") << false << false << QList<bool>{} << true << ergaenzt;
    }
    void ordnerbaum_kopieren_vorhandenes_ziel()
    {
        QFETCH(bool, ersetzen);
        QFETCH(bool, ohne_frage);
        QFETCH(QList<bool>, antworten);
        QFETCH(QStringList, danach);
        datei("quelle/a.txt", "neu");
        datei("quelle/sub/b.txt", "b");
        datei("ziel/a.txt", "alt");
        datei("ziel/nur_im_ziel.txt", "z");
        datei("ziel/sub/alt.txt", "z");
        for (bool a : antworten)
            u->ui.antworten << a;
        u->ui.sanduhr_tiefe = 5;
        QTEST(A_Ordnerbaum_kopieren("quelle", "ziel", ersetzen, ohne_frage), "ergebnis");
        QCOMPARE(u->ui.sanduhr_tiefe, 0);
        QCOMPARE(u->ui.texte(Ereignis::Abfrage),
                 antworten.isEmpty()
                     ? QStringList()
                     : QStringList{"Ordner ziel ist bereits vorhanden!\rKomplett löschen und mit neuem Inhalt beschreiben?"});
        QCOMPARE(baum("ziel"), danach);
        // Every queued answer must have been used, so a question asked but never expected would
        // fail here.
        QVERIFY(u->ui.antworten.isEmpty());
    }

    // Each case must be rejected before anything is written. "." contains quelle/sub, and
    // "./quelle/" is the same folder spelled differently; messages show paths with forward
    // slashes, as given.
    void ordnerbaum_kopieren_abgewiesen_data()
    {
        QTest::addColumn<QString>("quelle");
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<QString>("fehler");
        QTest::newRow("Quelle fehlt") << "fehlt" << "ziel" << "Quellordner fehlt existiert nicht! Abbruch.";
        QTest::newRow("Quelle ist Datei") << "datei.txt" << "ziel" << "Quellordner datei.txt existiert nicht! Abbruch.";
        QTest::newRow("Ziel in der Quelle") << "quelle" << "quelle\\sub\\neu"
                                            << "Quellordner quelle und Zielordner quelle/sub/neu liegen ineinander! Abbruch.";
        QTest::newRow("Quelle im Ziel") << "quelle\\sub" << "."
                                        << "Quellordner quelle/sub und Zielordner . liegen ineinander! Abbruch.";
        QTest::newRow("dieselbe") << "quelle" << "./quelle/"
                                  << "Quellordner quelle und Zielordner ./quelle/ liegen ineinander! Abbruch.";
    }
    void ordnerbaum_kopieren_abgewiesen()
    {
        QFETCH(QString, quelle);
        QFETCH(QString, ziel);
        QFETCH(QString, fehler);
        datei("quelle/a.txt", "a");
        datei("quelle/sub/b.txt", "b");
        datei("datei.txt");
        const QStringList vorher = baum(".");
        u->ui.sanduhr_tiefe = 5;
        // ohne Frage ersetzen: das Gefährlichste, was man damit tun kann
        QVERIFY(!A_Ordnerbaum_kopieren(quelle, ziel, true, true));
        QCOMPARE(u->ui.texte(Ereignis::Fehler), QStringList{fehler});
        // The whole work folder must be unchanged, which would reveal if replacing had removed the
        // source or any other entry.
        QCOMPARE(baum("."), vorher);
    }

    // Each case names the call to run while the folder is locked. Every message ends in the text
    // of code 5, except removing a folder, whose message has no system text.
    void gesperrter_ordner_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<QStringList>("meldungen");
        const QString gesperrt = Dateifehler_Text(5);
        QTest::newRow("Ordner anlegen") << "anlegen" << QStringList{"Ordner zu/neu kann nicht angelegt werden!\r" + gesperrt};
        QTest::newRow("Ordner entfernen") << "entfernen" << QStringList{"Fehler beim Löschen des Ordners zu/leer"};
        QTest::newRow("Baum löschen") << "baum_loeschen" << QStringList{"Fehler beim Löschen von zu/a.dat\r" + gesperrt};
        QTest::newRow("Dateien kopieren")
            << "dateien_kopieren"
            << QStringList{"Fehler beim Kopieren:\rquelle/b.dat\r->\rzu/b.dat\r" + gesperrt, "Kopieren abgebrochen!"};
        QTest::newRow("Baum kopieren, Ziel nicht anlegbar")
            << "baum_neu" << QStringList{"Ordner zu/ziel kann nicht angelegt werden!\r" + gesperrt};
        QTest::newRow("Baum kopieren, Unterordner gesperrt")
            << "baum_unterordner" << QStringList{"Fehler beim Kopieren:\rquelle/leer/c.dat\r->\rzu/leer/c.dat\r" + gesperrt};
    }
    void gesperrter_ordner()
    {
        QFETCH(QString, fall);
        QFETCH(QStringList, meldungen);
        datei("zu/a.dat", "a");
        QVERIFY(QDir().mkpath("zu/leer"));
        datei("quelle/b.dat", "b");
        datei("quelle/leer/c.dat", "c");
        const QStringList vorher = baum("zu");
        // For baum_unterordner only zu/leer is locked, so copying into zu gets as far as b.dat
        // before failing on leer/c.dat.
        GesperrterOrdner gesperrt(fall == "baum_unterordner" ? "zu/leer" : "zu");
        // If wirksam() reports false, the row is skipped rather than failed.
        if (!gesperrt.wirksam())
            QSKIP("Ordner lässt sich hier nicht sperren");
        u->ui.sanduhr_tiefe = 5;
        bool ok = true;
        if (fall == "anlegen")
            ok = A_Ordner_anlegen("zu\\neu");
        else if (fall == "entfernen")
            ok = A_Ordner_entfernen(true, "zu\\leer");
        else if (fall == "baum_loeschen")
            ok = A_Ordnerbaum_loeschen("zu\\*.*");
        else if (fall == "dateien_kopieren")
            ok = A_Dateien_kopieren(true, "*.dat", "quelle", "zu");
        else if (fall == "baum_neu")
            ok = A_Ordnerbaum_kopieren("quelle", "zu\\ziel", false, false);
        else if (fall == "baum_unterordner")
            ok = A_Ordnerbaum_kopieren("quelle", "zu", false, false);
        // Lifted before the checks that follow, which read zu again with baum().
        gesperrt.aufheben();
        QVERIFY(!ok);
        QCOMPARE(u->ui.meldungen(), meldungen);
        // Kopieren schaltet die Sanduhr ein und auf jedem Weg wieder aus
        if (fall == "dateien_kopieren" || fall == "baum_neu" || fall == "baum_unterordner")
            QCOMPARE(u->ui.sanduhr_tiefe, 0);
        // Was gesperrt war, ist unverändert, bis auf das, was vor der Sperre kopiert wurde
        if (fall == "baum_unterordner")
            QCOMPARE(baum("zu"), (QStringList{"a.dat=a", "b.dat=b", "leer/"}));
        else
            QCOMPARE(baum("zu"), vorher);
    }

    void ordnerbaum_kopieren_doppelte_trenner()
    {
        datei("quelle/sub/b.txt", "b");
        QVERIFY(QDir().mkdir("ziel"));
        // In the source text each doubled backslash is two backslash characters at run time; both
        // paths must work as if each pair were a single separator.
        QVERIFY(A_Ordnerbaum_kopieren("quelle\\\\sub", "ziel\\\\neu\\\\", false, false));
        QCOMPARE(baum("ziel"), (QStringList{"neu/", "neu/b.txt=b"}));
    }
};

QTEST_GUILESS_MAIN(OrdnerTest)
#include "ordner_test.moc"
