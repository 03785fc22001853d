/*
 * Builds a QFont from a Druckschrift, measures text widths on a 600 dpi reference image, records
 * print jobs in memory, and resolves printer names to outputs. Name lookup merges the printers of
 * the installed Druckersystem with the two PDF names. Druckausgabe_fuer then prefers a test
 * redirection, then an output of the system, then a new Pdfdrucker for the PDF names. The system
 * and the redirections are file-level state, set by Druckersystem_setzen and Druckausgabe_umleiten
 * and cleared by Druckverzeichnis_zuruecksetzen.
 */
#include "printing/druckausgabe.h"
#include "printing/druckmaler.h"
#include "printing/druckpdf.h"

#include <QFontMetricsF>
#include <QImage>
#include <QMap>
#include <cmath>

Druckausgabe::~Druckausgabe() = default;
Druckersystem::~Druckersystem() = default;

QFont Druck_QFont(const Druckschrift& schrift)
{
    QFont f(schrift.familie);
    // A size of zero or less falls back to 10 points.
    f.setPointSizeF(schrift.punkt > 0 ? schrift.punkt : 10);
    f.setBold(schrift.fett);
    f.setItalic(schrift.kursiv);
    f.setUnderline(schrift.unterstrichen);
    // Umrisse statt Bitmaps, keine Kantenglättung nach Bildschirmraster
    f.setStyleStrategy(QFont::PreferOutline);
    f.setHintingPreference(QFont::PreferNoHinting);
    // The check ignores case, so any family name containing Courier gets the monospace hint.
    if (schrift.familie.contains(QLatin1String("Courier"), Qt::CaseInsensitive))
        f.setStyleHint(QFont::Monospace); // fehlt jeder Ersatz, bleibt es wenigstens dicktengleich
    return f;
}

int Druck_Bezugsbreite(const QString& text, const Druckschrift& schrift)
{
    // Ein Bild mit 600 dpi als Bezugsgerät: Breiten wie auf dem Drucker
    static const QImage bezug = [] {
        QImage b(1, 1, QImage::Format_ARGB32);
        // 600 units per inch divided by 0.0254 metres per inch gives 23622 dots per metre.
        const int punkte_je_meter = int(std::lround(Druck_Einheiten_je_Zoll / 0.0254));
        b.setDotsPerMeterX(punkte_je_meter);
        b.setDotsPerMeterY(punkte_je_meter);
        return b;
    }();
    const QFontMetricsF fm(Druck_QFont(schrift), &bezug);
    // Converts the advance from the image's logical dpi to 600 units per inch and rounds to the
    // nearest unit.
    return int(std::lround(fm.horizontalAdvance(text) * Druck_Einheiten_je_Zoll / bezug.logicalDpiX()));
}

// ---- Rekorder ----

QList<Drucklauf> Druckauftrag::seite(int nr) const
{
    QList<Drucklauf> l;
    // Keeps only the runs of the given page, in recording order.
    for (const auto& lauf : laeufe)
        if (lauf.seite == nr)
            l << lauf;
    return l;
}

const Druckauftrag& Druckrekorder::letzter() const
{
    Q_ASSERT(!auftraege.isEmpty());
    return auftraege.constLast();
}

bool Druckrekorder::beginnen(const QString& titel)
{
    // Simulated refusal: no job is added, and fehler() gets a message.
    if (!beginnen_gelingt) {
        fehler_ = QStringLiteral("Der Drucker nimmt keinen Auftrag an.");
        return false;
    }
    Druckauftrag a;
    a.titel = titel;
    // A new job starts on page 1; neue_seite counts up from there.
    a.seiten = 1;
    auftraege << a;
    laeuft_ = true;
    return true;
}

void Druckrekorder::neue_seite()
{
    // Outside a running job, page breaks and text are ignored.
    if (laeuft_)
        ++auftraege.last().seiten;
}

void Druckrekorder::text(int x, int y, const QString& text, const Druckschrift& schrift, Ausrichtung ausrichtung)
{
    if (!laeuft_)
        return;
    auto& a = auftraege.last();
    a.laeufe << Drucklauf{a.seiten, x, y, text, schrift, ausrichtung};
}

int Druckrekorder::textbreite(const QString& text, const Druckschrift& schrift) const
{
    return Druck_Bezugsbreite(text, schrift);
}

bool Druckrekorder::beenden()
{
    if (!laeuft_)
        return false;
    // laeuft_ ends even on simulated failure; the job is then marked abgebrochen instead of
    // beendet.
    laeuft_ = false;
    if (!beenden_gelingt) {
        auftraege.last().abgebrochen = true;
        fehler_ = QStringLiteral("Der Druckauftrag ist fehlgeschlagen.");
        return false;
    }
    auftraege.last().beendet = true;
    return true;
}

void Druckrekorder::abbrechen()
{
    if (!laeuft_)
        return;
    laeuft_ = false;
    auftraege.last().abgebrochen = true;
}

// ---- Verzeichnis der Drucker ----

namespace {
std::shared_ptr<Druckersystem> system_;
// Umleitungen der Tests, Schlüssel in Kleinbuchstaben
QMap<QString, std::shared_ptr<Druckausgabe>> umleitungen;

// Case folding makes a redirection apply to the name in any spelling.
QString schluessel(const QString& name) { return name.toCaseFolded(); }

QStringList system_drucker() { return system_ ? system_->drucker() : QStringList{}; }

bool im_system(const QString& name)
{
    // Exact, case-sensitive match against the system list.
    for (const auto& n : system_drucker())
        if (n == name)
            return true;
    return false;
}
} // namespace

void Druckersystem_setzen(std::shared_ptr<Druckersystem> system) { system_ = std::move(system); }

QStringList Drucker_Liste()
{
    QStringList l = system_drucker();
    // A PDF name is added only if the system list lacks it in every spelling, so a real PDF
    // printer is not listed twice.
    for (const QString& pdf : {Drucker_PDF_Microsoft, Drucker_PDF_Creator}) {
        bool da = false;
        for (const auto& n : l)
            da = da || n.compare(pdf, Qt::CaseInsensitive) == 0;
        if (!da)
            l << pdf;
    }
    return l;
}

QString Drucker_suchen(const QString& name)
{
    // Druckernamen unterscheiden nicht nach Groß/klein; genaue Schreibweise geht vor
    const QStringList l = Drucker_Liste();
    // Example: with PDFCreator in the list, a search for pdfcreator returns PDFCreator; an exact
    // match is checked first.
    if (l.contains(name))
        return name;
    for (const auto& n : l)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return n;
    return {};
}

QString Standarddrucker()
{
    const QString s = system_ ? system_->standarddrucker() : QString();
    // A default name that is not in the system list is ignored in favour of the PDF name.
    if (!s.isEmpty() && im_system(s))
        return s;
    return Drucker_PDF_Microsoft;
}

std::shared_ptr<Druckausgabe> Druckausgabe_fuer(const QString& name)
{
    const QString gefunden = Drucker_suchen(name);
    if (gefunden.isEmpty())
        return nullptr;
    // Lookup order is test redirection, then the system's own output, then the built-in PDF
    // printer for the two PDF names; any other name gives nullptr.
    if (const auto u = umleitungen.value(schluessel(gefunden)))
        return u;
    if (im_system(gefunden))
        if (auto a = system_->ausgabe(gefunden))
            return a;
    if (gefunden == Drucker_PDF_Microsoft || gefunden == Drucker_PDF_Creator)
        return std::make_shared<Pdfdrucker>();
    return nullptr;
}

void Druckausgabe_umleiten(const QString& name, std::shared_ptr<Druckausgabe> ziel)
{
    // A null target removes the redirection for that name.
    if (ziel)
        umleitungen.insert(schluessel(name), std::move(ziel));
    else
        umleitungen.remove(schluessel(name));
}

void Druckverzeichnis_zuruecksetzen()
{
    umleitungen.clear();
    system_.reset();
}
