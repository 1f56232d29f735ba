// SPDX-License-Identifier: GPL-3.0-or-later
// zirvo-demarrage: the start-up of the main window (--demarrage) and the
// typing of proposals (--saisie), see Mesures.h. It links the game as
// zirvo2001 does, so that its start-up costs the same.
#include "Mesures.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--demarrage") == 0)
        return MesureDemarrage(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "--saisie") == 0)
        return MesureSaisie(argc, argv);
    std::fprintf(stderr, "usage: zirvo-demarrage --demarrage DIR | --saisie DIR PROPOSALS [Qt options]\n");
    return 2;
}
