// SPDX-License-Identifier: GPL-3.0-or-later
// The attempt grid's cursor blink belongs to the grid: each half-second
// turn moves the bars between their place (with a border) and raised
// (without one), and the game's repaints in between keep the phase.
#include "app/VueGrille.h"
#include "platform/Forme.h"
#include "platform/Twips.h"

#include <QWidget>
#include <gtest/gtest.h>

TEST(VueGrille, TheCursorBlinksInTurnAndRepaintsKeepItsPhase)
{
    QWidget fenetre;
    VueGrille vue(&fenetre);
    Ecran e;
    e.BarreVisible[2] = true;
    const Partie p;
    auto* barre = fenetre.findChild<Forme*>(QStringLiteral("Under(2)"));
    ASSERT_NE(barre, nullptr);
    const auto auRepos = [&] { return GeometrieTwips(barre).y() == 480 && barre->BordureVisible(); };
    const auto levee = [&] { return GeometrieTwips(barre).y() == -480 && !barre->BordureVisible(); };

    vue.Montre(e, p, Qt::black, 0, false);
    EXPECT_TRUE(auRepos());
    EXPECT_TRUE(barre->isVisibleTo(&fenetre));
    vue.BasculeCurseur();
    EXPECT_TRUE(levee());
    vue.Montre(e, p, Qt::black, 0, false);  // a key typed, a tick of the countdown
    EXPECT_TRUE(levee());
    vue.BasculeCurseur();
    EXPECT_TRUE(auRepos());
    e.BarreVisible[2] = false;
    vue.Montre(e, p, Qt::black, 0, false);
    EXPECT_FALSE(barre->isVisibleTo(&fenetre));
}
