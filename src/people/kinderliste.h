#pragma once
// Alle Kinder für Übersichten und Teilnehmerlisten laden: die eine Stelle, an der diese
// Fenster Kindersätze holen (ein Lesen je Kind und Füllung).
#include "storage/saetze.h"

#include <QList>

struct Kindeintrag
{
    int nr = 0;
    TAdrRec satz;
};

// Alle lesbaren Kinder in Nummernfolge. Nicht lesbare werden übersprungen und, wenn melden,
// einmal am Ende gemeldet.
QList<Kindeintrag> Kinder_laden(bool melden = true);

// Liegt im Kinderordner ein Foto (foto.jpg oder foto.png)?
bool Kind_hat_Foto(int nr);
