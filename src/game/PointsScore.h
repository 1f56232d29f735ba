// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The points of a found word and the bounded score and counts of a game,
// from the score weight of the settings (storage/PoidsScore.h).
#include <QtGlobal>

// Points of a found word: the base of its attempt row (0 -> 100, 1 -> 90, ...
// 5 -> 50) times the weight, the fraction dropped. 0 for a row outside 0..5.
int PointsMotTrouve(int essaiCourant, int poidsCentiemes);

// The score after `points` more, and a count of words or bonuses after one
// more: held at the largest a saved game holds (k_scoreMaximalPartie,
// k_compteMaximalPartie), so that a game stopped can always be resumed with
// the score it shows.
qint64 ScoreAugmente(qint64 score, qint64 points);
int CompteAugmente(int compte);
