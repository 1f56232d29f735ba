// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture decoded only when the header of its file states a size the game
// can hold: the pictures of the theme (a tile, a skin) and of the help are a
// few hundred pixels wide, and a huge one would take the game's memory. Nor
// is a picture decoded whose decoding would take long whatever its size: a
// JPEG of more than k_scansJpegMaxi scans (ScansJpeg.h).
#include <QImage>

class QImageReader;

constexpr qint64 k_pixelsImageMaxi = 2048 * 2048;
// The most bytes of a picture file looked at before decoding; the callers
// read no larger file.
constexpr qint64 k_octetsImageMaxi = 16 * 1024 * 1024;

// A null picture when the header states no size, an empty one or more than
// `pixelsMaxi` pixels (k_pixelsImageMaxi at most), when it is a JPEG of too
// many scans, or when the picture cannot be decoded.
QImage DecodeImageBornee(QImageReader& lecteur, qint64 pixelsMaxi = k_pixelsImageMaxi);
