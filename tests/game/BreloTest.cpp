// SPDX-License-Identifier: GPL-3.0-or-later
// The bonus window: Enter, Space or Escape pressed as it opens leave it open;
// only "Super !" closes it.
#include "game/ui/Brelo.h"
#include "platform/Panneau3D.h"
#include "resources/Textes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Sends the press and the release straight to `cible`, and `sendEvent` returns only once each is
// handled, so the checks need no event loop. A key the widget ignores goes on to its parents,
// which is how Escape can reach the dialog itself.
void Tape(QWidget* cible, Qt::Key touche, const QString& texte)
{
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, texte);
    QApplication::sendEvent(cible, &appui);
    QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, texte);
    QApplication::sendEvent(cible, &relache);
}

TEST(BreloTest, SeulSuperFermeLaFenetre)
{
    Brelo brelo(0);
    brelo.show();
    EXPECT_EQ(brelo.windowTitle(), TexteLangue(IdTexte::Felicitations, 0));
    // Fatal on failure: the keys below go to the focus widget, so the test proves nothing unless
    // they start from this button.
    ASSERT_EQ(brelo.focusWidget(), brelo.Bid());
    EXPECT_LT(brelo.Bid()->geometry().bottom(), 0);  // outside the visible area

    Tape(brelo.focusWidget(), Qt::Key_Return, QStringLiteral("\r"));
    Tape(brelo.focusWidget(), Qt::Key_Space, QStringLiteral(" "));
    Tape(brelo.focusWidget(), Qt::Key_Escape, QStringLiteral("\x1b"));
    // `close()` returns false when the window refuses the close event, so this covers closing by
    // the window system as well as by keys.
    EXPECT_FALSE(brelo.close());
    EXPECT_TRUE(brelo.isVisible());

    QTest::mouseClick(brelo.OK(), Qt::LeftButton);
    EXPECT_FALSE(brelo.isVisible());
    EXPECT_EQ(brelo.result(), QDialog::Accepted);
}

TEST(BreloTest, TextesDansLaLangueDuJeu)
{
    Brelo brelo(1);
    EXPECT_EQ(brelo.windowTitle(), QStringLiteral("Congratulations"));
    EXPECT_EQ(brelo.OK()->text(), QStringLiteral("Super !"));
    auto* panneau = brelo.findChild<Panneau3D*>(QStringLiteral("SSPanel1"));
    // Must stop the test here, since the next line dereferences the pointer.
    ASSERT_NE(panneau, nullptr);
    EXPECT_EQ(panneau->Texte(), QStringLiteral("You won a bonus of 500 points !"));
}

}
