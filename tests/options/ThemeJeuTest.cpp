// SPDX-License-Identifier: GPL-3.0-or-later
// The theme: picture holders, the game background, the panel skin, the
// desktop mask, and the shipped textures.
#include "options/ui/CacheBureau.h"
#include "options/ui/ThemeJeu.h"
#include "options/ScansJpeg.h"

#include "platform/Panneau3D.h"
#include "platform/Twips.h"
#include "storage/Configuration.h"

#include "PavageAttendu.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QPainter>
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

// The background painted over an area that is not a whole number of tiles.
QImage FondPeint(const FondFenetreJeu& fond)
{
    QImage image(10, 7, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter peintre(&image);
    PeintFondJeu(peintre, fond, image.size());
    return image;
}

TEST(ThemeJeu, FondDuJeuCouleurOuTexture)
{
    QTemporaryDir dossier;
    ThemeJeu theme;
    Reglages reglages = ReglagesParDefaut(dossier.path());
    reglages.MaxiJoueur = 0x00FF00;
    reglages.TypColJeu = 0;
    FondFenetreJeu fond = CalculeFondJeu(reglages, theme);
    EXPECT_FALSE(fond.texture);
    EXPECT_EQ(fond.couleur, QColor(0, 255, 0));
    EXPECT_TRUE(PavageExact(FondPeint(fond), QImage(), QColor(0, 255, 0), QRect(0, 0, 10, 7)));

    // Texture on but its holder empty: the holder's dark grey.
    reglages.TypColJeu = 1;
    fond = CalculeFondJeu(reglages, theme);
    EXPECT_TRUE(fond.texture);
    EXPECT_TRUE(PavageExact(FondPeint(fond), QImage(), QColor(0x40, 0x40, 0x40), QRect(0, 0, 10, 7)));

    // A tile: repeated from the corner, the dark grey under its transparent
    // pixels, cut at the edges.
    const QImage tuile = TuileDistinctive();
    ASSERT_TRUE(tuile.save(dossier.filePath(QStringLiteral("t.png"))));
    ASSERT_TRUE(theme.ChargeFichier(TextureConfiguration::FondJeu, dossier.filePath(QStringLiteral("t.png"))));
    fond = CalculeFondJeu(reglages, theme);
    EXPECT_TRUE(PavageExact(FondPeint(fond), tuile, QColor(0x40, 0x40, 0x40), QRect(0, 0, 10, 7)));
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
    AppliqueTheme(reglages, theme, panneaux, [&] { ++clavier; });
    EXPECT_FALSE(a.ImageFond().isNull());
    EXPECT_EQ(b.StyleImageFond(), Panneau3D::StyleImage::Etire);
    EXPECT_EQ(clavier, 1);

    reglages.TypColTxt = 0;
    AppliqueTheme(reglages, theme, panneaux, [&] { ++clavier; });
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

namespace {

// A BMP file stating `largeur` × `hauteur` pixels of 24 bits, as long as they
// need but sparse: it costs no disk, only a reader that trusts it costs memory.
QString GrandeBmp(const QTemporaryDir& dossier, const QString& nom, qint32 largeur, qint32 hauteur)
{
    const qint64 ligne = (qint64(largeur) * 3 + 3) / 4 * 4;
    const qint64 taille = 54 + ligne * hauteur;
    QByteArray entete(54, '\0');
    auto mot32 = [&](int position, qint64 valeur) {
        for (int i = 0; i < 4; ++i)
            entete[position + i] = char((valeur >> (8 * i)) & 0xFF);
    };
    entete[0] = 'B';
    entete[1] = 'M';
    mot32(2, taille > 0xFFFFFFFFLL ? 0 : taille);
    mot32(10, 54);
    mot32(14, 40);
    mot32(18, largeur);
    mot32(22, hauteur);
    entete[26] = 1;  // planes
    entete[28] = 24; // bits per pixel
    const QString chemin = dossier.filePath(nom);
    QFile f(chemin);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(entete);
    EXPECT_TRUE(f.resize(taille));
    return chemin;
}

// A small progressive JPEG of noise (about ten scans), as an encoder writes it.
QByteArray JpegProgressif()
{
    QImage image(64, 64, QImage::Format_RGB32);
    QRandomGenerator hasard(7);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, hasard.generate());
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    QImageWriter ecrivain(&tampon, "jpeg");
    ecrivain.setProgressiveScanWrite(true);
    EXPECT_TRUE(ecrivain.write(image));
    return tampon.data();
}

// The same picture with its last scan repeated until it has `scans` scans in
// all, as a hostile skin does it (40,000 times over 2048 x 2048 pixels held
// the start for more than two minutes); each repeat decodes, only slowly.
QString JpegRepete(const QTemporaryDir& dossier, const QString& nom, int scans)
{
    const QByteArray jpeg = JpegProgressif();
    const qsizetype dernier = jpeg.lastIndexOf("\xFF\xDA");
    EXPECT_TRUE(dernier > 0 && jpeg.endsWith("\xFF\xD9"));
    const QByteArray scan = jpeg.mid(dernier, jpeg.size() - 2 - dernier);
    QByteArray repete = jpeg.chopped(2);
    for (int n = CompteScansJpeg(jpeg); n < scans; ++n)
        repete += scan;
    repete += "\xFF\xD9";
    EXPECT_EQ(CompteScansJpeg(repete), scans);
    const QString chemin = dossier.filePath(nom);
    QFile f(chemin);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(repete) == repete.size());
    return chemin;
}

} // namespace

TEST(ThemeJeu, ScansOfAJpegAreCountedOverTheirCodedData)
{
    const QByteArray jpeg = JpegProgressif();
    const int scans = CompteScansJpeg(jpeg);
    EXPECT_GT(scans, 1);
    EXPECT_LE(scans, 20);
    EXPECT_EQ(CompteScansJpeg(QByteArray("GIF89a")), -1);
    // Cut short in a scan: what it holds. Nothing after the end of the
    // picture counts, as the decoder reads nothing there.
    EXPECT_EQ(CompteScansJpeg(jpeg.left(jpeg.lastIndexOf("\xFF\xDA") + 40)), scans);
    EXPECT_EQ(CompteScansJpeg(jpeg + jpeg.mid(2)), scans);
    // Coded data holding a stuffed FF 00 and a restart marker, then a scan
    // header: one scan only, then the second.
    const QByteArray sos("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 10);
    const QByteArray deux = QByteArray("\xFF\xD8", 2) + sos + QByteArray("\x12\xFF\x00\xDA\xFF\xD3\x34", 7) + sos
        + QByteArray("\x56\xFF\xD9", 3);
    EXPECT_EQ(CompteScansJpeg(deux), 2);
}

TEST(ThemeJeu, AHugePictureIsNotDecodedAndCostsNoSetting)
{
    QTemporaryDir dossier;
    struct Cas
    {
        const char* nom;
        QString chemin;
    };
    QFile zeros(dossier.filePath("texture-zeros.gif"));
    ASSERT_TRUE(zeros.open(QIODevice::WriteOnly));
    ASSERT_TRUE(zeros.resize(qint64(2) << 30)); // 2 GB, sparse
    zeros.close();
    const Cas cas[] = {
        {"4000 x 4000", GrandeBmp(dossier, "texture-4000.bmp", 4000, 4000)},
        {"20000 x 20000", GrandeBmp(dossier, "skin-20000.bmp", 20000, 20000)},
        {"2 GB of zeros", zeros.fileName()},
        {"a progressive JPEG of 101 scans", JpegRepete(dossier, "skin-scans.jpg", k_scansJpegMaxi + 1)},
        {"a progressive JPEG of 3000 scans", JpegRepete(dossier, "skin-3000.jpg", 3000)},
    };
    for (const Cas& c : cas)
        EXPECT_TRUE(ThemeJeu::LitImage(c.chemin).isNull()) << c.nom;
    // A picture the size of a screen still loads, and a progressive JPEG of
    // its usual scans, or of as many as the bound allows.
    EXPECT_FALSE(ThemeJeu::LitImage(GrandeBmp(dossier, "texture-ok.bmp", 1920, 1080)).isNull());
    const QString progressif = dossier.filePath("skin-progressif.jpg");
    {
        QFile f(progressif);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(JpegProgressif());
    }
    EXPECT_FALSE(ThemeJeu::LitImage(progressif).isNull());
    EXPECT_FALSE(ThemeJeu::LitImage(JpegRepete(dossier, "skin-100.jpg", k_scansJpegMaxi)).isNull());

    // Named by the settings: the settings are kept, each such surface shows
    // its plain colour, the others their pictures.
    for (const Cas& c : cas) {
        Reglages r = ReglagesParDefaut(dossier.path());
        r.Langage = 1;
        r.Futur1 = Image(dossier, QStringLiteral("texture11.png"), {8, 8}, Qt::red);
        r.Futur4 = c.chemin;
        ASSERT_TRUE(EcritConfiguration(dossier.path(), r));
        ThemeJeu theme;
        ASSERT_TRUE(theme.ChargeFichier(TextureConfiguration::Peau, Image(dossier, "avant.png", {2, 2}, Qt::blue)));
        const ResultatConfiguration lu = LitConfiguration(dossier.path(), theme.Chargeur());
        EXPECT_EQ(lu.origine, OrigineConfiguration::Fichier) << c.nom;
        EXPECT_EQ(lu.reglages.Langage, 1) << c.nom;
        EXPECT_EQ(lu.reglages.Futur4, c.chemin) << c.nom;
        EXPECT_TRUE(theme.Image(TextureConfiguration::Peau).isNull()) << c.nom;
        EXPECT_EQ(theme.Image(TextureConfiguration::FondJeu).size(), QSize(8, 8)) << c.nom;
    }
}
