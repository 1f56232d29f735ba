// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text that stays readable over a colour: the contrast of two colours as
// the usual accessibility rule measures it (1 to 21, 4.5 for ordinary text).
#include <QColor>

double ContrasteCouleurs(const QColor& a, const QColor& b);

// The colour to write in over `fond`: `preferee` when it is readable there
// (contrast of 4.5 or more), else black or white, whichever reads better.
QColor CouleurTexteLisible(const QColor& fond, const QColor& preferee);
