// The text table: numbers, languages and the texts whose spacing matters.
#include "resources/Textes.h"

#include <gtest/gtest.h>

TEST(Textes, FrenchNumberPlusLanguageSelectsTheText)
{
    EXPECT_EQ(TexteLangue(200, 0), QStringLiteral("Nouveau jeu"));
    EXPECT_EQ(TexteLangue(200, 1), QStringLiteral("New game"));
    EXPECT_EQ(TexteLangue(200, QStringLiteral("1")), QStringLiteral("New game"));
    EXPECT_EQ(TexteLangue(118, QStringLiteral("0")), QStringLiteral("Veuillez réinstaller le jeu."));
    EXPECT_EQ(TexteLangue(214, 0), QStringLiteral("Notice"));
    EXPECT_EQ(TexteLangue(214, 1), QStringLiteral("Help"));
    EXPECT_EQ(TexteLangue(222, 1), QStringLiteral("Failure"));
    EXPECT_EQ(TexteLangue(620, 0), QStringLiteral("Arrêt jeu"));
}

TEST(Textes, SpacingIsKeptExactly)
{
    EXPECT_EQ(TexteLangue(122, 0), QStringLiteral("Fichier du dictionnaire incorrect ! "));
    EXPECT_EQ(TexteLangue(122, 1), QStringLiteral("Dictionary file incorrect !"));
    EXPECT_EQ(TexteLangue(140, 1), QStringLiteral("last game memorized!"));
    EXPECT_EQ(TexteLangue(310, 0), QStringLiteral("aléatoires      obligatoires"));
    EXPECT_EQ(TexteLangue(310, 1), QStringLiteral("  random          obligatory"));
}

TEST(Textes, HighScoreTitleFollowsWordLength)
{
    for (int longueur = 5; longueur <= 8; ++longueur) {
        const int numero = 396 + 2 * (longueur - 5);
        EXPECT_EQ(TexteLangue(numero, 0),
                  QStringLiteral("Les champions de Zirvo 2001 pour les mots de %1 lettres").arg(longueur));
        EXPECT_EQ(TexteLangue(numero, 1),
                  QStringLiteral("The champions of Zirvo 2001 for %1 character words").arg(longueur));
    }
}

TEST(Textes, EveryPairHasBothLanguagesAndGapsAreEmpty)
{
    int paires = 0;
    for (int n = 0; n < 700; n += 2) {
        const bool francais = !TexteLangue(n, 0).isEmpty();
        EXPECT_EQ(francais, !TexteLangue(n, 1).isEmpty()) << n;
        paires += francais;
    }
    EXPECT_EQ(paires, 108);
    EXPECT_TRUE(TexteLangue(132, 0).isEmpty());
    EXPECT_TRUE(TexteLangue(-5, 0).isEmpty());
    EXPECT_TRUE(TexteLangue(2147483647, 1).isEmpty());
    EXPECT_TRUE(TexteLangue(200, QStringLiteral("abc")) == TexteLangue(200, 0));
}

TEST(Textes, TitleAndFailureMessage)
{
    EXPECT_EQ(TitreFenetreJeu(0), QStringLiteral("Zirvo 2001 - ") + LibelleVersion(0) + QStringLiteral(" B -"));
    EXPECT_EQ(TitreFenetreJeu(1), QStringLiteral("Zirvo 2001 - ") + LibelleVersion(1) + QStringLiteral(" B -"));
    EXPECT_FALSE(LibelleVersion(0).isEmpty());
    EXPECT_EQ(MessageEchecFichier(114, 1), QStringLiteral("Cannot find SCORE file !\nPlease re-initialize the game."));
    EXPECT_EQ(MessageEchecFichier(124, 0), QStringLiteral("Erreur d'écriture !\nVeuillez réinstaller le jeu."));
}
