// SPDX-License-Identifier: GPL-3.0-or-later
// The hints on the keys of the visual keyboard, as painted: a small red
// square in the corner for a letter well placed, a green oval for one
// present, a dimmed caption for one absent, nothing at all without a hint;
// and what a screen reader says of a key with its hint.
#include "app/VueClavier.h"
#include "game/TextesAccessibles.h"
#include "platform/Forme.h"
#include "platform/Panneau3D.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

int Pixels(const QImage& image, const QColor& couleur)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == couleur ? 1 : 0;
    return n;
}

TEST(IndicesVueClavier, EachHintIsPaintedOnItsKeyAndNoHintPaintsNothing)
{
    QWidget fenetre;
    VueClavier vue(&fenetre);
    fenetre.resize(600, 500);
    Ecran e;
    for (int k = 1; k <= 27; ++k) {
        e.LegendeTouche[size_t(k)] = QStringLiteral("X");
        e.ToucheVisible[size_t(k)] = true;
    }
    vue.Montre(e, true);
    const QImage avant = vue.Key(3)->grab().toImage();

    e.IndiceTouche[1] = IndiceLettre::BienPlacee;
    e.IndiceTouche[2] = IndiceLettre::Presente;
    e.IndiceTouche[3] = IndiceLettre::Absente;
    vue.Montre(e, true);
    const QColor rouge(0xFF, 0, 0);
    const QColor vert(0, 0xFF, 0);

    const QImage bien = vue.Key(1)->grab().toImage();
    const QImage presente = vue.Key(2)->grab().toImage();
    // A small mark, in the top right corner, clear of the caption.
    EXPECT_GE(Pixels(bien, rouge), 36);
    EXPECT_LE(Pixels(bien, rouge), 100);
    EXPECT_EQ(Pixels(bien.copy(0, 0, bien.width() / 2, bien.height()), rouge), 0);
    EXPECT_EQ(Pixels(bien.copy(0, bien.height() / 2, bien.width(), bien.height() / 2), rouge), 0);
    EXPECT_GE(Pixels(presente, vert), 20);
    EXPECT_EQ(Pixels(presente, rouge), 0);
    // The oval leaves the corners of its square free; the square fills them.
    const QRect g = vue.MarqueIndice(2)->geometry();
    EXPECT_NE(presente.pixelColor(g.topLeft()), vert);
    EXPECT_EQ(bien.pixelColor(vue.MarqueIndice(1)->geometry().topLeft()), rouge);

    EXPECT_EQ(vue.Key(3)->CouleurTexte(), VueClavier::CouleurLegendeAbsente());
    EXPECT_FALSE(vue.MarqueIndice(3)->Marquee());
    EXPECT_EQ(Pixels(vue.Key(3)->grab().toImage(), VueClavier::CouleurLegendeAbsente()) > 0, true);

    // Hints gone: every key as it was before, pixel for pixel.
    e.IndiceTouche = {};
    vue.Montre(e, true);
    EXPECT_EQ(vue.Key(3)->grab().toImage(), avant);
    EXPECT_EQ(vue.Key(1)->grab().toImage(), avant);
}

TEST(IndicesVueClavier, TheReaderSaysTheHintWithTheKey)
{
    const TextesAccessibles fr(false);
    const TextesAccessibles en(true);
    EXPECT_EQ(fr.Touche(3, "E", IndiceLettre::BienPlacee), "E, bien placée");
    EXPECT_EQ(fr.Touche(3, "E", IndiceLettre::Presente), "E, présente");
    EXPECT_EQ(en.Touche(3, "E", IndiceLettre::Absente), "E, absent");
    EXPECT_EQ(en.Touche(3, "E"), "E");
    EXPECT_EQ(fr.Touche(28, "", IndiceLettre::Absente), "Effacer la dernière lettre");
}

} // namespace
