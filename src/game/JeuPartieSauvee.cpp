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

    InstantanePartie instantane;
    instantane.Boules = boules;
    instantane.OptionVal = m_reglages.OptionVal;
    instantane.Aleatoire = m_reglages.Aleatoire;
    instantane.IntervalTemps = m_reglages.IntervalTemps;
    instantane.MotExistant = m_reglages.MotExistant;
    instantane.Poidscore = m_reglages.Poidscore;
    instantane.Score = m_partie.Score;
    instantane.NbErreurs = m_partie.NbErreurs;
    instantane.NbMotsJoues = m_partie.NbMotsJoues;
    instantane.NbBonus = m_partie.NbBonus;
    // The game stops whatever happens; the outside world reports a failed write.
    m_env.EcritPartieSauvee(instantane);
}

void Jeu::ReprendPartie()
{
    m_partie.PartieReprise = 0;
    const std::optional<InstantanePartie> sauvee = m_env.ReprendPartieSauvee();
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

    m_reglages.OptionVal = sauvee->OptionVal;
    m_reglages.Aleatoire = sauvee->Aleatoire;
    m_reglages.IntervalTemps = sauvee->IntervalTemps;
    m_reglages.MotExistant = sauvee->MotExistant;
    CalculePoids();

    m_partie.Score = sauvee->Score;
    m_partie.NbErreurs = std::max(0, sauvee->NbErreurs);
    m_partie.NbMotsJoues = std::max(0, sauvee->NbMotsJoues);
    m_partie.NbBonus = std::max(0, sauvee->NbBonus);
    AfficheCompteurs();
    m_partie.PartieReprise = 1;
}
