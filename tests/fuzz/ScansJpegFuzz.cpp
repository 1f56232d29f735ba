// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the count of scans of a picture, made before any JPEG
// decoding. It must never read out of bounds and give a count the bytes can
// hold (each scan takes a marker and its length, four bytes at least).
#include "options/ScansJpeg.h"

#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const QByteArray octets(reinterpret_cast<const char*>(donnees), qsizetype(taille));
    const int scans = CompteScansJpeg(octets);
    const bool jpeg = taille >= 2 && donnees[0] == 0xFF && donnees[1] == 0xD8;
    if ((scans == -1) == jpeg || scans < -1 || qsizetype(scans) * 4 > octets.size()) {
        std::fprintf(stderr, "ScansJpegFuzz: %d scans in %zu bytes\n", scans, taille);
        std::abort();
    }
    return 0;
}
