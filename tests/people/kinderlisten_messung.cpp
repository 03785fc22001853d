// Mess- und Ansichtsprogramm, kein Test.
//   kinderlisten_messung [anzahl]        Kinderübersicht mit so vielen Kindern (Vorgabe 2000):
//                                        Öffnen, Umsortieren, Neuaufbau, Teilnehmerliste; im Release-Bau messen
//   kinderlisten_messung --bilder ordner Fenster mit Beispieldaten zeigen und als PNG ablegen
// Arbeitet in einem frischen temporären Ordner.
#include "common/datum.h"
#include "printing/druck.h"
#include "people/ausfluegefenster.h"
#include "people/kinddatei.h"
#include "people/kinderuebersicht.h"
#include "people/kontaktfenster.h"
#include "people/mitarbeiterfenster.h"
#include "people/raster.h"
#include "shell/start.h"
#include "storage/saetze.h"
#include "testumgebung.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <cstdio>

namespace {
// Names are picked by nr % 20 and (nr * 5) % 21, which match the 20 and 21 entries here, so
// neighbouring numbers get different surnames and every entry is used.
const char* const Vornamen[] = {"Anna", "Ben", "Clara", "David", "Emma", "Finn", "Greta", "Hannes", "Ida", "Jonas",
                                "Karla", "Luis", "Mia", "Noah", "Olivia", "Paul", "Quirin", "Romy", "Sophie", "Tim"};
const char* const Nachnamen[] = {"Müller", "Schmidt", "Schneider", "Fischer", "Weber",  "Meyer",  "Wagner",
                                 "Becker", "Schulz",   "Hoffmann",  "Koch",    "Richter", "Klein",  "Wolf",
                                 "Schröder", "Neumann", "Schwarz",  "Zimmermann", "Braun", "Krüger", "Hofmann"};
const char* const Gruppen[] = {"Bären", "Igel", "Füchse", "Eulen", ""};
const char* const Orte[] = {"Leipzig", "Dresden", "Chemnitz", "Halle (Saale)", "Zwickau"};

// Writes children 1 to anzahl, varying postcode, town, phone, deactivation, excursions and photo
// by simple remainders of the number, so sorting and filtering have mixed data. It then writes
// ausfluege.txt, whose first two lines match the excursion texts stored in the children.
void kinder_anlegen(int anzahl)
{
    for (int nr = 1; nr <= anzahl; ++nr) {
        // Builds the birth date as yyyymmdd: year 2019 + nr % 6, month (nr % 12) + 1, day (nr %
        // 28) + 1, so every date is valid. Example nr = 7: 20190000 + 10000 + 800 + 8 = 20200808.
        const int geb = 20190000 + (nr % 6) * 10000 + ((nr % 12) + 1) * 100 + (nr % 28) + 1;
        // Every 17th child gets 0 instead of a birth date. All children share the entry date
        // 20240101.
        Kind_schreiben(nr, QString::fromUtf8(Vornamen[nr % 20]), QString::fromUtf8(Nachnamen[(nr * 5) % 21]),
                       QString::fromUtf8(Gruppen[nr % 5]), 20240101, nr % 17 == 0 ? 0 : geb);
        TAdrRec s;
        // Reads back the record Kind_schreiben just wrote, so only the fields set below change.
        Adr_Still_Lesen(nr, s);
        // Every third child gets 104109, which the overview shows as "04109" with its leading
        // zero; the others get 4109 + nr.
        s.PLZ1 = nr % 3 == 0 ? 104109 : 4109 + nr;
        s.Ort1 = QString::fromUtf8(Orte[nr % 5]);
        s.Tel1 = QStringLiteral("0341 %1").arg(100000 + nr * 37);
        s.Deaktiviert = nr % 11 == 0;
        // Every third child takes part in the first excursion of ausfluege.txt, and every fourth
        // in the second.
        if (nr % 3 == 0)
            s.Ausflug1 = QStringLiteral("12.6.2024|Zoo Leipzig|9:00");
        if (nr % 4 == 0) {
            s.Ausflug2 = QStringLiteral("3.7.2024|Wildpark|8:30");
            // Flag value 32 marks the second excursion as paid, which the participant list shows
            // as "j".
            s.Flags |= 32;
        }
        // Overwrites adr.dat with the raw bytes of the changed record; the file is closed when f
        // leaves scope at the end of the iteration.
        QFile f(Adr_Ordner(nr) + QStringLiteral("adr.dat"));
        f.open(QIODevice::WriteOnly);
        f.write(reinterpret_cast<const char*>(&s), sizeof s);
        // Children 1, 5, 9, … get a placeholder photo file, so the photo column is filled for some
        // rows.
        if (nr % 4 == 1)
            Datei_schreiben(Adr_Ordner(nr) + QStringLiteral("foto.jpg"), "x");
    }
    // Each line holds six fields separated by "|" and ends in CRLF.
    Datei_schreiben(QStringLiteral("ausfluege.txt"),
                    "12.6.2024|Zoo Leipzig|9:00|Frau Lange, Herr Ott|Brotdose mitbringen|8,00\r\n"
                    "3.7.2024|Wildpark|8:30|Frau Berger|Gummistiefel|3,50\r\n"
                    "18.9.2024|Bauernhof Sonnenhang|10:00|Herr Ott|Bus ab Kita|5,00\r\n");
}

// R must provide leer() and the fields Name, PLZ, Ort, Tel1 and Tel2. The five records are
// concatenated as raw bytes into one file.
template <typename R>
void adressen_anlegen(const QString& datei)
{
    const char* namen[] = {"Praxis Dr. Sommer (Kinderarzt)", "Jugendamt Leipzig", "Bäckerei Krause",
                           "Elektro Hahn GmbH", "Gärtnerei Blume"};
    QByteArray inhalt;
    for (int i = 0; i < 5; ++i) {
        R r = R::leer();
        r.Name = QString::fromUtf8(namen[i]);
        r.PLZ = 4100 + i * 3;
        r.Ort = QStringLiteral("Leipzig");
        // Example i = 2: Tel1 becomes "0341 552222".
        r.Tel1 = QStringLiteral("0341 55%1").arg(i * 1111);
        // Only i = 1 and i = 3 get a second phone number.
        if (i % 2)
            r.Tel2 = QStringLiteral("0171 22%1").arg(i * 321);
        inhalt += QByteArray(reinterpret_cast<const char*>(&r), sizeof r);
    }
    Datei_schreiben(datei, inhalt);
}

// Converts the elapsed nanoseconds to fractional milliseconds.
double ms(QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

// Times opening the alphabetical overview, two resorts of its grid, opening a second overview
// filtered to group Igel in number order, and opening the participant view of the excursions.
// Results are printed to stdout and the return value is always 0.
int messen(int anzahl)
{
    kinder_anlegen(anzahl);
    QElapsedTimer t;
    TAdrUebersF f;
    t.start();
    f.aktivieren();
    std::printf("Kinderübersicht, %d Kinder, alphabetisch: Öffnen %.0f ms (%d Zeilen)\n", anzahl, ms(t),
                f.Raster->rowCount());
    t.restart();
    // Column 0 holds the name and column 3 the age, so these two calls time sorting text and
    // sorting numbers.
    f.Raster->sort(0, Qt::DescendingOrder);
    std::printf("  Umsortieren nach Name: %.0f ms\n", ms(t));
    t.restart();
    f.Raster->sort(3, Qt::AscendingOrder);
    std::printf("  Umsortieren nach Alter: %.0f ms\n", ms(t));
    // A separate window, so this timing includes reading all children again.
    TAdrUebersF n;
    n.Sortiert = false;
    n.Gruppe = QStringLiteral("Igel");
    t.restart();
    n.aktivieren();
    std::printf("  nach Nr., Gruppe Igel: Öffnen %.0f ms (%d Zeilen)\n", ms(t), n.Raster->rowCount());
    // Teilnehmer switches the excursion window to its read-only participant view, which also has
    // to read every child.
    TAusfluegeUebersF a;
    a.Teilnehmer = true;
    t.restart();
    a.aktivieren();
    std::printf("Ausflüge (Übersicht), 3 Ausflüge: Öffnen %.0f ms (%d Zeilen)\n", ms(t), a.Raster->rowCount());
    return 0;
}

// Shows the widget, runs the event loop for about 400 ms so layout and painting settle, and then
// saves a screenshot. If MH_BILD_WARTEN is set, it keeps the window up for that many more
// milliseconds before hiding it.
void bild(QWidget* w, const QString& datei)
{
    w->show();
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 400)
        QApplication::processEvents();
    w->grab().save(datei);
    // Für "import -window root": kurz stehen lassen
    const QByteArray warten = qgetenv("MH_BILD_WARTEN");
    // A non-numeric value converts to 0, so the wait loop ends at once.
    if (!warten.isEmpty()) {
        t.restart();
        while (t.elapsed() < warten.toInt())
            QApplication::processEvents();
    }
    w->hide();
}

// Fills the working directory with 30 children and five staff and five contact records, then saves
// one screenshot per window. Each window lives in its own block, so it is destroyed before the
// next one is shown.
int bilder(const QString& ziel)
{
    kinder_anlegen(30);
    adressen_anlegen<TMitRec>(QStringLiteral("mit.dat"));
    adressen_anlegen<TKonRec>(QStringLiteral("kon.dat"));
    {
        TAdrUebersF f;
        bild(&f, ziel + QStringLiteral("/kinderuebersicht.png"));
        // Printing to the PDF printer name writes the list as a PDF below druck/, and the loop
        // after the blocks copies it next to the screenshots.
        DruckerName = Drucker_PDF_Microsoft;
        f.BtDruckenClick();
    }
    {
        TMitarbeiterUebersF f;
        bild(&f, ziel + QStringLiteral("/mitarbeiteruebersicht.png"));
    }
    {
        TMitarbeiterF f;
        f.Index = 2;
        f.Memo->setPlainText(QStringLiteral("Teilzeit, montags frei"));
        bild(&f, ziel + QStringLiteral("/mitarbeiter.png"));
    }
    {
        TKontUebersF f;
        bild(&f, ziel + QStringLiteral("/kontaktuebersicht.png"));
    }
    {
        TKontaktF f;
        f.Index = 1;
        bild(&f, ziel + QStringLiteral("/kontakt.png"));
    }
    {
        TAusfluegeUebersF f;
        bild(&f, ziel + QStringLiteral("/ausfluege_planung.png"));
    }
    {
        TAusfluegeUebersF f;
        f.Teilnehmer = true;
        bild(&f, ziel + QStringLiteral("/ausfluege_teilnehmer.png"));
    }
    // Die PDF-Datei des Listendrucks liegt im Arbeitsordner unter druck/
    for (const QFileInfo& i : QDir(QStringLiteral("druck")).entryInfoList(QDir::Files))
        QFile::copy(i.filePath(), ziel + QStringLiteral("/") + i.fileName());
    return 0;
}
} // namespace

// With "--bilder folder" it writes screenshots to that folder; otherwise the first argument is the
// number of children to measure, 2000 if none is given.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Testprogramm_einrichten();
    const QStringList args = app.arguments();
    // The target path is made absolute before the Testumgebung exists, because the program then
    // works in a fresh temporary folder and a relative path would end up there.
    const QString ziel = args.size() > 2 ? QFileInfo(args[2]).absoluteFilePath() : QString();
    Testumgebung u;
    // A fixed today makes ages and excursion dates the same on every run.
    Heute_setzen(20240615);
    if (args.value(1) == QStringLiteral("--bilder"))
        return bilder(ziel);
    // A non-numeric count converts to 0, which measures an empty overview.
    return messen(args.size() > 1 ? args[1].toInt() : 2000);
}
