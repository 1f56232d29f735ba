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
// of a tile.
void PaveImage(QPainter& peintre, const QPixmap& tuile, QSize zone, const QColor& couleurVide);

// The tiled picture of a whole window, to keep as its background: tiles are
// drawn once per activation, not on every repaint. `ratio` is the device
// pixel ratio of the screen the window is on.
QPixmap ImagePavee(const QPixmap& tuile, QSize zone, const QColor& couleurVide, qreal ratio = 1.0);
