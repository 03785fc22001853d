/*
 * Holds the process-wide service pointer behind Dienste() and the message helpers built on it.
 * Until Dienste_setzen installs an implementation, and again after it is passed null, a silent
 * object answers. In that state messages and tones vanish, queries and dialogs return false, 0 or
 * empty text, and only programm_beenden acts, by calling std::exit. Warnings play the standard
 * tone before the message, errors the exclamation tone. File error codes are mapped to German
 * texts, with codes of four or more digits reduced before lookup.
 */
#include "common/meldungen.h"
#include "common/oberflaeche.h"
#include "platform/fehlercode.h"

#include <QDir>
#include <QFileInfo>
#include <cstdlib>

namespace {
// Ohne eingesetzte Dienste (z. B. in Werkzeugen) geschieht nichts Sichtbares.
class StilleOberflaeche final : public Oberflaeche
{
public:
    void meldung(MeldungsArt, const QString&) override {}
    // Declining means a caller without dialogs takes the negative branch, e.g. A_Abfrage returns
    // false.
    bool abfrage(const QString&) override { return false; }
    bool eingabe(const QString&, const QString&, QString&, bool) override { return false; }
    void ton(TonArt) override {}
    void sanduhr(bool) override {}
    int fenster_zeigen(QObject*) override { return 0; }
    bool url_oeffnen(const QUrl&) override { return false; }
    bool programm_starten(const QString&, const QStringList&) override { return false; }
    QString datei_oeffnen_dialog(const QString&, const QString&, const QString&) override { return {}; }
    QString datei_speichern_dialog(const QString&, const QString&, const QString&) override { return {}; }
    void zwischenablage_setzen(const QString&) override {}
    QString zwischenablage_text() override { return {}; }
    // Ends the process at once, so this call never returns to the caller.
    void programm_beenden(int code) override { std::exit(code); }
    bool browser_ermitteln(QString&, QString&) override { return false; }
};

StilleOberflaeche stille_oberflaeche;
// Dienste() dereferences this pointer without a check, so it must never be null; Dienste_setzen
// keeps that rule by substituting the silent object.
Oberflaeche* aktuelle_oberflaeche = &stille_oberflaeche;
} // namespace

Oberflaeche& Dienste() { return *aktuelle_oberflaeche; }

void Dienste_setzen(Oberflaeche* dienste)
{
    // Only the pointer is stored, not owned; the installed object must outlive its use through
    // Dienste().
    aktuelle_oberflaeche = dienste ? dienste : &stille_oberflaeche;
}

void A_Info(const QString& text) { Dienste().meldung(MeldungsArt::Info, text); }

void A_Warnung(const QString& text)
{
    Dienste().ton(TonArt::Standard);
    Dienste().meldung(MeldungsArt::Warnung, text);
}

namespace {
// Shared by all callers; set by the first Sperren_fehlen_melden and cleared only by
// Sperrhinweis_zuruecksetzen.
bool sperrhinweis_gegeben = false;
}

void Sperren_fehlen_melden(const QString& pfad)
{
    if (sperrhinweis_gegeben)
        return;
    sperrhinweis_gegeben = true;
    // The path is made absolute and shown with native separators, so a relative name still tells
    // which drive is meant.
    A_Warnung(QStringLiteral("Das Laufwerk von ") + QDir::toNativeSeparators(QFileInfo(pfad).absoluteFilePath())
              + QStringLiteral(" unterstützt keine Dateisperren.") + CR
              + QStringLiteral("Arbeiten mehrere Arbeitsplätze zugleich an denselben Daten, kann ein Arbeitsplatz "
                               "die Änderungen des anderen überschreiben."));
}

void Sperrhinweis_zuruecksetzen() { sperrhinweis_gegeben = false; }

void A_Fehler(const QString& text)
{
    Dienste().ton(TonArt::Ausruf);
    Dienste().meldung(MeldungsArt::Fehler, text);
}

bool A_Abfrage(const QString& text) { return Dienste().abfrage(text); }
void A_Ton() { Dienste().ton(TonArt::Standard); }
void A_Ton_Ausruf() { Dienste().ton(TonArt::Ausruf); }
void A_Sanduhr_an() { Dienste().sanduhr(true); }
void A_Sanduhr_aus() { Dienste().sanduhr(false); }

QString Dateifehler_Text(int code)
{
    switch (code) {
    case 0: return QStringLiteral("Logischer Fehler");
    case 2: return QStringLiteral("Datei nicht gefunden!");
    case 3:
        return QStringLiteral("Suchweg nicht gefunden!") + CR
             + QStringLiteral("Wenn es sich um einen mobilen Datenträger handelt, prüfen Sie, ob dieser angeschlossen ist.");
    case 4: return QStringLiteral("Zu viele Dateien offen! [-> files= in config.sys]");
    case 5:
    case 32: return QStringLiteral("Gesperrt: bereits geöffnet, in Netz-Bearbeitung oder schreibgeschützt");
    case 6: return QStringLiteral("Seltener Fehler; Dateivariable zerstört");
    case 21:
        return QStringLiteral("Ggf. kein Datenträger im Laufwerk oder nicht lesbar.") + CR
             + QStringLiteral("Falls CD-ROM: auf Laufwerkstart warten, dann nochmal versuchen.");
    case 87:
    case 100: return QStringLiteral("Fehler beim Lesen!");
    case 101: return QStringLiteral("Fehler beim Schreiben! Evtl. Datenträger voll");
    case 103: return QStringLiteral("Nicht offen!");
    case 104: return QStringLiteral("Nicht offen für Lesen!");
    case 105: return QStringLiteral("Nicht offen für Schreiben!");
    case 150: return QStringLiteral("Laufwerk schreibgeschützt!");
    case 151:
    case 159:
    case 160:
    case 161: return QStringLiteral("Fehler in Peripheriegerät!");
    case 152:
    case 154:
    case 155:
    case 156:
    case 157:
    case 158: return QStringLiteral("Laufwerks-Fehler!");
    case 162: return QStringLiteral("Zugriff verweigert (evtl. in Bearbeitung)");
    case 183: return QStringLiteral("Datei oder Ordner bereits vorhanden");
    // Codes not listed here fall through to the platform text from System_Fehlertext.
    default: return System_Fehlertext(code);
    }
}

QString Dateifehler_Meldung(const QString& name, int code, const QString& zusatz)
{
    // Betrag ohne Überlauf bei INT_MIN
    long long c = code < 0 ? -static_cast<long long>(code) : code;
    if (c >= 1000) {
        // 2. bis 4. Dezimalziffer: 1032 → 32, 12345 → 234
        const QString ziffern = QString::number(c);
        // Codes below 1000 are looked up unchanged, and negatives by their magnitude: -5 gives the
        // locked text, while 1000 gives "000", so 0 and "Logischer Fehler".
        c = ziffern.mid(1, 3).toLongLong();
    }
    return name + CR + Dateifehler_Text(static_cast<int>(c)) + CR + zusatz;
}
