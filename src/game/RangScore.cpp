/*
 * Ranks a score by walking the table down to the first lower entry, which needs it sorted best
 * first: 700 against 900, 700, 500 gives 2.
 */
#include "game/RangScore.h"

int RangScore(const std::array<qint64, 10>& scores, qint64 score)
{
    int rang = 0;
    while (rang < int(scores.size()) && scores[rang] >= score)
        ++rang;
    return rang;
}
