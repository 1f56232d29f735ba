#pragma once
// A picture decoded only when the header of its file states a size the game
// can hold: the pictures of the theme (a tile, a skin) and of the help are a
// few hundred pixels wide, and a huge one would take the game's memory.
#include <QImage>

class QImageReader;

constexpr qint64 k_pixelsImageMaxi = 2048 * 2048;

// A null picture when the header states no size, an empty one or more than
// k_pixelsImageMaxi pixels, or when the picture cannot be decoded.
QImage DecodeImageBornee(QImageReader& lecteur);
