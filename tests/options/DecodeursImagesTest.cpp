// SPDX-License-Identifier: GPL-3.0-or-later
// The theme's pictures are told by their content, whatever their names, and
// only the decoders of the formats actually read are loaded (the game's own
// pictures need none): asking every installed Qt decoder (TIFF, WebP, MNG...)
// to look at a file cost the start-up time and memory. A program of its own,
// so that nothing run before has loaded a decoder (writing a picture with Qt
// loads them all: the files here are copied or written byte by byte).
#include "options/ui/ThemeJeu.h"
#include "platform/ImageJeu.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Donnee(const char* nom)
{
    return QStringLiteral(ZIRVO_SOURCE_DIR "/data/") + QLatin1String(nom);
}

TEST(DecodeursImages, TheGamesFormatsByContentAndOnlyTheirDecoders)
{
    QTemporaryDir dossier;
    // A shipped file under a name that says another format.
    const auto copie = [&](const char* source, const char* nom) {
        const QString chemin = dossier.filePath(QLatin1String(nom));
        EXPECT_TRUE(QFile::copy(Donnee(source), chemin)) << source;
        return chemin;
    };
    const auto ecrit = [&](const char* nom, const QByteArray& octets) {
        const QString chemin = dossier.filePath(QLatin1String(nom));
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
        return chemin;
    };
    struct Cas
    {
        QString chemin;
        bool lue;
    };
    const Cas cas[] = {
        {Donnee("texture11.gif"), true},
        {copie("texture14.bmp", "texture-bmp.gif"), true},
        {copie("skin01.jpg", "skin-jpeg.bmp"), true},
        {copie("linux/icons/16.png", "skin-png.jpg"), true},
        // Pictures Qt reads, in formats the game does not.
        {ecrit("texture-xpm.bmp", "/* XPM */\nstatic char *x[] = {\"1 1 1 1\", \"a c #FF0000\", \"a\"};\n"), false},
        {ecrit("texture-ppm.gif", "P3\n1 1\n255\n255 0 0\n"), false},
        // A signature with nothing behind it.
        {ecrit("texture-vide.gif", "GIF89a"), false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(!ThemeJeu::LitImage(c.chemin).isNull(), c.lue) << qPrintable(c.chemin);
    // The game's own pictures, built into the program.
    for (const QString& nom : NomsImagesJeu())
        EXPECT_FALSE(ImageJeu(nom).isNull()) << qPrintable(nom);

    QFile cartes(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(cartes.open(QIODevice::ReadOnly));
    const QByteArray chargees = cartes.readAll();
    for (const char* inutile : {"libqtiff", "libqwebp", "libqmng", "libqicns", "libqtga", "libqwbmp", "libqico"})
        EXPECT_FALSE(chargees.contains(inutile)) << inutile << " was loaded";
}

} // namespace
