// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/CompteursLettres.h"

#include <algorithm>

namespace {
int Borne(int valeur, int maxi)
{
    return std::clamp(valeur, 0, std::max(0, maxi));
}
}

void CompteursLettres::Ouvre(int visibles, int aleatoires, int obligatoires)
{
    // The bars of a freshly opened window stand at 0.
    m_v = m_r = m_o = 0;
    ChangeVisibles(visibles);
    // The maxima follow the visible count even when it did not change.
    m_maxiR = m_v;
    m_maxiO = m_v;
    PoseAleatoires(aleatoires);
    PoseObligatoires(obligatoires);
}

void CompteursLettres::ChangeVisibles(int v)
{
    m_v = Borne(v, k_maxiVisibles);
    // The other two bars shrink to the visible count; a value above it drops.
    m_maxiR = m_v;
    if (m_r > m_maxiR)
        PoseAleatoires(m_maxiR);
    m_maxiO = m_v;
    if (m_o > m_maxiO)
        PoseObligatoires(m_maxiO);
    // One visible letter cannot be both random and obligatory.
    if (m_v == 1 && m_r == 1 && m_o == 1)
        PoseAleatoires(0);
}

void CompteursLettres::ChangeAleatoires(int r)
{
    PoseAleatoires(r);
}

void CompteursLettres::ChangeObligatoires(int o)
{
    PoseObligatoires(o);
}

void CompteursLettres::PoseAleatoires(int r)
{
    r = Borne(r, m_maxiR);
    if (r == m_r)
        return;
    m_r = r;
    RegleAleatoires();
}

void CompteursLettres::PoseObligatoires(int o)
{
    o = Borne(o, m_maxiO);
    if (o == m_o)
        return;
    m_o = o;
    RegleObligatoires();
}

void CompteursLettres::RegleAleatoires()
{
    if (m_v == 1 && m_r == 1 && m_o == 1) {
        PoseObligatoires(0);
    } else if (m_v == 2) {
        if (m_r == 1 && m_o == 2)
            PoseObligatoires(1);
        else if (m_r == 2)
            PoseObligatoires(0);
    }
}

void CompteursLettres::RegleObligatoires()
{
    if (m_v == 1 && m_o == 1 && m_r == 1) {
        PoseAleatoires(0);
    } else if (m_v == 2) {
        if (m_o == 1 && m_r == 2)
            PoseAleatoires(1);
        else if (m_o == 2)
            PoseAleatoires(0);
    }
}
