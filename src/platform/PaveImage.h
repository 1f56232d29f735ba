// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tiling a picture over a window (the game background, the desktop mask, the
// loading and about windows).
//
// With a tile of w × h and a window of W × H (logical pixels), the tiles form
// round(W / w) + 1 columns and round(H / h) + 1 rows (nearest whole number,
// halves to the even one), which always cover the window, even when W is an
// exact multiple of w; the tile of column c and row r goes to (c × w, r × h),
// unchanged, and whatever falls outside the window is clipped.
#include <QColor>
#include <QPixmap>
#include <QSize>

class QPainter;

struct GrillePavage
{
    int colonnes = 0;
    int rangees = 0;
};

// The number of columns and rows for a tile over an area; none for an empty
// tile or an empty area.
GrillePavage CalculePavage(QSize tuile, QSize zone);

// Tiles `tuile` over the area (0, 0, zone) of the painter's device. An empty
// (null) tile fills the area with `couleurVide`, the colour of the empty
// picture holder; the same colour also shows through the transparent pixels
// of a tile. Painted at each paint event: the painter's clip (the region
// being repainted) bounds the work, and no picture of the window is kept.
void PaveImage(QPainter& peintre, const QPixmap& tuile, QSize zone, const QColor& couleurVide);
