// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A clock for tests: it stands still until the test moves it on.
#include "game/SuiviStatistiques.h"

class HorlogeScriptee : public HorlogeJeu
{
public:
    qint64 Millisecondes() const override { return Maintenant; }
    void Avance(qint64 millisecondes) { Maintenant += millisecondes; }
    qint64 Maintenant = 0;
};
