// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the content of a lock file (zirvo2K.LCK, FILE.lock). It
// only names the holder, but is read from a file anyone can write: the
// reading must never read out of bounds, and what it accepts must be written
// back the same.
#include "storage/FichierVerrou.h"

#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const QByteArray octets(reinterpret_cast<const char*>(donnees), qsizetype(taille));
    InfoVerrou lu;
    if (!AnalyseVerrou(octets, &lu))
        return 0;
    InfoVerrou relu;
    if (lu.pid <= 0 || !AnalyseVerrou(FormateVerrou(lu), &relu) || relu.pid != lu.pid || relu.debut != lu.debut
        || relu.machine != lu.machine || relu.demarrage != lu.demarrage || relu.application != lu.application) {
        std::fprintf(stderr, "VerrouFuzz: a lock read does not read back the same\n");
        std::abort();
    }
    return 0;
}
