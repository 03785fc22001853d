/*
 * Shows the children overview. Kinderzeile turns each loaded child into eight text columns, or
 * into nothing when the age or group filter drops the child. The rows go into the Textraster model
 * shown by Rasteransicht. Rows are sorted by collation when Sortiert is set, and a click on a
 * column header re-sorts by that column. A double-click locks the child, opens TKindF, unlocks,
 * rebuilds the list and selects the child again. Printing writes fixed-width lines built by
 * Kinderzeile_Druck.
 */
#include "people/kinderuebersicht.h"
#include "common/bausteine.h"
#include "common/datum.h"
#include "printing/druck.h"
#include "common/meldungen.h"
#include "common/oberflaeche.h"
#include "common/texte.h"
#include "people/adressen.h"
#include "people/kinddatei.h"
#include "people/kinderliste.h"
#include "people/kindfenster.h"
#include "people/raster.h"
#include "storage/sperren.h"
#include "storage/text.h"

#include <QCollator>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// The values are column indexes into a row. Spalten is the column count.
enum Spalte { Name, Adresse, Tel, AlterSp, GruppeSp, Ix, Deakt, Foto, Spalten };

// Spaltenbreiten 1–7; Spalte 0 bekommt den Rest
constexpr int Breiten[Spalten] = {0, 180, 180, 35, 50, 25, 38, 35};

// Text auf höchstens n Bytes UTF-8 kürzen, nie mitten in einem Zeichen
QString bytes_kuerzen(const QString& text, int n)
{
    const QByteArray utf8 = text.toUtf8();
    // Utf8_Schnitt returns how many of the first n bytes can be kept without cutting a character.
    return QString::fromUtf8(utf8.constData(), Utf8_Schnitt(utf8.constData(), int(utf8.size()), n));
}
} // namespace

QStringList Kinderzeile(const Kindeintrag& kind, int alter, const QString& gruppe, bool foto)
{
    const TAdrRec& s = kind.satz;
    // Ohne Geburtsdatum gilt das Alter 0
    if (alter >= 0 && (s.GebDatum != 0 ? A_Alter(s.GebDatum) : 0) != alter)
        return {};
    // Ein Kind ohne Gruppe erscheint unter jedem Gruppenfilter
    const QString kindgruppe = s.Gruppe.text();
    if (!kindgruppe.isEmpty() && !gruppe.isEmpty() && kindgruppe != gruppe)
        return {};
    const TVertragsadresse v = Adr_Vertragsadresse(s);
    return {Adr_Name_Nachname_zuerst(s),
            Adresse_kurz(v.Land, v.PLZ, v.Ort),
            v.Tel,
            A_Alter_Text(s.GebDatum),
            kindgruppe,
            QString::number(kind.nr),
            s.Deaktiviert ? QStringLiteral("#") : QString(),
            foto ? QStringLiteral("j") : QString()};
}

QString Kinderzeile_Druck(const QStringList& z)
{
    // Nur Spalte 1 wird gekürzt; Auffüllen kürzt nie. Spalte 7 (Foto) wird nicht gedruckt.
    return A_Leerzeichen_anhaengen(z.value(0), 35) + A_Leerzeichen_anhaengen(bytes_kuerzen(z.value(1), 35), 35)
        + A_Leerzeichen_anhaengen(z.value(2), 35) + A_Leerzeichen_anhaengen(z.value(3), 7)
        + A_Leerzeichen_anhaengen(z.value(4), 9) + A_Leerzeichen_anhaengen(z.value(5), 5)
        + A_Leerzeichen_anhaengen(z.value(6), 7);
}

TAdrUebersF::TAdrUebersF(QWidget* eltern) : Fenster(eltern)
{
    setObjectName(QStringLiteral("AdrUebersF"));
    setWindowTitle(QStringLiteral("Übersicht"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    Raster = new Textraster(this);
    Raster->Koepfe_setzen({QStringLiteral("Name"), QStringLiteral("Adresse"), QStringLiteral("Tel"),
                           QStringLiteral("Alter"), QStringLiteral("Gruppe"), QStringLiteral("ix"),
                           QStringLiteral("deakt."), QStringLiteral("Foto")});
    Raster->Zahlspalten_setzen({AlterSp, Ix});
    Grid = new Rasteransicht(this);
    Grid->setModel(Raster);
    Grid->setToolTip(QStringLiteral("Doppelklick auf Listen-Eintrag öffnet Kind-Menue"));
    Grid->setAccessibleName(QStringLiteral("Kinder"));
    Grid->setMinimumSize(1060, 560);
    // Die vorgesehenen Breiten, aber nie schmaler als die Überschrift ("deakt.")
    for (int s = 1; s < Spalten; ++s)
        Grid->setColumnWidth(s, std::max(Breiten[s], Grid->Kopfbreite(s)));
    // Klick auf einen Spaltenkopf sortiert nach dieser Spalte (zweiter Klick: umgekehrt)
    Grid->horizontalHeader()->setSectionsClickable(true);
    Grid->horizontalHeader()->setToolTip(QStringLiteral("Klick auf eine Spaltenüberschrift sortiert nach dieser Spalte"));
    layout->addWidget(Grid, 1);

    auto* unten = new QHBoxLayout;
    BtDrucken = Knopf(this, QStringLiteral("BtDrucken"), QStringLiteral("Drucken"));
    EndeBt = Knopf(this, QStringLiteral("EndeBt"), QStringLiteral("&Schließen"));
    unten->addWidget(BtDrucken);
    unten->addStretch(1);
    unten->addWidget(EndeBt);
    layout->addLayout(unten);

    connect(Grid, &QTableView::doubleClicked, this, &TAdrUebersF::GridDblClick);
    connect(Grid->horizontalHeader(), &QHeaderView::sectionClicked, this, &TAdrUebersF::Kopf_geklickt);
    connect(BtDrucken, &QPushButton::clicked, this, &TAdrUebersF::BtDruckenClick);
    connect(EndeBt, &QPushButton::clicked, this, &QDialog::reject);
}

void TAdrUebersF::FormActivate()
{
    Grid->Restspalte_anpassen(Name);
    Liste_aufbauen();
}

void TAdrUebersF::Liste_aufbauen()
{
    // n counts all children and appears only in the unfiltered title.
    const int n = Adr_Anzahl_Ermitteln();
    QString filter;
    if (Alter >= 0)
        filter = QStringLiteral(", Alter: ") + QString::number(Alter) + QStringLiteral(" Jahre");
    if (!Gruppe.isEmpty())
        filter += QStringLiteral(", Gruppe ") + Gruppe;
    setWindowTitle(filter.isEmpty() ? QStringLiteral("Übersicht: Alle Kinder (") + QString::number(n) + QLatin1Char(')')
                                    : QStringLiteral("Übersicht: Kinder") + filter);

    A_Sanduhr_an();
    const QList<Kindeintrag> kinder = Kinder_laden();
    QList<QStringList> zeilen;
    zeilen.reserve(kinder.size());
    for (const Kindeintrag& k : kinder) {
        // The photo flag is passed as false here and filled in only for rows that pass the
        // filters.
        QStringList z = Kinderzeile(k, Alter, Gruppe, false);
        if (z.isEmpty())
            continue;
        // Foto erst für Kinder, die in der Liste stehen (zwei Nachfragen beim Dateisystem)
        if (Kind_hat_Foto(k.nr))
            z[Foto] = QStringLiteral("j");
        zeilen.append(std::move(z));
    }
    if (Sortiert) {
        // Alphabetisch nach dem ganzen Zeilentext (beginnt mit dem Nachnamen), ohne Rücksicht
        // auf Groß-/Kleinschreibung; die Kindnummer im Text macht jede Zeile eindeutig
        QCollator sortierung(QLocale(QLocale::German, QLocale::Germany));
        sortierung.setCaseSensitivity(Qt::CaseInsensitive);
        std::vector<std::pair<QCollatorSortKey, qsizetype>> schluessel;
        schluessel.reserve(size_t(zeilen.size()));
        for (qsizetype i = 0; i < zeilen.size(); ++i)
            schluessel.emplace_back(sortierung.sortKey(zeilen[i].join(QLatin1Char('|')) + QLatin1Char('|')), i);
        // stable_sort keeps rows with equal keys in their loaded order.
        std::stable_sort(schluessel.begin(), schluessel.end(),
                         [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
        QList<QStringList> sortiert;
        sortiert.reserve(zeilen.size());
        for (const auto& [k, i] : schluessel)
            sortiert.append(std::move(zeilen[i]));
        zeilen = std::move(sortiert);
    }
    Raster->Zeilen_setzen(std::move(zeilen));
    // A column the user picked earlier takes precedence over the alphabetical order.
    if (sortierspalte_ >= 0)
        Raster->sort(sortierspalte_, sortierfolge_);
    else if (!Sortiert)
        Grid->scrollToBottom(); // die höchsten Nummern sichtbar
    A_Sanduhr_aus();
}

void TAdrUebersF::Kopf_geklickt(int spalte)
{
    // Clicking the same column again switches ascending to descending. Clicking any other column
    // starts ascending again.
    sortierfolge_ = (spalte == sortierspalte_ && sortierfolge_ == Qt::AscendingOrder) ? Qt::DescendingOrder
                                                                                       : Qt::AscendingOrder;
    sortierspalte_ = spalte;
    Grid->horizontalHeader()->setSortIndicatorShown(true);
    Grid->horizontalHeader()->setSortIndicator(spalte, sortierfolge_);
    Raster->sort(spalte, sortierfolge_);
    Grid->scrollToTop();
}

void TAdrUebersF::GridDblClick()
{
    bool ok = false;
    const int nr = Raster->Text(Grid->Zeile(), Ix).toInt(&ok);
    if (!ok)
        return;
    // If the lock fails, the child is not opened.
    if (!Adr_Sperren(nr))
        return;
    TKindF f(this);
    f.Modus = 0;
    f.Nr = nr;
    Dienste().fenster_zeigen(&f);
    Adr_Entsperren(nr);
    Liste_aufbauen();
    // Das bearbeitete Kind bleibt gewählt
    for (int z = 0; z < Raster->rowCount(); ++z)
        if (Raster->Text(z, Ix) == QString::number(nr)) {
            Grid->Zeile_waehlen(z);
            Grid->scrollTo(Raster->index(z, 0));
            break;
        }
}

void TAdrUebersF::BtDruckenClick()
{
    if (!A_Liste_oeffnen())
        return;
    QStringList kopf;
    for (int s = 0; s < Spalten; ++s)
        kopf << Raster->headerData(s, Qt::Horizontal, Qt::DisplayRole).toString();
    // Writes a header line and a blank line, then stops at the first failed write. The list is
    // always closed, but printed only if every write succeeded.
    bool ok = A_Liste_schreiben(Kinderzeile_Druck(kopf)) && A_Liste_schreiben(QString());
    for (int z = 0; ok && z < Raster->rowCount(); ++z)
        ok = A_Liste_schreiben(Kinderzeile_Druck(Raster->Zeilen()[z]));
    A_Liste_schliessen();
    if (ok)
        A_Liste_drucken(QStringLiteral("Adressen"));
}
