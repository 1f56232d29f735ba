// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the thirteen sound events and of their files, as the sound
// windows show them.
#include "options/EvenementSon.h"

#include <gtest/gtest.h>

namespace {

TEST(EvenementSon, LabelsAndFileTexts)
{
    EXPECT_EQ(LibelleEvenementSon(0, 0), QStringLiteral(" Ouverture du jeu"));
    EXPECT_EQ(LibelleEvenementSon(0, 1), QStringLiteral(" Beginning of the game"));
    EXPECT_EQ(LibelleEvenementSon(11, 0), QStringLiteral(" Tirage boule noire"));
    EXPECT_EQ(LibelleEvenementSon(11, 1), QStringLiteral(" Taking black marker"));
    EXPECT_EQ(LibelleEvenementSon(12, 0), QStringLiteral(" Super bonus"));
    EXPECT_EQ(LibelleEvenementSon(12, 1), QStringLiteral(" Super bonus"));
    EXPECT_TRUE(LibelleEvenementSon(13, 0).isEmpty());
    EXPECT_EQ(TexteFichierSon(QString(), 0), QStringLiteral(" < Pas de son >"));
    EXPECT_EQ(TexteFichierSon(QString(), 1), QStringLiteral(" < No sound >"));
    EXPECT_EQ(TexteFichierSon(QStringLiteral("/jeu/wyes.wav"), 1), QStringLiteral(" /jeu/wyes.wav"));
}

} // namespace
