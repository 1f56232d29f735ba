// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Forme.h"
#include "platform/Panneau3D.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

const QColor Blanc(255, 255, 255);
const QColor Rouge(255, 0, 0);
const QColor Vert(0, 255, 0);

// A grid cell: a white panel with its mark shape.
struct Cellule : ::testing::Test
{
    Panneau3D cellule;
    Forme* marque = new Forme(&cellule);
    void SetUp() override
    {
        cellule.resize(40, 40);
        cellule.DefinitCouleurFond(Blanc);
        marque->setGeometry(4, 4, 32, 32);
    }
    QColor Pixel(int x, int y) { return cellule.grab().toImage().pixelColor(x, y); }
};

}

TEST_F(Cellule, SansMarqueRienNEstDessine)
{
    marque->DefinitMarque(Forme::TypeForme::Rectangle, Rouge);
    marque->Efface();
    EXPECT_FALSE(marque->Marquee());
    const QImage image = cellule.grab().toImage();
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(image.pixelColor(x, y), Blanc) << x << "," << y;
}

TEST_F(Cellule, CarreRougeEtOvaleVert)
{
    marque->DefinitMarque(Forme::TypeForme::Rectangle, Rouge);
    EXPECT_EQ(Pixel(20, 20), Rouge);
    EXPECT_EQ(Pixel(4, 4), Rouge);    // the border, same colour, in the corner
    EXPECT_EQ(Pixel(35, 35), Rouge);
    EXPECT_EQ(Pixel(3, 20), Blanc);   // nothing outside the shape
    EXPECT_EQ(Pixel(36, 20), Blanc);

    marque->DefinitMarque(Forme::TypeForme::Ovale, Vert);
    EXPECT_EQ(Pixel(20, 20), Vert);
    EXPECT_EQ(Pixel(5, 5), Blanc);    // the corners of an oval stay empty
    EXPECT_EQ(Pixel(34, 34), Blanc);
}

TEST_F(Cellule, CercleEtBordureSeule)
{
    // A circle in a wide shape takes the centred square.
    marque->setGeometry(0, 10, 40, 20);
    marque->DefinitMarque(Forme::TypeForme::Cercle, Vert);
    EXPECT_EQ(Pixel(20, 20), Vert);
    EXPECT_EQ(Pixel(4, 20), Blanc);

    // Transparent fill with a border: the inside shows the panel.
    marque->setGeometry(4, 4, 32, 32);
    marque->DefinitType(Forme::TypeForme::Rectangle);
    marque->DefinitRemplissagePlein(false);
    marque->DefinitLargeurBordure(2);
    EXPECT_EQ(Pixel(20, 20), Blanc);
    EXPECT_EQ(Pixel(5, 20), Vert);
}

TEST_F(Cellule, LaSourisPasseAuPanneau)
{
    marque->DefinitMarque(Forme::TypeForme::Rectangle, Rouge);
    // Presses and moves over a mark reach the cell, as on a bare cell.
    EXPECT_EQ(cellule.childAt(20, 20), nullptr);
}
