// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the second settings file.
#include "EntreesLecteurs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    return LanceEpreuve(EprouveReglagesAjoutes, donnees, taille);
}
