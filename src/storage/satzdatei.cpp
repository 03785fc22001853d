/*
 * Reads and writes fixed-size records of one file by index, on top of Rohdatei. Opening sets
 * anzahl from the file size divided by the record size. Each later read or write checks the index
 * against anzahl before touching the file. Errors are shown through the templates in
 * Satzdatei_Texte, where an empty template keeps a case silent. Satzleser sits on an open
 * Satzdatei and caches a block of consecutive records for sequential reading.
 */
#include "storage/satzdatei.h"
#include "common/meldungen.h"

#include <QFileInfo>
#include <algorithm>
#include <cstring>

Satzdatei::Satzdatei(QString name, int satzgroesse, Dateiart art, bool hat_offen_merker,
                     Satzdatei_Texte texte, std::function<QString(const void*)> zusatz)
    : name_(std::move(name)), groesse_(satzgroesse), art_(art), hat_offen_merker_(hat_offen_merker),
      texte_(std::move(texte)), zusatz_(std::move(zusatz))
{
}

QString Satzdatei::text(const QString& muster, int i, int code, const QString& x) const
{
    // {n} is the current anzahl and {x} the extra text supplied by the caller.
    QString t = muster;
    t.replace(QStringLiteral("{meldung}"), Dateifehler_Meldung(name_, code, QString()));
    t.replace(QStringLiteral("{ordner}"), ordner_);
    t.replace(QStringLiteral("{i}"), QString::number(i));
    t.replace(QStringLiteral("{n}"), QString::number(anzahl));
    t.replace(QStringLiteral("{code}"), QString::number(code));
    t.replace(QStringLiteral("{text}"), Dateifehler_Text(code));
    t.replace(QStringLiteral("{x}"), x);
    return t;
}

void Satzdatei::melden(const QString& muster, int i, int code, const QString& x) const
{
    if (!muster.isEmpty())
        A_Fehler(text(muster, i, code, x));
}

bool Satzdatei::oeffnen(const QString& pfad, bool schreibend, const QString& ordner)
{
    return oeffnen_intern(pfad, schreibend, ordner, false);
}

bool Satzdatei::oeffnen_oder_anlegen(const QString& pfad, bool schreibend, const QString& ordner)
{
    return oeffnen_intern(pfad, schreibend, ordner, true);
}

bool Satzdatei::oeffnen_intern(const QString& pfad, bool schreibend, const QString& ordner, bool anlegen)
{
    // The folder is stored first so that failure messages from this call can already name it.
    ordner_ = ordner;
    if (datei_.offen())
        datei_.schliessen();
    offen_ = false;
    // A file of kind Satzdatei is always opened read-write and locked, whatever schreibend says.
    const bool rw = art_ == Dateiart::Satzdatei || schreibend;
    const auto modus = rw ? Rohdatei::Modus::LesenSchreiben : Rohdatei::Modus::Lesen;
    int code = datei_.oeffnen(pfad, modus);
    // Only when opening fails with code 2 and the path really does not exist is the file created
    // and opened again; anlegen returning 183 counts as success.
    if (code == 2 && anlegen && !QFileInfo::exists(pfad)) {
        const int c = Rohdatei::anlegen(pfad);
        if (c != 0 && c != 183) {
            melden(texte_.anlegen, 0, c);
            return false;
        }
        code = datei_.oeffnen(pfad, modus);
    }
    if (code == 0 && art_ == Dateiart::Satzdatei) {
        code = datei_.sperren();
        // If the lock cannot be taken, the file is closed again, so a failed open never leaves it
        // held.
        if (code != 0)
            datei_.schliessen();
        else if (datei_.ohne_sperre())
            Sperren_fehlen_melden(pfad);
    }
    if (code != 0) {
        melden(texte_.offen, 0, code);
        return false;
    }
    // Die Größe kam schon beim Öffnen mit (eine Nachfrage weniger)
    const std::int64_t bytes = datei_.groesse_beim_oeffnen() >= 0 ? datei_.groesse_beim_oeffnen() : datei_.groesse();
    // A trailing partial record is not counted: 2600 bytes with 2591-byte records gives anzahl 1.
    anzahl = bytes > 0 ? int(std::min<std::int64_t>(bytes / groesse_, INT32_MAX)) : 0;
    offen_ = true;
    return true;
}

bool Satzdatei::lesen(int i, void* puffer)
{
    if (hat_offen_merker_ && !offen_) {
        melden(texte_.nicht_offen);
        return false;
    }
    if (i < 0 || i > anzahl - 1) {
        melden(texte_.lesebereich, i);
        return false;
    }
    // The offset is computed in 64 bits: record 900000 of 2591 bytes lies past the int range.
    const int code = datei_.lesen(std::int64_t(i) * groesse_, puffer, groesse_);
    if (code != 0) {
        melden(texte_.lesefehler, i, code);
        return false;
    }
    return true;
}

bool Satzdatei::lesen_mehrere(int erster, int n, void* puffer)
{
    if (hat_offen_merker_ && !offen_) {
        melden(texte_.nicht_offen);
        return false;
    }
    if (n < 1 || erster < 0 || erster > anzahl - n) {
        // The index reported is erster when it is itself outside the file, otherwise anzahl,
        // because then the run overruns the end: anzahl 10, erster 8, n 5 reports 10.
        melden(texte_.lesebereich, erster < 0 || erster >= anzahl ? erster : anzahl);
        return false;
    }
    const int code = datei_.lesen(std::int64_t(erster) * groesse_, puffer, std::int64_t(n) * groesse_);
    if (code != 0) {
        melden(texte_.lesefehler, erster, code);
        return false;
    }
    return true;
}

bool Satzdatei::schreiben(int i, const void* puffer)
{
    if (hat_offen_merker_ && !offen_) {
        melden(texte_.nicht_offen);
        return false;
    }
    // i may equal anzahl, which writes one record past the end; anzahl itself is not changed here.
    if (i < 0 || i > anzahl) {
        melden(texte_.schreibbereich, i, 0, zusatz_ ? zusatz_(puffer) : QString());
        return false;
    }
    const int code = datei_.schreiben(std::int64_t(i) * groesse_, puffer, groesse_);
    if (code != 0) {
        melden(texte_.schreibfehler, i, code);
        return false;
    }
    return true;
}

int Satzdatei::roh_lesen(int i, void* puffer, int n)
{
    // Gives codes without any message and checks only the open file, not offen_ or anzahl.
    if (!datei_.offen())
        return 103;
    if (i < 0 || n < 1)
        return 100;
    return datei_.lesen(std::int64_t(i) * groesse_, puffer, std::int64_t(n) * groesse_);
}

void Satzdatei::schliessen()
{
    if (hat_offen_merker_ && !offen_)
        return;
    offen_ = false;
    const int code = datei_.schliessen();
    // Close errors are reported only for Stromdatei files.
    if (code != 0 && art_ == Dateiart::Stromdatei)
        melden(texte_.schliessen);
}

// Closes without any message and empties anzahl, whatever the open marker says.
void Satzdatei::zuruecksetzen()
{
    datei_.schliessen();
    offen_ = false;
    anzahl = 0;
}

Satzleser::Satzleser(Satzdatei& datei, int blockbytes)
    : datei_(datei), block_saetze_(std::max(1, blockbytes / datei.satzgroesse()))
{
}

bool Satzleser::im_block(int i, void* puffer) const
{
    if (i < erster_ || i >= erster_ + anzahl_)
        return false;
    const int g = datei_.satzgroesse();
    std::memcpy(puffer, block_.constData() + qsizetype(i - erster_) * g, size_t(g));
    return true;
}

bool Satzleser::lesen(int i, void* puffer)
{
    if (im_block(i, puffer))
        return true;
    const int n = std::min(block_saetze_, datei_.anzahl - i);
    if (i < 0 || n < 1)
        return datei_.lesen(i, puffer); // meldet den Bereichsfehler wie jedes Lesen
    block_.resize(qsizetype(n) * datei_.satzgroesse());
    // The cache is emptied before refilling, so a failed read cannot serve old records from the
    // resized buffer.
    anzahl_ = 0;
    if (!datei_.lesen_mehrere(i, n, block_.data()))
        return false;
    erster_ = i;
    anzahl_ = n;
    return im_block(i, puffer);
}

bool Satzleser::holen(int i, void* puffer)
{
    // Takes a record from the cache if present, else reads that single record without replacing
    // the block, for random access amid a sequential pass.
    return im_block(i, puffer) || datei_.lesen(i, puffer);
}
