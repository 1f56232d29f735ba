// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/DonneesLongueur.h"

#include "dictionary/NomsFichiers.h"

// Sets both paths first, so they name the new files even when the scores cannot be read; m_scores
// is replaced only after a successful read.
bool DonneesLongueur::Choisit(const QString& repertoire, int longueur, int langage)
{
    m_cheminDictionnaire = ::CheminDictionnaire(repertoire, longueur, langage);
    m_cheminScores = ::CheminScores(repertoire, longueur);
    const std::optional<TableScores> table = LitScores(m_cheminScores);
    if (!table)
        return false;
    m_scores = *table;
    return true;
}
