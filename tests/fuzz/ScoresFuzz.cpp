// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: a high-score file.
#include "EntreesLecteurs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    return LanceEpreuve(EprouveScores, donnees, taille);
}
