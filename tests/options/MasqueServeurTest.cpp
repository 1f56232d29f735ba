// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop mask painted by the X server itself: the screen shows exactly
// what the mask would paint (a colour, a tile repeated from the top-left
// corner over the empty-holder colour, that colour alone), and the game holds
// no picture of the screen's size. Needs an X server: run by
// masque-serveur.test.sh, which starts a private one.
#include "options/ui/CacheBureau.h"
#include "options/ui/ThemeJeu.h"

#include "platform/Twips.h"
#include "storage/Configuration.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

#define EXIGE_X11()                                                                                                   \
    do {                                                                                                               \
        if (QGuiApplication::platformName() != QLatin1String("xcb"))                                                  \
            GTEST_SKIP() << "run by tests/options/masque-serveur.test.sh only (needs an X server)";                    \
    } while (false)

// A tile of 5 x 3 with a different colour in each pixel and one transparent
// pixel, where the colour under the tiles must show.
QString TuileDistincte(const QTemporaryDir& dossier)
{
    QImage tuile(5, 3, QImage::Format_ARGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            tuile.setPixelColor(x, y, QColor(40 * x + 10, 70 * y + 20, 200 - 30 * x));
    tuile.setPixelColor(2, 1, Qt::transparent);
    const QString chemin = dossier.filePath(QStringLiteral("tuile.png"));
    EXPECT_TRUE(tuile.save(chemin));
    return chemin;
}

// Pixels of the screen where they differ from what the mask would paint, in
// three corners of the screen (the mask covers it whole).
int PixelsDifferents(const CacheBureau& masque)
{
    const QImage ecran = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage attendu = masque.ImageAffichee().toImage().convertToFormat(QImage::Format_RGB32);
    if (ecran.size() != attendu.size())
        return -1;
    int differents = 0;
    const QList<QRect> zones{QRect(0, 0, 64, 48), QRect(ecran.width() - 70, 0, 70, 33),
                             QRect(ecran.width() - 61, ecran.height() - 47, 61, 47)};
    for (const QRect& zone : zones)
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            for (int x = zone.left(); x <= zone.right(); ++x)
                differents += ecran.pixel(x, y) != attendu.pixel(x, y);
    return differents;
}

bool EcranMontreLeMasque(const CacheBureau& masque)
{
    return QTest::qWaitFor([&] { return PixelsDifferents(masque) == 0; }, 5000);
}

TEST(MasqueServeur, LeServeurPeintCeQueLeMasquePeindrait)
{
    EXIGE_X11();
    QTemporaryDir dossier;
    ThemeJeu theme;
    Reglages reglages = ReglagesParDefaut(dossier.path());
    CacheBureau masque(&reglages, &theme, nullptr);

    struct Cas
    {
        const char* nom;
        int typColBur;
        int fondClavier;
        bool tuile;
    };
    const Cas cas[] = {
        {"a colour", 0, 0x2080F0, false},
        {"the texture, an empty holder", 1, 0, false},
        {"the texture, a tile with a transparent pixel", 1, 0, true},
        {"back to a colour over the tile", 2, 0x40C010, false},
    };
    bool montre = false;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        reglages.TypColBur = c.typColBur;
        reglages.Fondclavier = c.fondClavier;
        if (c.tuile)
            ASSERT_TRUE(theme.ChargeFichier(TextureConfiguration::FondBureau, TuileDistincte(dossier)));
        if (!montre) {
            masque.Montre();
            montre = true;
        } else {
            masque.Active();
        }
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&masque));
        EXPECT_TRUE(masque.PeintParServeur());
        EXPECT_TRUE(EcranMontreLeMasque(masque)) << PixelsDifferents(masque) << " pixels differ";
    }

    // Hidden and shown again, it keeps its background.
    masque.Cache();
    masque.Montre();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&masque));
    EXPECT_TRUE(EcranMontreLeMasque(masque));

    // The window never painted itself: its backing store was never given a size.
    ASSERT_NE(masque.backingStore(), nullptr);
    EXPECT_FALSE(masque.backingStore()->size().isValid()) << masque.backingStore()->size().width();
}

} // namespace
