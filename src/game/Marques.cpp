// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Marques.h"

#include <algorithm>

// Marks a proposal in two passes over integer copies of the letters: exact positions first, then
// misplaced letters, which can only use hidden letters the first pass left free. Letters compare
// by character code, so case and accents count. The known positions are copied into the result and
// extended there, leaving the caller's array as it was.
EvaluationMarques CalculeMarques(const QString& motCache, const QString& proposition, int n,
                                 const std::array<int, 8>& lettresTrouvees)
{
    n = std::clamp(n, 0, 8);
    EvaluationMarques e;
    e.LettresTrouvees = lettresTrouvees;

    // Distinct stand-ins for missing characters, so that two missing
    // characters never count as the same letter.
    std::array<int, 8> mot{}, prop{};
    for (int i = 0; i < n; ++i) {
        e.LettresMot[i] = i < motCache.size() ? motCache.at(i) : QChar();
        e.LettresProposition[i] = i < proposition.size() ? proposition.at(i) : QChar();
        mot[i] = i < motCache.size() ? motCache.at(i).unicode() : -1;
        prop[i] = i < proposition.size() ? proposition.at(i).unicode() : -2;
    }

    for (int i = 0; i < n; ++i) {
        if (prop[i] == mot[i]) {
            e.Marques[i] = MarqueLettre::BienPlacee;
            e.LettresUtilisees[i] = 1;
            // Read before the next line sets the position to known, or no letter would ever be
            // new.
            e.NouvellesTrouvees[i] = e.LettresTrouvees[i] == 0;
            e.LettresTrouvees[i] = 1;
            ++e.NombreBienPlaces;
        }
    }
    // Hidden ABCA, proposal AAXB: the first A is already served, the second takes position 3, X
    // stays absent and B takes position 1, giving 2, 1, 0, 1.
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n && e.Marques[i] == MarqueLettre::Absente; ++j) {
            if (e.LettresUtilisees[j] == 0 && prop[i] == mot[j]) {
                e.Marques[i] = MarqueLettre::MalPlacee;
                e.LettresUtilisees[j] = 1;
            }
        }
    }
    return e;
}
