// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/ObjetReglages.h"

bool ChampDiffere(const ChampReglages& c, const Reglages& a, const Reglages& b)
{
    // The thirteen sound files share one name, each its own field.
    if (c.genre == GenreChamp::Son)
        return a.FichiersSons.value(c.son) != b.FichiersSons.value(c.son);
    return ChampDiffere<ChampReglages, Reglages>(c, a, b);
}
