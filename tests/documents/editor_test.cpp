// Texteditor: Dokumentmodus und freier Modus, Laden nach RTF-Kennung, Speichern mit seinen
// Fragen, Abbrechen, Ausrichtung, Änderungsmarke, Drucken einer Ausfertigung.
#include "printing/druck.h"
#include "printing/druckausgabe.h"
#include "printing/schriften.h"
#include "documents/editorfenster.h"
#include "documents/rtf_textfeld.h"
#include "rtf_hilfe.h"
#include "shell/start.h"
#include "testumgebung.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

// Qt Test fixture that drives TEditorF through its slots and child widgets; the ui queues of the
// Testumgebung (antworten, dateiwahl, speicherwahl) supply answers to questions and file dialogs
// in advance, and ui.ereignisse records every sound, question, message, error and opened URL the
// editor produced.
class EditorTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;
    // Receives the jobs for the printer name Drucker_PDF_Microsoft once init redirects that
    // output, so the print test can inspect the jobs instead of printing.
    std::shared_ptr<Druckrekorder> drucker;

    // Ordner eines Kindes anlegen, wie ihn das Kinderfenster hinterlässt
    static void Kindordner(int nr) { QVERIFY(QDir().mkpath(QStringLiteral("%1").arg(nr, 5, 10, QLatin1Char('0')))); }

private Q_SLOTS:
    void initTestCase()
    {
        // Runs once for the whole class, before the first init.
        Testprogramm_einrichten();
        Druckschriften_einsetzen();
    }
    void init()
    {
        // A fresh environment per test, so queued answers and recorded events never carry over;
        // the relative paths below resolve against the current directory.
        u = std::make_unique<Testumgebung>();
        // Clears print state and the print directory before the redirect and printer choice below,
        // giving each test the same starting point.
        Druck_zuruecksetzen();
        Druckverzeichnis_zuruecksetzen();
        drucker = std::make_shared<Druckrekorder>();
        Druckausgabe_umleiten(Drucker_PDF_Microsoft, drucker);
        // Selecting the redirected printer makes ToolButtonPrintClick end up in drucker.
        DruckerName = Drucker_PDF_Microsoft;
    }
    void cleanup()
    {
        // Mirrors init; the environment is released last, after the print settings that refer to
        // it are cleared.
        Druck_zuruecksetzen();
        Druckverzeichnis_zuruecksetzen();
        DruckerName.clear();
        u.reset();
    }

    void dokumentmodus_neu_speichern()
    {
        // Folder 00012 must exist before saving, otherwise the save fails as in
        // speichern_misslingt_Fenster_bleibt_offen.
        Kindordner(12);
        TEditorF f;
        f.KindNr = 12;
        // Index 4 yields file 005.rtf, and Index 0 yields 001.rtf in the other tests, so the file
        // number is the index plus one, padded to three digits.
        f.Index = 4;
        f.aktivieren();
        // Built with the native separator because the title and the save question both show the
        // path that way.
        const QString name = QStringLiteral("00012") + QDir::separator() + QStringLiteral("005.rtf");
        QCOMPARE(f.windowTitle(), name + QStringLiteral(" (neu)"));
        QVERIFY(f.Neu && f.AusDokumentliste);
        // In document mode the file name is fixed, so opening another file is disabled both as a
        // button and as a menu item.
        QVERIFY(!f.ToolButtonOpen->isEnabled());
        QVERIFY(!f.MenuItemOpen->isEnabled());
        QCOMPARE(f.ToolButtonModif->text(), QString());

        QTest::keyClicks(f.RichMemo, QStringLiteral("Liebe Eltern,"));
        // Typing sets the modified marker to "*"; the marker button stays disabled, so it only
        // shows state.
        QCOMPARE(f.ToolButtonModif->text(), QStringLiteral("*"));
        QVERIFY(!f.ToolButtonModif->isEnabled());

        // One queued yes answers the single save question whose exact text is checked next.
        u->ui.antworten.enqueue(true);
        f.ToolButtonSaveClick();
        QCOMPARE(u->ui.texte(Ereignis::Abfrage), QStringList{QStringLiteral("Inhalt als Datei ") + name + QStringLiteral(" sichern?")});
        QVERIFY(u->ui.meldungen().isEmpty());
        QVERIFY(f.geschlossen());
        // A successful save closes the dialog with Accepted.
        QCOMPARE(f.result(), int(QDialog::Accepted));
        const QByteArray inhalt = Datei_lesen("00012/005.rtf");
        // The written file must start with the RTF identifier and load back to the same plain
        // text.
        QVERIFY(Rtf_Kennung(inhalt));
        QTextDocument zurueck;
        QVERIFY(Rtf_Laden(zurueck, QStringLiteral("00012/005.rtf")));
        QCOMPARE(zurueck.toPlainText(), QStringLiteral("Liebe Eltern,"));
    }

    void dokumentmodus_bestehend_laden()
    {
        Kindordner(7);
        QTextDocument d;
        d.setPlainText(QStringLiteral("Einladung zum Sommerfest"));
        // Prepares 001.rtf, the file Index 0 of child 7 refers to.
        QVERIFY(Rtf_Speichern(d, QStringLiteral("00007/001.rtf")));
        TEditorF f;
        f.KindNr = 7;
        f.Index = 0;
        f.aktivieren();
        QCOMPARE(f.windowTitle(), QStringLiteral("00007") + QDir::separator() + QStringLiteral("001.rtf"));
        QVERIFY(!f.Neu);
        QCOMPARE(f.RichMemo->toPlainText(), QStringLiteral("Einladung zum Sommerfest"));
        QCOMPARE(f.ToolButtonModif->text(), QString());
        // Ohne Änderung schließt "Abbrechen" ohne Frage
        f.BtEndeClick();
        QVERIFY(f.geschlossen());
        QCOMPARE(f.result(), int(QDialog::Rejected));
        // An unmodified document produces no question, no message and no sound.
        QVERIFY(u->ui.ereignisse.isEmpty());
    }

    void leeres_Textfeld_nein_schreibt_nichts()
    {
        Kindordner(3);
        TEditorF f;
        f.KindNr = 3;
        f.Index = 0;
        f.aktivieren();
        // No to the question about saving an empty field.
        u->ui.antworten.enqueue(false);
        f.ToolButtonSaveClick();
        // Exactly two events: the sound first, then the question; the order is part of the
        // contract.
        QCOMPARE(u->ui.ereignisse.size(), 2);
        QCOMPARE(u->ui.ereignisse[0].art, Ereignis::Ton); // erst der Ton, dann die Frage
        QCOMPARE(u->ui.ereignisse[1].text, QStringLiteral("Textfeld leer. Trotzdem als Datei 00003") + QDir::separator()
                                                + QStringLiteral("001.rtf sichern?"));
        QVERIFY(!QFileInfo::exists(QStringLiteral("00003/001.rtf")));
        QVERIFY(!f.geschlossen());
        // Declining leaves the window open and nothing saved.
        QVERIFY(!f.Gespeichert());
        // Schließfeld: keine Frage, Ergebnis Abbrechen
        f.show();
        // Closing through the window frame takes the same path as cancelling an unchanged
        // document, so the question count stays at the one from saving.
        f.close();
        QVERIFY(f.geschlossen());
        QCOMPARE(f.result(), int(QDialog::Rejected));
        QCOMPARE(u->ui.anzahl(Ereignis::Abfrage), 1);
    }

    void speichern_misslingt_Fenster_bleibt_offen()
    {
        // Kind 13 hat keinen Ordner: die Datei lässt sich nicht anlegen
        TEditorF f;
        // No Kindordner call here, which is what makes the save fail.
        f.KindNr = 13;
        f.Index = 0;
        f.aktivieren();
        QTest::keyClicks(f.RichMemo, QStringLiteral("Text"));
        u->ui.antworten.enqueue(true);
        f.ToolButtonSaveClick();
        const QStringList fehler = u->ui.texte(Ereignis::Fehler);
        QCOMPARE(fehler.size(), 1);
        QVERIFY2(fehler[0].contains(QStringLiteral("00013") + QDir::separator() + QStringLiteral("001.rtf")), qPrintable(fehler[0]));
        QVERIFY2(fehler[0].contains(QStringLiteral("nicht gespeichert")), qPrintable(fehler[0]));
        QVERIFY(!f.geschlossen());
        QVERIFY(!f.Gespeichert());
        // After a failed save the marker stays, so the text still counts as unsaved.
        QCOMPARE(f.ToolButtonModif->text(), QStringLiteral("*")); // nichts ist gesichert
        // The editor does not create the missing child folder itself.
        QVERIFY(!QFileInfo::exists(QStringLiteral("00013")));
        // The text is still modified, so cancelling asks again; yes confirms and closes with
        // Rejected.
        u->ui.antworten.enqueue(true);
        f.BtEndeClick();
        QCOMPARE(f.result(), int(QDialog::Rejected));
    }

    void abbrechen_nach_Tippen_fragt()
    {
        TEditorF f;
        // Without KindNr and Index the editor runs in free mode: its title carries the main-menu
        // suffix and opening files is allowed.
        f.aktivieren();
        QCOMPARE(f.windowTitle(), QStringLiteral("(Neu) (Aufruf aus Hauptmenue)"));
        QVERIFY(f.ToolButtonOpen->isEnabled());
        QTest::keyClicks(f.RichMemo, QStringLiteral("x"));
        // No to "quit without saving" keeps the window open.
        u->ui.antworten.enqueue(false);
        f.BtEndeClick();
        QCOMPARE(u->ui.texte(Ereignis::Abfrage), QStringList{QStringLiteral("Beenden ohne Abspeichern?")});
        QVERIFY(!f.geschlossen());
        // Escape ist derselbe Knopf
        u->ui.antworten.enqueue(true);
        // The second question proves Escape runs the same handler as BtEndeClick.
        QTest::keyClick(&f, Qt::Key_Escape);
        QCOMPARE(u->ui.anzahl(Ereignis::Abfrage), 2);
        QVERIFY(f.geschlossen());
        QCOMPARE(f.result(), int(QDialog::Rejected));
    }

    // The format is chosen by content, not by extension: every row is written as brief.txt, RTF
    // rows still load with bold, and "{rtf1" without a backslash stays plain text.
    void laden_nach_Kennung_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fett");
        QTest::newRow("RTF") << QByteArray("{\\rtf1\\ansi {\\b Fett} normal\\par}") << QStringLiteral("Fett normal") << true;
        QTest::newRow("Text mit CR LF")
            << QByteArray("Zeile 1\r\nZeile 2 mit \xc3\xa4\r\n") << QStringLiteral("Zeile 1\nZeile 2 mit ä\n") << false;
        QTest::newRow("Windows-Text") << QByteArray("Gr\xfc\xdf" "e") << QStringLiteral("Grüße") << false;
        // Extra control words between \rtf1 and \ansi must not stop RTF detection.
        QTest::newRow("Word-RTF") << QByteArray("{\\rtf1\\adeflang1025\\ansi {\\b Fett}}") << QStringLiteral("Fett") << true;
        QTest::newRow("Text mit Klammer") << QByteArray("{rtf1 ist kein RTF}") << QStringLiteral("{rtf1 ist kein RTF}") << false;
    }
    void laden_nach_Kennung()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, text);
        QFETCH(bool, fett);
        QVERIFY(QDir().mkdir(QStringLiteral("texte")));
        Datei_schreiben("texte/brief.txt", inhalt);
        TEditorF f;
        f.aktivieren();
        // Typing "alt" first shows that loading replaces existing text and clears the marker.
        QTest::keyClicks(f.RichMemo, QStringLiteral("alt"));
        u->ui.dateiwahl.enqueue(QDir::current().filePath(QStringLiteral("texte/brief.txt")));
        f.ToolButtonOpenClick();
        QVERIFY(u->ui.meldungen().isEmpty());
        QCOMPARE(f.RichMemo->toPlainText(), text);
        // Looks only at the first fragment of the first block; a weight above Medium counts as
        // bold, the same threshold Rtf_Zeichenbeschreibung uses.
        QCOMPARE(f.RichMemo->document()->begin().begin().fragment().charFormat().fontWeight() > QFont::Medium, fett);
        QVERIFY(f.windowTitle().endsWith(QStringLiteral("brief.txt (Aufruf aus Hauptmenue)")));
        QCOMPARE(f.ToolButtonModif->text(), QString());
    }

    void fehlende_Datei_laesst_alles_wie_es_ist()
    {
        TEditorF f;
        f.aktivieren();
        // A missing file changes neither text nor title and reports nothing.
        f.Datei_laden(QStringLiteral("gibtsnicht.rtf"));
        QVERIFY(f.RichMemo->document()->isEmpty());
        QCOMPARE(f.windowTitle(), QStringLiteral("(Neu) (Aufruf aus Hauptmenue)"));
        QVERIFY(u->ui.ereignisse.isEmpty());
    }

    // A truncated file keeps the text read up to the cut, with \par turned into a line end; the
    // identifier alone gives an empty document.
    void kaputte_Dateien_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("text");
        QTest::newRow("abgeschnitten") << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Liebe Eltern,\\par wir lad") << QStringLiteral("Liebe Eltern,\nwir lad");
        QTest::newRow("nur Kennung") << QByteArray("{\\rtf1\\ansi") << QString();
    }
    void kaputte_Dateien()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, text);
        Datei_schreiben("brief.rtf", inhalt);
        TEditorF f;
        f.aktivieren();
        f.Datei_laden(QStringLiteral("brief.rtf"));
        QCOMPARE(f.RichMemo->toPlainText(), text);
        // Datei_laden called directly sets the bare file name as title, without the suffix the
        // open button leaves in laden_nach_Kennung.
        QCOMPARE(f.windowTitle(), QStringLiteral("brief.rtf"));
    }

    void unlesbare_Datei_meldet_Name_und_Grund()
    {
        // A directory with an RTF name exists but cannot be read as a file, forcing the read error
        // path.
        QVERIFY(QDir().mkdir(QStringLiteral("ordner.rtf")));
        TEditorF f;
        f.aktivieren();
        f.RichMemo->setPlainText(QStringLiteral("bleibt"));
        f.Datei_laden(QStringLiteral("ordner.rtf"));
        const QStringList fehler = u->ui.texte(Ereignis::Fehler);
        QCOMPARE(fehler.size(), 1);
        QVERIFY2(fehler[0].startsWith(QStringLiteral("ordner.rtf")), qPrintable(fehler[0]));
        QVERIFY2(fehler[0].contains(QStringLiteral("nicht geladen")), qPrintable(fehler[0]));
        // After the error the previous text and the title stay unchanged.
        QCOMPARE(f.RichMemo->toPlainText(), QStringLiteral("bleibt"));
        QCOMPARE(f.windowTitle(), QStringLiteral("(Neu) (Aufruf aus Hauptmenue)"));
    }

    void ausrichtung_markiert_geaendert_data()
    {
        // Buttons are looked up by object name, so each row also checks that name.
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<int>("ausrichtung");
        QTest::newRow("mittig") << QStringLiteral("ToolButtonMittig") << int(Qt::AlignHCenter);
        QTest::newRow("rechts") << QStringLiteral("ToolButtonRechts") << int(Qt::AlignRight);
        QTest::newRow("links") << QStringLiteral("ToolButtonLinks") << int(Qt::AlignLeft);
    }
    void ausrichtung_markiert_geaendert()
    {
        QFETCH(QString, knopf);
        QFETCH(int, ausrichtung);
        TEditorF f;
        f.aktivieren();
        // All three paragraphs are first justified and the modified flag reset, so the later "*"
        // can only come from the alignment click.
        f.RichMemo->setPlainText(QStringLiteral("eins\nzwei\ndrei"));
        QTextBlockFormat block;
        block.setAlignment(Qt::AlignJustify);
        QTextCursor alles(f.RichMemo->document());
        alles.select(QTextCursor::Document);
        alles.mergeBlockFormat(block);
        Rtf_Geaendert_setzen(*f.RichMemo->document(), false);
        // Auswahl von Mitte Absatz 1 bis Anfang Absatz 2
        QTextCursor c(f.RichMemo->document());
        // "eins" fills positions 0 to 3, the block separator is 4 and "zwei" starts at 5;
        // selecting 2 to 6 touches blocks 1 and 2, while "drei" (from 10) keeps its justified
        // alignment.
        c.setPosition(2);
        c.setPosition(6, QTextCursor::KeepAnchor);
        f.RichMemo->setTextCursor(c);
        f.findChild<QToolButton*>(knopf)->click();
        const QTextBlock b1 = f.RichMemo->document()->firstBlock();
        // The mask drops vertical bits before comparing.
        QCOMPARE(int(b1.blockFormat().alignment() & Qt::AlignHorizontal_Mask), ausrichtung);
        QCOMPARE(int(b1.next().blockFormat().alignment() & Qt::AlignHorizontal_Mask), ausrichtung);
        QCOMPARE(int(b1.next().next().blockFormat().alignment() & Qt::AlignHorizontal_Mask), int(Qt::AlignJustify));
        QCOMPARE(f.ToolButtonModif->text(), QStringLiteral("*"));
    }

    void menue_Datei_mit_Kuerzeln()
    {
        TEditorF f;
        // The ampersand is removed because a menu title may carry a mnemonic marker.
        QCOMPARE(f.MenuItemDatei->title().remove(QLatin1Char('&')), QStringLiteral("Datei"));
        QCOMPARE(f.MenuItemOpen->text(), QStringLiteral("Öffnen"));
        QCOMPARE(f.MenuItemOpen->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
        QCOMPARE(f.MenuItemSave->text(), QStringLiteral("Speichern"));
        QCOMPARE(f.MenuItemSave->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(f.MenuItemPrint->text(), QStringLiteral("Drucken"));
        QCOMPARE(f.MenuItemPrint->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
        // Menu texts and shortcuts are checked before aktivieren, so they exist from construction.
        f.aktivieren();
        // Der Menüpunkt macht dasselbe wie der Knopf: Speichern im freien Modus fragt nach der Datei
        u->ui.speicherwahl.enqueue(QString());
        f.MenuItemSave->trigger();
        QCOMPARE(u->ui.ereignisse.size(), 0); // abgebrochen: keine Frage
        QVERIFY(u->ui.speicherwahl.isEmpty());
        // Tastenkürzel im gezeigten Fenster
        f.show();
        // Shortcuts only reach the window once it is active.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        u->ui.dateiwahl.enqueue(QString());
        // The consumed dateiwahl entry proves Ctrl+O reached the open handler.
        QTest::keyClick(f.RichMemo, Qt::Key_O, Qt::ControlModifier);
        QVERIFY(u->ui.dateiwahl.isEmpty());
    }

    void freier_Modus_speichert_unter_gewaehltem_Namen()
    {
        QVERIFY(QDir().mkdir(QStringLiteral("texte")));
        TEditorF f;
        f.aktivieren();
        QTest::keyClicks(f.RichMemo, QStringLiteral("Vorlage"));
        // Absolute path; the save question shows it with native separators.
        const QString ziel = QDir::current().filePath(QStringLiteral("texte/vorlage.rtf"));
        u->ui.speicherwahl.enqueue(ziel);
        u->ui.antworten.enqueue(true);
        f.ToolButtonSaveClick();
        QCOMPARE(u->ui.texte(Ereignis::Abfrage),
                 QStringList{QStringLiteral("Inhalt als Datei ") + QDir::toNativeSeparators(ziel) + QStringLiteral(" sichern?")});
        QVERIFY(f.geschlossen());
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QVERIFY(Rtf_Kennung(Datei_lesen("texte/vorlage.rtf")));
    }

    // Ein WordPad-Brief wird geladen und zurückgeschrieben: Text und Formate bleiben
    void wordpad_brief_hin_und_zurueck_data()
    {
        // Names of files in the RTF test data folder, read through Rtf_Testdatei.
        QTest::addColumn<QString>("datei");
        QTest::newRow("WordPad, Farben und Unterstreichung") << QStringLiteral("rtfpipe_Issue42.rtf");
        QTest::newRow("WordPad, Hervorhebung") << QStringLiteral("rtfjs_colors.rtf");
        QTest::newRow("Word mit Bildern") << QStringLiteral("striprtf_Example_text.rtf");
        QTest::newRow("deutscher Brief") << QStringLiteral("lo74_brief_de.rtf");
    }
    void wordpad_brief_hin_und_zurueck()
    {
        QFETCH(QString, datei);
        QVERIFY(QDir().mkdir(QStringLiteral("texte")));
        const QByteArray roh = Rtf_Testdatei(datei);
        // Rtf_Testdatei returns an empty array when the file cannot be read, so this catches
        // missing test data.
        QVERIFY(!roh.isEmpty());
        Datei_schreiben("texte/brief.rtf", roh);
        TEditorF f;
        f.aktivieren();
        u->ui.dateiwahl.enqueue(QStringLiteral("texte/brief.rtf"));
        f.ToolButtonOpenClick();
        QVERIFY(!f.RichMemo->document()->isEmpty());
        // Format list and raw text are recorded after loading, so the comparison covers only what
        // the write and reload change.
        const QStringList vorher = Rtf_Formatliste(*f.RichMemo->document());
        const QString text = Rtf_Rohtext(*f.RichMemo->document());

        u->ui.speicherwahl.enqueue(QStringLiteral("texte/zurueck.rtf"));
        u->ui.antworten.enqueue(true);
        f.ToolButtonSaveClick();
        QVERIFY(f.Gespeichert());
        QVERIFY(u->ui.meldungen().isEmpty());

        // A second editor loads the saved copy, so nothing from the first editor's document can
        // affect the comparison.
        TEditorF g;
        g.aktivieren();
        u->ui.dateiwahl.enqueue(QStringLiteral("texte/zurueck.rtf"));
        g.ToolButtonOpenClick();
        QCOMPARE(Rtf_Rohtext(*g.RichMemo->document()), text);
        QCOMPARE(Rtf_Formatliste(*g.RichMemo->document()), vorher);
    }

    void drucken_eine_Ausfertigung()
    {
        TEditorF f;
        f.aktivieren();
        // A blank line and a tab test how empty paragraphs and tabs reach the printer and dr.txt.
        f.RichMemo->setPlainText(QStringLiteral("Liebe Eltern,\n\n\tam Freitag ist Sommerfest."));
        f.ToolButtonPrintClick();
        QVERIFY(u->ui.meldungen().isEmpty());
        // Exactly one job means one copy was printed.
        QCOMPARE(drucker->auftraege.size(), 1);
        const Druckauftrag& a = drucker->letzter();
        QVERIFY(a.beendet);
        QVERIFY(a.titel.endsWith(QStringLiteral("x.rtf")));
        QStringList texte;
        // Runs are trimmed because leading tab space and trailing blanks depend on layout.
        for (const Drucklauf& l : a.laeufe)
            texte << l.text.trimmed();
        // Each line appears in exactly one run, so nothing is printed twice.
        QCOMPARE(texte.count(QStringLiteral("Liebe Eltern,")), 1);
        QCOMPARE(texte.count(QStringLiteral("am Freitag ist Sommerfest.")), 1);
        // dr.txt hält genau den Text, Tabulator als Leerzeichen
        QCOMPARE(Datei_lesen("dr.txt"), QByteArray("Liebe Eltern,\r\n\r\n        am Freitag ist Sommerfest.\r\n"));
    }

    void hilfe_oeffnet_dokumente_htm()
    {
        TEditorF f;
        f.BtHilfe->click();
        // Help may open as a URL or through a program; exactly one of the two must happen.
        const QStringList urls = u->ui.texte(Ereignis::Url) + u->ui.texte(Ereignis::Programm);
        QCOMPARE(urls.size(), 1);
        QVERIFY2(urls[0].contains(QStringLiteral("hilfe/dokumente.htm")), qPrintable(urls[0]));
    }
};

// Generates main(), which creates the application and runs every private slot.
QTEST_MAIN(EditorTest)
#include "editor_test.moc"
