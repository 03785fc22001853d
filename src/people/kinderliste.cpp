/*
 * Collects every child that Kinder_durchlaufen delivers into a list, in the order they arrive.
 * Kind_hat_Foto checks the child's folder for foto.jpg, then for foto.png.
 */
#include "people/kinderliste.h"
#include "storage/katalog.h"
#include "storage/kinderordner.h"

#include <QFileInfo>

QList<Kindeintrag> Kinder_laden(bool melden)
{
    QList<Kindeintrag> kinder;
    Kinder_durchlaufen(
        [&](int nr, const TAdrRec& satz) {
            kinder.append(Kindeintrag{nr, satz});
        },
        melden);
    return kinder;
}

bool Kind_hat_Foto(int nr)
{
    const QString ordner = Adr_Ordner(nr);
    return QFileInfo::exists(ordner + QStringLiteral("foto.jpg")) || QFileInfo::exists(ordner + QStringLiteral("foto.png"));
}
