// Kinderfenster: neues Kind anlegen (Byte für Byte), Prüfungen beim Speichern,
// Geschlecht raten, deaktivieren und anonymisieren.
#include "common/datum.h"
#include "common/eingabefelder.h"
#include "people/kinddatei.h"
#include "people/kindfenster.h"
#include "shell/start.h"
#include "storage/ini.h"
#include "storage/saetze.h"
#include "testumgebung.h"

#include <QApplication>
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
        // Each test starts with a fresh environment, today 10.12.2026, and the data files and text
        // lists that program start would create.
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
        // Two lines in essen.txt give exactly two meal entries in the combo box.
        Datei_schreiben("essen.txt", "vegetarisch\r\nhalal\r\n");
        // Child 1 exists, so the new child gets number 2.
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
        // Several inputs are too long or short on purpose. "DEUX" is stored as "DEU", "01067" as
        // 101067, "1.1.20" as 20200101 and "Igelgruppe12" as "Igelgruppe".
        f.ELand1->setText("DEUX");
        f.EGebDatum->setText("1.1.20");
        f.ComboSex->setEditText("W");
        f.ComboGruppe->setEditText("Igelgruppe12");
        f.ComboEssen->setEditText("halal");
        // The empty middle line is kept as an empty Anmerkung2, so "Zeile drei" lands in
        // Anmerkung3.
        f.Memo->setPlainText("Zeile eins\n\nZeile drei");
        f.ChBez2->setChecked(true);
        f.ChEltern2->setChecked(true);
        f.BtSpeichernClick();
        QVERIFY(f.geschlossen());
        QVERIFY(u->ui.meldungen().isEmpty());

        // The expected record starts from leer() and Adr_Initialisieren. Eintragung is today, and
        // Flags 1 | 32 come from ChEltern2 and ChBez2.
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
        // The chronicle's first section holds a key ending in ": Kinderdaten geändert" whose value
        // is "Surname, first name [number]".
        const QString tag = chronik.abschnitte().value(0);
        QVERIFY(chronik.schluessel(tag).value(0).endsWith(": Kinderdaten geändert"));
        QCOMPARE(chronik.wert(tag, chronik.schluessel(tag).value(0)), QStringLiteral("Berg, Anna [2]"));

        // Wieder geöffnet: Datum statt "** NEU **", Dokumente sichtbar, Anmerkung ohne Leerzeile
        TKindF g;
        // Modus 0 opens the existing child given by Nr.
        g.Modus = 0;
        g.Nr = 2;
        g.aktivieren();
        QCOMPARE(g.windowTitle(), QStringLiteral("Kind [2]"));
        QCOMPARE(g.LEintragung_am->text(), QStringLiteral("10.12.2026"));
        QVERIFY(!g.BtDokumente->isHidden());
        QCOMPARE(g.EPLZ1->text(), QStringLiteral("01067"));
        // Born 1.1.2020 and opened on 10.12.2026, the child is 6.
        QCOMPARE(g.LAlter->text(), QStringLiteral("6 Jahre"));
        QCOMPARE(g.Memo->toPlainText(), QStringLiteral("Zeile eins\nZeile drei"));
        QCOMPARE(g.ComboSex->currentText(), QStringLiteral("W"));
        QVERIFY(g.ChBez2->isChecked() && !g.ChBez1->isChecked() && g.ChEltern2->isChecked());
        // Closing without saving must leave Adr_Datei closed.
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
        // The two parts of the message are joined with a carriage return.
        const QString keinePlz = QStringLiteral("Keine PLZ!\rLeer, 0 oder Zahl eingeben.");
        QTest::newRow("PLZ abc") << "abc" << "" << "" << keinePlz << false;
        QTest::newRow("PLZ 42") << "42" << "" << "" << keinePlz << false;
        QTest::newRow("PLZ leer") << "" << "" << "" << "" << true;
        QTest::newRow("PLZ 0") << "0" << "" << "" << "" << true;
        // An impossible date gives no warning, only a sound (checked below), and nothing is saved.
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
        // No child exists yet, so a saved new child is number 1.
        QCOMPARE(QFileInfo::exists("00001/adr.dat"), gespeichert);
        QCOMPARE(u->ui.texte(Ereignis::Warnung), warnung.isEmpty() ? QStringList() : QStringList{warnung});
        if (!gespeichert && warnung.isEmpty())
            QCOMPARE(u->ui.anzahl(Ereignis::Ton), 1); // nur der Ton beim falschen Datum
        // An empty postcode is accepted and shown as "0" afterwards.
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
        // Anna-Lena is guessed as "w". A filled-in "W" is then left alone for Jan Peter.
        QCOMPARE(f.ComboSex->currentText(), QStringLiteral("w"));
        f.ComboSex->setEditText("W");
        f.EVorName->setText("Jan Peter");
        f.EVorNameExit();
        QCOMPARE(f.ComboSex->currentText(), QStringLiteral("W"));
        // Unbekannter Name: ein Leerzeichen; danach wird nicht mehr geraten
        f.ComboSex->setEditText("");
        f.EVorName->setText("Kim");
        f.EVorNameExit();
        QCOMPARE(f.ComboSex->currentText(), QStringLiteral(" "));
        f.EVorName->setText("Anna");
        f.EVorNameExit();
        QCOMPARE(f.ComboSex->currentText(), QStringLiteral(" "));
        f.BtSpeichernClick();
        TAdrRec r;
        QVERIFY(Adr_Einmal_Lesen(1, r));
        // The unknown-name space is stored as is.
        QCOMPARE(r.Geschlecht, ' ');
    }

    void geschlecht_leererVorname_ratetNicht_getippterBuchstabeZaehlt()
    {
        TKindF f;
        f.Modus = 1;
        f.aktivieren();
        // With an empty first name nothing is guessed and the combo stays empty.
        f.EVorNameExit(); // Name noch leer: nichts raten
        QCOMPARE(f.ComboSex->currentText(), QString());
        f.EVorName->setText("Kim");
        f.EVorNameExit();
        QCOMPARE(f.ComboSex->currentText(), QStringLiteral(" "));
        // Der Anwender tippt hinter das Leerzeichen
        f.ComboSex->lineEdit()->end(false);
        // The edit text becomes " M", yet the stored byte is 'M'.
        QTest::keyClicks(f.ComboSex->lineEdit(), "M");
        f.BtSpeichernClick();
        TAdrRec r;
        QVERIFY(Adr_Einmal_Lesen(1, r));
        QCOMPARE(r.Geschlecht, 'M');
    }

    void langerUmlautName_wirdAnZeichengrenzeGekuerzt()
    {
        TKindF f;
        f.Modus = 1;
        f.aktivieren();
        // 75 'ü' are 150 bytes. The field keeps 100 bytes, which is exactly 50 'ü', so no
        // character is split.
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
        // With both boxes checked, only the deactivation is asked about. The "no" answer leaves
        // the record and the form unchanged.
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
        // The "yes" answer clears the form and marks the record anonymised in memory. The photo
        // has to be deleted by hand, as the info message says.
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
        // Closing with the end button writes nothing, so the file keeps its earlier bytes.
        QCOMPARE(Datei_lesen("00001/adr.dat"), vorher);
        QVERIFY(!Adr_Datei.offen());
    }

    void kurzeAdrDat_MeldungUndLeeresFenster()
    {
        QVERIFY(QDir().mkdir("00001"));
        // 1000 bytes cannot be read as a record, so loading fails.
        Datei_schreiben("00001/adr.dat", QByteArray(1000, 'x'));
        TKindF f;
        f.Nr = 1;
        f.aktivieren();
        QCOMPARE(u->ui.meldungen(), QStringList{"Kinder-Datei adr.dat: Fehler beim Lesen!"});
        QCOMPARE(f.EVorName->text(), QString());
        // Nichts darf das leere Formular über das Kind schreiben
        QVERIFY(!f.BtSpeichern->isEnabled());
        QVERIFY(!f.BtDeaktivierenAnonym->isEnabled());
        f.EVorName->setText("Neu");
        // Calling the save slot directly still writes nothing and adds no second message.
        f.BtSpeichernClick();
        QVERIFY(!f.geschlossen());
        QCOMPARE(Datei_lesen("00001/adr.dat"), QByteArray(1000, 'x'));
        QCOMPARE(u->ui.meldungen().size(), 1);
        f.reject();
        // Closing must not truncate or rewrite the unreadable file.
        QCOMPARE(QFileInfo("00001/adr.dat").size(), 1000);
        QVERIFY(!Adr_Datei.offen());
    }

    void ohneKindordner_nichtsZuSchreiben()
    {
        Kind_schreiben(1, "Anna", "Berg");
        TKindF f;
        // Only child 1 exists, so loading number 2 fails with one message.
        f.Nr = 2; // gibt es nicht
        f.aktivieren();
        QCOMPARE(u->ui.meldungen().size(), 1);
        QVERIFY(!f.BtSpeichern->isEnabled());
        f.BtSpeichernClick();
        // Saving must not create the missing child folder.
        QVERIFY(!QFileInfo::exists("00002"));
        QCOMPARE(u->ui.meldungen().size(), 1);
    }

    void tabfolge_folgtDemBildschirm()
    {
        TKindF f;
        f.Modus = 1;
        f.resize(1240, 740);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // Tabs at most 60 times from the first name field and stops when focus returns to the
        // first recorded name. Unnamed widgets, such as a combo box's line edit, are recorded
        // under their nearest named parent.
        f.EVorName->setFocus();
        QStringList folge;
        for (int i = 0; i < 60; ++i) {
            QWidget* w = QApplication::focusWidget();
            QVERIFY(w);
            // Das Eingabefeld einer Auswahl steht für seine Auswahl
            while (w && w->objectName().isEmpty() && w != &f)
                w = w->parentWidget();
            if (!folge.isEmpty() && w->objectName() == folge.first())
                break;
            folge << w->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QStringList anschrift1{"EVorName1", "ENachName1", "EZusatz1", "EStrasse1", "ELand1", "EPLZ1", "EOrt1", "ETel1",
                               "EEMail1", "BtMail1"};
        QStringList anschrift2 = anschrift1;
        // Turns every "1" into "2" to get the names of the second address block.
        anschrift2.replaceInStrings("1", "2");
        const QStringList erwartet = QStringList{"EVorName", "ENachName", "EGebDatum", "ComboSex", "ComboGruppe"}
                                     + anschrift1 + anschrift2
                                     + QStringList{"ChEltern2", "ComboRisiken", "ComboKrankh", "ComboEssen",
                                                   "ComboAusfluege1", "ChBez1", "ComboAusfluege2", "ChBez2",
                                                   "ComboAusfluege3", "ChBez3", "Memo", "ChDeaktiviert", "Chanonymisiert",
                                                   "BtDeaktivierenAnonym", "BtSpeichern", "BtHilfe", "EndeBt"};
        QCOMPARE(folge, erwartet);
    }

    void anschriften_gleicheZeilen_undMailknoepfeBenannt()
    {
        TKindF f;
        f.Modus = 1;
        f.resize(1240, 740);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const QList<QPair<QWidget*, QWidget*>> paare{{f.EVorName1, f.EVorName2}, {f.EStrasse1, f.EStrasse2},
                                                     {f.EEMail1, f.EEMail2}, {f.BtMail1, f.BtMail2}};
        // Each pair from the two address blocks must share the same top position and height within
        // the window.
        for (const auto& [links, rechts] : paare) {
            QCOMPARE(links->mapTo(&f, QPoint()).y(), rechts->mapTo(&f, QPoint()).y());
            QCOMPARE(links->height(), rechts->height());
        }
        // The minimum size must fit 1280 × 740; on failure the actual size is printed.
        QVERIFY2(f.minimumSizeHint().width() <= 1280 && f.minimumSizeHint().height() <= 740,
                 qPrintable(QStringLiteral("%1x%2").arg(f.minimumSizeHint().width()).arg(f.minimumSizeHint().height())));
        // The two mail buttons need distinct accessible names, since they have the same caption.
        QVERIFY(!f.BtMail1->accessibleName().isEmpty());
        QVERIFY(f.BtMail1->accessibleName() != f.BtMail2->accessibleName());
    }

    void langeTexte_zeigenIhrenAnfang()
    {
        const QString mail = QStringLiteral("eine.sehr.lange.adresse.der.eltern.mit.vielen.teilen@beispiel-kita-verein.de");
        const QString ausflug = QStringLiteral("Ausflug in den Tierpark mit Picknick am See und Rückfahrt mit dem Bus um fünf");
        TKindF f;
        f.Modus = 1;
        f.aktivieren();
        f.EEMail1->setText(mail);
        f.ComboAusfluege1->setEditText(ausflug);
        f.BtSpeichernClick();
        QVERIFY(f.geschlossen());

        TKindF g;
        g.Nr = 1;
        g.aktivieren();
        QCOMPARE(g.EEMail1->text(), mail);
        // Cursor position 0 keeps the beginning of a long text visible after loading.
        QCOMPARE(g.EEMail1->cursorPosition(), 0);
        QCOMPARE(g.ComboAusfluege1->currentText(), ausflug);
        QCOMPARE(g.ComboAusfluege1->lineEdit()->cursorPosition(), 0);
    }

    void roteMarkierung_verschwindetNachKorrektur()
    {
        TKindF f;
        f.Modus = 1;
        f.aktivieren();
        f.EGebDatum->setText("31.2.2020");
        f.BtSpeichernClick();
        // The impossible date marks the field red.
        QVERIFY(Feld_ist_rot(f.EGebDatum));
        // Datum verbessert, dafür ist die PLZ falsch: nur die PLZ bleibt rot
        f.EGebDatum->setText("1.2.2020");
        f.EPLZ1->setText("abc");
        f.BtSpeichernClick();
        QVERIFY(!f.geschlossen());
        // The next save checks again: the corrected date loses its mark and only the postcode is
        // red.
        QVERIFY(Feld_ist_rot(f.EPLZ1));
        QVERIFY(!Feld_ist_rot(f.EGebDatum));
        // Tippt der Anwender im roten Feld, ist die Markierung weg
        QTest::keyClick(f.EPLZ1, Qt::Key_Backspace);
        QVERIFY(!Feld_ist_rot(f.EPLZ1));
        // After typing, the field's base color equals the application palette's again.
        QCOMPARE(f.EPLZ1->palette().color(QPalette::Base), QApplication::palette(f.EPLZ1).color(QPalette::Base));
    }

    void mailUndHilfe()
    {
        TKindF f;
        f.Modus = 1;
        f.aktivieren();
        f.EEMail1->setText("eltern@example.org");
        f.BtMail1Click();
        f.BtMail2Click();
        // Each mail button opens a mailto URL; the empty second address gives a bare "mailto:".
        QCOMPARE(u->ui.texte(Ereignis::Url), (QStringList{"mailto:eltern@example.org", "mailto:"}));
    }

    void foto_jpgVorPng()
    {
        Kind_schreiben(1, "Anna", "Berg", {}, 20240301, 20200615);
        QImage rot(40, 60, QImage::Format_RGB32);
        rot.fill(Qt::red);
        QImage blau(40, 60, QImage::Format_RGB32);
        blau.fill(Qt::blue);
        // Both photos exist: the png is blue and the jpg red.
        QVERIFY(blau.save("00001/foto.png"));
        QVERIFY(rot.save("00001/foto.jpg"));
        TKindF f;
        f.Nr = 1;
        f.aktivieren();
        const QImage gezeigt = f.Image1->pixmap().toImage();
        QVERIFY(!gezeigt.isNull());
        const QColor mitte = gezeigt.pixelColor(gezeigt.width() / 2, gezeigt.height() / 2);
        // A red center shows that foto.jpg was loaded. The loose limits allow for JPEG
        // compression.
        QVERIFY2(mitte.red() > 200 && mitte.blue() < 60, qPrintable(mitte.name()));
    }
};

QTEST_MAIN(KindfensterTest)
#include "kindfenster_test.moc"
