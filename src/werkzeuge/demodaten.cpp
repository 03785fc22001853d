// Demo-Kita: Anwender, Textlisten, Gruppen, Mitarbeiter, Kontakte, Ausflüge, Kinder,
// Dokumente und Kalender. Die Finanzen stehen in demofinanzen.cpp.
#include "werkzeuge/datenerzeuger.h"
#include "werkzeuge/demo.h"
#include "calendar/kalender.h"
#include "common/datum.h"
#include "common/extern.h"
#include "common/meldungen.h"
#include "common/pfade.h"
#include "documents/dokumente.h"
#include "documents/rtf_schreiber.h"
#include "people/ausfluege.h"
#include "people/kinddatei.h"
#include "platform/neuedatei.h"
#include "shell/start.h"
#include "storage/katalog.h"

#include <QBuffer>
#include <QDate>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The first three lists go both into their text files and into Kindvorgaben, so generated children
// use only entries those lists offer. Anmerkungen feeds only the child generator.
const QStringList Risiken{"Allergie gegen Nüsse", "Bienenstichallergie (Notfallset im Büro)", "Asthma (Spray im Rucksack)",
                          "Epilepsie – Notfallplan beachten", "Penicillinallergie"};
const QStringList Krankheiten{"Neurodermitis", "Heuschnupfen", "Laktoseintoleranz", "Zöliakie", "Paukenröhrchen"};
const QStringList Essen{"vegetarisch", "kein Schweinefleisch", "laktosefrei", "glutenfrei", "vegan",
                        "keine Nüsse"};
const QStringList Anmerkungen{"Wird dienstags von der Oma abgeholt.", "Mittagsschlaf nur mit Kuscheltier.",
                              "Abholung auch durch die Nachbarin Frau Jung erlaubt.", "Braucht noch Windeln.",
                              "Spricht zu Hause Türkisch und Deutsch.", "Geschwisterkind in der Schule nebenan.",
                              "Fotos dürfen nicht veröffentlicht werden."};

bool textlisten_schreiben()
{
    // The && chain stops at the first file that fails, so later lists are then not written.
    return A_Stringlist_to_File(Risiken, QStringLiteral("risiken.txt"))
        && A_Stringlist_to_File(Krankheiten, QStringLiteral("krankheiten.txt"))
        && A_Stringlist_to_File(Essen, QStringLiteral("essen.txt"));
}

bool gruppen_schreiben(Demolauf& l)
{
    struct G { const char* kennung; const char* name; const char* typ; const char* raum; };
    // Four rows, matching Demo_Gruppen. Indices 0 and 1 are the crèche groups, which
    // kinder_schreiben, tagesseite and the finance part detect with the test "< 2".
    static const G gruppen[] = {
        {"Mäuse", "Mäusegruppe", "Krippe (1–3 Jahre)", "Gruppenraum Erdgeschoss links"},
        {"Bären", "Bärengruppe", "Krippe (1–3 Jahre)", "Gruppenraum Erdgeschoss rechts"},
        {"Füchse", "Fuchsgruppe", "Elementar (3–6 Jahre)", "Gruppenraum Obergeschoss, Turnhalle montags"},
        {"Eulen", "Eulengruppe", "Elementar (3–6 Jahre) mit Vorschule", "Gruppenraum Obergeschoss, Musikschule mittwochs"},
    };
    if (!Grup_Open_RW())
        return false;
    bool ok = true;
    for (int i = 0; i < Demo_Gruppen && ok; ++i) {
        TGruRec g = TGruRec::leer();
        g.Eintragung = Tage_dazu(l.heute, -l.z.zahl(700, 1500));
        g.Kennung = QString::fromUtf8(gruppen[i].kennung);
        g.Name = QString::fromUtf8(gruppen[i].name);
        g.Typ = QString::fromUtf8(gruppen[i].typ);
        g.Anmerkung1 = QString::fromUtf8(gruppen[i].raum);
        // Group i is led by staff member i+1, because index 0 is the head. This requires
        // mitarbeiter_schreiben to have run first; otherwise value() gives an empty name.
        g.Anmerkung2 = QStringLiteral("Gruppenleitung: ") + l.mitarbeiter.value(1 + i);
        ok = Gruppe_anhaengen(g);
        // Appended in group order, so an index into kennungen equals the group number used by
        // outings, children and calendar columns.
        l.kennungen << g.Kennung.text();
    }
    // Closed whether or not an append failed, because the open succeeded.
    Grup_Close();
    return ok;
}

bool mitarbeiter_schreiben(Demolauf& l)
{
    // Eight rows, matching Demo_Mitarbeiter. Rows 1 to 4 are the group leaders, in the same order
    // as the groups in gruppen_schreiben.
    static const char* const aufgaben[][2] = {
        {"Kita-Leitung", "Vollzeit, Sprechzeiten Di und Do 14–16 Uhr"},
        {"Erzieherin, Gruppenleitung Mäuse", "Teilzeit 30 Std."},
        {"Erzieherin, Gruppenleitung Bären", "Vollzeit"},
        {"Erzieher, Gruppenleitung Füchse", "Vollzeit, Ersthelfer"},
        {"Erzieherin, Gruppenleitung Eulen", "Vollzeit, Vorschulprojekt"},
        {"Kinderpflegerin", "Teilzeit 25 Std., Springerin"},
        {"Erzieher im Anerkennungsjahr", "Praxisanleitung: Gruppenleitung Füchse"},
        {"Hauswirtschaft und Küche", "Teilzeit 20 Std., Hygieneschulung aktuell"},
    };
    if (!Mitarb_Open_RW())
        return false;
    bool ok = true;
    for (int i = 0; i < Demo_Mitarbeiter && ok; ++i) {
        const TMitRec m = Mitarbeiter_zufaellig(l.z, QString::fromUtf8(aufgaben[i][0]), QString::fromUtf8(aufgaben[i][1]));
        ok = Mitarbeiter_anhaengen(m);
        // Only the names are kept for the run. Groups, outings and calendar pages later take
        // either the whole name or its first word.
        l.mitarbeiter << m.Name.text();
    }
    Mitarb_Close();
    return ok;
}

bool kontakte_schreiben(Demolauf& l)
{
    static const char* const kontakte[][3] = {
        {"Dr. med. Petra Sommer", "Kinderarztpraxis", "Notfälle: Praxis vorher anrufen"},
        {"Zahnarztpraxis Dr. Lachmann", "Prophylaxe", "Besuch in der Kita einmal im Jahr"},
        {"Jugendamt Musterstadt", "Abteilung Kindertagesbetreuung", "Zuständig: Frau Brandt"},
        {"Gesundheitsamt Musterstadt", "Infektionsschutz", "Meldepflichtige Krankheiten hier melden"},
        {"Freiwillige Feuerwehr Lindenau", "Brandschutzerziehung", "Besuch mit den Vorschulkindern"},
        {"Bäckerei Kornblume", "Frühstücksbrötchen", "Lieferung werktags 7:30 Uhr"},
        {"Frischküche Lindenhof (Demo)", "Mittagessen", "Bestellung bis Donnerstag für die Folgewoche"},
        {"Elternbeirat", "Vorsitz", "Treffen jeden ersten Montag im Monat"},
        {"Hausmeisterdienst Fix und Fertig", "Reparaturen und Winterdienst", ""},
        {"Stadtbibliothek Musterstadt", "Bilderbuchkino", "Ausleihe mit Kita-Ausweis"},
        {"Musikschule Klangwelt", "Musikalische Früherziehung", "Mittwochs 9:30 Uhr Eulengruppe"},
        {"Sonnenschein e. V.", "Träger der Kita", "Vorstandssitzung quartalsweise"},
    };
    if (!Kont_Open_RW())
        return false;
    bool ok = true;
    for (int i = 0; i < Demo_Kontakte && ok; ++i)
        ok = Kontakt_anhaengen(Kontakt(l.z, QString::fromUtf8(kontakte[i][0]), QString::fromUtf8(kontakte[i][1]),
                                       QString::fromUtf8(kontakte[i][2])));
    Kont_Close();
    return ok;
}

int naechster_werktag(int datum)
{
    // Steps forward one day at a time until Werktag accepts the date. A date that is already a
    // working day is returned unchanged.
    while (!Werktag(datum))
        datum = Tage_dazu(datum, 1);
    return datum;
}

bool ausfluege_schreiben(Demolauf& l)
{
    struct A { int tage; const char* ziel; const char* zeit; QList<int> gruppen; const char* anmerkung; double preis; };
    // The first value is a day offset from the reference day. The group lists are indices into
    // kennungen, so {0, 1} means the two crèche groups.
    const A ausfluege[] = {
        {-75, "Tierpark Musterstadt", "9:00–13:00", {2, 3}, "Rucksack mit Brotzeit", 5.00},
        {-40, "Feuerwehr Lindenau", "9:30–11:30", {3}, "Nur Vorschulkinder", 0.00},
        {-12, "Bilderbuchkino Stadtbibliothek", "10:00–11:00", {0, 1}, "Kinderwagen mitnehmen", 2.00},
        {9, "Bauernhof Sonnenhof", "8:30–14:00", {2, 3}, "Gummistiefel und Wechselkleidung", 6.50},
        {23, "Puppentheater Kasperle", "10:00–11:30", {0, 1, 2, 3}, "Abfahrt mit dem Bus um 9:30", 4.00},
        {48, "Waldtag im Lindenauer Forst", "9:00–15:00", {3}, "Wetterfeste Kleidung, Zeckenschutz", 3.00},
    };
    QStringList zeilen;
    for (const A& a : ausfluege) {
        Demoausflug d;
        // The date is only ever moved later. For example, an offset of -12 that lands on a
        // non-working day becomes the next working day.
        d.datum = naechster_werktag(Tage_dazu(l.heute, a.tage));
        d.ziel = QString::fromUtf8(a.ziel);
        d.preis = a.preis;
        d.gruppen = a.gruppen;
        QStringList begleiter;
        for (int g : a.gruppen)
            begleiter << l.mitarbeiter.value(1 + g).section(QLatin1Char(' '), 0, 0);
        // A price of 0 is written as "kostenlos" instead of an amount.
        const QString preis = a.preis > 0 ? Betrag_text(a.preis) + QStringLiteral(" €") : QStringLiteral("kostenlos");
        d.zeile = Ausflug_verbinden({A_Datum_zu_Text(d.datum), d.ziel, QString::fromUtf8(a.zeit),
                                     begleiter.join(QStringLiteral(", ")), QString::fromUtf8(a.anmerkung), preis});
        zeilen << d.zeile;
        l.ausfluege << d;
    }
    // All lines are written in one call after the loop. Each Demoausflug keeps its exact line, so
    // children store the same text.
    return A_Stringlist_to_File(zeilen, AusflugDatei);
}

// Ausflüge der Gruppe in zufälliger Wahl eintragen (höchstens drei), vergangene meist bezahlt
void ausfluege_zuordnen(Demolauf& l, TAdrRec& k, int gruppe)
{
    QList<int> passende;
    for (int i = 0; i < int(l.ausfluege.size()); ++i)
        if (l.ausfluege.at(i).gruppen.contains(gruppe))
            passende << i;
    // Shuffles the matching outings from the back, so the order in which they are offered depends
    // only on the generator's sequence.
    for (int i = int(passende.size()) - 1; i > 0; --i)
        passende.swapItemsAt(i, l.z.zahl(0, i));
    int platz = 0;
    for (int i : passende) {
        // Each shuffled outing is taken with 85 percent chance until three slots are full.
        // Short-circuiting means no further random numbers are drawn once three are taken.
        if (platz >= 3 || !l.z.prozent(85))
            continue;
        const Demoausflug& a = l.ausfluege.at(i);
        k.Ausflug[platz] = a.zeile;
        // The paid flag for slot p is 16 shifted by p, so slot 0 is 16, slot 1 is 32 and slot 2 is
        // 64. Past outings are marked paid with 90 percent chance, future ones with 50.
        if (l.z.prozent(a.datum <= l.heute ? 90 : 50))
            k.Flags |= 16 << platz;
        ++platz;
    }
}

bool kinder_schreiben(Demolauf& l)
{
    QList<int> gruppen;
    // Assigning i % 4 gives exactly ten children per group for 40 children before the shuffle
    // mixes them.
    for (int i = 0; i < Demo_Kinder; ++i)
        gruppen << i % Demo_Gruppen;
    for (int i = int(gruppen.size()) - 1; i > 0; --i)
        gruppen.swapItemsAt(i, l.z.zahl(0, i));

    for (int nr = 1; nr <= Demo_Kinder; ++nr) {
        const int g = gruppen.at(nr - 1);
        Kindvorgaben v;
        v.gruppe = l.kennungen.at(g);
        // Crèche groups 0 and 1 get ages 1 to 3. The other groups get ages 3 to 6.
        v.alter_von = g < 2 ? 1 : 3;
        v.alter_bis = g < 2 ? 3 : 6;
        v.risiken = Risiken;
        v.krankheiten = Krankheiten;
        v.essen = Essen;
        v.anmerkungen = Anmerkungen;
        // From child 5 on, about 12 percent become siblings of an earlier child. zahl(0, nr - 2)
        // stays inside l.kinder, which holds nr - 1 children at this point.
        TAdrRec k = nr > 4 && l.z.prozent(12) ? Kind_Geschwister(l.z, l.kinder.at(l.z.zahl(0, nr - 2)), v, l.heute)
                                              : Kind_zufaellig(l.z, v, l.heute);
        ausfluege_zuordnen(l, k, g);
        int abgemeldet = 0;
        // Child 3 is the one fixed deregistered child. Billing stops from the first of the month
        // given by Monatserster(l.heute, -3).
        if (nr == 3) {
            // ein Kind ist weggezogen: abgemeldet, aber wie alle Kinder nie gelöscht
            abgemeldet = Monatserster(l.heute, -3);
            k.Deaktiviert = 1;
            k.Anmerkung2 = QStringLiteral("Umzug, abgemeldet zum ") + A_Datum_zu_Text(abgemeldet);
        }
        // The record is stored under its own number; a failure ends the whole demo with false.
        if (!Kind_speichern(nr, k))
            return false;
        // These three lists grow together, so index nr - 1 in each of them belongs to child nr.
        l.kinder << k;
        l.gruppe_des_kindes << g;
        l.abgemeldet_ab << abgemeldet;
    }
    return true;
}

QByteArray bild(Zufall& z, const char* format, int breite, int hoehe)
{
    // Draws a simple house-and-hill picture. Its colours come from the generator, so each picture
    // uses up random numbers and depends on the seed.
    QImage img(breite, hoehe, QImage::Format_RGB32);
    img.fill(QColor(z.zahl(120, 180), z.zahl(190, 230), 255));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, z.zahl(200, 230), 60));
    p.drawEllipse(QPoint(breite * 3 / 4, hoehe / 4), breite / 8, breite / 8);
    p.setBrush(QColor(90, z.zahl(150, 190), 70));
    // The hill's centre lies below the image, so only its upper arc is visible.
    p.drawEllipse(QPoint(breite / 3, hoehe + hoehe / 3), breite * 2 / 3, hoehe * 2 / 3);
    p.setBrush(QColor(z.zahl(180, 230), 80, 60));
    p.drawRect(breite / 8, hoehe / 2, breite / 5, hoehe / 4);
    p.setBrush(QColor(200, 60, 50));
    const QPoint dach[] = {{breite / 8 - 6, hoehe / 2}, {breite / 8 + breite / 10, hoehe / 3},
                           {breite / 8 + breite / 5 + 6, hoehe / 2}};
    p.drawPolygon(dach, 3);
    p.end();
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    // JPG is saved with quality 90. Every other format gets -1, which means Qt's default.
    img.save(&puffer, format, qstrcmp(format, "JPG") == 0 ? 90 : -1);
    return daten;
}

QByteArray brief(const Demolauf& l, const TAdrRec& k, int gruppe)
{
    // Builds the letter as a QTextDocument with a small header line, a bold subject and a body,
    // then converts it with Rtf_Schreiben.
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("Arial"), 11));
    QTextCursor c(&doc);
    QTextCharFormat klein;
    klein.setFontPointSize(8);
    QTextCharFormat fett;
    fett.setFontWeight(QFont::Bold);
    QTextCharFormat normal;
    c.insertText(QStringLiteral("Kita Sonnenschein (Demo) · Am Sonnenhang 1 · 12345 Musterstadt"), klein);
    c.insertBlock();
    c.insertBlock();
    c.insertText(QStringLiteral("Eingewöhnung in der Gruppe ") + l.kennungen.at(gruppe), fett);
    c.insertBlock();
    c.insertBlock();
    c.insertText(QStringLiteral("Liebe Familie ") + k.NachName1.text() + QLatin1Char(','), normal);
    c.insertBlock();
    c.insertBlock();
    c.insertText(QStringLiteral("wir freuen uns, dass ") + k.VorName.text() + QStringLiteral(" seit dem ")
                     + A_Datum_zu_Text(k.Eintragung) + QStringLiteral(" zu uns kommt. In den ersten Wochen "
                                                                      "bleibt ein Elternteil in der Nähe; bitte "
                                                                      "bringen Sie Wechselkleidung, Hausschuhe "
                                                                      "und ein Kuscheltier mit."));
    c.insertBlock();
    c.insertBlock();
    c.insertText(QStringLiteral("Mit freundlichen Grüßen"));
    c.insertBlock();
    c.insertText(l.mitarbeiter.value(0));
    c.insertBlock();
    c.insertText(QStringLiteral("Kita-Leitung"));
    return Rtf_Schreiben(doc);
}

bool datei_schreiben(const QString& pfad, const QByteArray& inhalt)
{
    // Errors are reported with the display form of the path. The result is true only when the code
    // is 0.
    const int code = Datei_sicher_schreiben(pfad, inhalt);
    if (code != 0)
        A_Fehler(Dateifehler_Meldung(Pfad_anzeigen(pfad), code, QString()));
    return code == 0;
}

bool dokumente_schreiben(Demolauf& l)
{
    // Briefvorlage für den Editor
    if (!datei_schreiben(QStringLiteral("texte/Elternbrief (Demo).rtf"), brief(l, l.kinder.at(0), l.gruppe_des_kindes.at(0))))
        return false;
    // Only these five children get documents: a letter as entry 0, a picture as entry 1 and a
    // foto.jpg in their folder.
    for (int nr : {1, 4, 9, 15, 22}) {
        const TAdrRec& k = l.kinder.at(nr - 1);
        const QString rtf = Dok_Dateiname(nr, 0, QStringLiteral(".rtf"));
        const QString png = Dok_Dateiname(nr, 1, QStringLiteral(".png"));
        if (!datei_schreiben(Dok_Pfad(rtf, nr), brief(l, k, l.gruppe_des_kindes.at(nr - 1)))
            || !datei_schreiben(Dok_Pfad(png, nr), bild(l.z, "PNG", 320, 240))
            || !datei_schreiben(Pfad_intern(Adr_Ordner(nr)) + QStringLiteral("foto.jpg"), bild(l.z, "JPG", 120, 160)))
            return false;
        // The child's document index is opened only after all three files exist. It is closed
        // before the result is checked, so no path leaves it open.
        if (!Dok_Open(nr))
            return false;
        const bool ok = Dok_Eintrag_schreiben(nr, 0, rtf, QStringLiteral("Elternbrief zur Eingewöhnung"))
                     && Dok_Eintrag_schreiben(nr, 1, png, QStringLiteral("Foto vom Sommerfest"));
        Dok_Close();
        if (!ok)
            return false;
    }
    return true;
}

void zelle(TKalRec& s, int zeile, int spalte, const QString& text)
{
    // Rows and columns are counted from 1 here, so zelle(s, 1, 5, …) writes Zelle[0][4]. The text
    // is shortened by Kal_Zelle_kuerzen.
    s.Zelle[zeile - 1][spalte - 1] = Kal_Zelle_kuerzen(text);
}

TKalRec tagesseite(Demolauf& l, int datum)
{
    static const QStringList Angebote{"Basteln",   "Garten",      "Vorlesen", "Singkreis", "Spaziergang",
                                      "Malen",     "Bewegungsraum", "Experimente", "Bauecke", "Kneten"};
    TKalRec s;
    Kal_Seite_leeren(s);
    s.Datum = datum;
    // Splits JJJJMMTT into year, month and day. dayOfWeek gives 1 for Monday through 7 for Sunday,
    // which the tests below use for Monday, Wednesday and Friday.
    const int wochentag = QDate(datum / 10000, (datum / 100) % 100, datum % 100).dayOfWeek();
    // Indices 1 to 6 leave out the head (0) and the kitchen staff (7).
    zelle(s, 1, 5, QStringLiteral("Frühdienst: ") + l.mitarbeiter.value(l.z.zahl(1, 6)).section(' ', 0, 0));
    zelle(s, 37, 5, QStringLiteral("Spätdienst: ") + l.mitarbeiter.value(l.z.zahl(1, 6)).section(' ', 0, 0));
    for (int g = 0; g < Demo_Gruppen; ++g) {
        zelle(s, 5, g + 1, QStringLiteral("Frühstück"));
        zelle(s, 9, g + 1, QStringLiteral("Morgenkreis"));
        zelle(s, 13, g + 1, l.z.wahl(Angebote));
        zelle(s, 21, g + 1, QStringLiteral("Mittagessen"));
        // The nap row is filled only for the crèche groups 0 and 1.
        if (g < 2)
            zelle(s, 25, g + 1, QStringLiteral("Mittagsschlaf"));
    }
    if (wochentag == 1)
        zelle(s, 13, 3, QStringLiteral("Turnhalle"));
    if (wochentag == 3)
        zelle(s, 11, 4, QStringLiteral("Musikschule Klangwelt"));
    if (wochentag == 5)
        zelle(s, 29, 5, QStringLiteral("Teamsitzung"));
    // On an outing day, the outing replaces the morning-circle cell of every group that takes
    // part.
    for (const Demoausflug& a : l.ausfluege)
        if (a.datum == datum)
            for (int g : a.gruppen)
                zelle(s, 9, g + 1, QStringLiteral("Ausflug: ") + a.ziel);
    int zeile = 9;
    // A birthday is found by matching MMTT. The age comes from the date difference, for example
    // 20250314 − 20200314 = 50000, divided by 10000 gives 5. Rows 9 to 16 allow at most eight
    // birthdays per page.
    for (const TAdrRec& k : l.kinder)
        if (!k.Deaktiviert && k.GebDatum % 10000 == datum % 10000 && zeile <= 16)
            zelle(s, zeile++, 6, QStringLiteral("Geburtstag: ") + k.VorName.text() + QStringLiteral(" (")
                                     + QString::number((datum - k.GebDatum) / 10000) + QLatin1Char(')'));
    // With 30 percent chance, a parents' meeting with a random child's family goes into column 6,
    // rows 33 to 39.
    if (l.z.prozent(30)) {
        const TAdrRec& k = l.kinder.at(l.z.zahl(0, int(l.kinder.size()) - 1));
        zelle(s, l.z.zahl(33, 39), 6, QStringLiteral("Elterngespräch Fam. ") + k.NachName1.text());
    }
    return s;
}

bool kalender_schreiben(Demolauf& l)
{
    if (!Kal_Open_RW())
        return false;
    bool ok = true;
    // The seven colour templates are saved before any day page.
    for (int tag = 1; tag <= 7 && ok; ++tag)
        ok = Kal_Seite_speichern(Farbschablone(tag));
    // Day pages cover every working day from the first of the current month up to, but not
    // including, the first of the month after next.
    for (int d = Monatserster(l.heute, 0); d < Monatserster(l.heute, 2) && ok; d = Tage_dazu(d, 1))
        if (Werktag(d))
            ok = Kal_Seite_speichern(tagesseite(l, d));
    Kal_Close();
    return ok;
}

} // namespace

bool Demo_erzeugen(const Erzeugerangaben& angaben)
{
    // The reference day is set before anything is generated, so the date helpers and every random
    // draw repeat exactly for the same seed and day.
    Heute_setzen(angaben.heute);
    Demolauf l(angaben.saat, angaben.heute);
    // Das Gerüst wie beim Programmstart: leere Datendateien, Ordner texte, leere Textlisten
    Datendateien_anlegen();
    Textlisten_anlegen();
    // The order is required: staff before groups (leaders), groups before outings and children
    // (kennungen), children before documents, calendar and finances. && stops at the first
    // failure.
    return Anwender_schreiben(QStringLiteral("Kita Sonnenschein (Demo)")) && textlisten_schreiben() && mitarbeiter_schreiben(l) && gruppen_schreiben(l)
        && kontakte_schreiben(l) && ausfluege_schreiben(l) && kinder_schreiben(l) && dokumente_schreiben(l)
        && kalender_schreiben(l) && Demo_Finanzen(l);
}
