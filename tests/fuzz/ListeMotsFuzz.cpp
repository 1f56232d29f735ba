// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: a word list given to zirvo-dico build.
#include "EntreesLecteurs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    return LanceEpreuve(EprouveListeMots, donnees, taille);
}
