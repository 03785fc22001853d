// Kinderfenster: neues Kind anlegen (Byte für Byte), Prüfungen beim Speichern,
// Geschlecht raten, deaktivieren und anonymisieren.
#include "common/datum.h"
#include "people/kinddatei.h"
#include "people/kindfenster.h"
#include "shell/start.h"
#include "storage/ini.h"
#include "storage/saetze.h"
#include "testumgebung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

class KindfensterTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;

private Q_SLOTS:
    void initTestCase() { Testprogramm_einrichten(); }
    void init()
    {
        u = std::make_unique<Testumgebung>();
        Heute_setzen(20261210);
        Datendateien_anlegen(); // wie beim Programmstart
        Textlisten_anlegen();
    }
    void cleanup()
    {
        Heute_setzen(0);
        u.reset();
    }

    void neuesKind_wirdByteFuerByteGeschrieben()
    {
        Datei_schreiben("essen.txt", "vegetarisch\r\nhalal\r\n");
        Kind_schreiben(1, "Erste", "Kind", {}, 20240301, 20200615);
        TKindF f;
        f.Modus = 1;
        f.aktivieren();
        QCOMPARE(f.windowTitle(), QStringLiteral("Kind (neu)"));
        QCOMPARE(f.LNr->text(), QStringLiteral("2"));
        QCOMPARE(f.LEintragung_am->text(), QStringLiteral("** NEU **"));
        QVERIFY(f.LAlter->isHidden());
        QVERIFY(f.BtDokumente->isHidden());
        QCOMPARE(f.ComboEssen->count(), 2);
        QCOMPARE(f.ComboSex->count(), 3);

        f.EVorName->setText("Anna");
        f.ENachName->setText("Berg");
        f.EPLZ1->setText("01067");
        f.EOrt1->setText("Dresden");
        f.ELand1->setText("DEUX");
        f.EGebDatum->setText("1.1.20");
        f.ComboSex->setEditText("W");
        f.ComboGruppe->setEditText("Igelgruppe12");
        f.ComboEssen->setEditText("halal");
        f.Memo->setPlainText("Zeile eins\n\nZeile drei");
        f.ChBez2->setChecked(true);
        f.ChEltern2->setChecked(true);
        f.BtSpeichernClick();
        QVERIFY(f.geschlossen());
        QVERIFY(u->ui.meldungen().isEmpty());

        TAdrRec e = TAdrRec::leer();
        Adr_Initialisieren(e);
        e.Eintragung = 20261210;
        e.VorName = QStringLiteral("Anna");
        e.NachName = QStringLiteral("Berg");
        e.Land1 = QStringLiteral("DEU");
        e.PLZ1 = 101067;
        e.Ort1 = QStringLiteral("Dresden");
        e.Anmerkung1 = QStringLiteral("Zeile eins");
        e.Anmerkung3 = QStringLiteral("Zeile drei");
        e.GebDatum = 20200101;
        e.Geschlecht = 'W';
        e.Gruppe = QStringLiteral("Igelgruppe");
        e.Essen = QStringLiteral("halal");
        e.Flags = 1 | 32;
        const QByteArray erwartet(reinterpret_cast<const char*>(&e), sizeof e);
        const QByteArray gespeichert = Datei_lesen("00002/adr.dat");
        QCOMPARE(gespeichert.size(), erwartet.size());
        // Nur die gültigen Bytes der Texte zählen; der Rest wird als 0 geschrieben
        QCOMPARE(gespeichert, erwartet);

        IniDatei chronik;
        QVERIFY(chronik.laden("chronik.txt"));
        const QString tag = chronik.abschnitte().value(0);
        QVERIFY(chronik.schluessel(tag).value(0).endsWith(": Kinderdaten geändert"));
        QCOMPARE(chronik.wert(tag, chronik.schluessel(tag).value(0)), QStringLiteral("Berg, Anna [2]"));

        // Wieder geöffnet: Datum statt "** NEU **", Dokumente sichtbar, Anmerkung ohne Leerzeile
        TKindF g;
        g.Modus = 0;
        g.Nr = 2;
        g.aktivieren();
        QCOMPARE(g.windowTitle(), QStringLiteral("Kind [2]"));
        QCOMPARE(g.LEintragung_am->text(), QStringLiteral("10.12.2026"));
        QVERIFY(!g.BtDokumente->isHidden());
        QCOMPARE(g.EPLZ1->text(), QStringLiteral("01067"));
        QCOMPARE(g.LAlter->text(), QStringLiteral("6 Jahre"));
        QCOMPARE(g.Memo->toPlainText(), QStringLiteral("Zeile eins\nZeile drei"));
        QCOMPARE(g.ComboSex->currentText(), QStringLiteral("W"));
        QVERIFY(g.ChBez2->isChecked() && !g.ChBez1->isChecked() && g.ChEltern2->isChecked());
        g.reject();
        QVERIFY(!Adr_Datei.offen());
    }

    void pruefungen_data()
    {
        QTest::addColumn<QString>("plz");
        QTest::addColumn<QString>("geb");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("warnung"); // leer = keine Warnung
        QTest::addColumn<bool>("gespeichert");
        const QString keinePlz = QStringLiteral("Keine PLZ!\rLeer, 0 oder Zahl eingeben.");
        QTest::newRow("PLZ abc") << "abc" << "" << "" << keinePlz << false;
        QTest::newRow("PLZ 42") << "42" << "" << "" << keinePlz << false;
        QTest::newRow("PLZ leer") << "" << "" << "" << "" << true;
        QTest::newRow("PLZ 0") << "0" << "" << "" << "" << true;
        QTest::newRow("Datum 31.2.2020") << "" << "31.2.2020" << "" << "" << false;
        QTest::newRow("vier Zeilen") << "" << "" << "a\nb\nc\nd"
                                     << "Anmerkungen: Es können nur max. 3 Zeilen eingetragen werden." << false;
    }
    void pruefungen()
    {
        QFETCH(QString, plz);
        QFETCH(QString, geb);
        QFETCH(QString, memo);
        QFETCH(QString, warnung);
        QFETCH(bool, gespeichert);
        TKindF f;
        f.Modus = 1;
        f.aktivieren();
        f.EPLZ1->setText(plz);
        f.EGebDatum->setText(geb);
        f.Memo->setPlainText(memo);
        f.BtSpeichernClick();
        QCOMPARE(f.geschlossen(), gespeichert);
        QCOMPARE(QFileInfo::exists("00001/adr.dat"), gespeichert);
        QCOMPARE(u->ui.texte(Ereignis::Warnung), warnung.isEmpty() ? QStringList() : QStringList{warnung});
        if (!gespeichert && warnung.isEmpty())
            QCOMPARE(u->ui.anzahl(Ereignis::Ton), 1); // nur der Ton beim falschen Datum
        if (gespeichert && plz.isEmpty())
            QCOMPARE(f.EPLZ1->text(), QStringLiteral("0"));
    }

    void geschlechtRaten()
    {
        TKindF f;
        f.Modus = 1;
        f.aktivieren();
        f.EVorName->setText("Anna-Lena");
        f.EVorNameExit();
        QCOMPARE(f.ComboSex->currentText(), QStringLiteral("w"));
        f.ComboSex->setEditText("W");
        f.EVorName->setText("Jan Peter");
        f.EVorNameExit();
        QCOMPARE(f.ComboSex->currentText(), QStringLiteral("W"));
        f.ComboSex->setEditText("");
        f.EVorName->setText("Kim");
        f.EVorNameExit();
        QCOMPARE(f.ComboSex->currentText(), QString());
    }

    void langerUmlautName_wirdAnZeichengrenzeGekuerzt()
    {
        TKindF f;
        f.Modus = 1;
        f.aktivieren();
        f.EVorName->setText(QString(75, QChar(0xFC))); // 150 Bytes
        f.BtSpeichernClick();
        TAdrRec r;
        QVERIFY(Adr_Einmal_Lesen(1, r));
        QCOMPARE(int(r.VorName.laenge), 100);
        QCOMPARE(r.VorName.text(), QString(50, QChar(0xFC)));
    }

    void deaktivieren_Nein_laesstAnonymisierenLiegen()
    {
        Kind_schreiben(1, "Anna", "Berg", {}, 20240301, 20200615);
        TKindF f;
        f.Nr = 1;
        f.aktivieren();
        f.ChDeaktiviert->setChecked(true);
        f.Chanonymisiert->setChecked(true);
        u->ui.antworten << false;
        f.BtDeaktivierenAnonymClick();
        QCOMPARE(u->ui.texte(Ereignis::Abfrage), QStringList{" Eintrag wirklich deaktivieren?"});
        QCOMPARE(f.Satz().Anonymisiert, 0);
        QCOMPARE(f.EVorName->text(), QStringLiteral("Anna"));
    }

    void anonymisieren_dannEnde_laesstDateiUnveraendert()
    {
        Kind_schreiben(1, "Anna", "Berg", {}, 20240301, 20200615);
        const QByteArray vorher = Datei_lesen("00001/adr.dat");
        TKindF f;
        f.Nr = 1;
        f.aktivieren();
        f.Chanonymisiert->setChecked(true);
        u->ui.antworten << true;
        f.BtDeaktivierenAnonymClick();
        QCOMPARE(u->ui.texte(Ereignis::Abfrage),
                 QStringList{" Eintrag wirklich anonymisieren?\rACHTUNG: Alle Einträge werden geleert!"});
        QCOMPARE(u->ui.texte(Ereignis::Info),
                 QStringList{"Falls ein Bild vorhanden, löschen Sie dieses bitte manuell im Ordner " + Adr_Ordner(1)
                             + " (foto.jpg oder foto.png)."});
        QCOMPARE(f.EVorName->text(), QString());
        QVERIFY(f.Chanonymisiert->isChecked());
        QVERIFY(!f.ChDeaktiviert->isChecked());
        QVERIFY(f.BtDokumente->isHidden());
        QCOMPARE(f.Satz().Anonymisiert, 1);
        f.EndeBt->click();
        QVERIFY(f.geschlossen());
        QCOMPARE(Datei_lesen("00001/adr.dat"), vorher);
        QVERIFY(!Adr_Datei.offen());
    }

    void kurzeAdrDat_MeldungUndLeeresFenster()
    {
        QVERIFY(QDir().mkdir("00001"));
        Datei_schreiben("00001/adr.dat", QByteArray(1000, 'x'));
        TKindF f;
        f.Nr = 1;
        f.aktivieren();
        QCOMPARE(u->ui.meldungen(), QStringList{"Kinder-Datei adr.dat: Fehler beim Lesen!"});
        QCOMPARE(f.EVorName->text(), QString());
        f.reject();
        QCOMPARE(QFileInfo("00001/adr.dat").size(), 1000);
        QVERIFY(!Adr_Datei.offen());
    }

    void mailUndHilfe()
    {
        TKindF f;
        f.Modus = 1;
        f.aktivieren();
        f.EEMail1->setText("eltern@example.org");
        f.BtMail1Click();
        f.BtMail2Click();
        QCOMPARE(u->ui.texte(Ereignis::Url), (QStringList{"mailto:eltern@example.org", "mailto:"}));
    }

    void foto_jpgVorPng()
    {
        Kind_schreiben(1, "Anna", "Berg", {}, 20240301, 20200615);
        QImage rot(40, 60, QImage::Format_RGB32);
        rot.fill(Qt::red);
        QImage blau(40, 60, QImage::Format_RGB32);
        blau.fill(Qt::blue);
        QVERIFY(blau.save("00001/foto.png"));
        QVERIFY(rot.save("00001/foto.jpg"));
        TKindF f;
        f.Nr = 1;
        f.aktivieren();
        const QImage gezeigt = f.Image1->pixmap().toImage();
        QVERIFY(!gezeigt.isNull());
        const QColor mitte = gezeigt.pixelColor(gezeigt.width() / 2, gezeigt.height() / 2);
        QVERIFY2(mitte.red() > 200 && mitte.blue() < 60, qPrintable(mitte.name()));
    }
};

QTEST_MAIN(KindfensterTest)
#include "kindfenster_test.moc"
