// SPDX-License-Identifier: GPL-3.0-or-later
// The common frame of the game's windows: where it opens, which windows
// Escape and the close box leave, and the focus trap.
#include "options/ui/Apropos.h"
#include "options/ui/Texture.h"
#include "platform/DialogueJeu.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class Fenetre : public DialogueJeu
{
public:
    explicit Fenetre(QWidget* parent = nullptr, int largeur = 3000, int hauteur = 2000)
        : DialogueJeu(parent, largeur, hauteur)
    {
        ok = new QPushButton(QStringLiteral("OK"), this);
        PlaceTwips(ok, 120, 120, 1200, 375);
        piege = new QPushButton(this);
        PlaceTwips(piege, -3000, -3000, 600, 375);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        connect(piege, &QPushButton::clicked, this, [this] { ++clicsPiege; });
    }
    using DialogueJeu::AccepteFermeture;
    using DialogueJeu::DefinitPiegeFocus;

    QPushButton* ok;
    QPushButton* piege;
    int clicsPiege = 0;
};

}  // namespace

TEST(DialogueJeuTest, EscapeAndTheCloseBoxLeaveOnlyTheWindowsWithACloseBox)
{
    QTemporaryDir repertoire;
    struct Cas
    {
        const char* nom;
        std::function<std::unique_ptr<QDialog>()> cree;
        bool sortieLibre;
    };
    const Cas cas[] = {
        {"plain game window", [] { return std::make_unique<Fenetre>(); }, false},
        {"about window", [] { return std::make_unique<Apropos>(0); }, true},
        {"texture chooser", [&] { return std::make_unique<Texture>(CibleTexture::FondJeu, repertoire.path(), 1); },
         true},
    };
    for (const Cas& c : cas) {
        for (const bool parEchap : {true, false}) {
            SCOPED_TRACE(std::string(c.nom) + (parEchap ? ", Escape" : ", close"));
            std::unique_ptr<QDialog> d = c.cree();
            d->setWindowModality(Qt::NonModal);
            d->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
            if (parEchap)
                QTest::keyClick(d.get(), Qt::Key_Escape);
            else
                d->close();
            EXPECT_EQ(d->isVisible(), !c.sortieLibre);
            if (c.sortieLibre)
                EXPECT_EQ(d->result(), QDialog::Rejected);
        }
    }
}

TEST(DialogueJeuTest, OpensCentredOnTheMainWindowAndWholeOnItsScreen)
{
    QWidget principale;
    principale.resize(600, 400);
    principale.show();
    const QRect ecran = principale.screen()->availableGeometry();

    Fenetre f(&principale);
    principale.move(ecran.topLeft() + QPoint(40, 30));
    f.PlaceSurFenetre();
    const QPoint ecart = f.geometry().center() - principale.frameGeometry().center();
    EXPECT_LE(ecart.manhattanLength(), 2);  // halves of odd sizes

    // Moved by twips, as the settings window is (500 twips lower).
    f.PlaceSurFenetre(0, 500);
    EXPECT_EQ(f.y() - (principale.frameGeometry().center().y() - f.height() / 2), TwipsVersPixels(500));

    // A main window pushed half off the screen: the window stays whole on it.
    for (const QPoint coin : {ecran.bottomRight() - QPoint(100, 80), ecran.topLeft() - QPoint(500, 350)}) {
        principale.move(coin);
        f.PlaceSurFenetre();
        EXPECT_TRUE(ecran.contains(f.frameGeometry())) << f.frameGeometry().x() << "," << f.frameGeometry().y();
    }
}

TEST(DialogueJeuTest, TheFocusTrapHoldsEnterUntilTabLeavesIt)
{
    Fenetre f;
    f.setWindowModality(Qt::NonModal);
    f.DefinitPiegeFocus(f.piege);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QApplication::setActiveWindow(&f);
    EXPECT_EQ(QApplication::focusWidget(), f.piege);

    // Enter as the window opens: the trap swallows it, the window stays.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(f.isVisible());

    // Tab reaches the visible button; activated again, the window puts the
    // focus back on the trap.
    f.ok->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), f.ok);
    QEvent activation(QEvent::ActivationChange);
    QApplication::sendEvent(&f, &activation);
    EXPECT_EQ(QApplication::focusWidget(), f.piege);
    QTest::keyClick(f.ok, Qt::Key_Space);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
}
