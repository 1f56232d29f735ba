// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/EtatMasque.h"

// Decides from a few flags when the mask window is shown, hidden or refreshed.
// MemoriseAvantReglages takes a snapshot of the settings, DecideRafraichissement compares the new
// ones with it and raises m_masqueModifie, and FinReglages reads and lowers that flag. Meanwhile
// the resize handler answers a minimise with Cacher, and the restore that follows with Montrer if
// the mask is on.
EtatMasque::Action EtatMasque::Redimensionnement(bool minimise, const Reglages& reglages)
{
    Action action = Action::Rien;
    const int maskBur = reglages.MaskBur;

    // Back from a minimise: the mask comes back if it is on.
    if (m_masqueSuspendu) {
        if (maskBur == 1)
            action = Action::Montrer;
        m_masqueSuspendu = false;
    }
    // Minimised: the mask goes with the game.
    if (minimise) {
        // Comes after the restore test, so a second minimise in a row still ends in Cacher, not
        // Montrer.
        action = Action::Cacher;
        m_masqueSuspendu = true;
    }
    if (!m_premierRedimensionnement && m_maskBurMemorise != maskBur && !m_masqueModifie) {
        m_maskBurMemorise = maskBur;
        m_masqueModifie = true;
    }
    // The first resize after start-up shows the mask with the game.
    if (m_premierRedimensionnement) {
        m_premierRedimensionnement = false;
        m_maskBurMemorise = maskBur;
        if (maskBur == 1 && !minimise)
            action = Action::Montrer;
    }
    return action;
}

MemoireMasque MemoriseMasque(const Reglages& reglages)
{
    MemoireMasque memoire;
    memoire.maskBur = reglages.MaskBur;
    memoire.fondclavier = reglages.Fondclavier;
    memoire.typColBur = reglages.TypColBur;
    memoire.futur2 = reglages.Futur2;
    return memoire;
}

bool MasqueARafraichir(const Reglages& reglages, MemoireMasque& memoire)
{
    const int maskBur = reglages.MaskBur;
    const bool visible = maskBur == 1;
    const bool parCouleur = reglages.TypColBur == 0;
    // With MaskBur 0 before and after, a new colour or texture needs nothing; with MaskBur 1 and
    // TypColBur 1, a new Fondclavier alone is ignored.
    const bool necessaire = maskBur != memoire.maskBur
                            || (visible && reglages.TypColBur != memoire.typColBur)
                            || (visible && reglages.Futur2 != memoire.futur2)
                            || (visible && parCouleur && reglages.Fondclavier != memoire.fondclavier);
    if (necessaire) {
        memoire.fondclavier = reglages.Fondclavier;
        memoire.typColBur = reglages.TypColBur;
    }
    return necessaire;
}

void EtatMasque::MemoriseAvantReglages(const Reglages& reglages)
{
    m_memoire = MemoriseMasque(reglages);
    m_maskBurMemorise = m_memoire.maskBur;
}

bool EtatMasque::DecideRafraichissement(const Reglages& reglages)
{
    // A resize may have updated m_maskBurMemorise since the snapshot, so it replaces the
    // snapshot's value before the comparison.
    m_memoire.maskBur = m_maskBurMemorise;
    if (!MasqueARafraichir(reglages, m_memoire))
        return false;
    m_masqueModifie = true;
    return true;
}

bool EtatMasque::FinReglages()
{
    if (!m_masqueModifie)
        return false;
    m_masqueModifie = false;
    return true;
}
