// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PaveImage.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

TEST(PaveImage, ColonnesEtRangees)
{
    const struct { QSize tuile; QSize zone; int colonnes; int rangees; } cas[] = {
        {{10, 10}, {100, 100}, 11, 11},  // an exact multiple still gets a spare row and column
        {{10, 10}, {104, 96}, 11, 11},
        {{10, 10}, {95, 85}, 11, 9},     // 9.5 -> 10 and 8.5 -> 8: halves to the even one
        {{64, 64}, {544, 407}, 9, 7},    // a main window of 8150 twips
        {{200, 200}, {50, 50}, 1, 1},    // a tile bigger than the window
        {{0, 10}, {100, 100}, 0, 0},     // no picture: no tile
        {{10, 10}, {0, 100}, 0, 0},
    };
    for (const auto& c : cas) {
        const GrillePavage g = CalculePavage(c.tuile, c.zone);
        EXPECT_EQ(g.colonnes, c.colonnes) << c.tuile.width() << " over " << c.zone.width();
        EXPECT_EQ(g.rangees, c.rangees) << c.tuile.height() << " over " << c.zone.height();
    }
}

TEST(PaveImage, LesTuilesCouvrentToujoursLaFenetre)
{
    for (int w = 1; w <= 40; ++w)
        for (int largeur = 1; largeur <= 300; ++largeur) {
            const GrillePavage g = CalculePavage(QSize(w, w), QSize(largeur, largeur));
            ASSERT_GE(g.colonnes * w, largeur) << w << " " << largeur;
        }
}

TEST(PaveImage, TuilesAuxBonsDecalages)
{
    // A 3 × 2 tile: red top-left pixel, blue elsewhere.
    QImage motif(3, 2, QImage::Format_RGB32);
    motif.fill(Qt::blue);
    motif.setPixelColor(0, 0, Qt::red);
    QImage cible(14, 9, QImage::Format_RGB32);
    cible.fill(Qt::black);
    {
        QPainter p(&cible);
        PaveImage(p, QPixmap::fromImage(motif), QSize(11, 7), Qt::green);
    }
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 14; ++x) {
            QColor attendu = Qt::black;  // outside the area: untouched
            if (x < 11 && y < 7)
                attendu = (x % 3 == 0 && y % 2 == 0) ? QColor(Qt::red) : QColor(Qt::blue);
            ASSERT_EQ(cible.pixelColor(x, y), attendu) << x << "," << y;
        }
}

TEST(PaveImage, SupportVideEtTransparence)
{
    QImage cible(20, 20, QImage::Format_RGB32);
    cible.fill(Qt::black);
    {
        QPainter p(&cible);
        PaveImage(p, QPixmap(), QSize(10, 10), QColor(0x40, 0x40, 0x40));
    }
    EXPECT_EQ(cible.pixelColor(9, 9), QColor(0x40, 0x40, 0x40));
    EXPECT_EQ(cible.pixelColor(10, 10), QColor(Qt::black));

    // The holder's colour shows through the transparent pixels of a picture.
    QImage troue(4, 4, QImage::Format_ARGB32);
    troue.fill(Qt::transparent);
    troue.setPixelColor(1, 1, Qt::red);
    QImage image(9, 9, QImage::Format_RGB32);
    {
        QPainter p(&image);
        PaveImage(p, QPixmap::fromImage(troue), image.size(), QColor(0, 0x40, 0));
    }
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0x40, 0));
}

// On a high-density screen a tile keeps its size in logical pixels: a plain
// tile is drawn twice as large, its own double-density version pixel for pixel.
TEST(PaveImage, EcranHauteDensite)
{
    QImage motif(2, 2, QImage::Format_RGB32);
    motif.fill(Qt::blue);
    motif.setPixelColor(0, 0, Qt::red);
    QImage double_(4, 4, QImage::Format_RGB32);
    double_.fill(Qt::blue);
    double_.setPixelColor(0, 0, Qt::red);
    double_.setDevicePixelRatio(2);
    for (const QImage& tuile : {motif, double_}) {
        QImage ecran(10, 10, QImage::Format_RGB32);
        ecran.setDevicePixelRatio(2);
        ecran.fill(Qt::black);
        {
            QPainter p(&ecran);
            PaveImage(p, QPixmap::fromImage(tuile), QSize(5, 5), Qt::green);
        }
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                const bool coin = tuile.devicePixelRatio() == 1 ? (x % 4 < 2 && y % 4 < 2) : (x % 4 == 0 && y % 4 == 0);
                ASSERT_EQ(ecran.pixelColor(x, y), coin ? QColor(Qt::red) : QColor(Qt::blue))
                    << x << "," << y << " ratio " << tuile.devicePixelRatio();
            }
    }
}
