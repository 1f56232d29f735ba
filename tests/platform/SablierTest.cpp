// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Sablier.h"

#include <QCursor>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {
bool CurseurAttente()
{
    const QCursor* c = QGuiApplication::overrideCursor();
    return c && c->shape() == Qt::WaitCursor;
}
}

TEST(Sablier, UnSeulEtatPourToutLeProgramme)
{
    AfficheSablier();
    AfficheSablier();
    EXPECT_TRUE(SablierAffiche());
    EXPECT_TRUE(CurseurAttente());
    // Shown twice, restored once: the normal pointer is back.
    RetireSablier();
    EXPECT_FALSE(SablierAffiche());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    RetireSablier();  // nothing to restore
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(Sablier, LaPorteeRendLeCurseurDAvant)
{
    {
        Sablier exterieur;
        {
            Sablier interieur;
            EXPECT_TRUE(CurseurAttente());
        }
        EXPECT_TRUE(CurseurAttente());
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // Set explicitly before (start-up): the scope leaves it on.
    AfficheSablier();
    { Sablier chargement; }
    EXPECT_TRUE(SablierAffiche());
    RetireSablier();
}
