// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ToucheMaintenue.h"

bool ToucheMaintenue::Enfoncee(quint32 touche, quint64 instant, bool repetitionSignalee)
{
    if (repetitionSignalee)
        return false;
    // Time stamps of 0 say nothing (events made by a program): such a
    // release is taken as real.
    const bool repetee = m_relachee && m_toucheRelachee == touche && instant != 0 && m_instantRelache != 0
        && instant >= m_instantRelache && instant - m_instantRelache <= EcartRepetitionMs;
    m_relachee = false;
    return !repetee;
}

bool ToucheMaintenue::Relachee(quint32 touche, quint64 instant, bool repetitionSignalee)
{
    if (repetitionSignalee)
        return false;
    m_toucheRelachee = touche;
    m_instantRelache = instant;
    m_relachee = true;
    return true;
}
