/*
 * Defines the shared program state declared in the header, and a reset that restores exactly the
 * initial values.
 */
#include "zustand/programmzustand.h"

bool AdminModus = false;
QString DruckerName = DruckerVorgabe;
int ProgrammVersionHaupt = -1;
int ProgrammVersionNeben = -1;

void Programmzustand_zuruecksetzen()
{
    AdminModus = false;
    DruckerName = DruckerVorgabe;
    ProgrammVersionHaupt = -1;
    ProgrammVersionNeben = -1;
}
