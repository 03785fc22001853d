// Suche des Hauptfensters und Kinderliste der Gruppe über das Kinderverzeichnis: Tippen liest
// nichts von der Platte, die Treffer sind die der Suche über die Dateien, und was ein anderer
// Arbeitsplatz speichert, erscheint nach der Tipppause.
#include "common/datum.h"
#include "common/texte.h"
#include "iozaehler.h"
#include "people/gruppenfenster.h"
#include "people/kinddatei.h"
#include "people/kindfenster.h"
#include "shell/kinderfenster.h"
#include "shell/start.h"
#include "storage/katalog.h"
#include "storage/kinderindex.h"
#include "storage/kinderordner.h"
#include "storage/saetze.h"
#include "testumgebung.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

namespace {
QStringList eintraege(const QListWidget* l)
{
    QStringList e;
    for (int i = 0; i < l->count(); ++i)
        e << l->item(i)->text();
    return e;
}

// Die Suche, wie sie über die Dateien geht: jedes Kind lesen, "VorName NachName" in
// Großbuchstaben enthält den Text, alphabetisch sortiert
QStringList suche_ueber_dateien(const QList<std::pair<int, TAdrRec>>& kinder, const QString& text)
{
    const QString s = A_Gross(text);
    QList<std::pair<QString, int>> treffer;
    for (const auto& [nr, satz] : kinder) {
        const QString e = satz.VorName.text() + QLatin1Char(' ') + satz.NachName.text();
        if (A_Gross(e).contains(s))
            treffer.append({Adr_Listeneintrag(e, nr), nr});
    }
    Suchliste_sortieren(treffer);
    QStringList liste;
    for (const auto& t : treffer)
        liste << t.first;
    return liste;
}

// Wie ein anderer Arbeitsplatz speichert: Marke im Kinderordner, Satz schreiben, Marke weg
void fremd_speichern(int nr, const QString& vor, const QString& nach)
{
    QDir().mkdir(Adr_Ordner(nr));
    Datei_schreiben(Adr_Ordner(nr) + "adr.def", "");
    TAdrRec s = TAdrRec::leer();
    Adr_Initialisieren(s);
    s.VorName = vor;
    s.NachName = nach;
    Datei_schreiben(Adr_Ordner(nr) + "adr.dat", QByteArray(reinterpret_cast<const char*>(&s), sizeof s));
    QFile::remove(Adr_Ordner(nr) + "adr.def");
}
} // namespace

class SucheTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Testumgebung> u;

private Q_SLOTS:
    void initTestCase() { Testprogramm_einrichten(); }
    void init()
    {
        u = std::make_unique<Testumgebung>();
        Heute_setzen(20261210);
        Datendateien_anlegen();
        Textlisten_anlegen();
        AdminModus = true;
    }
    void cleanup() { u.reset(); }

    void suche_jederEinUndZweiBuchstabenText_wieUeberDieDateien()
    {
        // Groß/klein, Umlaute, leere Namen, gleiche Namen, ein nicht lesbares Kind
        const char* const vor[] = {"Anna", "anna", "Ömer", "Jörg", "", "Lea-Marie", "ÄNNE", "Ben", "Zoë", "Max"};
        const char* const nach[] = {"Berg", "Müller", "Aydin", "", "Straße", "Öz", "berg", "Ufer", "van Dijk"};
        QList<std::pair<int, TAdrRec>> kinder;
        for (int k = 1; k <= 90; ++k) {
            Kind_schreiben(k, QString::fromUtf8(vor[k % 10]), QString::fromUtf8(nach[(k * 7) % 9]));
            TAdrRec s;
            QVERIFY(Adr_Einmal_Lesen(k, s));
            kinder.append({k, s});
        }
        QDir().mkdir(Adr_Ordner(91)); // ohne adr.dat: fehlt still in der Liste
        Kinder_Index().abgleichen();
        TKinderF f;
        f.StartBeimZeigen = false;
        QString zeichen;
        for (const auto& [nr, s] : kinder)
            for (QChar c : A_Gross(s.VorName.text() + QLatin1Char(' ') + s.NachName.text()))
                if (!zeichen.contains(c))
                    zeichen += c;
        zeichen += QStringLiteral("xq");
        QStringList texte;
        for (QChar a : zeichen) {
            texte << QString(a);
            for (QChar b : zeichen)
                texte << QString(a) + b;
        }
        for (const QString& t : texte) {
            const QString klein = t.toLower(); // die Suche macht selbst groß
            f.AnwName->setText(klein);
            QCOMPARE(eintraege(f.AListe), suche_ueber_dateien(kinder, klein));
        }
        QVERIFY(texte.size() > 300);
        QCOMPARE(u->ui.meldungen(), QStringList());
    }

    void tastendruck_liestNichts_undAbgleichNachDerPause()
    {
        IoZaehler z(u->ordner());
        const int n = 2000;
        for (int k = 1; k <= n; ++k)
            Kind_schreiben(k, k == 1999 ? QStringLiteral("Ida") : QStringLiteral("Kind"), QString::number(k));
        TKinderF f;
        f.StartBeimZeigen = false;
        Kinder_Index().abgleichen();
        z.null();
        for (const char* t : {"i", "id", "ida", "id", "k", "ki"})
            f.AnwName->setText(QString::fromLatin1(t));
        QCOMPARE(eintraege(f.AListe).size(), n - 1);
        if (z.vorhanden())
            QVERIFY2(z.gesamt() == 0, qPrintable(z.text()));
        f.AnwName->setText("ida");
        QCOMPARE(eintraege(f.AListe), QStringList{"Ida 1999 [1999]"});

        // Ein anderer Arbeitsplatz speichert ein neues Kind; es erscheint nach der Tipppause
        fremd_speichern(n + 1, QStringLiteral("Ida"), QStringLiteral("Neu"));
        f.AnwName->setText("id");
        QCOMPARE(eintraege(f.AListe), QStringList{"Ida 1999 [1999]"});
        QTRY_COMPARE_WITH_TIMEOUT(eintraege(f.AListe), (QStringList{"Ida 1999 [1999]", "Ida Neu [2001]"}), 20000);

        // Öffnen von Kind 1999: nur sein Ordner und seine Dateien, keine Auflistung
        QString geoeffnet;
        u->ui.fensterablauf["TKindF"] = [&](QObject* o) {
            geoeffnet = static_cast<TKindF*>(o)->EVorName->text();
            return 0;
        };
        f.AnwNr->setText("1999");
        z.null();
        f.AendernBtClick();
        if (z.vorhanden()) {
            QVERIFY2(z.wert(IoZaehler::Ordner) == 0, qPrintable(z.text()));
            QVERIFY2(z.gesamt() <= 50, qPrintable(z.text()));
        }
        QCOMPARE(geoeffnet, QStringLiteral("Ida"));
        QCOMPARE(u->ui.meldungen(), QStringList());
    }

    void gruppenfenster_KinderAusDemVerzeichnis_undNachAbgleich()
    {
        Kind_schreiben(1, "Anna", "Berg", "Igel");
        Kind_schreiben(2, "Ben", "Tal", "Bären");
        TGruRec g = TGruRec::leer();
        g.Kennung = QStringLiteral("Igel");
        Datei_schreiben("gru.dat", QByteArray(reinterpret_cast<const char*>(&g), sizeof g));
        {
            TGruppeF f;
            f.Index = 0;
            f.aktivieren(); // erstes Mal: füllt das Verzeichnis
            QCOMPARE(eintraege(f.ListBoxKinder), QStringList{"Anna Berg [1]"});
            f.reject();
        }
        // Ein anderer Arbeitsplatz legt ein Kind der Gruppe an; das Fenster gleicht beim Öffnen ab
        TAdrRec s = TAdrRec::leer();
        Adr_Initialisieren(s);
        s.VorName = QStringLiteral("Cem");
        s.NachName = QStringLiteral("Ufer");
        s.Gruppe = QStringLiteral("Igel");
        QDir().mkdir(Adr_Ordner(3));
        Datei_schreiben(Adr_Ordner(3) + "adr.dat", QByteArray(reinterpret_cast<const char*>(&s), sizeof s));
        TGruppeF f;
        f.Index = 0;
        f.aktivieren();
        QTRY_COMPARE_WITH_TIMEOUT(eintraege(f.ListBoxKinder), (QStringList{"Anna Berg [1]", "Cem Ufer [3]"}), 10000);
        f.reject();
    }
};

QTEST_MAIN(SucheTest)
#include "suche_test.moc"
