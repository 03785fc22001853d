#pragma once
// Die Datendateien des Programms: je Datei eine Instanz mit Zähler und Offen-Merker,
// erreichbar über die Prozeduren Anw_…, Grup_…, Auf_… usw.
#include "storage/satzdatei.h"

struct TAnwRec;
struct TAdrRec;
struct TDokRec;
struct AufSatz;
struct Leist;
struct TVorlRec;
struct TGruRec;
struct TKonRec;
struct TMitRec;
struct TKalRec;

// Anwenderdaten (Satz 0 von anw.dat), beim Start geladen
extern TAnwRec Anwender;

extern Satzdatei Anw_Datei;
extern Satzdatei Adr_Datei;
extern Satzdatei Dok_Datei;
extern Satzdatei Auf_Datei;
extern Satzdatei Leist_Datei;
extern Satzdatei Vorl_Datei;
extern Satzdatei VorlAusg_Datei;
extern Satzdatei Grup_Datei;
extern Satzdatei Kont_Datei;
extern Satzdatei Mitarb_Datei;
extern Satzdatei Kal_Datei;

// Zähler der Dateien (bleiben nach dem Schließen lesbar)
inline int& Anw_Anzahl = Anw_Datei.anzahl;
inline int& Dok_Anzahl = Dok_Datei.anzahl;
inline int& Auf_Anzahl = Auf_Datei.anzahl;
inline int& Leist_Anzahl = Leist_Datei.anzahl;
inline int& Vorl_Anzahl = Vorl_Datei.anzahl;
inline int& VorlAusg_Anzahl = VorlAusg_Datei.anzahl;
inline int& Grup_Anzahl = Grup_Datei.anzahl;
inline int& Kont_Anzahl = Kont_Datei.anzahl;
inline int& Mitarb_Anzahl = Mitarb_Datei.anzahl;
inline int& Kal_Anzahl = Kal_Datei.anzahl;

// Datenversion, die dieses Programm annimmt
constexpr int DatenVersionHaupt = 1;
constexpr int DatenVersionNeben = 0;

bool Anw_Open();
bool Anw_Lesen(int i, TAnwRec& satz);
bool Anw_Schreiben(int i, const TAnwRec& satz);
void Anw_Close();
// Liest Satz 0 nach satz; false, wenn das Programm enden muss (Meldung ist gezeigt).
bool Anw_Laden(TAnwRec& satz);

// Ordner eines Kindes: Nummer fünfstellig mit führenden Nullen und Trenner ("00012/")
QString Adr_Ordner(int nr);

bool Dok_Open(int kind_nr);
bool Dok_Lesen(int i, TDokRec& satz);
bool Dok_Schreiben(int i, const TDokRec& satz);
void Dok_Close();

bool Auf_Open();
bool Auf_Lesen(int i, AufSatz& satz);
bool Auf_Schreiben(int i, const AufSatz& satz);
void Auf_Close();

bool Leist_Open();
bool Leist_Lesen(int i, Leist& satz);
bool Leist_Schreiben(int i, const Leist& satz);
void Leist_Close();

bool Vorl_Open();
bool Vorl_Lesen(int i, TVorlRec& satz);
bool Vorl_Schreiben(int i, const TVorlRec& satz);
void Vorl_Close();

bool VorlAusg_Open();
bool VorlAusg_Lesen(int i, TVorlRec& satz);
bool VorlAusg_Schreiben(int i, const TVorlRec& satz);
void VorlAusg_Close();

bool Grup_Open_RW();
bool Grup_Open_Read();
bool Grup_Lesen(int i, TGruRec& satz);
bool Grup_Schreiben(int i, const TGruRec& satz);
void Grup_Close();

bool Kont_Open_RW();
bool Kont_Open_Read();
bool Kont_Lesen(int i, TKonRec& satz);
bool Kont_Schreiben(int i, const TKonRec& satz);
void Kont_Close();

bool Mitarb_Open_RW();
bool Mitarb_Open_Read();
bool Mitarb_Lesen(int i, TMitRec& satz);
bool Mitarb_Schreiben(int i, const TMitRec& satz);
void Mitarb_Close();

bool Kal_Open_RW();
bool Kal_Open_Read();
bool Kal_Lesen(int i, TKalRec& satz);
bool Kal_Schreiben(int i, const TKalRec& satz);
void Kal_Close();

// Für Tests: alle Dateien zu, alle Zähler 0.
void Alle_Dateien_zuruecksetzen();
