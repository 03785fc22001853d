/*
 * Looks up, at run time, counting functions exported by a preloaded library, and while an instance
 * lives, limits counting to one folder. If the symbols are absent, the pointers stay null,
 * vorhanden() is false and every reading is zero, so tests still run without the library. Each
 * reading fetches a fresh snapshot of all counters; null() resets them.
 */
#pragma once
// Zugriff auf die Zählbibliothek (tests/werkzeuge/io_zaehler.cpp), wenn sie vorgeschaltet ist.
#include <QString>
#include <dlfcn.h>

class IoZaehler
{
public:
    // Arten is the number of kinds and sizes every snapshot array; the order must match the names
    // in text().
    enum Art { Open, Stat, Read, Write, Close, Ordner, Fsync, Rename, Unlink, Mkdir, Sonst, Arten };

    // Zählt nur unter ordner (absolut)
    explicit IoZaehler(const QString& ordner)
    {
        lesen_ = reinterpret_cast<int (*)(long long*, int)>(dlsym(RTLD_DEFAULT, "mh_io_zaehler_lesen"));
        null_ = reinterpret_cast<void (*)()>(dlsym(RTLD_DEFAULT, "mh_io_zaehler_null"));
        auto praefix = reinterpret_cast<void (*)(const char*)>(dlsym(RTLD_DEFAULT, "mh_io_praefix_setzen"));
        if (praefix)
            praefix(ordner.toLocal8Bit().constData());
    }
    // Moves the prefix to a fixed other path, so counting under ordner ends with the object.
    ~IoZaehler()
    {
        if (auto praefix = reinterpret_cast<void (*)(const char*)>(dlsym(RTLD_DEFAULT, "mh_io_praefix_setzen")))
            praefix("/nirgends-gezaehlt");
    }
    bool vorhanden() const { return lesen_ && null_; }
    void null() const
    {
        if (null_)
            null_();
    }
    long long wert(Art art) const
    {
        // Zero-initialised, so a missing library reads as zero.
        long long w[Arten] = {};
        if (lesen_)
            lesen_(w, Arten);
        return w[art];
    }
    long long gesamt() const
    {
        long long w[Arten] = {};
        if (lesen_)
            lesen_(w, Arten);
        long long s = 0;
        for (long long x : w)
            s += x;
        return s;
    }
    // Only nonzero kinds are listed, e.g. "open 3 read 12 write 2", with the trailing space
    // trimmed.
    QString text() const
    {
        static const char* const namen[Arten] = {"open", "stat", "read", "write", "close", "ordner",
                                                 "fsync", "rename", "unlink", "mkdir", "sonst"};
        long long w[Arten] = {};
        if (lesen_)
            lesen_(w, Arten);
        QString t;
        for (int a = 0; a < Arten; ++a)
            if (w[a])
                t += QStringLiteral("%1 %2 ").arg(QLatin1String(namen[a])).arg(w[a]);
        return t.trimmed();
    }

private:
    int (*lesen_)(long long*, int) = nullptr;
    void (*null_)() = nullptr;
};
