// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/ScansJpeg.h"

int CompteScansJpeg(const QByteArray& octets)
{
    const auto octet = [&](qsizetype i) { return static_cast<unsigned char>(octets.at(i)); };
    const qsizetype n = octets.size();
    if (n < 2 || octet(0) != 0xFF || octet(1) != 0xD8)
        return -1;
    int scans = 0;
    qsizetype i = 2;
    while (i + 1 < n) {
        if (octet(i) != 0xFF || octet(i + 1) == 0xFF) {
            ++i; // bytes between segments, or a fill byte before a marker
            continue;
        }
        const unsigned char marqueur = octet(i + 1);
        i += 2;
        if (marqueur == 0xD9)
            break; // end of image: the decoder reads no further
        // Markers without a length: TEM, the restart markers, a stray 00.
        if (marqueur == 0x00 || marqueur == 0x01 || (marqueur >= 0xD0 && marqueur <= 0xD7))
            continue;
        if (i + 1 >= n)
            break;
        const qsizetype longueur = (qsizetype(octet(i)) << 8) | octet(i + 1);
        if (longueur < 2)
            break;
        i += longueur;
        if (marqueur != 0xDA)
            continue;
        ++scans;
        // The coded data of the scan: up to the next marker, which is an FF
        // followed by neither a stuffed 00 nor a restart marker.
        while (i + 1 < n) {
            if (octet(i) == 0xFF) {
                const unsigned char suivant = octet(i + 1);
                if (suivant != 0x00 && !(suivant >= 0xD0 && suivant <= 0xD7))
                    break;
            }
            ++i;
        }
    }
    return scans;
}
