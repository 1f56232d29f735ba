// SPDX-License-Identifier: GPL-3.0-or-later
// The Alt letters of a window's buttons: the first free letter of each
// caption, push buttons first, a letter without a tail below the line where
// one is free (an underlined q reads as a g).
#include "platform/Mnemoniques.h"

#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <gtest/gtest.h>

TEST(Mnemoniques, PremiereLettreLibreSansJambageDAbord)
{
    QWidget fenetre;
    auto* qwerty = new QRadioButton(QStringLiteral("qwerty"), &fenetre);
    auto* azerty = new QRadioButton(QStringLiteral("azerty"), &fenetre);
    auto* queue = new QRadioButton(QStringLiteral("gypq"), &fenetre);
    auto* cachee = new QRadioButton(QStringLiteral("wagon"), &fenetre);
    cachee->hide();
    auto* aide = new QPushButton(QStringLiteral("Aide"), &fenetre);
    auto* ok = new QPushButton(QStringLiteral("O&K"), &fenetre);  // an earlier mark goes

    PoseMnemoniques(&fenetre);
    EXPECT_EQ(aide->text(), QStringLiteral("&Aide"));
    EXPECT_EQ(ok->text(), QStringLiteral("&OK"));
    EXPECT_EQ(qwerty->text(), QStringLiteral("q&werty")) << "not the q";
    EXPECT_EQ(azerty->text(), QStringLiteral("a&zerty")) << "a taken, z free";
    EXPECT_EQ(queue->text(), QStringLiteral("&gypq")) << "only tails: the first of them";
    EXPECT_EQ(cachee->text(), QStringLiteral("wagon"));

    // Again (another language): the same letters, no mark doubled.
    PoseMnemoniques(&fenetre);
    EXPECT_EQ(qwerty->text(), QStringLiteral("q&werty"));
    EXPECT_EQ(aide->text(), QStringLiteral("&Aide"));
}
