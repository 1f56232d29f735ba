// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ImageJeu.h"

#include <QDir>
#include <QSet>
#include <gtest/gtest.h>

// Checks the built-in pictures: each listed name loads through ImageJeu with an @2x copy of double
// size, chosen pictures have fixed sizes, and the embedded files match both the source folder and
// the name list. The tests share no state, but two of them open :/pictures paths directly, so each
// makes an ImageJeu call first.
TEST(ImageJeu, ToutesLesImagesSontLa)
{
    for (const QString& nom : NomsImagesJeu()) {
        const QPixmap image = ImageJeu(nom);
        ASSERT_FALSE(image.isNull()) << qPrintable(nom);
        // The high-density copy is exactly twice the size.
        const QPixmap double_(QStringLiteral(":/pictures/%1@2x.png").arg(nom));
        ASSERT_FALSE(double_.isNull()) << qPrintable(nom);
        EXPECT_EQ(double_.size(), image.size() * 2) << qPrintable(nom);
    }
    EXPECT_TRUE(ImageJeu(QStringLiteral("absente")).isNull());
}

TEST(ImageJeu, TaillesAttendues)
{
    const struct { const char* nom; QSize taille; } cas[] = {
        {"ico0", {32, 32}}, {"ico9", {32, 32}}, {"bouton6", {32, 32}}, {"reg3", {32, 32}},
        {"boule-jaune", {32, 32}}, {"boule-verte", {32, 32}}, {"boule-noire", {32, 32}},
        {"drapeau-damier", {180, 182}}, {"drapeau-fr", {131, 74}}, {"drapeau-en", {133, 74}},
    };
    // deviceIndependentSize divides the pixels by the device pixel ratio, so the expected sizes
    // hold even for a picture loaded at high density.
    for (const auto& c : cas)
        EXPECT_EQ(ImageJeu(QString::fromLatin1(c.nom)).deviceIndependentSize().toSize(), c.taille) << c.nom;
    // The picture for other countries fits the light-yellow box (131 × 74).
    const QSize globe = ImageJeu(QStringLiteral("autres-pays")).size();
    EXPECT_LE(globe.width(), 131);
    EXPECT_LE(globe.height(), 74);
}

TEST(ImageJeu, LaListeDesRessourcesSuitLeDossier)
{
    // Every picture drawn is built in, and nothing else.
    ImageJeu(QStringLiteral("ico0"));  // loads the resources
    const QDir dossier(QStringLiteral(ZIRVO_SOURCE_DIR "/src/resources/pictures"));
    const QStringList fichiers = dossier.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    const QStringList ressources = QDir(QStringLiteral(":/pictures")).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(fichiers, ressources);
    QStringList attendus;
    for (const QString& nom : NomsImagesJeu())
        attendus << nom + QStringLiteral(".png") << nom + QStringLiteral("@2x.png");
    // Both entryList results come sorted by name, while NomsImagesJeu may use another order;
    // unsorted, equal sets could still compare unequal.
    attendus.sort();
    EXPECT_EQ(ressources, attendus);
}
