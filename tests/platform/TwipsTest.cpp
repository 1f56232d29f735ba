// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Twips.h"

#include <QWidget>
#include <gtest/gtest.h>

TEST(Twips, ConvertitAuPixelLePlusProche)
{
    const struct { int twips; int pixels; } cas[] = {
        {0, 0}, {15, 1}, {7, 0}, {8, 1}, {600, 40}, {612, 41}, {9720, 648},
        {-10000, -667},  // the focus holder parked above the window
    };
    for (const auto& c : cas)
        EXPECT_EQ(TwipsVersPixels(c.twips), c.pixels) << c.twips << " twips";
    EXPECT_EQ(PixelsVersTwips(40), 600);
    EXPECT_EQ(PixelsVersTwips(-667), -10005);
}

TEST(Twips, PlaceUnWidgetEtRelitSaGeometrie)
{
    QWidget parent;
    QWidget enfant(&parent);
    // A logo tile of the main window.
    PlaceTwips(&enfant, 120, 876, 252, 252);
    EXPECT_EQ(enfant.geometry(), QRect(8, 58, 17, 17));
    // Back in twips: whole pixels, so the nearest multiples of 15.
    EXPECT_EQ(GeometrieTwips(&enfant), QRect(120, 870, 255, 255));

    PlaceTwips(&enfant, 2040, 840, 4824, 4524);
    EXPECT_EQ(GeometrieTwips(&enfant), QRect(2040, 840, 4830, 4530));

    DeplaceTwips(&enfant, 300, 150);
    RedimensionneTwips(&enfant, 600, 450);
    EXPECT_EQ(enfant.geometry(), QRect(20, 10, 40, 30));

    // A negative size is no size.
    PlaceTwips(&enfant, 0, 0, -30, -30);
    EXPECT_EQ(enfant.size(), QSize(0, 0));
    PlaceTwips(nullptr, 0, 0, 15, 15);  // nothing to place, no crash
    EXPECT_EQ(GeometrieTwips(nullptr), QRect());
}

TEST(Twips, CouleursAuFormatBleuVertRouge)
{
    const struct { quint32 valeur; QColor couleur; } cas[] = {
        {0x000000FF, QColor(255, 0, 0)},       // &H000000FF& red
        {0x0000FF00, QColor(0, 255, 0)},       // green marks
        {0x00FF0000, QColor(0, 0, 255)},       // blue
        {12632256, QColor(192, 192, 192)},     // the ball cells' grey
        {16744576, QColor(0x80, 0x80, 0xFF)},  // game background on first start
        {0x00000080, QColor(0x80, 0, 0)},      // dark red labels
    };
    for (const auto& c : cas) {
        EXPECT_EQ(CouleurWindows(c.valeur), c.couleur) << std::hex << c.valeur;
        EXPECT_EQ(ValeurCouleurWindows(c.couleur), c.valeur) << std::hex << c.valeur;
    }
    // A damaged value keeps its three colour bytes; a colour's alpha is dropped.
    EXPECT_EQ(CouleurWindows(0xFF0000FF), QColor(255, 0, 0));
    EXPECT_EQ(ValeurCouleurWindows(QColor(255, 0, 0, 10)), 0x000000FFu);
}
