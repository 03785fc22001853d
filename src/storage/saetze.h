#pragma once
// Datensätze aller Katalogdateien, Byte für Byte wie auf der Platte.
// Jeder Versatz ist unten festgenagelt: eine verrutschte Zeile bricht den
// Übersetzungslauf statt fremde Dateien zu zerschießen.
#include "storage/text.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

static_assert(std::endian::native == std::endian::little, "Datensätze sind little-endian abgelegt");

// Die drei Anmerkungszeilen und die drei Ausflüge werden teils einzeln
// (Anmerkung1 …), teils als Reihe angesprochen. Die anonyme Union legt
// beide Sichten auf dieselben Bytes; g++ erlaubt das Lesen über die
// jeweils andere Sicht ausdrücklich, __extension__ hält -Wpedantic ruhig.
#define MH_DREI_ZEILEN(Typ, Reihe, Z1, Z2, Z3) \
    union                                     \
    {                                         \
        __extension__ struct                  \
        {                                     \
            Typ Z1;                           \
            Typ Z2;                           \
            Typ Z3;                           \
        };                                    \
        Typ Reihe[3];                         \
    }

#pragma pack(push, 1)

// anw.dat: Anwendersatz, nur Satz 0 wird benutzt
struct TAnwRec
{
    std::int32_t DatenVersionHaupt;
    std::int32_t DatenVersionNeben;
    std::int32_t Reserve1; // frei, im frischen Satz 0
    Text<80> Name;
    Text<80> Zusatz;
    Text<80> Strasse;
    Text<10> Land;
    std::int32_t PLZ; // Postleitzahl, führende 0 als +100000
    Text<80> Ort;
    Text<80> Tel1;
    Text<80> Tel2;
    Text<80> EMail;
    Text<80> Bank; // anders als beim Mitarbeiter: Bank vor Kontoinhaber
    Text<80> Kontoinhaber;
    Text<80> Iban;
    Text<20> UstID;
    Text<20> SteuerNr;
    Text<20> AdminPasswort;
    Text<20> UserPasswort;
    std::uint8_t Reserve2[12]; // frei, wird beim Speichern unverändert mitgeschrieben

    static TAnwRec leer()
    {
        TAnwRec r;
        std::memset(&r, 0, sizeof r);
        return r;
    }
};

// adr.dat: ein Kind, genau ein Satz je Kinderordner
struct TAdrRec
{
    std::uint8_t Deaktiviert;
    std::uint8_t Anonymisiert;
    std::int32_t Flags; // Bit 1: Elternteil 2 Vertragspartner, Bits 5–7: Ausflug 1–3 bezahlt
    std::int32_t Reserve1;    // frei, neu 0
    std::int32_t Eintragung;  // Datum der ersten Speicherung, 0 = nie
    std::int32_t Reserve2[5]; // frei, neu je -1; [0] ist der Anfangszähler der Dokumente
    Text<100> VorName;
    Text<100> NachName;
    Text<100> VorName1;
    Text<100> NachName1;
    Text<100> Zusatz1;
    Text<100> Strasse1;
    Text<3> Land1;
    std::int32_t PLZ1;
    Text<100> Ort1;
    Text<100> Tel1;
    Text<100> EMail1;
    Text<100> VorName2;
    Text<100> NachName2;
    Text<100> Zusatz2;
    Text<100> Strasse2;
    Text<3> Land2;
    std::int32_t PLZ2;
    Text<100> Ort2;
    Text<100> Tel2;
    Text<100> EMail2;
    std::int32_t GebDatum;
    char Geschlecht; // 'M', 'W', '-', geraten 'm'/'w', ' ' = unbekannt
    Text<10> Gruppe; // Kennung der Gruppe, leer = keine
    Text<100> Risiken;
    Text<100> Krankheiten;
    Text<100> Essen;
    MH_DREI_ZEILEN(Text<100>, Ausflug, Ausflug1, Ausflug2, Ausflug3);
    MH_DREI_ZEILEN(Text<100>, Anmerkung, Anmerkung1, Anmerkung2, Anmerkung3);

    static TAdrRec leer()
    {
        TAdrRec r;
        std::memset(&r, 0, sizeof r);
        return r;
    }
};

// dok.dat: ein Dokument eines Kindes
struct TDokRec
{
    std::int32_t Reserve;       // immer 0
    std::int32_t Datum;         // Tag des Eintrags
    std::int32_t KindNr;        // Nummer des Kindes
    Text<15> DateiName;         // relativ zum Arbeitsordner, z. B. 00012\001.pdf
    Text<80> Beschreibungstext; // Beschreibung des Dokuments

    static TDokRec leer()
    {
        TDokRec r;
        std::memset(&r, 0, sizeof r);
        return r;
    }
};

// auf.dat: Auftrag, d. h. Einnahme (Rechnung) oder Ausgabe
struct AufSatz
{
    // Bits von Status; die übrigen werden unverändert zurückgeschrieben
    static constexpr std::uint16_t storniert = 0x0002;
    static constexpr std::uint16_t Mahnung = 0x0008;
    static constexpr std::uint16_t LetzteMahnung = 0x0010;
    static constexpr std::uint16_t keineFrist = 0x0020;
    static constexpr std::uint16_t Ausgabenposten = 0x8000;

    std::uint8_t deaktiviert;
    std::uint8_t Reserve; // immer 0, bleibt beim Zurückschreiben erhalten
    std::uint16_t Status;
    std::int32_t KindNr;
    std::int32_t ReNr;
    std::int32_t LeistZeiger; // erste Leistungszeile in lst.dat, -1 = keine
    Text<80> Name;
    Text<80> Zusatz;
    Text<80> Str;
    Text<10> Land;
    Text<10> PLZ; // hier als getippter Text, nicht als Zahl
    Text<80> Ort;
    std::int32_t ReDatum;
    std::int32_t BezDatum; // bei Ausgaben die Rubrik
    double Brutto;
    std::uint8_t MwStSatz;
    Text<255> ReTitel[2];
    Text<255> ReInhalt[5];

    static AufSatz leer()
    {
        AufSatz r;
        std::memset(&r, 0, sizeof r);
        return r;
    }
};

// lst.dat: eine Leistungszeile, verkettet über Next
struct Leist
{
    std::uint8_t aktiv;
    Text<255> Inhalt[5];
    double Preis;
    std::int32_t Stamm; // Index des besitzenden AufSatz
    std::int32_t Next;  // nächste Zeile der Kette, -1 = Ende

    static Leist leer()
    {
        Leist r;
        std::memset(&r, 0, sizeof r);
        return r;
    }
};

// vor.dat (Einnahmen) und vor2.dat (Ausgaben): Vorlage
struct TVorlRec
{
    Text<80> Kurztext;
    Text<255> ReTitel[2];
    Text<255> ReInhalt[5];
    Text<255> Inhalt[5];
    double Preis;
    double MwSt; // Steuersatz in Prozent als Gleitkommazahl
    std::int32_t Rubrik;
    std::int32_t Reserve; // immer 0

    static TVorlRec leer()
    {
        TVorlRec r;
        std::memset(&r, 0, sizeof r);
        return r;
    }
};

// gru.dat: Gruppe
struct TGruRec
{
    std::int32_t Reserve; // bleibt erhalten, neu 0
    std::int32_t Eintragung;
    Text<10> Kennung;
    Text<100> Name;
    Text<100> Typ;
    MH_DREI_ZEILEN(Text<100>, Anmerkung, Anmerkung1, Anmerkung2, Anmerkung3);

    static TGruRec leer()
    {
        TGruRec r;
        std::memset(&r, 0, sizeof r);
        return r;
    }
};

// mit.dat: Mitarbeiter
struct TMitRec
{
    std::int32_t Reserve; // bleibt erhalten, neu 0
    Text<80> Name;
    Text<80> Zusatz;
    Text<80> Strasse;
    Text<10> Land;
    std::int32_t PLZ;
    Text<80> Ort;
    Text<80> Tel1;
    Text<80> Tel2;
    Text<80> EMail;
    Text<80> Kontoinhaber;
    Text<80> Bank;
    Text<80> Iban;
    MH_DREI_ZEILEN(Text<100>, Anmerkung, Anmerkung1, Anmerkung2, Anmerkung3);

    static TMitRec leer()
    {
        TMitRec r;
        std::memset(&r, 0, sizeof r);
        return r;
    }
};

// kon.dat: Kontaktadresse; bis EMail wie TMitRec, aber ohne Bankfelder
struct TKonRec
{
    std::int32_t Reserve; // bleibt erhalten, neu 0
    Text<80> Name;
    Text<80> Zusatz;
    Text<80> Strasse;
    Text<10> Land;
    std::int32_t PLZ;
    Text<80> Ort;
    Text<80> Tel1;
    Text<80> Tel2;
    Text<80> EMail;
    MH_DREI_ZEILEN(Text<100>, Anmerkung, Anmerkung1, Anmerkung2, Anmerkung3);

    static TKonRec leer()
    {
        TKonRec r;
        std::memset(&r, 0, sizeof r);
        return r;
    }
};

// kal.dat: eine Tagesseite mit 48 Viertelstunden ab 7:00
struct TKalRec
{
    static constexpr int Zeilen = 48;
    static constexpr int Spalten = 7; // 1–6 sichtbar, 7 reserviert

    std::int32_t Datum;           // JJJJMMTT
    std::uint8_t Reserve[Zeilen]; // ein Byte je Zeile, nie ausgewertet
    Text<35> Zelle[Zeilen][Spalten];

    static TKalRec leer()
    {
        TKalRec r;
        std::memset(&r, 0, sizeof r);
        return r;
    }
};

#pragma pack(pop)

#undef MH_DREI_ZEILEN

// Gemeinsame Eigenschaften: bytegenau kopierbar und ohne versteckte Teile,
// sonst dürften sie nicht roh gelesen und geschrieben werden.
template <typename T>
constexpr bool Satz_tauglich = std::is_trivially_copyable_v<T> && std::is_standard_layout_v<T>;

static_assert(Satz_tauglich<TAnwRec>);
static_assert(Satz_tauglich<TAdrRec>);
static_assert(Satz_tauglich<TDokRec>);
static_assert(Satz_tauglich<AufSatz>);
static_assert(Satz_tauglich<Leist>);
static_assert(Satz_tauglich<TVorlRec>);
static_assert(Satz_tauglich<TGruRec>);
static_assert(Satz_tauglich<TMitRec>);
static_assert(Satz_tauglich<TKonRec>);
static_assert(Satz_tauglich<TKalRec>);

static_assert(sizeof(Text<3>) == 4 && sizeof(Text<10>) == 11 && sizeof(Text<15>) == 16);
static_assert(sizeof(Text<20>) == 21 && sizeof(Text<35>) == 36 && sizeof(Text<80>) == 81);
static_assert(sizeof(Text<100>) == 101 && sizeof(Text<255>) == 256);
static_assert(sizeof(double) == 8);

// ---- TAnwRec ----
static_assert(sizeof(TAnwRec) == 933);
static_assert(offsetof(TAnwRec, DatenVersionHaupt) == 0);
static_assert(offsetof(TAnwRec, DatenVersionNeben) == 4);
static_assert(offsetof(TAnwRec, Reserve1) == 8);
static_assert(offsetof(TAnwRec, Name) == 12);
static_assert(offsetof(TAnwRec, Zusatz) == 93);
static_assert(offsetof(TAnwRec, Strasse) == 174);
static_assert(offsetof(TAnwRec, Land) == 255);
static_assert(offsetof(TAnwRec, PLZ) == 266);
static_assert(offsetof(TAnwRec, Ort) == 270);
static_assert(offsetof(TAnwRec, Tel1) == 351);
static_assert(offsetof(TAnwRec, Tel2) == 432);
static_assert(offsetof(TAnwRec, EMail) == 513);
static_assert(offsetof(TAnwRec, Bank) == 594);
static_assert(offsetof(TAnwRec, Kontoinhaber) == 675);
static_assert(offsetof(TAnwRec, Iban) == 756);
static_assert(offsetof(TAnwRec, UstID) == 837);
static_assert(offsetof(TAnwRec, SteuerNr) == 858);
static_assert(offsetof(TAnwRec, AdminPasswort) == 879);
static_assert(offsetof(TAnwRec, UserPasswort) == 900);
static_assert(offsetof(TAnwRec, Reserve2) == 921 && sizeof(TAnwRec::Reserve2) == 12);

// ---- TAdrRec ----
static_assert(sizeof(TAdrRec) == 2591);
static_assert(offsetof(TAdrRec, Deaktiviert) == 0);
static_assert(offsetof(TAdrRec, Anonymisiert) == 1);
static_assert(offsetof(TAdrRec, Flags) == 2);
static_assert(offsetof(TAdrRec, Reserve1) == 6);
static_assert(offsetof(TAdrRec, Eintragung) == 10);
static_assert(offsetof(TAdrRec, Reserve2) == 14 && sizeof(TAdrRec::Reserve2) == 20);
static_assert(offsetof(TAdrRec, VorName) == 34);
static_assert(offsetof(TAdrRec, NachName) == 135);
static_assert(offsetof(TAdrRec, VorName1) == 236);
static_assert(offsetof(TAdrRec, NachName1) == 337);
static_assert(offsetof(TAdrRec, Zusatz1) == 438);
static_assert(offsetof(TAdrRec, Strasse1) == 539);
static_assert(offsetof(TAdrRec, Land1) == 640);
static_assert(offsetof(TAdrRec, PLZ1) == 644);
static_assert(offsetof(TAdrRec, Ort1) == 648);
static_assert(offsetof(TAdrRec, Tel1) == 749);
static_assert(offsetof(TAdrRec, EMail1) == 850);
static_assert(offsetof(TAdrRec, VorName2) == 951);
static_assert(offsetof(TAdrRec, NachName2) == 1052);
static_assert(offsetof(TAdrRec, Zusatz2) == 1153);
static_assert(offsetof(TAdrRec, Strasse2) == 1254);
static_assert(offsetof(TAdrRec, Land2) == 1355);
static_assert(offsetof(TAdrRec, PLZ2) == 1359);
static_assert(offsetof(TAdrRec, Ort2) == 1363);
static_assert(offsetof(TAdrRec, Tel2) == 1464);
static_assert(offsetof(TAdrRec, EMail2) == 1565);
static_assert(offsetof(TAdrRec, GebDatum) == 1666);
static_assert(offsetof(TAdrRec, Geschlecht) == 1670);
static_assert(offsetof(TAdrRec, Gruppe) == 1671);
static_assert(offsetof(TAdrRec, Risiken) == 1682);
static_assert(offsetof(TAdrRec, Krankheiten) == 1783);
static_assert(offsetof(TAdrRec, Essen) == 1884);
static_assert(offsetof(TAdrRec, Ausflug1) == 1985);
static_assert(offsetof(TAdrRec, Ausflug2) == 2086);
static_assert(offsetof(TAdrRec, Ausflug3) == 2187);
static_assert(offsetof(TAdrRec, Anmerkung1) == 2288);
static_assert(offsetof(TAdrRec, Anmerkung2) == 2389);
static_assert(offsetof(TAdrRec, Anmerkung3) == 2490);
// Reihen: Ausflug i (1…3) bei 1884 + 101 × i, Anmerkungszeile i bei 2187 + 101 × i
static_assert(offsetof(TAdrRec, Ausflug) == 1884 + 101 && sizeof(TAdrRec::Ausflug[0]) == 101);
static_assert(offsetof(TAdrRec, Anmerkung) == 2187 + 101 && sizeof(TAdrRec::Anmerkung[0]) == 101);
static_assert(sizeof(TAdrRec::Ausflug) == 3 * 101 && sizeof(TAdrRec::Anmerkung) == 3 * 101);

// ---- TDokRec ----
static_assert(sizeof(TDokRec) == 109);
static_assert(offsetof(TDokRec, Reserve) == 0);
static_assert(offsetof(TDokRec, Datum) == 4);
static_assert(offsetof(TDokRec, KindNr) == 8);
static_assert(offsetof(TDokRec, DateiName) == 12);
static_assert(offsetof(TDokRec, Beschreibungstext) == 28);

// ---- AufSatz ----
static_assert(sizeof(AufSatz) == 2171);
static_assert(offsetof(AufSatz, deaktiviert) == 0);
static_assert(offsetof(AufSatz, Reserve) == 1);
static_assert(offsetof(AufSatz, Status) == 2 && sizeof(AufSatz::Status) == 2);
static_assert(offsetof(AufSatz, KindNr) == 4);
static_assert(offsetof(AufSatz, ReNr) == 8);
static_assert(offsetof(AufSatz, LeistZeiger) == 12);
static_assert(offsetof(AufSatz, Name) == 16);
static_assert(offsetof(AufSatz, Zusatz) == 97);
static_assert(offsetof(AufSatz, Str) == 178);
static_assert(offsetof(AufSatz, Land) == 259);
static_assert(offsetof(AufSatz, PLZ) == 270);
static_assert(offsetof(AufSatz, Ort) == 281);
static_assert(offsetof(AufSatz, ReDatum) == 362);
static_assert(offsetof(AufSatz, BezDatum) == 366);
static_assert(offsetof(AufSatz, Brutto) == 370);
static_assert(offsetof(AufSatz, MwStSatz) == 378);
static_assert(offsetof(AufSatz, ReTitel) == 379 && sizeof(AufSatz::ReTitel) == 2 * 256);
static_assert(offsetof(AufSatz, ReInhalt) == 891 && sizeof(AufSatz::ReInhalt) == 5 * 256);

// ---- Leist ----
static_assert(sizeof(Leist) == 1297);
static_assert(offsetof(Leist, aktiv) == 0);
static_assert(offsetof(Leist, Inhalt) == 1 && sizeof(Leist::Inhalt) == 5 * 256);
static_assert(offsetof(Leist, Preis) == 1281);
static_assert(offsetof(Leist, Stamm) == 1289);
static_assert(offsetof(Leist, Next) == 1293);

// ---- TVorlRec ----
static_assert(sizeof(TVorlRec) == 3177);
static_assert(offsetof(TVorlRec, Kurztext) == 0);
static_assert(offsetof(TVorlRec, ReTitel) == 81 && sizeof(TVorlRec::ReTitel) == 2 * 256);
static_assert(offsetof(TVorlRec, ReInhalt) == 593 && sizeof(TVorlRec::ReInhalt) == 5 * 256);
static_assert(offsetof(TVorlRec, Inhalt) == 1873 && sizeof(TVorlRec::Inhalt) == 5 * 256);
static_assert(offsetof(TVorlRec, Preis) == 3153);
static_assert(offsetof(TVorlRec, MwSt) == 3161);
static_assert(offsetof(TVorlRec, Rubrik) == 3169);
static_assert(offsetof(TVorlRec, Reserve) == 3173);

// ---- TGruRec ----
static_assert(sizeof(TGruRec) == 524);
static_assert(offsetof(TGruRec, Reserve) == 0);
static_assert(offsetof(TGruRec, Eintragung) == 4);
static_assert(offsetof(TGruRec, Kennung) == 8);
static_assert(offsetof(TGruRec, Name) == 19);
static_assert(offsetof(TGruRec, Typ) == 120);
static_assert(offsetof(TGruRec, Anmerkung1) == 221);
static_assert(offsetof(TGruRec, Anmerkung2) == 322);
static_assert(offsetof(TGruRec, Anmerkung3) == 423);
// Anmerkungszeile i (1…3) bei 120 + 101 × i
static_assert(offsetof(TGruRec, Anmerkung) == 120 + 101 && sizeof(TGruRec::Anmerkung) == 3 * 101);

// ---- TMitRec ----
static_assert(sizeof(TMitRec) == 1132);
static_assert(offsetof(TMitRec, Reserve) == 0);
static_assert(offsetof(TMitRec, Name) == 4);
static_assert(offsetof(TMitRec, Zusatz) == 85);
static_assert(offsetof(TMitRec, Strasse) == 166);
static_assert(offsetof(TMitRec, Land) == 247);
static_assert(offsetof(TMitRec, PLZ) == 258);
static_assert(offsetof(TMitRec, Ort) == 262);
static_assert(offsetof(TMitRec, Tel1) == 343);
static_assert(offsetof(TMitRec, Tel2) == 424);
static_assert(offsetof(TMitRec, EMail) == 505);
static_assert(offsetof(TMitRec, Kontoinhaber) == 586);
static_assert(offsetof(TMitRec, Bank) == 667);
static_assert(offsetof(TMitRec, Iban) == 748);
static_assert(offsetof(TMitRec, Anmerkung1) == 829);
static_assert(offsetof(TMitRec, Anmerkung2) == 930);
static_assert(offsetof(TMitRec, Anmerkung3) == 1031);
// Anmerkungszeile i (1…3) bei 728 + 101 × i
static_assert(offsetof(TMitRec, Anmerkung) == 728 + 101 && sizeof(TMitRec::Anmerkung) == 3 * 101);

// ---- TKonRec ----
static_assert(sizeof(TKonRec) == 889);
static_assert(offsetof(TKonRec, Reserve) == 0);
static_assert(offsetof(TKonRec, Name) == 4);
static_assert(offsetof(TKonRec, Zusatz) == 85);
static_assert(offsetof(TKonRec, Strasse) == 166);
static_assert(offsetof(TKonRec, Land) == 247);
static_assert(offsetof(TKonRec, PLZ) == 258);
static_assert(offsetof(TKonRec, Ort) == 262);
static_assert(offsetof(TKonRec, Tel1) == 343);
static_assert(offsetof(TKonRec, Tel2) == 424);
static_assert(offsetof(TKonRec, EMail) == 505);
static_assert(offsetof(TKonRec, Anmerkung1) == 586);
static_assert(offsetof(TKonRec, Anmerkung2) == 687);
static_assert(offsetof(TKonRec, Anmerkung3) == 788);
// Anmerkungszeile i (1…3) bei 485 + 101 × i
static_assert(offsetof(TKonRec, Anmerkung) == 485 + 101 && sizeof(TKonRec::Anmerkung) == 3 * 101);
// Die Adressteile liegen wie beim Mitarbeiter; Kontakt endet dort, wo beim Mitarbeiter die Bank beginnt
static_assert(offsetof(TKonRec, EMail) == offsetof(TMitRec, EMail));
static_assert(offsetof(TKonRec, Anmerkung1) == offsetof(TMitRec, Kontoinhaber));

// ---- TKalRec ----
static_assert(sizeof(TKalRec) == 12148);
static_assert(offsetof(TKalRec, Datum) == 0);
static_assert(offsetof(TKalRec, Reserve) == 4 && sizeof(TKalRec::Reserve) == 48);
// Zeile r (1–48) ab 52 + (r − 1) × 252, Feld c (1–7) darin ab (c − 1) × 36
static_assert(offsetof(TKalRec, Zelle) == 52);
static_assert(sizeof(TKalRec::Zelle[0]) == 252 && sizeof(TKalRec::Zelle[0][0]) == 36);
static_assert(sizeof(TKalRec::Zelle) == 12096);
