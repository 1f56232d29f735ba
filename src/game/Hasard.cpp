// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Hasard.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>

// Turns draws in [0, 1) into integers, by rounding or by equal shares.
HasardSysteme::HasardSysteme()
    : m_generateur(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch() ^ (QDateTime::currentMSecsSinceEpoch() >> 32)))
{
}

double HasardSysteme::Tire()
{
    return m_generateur.generateDouble();
}

int ArrondiPair(double x)
{
    return static_cast<int>(std::nearbyint(x)); // default rounding mode: halves to even
}

int TireArrondi(SourceAleatoire& hasard, int n)
{
    // The result runs from 0 to n inclusive, and the two ends come up half as often as the rest:
    // with n = 4, only r below 0.125 or so gives 0.
    return ArrondiPair(hasard.Tire() * n);
}

int TireUniforme(SourceAleatoire& hasard, int n)
{
    if (n <= 1)
        return 0;
    const double r = hasard.Tire();
    return std::clamp(static_cast<int>(std::floor(r * n)), 0, n - 1);
}
