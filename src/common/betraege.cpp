#include "common/betraege.h"
#include "common/texte.h"
#include "common/zahlen.h"

#include <cmath>

namespace {
// Text mit 5 Nachkommastellen, wie ihn das Runden Stelle für Stelle braucht
QString fuenf_stellen(double wert) { return QString::number(wert, 'f', 5); }

double text_zu_double(const QString& text) { return Dezimalzahl_lesen(text).value_or(0.0); }
} // namespace

double A_Runden(double betrag)
{
    // Die Grenze gilt für beide Vorzeichen: sehr große Beträge liefen beim Schreiben mit fünf
    // Stellen über.
    if (!std::isfinite(betrag) || std::abs(betrag) > 180000)
        return betrag;
    // Der Text mit fünf Stellen gibt nur die Zahl der Stellen vor; gerechnet wird mit dem
    // Betrag selbst (2.344449 → 2.34, nicht über 2.34445 zu 2.35).
    int d = 5;
    double y = betrag * std::pow(10.0, d - 1);
    while (d > 2) {
        QString t = fuenf_stellen(y);
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        // eine 5 am Ende wird 6: so rundet das Folgende sicher vom Nullpunkt weg
        if (t.endsWith(QLatin1Char('5')))
            t[t.size() - 1] = QLatin1Char('6');
        y = std::round(text_zu_double(t));
        --d;
        y = y * 0.1;
    }
    return y * 0.1;
}

QString A_Betrag_Text(double betrag)
{
    if (betrag == 0 || !std::isfinite(betrag))
        return QStringLiteral("0,00");
    double r = A_Runden(betrag);
    if (!std::isfinite(r))
        return QStringLiteral("0,00");
    QString t = QString::number(r, 'f', 2);
    // ein auf 0 gerundeter kleiner negativer Betrag ist 0,00, nicht -0,00
    if (t == QLatin1String("-0.00"))
        t = QStringLiteral("0.00");
    return A_Punkt_zu_Komma(t);
}

QString A_Euro_Text(double betrag)
{
    QString t = A_Betrag_Text(betrag) + QStringLiteral(" €");
    const qsizetype l = t.size(); // "€" ist ein Zeichen
    // Tausenderpunkte von rechts nach links; Stellen 1-basiert, eingefügt vor dieser Stelle
    for (qsizetype pos = l - 7; pos > 1; pos -= 3)
        t.insert(pos - 1, QLatin1Char('.'));
    if (t.startsWith(QLatin1String("-.")))
        t.remove(1, 1);
    return t;
}

QString A_EUR_Text(const QString& text)
{
    QString t = text;
    return t.replace(QStringLiteral("€"), QStringLiteral("EUR"));
}

double A_MwSt_Anteil(double brutto, double satz)
{
    if (satz + 100 == 0)
        return 0;
    return A_Runden(satz * (brutto / (satz + 100)));
}

double A_Text_zu_Betrag(const QString& text) { return A_Text_zu_Zahl(text); }
