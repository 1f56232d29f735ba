// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tests set a game in the middle of its course (score, words lost) without
// playing every word before it. The game itself offers no way to write into
// its state; this is the tests' own door.
#include "game/Jeu.h"

struct PartieEnCours
{
    static Partie& De(Jeu& jeu) { return jeu.m_partie; }
};
