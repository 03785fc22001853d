/*
 * Validates line edits and drives the small stepper buttons beside them. Each checker reads the
 * field text through the parsers from zahlen, datum and texte, and the numeric ones treat an empty
 * entry as 0. On failure a checker sets the caller's fehler flag (never clears it, so one flag can
 * collect several fields), paints the field red, beeps and focuses it. On success it restores the
 * normal colour. The red state lives in a dynamic property that Feld_ist_rot and
 * Markierungen_loeschen read.
 */
#include "common/eingabefelder.h"
#include "common/datum.h"
#include "common/eingabe.h"
#include "common/meldungen.h"
#include "common/texte.h"
#include "common/zahlen.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <limits>

namespace {

void fokus(QLineEdit* feld) { feld->setFocus(Qt::OtherFocusReason); }

// Leere Eingabe zählt als "0"
QString ohne_fuehrende_leerzeichen_oder_null(const QLineEdit* feld)
{
    const QString t = A_Fuehrende_Leerzeichen_weg(feld->text());
    return t.isEmpty() ? QStringLiteral("0") : t;
}

// Ganze Zahl ≥ 0 bis obergrenze, sonst markiert
qint32 nichtnegativ_pruefen(QLineEdit* feld, bool& fehler, qint32 obergrenze)
{
    if (!feld) {
        fehler = true;
        return 0;
    }
    const auto wert = Ganzzahl32_lesen(ohne_fuehrende_leerzeichen_oder_null(feld));
    // An empty optional means the text is not a number; the bounds also reject negatives, so "-3"
    // marks the field and returns 0.
    if (!wert || *wert < 0 || *wert > obergrenze) {
        fehler = true;
        Feld_markieren(feld);
        return 0;
    }
    Feld_normal(feld);
    return *wert;
}

void tag_schritt(QLineEdit* feld, void (*schritt)(int&))
{
    if (!feld)
        return;
    int datum = A_Text_zu_Datum(feld->text());
    if (datum < 0) {
        Feld_markieren(feld);
        return;
    }
    const int vorher = datum;
    // An empty field (0) is not stepped, and a step that leaves the date unchanged counts the
    // same: both only beep and leave the text as it is.
    if (datum > 0)
        schritt(datum);
    if (datum == vorher) {
        // leeres Feld oder am Ende des Kalenders: nichts zu zählen
        A_Ton();
        return;
    }
    feld->setText(A_Datum_zu_Text(datum));
    Feld_normal(feld);
}

void quartal_schritt(QLineEdit* quartal, QLineEdit* jahr, void (*schritt)(int&, int&))
{
    if (!quartal || !jahr)
        return;
    const auto q = Ganzzahl32_lesen(quartal->text());
    const auto j = Ganzzahl32_lesen(jahr->text());
    // Non-numbers and negative values beep without touching either field.
    if (!q || !j || *q < 0 || *j < 0) {
        A_Ton();
        return;
    }
    int nq = *q, nj = *j;
    schritt(nq, nj);
    // Jahr unter 0 oder am Ende des Zahlbereichs: bleibt stehen
    if (nj < 0 || (nq == *q && nj == *j)) {
        A_Ton();
        return;
    }
    quartal->setText(QString::number(nq));
    jahr->setText(QString::number(nj));
}
} // namespace

namespace {
// Property states: absent means the field was never red and has no handler yet, true means red,
// false means reset after having been red.
const char* const RotMerker = "mh_rot";
}

void Feld_rot(QLineEdit* feld)
{
    QPalette p = feld->palette();
    p.setColor(QPalette::Base, QColor(255, 0, 0));
    feld->setPalette(p);
    // A valid property means the textEdited handler is already connected, so only the flag is set
    // again and no second connection is made.
    if (feld->property(RotMerker).isValid()) {
        feld->setProperty(RotMerker, true);
        return;
    }
    feld->setProperty(RotMerker, true);
    // Sobald der Anwender das Feld ändert, ist die Markierung überholt
    QObject::connect(feld, &QLineEdit::textEdited, feld, [feld] {
        if (feld->property(RotMerker).toBool())
            Feld_normal(feld);
    });
}

void Feld_markieren(QLineEdit* feld)
{
    Feld_rot(feld);
    A_Ton();
    fokus(feld);
}

void Feld_normal(QLineEdit* feld)
{
    // Grundfarbe des Eingabefelds aus der Palette der Anwendung, in allen Zuständen
    const QPalette grund = QApplication::palette(feld);
    QPalette p = feld->palette();
    for (auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(gruppe, QPalette::Base, grund.color(gruppe, QPalette::Base));
    feld->setPalette(p);
    // Fields that were never red get no property, so they still count as not yet connected.
    if (feld->property(RotMerker).isValid())
        feld->setProperty(RotMerker, false);
}

bool Feld_ist_rot(const QLineEdit* feld) { return feld->property(RotMerker).toBool(); }

void Markierungen_loeschen(QWidget* fenster)
{
    const auto felder = fenster->findChildren<QLineEdit*>();
    for (QLineEdit* feld : felder)
        if (Feld_ist_rot(feld))
            Feld_normal(feld);
}

qint32 A_PLZ_pruefen(QLineEdit* feld, bool& fehler)
{
    if (!feld) {
        fehler = true;
        return 0;
    }
    // Trailing blanks are dropped and the cleaned text, or "0" for an empty field, is written back
    // before parsing.
    QString text = A_Folgende_Leerzeichen_weg(feld->text());
    if (text.isEmpty())
        text = QStringLiteral("0");
    feld->setText(text);
    // höchstens sechs Zeichen; Leerzeichen nur davor
    const QString teil = text.left(6);
    // Only the first six characters count, and a blank as sixth character rejects the entry:
    // "12345 x" gives teil "12345 " and so an error.
    auto wert = teil.endsWith(QLatin1Char(' ')) ? std::nullopt : Ganzzahl32_lesen(teil);
    // führende Null (Sachsen, Thüringen) bleibt als + 100000 erhalten
    if (wert && teil.size() == 5 && teil[0] == QLatin1Char('0'))
        *wert += 100000;
    Feld_normal(feld);
    // Accepted are 0 and values from 100 up, e.g. "99" gives warning 123. Feld_normal runs first
    // and Feld_rot recolours on failure without a separate beep, since A_Warnung plays its own
    // tone.
    if (wert && (*wert == 0 || *wert >= 100))
        return *wert;
    fehler = true;
    Feld_rot(feld);
    A_Fehlermeldung(123);
    fokus(feld);
    return 0;
}

qint32 A_Zahl_pruefen(QLineEdit* feld, bool& fehler)
{
    return nichtnegativ_pruefen(feld, fehler, std::numeric_limits<qint32>::max());
}

quint16 A_Wort_pruefen(QLineEdit* feld, bool& fehler)
{
    // Größeres würde beim Verengen auf 16 Bit still verfälscht
    return quint16(nichtnegativ_pruefen(feld, fehler, std::numeric_limits<quint16>::max()));
}

int A_Datum_pruefen(QLineEdit* feld)
{
    if (!feld)
        return -1;
    const int datum = A_Text_zu_Datum(feld->text());
    if (datum < 0)
        Feld_markieren(feld);
    else
        Feld_normal(feld);
    return datum;
}

double A_Betrag_pruefen(QLineEdit* feld, bool& fehler)
{
    if (!feld) {
        fehler = true;
        return 0;
    }
    // Commas become points before parsing, so "12,50" and "12.50" both give 12.5.
    const auto wert = Dezimalzahl_lesen(A_Komma_zu_Punkt(ohne_fuehrende_leerzeichen_oder_null(feld)));
    if (!wert) {
        fehler = true;
        Feld_markieren(feld);
        return 0;
    }
    Feld_normal(feld);
    return *wert;
}

void A_Plus(QLineEdit* feld)
{
    if (!feld)
        return;
    const auto wert = Ganzzahl32_lesen(feld->text());
    if (!wert) {
        A_Ton();
        return;
    }
    // in 64 Bit: 2147483647 + 1 läuft nicht über, sondern wird wie jedes Ergebnis ≤ 0 zu 0
    const qint64 neu = qint64(*wert) + 1;
    feld->setText(QString::number(neu <= 0 || neu > std::numeric_limits<qint32>::max() ? 0 : neu));
}

void A_Minus(QLineEdit* feld, int untergrenze)
{
    if (!feld)
        return;
    const auto wert = Ganzzahl32_lesen(feld->text());
    if (!wert) {
        A_Ton();
        return;
    }
    const qint64 neu = qint64(*wert) - 1;
    // The 64-bit difference cannot overflow at the int32 minimum; with untergrenze 1 a field
    // showing "1" stays at 1.
    feld->setText(QString::number(neu < untergrenze ? qint64(untergrenze) : neu));
}

void A_Tag_vor(QLineEdit* feld) { tag_schritt(feld, A_Naechster_Tag); }
void A_Tag_zurueck(QLineEdit* feld) { tag_schritt(feld, A_Voriger_Tag); }
void A_Quartal_vor(QLineEdit* quartal, QLineEdit* jahr) { quartal_schritt(quartal, jahr, A_Naechstes_Quartal); }
void A_Quartal_zurueck(QLineEdit* quartal, QLineEdit* jahr) { quartal_schritt(quartal, jahr, A_Voriges_Quartal); }
