// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/PoidsReglages.h"

#include "storage/PoidsScore.h"
#include "resources/Textes.h"

// Gathers the letter counts, the dictionary check as 1 or 0 and the thinking time for the shared
// weight calculation, and separately puts a weight already in hundredths into a caption, without
// recomputing it.
int PoidsReglagesCentiemes(const CompteursLettres& compteurs, bool motExistant, int intervalTemps)
{
    return CalculePoidsCentiemes(compteurs.Visibles(), compteurs.Aleatoires(), compteurs.Obligatoires(),
                                 motExistant ? 1 : 0, intervalTemps);
}

QString TexteAffPoids(int centiemes, int langage, const QLocale& locale)
{
    // Any language other than French reads English.
    const int langue = LangueTextes(langage);
    return TexteLangue(IdTexte::MultipliePar, langue) + QLatin1Char(' ') + FormatePoids(centiemes, locale);
}
