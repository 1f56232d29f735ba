// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window whose background the display server paints itself: a plain colour,
// or a tile repeated from the window's top-left corner over that colour (the
// colour shows through the tile's transparent pixels). The game then keeps no
// picture of the window and never paints it: for the full-screen desktop
// mask, the screen's worth of memory and the time to fill and send it.
//
// Only under X11, on a true-colour screen of 24 or 32 bits, at a device pixel
// ratio of 1; anywhere else the window paints itself as usual.
#include <QColor>
#include <QPixmap>

class QWidget;

// Gives the window (its native window is created if need be) that
// background and has the server repaint it now. False when the server cannot
// paint it (another platform, another kind of screen, the tile refused): the
// window must then paint its background itself.
bool DefinitFondServeur(QWidget& fenetre, const QColor& couleur, const QPixmap& tuile);
