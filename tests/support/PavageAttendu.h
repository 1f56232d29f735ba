// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a window tiled from its top-left corner must show, worked out pixel by
// pixel from the tile (not painted by the code under test), and a window's
// own painting compared with it.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <gtest/gtest.h>

// The tile's pixel at (x mod w, y mod h), `vide` under its transparent
// pixels; a null tile: `vide` everywhere. The tiles of these tests have
// opaque and fully transparent pixels only.
inline QColor PixelPave(const QImage& tuile, const QColor& vide, int x, int y)
{
    if (tuile.isNull())
        return vide;
    const QColor c = tuile.pixelColor(x % tuile.width(), y % tuile.height());
    return c.alpha() == 0 ? vide : c;
}

// The widget's own paint (its children left out), at its size.
inline QImage PeintureSeule(QWidget& fenetre)
{
    QImage image(fenetre.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    fenetre.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

// Every pixel of `zone` against the tiling; the first one that differs is told.
inline ::testing::AssertionResult PavageExact(const QImage& image, const QImage& tuile, const QColor& vide,
                                              const QRect& zone)
{
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x) {
            const QColor attendu = PixelPave(tuile, vide, x, y);
            const QColor vu = image.pixelColor(x, y);
            if (vu != attendu)
                return ::testing::AssertionFailure() << "at (" << x << ", " << y << "): " << vu.name().toStdString()
                                                     << " instead of " << attendu.name().toStdString();
        }
    return ::testing::AssertionSuccess();
}

// A 3 × 2 tile unlike its shifted or mirrored copies, with two transparent
// pixels.
inline QImage TuileDistinctive()
{
    QImage tuile(3, 2, QImage::Format_ARGB32);
    tuile.fill(Qt::transparent);
    tuile.setPixelColor(0, 0, QColor(0xFF, 0, 0));
    tuile.setPixelColor(2, 0, QColor(0, 0, 0xFF));
    tuile.setPixelColor(0, 1, QColor(0, 0xC0, 0));
    tuile.setPixelColor(1, 1, QColor(0xFF, 0xFF, 0));
    return tuile;
}
