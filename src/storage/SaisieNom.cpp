// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/SaisieNom.h"

// Builds a capital-letter name from key codes and tells the caller how to respond to each. After
// one call, all others are ignored until ToucheRelachee resets the counter.
SaisieNom::Resultat SaisieNom::Touche(int code)
{
    if (m_compteTouches++ > 0)
        return Resultat::Ignore;

    if (code == 8) {
        if (m_lettres.isEmpty())
            return Resultat::Bip;
        m_lettres.chop(1);
        return Resultat::Saisie;
    }
    if (code == 13) {
        if (m_lettres.size() < LettresMinimum)
            return Resultat::Bip;
        m_nom = m_lettres;
        m_lettres.clear();
        return Resultat::Accepte;
    }
    // Tested before the character itself, so a seventh key beeps even when it is a digit.
    if (m_lettres.size() >= LettresMaximum)
        return Resultat::Bip;
    if (code >= 'a' && code <= 'z')
        code = code - 'a' + 'A';
    if (code < 'A' || code > 'Z')
        return Resultat::Ignore;
    m_lettres.append(QChar(code));
    return Resultat::Saisie;
}
