// SPDX-License-Identifier: GPL-3.0-or-later
// A game stopped between two words is saved, and resumed at the next new
// game of the same word length.
#include "game/Jeu.h"

#include <algorithm>

void Jeu::SauvePartie()
{
    // A grid whose bonus line was just won is not refilled yet: save a fresh
    // set of six balls instead, as the next word would have started with.
    std::array<int, 25> boules = m_boules;
    if (PremiereLigneComplete(boules) >= 0)
        TireGrilleNeuve(m_hasard, boules);

    PartieSauvee sauvee;
    sauvee.Boules = boules;
    PrendReglages(sauvee, m_reglages);
    sauvee.Score = m_partie.Score;
    sauvee.NbErreurs = m_partie.NbErreurs;
    sauvee.NbMotsJoues = m_partie.NbMotsJoues;
    sauvee.NbBonus = m_partie.NbBonus;
    // The game stops whatever happens; the outside world reports a failed write.
    m_env.EcritPartieSauvee(sauvee);
}

void Jeu::ReprendPartie()
{
    m_partie.PartieReprise = false;
    const std::optional<PartieSauvee> sauvee = m_env.ReprendPartieSauvee();
    if (!sauvee) {
        // A saved game that cannot be deleted stays where it is: saying so at
        // every new game would only nag.
        if (!m_partieBloqueeSignalee && m_env.PartieSauveeBloquee()) {
            m_partieBloqueeSignalee = true;
            Effet(PasSequence::PartieBloquee());
        }
        return;
    }

    for (int i = 0; i < 25; ++i)
        m_boulesReprises[i] = sauvee->Boules[i] != 0 ? 1 : 0;

    // The saved settings come back within their ranges, and the obligatory
    // letters (not saved) give way to the letters shown.
    AppliquePartieSauvee(m_reglages, *sauvee);
    CalculePoids();

    m_partie.Score = sauvee->Score;
    m_partie.NbErreurs = std::max(0, sauvee->NbErreurs);
    m_partie.NbMotsJoues = std::max(0, sauvee->NbMotsJoues);
    m_partie.NbBonus = std::max(0, sauvee->NbBonus);
    m_partie.CompteursMontres = true;
    m_partie.PartieReprise = true;
}
