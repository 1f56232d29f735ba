// SPDX-License-Identifier: GPL-3.0-or-later
// The visual keyboard shows the presses the game took: a typed key flashes
// until its timer ends, a key held with the mouse stays down until it is
// released, also while a sequence plays (the marks of a row, a found word).
#include "app/VueClavier.h"
#include "platform/Panneau3D.h"

#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct Clavier : ::testing::Test
{
    QWidget fenetre;
    VueClavier vue{&fenetre};
    QTimer* eclair = fenetre.findChild<QTimer*>(QStringLiteral("EclairTouche"));

    bool Enfoncee(int k) const { return vue.Key(k)->Biseau() == Panneau3D::TypeBiseau::Enfonce; }
    // The flash timer ends: what its timeout does, without waiting for it.
    void FinEclair()
    {
        ASSERT_TRUE(eclair->isActive());
        eclair->stop();
        vue.FinEclair();
    }
};

}  // namespace

TEST_F(Clavier, ATypedKeyFlashesUntilItsTimerEnds)
{
    ASSERT_NE(eclair, nullptr);
    EXPECT_TRUE(eclair->isSingleShot());
    EXPECT_EQ(eclair->interval(), 40);
    EXPECT_FALSE(Enfoncee(25));

    vue.Appuie(25, true);
    EXPECT_TRUE(Enfoncee(25));
    FinEclair();
    EXPECT_FALSE(Enfoncee(25));

    // A second typed key ends the flash of the first at once.
    vue.Appuie(1, true);
    vue.Appuie(2, true);
    EXPECT_FALSE(Enfoncee(1));
    EXPECT_TRUE(Enfoncee(2));
    // Releasing the mouse over a flashing key leaves it to its flash.
    QTest::mouseRelease(vue.Key(2), Qt::LeftButton);
    EXPECT_TRUE(Enfoncee(2));
    FinEclair();
    EXPECT_FALSE(Enfoncee(2));
}

TEST_F(Clavier, AHeldKeyRisesOnItsRelease)
{
    vue.Appuie(7, false);
    EXPECT_FALSE(eclair->isActive());
    QTest::mouseRelease(vue.Key(7), Qt::LeftButton);
    EXPECT_FALSE(Enfoncee(7));

    // A right click anywhere holds the validation key until the right button rises.
    vue.Appuie(29, false);
    QTest::mouseRelease(vue.Key(3), Qt::RightButton);
    EXPECT_FALSE(Enfoncee(29));

    // Out-of-range keys are ignored.
    vue.Appuie(0, true);
    vue.Appuie(31, false);
    vue.Releve(-1);
    EXPECT_FALSE(eclair->isActive());
}

TEST_F(Clavier, ReleveToutLiftsEveryKeyAndCutsTheFlash)
{
    // The name entry opening over the board: every key up, the flash cut short.
    vue.Appuie(12, true);
    vue.Appuie(30, false);
    vue.ReleveTout();
    EXPECT_FALSE(Enfoncee(12));
    EXPECT_FALSE(Enfoncee(30));
    EXPECT_FALSE(eclair->isActive());
}
