#pragma once
// Ein Ordner, in dem sich für die Dauer eines Tests nichts anlegen, umbenennen oder löschen
// lässt: für root unveränderlich (chattr), sonst ohne Schreibrecht. Der Schutz fällt auch,
// wenn der Test vorzeitig endet.
#include "testumgebung.h"

#include <QDir>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

class GesperrterOrdner
{
public:
    explicit GesperrterOrdner(const QString& ordner) : pfad_(QDir(ordner).absolutePath())
    {
        if (Ordner_schreibschutz(pfad_, true))
            art_ = Art::Unveraenderlich;
        else if (::geteuid() != 0 && ::chmod(QFile::encodeName(pfad_).constData(), 0555) == 0)
            art_ = Art::OhneSchreibrecht;
    }
    ~GesperrterOrdner() { aufheben(); }
    GesperrterOrdner(const GesperrterOrdner&) = delete;
    GesperrterOrdner& operator=(const GesperrterOrdner&) = delete;

    bool wirksam() const { return art_ != Art::Keiner; }
    void aufheben()
    {
        if (art_ == Art::Unveraenderlich)
            Ordner_schreibschutz(pfad_, false);
        else if (art_ == Art::OhneSchreibrecht)
            ::chmod(QFile::encodeName(pfad_).constData(), 0755);
        art_ = Art::Keiner;
    }

private:
    enum class Art { Keiner, Unveraenderlich, OhneSchreibrecht };
    QString pfad_;
    Art art_ = Art::Keiner;
};
