// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Contraste.h"

#include <algorithm>
#include <cmath>

namespace {

// Measures contrast from the luminance of each colour, its channels made linear before they are
// weighted, and picks a readable text colour from it.
double Luminance(const QColor& c)
{
    auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
}

}

double ContrasteCouleurs(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The lighter colour goes on top, so the order of arguments is free: black and white give 1.05
    // / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor CouleurTexteLisible(const QColor& fond, const QColor& preferee)
{
    if (ContrasteCouleurs(fond, preferee) >= 4.5)
        return preferee;
    const QColor noir(Qt::black);
    const QColor blanc(Qt::white);
    return ContrasteCouleurs(fond, noir) >= ContrasteCouleurs(fond, blanc) ? noir : blanc;
}
