// SPDX-License-Identifier: GPL-3.0-or-later
// When the desktop mask is shown, hidden and repainted.
#include "options/EtatMasque.h"

#include <gtest/gtest.h>

namespace {
using Action = EtatMasque::Action;

// Feeds window changes and settings to the object that rules the desktop mask, and checks the
// action it answers. Redimensionnement takes whether the window is minimised and answers Montrer,
// Cacher or Rien. Around the settings window the order is MemoriseAvantReglages,
// DecideRafraichissement with the new settings, then FinReglages; the tests keep to it. Masque
// builds settings from the four values that the decision depends on, so a table row shows just
// what differs.
Reglages Masque(int maskBur, int typColBur = 1, int fond = 16711680, const char* texture = "/jeu/texture13.gif")
{
    Reglages r;
    r.MaskBur = maskBur;
    r.TypColBur = typColBur;
    r.Fondclavier = fond;
    r.Futur2 = QString::fromLatin1(texture);
    return r;
}
}

TEST(EtatMasque, MontreAuDemarrageCacheAvecLaFenetreMinimisee)
{
    EtatMasque etat;
    const Reglages r = Masque(1);
    EXPECT_EQ(etat.Redimensionnement(false, r), Action::Montrer);
    // The mask is already shown: a second restored event must not show it again.
    EXPECT_EQ(etat.Redimensionnement(false, r), Action::Rien);
    EXPECT_EQ(etat.Redimensionnement(true, r), Action::Cacher);
    EXPECT_TRUE(etat.MasqueSuspendu());
    EXPECT_EQ(etat.Redimensionnement(false, r), Action::Montrer);
    EXPECT_FALSE(etat.MasqueSuspendu());
}

TEST(EtatMasque, SansMasqueRienNestMontre)
{
    EtatMasque etat;
    const Reglages r = Masque(0);
    EXPECT_EQ(etat.Redimensionnement(false, r), Action::Rien);
    // Cacher is answered even with no mask on, but nothing is marked as suspended, so the restored
    // window brings nothing back.
    EXPECT_EQ(etat.Redimensionnement(true, r), Action::Cacher);
    EXPECT_EQ(etat.Redimensionnement(false, r), Action::Rien);
    EXPECT_FALSE(etat.MasqueSuspendu());
}

TEST(EtatMasque, UnDemarrageMinimiseNeMontrePasLeMasque)
{
    EtatMasque etat;
    const Reglages r = Masque(1);
    EXPECT_EQ(etat.Redimensionnement(true, r), Action::Cacher);
    // The mask was never shown before, yet the first restored event shows it.
    EXPECT_EQ(etat.Redimensionnement(false, r), Action::Montrer);
}

TEST(EtatMasque, DecisionDeRafraichissementAuOk)
{
    struct Cas
    {
        const char* nom;
        Reglages avant;
        Reglages apres;
        bool attendu;
    };
    // A switch on or off always counts. Any other change counts only with the mask on, and a
    // colour only when the mask is painted in colour: 16711680 to 255 gives true for type 0 and
    // false for type 1.
    const Cas cas[] = {
        {"rien de change", Masque(1), Masque(1), false},
        {"masque eteint", Masque(1), Masque(0), true},
        {"masque allume", Masque(0), Masque(1), true},
        {"type change, masque allume", Masque(1, 1), Masque(1, 0), true},
        {"type change, masque eteint", Masque(0, 1), Masque(0, 0), false},
        {"texture changee", Masque(1), Masque(1, 1, 16711680, "/jeu/texture12.gif"), true},
        {"texture changee, masque eteint", Masque(0), Masque(0, 1, 16711680, "/jeu/texture12.gif"), false},
        {"couleur changee, masque en couleur", Masque(1, 0), Masque(1, 0, 255), true},
        {"couleur changee, masque en texture", Masque(1, 1), Masque(1, 1, 255), false},
        {"couleur changee, masque eteint", Masque(0, 0), Masque(0, 0, 255), false},
    };
    for (const Cas& c : cas) {
        EtatMasque etat;
        // A fresh object per row, taken first through the restored window as at start-up.
        etat.Redimensionnement(false, c.avant);
        etat.MemoriseAvantReglages(c.avant);
        EXPECT_EQ(etat.DecideRafraichissement(c.apres), c.attendu) << c.nom;
        EXPECT_EQ(etat.MasqueModifie(), c.attendu) << c.nom;
    }
}

TEST(EtatMasque, CouleurDuBureauChangeeLeMasqueRevientRepeint)
{
    // The whole settings command: OK minimises the game window, the command
    // restores it, and the mask comes back with the game.
    EtatMasque etat;
    Reglages r = Masque(1, 0);
    ASSERT_EQ(etat.Redimensionnement(false, r), Action::Montrer);
    etat.MemoriseAvantReglages(r);
    r.Fondclavier = 255;
    ASSERT_TRUE(etat.DecideRafraichissement(r));
    EXPECT_EQ(etat.Redimensionnement(true, r), Action::Cacher);
    // Answers true once after a change; the second call below gives false, the change having been
    // dealt with.
    ASSERT_TRUE(etat.FinReglages());
    EXPECT_EQ(etat.Redimensionnement(false, r), Action::Montrer);
    EXPECT_FALSE(etat.FinReglages());
    // The next settings window without a change leaves the mask alone.
    etat.MemoriseAvantReglages(r);
    // Both sides now hold colour 255, so there is no difference left.
    EXPECT_FALSE(etat.DecideRafraichissement(r));
}

TEST(EtatMasque, MasqueEteintPuisRallume)
{
    EtatMasque etat;
    Reglages r = Masque(1);
    ASSERT_EQ(etat.Redimensionnement(false, r), Action::Montrer);
    etat.MemoriseAvantReglages(r);
    r.MaskBur = 0;
    ASSERT_TRUE(etat.DecideRafraichissement(r));
    EXPECT_EQ(etat.Redimensionnement(true, r), Action::Cacher);
    ASSERT_TRUE(etat.FinReglages());
    // The mask was switched off while the window was minimised, so the restored window finds
    // nothing to show.
    EXPECT_EQ(etat.Redimensionnement(false, r), Action::Rien);

    // The same object goes through a second settings round, which shows that the first left
    // nothing behind.
    etat.MemoriseAvantReglages(r);
    r.MaskBur = 1;
    ASSERT_TRUE(etat.DecideRafraichissement(r));
    EXPECT_EQ(etat.Redimensionnement(true, r), Action::Cacher);
    ASSERT_TRUE(etat.FinReglages());
    EXPECT_EQ(etat.Redimensionnement(false, r), Action::Montrer);
}
