// Sicherung und Rückspeichern über temporäre Ordner, die den Wechseldatenträger spielen.
#include "common/meldungen.h"
#include "maintenance/sicherung.h"
#include "maintenance/wartungsfenster.h"
#include "platform/programmdatei.h"
#include "shell/kinderfenster.h"
#include "testpfade.h"
#include "testumgebung.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
// Marker for a cancelled input: eingaben queues it as std::nullopt instead of a text.
const QString Abbruch = QStringLiteral("<Abbruch>");

// Alle Dateien unter ordner: relativer Pfad → Inhalt
QMap<QString, QByteArray> inhalt(const QString& ordner)
{
    // Snapshot of a folder for before/after comparisons. Keys are relative to that folder and
    // include hidden files and files in subfolders.
    QMap<QString, QByteArray> dateien;
    QDirIterator it(ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        dateien.insert(QDir(ordner).relativeFilePath(pfad), Datei_lesen(pfad));
    }
    return dateien;
}

void datei(const QString& pfad, const QByteArray& text)
{
    // Creates missing parent folders first, so paths like "hilfe/bilder/bild.png" can be written
    // straight away.
    QDir().mkpath(QFileInfo(pfad).path());
    Datei_schreiben(pfad, text);
}

void zeit_setzen(const QString& pfad, const QDateTime& zeit)
{
    QFile f(pfad);
    // setFileTime needs an open file. ReadWrite opens it without truncating it, so the contents
    // stay as they are.
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(zeit, QFileDevice::FileModificationTime));
}

// Nach dem Lauf darf keine Hilfsdatei einer Kopie übrig sein.
QStringList reste(const QString& ordner)
{
    // Collects every path containing ".~mh" anywhere below ordner. Tests expect the list to be
    // empty after a copy, whether it ended well or failed.
    QStringList r;
    QDirIterator it(ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        if (pfad.contains(QLatin1String(".~mh")))
            r << pfad;
    }
    return r;
}
} // namespace

class WartungTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;
    // Temporary folder registered as drive G in mh.ini. Destroying it in cleanup removes
    // everything a backup wrote there.
    std::unique_ptr<QTemporaryDir> stick;

    QString werk() const { return QDir::currentPath(); }
    // Backup target on the drive. The trailing slash lets tests append relative names directly, as
    // in sicherung() + "auf.dat".
    QString sicherung() const { return stick->path() + QStringLiteral("/mondhaus/"); }

    // Arbeitsordner wie in einer Kita: Datendateien, Kinder mit Dokumenten, Vorlagen, Hilfe
    void werk_fuellen(int kinder)
    {
        // The names are chosen to test which files are selected: upper-case KAL.DAT, kal.data with
        // the wrong extension, notiz.txt in texte, and the logo, risiken.txt and hilfe files that
        // only the complete backup copies.
        datei("anw.dat", QByteArray(100, 'a'));
        datei("auf.dat", "Auftraege alt");
        datei("gru.dat", "Gruppen");
        datei("KAL.DAT", "gross");
        datei("kal.data", "falsche Endung");
        for (int nr = 1; nr <= kinder; ++nr) {
            Kind_schreiben(nr, QStringLiteral("Kind%1").arg(nr), QStringLiteral("Berg"));
            datei(QStringLiteral("%1/001.pdf").arg(nr, 5, 10, QLatin1Char('0')), "Dokument " + QByteArray::number(nr));
        }
        datei("00001/fotos/foto.jpg", "Foto");
        datei("texte/brief.rtf", "{\\rtf1 Brief}");
        datei("texte/notiz.txt", "keine Vorlage");
        datei("mh_logo.jpg", "Logo");
        datei("risiken.txt", "Asthma\r\n");
        datei("hilfe/index.htm", "<html></html>");
        datei("hilfe/bilder/bild.png", "PNG");
        Programmdatei_anlegen("1.0.0.0");
        ini_schreiben();
    }

    void ini_schreiben(const QString& eintraege = {})
    {
        // Lines end in CRLF. G is mapped to the drive folder, and extra [Laufwerke] entries are
        // appended after it.
        datei("mh.ini", ("[Allgemein]\r\nDir=.\r\n[Laufwerke]\r\nG=" + stick->path() + "\r\n" + eintraege).toUtf8());
    }

    void eingaben(const QStringList& liste)
    {
        // One queued input per list entry, in order.
        for (const QString& e : liste)
            u->ui.eingaben.enqueue(e == Abbruch ? std::nullopt : std::optional<QString>(e));
    }
    void antworten(const QList<bool>& liste)
    {
        for (bool a : liste)
            u->ui.antworten.enqueue(a);
    }

    // Expected status texts after a successful backup or restore; both name the backup folder
    // including its trailing slash.
    QString erfolg_sichern() const { return QStringLiteral("Sichern auf ") + sicherung() + QStringLiteral(" erfolgreich beendet."); }
    QString erfolg_zurueck() const
    {
        return QStringLiteral("Rückspeichern von ") + sicherung() + QStringLiteral(" erfolgreich beendet.");
    }

    // Komplettsicherung des jetzigen Arbeitsordners; danach ist das Protokoll leer.
    void komplett_sichern()
    {
        // The backup must end with the success status and no message, after which the log is
        // cleared so the calling test sees only its own events.
        TWartungF f;
        eingaben({"g"});
        f.BtSicherungOrdnerClick();
        QCOMPARE(f.PStatus->text(), erfolg_sichern());
        QCOMPARE(u->ui.meldungen(), QStringList());
        u->ui.leeren();
    }

private Q_SLOTS:
    void initTestCase() { Testprogramm_einrichten(); }
    void init()
    {
        // Each test gets a new drive folder, and mh.ini is rewritten to point at it.
        u = std::make_unique<Testumgebung>();
        stick = std::make_unique<QTemporaryDir>();
        ini_schreiben();
    }
    void cleanup()
    {
        // Every queued answer and input must have been used, so a test fails if the code asks
        // fewer questions than the test expects.
        QVERIFY2(u->ui.antworten.isEmpty(), "nicht alle Antworten verbraucht");
        QVERIFY2(u->ui.eingaben.isEmpty(), "nicht alle Eingaben verbraucht");
        u.reset();
        stick.reset();
    }

    void laufwerk_waehlen_data()
    {
        QTest::addColumn<QStringList>("eingabe");
        // The result is compared as drive folder + "/" + ordner; "-" expects an empty result.
        QTest::addColumn<QString>("ordner"); // relativ zum Stick, "-" = keiner
        QTest::addColumn<QStringList>("warnungen");
        QTest::newRow("g") << QStringList{"g"} << "mondhaus/" << QStringList{};
        // Text after the drive letter is ignored, so "G:\" selects drive G.
        QTest::newRow("G mit Rest") << QStringList{"G:\\"} << "mondhaus/" << QStringList{};
        // A lower-case "d=" key in mh.ini is found for input "d" and points to the drive's
        // subfolder d.
        QTest::newRow("d aus mh.ini") << QStringList{"d"} << "d/mondhaus/" << QStringList{};
        // After an invalid letter, a warning is shown and the prompt is asked again; the next
        // valid letter is accepted.
        QTest::newRow("1, dann g") << QStringList{"1", "g"} << "mondhaus/" << QStringList{"Laufwerk falsch!"};
        QTest::newRow("leer, dann g") << QStringList{"", "g"} << "mondhaus/" << QStringList{"Laufwerk falsch!"};
        QTest::newRow("Umlaut") << QStringList{"ä", Abbruch} << "-" << QStringList{"Laufwerk falsch!"};
        // Drive C is refused in either case with its own warning.
        QTest::newRow("c") << QStringList{"c"} << "-" << QStringList{"Festplatte hier nicht erlaubt"};
        QTest::newRow("C") << QStringList{"C"} << "-" << QStringList{"Festplatte hier nicht erlaubt"};
        QTest::newRow("Abbruch") << QStringList{Abbruch} << "-" << QStringList{};
        // A letter without an [Laufwerke] entry gets a warning naming the missing key in upper
        // case. An empty entry such as "E=" is treated the same way.
        QTest::newRow("ohne Eintrag") << QStringList{"x", Abbruch} << "-"
                                      << QStringList{"Laufwerk falsch!\rIn mh.ini fehlt der Eintrag [Laufwerke] X= mit dem "
                                                     "Ordner des Datenträgers (z. B. X=/media/stick)."};
        QTest::newRow("leerer Eintrag") << QStringList{"e", "g"} << "mondhaus/"
                                        << QStringList{"Laufwerk falsch!\rIn mh.ini fehlt der Eintrag [Laufwerke] E= mit dem "
                                                       "Ordner des Datenträgers (z. B. E=/media/stick)."};
    }
    void laufwerk_waehlen()
    {
        QFETCH(QStringList, eingabe);
        QFETCH(QString, ordner);
        QFETCH(QStringList, warnungen);
        // Adds a lower-case key for drive D with a subfolder and an empty E entry, for the rows
        // above.
        ini_schreiben("d=" + stick->path() + "/d/\r\nE=\r\n");
        eingaben(eingabe);
        const QString ergebnis = Sicherungsordner_waehlen();
        QCOMPARE(ergebnis, ordner == "-" ? QString() : stick->path() + "/" + ordner);
        QCOMPARE(u->ui.texte(Ereignis::Warnung), warnungen);
        // One prompt per queued input shows that the prompt is repeated after each warning until a
        // valid letter or a cancel.
        QCOMPARE(u->ui.anzahl(Ereignis::Eingabe), eingabe.size());
        QCOMPARE(u->ui.texte(Ereignis::Eingabe).first(), QStringLiteral("Mobilen Datenträger einlegen in Laufwerk:|Laufwerk"));
        QVERIFY(!QFileInfo::exists(stick->path() + "/mondhaus")); // Wählen legt nichts an
    }

    void teilsicherung()
    {
        werk_fuellen(3);
        const QDateTime alt = QDateTime::currentDateTime().addDays(-3);
        zeit_setzen("auf.dat", alt);
        TWartungF f;
        f.aktivieren();
        eingaben({"g"});
        f.BtSicherungTeilClick();
        QCOMPARE(u->ui.meldungen(), QStringList());
        QCOMPARE(f.PStatus->text(), erfolg_sichern());
        QCOMPARE(f.PStatusR->text(), QString());
        const auto gesichert = inhalt(sicherung());
        // A partial backup holds the child folders with their subfolders, lower-case *.dat files
        // and *.rtf templates. It leaves out KAL.DAT, kal.data, notiz.txt, the logo, risiken.txt,
        // hilfe, the program file and mh.ini.
        QCOMPARE(gesichert.keys(), (QStringList{"00001/001.pdf", "00001/adr.dat", "00001/fotos/foto.jpg", "00002/001.pdf",
                                                "00002/adr.dat", "00003/001.pdf", "00003/adr.dat", "anw.dat", "auf.dat",
                                                "gru.dat", "texte/brief.rtf"}));
        const auto hier = inhalt(werk());
        for (auto it = gesichert.begin(); it != gesichert.end(); ++it)
            QVERIFY2(it.value() == hier.value(it.key()), qPrintable(it.key()));
        // Änderungszeit bleibt die der Quelle
        QCOMPARE(QFileInfo(sicherung() + "auf.dat").lastModified().toSecsSinceEpoch(), alt.toSecsSinceEpoch());
        // werk_fuellen(3) creates children 1 to 3 only. A folder 00004 would mean the backup wrote
        // into the working folder.
        QVERIFY(!QFileInfo::exists("00004")); // im Arbeitsordner entsteht nichts
    }

    void komplettsicherung()
    {
        // Upper-case "G" selects the same drive as "g".
        werk_fuellen(2);
        TWartungF f;
        eingaben({"G"});
        f.BtSicherungOrdnerClick();
        QCOMPARE(u->ui.meldungen(), QStringList());
        QCOMPARE(f.PStatus->text(), erfolg_sichern());
        const auto gesichert = inhalt(sicherung());
        // A complete backup also copies the program file, mh.ini, the logo, risiken.txt and the
        // whole hilfe tree, each with its exact content.
        for (const QString& name : {Programmdateiname, QStringLiteral("mh.ini"), QStringLiteral("mh_logo.jpg"),
                                    QStringLiteral("risiken.txt"), QStringLiteral("hilfe/index.htm"),
                                    QStringLiteral("hilfe/bilder/bild.png"), QStringLiteral("00002/adr.dat"),
                                    QStringLiteral("texte/brief.rtf")})
            QVERIFY2(gesichert.value(name) == Datei_lesen(name) && !gesichert.value(name).isEmpty(), qPrintable(name));
        // Even the complete backup leaves out non-template texts and the upper-case KAL.DAT.
        QVERIFY(!gesichert.contains("texte/notiz.txt"));
        QVERIFY(!gesichert.contains("KAL.DAT"));
    }

    // Ein fehlender Hilfe-Bilderordner beendet die Komplettsicherung ohne Erfolgsmeldung.
    void komplettsicherung_ohne_bilder()
    {
        werk_fuellen(1);
        // Without hilfe/bilder, the copy stops with a message, and the status keeps the pattern it
        // could not find.
        QVERIFY(QDir("hilfe/bilder").removeRecursively());
        TWartungF f;
        eingaben({"g"});
        f.BtSicherungOrdnerClick();
        QCOMPARE(u->ui.meldungen(), QStringList{"Ordner oder Pfad wurde nicht gefunden!"});
        QCOMPARE(f.PStatus->text(), QDir::toNativeSeparators("hilfe/bilder/*.*"));
    }

    void ziel_verschwindet_data()
    {
        QTest::addColumn<bool>("entfernen");
        QTest::newRow("Stick abgezogen") << true;
        QTest::newRow("Stick schreibgeschützt") << false;
    }
    void ziel_verschwindet()
    {
        QFETCH(bool, entfernen);
        werk_fuellen(3);
        const auto vorher = inhalt(werk());
        TWartungF f;
        // Beim ersten Neuzeichnen während des Kopierens verschwindet das Ziel.
        bool geschuetzt = false, knoepfe_gesperrt = false, blieb_offen = false;
        // Fires at the first event processing after the copy has started. By then both buttons
        // must be disabled, and reject() must not close the window. After that, the target is
        // removed or made read-only.
        QTimer::singleShot(0, this, [&] {
            knoepfe_gesperrt = !f.BtRuecksp->isEnabled() && !f.EndeBt->isEnabled();
            f.reject();
            blieb_offen = !f.geschlossen();
            if (entfernen)
                QVERIFY(QDir(sicherung()).removeRecursively());
            else
                geschuetzt = Ordner_schreibschutz(sicherung(), true);
        });
        eingaben({"g"});
        f.BtSicherungTeilClick();
        // Write protection is removed again so QTemporaryDir can delete the folder.
        if (!entfernen && geschuetzt)
            Ordner_schreibschutz(sicherung(), false);
        if (!entfernen && !geschuetzt)
            QSKIP("Ordner lassen sich hier nicht schreibschützen");
        QVERIFY(knoepfe_gesperrt);
        QVERIFY(blieb_offen);
        QVERIFY(f.BtRuecksp->isEnabled());
        QVERIFY(!f.PStatus->text().contains("erfolgreich"));
        // Exactly one error is shown, the failure to create a target. The working folder stays
        // unchanged, and whatever reached the drive matches its source.
        QCOMPARE(u->ui.anzahl(Ereignis::Fehler), 1);
        QVERIFY2(u->ui.texte(Ereignis::Fehler).first().contains("kann nicht angelegt werden!"),
                 qPrintable(u->ui.texte(Ereignis::Fehler).first()));
        QCOMPARE(inhalt(werk()), vorher);
        // Was auf dem Stick ist, ist ganz
        const auto hier = inhalt(werk());
        const auto gesichert = inhalt(sicherung());
        for (auto it = gesichert.begin(); it != gesichert.end(); ++it)
            QVERIFY2(it.value() == hier.value(it.key()), qPrintable(it.key()));
        QCOMPARE(reste(werk()) + reste(stick->path()), QStringList());
    }

    void keine_gueltige_sicherung()
    {
        werk_fuellen(2);
        // The backup folder has auf.dat and child 2 but no 00001/adr.dat. The restore refuses with
        // a message naming that path and copies nothing.
        datei(sicherung() + "auf.dat", "fremd");
        datei(sicherung() + "00002/adr.dat", "fremd");
        const auto vorher = inhalt(werk());
        TWartungF f;
        // Two yes answers: the warning question, then the question before the drive prompt.
        antworten({true, true});
        eingaben({"g"});
        f.BtRueckspClick();
        QCOMPARE(u->ui.meldungen(),
                 QStringList{QDir::toNativeSeparators(sicherung() + "00001/adr.dat")
                             + " auf Datenträger nicht vorhanden!\rDaher kann es sich um keine gültige MONDHAUS-Sicherung handeln."});
        QCOMPARE(inhalt(werk()), vorher);
        QCOMPARE(f.PStatusR->text(), QString());
    }

    void rueckspeichern_fragen_data()
    {
        QTest::addColumn<QList<bool>>("antwort");
        // With a positive value, the backup's record for child 1 is dated that many days back;
        // with a negative one, it is dated one day ahead.
        QTest::addColumn<int>("sicherung_alter"); // Tage: > 0 Sicherung älter, < 0 neuer, 0 = kein Kind 1 hier
        QTest::addColumn<bool>("zurueck");
        QTest::newRow("erste Frage Nein") << QList<bool>{false} << -1 << false;
        QTest::newRow("zweite Frage Nein") << QList<bool>{true, false} << -1 << false;
        QTest::newRow("neuer, Ja") << QList<bool>{true, true, true} << -1 << true;
        QTest::newRow("neuer, Nein") << QList<bool>{true, true, false} << -1 << false;
        QTest::newRow("älter, Nein") << QList<bool>{true, true, false} << 2 << false;
        // For an older backup, a warning and two more questions follow the date comparison. Only
        // the fifth yes restores.
        QTest::newRow("älter, Ja, dann Nein") << QList<bool>{true, true, true, false} << 2 << false;
        QTest::newRow("älter, Ja, Ja, Nein") << QList<bool>{true, true, true, true, false} << 2 << false;
        QTest::newRow("älter, dreimal Ja") << QList<bool>{true, true, true, true, true} << 2 << true;
        // Without a local 00001/adr.dat there are no dates to compare, so two yes answers are
        // enough.
        QTest::newRow("hier kein Kind 1") << QList<bool>{true, true} << 0 << true;
    }
    void rueckspeichern_fragen()
    {
        QFETCH(QList<bool>, antwort);
        QFETCH(int, sicherung_alter);
        QFETCH(bool, zurueck);
        werk_fuellen(2);
        komplett_sichern();
        datei("auf.dat", "Auftraege neu");
        const QDateTime jetzt = QDateTime::currentDateTime();
        const QDateTime dort = sicherung_alter > 0 ? jetzt.addDays(-sicherung_alter) : jetzt.addDays(1);
        zeit_setzen(sicherung() + "00001/adr.dat", dort);
        // With 0, the local record of child 1 is deleted, so the date question is skipped.
        if (sicherung_alter == 0)
            QVERIFY(QFile::remove("00001/adr.dat"));
        else
            zeit_setzen("00001/adr.dat", jetzt);

        TWartungF f;
        antworten(antwort);
        // The drive input is queued only when the second question is answered yes. Otherwise it
        // would stay unused and cleanup would fail.
        if (antwort.size() > 1 && antwort[1])
            eingaben({"g"});
        f.BtRueckspClick();

        QCOMPARE(Datei_lesen("auf.dat"), zurueck ? QByteArray("Auftraege alt") : QByteArray("Auftraege neu"));
        QCOMPARE(f.PStatusR->text(), zurueck ? erfolg_zurueck() : QString());
        const QStringList fragen = u->ui.texte(Ereignis::Abfrage);
        QCOMPARE(fragen.size(), antwort.size());
        QCOMPARE(fragen[0], QStringLiteral("Achtung: Dieser Befehl wird nur im SONDERFALL ausgeführt!\rIhre aktuellen Kita-Daten "
                                           "werden damit gelöscht und überschrieben! Sind Sie ganz sicher?"));
        // A sound is the first recorded event, before any question.
        QCOMPARE(u->ui.ereignisse.first().art, Ereignis::Ton); // Ton vor der ersten Frage
        if (fragen.size() > 2) {
            const QLocale ort;
            // Both dates are shown in the locale's short format: backup first, then local data.
            QCOMPARE(fragen[2], "Letzter Stand der Bearbeitung auf dem Datenträger: " + ort.toString(dort, QLocale::ShortFormat)
                                    + "\rLetzter Stand der Bearbeitung auf der Festplatte: "
                                    + ort.toString(jetzt, QLocale::ShortFormat)
                                    + "\rSind Sie sicher, daß Sie die Praxisdaten jetzt übertragen wollen?");
        }
        const QStringList warnungen = u->ui.texte(Ereignis::Warnung);
        if (sicherung_alter > 0 && antwort.size() > 3) {
            QCOMPARE(warnungen, QStringList{"Die Sicherung ist ÄLTER (" + QLocale().toString(dort.date(), QLocale::ShortFormat)
                                            + ") als Ihre aktuellen Praxisdaten!"});
            QCOMPARE(fragen[3], QStringLiteral("Von einem Überschreiben ist dringend abzuraten!\r\rWollen Sie dennoch Ihre "
                                               "Praxisdaten\rmit diesen alten Daten überschreiben?"));
            if (fragen.size() > 4)
                QCOMPARE(fragen[4], QStringLiteral("Sind Sie wirklich GANZ sicher ??"));
        } else {
            QCOMPARE(warnungen, QStringList());
        }
    }

    // Die Teilsicherung hat keinen Ordner hilfe: Kinder und Vorlagen kommen zurück, die
    // Datendateien nicht.
    void teilsicherung_zurueck_bis_hilfe()
    {
        werk_fuellen(2);
        TWartungF f;
        eingaben({"g"});
        f.BtSicherungTeilClick();
        QCOMPARE(f.PStatus->text(), erfolg_sichern());
        datei("00001/001.pdf", "geändert");
        datei("texte/brief.rtf", "geändert");
        datei("auf.dat", "Auftraege neu");
        // The backup's child record is dated one day ahead, so three yes answers are enough and no
        // age warning appears.
        zeit_setzen(sicherung() + "00001/adr.dat", QDateTime::currentDateTime().addDays(1));
        u->ui.leeren();

        antworten({true, true, true});
        eingaben({"g"});
        f.BtRueckspClick();
        // Children and templates are restored, but the restore stops at the missing hilfe folder
        // before the data files. That is why auf.dat keeps its local content even though the
        // partial backup has it.
        QCOMPARE(u->ui.meldungen(), QStringList{"Ordner oder Pfad wurde nicht gefunden!"});
        QCOMPARE(Datei_lesen("00001/001.pdf"), QByteArray("Dokument 1"));
        QCOMPARE(Datei_lesen("texte/brief.rtf"), QByteArray("{\\rtf1 Brief}"));
        QCOMPARE(Datei_lesen("auf.dat"), QByteArray("Auftraege neu"));
        QCOMPARE(f.PStatusR->text(), QDir::toNativeSeparators(sicherung() + "hilfe/"));
    }

    void fuenf_kinder_aus_zwei()
    {
        werk_fuellen(2);
        komplett_sichern();
        const auto gesichert = inhalt(sicherung());
        // Children 3 to 5 exist only locally, child 2 is changed, and 00001/002.pdf is new. The
        // backup knows only children 1 and 2.
        for (int nr = 3; nr <= 5; ++nr)
            Kind_schreiben(nr, QStringLiteral("Neu%1").arg(nr), QStringLiteral("Tal"));
        Kind_schreiben(2, "Geaendert", "Tal");
        datei("00001/002.pdf", "nur hier");
        const auto vorher = inhalt(werk());
        zeit_setzen(sicherung() + "00001/adr.dat", QDateTime::currentDateTime().addDays(1));

        TWartungF f;
        antworten({true, true, true});
        eingaben({"g"});
        f.BtRueckspClick();
        QCOMPARE(u->ui.meldungen(), QStringList());
        QCOMPARE(f.PStatusR->text(), erfolg_zurueck());
        const auto nachher = inhalt(werk());
        for (auto it = nachher.begin(); it != nachher.end(); ++it) {
            // The first five characters give the child number: "00003/adr.dat" gives 3. Paths such
            // as "anw.dat" or "texte/brief.rtf" give 0 and are checked against the backup.
            const int nr = it.key().left(5).toInt();
            if (nr >= 3)
                QVERIFY2(it.value() == vorher.value(it.key()), qPrintable(it.key()));
            else if (gesichert.contains(it.key()))
                QVERIFY2(it.value() == gesichert.value(it.key()), qPrintable(it.key()));
        }
        QCOMPARE(nachher.value("00001/002.pdf"), QByteArray("nur hier")); // nichts wird vorher geleert
        // The file count stays the same, so the restore neither deletes nor adds files.
        QCOMPARE(nachher.size(), vorher.size());
    }

    // Eine Satzdatei, die ein anderer Arbeitsplatz offen hält, wird nicht ersetzt.
    void rueckspeichern_gegen_offene_datei()
    {
        werk_fuellen(1);
        komplett_sichern();
        datei("anw.dat", "anw neu");
        datei("auf.dat", "Auftraege neu");
        Kind_schreiben(1, "Geaendert", "Tal");
        zeit_setzen(sicherung() + "00001/adr.dat", QDateTime::currentDateTime().addDays(1));

        QProcess halter;
        // The helper process keeps auf.dat open and writes "bereit" once it holds the file.
        // Waiting for that line makes sure the file is held before the restore starts.
        halter.start(QStringLiteral(MH_SPERRHALTER), {QStringLiteral("datei"), werk() + "/auf.dat"});
        QVERIFY(halter.waitForReadyRead(10000));
        QCOMPARE(halter.readLine().trimmed(), QByteArray("bereit"));

        TWartungF f;
        antworten({true, true, true});
        eingaben({"g"});
        f.BtRueckspClick();
        const QString z = QDir::toNativeSeparators(werk() + "/auf.dat");
        const QString q = QDir::toNativeSeparators(sicherung() + "auf.dat");
        // The copy error names source, arrow and target, followed by the text for error code 32. A
        // second message then reports the abort.
        QCOMPARE(u->ui.meldungen(), (QStringList{"Fehler beim Kopieren:\r" + q + "\r->\r" + z + "\r" + Dateifehler_Text(32),
                                                 "Kopieren abgebrochen!"}));
        QCOMPARE(Datei_lesen("auf.dat"), QByteArray("Auftraege neu"));
        QCOMPARE(Datei_lesen("anw.dat"), QByteArray(100, 'a')); // davor Kopiertes bleibt
        // Child 1's record is also restored before the copy fails at auf.dat.
        QCOMPARE(Datei_lesen("00001/adr.dat"), Datei_lesen(sicherung() + "00001/adr.dat"));
        // The status keeps the pattern of the step that failed.
        QCOMPARE(f.PStatusR->text(), QDir::toNativeSeparators(sicherung() + "*.dat"));
        QCOMPARE(reste(werk()), QStringList());

        // Gibt der andere die Datei frei, gelingt es.
        halter.closeWriteChannel();
        QVERIFY(halter.waitForFinished(10000));
        u->ui.leeren();
        antworten({true, true, true});
        eingaben({"g"});
        f.BtRueckspClick();
        QCOMPARE(u->ui.meldungen(), QStringList());
        QCOMPARE(Datei_lesen("auf.dat"), QByteArray("Auftraege alt"));
        QCOMPARE(f.PStatusR->text(), erfolg_zurueck());
    }

    // Ohne "Ja" läuft keine Rekonstruktion (der Lauf selbst: test_datentest)
    void rekonstruktion_fragt_zuerst()
    {
        werk_fuellen(1);
        const auto vorher = inhalt(werk());
        TWartungF f;
        // Answering no leaves every file unchanged and shows no message.
        antworten({false});
        f.BtRekoClick();
        QCOMPARE(u->ui.texte(Ereignis::Abfrage),
                 QStringList{"ACHTUNG: Mit diesem Befehl wird die gesamte Datenbank neu erstellt (rekonstruiert); alle "
                             "bisherigen Einträge werden überarbeitet!\rSind Sie wirklich GANZ sicher, den Befehl "
                             "ausführen zu wollen?"});
        QCOMPARE(u->ui.meldungen(), QStringList());
        QCOMPARE(inhalt(werk()), vorher);
    }

    void hilfe_anker()
    {
        TWartungF f;
        f.BtHilfeSichClick();
        f.BtHilfeRekoClick();
        // A help page may open as a URL or through an external program. Either way, the two clicks
        // produce two addresses, in click order, each with its own anchor.
        const QStringList adressen = u->ui.texte(Ereignis::Url) + u->ui.texte(Ereignis::Programm);
        QCOMPARE(adressen.size(), 2);
        QVERIFY2(adressen[0].endsWith("/hilfe/wartung.htm#s"), qPrintable(adressen[0]));
        QVERIFY2(adressen[1].endsWith("/hilfe/wartung.htm#reko"), qPrintable(adressen[1]));
    }

    void fenster_aufbau()
    {
        TWartungF f;
        QCOMPARE(f.windowTitle(), QStringLiteral("Systemwartung und Sicherungen"));
        // All seven buttons exist and are enabled before any action.
        for (const char* n : {"BtSicherungTeil", "BtSicherungOrdner", "BtHilfeSich", "BtRuecksp", "BtReko", "BtHilfeReko", "EndeBt"})
            QVERIFY2(f.findChild<QPushButton*>(n) && f.findChild<QPushButton*>(n)->isEnabled(), n);
        for (const char* n : {"Label1", "Label2", "PStatus", "PStatusR"})
            QVERIFY2(f.findChild<QLabel*>(n), n);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY(f.width() <= 1280 && f.height() <= 800);
        // Escape closes the window.
        QTest::keyClick(&f, Qt::Key_Escape);
        QVERIFY(!f.isVisible());
    }

    void hauptfenster_oeffnet()
    {
        TKinderF k;
        k.StartBeimZeigen = false;
        auto* wartung = k.findChild<QAction*>("MenuItemWartung");
        auto* reko = k.findChild<QAction*>("MenuItemRekonstruktion");
        QVERIFY(wartung && reko);
        QVERIFY(wartung->isEnabled() && reko->isEnabled());
        int geoeffnet = 0;
        // The hook counts each opening without showing the window. Both menu items must open the
        // maintenance window.
        u->ui.fensterablauf["TWartungF"] = [&](QObject*) {
            ++geoeffnet;
            return 0;
        };
        wartung->trigger();
        reko->trigger();
        QCOMPARE(geoeffnet, 2);
    }
};

QTEST_MAIN(WartungTest)
#include "wartung_test.moc"
