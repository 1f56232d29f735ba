// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PointsScore.h"

#include "storage/PartieSauvee.h"

#include <algorithm>

// Computes in hundredths and caps by comparing before adding: row 3 with weight 125 gives 70 * 125
// = 8750, so 87 points.
int PointsMotTrouve(int essaiCourant, int poidsCentiemes)
{
    if (essaiCourant < 0 || essaiCourant > 5)
        return 0;
    const long long base = 100 - 10 * essaiCourant;
    const long long produit = base * poidsCentiemes;
    // Floor, also for a (never expected) negative weight.
    long long points = produit / 100;
    // Division truncates toward zero: -150 gives -1, lowered here to -2.
    if (produit % 100 != 0 && produit < 0)
        --points;
    return static_cast<int>(points);
}

qint64 ScoreAugmente(qint64 score, qint64 points)
{
    // Comparing with the room left avoids overflowing the sum; a score already above the limit is
    // kept, not lowered.
    if (score >= k_scoreMaximalPartie || points >= k_scoreMaximalPartie - score)
        return std::max(score, k_scoreMaximalPartie);
    return score + points;
}

int CompteAugmente(int compte)
{
    return compte >= k_compteMaximalPartie ? compte : compte + 1;
}
