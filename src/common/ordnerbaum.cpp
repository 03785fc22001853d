// Ganze Ordner löschen und kopieren (Sichern und Zurückholen).
#include "common/dateien.h"
#include "common/meldungen.h"
#include "common/ordner.h"
#include "common/pfade.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QScopeGuard>

namespace {
// Die Sanduhr geht auf jedem Weg hinaus wieder aus.
struct Sanduhr
{
    Sanduhr() { A_Sanduhr_an(); }
    ~Sanduhr() { A_Sanduhr_aus(); }
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};

// Versteckte Unterordner liefert die Ordnersuche unter Windows nicht.
bool betretbarer_unterordner(const Ordnereintrag& e)
{
    // Links are never followed, so deletion and copying stay inside the tree. Names starting with
    // "." count as hidden and are skipped, so a subfolder such as ".cache" is neither emptied nor
    // copied.
    return e.ordner && !e.verknuepfung && !e.name.startsWith(QLatin1Char('.'));
}

// Endung wie unter Windows: ab dem letzten Punkt, mit Punkt; ohne Punkt leer
QString endung(const QString& name)
{
    const qsizetype i = name.lastIndexOf(QLatin1Char('.'));
    // For "archiv.tar.gz" this gives ".gz", and for the pattern "*.*" it gives ".*".
    return i < 0 ? QString() : name.mid(i);
}

// Doppelte Trenner zusammenziehen (nicht am Anfang: Netzfreigaben "\\server")
QString trenner_einfach(const QString& pfad)
{
    QString p = Pfad_intern(pfad);
    // Example: "\\server\a\\b" becomes "//server/a//b", collapses to "/server/a/b", and gets its
    // leading "/" back as "//server/a/b".
    const bool netz = p.startsWith(QLatin1String("//"));
    while (p.contains(QLatin1String("//")))
        p.replace(QLatin1String("//"), QLatin1String("/"));
    return netz ? QLatin1Char('/') + p : p;
}

bool baum_loeschen(const QString& ordner, const QString& muster)
{
    // An empty ordner means the current folder and is not checked. A folder that is already
    // missing counts as done, so deleting twice is harmless.
    if (!ordner.isEmpty() && !A_Ordner_existiert(ordner))
        return true;
    QList<Ordnereintrag> eintraege;
    int fehler = 0;
    if (!Ordner_lesen(ordner, eintraege, fehler)) {
        A_Fehler(QStringLiteral("Zugriff auf ") + Pfad_anzeigen(ordner) + QStringLiteral(" fehlerhaft; Abbruch!"));
        return false;
    }
    // Matching files go first, and the first file that cannot be deleted stops the whole run with
    // false.
    for (const Ordnereintrag& e : eintraege)
        if (!e.ordner && Muster_passt(muster, e.name) && !A_Datei_loeschen(ordner + e.name))
            return false;
    for (const Ordnereintrag& e : eintraege) {
        if (!betretbarer_unterordner(e))
            continue;
        if (!baum_loeschen(ordner + e.name + QLatin1Char('/'), muster))
            return false;
        // Removal is silent: a subfolder that still holds non-matching or hidden entries simply
        // stays.
        A_Ordner_entfernen(false, ordner + e.name);
    }
    return true;
}

// Absoluter Pfad ohne Verknüpfungen, auch für ein noch nicht vorhandenes Ende
QString kanonisch(const QString& pfad)
{
    // Only the longest existing prefix is canonicalised, and the missing tail is re-attached.
    // Example: "/data/neu/x" where only "/data" exists and resolves to "/mnt/data" gives
    // "/mnt/data/neu/x".
    QString p = QDir::cleanPath(QDir::current().absoluteFilePath(Pfad_intern(pfad)));
    QString rest;
    for (;;) {
        const QString c = QFileInfo(p).canonicalFilePath();
        if (!c.isEmpty())
            return rest.isEmpty() ? c : QDir::cleanPath(c + QLatin1Char('/') + rest);
        const qsizetype i = p.lastIndexOf(QLatin1Char('/'));
        if (i < 0)
            return QDir::cleanPath(p + QLatin1Char('/') + rest);
        rest = rest.isEmpty() ? p.mid(i + 1) : p.mid(i + 1) + QLatin1Char('/') + rest;
        // When the separator is at index 0, the prefix becomes "/" rather than empty, so the
        // search ends at the root.
        p = p.left(i == 0 ? 1 : i);
    }
}

bool ineinander(const QString& a, const QString& b)
{
    if (a == b || a == QLatin1String("/") || b == QLatin1String("/"))
        return true;
    // Appending "/" stops "/a/b" from counting as inside "/a/bc".
    return a.startsWith(b + QLatin1Char('/')) || b.startsWith(a + QLatin1Char('/'));
}

// quelle mit "/" am Ende, ziel ohne
bool baum_kopieren(const QString& quelle, const QString& ziel, bool ersetzen, bool ohne_frage)
{
    if (ersetzen && A_Ordner_existiert(ziel)) {
        if (!ohne_frage
            && !A_Abfrage(QStringLiteral("Ordner ") + Pfad_anzeigen(ziel) + QStringLiteral(" ist bereits vorhanden!") + CR
                          + QStringLiteral("Komplett löschen und mit neuem Inhalt beschreiben?")))
            return false;
        // Only the contents are deleted; the folder itself remains, and A_Ordner_anlegen below
        // then finds it.
        if (!A_Ordnerbaum_loeschen(ziel + QStringLiteral("/*.*")))
            return false;
    }
    if (!A_Ordner_anlegen(ziel))
        return false;
    QList<Ordnereintrag> eintraege;
    int fehler = 0;
    if (!Ordner_lesen(quelle, eintraege, fehler)) {
        A_Fehler(QStringLiteral("Zugriff auf ") + Pfad_anzeigen(quelle) + QStringLiteral(" fehlerhaft; Abbruch!"));
        return false;
    }
    // Testing ziel_ordner keeps links to folders out of the file copy as well, and
    // betretbarer_unterordner keeps them out of the recursion, so such links are not copied at
    // all.
    for (const Ordnereintrag& e : eintraege)
        if (!e.ziel_ordner && !A_Datei_kopieren(quelle + e.name, ziel + QLatin1Char('/') + e.name))
            return false;
    // Bildschirm zwischendurch neu zeichnen lassen; Klicks und Tasten warten bis zum Ende,
    // damit kein zweites Kopieren mitten in diesem beginnt
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Nested calls pass ohne_frage as false. After the top target was emptied, their targets
    // normally no longer exist, so no question appears.
    for (const Ordnereintrag& e : eintraege)
        if (betretbarer_unterordner(e) && !baum_kopieren(quelle + e.name + QLatin1Char('/'), ziel + QLatin1Char('/') + e.name, ersetzen, false))
            return false;
    return true;
}
} // namespace

bool A_Ordnerbaum_loeschen(const QString& ordner_und_muster)
{
    if (ordner_und_muster.isEmpty()) {
        A_Fehler(QStringLiteral("Leerer Löschparameter nicht erlaubt!"));
        return false;
    }
    const QString p = Pfad_intern(ordner_und_muster);
    const qsizetype trenner = p.lastIndexOf(QLatin1Char('/'));
    // Splits at the last separator: "00007\*.*" gives folder "00007/" and pattern "*.*". Without a
    // separator, trenner is -1, the folder is empty (the current folder) and the whole text is the
    // pattern.
    return baum_loeschen(p.left(trenner + 1), p.mid(trenner + 1));
}

bool A_Dateien_kopieren(bool richtung, const QString& muster, const QString& ordner_a, const QString& ordner_b)
{
    // leer = aktueller Ordner (der Arbeitsordner)
    const QString a = Ordnerpfad(ordner_a);
    const QString b = Ordnerpfad(ordner_b);
    const QString quelle = richtung ? a : b;
    const QString ziel = richtung ? b : a;
    // Only when saving is the target created; when restoring, A must already exist. An empty b is
    // the current folder and needs no creating.
    if (richtung && !b.isEmpty() && !A_Ordner_anlegen(b))
        return false;
    Sanduhr sanduhr;
    QList<Ordnereintrag> eintraege;
    int fehler = 0;
    if (!Ordner_lesen(quelle, eintraege, fehler)) {
        A_Warnung(QStringLiteral("Ordner oder Pfad wurde nicht gefunden!"));
        return false;
    }
    const bool alle = muster == QLatin1String("*.*");
    const QString muster_endung = endung(muster);
    for (const Ordnereintrag& e : eintraege) {
        if (e.ziel_ordner || !Muster_passt(muster, e.name))
            continue;
        // Die Endung muss genau gleich sein, auch in Groß-/Kleinschreibung.
        if (!alle && endung(e.name) != muster_endung)
            continue;
        if (!A_Datei_kopieren(quelle + e.name, ziel + e.name)) {
            A_Warnung(QStringLiteral("Kopieren abgebrochen!"));
            return false;
        }
    }
    return true;
}

bool A_Ordnerbaum_kopieren(const QString& quelle, const QString& ziel, bool ersetzen, bool ohne_frage)
{
    if (!A_Ordner_existiert(quelle)) {
        A_Fehler(QStringLiteral("Quellordner ") + Pfad_anzeigen(quelle) + QStringLiteral(" existiert nicht! Abbruch."));
        return false;
    }
    // Während des Kopierens wird neu gezeichnet; was dabei (etwa über einen Zeitgeber) ein
    // zweites Kopieren anstößt, wird abgewiesen
    static bool laeuft = false;
    if (laeuft) {
        A_Fehler(QStringLiteral("Es läuft bereits ein Kopiervorgang. Abbruch."));
        return false;
    }
    laeuft = true;
    const auto ende = qScopeGuard([] { laeuft = false; });
    Sanduhr sanduhr;
    QString q = trenner_einfach(quelle);
    if (!q.endsWith(QLatin1Char('/')))
        q += QLatin1Char('/');
    QString z = trenner_einfach(ziel);
    // The trailing separator is removed except for the root "/", because baum_kopieren adds "/" +
    // name itself.
    if (z.size() > 1 && z.endsWith(QLatin1Char('/')))
        z.chop(1);
    // An empty target means the current folder.
    if (z.isEmpty())
        z = QStringLiteral(".");
    // Ziel im Quellordner liefe ohne Ende; Quelle im Ziel würde mit "ersetzen" gelöscht.
    if (ineinander(kanonisch(q), kanonisch(z))) {
        A_Fehler(QStringLiteral("Quellordner ") + Pfad_anzeigen(quelle) + QStringLiteral(" und Zielordner ")
                 + Pfad_anzeigen(ziel) + QStringLiteral(" liegen ineinander! Abbruch."));
        return false;
    }
    return baum_kopieren(q, z, ersetzen, ohne_frage);
}
