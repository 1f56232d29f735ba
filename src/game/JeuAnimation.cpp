// SPDX-License-Identifier: GPL-3.0-or-later
// The attract animation between games: a yellow ball every half second on a
// free cell, a complete line shown in green for half a second before the grid
// empties, and the new-game button blinking.
#include "game/Jeu.h"

void Jeu::DemarreAnimation()
{
    if (m_reglages.CurAnim == 0)
        return;
    VideGrilleBoules();
    m_partie.AnimationEnCours = true;
    m_partie.PhaseClignotement = 0;
    m_minuteries.TimerDemo = true;
}

void Jeu::ArreteAnimation()
{
    if (!m_partie.AnimationEnCours)
        return;
    m_partie.NouveauJeuEteint = true;
    m_partie.AnimationEnCours = false;
    m_minuteries.TimerDemo = false;
    VideGrilleBoules();
}

void Jeu::TickDemo()
{
    if (m_sequenceEnCours || !m_partie.AnimationEnCours)
        return;
    PasAnimation();
    m_partie.NouveauJeuEteint = m_partie.PhaseClignotement == 1;
    m_partie.PhaseClignotement = m_partie.PhaseClignotement == 0 ? 1 : 0;
}

void Jeu::PasAnimation()
{
    // At most 20 balls fit without a complete line, so a free cell remains.
    int v = 0;
    do
        v = TireArrondi(m_hasard, 24);
    while (m_boules[v] != 0);
    m_boules[v] = 1;

    if (PremiereLigneComplete(m_boules) < 0)
        return;
    // The completed line stays on screen in green for half a second, then the grid empties.
    Effet(PasSequence::Pause(500));
    VideGrilleBoules();
}
