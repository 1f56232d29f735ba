// SPDX-License-Identifier: GPL-3.0-or-later
// What the texture chooser offers and the path it hands back.
#include "options/ChoixTexture.h"
#include "options/FichierAide.h"

#include <gtest/gtest.h>

// The directory and the name must be joined by exactly one separator, whether or not the directory
// already ends with one.
TEST(ChoixTexture, CheminJointAuRepertoire)
{
    EXPECT_EQ(CheminTextureChoisie(QStringLiteral("/"), QStringLiteral("texture11.gif")),
              QStringLiteral("/texture11.gif"));
    EXPECT_EQ(CheminTextureChoisie(QStringLiteral("C:/"), QStringLiteral("skin01.jpg")),
              QStringLiteral("C:/skin01.jpg"));
    // A final backslash counts as a separator too, so no slash is added after it.
    EXPECT_EQ(CheminTextureChoisie(QStringLiteral("C:\\"), QStringLiteral("skin01.jpg")),
              QStringLiteral("C:\\skin01.jpg"));
    // Without a final separator, a slash is inserted.
    EXPECT_EQ(CheminTextureChoisie(QStringLiteral("/home/jeu"), QStringLiteral("texture13.gif")),
              QStringLiteral("/home/jeu/texture13.gif"));
}

// Each surface accepts its own family of names, and the whole name must match: a prefix as in
// "monskin01.jpg" or a suffix as in "skin01.jpg.txt" is refused. Case is ignored, as
// "Texture14.BMP" shows.
TEST(ChoixTexture, MotifsParSurface)
{
    struct Cas
    {
        const char* nom;
        CibleTexture cible;
        bool attendu;
    };
    const Cas cas[] = {
        {"texture11.gif", CibleTexture::FondJeu, true},
        {"Texture14.BMP", CibleTexture::FondBureau, true},
        {"texture99.jpg", CibleTexture::FondJeu, false},
        {"skin01.jpg", CibleTexture::FondJeu, false},
        {"skin01.jpg", CibleTexture::Titres, true},
        {"skin02.gif", CibleTexture::Titres, true},
        {"texture11.gif", CibleTexture::Titres, false},
        {"monskin01.jpg", CibleTexture::Titres, false},
        {"skin01.jpg.txt", CibleTexture::Titres, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(CorrespondMotifTexture(QString::fromLatin1(c.nom), c.cible), c.attendu) << c.nom;
    // Titles accept JPEG pictures and backgrounds do not, which is why "texture99.jpg" is refused
    // above.
    EXPECT_EQ(ExtensionsTexture(CibleTexture::Titres), QStringLiteral("*.gif;*.jpg;*.bmp"));
    EXPECT_EQ(ExtensionsTexture(CibleTexture::FondBureau), QStringLiteral("*.gif;*.bmp"));
}

// Language 0 gives the file ending in "f"; the other values tried, even the out-of-range 5, give
// the one ending in "u". A final slash on the folder is not doubled.
TEST(FichierAide, FichierParLangue)
{
    EXPECT_EQ(CheminFichierAide(QStringLiteral("/jeu"), 0), QStringLiteral("/jeu/zirvo2Kf"));
    EXPECT_EQ(CheminFichierAide(QStringLiteral("/jeu/"), 1), QStringLiteral("/jeu/zirvo2Ku"));
    EXPECT_EQ(CheminFichierAide(QStringLiteral("/jeu"), 5), QStringLiteral("/jeu/zirvo2Ku"));
    EXPECT_EQ(AncreSujetAide(k_sommaireAide), QStringLiteral("sommaire"));
    EXPECT_EQ(AncreSujetAide(k_sujetReglages), QStringLiteral("sujet2"));
}
