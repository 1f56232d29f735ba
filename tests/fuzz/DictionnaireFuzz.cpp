// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: a dictionary file, read with each record width.
#include "EntreesLecteurs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    return LanceEpreuve(EprouveDictionnaire, donnees, taille);
}
