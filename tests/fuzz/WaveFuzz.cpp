// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: a wave file picked by the player for a sound event.
// The reader must never read out of bounds (the sanitizers watch), and a
// sound it accepts must be consistent: whole 16-bit frames of a supported
// channel count and frame rate, never more samples than the file could hold.
#include "options/FichierWave.h"

#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Faute(const char* texte)
{
    std::fprintf(stderr, "WaveFuzz: %s\n", texte);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const QByteArray octets(reinterpret_cast<const char*>(donnees), qsizetype(taille));
    QString erreur;
    const auto son = AnalyseWave(octets, &erreur);
    if (!son) {
        if (erreur.isEmpty())
            Faute("refused without a reason");
        return 0;
    }
    if (son->canaux < 1 || son->canaux > 8)
        Faute("channel count out of range");
    if (son->frequence < 1000 || son->frequence > 384000)
        Faute("frame rate out of range");
    if (son->echantillons.size() % (2 * son->canaux) != 0)
        Faute("a partial frame");
    // 8-bit samples double in size; nothing else can grow.
    if (son->echantillons.size() > 2 * octets.size())
        Faute("more samples than the file holds");
    if (son->DureeMs() < 0)
        Faute("negative length");
    return 0;
}
