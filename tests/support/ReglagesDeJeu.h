// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings the scripted games start from: one visible letter and none
// drawn or obligatory, 30 seconds, 6 letters, French, azerty, no word check,
// rows validated by Enter, no attract animation.
#include "storage/Reglages.h"

inline void PrepareReglagesDeJeu(Reglages& r)
{
    r.OptionVal = 1;
    r.Aleatoire = 0;
    r.Futur3 = 0;
    r.IntervalTemps = 30;
    r.MotExistant = 0;
    r.Nombre = 6;
    r.Langage = 0;
    r.Typeclavier = 0;
    r.MotValidAuto = 0;
    r.CurAnim = 0;
}
