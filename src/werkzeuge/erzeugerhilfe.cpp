/*
 * Builds fictitious, reproducible records for the data generators: every random choice comes from
 * one Zufall passed through by reference, so the order of draws decides the result for a given
 * seed. Dates are YYYYMMDD integers, converted through QDate for arithmetic. The builder functions
 * fill child, staff and contact records, and the child helpers share one routine for per-child
 * fields. The *_anhaengen functions write to the currently open files at the index held in a
 * global counter, raising it on success. Kind_speichern and Anwender_schreiben open, write and
 * close their file themselves.
 */
#include "werkzeuge/erzeugerhilfe.h"
#include "calendar/kalender.h"
#include "finance/vorlagen.h"
#include "people/kinddatei.h"
#include "storage/katalog.h"

#include <QDate>
#include <algorithm>

namespace Namen {
// Name pools read through Zufall::wahl, which picks an index modulo the list size, so adding,
// removing or reordering an entry changes every record produced from the same seed.
const QStringList Jungen{"Ben",   "Paul", "Leon",  "Finn",   "Elias", "Jonas", "Luis", "Noah",  "Felix", "Lukas",
                         "Henry", "Emil", "Theo",  "Anton",  "Jakob", "Moritz", "Oskar", "Mats", "Karl",  "Matteo",
                         "Leo",   "Milan", "Hugo", "Johann", "Vincent"};
const QStringList Maedchen{"Mia",   "Emma",  "Hannah", "Sofia", "Emilia", "Lina",   "Marie", "Lea",   "Clara",
                           "Ella",  "Mila",  "Leni",   "Frieda", "Ida",   "Greta",  "Lotta", "Johanna", "Paula",
                           "Luise", "Amelie", "Nele",  "Mathilda", "Romy", "Charlotte", "Zoë"};
const QStringList Frauen{"Anna",   "Julia",  "Katharina", "Sarah", "Laura",     "Christina", "Sabine", "Stefanie",
                         "Nicole", "Melanie", "Sandra",   "Lisa",  "Franziska", "Miriam",    "Jana",   "Kerstin",
                         "Susanne", "Carolin", "Tanja",   "Jessica"};
const QStringList Maenner{"Thomas", "Michael", "Andreas", "Stefan", "Christian", "Markus",   "Daniel", "Tobias",
                          "Sebastian", "Florian", "Jan",  "Matthias", "Alexander", "Dennis", "Philipp", "Martin",
                          "Jörg",   "Sven",    "Benjamin", "Patrick"};
const QStringList Nachnamen{
    "Müller",  "Schmidt",  "Schneider", "Fischer", "Weber",   "Meyer",    "Wagner",  "Becker",   "Schulz",
    "Hoffmann", "Schäfer", "Koch",      "Bauer",   "Richter", "Klein",    "Wolf",    "Schröder", "Neumann",
    "Schwarz", "Zimmermann", "Braun",   "Krüger",  "Hofmann", "Hartmann", "Lange",   "Schmitt",  "Werner",
    "Krause",  "Meier",    "Lehmann",   "Schulze", "Maier",   "Köhler",   "Herrmann", "König",   "Walter",
    "Huber",   "Kaiser",   "Fuchs",     "Peters",  "Lang",    "Scholz",   "Möller",  "Weiß",     "Jung",
    "Hahn",    "Vogel",    "Friedrich", "Keller",  "Günther", "Frank",    "Berger",  "Winkler",  "Roth",
    "Beck",    "Lorenz",   "Baumann",   "Franke",  "Albrecht", "Yılmaz",  "Nowak",   "Kowalski", "Rossi"};
const QStringList Strassen{"Lindenstraße", "Am Sonnenhang", "Birkenweg",   "Gartenstraße",     "Schulstraße",
                           "Hauptstraße",  "Bahnhofstraße", "Mühlenweg",   "Rosenweg",         "Kirchplatz",
                           "Ahornallee",   "Wiesenstraße",  "Am Bach",     "Feldweg",          "Goethestraße",
                           "Schillerstraße", "Bergstraße",  "Waldstraße",  "Tulpenweg",        "Eichendorffstraße"};
// Postcodes use the stored form noted in Ort, so Neudorf's 101234 stands for a code with a leading
// zero; Musterstadt appears twice with different postcodes.
const QList<Ort> Orte{{"Musterstadt", 12345}, {"Musterstadt", 12347}, {"Beispielhausen", 12389},
                      {"Lindenau", 12399},    {"Neudorf", 101234}};
} // namespace Namen

// Lowercases first so capital umlauts also become ä, ö and ü before the replacements, then spells
// out the special letters and turns spaces into hyphens; for example "Jörg.Müller" gives
// "joerg.mueller" and "Zoë" gives "zoe".
QString Ascii_klein(const QString& text)
{
    QString s = text.toLower();
    s.replace(QStringLiteral("ä"), QStringLiteral("ae"));
    s.replace(QStringLiteral("ö"), QStringLiteral("oe"));
    s.replace(QStringLiteral("ü"), QStringLiteral("ue"));
    s.replace(QStringLiteral("ß"), QStringLiteral("ss"));
    s.replace(QStringLiteral("ë"), QStringLiteral("e"));
    s.replace(QStringLiteral("ı"), QStringLiteral("i"));
    s.replace(QLatin1Char(' '), QLatin1Char('-'));
    return s;
}

// Uses two draws, street then house number 1 to 120, giving for example "Birkenweg 17".
QString Strasse_zufaellig(Zufall& z)
{
    const QString strasse = z.wahl(Namen::Strassen);
    return strasse + QLatin1Char(' ') + QString::number(z.zahl(1, 120));
}

QString Telefon(Zufall& z)
{
    // Six-digit subscriber number from 100000 to 999999 after the fixed prefix.
    return QStringLiteral("01234 %1").arg(z.zahl(100000, 999999));
}

QString Betrag_text(double betrag)
{
    // Always two decimals with a comma: 3.8 becomes "3,80".
    return QString::number(betrag, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString Monat_text(int datum)
{
    static const char* const namen[] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                        "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    // For 20250315 the month is (20250315 / 100) % 100 = 3, which is index 2, and the year is
    // 2025, giving "März 2025".
    return QString::fromUtf8(namen[(datum / 100) % 100 - 1]) + QLatin1Char(' ') + QString::number(datum / 10000);
}

namespace {
// Converts between the YYYYMMDD integer and QDate; the date helpers below round-trip through
// these, so month lengths and leap years come from QDate.
QDate als_qdate(int datum) { return QDate(datum / 10000, (datum / 100) % 100, datum % 100); }
int als_zahl(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }

QString Anmerkung_oder_leer(Zufall& z, const QStringList& liste, int prozent)
{
    // The empty check comes first, so an empty list returns an empty string without using a random
    // draw; the percentage draw happens only for non-empty lists.
    return !liste.isEmpty() && z.prozent(prozent) ? z.wahl(liste) : QString();
}
} // namespace

int Tage_dazu(int datum, int tage) { return als_zahl(als_qdate(datum).addDays(tage)); }

int Monatserster(int datum, int monate_dazu)
{
    // The day is set to 1 before adding months, so 20250131 plus one month gives 20250201 and not
    // a clamped end of February.
    return als_zahl(QDate(datum / 10000, (datum / 100) % 100, 1).addMonths(monate_dazu));
}

// QDate numbers Monday 1 through Sunday 7, so 1 to 5 are the weekdays.
bool Werktag(int datum) { return als_qdate(datum).dayOfWeek() <= 5; }

int Werktage_im_Monat(int datum)
{
    int n = 0;
    // YYYYMMDD integers sort like dates, so the loop runs from the 1st up to, but not including,
    // the 1st of the next month; March 2025 starts on a Saturday and yields 21.
    for (int d = Monatserster(datum, 0); d < Monatserster(datum, 1); d = Tage_dazu(d, 1))
        n += Werktag(d) ? 1 : 0;
    return n;
}

namespace {
int geburtstag(Zufall& z, const Kindvorgaben& v, int heute)
{
    // Alter zwischen alter_von und alter_bis Jahren am Bezugstag
    const int tage = z.zahl(v.alter_von * 365 + 10, v.alter_bis * 365 - 10);
    return Tage_dazu(heute, -tage);
}

void kind_eigenes(Zufall& z, TAdrRec& k, const Kindvorgaben& v, int heute)
{
    // Sets only per-child fields, so Kind_Geschwister can reuse it on a copy of a sibling; every
    // field it touches is overwritten, including notes that come back empty.
    const bool junge = z.prozent(50);
    k.VorName = z.wahl(junge ? Namen::Jungen : Namen::Maedchen);
    k.Geschlecht = junge ? 'M' : 'W';
    k.GebDatum = geburtstag(z, v, heute);
    k.Gruppe = v.gruppe;
    // Eingetragen frühestens mit zehn Monaten und höchstens vor drei Jahren; die meisten
    // Kinder sind schon über ein Jahr da, einige erst seit diesem Jahr
    const qint64 seit_zehn_monaten = als_qdate(Tage_dazu(k.GebDatum, 300)).daysTo(als_qdate(heute));
    // A child 500 days old is 200 days past ten months, so hoechstens is 200; in 85 percent of
    // cases mindestens is min(400, 200) = 200 and the entry lies exactly 200 days back, otherwise
    // 7 to 200. At 2000 days the cap of 1095 gives 400 to 1095 days; a child younger than about
    // 307 days gets exactly 7.
    const int hoechstens = int(std::clamp<qint64>(seit_zehn_monaten, 7, 3 * 365)); // Tage vor heute
    const int mindestens = z.prozent(85) ? std::min(400, hoechstens) : 7;
    k.Eintragung = Tage_dazu(heute, -z.zahl(mindestens, hoechstens));
    // Each note appears with its own probability (15, 10, 25, 30 percent) and only when the
    // matching preset list is non-empty.
    k.Risiken = Anmerkung_oder_leer(z, v.risiken, 15);
    k.Krankheiten = Anmerkung_oder_leer(z, v.krankheiten, 10);
    k.Essen = Anmerkung_oder_leer(z, v.essen, 25);
    k.Anmerkung1 = Anmerkung_oder_leer(z, v.anmerkungen, 30);
}
} // namespace

TAdrRec Kind_zufaellig(Zufall& z, const Kindvorgaben& v, int heute)
{
    // Surname, place and street are drawn before the child fields, so these draws and their order
    // decide which record a given seed produces.
    TAdrRec k = TAdrRec::leer();
    Adr_Initialisieren(k);
    const QString nachname = z.wahl(Namen::Nachnamen);
    const Ort& ort = z.wahl(Namen::Orte);
    const QString strasse = Strasse_zufaellig(z);
    kind_eigenes(z, k, v, heute);
    // kind_eigenes leaves NachName untouched; the child shares this surname with parent 1.
    k.NachName = nachname;

    k.VorName1 = z.wahl(Namen::Frauen);
    k.NachName1 = nachname;
    k.Strasse1 = strasse;
    k.Land1 = QStringLiteral("D");
    k.PLZ1 = ort.plz;
    k.Ort1 = ort.name;
    k.Tel1 = Telefon(z);
    // Address built from parent 1's first and last name, for example "anna.mueller" before the
    // domain.
    k.EMail1 = Ascii_klein(k.VorName1.text() + QLatin1Char('.') + nachname) + QStringLiteral("@example.org");

    k.VorName2 = z.wahl(Namen::Maenner);
    // In 20 percent of cases parent 2 gets an independently drawn surname, street and place;
    // otherwise both parents share the child's surname, street and place.
    if (z.prozent(20)) {
        // getrennt lebend: eigener Name, eigene Anschrift; oft ist dann Elternteil 2 Vertragspartner
        const QString nachname2 = z.wahl(Namen::Nachnamen);
        const Ort& ort2 = z.wahl(Namen::Orte);
        k.NachName2 = nachname2;
        k.Strasse2 = Strasse_zufaellig(z);
        k.PLZ2 = ort2.plz;
        k.Ort2 = ort2.name;
        if (z.prozent(50))
            k.Flags |= 1;
    } else {
        k.NachName2 = nachname;
        k.Strasse2 = strasse;
        k.PLZ2 = ort.plz;
        k.Ort2 = ort.name;
    }
    k.Land2 = QStringLiteral("D");
    k.Tel2 = Telefon(z);
    // Uses NachName2 as set in either branch, so a separately living parent 2 gets an address with
    // their own surname.
    k.EMail2 = Ascii_klein(k.VorName2.text() + QLatin1Char('.') + k.NachName2.text()) + QStringLiteral("@example.org");
    return k;
}

TAdrRec Kind_Geschwister(Zufall& z, const TAdrRec& vorbild, const Kindvorgaben& v, int heute)
{
    // Copying the whole record keeps both parents, addresses, phones and mails; the steps below
    // reset what belongs to a single child.
    TAdrRec k = vorbild;
    // Nur Eltern und Anschriften teilen: Stand, Anmerkungen und Ausflüge gehören jedem Kind selbst
    k.Deaktiviert = 0;
    k.Anmerkung2.setzen(QString());
    k.Anmerkung3.setzen(QString());
    kind_eigenes(z, k, v, heute);
    // Keeps only bit 0 of Flags, the bit Kind_zufaellig may set for separately living parents, and
    // clears every other bit taken from the sibling.
    k.Flags &= 1;
    for (auto* t : {&k.Ausflug1, &k.Ausflug2, &k.Ausflug3})
        t->setzen(QString());
    return k;
}

bool Kind_speichern(int nr, const TAdrRec& kind)
{
    // Close runs only after a successful open; the write result is returned after closing, so a
    // failed write still closes the file.
    if (!Adr_Open_RW(nr))
        return false;
    const bool ok = Adr_Schreiben(nr, kind);
    Adr_Close();
    return ok;
}

TMitRec Mitarbeiter_zufaellig(Zufall& z, const QString& aufgabe, const QString& anmerkung)
{
    TMitRec m = TMitRec::leer();
    // 80 percent women; the mail address is built from the transliterated first and last name.
    const bool frau = z.prozent(80);
    const QString vor = z.wahl(frau ? Namen::Frauen : Namen::Maenner);
    const QString nach = z.wahl(Namen::Nachnamen);
    const Ort& ort = z.wahl(Namen::Orte);
    m.Name = vor + QLatin1Char(' ') + nach;
    m.Zusatz = aufgabe;
    m.Strasse = Strasse_zufaellig(z);
    m.Land = QStringLiteral("D");
    m.PLZ = ort.plz;
    m.Ort = ort.name;
    m.Tel1 = Telefon(z);
    m.Tel2 = z.prozent(50) ? Telefon(z) : QString();
    m.EMail = Ascii_klein(vor + QLatin1Char('.') + nach) + QStringLiteral("@kita-sonnenschein.example");
    m.Kontoinhaber = m.Name.text();
    m.Bank = QStringLiteral("Demo-Bank Musterstadt");
    // The random groups after the zero prefix only vary the display; the check digits stay 00.
    m.Iban = QStringLiteral("DE00 0000 0000 0000 %1 %2")
                 .arg(z.zahl(1000, 9999))
                 .arg(z.zahl(10, 99)); // Prüfziffer 00: erkennbar keine echte IBAN
    m.Anmerkung1 = anmerkung;
    return m;
}

TKonRec Kontakt(Zufall& z, const QString& name, const QString& zusatz, const QString& anmerkung)
{
    TKonRec k = TKonRec::leer();
    const Ort& ort = z.wahl(Namen::Orte);
    k.Name = name;
    k.Zusatz = zusatz;
    k.Strasse = Strasse_zufaellig(z);
    k.Land = QStringLiteral("D");
    k.PLZ = ort.plz;
    k.Ort = ort.name;
    k.Tel1 = Telefon(z);
    k.Tel2 = z.prozent(30) ? Telefon(z) : QString();
    k.EMail = QStringLiteral("kontakt@") + Ascii_klein(name.section(QLatin1Char(' '), 0, 0)) + QStringLiteral(".example");
    k.Anmerkung1 = anmerkung;
    return k;
}

bool Gruppe_anhaengen(const TGruRec& g)
{
    // Each appender writes at the index equal to the current count and raises the count only after
    // a successful write, so a failed write leaves the count unchanged and the next call uses the
    // same slot.
    if (!Grup_Schreiben(Grup_Anzahl, g))
        return false;
    ++Grup_Anzahl;
    return true;
}

bool Mitarbeiter_anhaengen(const TMitRec& m)
{
    if (!Mitarb_Schreiben(Mitarb_Anzahl, m))
        return false;
    ++Mitarb_Anzahl;
    return true;
}

bool Kontakt_anhaengen(const TKonRec& k)
{
    if (!Kont_Schreiben(Kont_Anzahl, k))
        return false;
    ++Kont_Anzahl;
    return true;
}

bool Vorlage_anhaengen(int modus, const TVorlRec& v)
{
    if (!Vorlage_Schreiben(modus, Vorlage_Anzahl(modus), v))
        return false;
    ++Vorlage_Anzahl(modus);
    return true;
}

bool Eintrag_anhaengen(const AufSatz& a, int& index)
{
    // index is set before the write, so the caller sees the intended slot even when false is
    // returned.
    index = Auf_Anzahl;
    if (!Auf_Schreiben(index, a))
        return false;
    ++Auf_Anzahl;
    return true;
}

TKalRec Farbschablone(int wochentag)
{
    TKalRec s;
    Kal_Seite_leeren(s);
    // Templates take consecutive dates from Kal_Schablone_Erste, one for each weekday 1 to 7.
    s.Datum = Kal_Schablone_Erste + wochentag - 1;
    // Row and column bounds are 1-based and inclusive; each row is a quarter hour from 7:00, so
    // row r starts at 7:00 plus (r-1)*15 minutes, making row 21 12:00 and row 41 17:00.
    auto faerben = [&s](int zeile_von, int zeile_bis, int spalte_von, int spalte_bis, const char* wort) {
        for (int r = zeile_von; r <= zeile_bis; ++r)
            for (int c = spalte_von; c <= spalte_bis; ++c)
                s.Zelle[r - 1][c - 1] = QString::fromUtf8(wort);
    };
    // Saturday and Sunday are filled grey completely and return before any weekday colours.
    if (wochentag >= 6) {
        faerben(1, 48, 1, 6, "grau"); // Wochenende: geschlossen
        return s;
    }
    faerben(1, 4, 5, 5, "gelb");    // 7:00–8:00 Frühdienst
    faerben(21, 24, 1, 4, "grün");  // 12:00–13:00 Mittagessen
    faerben(25, 32, 1, 2, "blau");  // 13:00–15:00 Mittagsschlaf der Krippengruppen
    faerben(41, 48, 1, 6, "grau");  // ab 17:00 geschlossen
    if (wochentag == 1)
        faerben(13, 16, 3, 3, "olive"); // Montag 10:00 Turnhalle Füchse
    if (wochentag == 3)
        faerben(11, 13, 4, 4, "purpur"); // Mittwoch 9:30 Musikschule Eulen
    if (wochentag == 5)
        faerben(29, 32, 5, 5, "rot"); // Freitag 14:00 Teamsitzung
    return s;
}

bool Anwender_schreiben(const QString& name)
{
    // Record 0 receives the current data version constants, so the written file carries the
    // version this program uses.
    TAnwRec a = TAnwRec::leer();
    a.DatenVersionHaupt = DatenVersionHaupt;
    a.DatenVersionNeben = DatenVersionNeben;
    a.Name = name;
    a.Zusatz = QStringLiteral("Träger: Sonnenschein e. V. (fiktiv)");
    a.Strasse = QStringLiteral("Am Sonnenhang 1");
    a.Land = QStringLiteral("D");
    a.PLZ = 12345;
    a.Ort = QStringLiteral("Musterstadt");
    a.Tel1 = QStringLiteral("01234 567890");
    a.Tel2 = QStringLiteral("01234 567891 (Fax)");
    a.EMail = QStringLiteral("info@kita-sonnenschein.example");
    a.Bank = QStringLiteral("Demo-Bank Musterstadt");
    a.Kontoinhaber = QStringLiteral("Sonnenschein e. V.");
    a.Iban = QStringLiteral("DE00 0000 0000 0000 0000 00");
    a.UstID = QStringLiteral("DE000000000");
    a.SteuerNr = QStringLiteral("000/000/00000");
    // Beide Passwörter leer: eine leere Eingabe meldet als Admin an
    if (!Anw_Open())
        return false;
    const bool ok = Anw_Schreiben(0, a);
    Anw_Close();
    return ok;
}

