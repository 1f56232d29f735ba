// The theme: picture holders, the game background, the panel skin, the
// desktop mask, and the shipped textures.
#include "options/ui/CacheBureau.h"
#include "options/ui/ThemeJeu.h"

#include "platform/Panneau3D.h"
#include "platform/Twips.h"
#include "storage/Configuration.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Image(const QTemporaryDir& dossier, const QString& nom, QSize taille, QColor couleur)
{
    QImage image(taille, QImage::Format_RGB32);
    image.fill(couleur);
    const QString chemin = dossier.filePath(nom);
    EXPECT_TRUE(image.save(chemin));
    return chemin;
}

QColor Pixel(const QPixmap& image, int x, int y)
{
    return image.toImage().pixelColor(x, y);
}

TEST(ThemeJeu, ChargementDesImages)
{
    QTemporaryDir dossier;
    ThemeJeu theme;
    const QString rouge = Image(dossier, QStringLiteral("texture1.png"), {10, 10}, Qt::red);
    EXPECT_TRUE(theme.ChargeFichier(TextureConfiguration::FondJeu, rouge));
    EXPECT_EQ(theme.Image(TextureConfiguration::FondJeu).size(), QSize(10, 10));

    // Damaged: refused, the previous picture stays.
    const QString abime = dossier.filePath(QStringLiteral("texture2.gif"));
    QFile fichier(abime);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(QByteArray("GIF89a") + QByteArray(40, '\xff'));
    fichier.close();
    EXPECT_FALSE(theme.ChargeFichier(TextureConfiguration::FondJeu, abime));
    EXPECT_FALSE(theme.Image(TextureConfiguration::FondJeu).isNull());

    // Missing: the holder is emptied, which is not a failure.
    EXPECT_TRUE(theme.ChargeFichier(TextureConfiguration::FondJeu, dossier.filePath(QStringLiteral("absent.gif"))));
    EXPECT_TRUE(theme.Image(TextureConfiguration::FondJeu).isNull());
    EXPECT_TRUE(theme.ChargeFichier(TextureConfiguration::Peau, QString()));

    // A picture named as another format is read by its content.
    const QString deguisee = Image(dossier, QStringLiteral("skin09.png"), {4, 4}, Qt::blue);
    ASSERT_TRUE(QFile::rename(deguisee, dossier.filePath(QStringLiteral("skin09.jpg"))));
    EXPECT_TRUE(theme.ChargeFichier(TextureConfiguration::Peau, dossier.filePath(QStringLiteral("skin09.jpg"))));
    EXPECT_FALSE(theme.Image(TextureConfiguration::Peau).isNull());
}

TEST(ThemeJeu, FondDuJeuCouleurOuTexture)
{
    QTemporaryDir dossier;
    ThemeJeu theme;
    Reglages reglages = ReglagesParDefaut(dossier.path());
    reglages.MaxiJoueur = 0x00FF00;
    reglages.TypColJeu = 0;
    FondFenetreJeu fond = CalculeFondJeu(reglages, theme, {100, 80});
    EXPECT_TRUE(fond.image.isNull());
    EXPECT_EQ(fond.couleur, QColor(0, 255, 0));

    // Texture on but its holder empty: the holder's dark grey.
    reglages.TypColJeu = 1;
    fond = CalculeFondJeu(reglages, theme, {100, 80});
    ASSERT_FALSE(fond.image.isNull());
    EXPECT_EQ(Pixel(fond.image, 0, 0), QColor(0x40, 0x40, 0x40));

    // A 2 x 2 tile, half red half blue: whole tiles covering the window with a
    // spare row and column, even for an exact multiple.
    QImage tuile(2, 2, QImage::Format_RGB32);
    tuile.fill(Qt::red);
    tuile.setPixelColor(1, 0, Qt::blue);
    tuile.setPixelColor(1, 1, Qt::blue);
    ASSERT_TRUE(tuile.save(dossier.filePath(QStringLiteral("t.png"))));
    ASSERT_TRUE(theme.ChargeFichier(TextureConfiguration::FondJeu, dossier.filePath(QStringLiteral("t.png"))));
    fond = CalculeFondJeu(reglages, theme, {10, 6});
    EXPECT_EQ(fond.image.size(), QSize(12, 8));
    EXPECT_EQ(Pixel(fond.image, 10, 7), QColor(Qt::red));
    EXPECT_EQ(Pixel(fond.image, 11, 7), QColor(Qt::blue));
}

TEST(ThemeJeu, PeauDesPanneaux)
{
    QTemporaryDir dossier;
    ThemeJeu theme;
    ASSERT_TRUE(theme.ChargeFichier(TextureConfiguration::Peau,
                                    Image(dossier, QStringLiteral("skin.png"), {6, 6}, Qt::yellow)));
    Reglages reglages = ReglagesParDefaut(dossier.path());
    Panneau3D a;
    Panneau3D b;
    int clavier = 0;
    const QList<Panneau3D*> panneaux{&a, nullptr, &b};

    reglages.TypColTxt = 1;
    AppliqueTheme(reglages, theme, {50, 50}, 1.0, panneaux, [&] { ++clavier; });
    EXPECT_FALSE(a.ImageFond().isNull());
    EXPECT_EQ(b.StyleImageFond(), Panneau3D::StyleImage::Etire);
    EXPECT_EQ(clavier, 1);

    reglages.TypColTxt = 0;
    AppliqueTheme(reglages, theme, {50, 50}, 1.0, panneaux, [&] { ++clavier; });
    EXPECT_TRUE(a.ImageFond().isNull());
    EXPECT_TRUE(b.ImageFond().isNull());
    EXPECT_EQ(clavier, 2);
}

TEST(CacheBureau, CouleurOuTextureDuBureau)
{
    QTemporaryDir dossier;
    ThemeJeu theme;
    Reglages reglages = ReglagesParDefaut(dossier.path());
    CacheBureau masque(&reglages, &theme, nullptr);
    masque.resize(40, 30);

    reglages.TypColBur = 0;
    reglages.Fondclavier = 0x0000FF;
    masque.Active();
    EXPECT_EQ(Pixel(masque.ImageAffichee(), 5, 5), QColor(255, 0, 0));

    // Any fill type other than "1" is the colour.
    reglages.TypColBur = 2;
    masque.Active();
    EXPECT_EQ(Pixel(masque.ImageAffichee(), 5, 5), QColor(255, 0, 0));

    // Texture with an empty holder: black; with a picture: the picture tiled.
    reglages.TypColBur = 1;
    masque.Active();
    EXPECT_EQ(Pixel(masque.ImageAffichee(), 5, 5), QColor(Qt::black));
    ASSERT_TRUE(theme.ChargeFichier(TextureConfiguration::FondBureau,
                                    Image(dossier, QStringLiteral("b.png"), {3, 3}, Qt::green)));
    masque.Active();
    EXPECT_EQ(Pixel(masque.ImageAffichee(), 38, 28), QColor(Qt::green));
    EXPECT_TRUE(masque.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(masque.windowFlags().testFlag(Qt::Tool));  // no taskbar entry
}

TEST(ThemeJeu, TexturesLivrees)
{
    // Every shipped texture and skin decodes, and the defaults of the settings exist.
    const QDir donnees(QStringLiteral(ZIRVO_SOURCE_DIR "/data"));
    const QStringList noms = donnees.entryList({QStringLiteral("texture*"), QStringLiteral("skin*")}, QDir::Files);
    EXPECT_GE(noms.size(), 6);
    for (const char* defaut : {"texture11.gif", "texture13.gif", "skin01.jpg"})
        EXPECT_TRUE(noms.contains(QLatin1String(defaut))) << defaut;
    for (const QString& nom : noms) {
        ThemeJeu theme;
        EXPECT_TRUE(theme.ChargeFichier(TextureConfiguration::FondJeu, donnees.filePath(nom))) << qPrintable(nom);
        const QPixmap image = theme.Image(TextureConfiguration::FondJeu);
        EXPECT_GE(image.width(), 32) << qPrintable(nom);
        EXPECT_LE(image.width(), 512) << qPrintable(nom);
    }
}

}  // namespace
