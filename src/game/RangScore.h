#pragma once
// Where a score would stand in a high-score table, best first.
#include <QtGlobal>
#include <array>

// The number of entries, counted from the first, whose score is greater than
// or equal to `score`, stopping at the first lower one: 0 for a first place,
// 10 when the score would not enter the table. An equal score ranks below
// the entry already there.
int RangScore(const std::array<qint64, 10>& scores, qint64 score);
