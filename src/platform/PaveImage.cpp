// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PaveImage.h"

#include <QPainter>
#include <cmath>

namespace {
int ArrondiPair(double x)
{
    // Nearest whole number, a half to the even one, as the game's other
    // roundings do.
    return static_cast<int>(std::nearbyint(x));
}
}

GrillePavage CalculePavage(QSize tuile, QSize zone)
{
    if (tuile.width() <= 0 || tuile.height() <= 0 || zone.width() <= 0 || zone.height() <= 0)
        return {};
    return {ArrondiPair(double(zone.width()) / tuile.width()) + 1,
            ArrondiPair(double(zone.height()) / tuile.height()) + 1};
}

void PaveImage(QPainter& peintre, const QPixmap& tuile, QSize zone, const QColor& couleurVide)
{
    if (zone.isEmpty())
        return;
    const QRect surface(QPoint(0, 0), zone);
    peintre.fillRect(surface, couleurVide);
    if (tuile.isNull())
        return;
    const QSize taille = tuile.deviceIndependentSize().toSize();
    const GrillePavage grille = CalculePavage(taille, zone);
    if (grille.colonnes == 0)
        return;
    peintre.save();
    peintre.setClipRect(surface, Qt::IntersectClip);
    // One tiled draw of the whole grid gives exactly the tiles at
    // (c × w, r × h), and stays fast with a tile of a few pixels.
    peintre.drawTiledPixmap(QRect(0, 0, grille.colonnes * taille.width(), grille.rangees * taille.height()),
                            tuile);
    peintre.restore();
}
