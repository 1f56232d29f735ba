// SPDX-License-Identifier: GPL-3.0-or-later
// The command bar raises the button under the mouse: never a greyed one,
// none once the mouse leaves it, and the first one when a word starts or a
// game in play is stopped.
#include "app/VueBarreCommandes.h"
#include "platform/Panneau3D.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct Barre
{
    QWidget fenetre;
    VueBarreCommandes vue{&fenetre};
    Ecran ecran;

    void Montre(EtatJeu etat)
    {
        Partie p;
        p.Etat = etat;
        vue.Montre(p, ecran, -1, 0, false);
    }
    // The raised buttons, as painted.
    QList<int> Releves() const
    {
        QList<int> r;
        for (int i = 0; i < 7; ++i)
            if (vue.Bouton(i)->Biseau() == Panneau3D::TypeBiseau::Releve)
                r << i;
        return r;
    }
};

} // namespace

TEST(VueBarreCommandes, TheButtonUnderTheMouseRisesUnlessGreyed)
{
    Barre b;
    b.Montre(EtatJeu::AucunePartie);
    EXPECT_EQ(b.Releves(), QList<int>{0});
    EXPECT_TRUE(b.vue.Survole(1));
    EXPECT_FALSE(b.vue.Survole(1));  // already raised: nothing to show again
    b.Montre(EtatJeu::AucunePartie);
    EXPECT_EQ(b.Releves(), QList<int>{1});
    EXPECT_TRUE(b.vue.Eteint());
    EXPECT_FALSE(b.vue.Eteint());
    b.Montre(EtatJeu::AucunePartie);
    EXPECT_TRUE(b.Releves().isEmpty());
    EXPECT_FALSE(b.vue.Survole(7));
    EXPECT_FALSE(b.vue.Survole(-1));

    // During a word the settings are greyed: the mouse over them raises nothing.
    b.Montre(EtatJeu::MotEnCours);
    ASSERT_TRUE(b.vue.Eteint());
    EXPECT_FALSE(b.vue.Survole(1));
    EXPECT_TRUE(b.vue.Survole(2));
    b.Montre(EtatJeu::MotEnCours);
    EXPECT_EQ(b.Releves(), QList<int>{2});

    // A button inset while its window is open is not raised.
    Partie p;
    p.Etat = EtatJeu::MotEnCours;
    b.vue.Montre(p, b.ecran, 2, 0, false);
    EXPECT_TRUE(b.Releves().isEmpty());
    EXPECT_EQ(b.vue.Bouton(2)->Biseau(), Panneau3D::TypeBiseau::Enfonce);
}

TEST(VueBarreCommandes, ANewWordOrAStoppedGameRaisesTheFirstButton)
{
    struct Cas { EtatJeu avant; EtatJeu apres; bool premier; } cas[] = {
        {EtatJeu::AucunePartie, EtatJeu::MotEnCours, true},   // a game starts
        {EtatJeu::EntreMots, EtatJeu::MotEnCours, true},      // the next word
        {EtatJeu::MotEnCours, EtatJeu::AucunePartie, true},   // stopped during a word
        {EtatJeu::EntreMots, EtatJeu::AucunePartie, true},    // stopped between words
        {EtatJeu::MotEnCours, EtatJeu::EntreMots, false},     // a word found
        {EtatJeu::MotEnCours, EtatJeu::PartieFinie, false},   // the game lost
        {EtatJeu::PartieFinie, EtatJeu::AucunePartie, false}, // the board made ready again
        {EtatJeu::MotEnCours, EtatJeu::MotEnCours, false},    // a repaint
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.avant) * 10 + int(c.apres));
        Barre b;
        b.Montre(c.avant);
        b.vue.Survole(5);
        b.Montre(c.avant);
        ASSERT_EQ(b.Releves(), QList<int>{5});
        b.Montre(c.apres);
        EXPECT_EQ(b.Releves(), QList<int>{c.premier ? 0 : 5});
    }
}
