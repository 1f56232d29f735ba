// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Contraste.h"
#include "platform/Panneau3D.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Renders panels with grab() and reads pixels to check fills, bevels, captions, backgrounds and
// text contrast; other tests count paint events, spy on mouse signals and check the contrast
// functions directly. A pixel test sets properties and then grabs again, because an image already
// taken does not follow later changes. The Jauge fixture gives each gauge test a fresh panel, and
// the colours below are shared constants, Lumiere and Ombre being the two edge colours expected of
// a bevel.
const QColor Blanc(255, 255, 255);
const QColor Rouge(255, 0, 0);
const QColor Bleu(0, 0, 255);
const QColor Lumiere(255, 255, 255);
const QColor Ombre(128, 128, 128);

// Renders the whole widget again at each call, so the pixel reflects the current settings. Tests
// that read several points of one state keep a single QImage instead.
QColor Pixel(QWidget& w, int x, int y)
{
    return w.grab().toImage().pixelColor(x, y);
}

// A 100 × 20 gauge on white, as the thinking-time panel.
struct Jauge : ::testing::Test
{
    Panneau3D panneau;
    void SetUp() override
    {
        // With 100 columns and no bevel, one percent of fill is one column, so a share reads
        // directly as an x position.
        panneau.resize(100, 20);
        panneau.DefinitCouleurFond(Blanc);
        panneau.DefinitCouleurRemplissage(Rouge);
        panneau.DefinitRemplissageActif(true);
    }
};

}

TEST_F(Jauge, RemplitDeGaucheADroiteLaPartDemandee)
{
    // Half of 100 columns fills x = 0 to 49: column 49 is the last red one and column 50 the first
    // white one.
    panneau.DefinitPourcentRemplissage(50);
    const QImage image = panneau.grab().toImage();
    EXPECT_EQ(image.pixelColor(2, 10), Rouge);
    EXPECT_EQ(image.pixelColor(49, 10), Rouge);
    EXPECT_EQ(image.pixelColor(50, 10), Blanc);
    EXPECT_EQ(image.pixelColor(97, 10), Blanc);
}

TEST_F(Jauge, PartBorneeEtRemplissageEteint)
{
    // The share is clamped to 0..100 when set, so the getter returns the clamped value too: 150
    // becomes 100 and -5 becomes 0.
    panneau.DefinitPourcentRemplissage(150);
    EXPECT_EQ(panneau.PourcentRemplissage(), 100);
    EXPECT_EQ(Pixel(panneau, 99, 19), Rouge);

    panneau.DefinitPourcentRemplissage(-5);
    EXPECT_EQ(panneau.PourcentRemplissage(), 0);
    EXPECT_EQ(Pixel(panneau, 0, 0), Blanc);

    // Switched off, the fill shows nothing whatever its share.
    panneau.DefinitPourcentRemplissage(80);
    panneau.DefinitRemplissageActif(false);
    EXPECT_EQ(Pixel(panneau, 10, 10), Blanc);
    // The share of 80 survived the switch-off, so the fill returns without being set again.
    panneau.DefinitRemplissageActif(true);
    EXPECT_EQ(Pixel(panneau, 10, 10), Rouge);
}

TEST_F(Jauge, LeRemplissageResteDansLeBiseau)
{
    panneau.DefinitBiseau(Panneau3D::TypeBiseau::Enfonce);
    panneau.DefinitLargeurBiseau(2);
    panneau.DefinitPourcentRemplissage(100);
    // The bevel takes 2 pixels from each side: 100 - 4 = 96 wide and 20 - 4 = 16 high. The share
    // applies to this inner rectangle, so a full gauge covers x = 2 to 97 and leaves both edges
    // visible.
    EXPECT_EQ(panneau.Interieur(), QRect(2, 2, 96, 16));
    const QImage image = panneau.grab().toImage();
    EXPECT_EQ(image.pixelColor(1, 10), Ombre);   // inset: shade at the top left
    EXPECT_EQ(image.pixelColor(2, 10), Rouge);
    EXPECT_EQ(image.pixelColor(97, 10), Rouge);
    EXPECT_EQ(image.pixelColor(98, 10), Lumiere);
}

TEST(Panneau3D, CercleQuiSElargitDuCentre)
{
    Panneau3D cellule;
    cellule.resize(40, 40);
    cellule.DefinitCouleurFond(Blanc);
    cellule.DefinitTypeRemplissage(Panneau3D::TypeRemplissage::Cercle);
    cellule.DefinitCouleurRemplissage(Bleu);
    cellule.DefinitRemplissageActif(true);

    // The full radius is half the diagonal, about 28.3 for a 40 × 40 cell, so 50 % gives about
    // 14.1. Point (20, 8) is 12 pixels from the centre and filled; (20, 2) is 18 away and is not.
    cellule.DefinitPourcentRemplissage(50);
    QImage image = cellule.grab().toImage();
    EXPECT_EQ(image.pixelColor(20, 20), Bleu);
    EXPECT_EQ(image.pixelColor(20, 8), Bleu);    // radius about 14 px
    EXPECT_EQ(image.pixelColor(1, 1), Blanc);    // corners still empty
    EXPECT_EQ(image.pixelColor(20, 2), Blanc);

    cellule.DefinitPourcentRemplissage(100);
    image = cellule.grab().toImage();
    // A full radius measured on the half width would stop at 20 pixels and leave the corners
    // white; the fill has to reach them.
    EXPECT_EQ(image.pixelColor(0, 0), Bleu);
    EXPECT_EQ(image.pixelColor(39, 39), Bleu);
}

TEST(Panneau3D, BiseauReleveEnfonceOuAbsent)
{
    const QColor fond(0x40, 0x80, 0x40);
    const struct { Panneau3D::TypeBiseau biseau; QColor hautGauche; QColor basDroite; } cas[] = {
        {Panneau3D::TypeBiseau::Releve, Lumiere, Ombre},
        {Panneau3D::TypeBiseau::Enfonce, Ombre, Lumiere},
        {Panneau3D::TypeBiseau::Aucun, fond, fond},
    };
    for (const auto& c : cas) {
        Panneau3D bouton;
        bouton.resize(30, 30);
        bouton.DefinitCouleurFond(fond);
        bouton.DefinitLargeurBiseau(3);
        bouton.DefinitBiseau(c.biseau);
        const QImage image = bouton.grab().toImage();
        // A bevel of 3 covers columns 0 to 2 on the left and 27 to 29 on the right, so 3 and 26
        // are the first and last background columns. For Aucun the width is set as well, yet no
        // edge may appear.
        EXPECT_EQ(image.pixelColor(0, 15), c.hautGauche);
        EXPECT_EQ(image.pixelColor(2, 15), c.hautGauche);
        EXPECT_EQ(image.pixelColor(15, 0), c.hautGauche);
        EXPECT_EQ(image.pixelColor(29, 15), c.basDroite);
        EXPECT_EQ(image.pixelColor(15, 27), c.basDroite);
        EXPECT_EQ(image.pixelColor(3, 15), fond);
        EXPECT_EQ(image.pixelColor(26, 15), fond);
    }
}

TEST(Panneau3D, LegendeAligneeSelonLeReglage)
{
    Panneau3D titre;
    titre.resize(200, 30);
    titre.DefinitCouleurFond(Blanc);
    QFont grande = titre.Police();
    grande.setPointSize(14);
    titre.DefinitPolice(grande);
    titre.DefinitTexte(QStringLiteral("WW"));

    // Returns the leftmost and rightmost columns holding a pixel darker than grey 100. The start
    // values stay when there is no ink, so a right column of -1 means nothing dark was drawn.
    auto colonnesEncrees = [&] {
        const QImage image = titre.grab().toImage();
        int gauche = image.width(), droite = -1;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (qGray(image.pixel(x, y)) < 100) {
                    gauche = qMin(gauche, x);
                    droite = qMax(droite, x);
                }
        return std::make_pair(gauche, droite);
    };
    auto [g, d] = colonnesEncrees();  // centred by default
    // Must come before the centring check: with no ink the pair is (200, -1), whose middle is 99,
    // and that would pass as centred.
    ASSERT_GE(d, 0) << "no caption drawn";
    EXPECT_LT(std::abs((g + d) / 2 - 100), 4);

    titre.DefinitAlignement(Qt::AlignLeft | Qt::AlignVCenter);
    std::tie(g, d) = colonnesEncrees();
    EXPECT_LT(g, 10);
    EXPECT_LT(d, 100);

    // White on white leaves no dark pixel. With no gauge under the text, the requested colour is
    // used even where it cannot be read.
    titre.DefinitCouleurTexte(Blanc);
    std::tie(g, d) = colonnesEncrees();
    EXPECT_EQ(d, -1);
}

// The Alt letter of a caption is underlined under that letter only; the
// caption's own ampersands stay written.
TEST(Panneau3D, LaLettreDuRaccourciEstSoulignee)
{
    Panneau3D bouton;
    bouton.resize(200, 40);
    bouton.DefinitCouleurFond(Blanc);
    QFont grande = bouton.Police();
    grande.setPointSize(14);
    bouton.DefinitPolice(grande);
    bouton.DefinitTexte(QStringLiteral("WW"));

    // Inked columns of each row, as one rectangle per image.
    auto encre = [&](int dernierRang = 1000) {
        const QImage image = bouton.grab().toImage();
        // Uniting a null QRect with a one-pixel rectangle gives that pixel, so the first inked
        // point starts the zone.
        QRect zone;
        // The default of 1000 is beyond the image height, so every row is scanned. A smaller
        // dernierRang drops the rows under it, which keeps an underline out of a comparison.
        for (int y = 0; y < qMin(image.height(), dernierRang + 1); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 100)
                    zone |= QRect(x, y, 1, 1);
        return zone;
    };
    // Ink box of the caption before any underline. W has no tail, so dark pixels found below its
    // bottom row later can only be the underline.
    const QRect simple = encre();
    ASSERT_FALSE(simple.isEmpty());
    // The index counts characters from 0, so 1 is the second W; -1 further down means no
    // underline.
    bouton.DefinitSoulignement(1);
    EXPECT_EQ(bouton.Soulignement(), 1);
    const QImage soulignee = bouton.grab().toImage();
    // The rows under the letters are split at the caption's middle: aGauche counts ink under the
    // first W, sousLaLigne ink under the second.
    int sousLaLigne = 0, aGauche = 0;
    for (int y = simple.bottom() + 1; y < soulignee.height(); ++y)
        for (int x = 0; x < soulignee.width(); ++x)
            if (qGray(soulignee.pixel(x, y)) < 100)
                (x < simple.center().x() ? aGauche : sousLaLigne) += 1;
    EXPECT_GT(sousLaLigne, 3) << "the second W is underlined";
    EXPECT_EQ(aGauche, 0) << "the first W is not";

    bouton.DefinitSoulignement(-1);
    bouton.DefinitTexte(QStringLiteral("R&D"));
    const QRect lettres = encre();
    bouton.DefinitSoulignement(0);
    // Cutting at the last row of the letters leaves out the line under the R. The remaining box
    // must be identical, since an ampersand taken as a shortcut mark would make the caption
    // narrower.
    EXPECT_EQ(encre(lettres.bottom()), lettres) << "the ampersand is still written";
}

TEST(Panneau3D, FondTransparentLaisseVoirLeParent)
{
    QWidget parent;
    parent.resize(60, 40);
    parent.setAutoFillBackground(true);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, Bleu);
    parent.setPalette(palette);
    Panneau3D etiquette(&parent);
    etiquette.setGeometry(10, 10, 40, 20);
    etiquette.DefinitCouleurFond(Rouge);

    // The parent is grabbed rather than the label, because the result depends on both being
    // painted together. Point (12, 12) is 2 pixels inside the label.
    EXPECT_EQ(parent.grab().toImage().pixelColor(12, 12), Rouge);
    etiquette.DefinitFondTransparent(true);
    EXPECT_EQ(parent.grab().toImage().pixelColor(12, 12), Bleu);
}

TEST(Panneau3D, ImageDeFondEtireeOuALaTailleNaturelle)
{
    // A 2 × 2 picture of four colours.
    QImage petite(2, 2, QImage::Format_RGB32);
    petite.setPixelColor(0, 0, Rouge);
    petite.setPixelColor(1, 0, QColor(0, 255, 0));
    petite.setPixelColor(0, 1, Bleu);
    petite.setPixelColor(1, 1, Blanc);
    Panneau3D panneau;
    panneau.resize(40, 40);
    panneau.DefinitCouleurFond(QColor(0, 0, 0));
    panneau.DefinitImageFond(QPixmap::fromImage(petite));

    // Normal: natural size at the top left, the colour elsewhere.
    QImage image = panneau.grab().toImage();
    // At natural size the picture covers only x and y from 0 to 1, so (20, 20) shows the panel's
    // own colour.
    EXPECT_EQ(image.pixelColor(0, 0), Rouge);
    EXPECT_EQ(image.pixelColor(20, 20), QColor(0, 0, 0));

    // Style 2, the skin of every panel: stretched over the whole panel.
    panneau.DefinitStyleImage(Panneau3D::StyleImage::Etire);
    image = panneau.grab().toImage();
    // Stretched to 40 × 40, each source pixel becomes a 20 × 20 quarter. The points read are close
    // to the outer corners, clear of the middle where scaling may blend colours.
    EXPECT_EQ(image.pixelColor(2, 2), Rouge);
    EXPECT_EQ(image.pixelColor(37, 2), QColor(0, 255, 0));
    EXPECT_EQ(image.pixelColor(2, 37), Bleu);
    EXPECT_EQ(image.pixelColor(37, 37), Blanc);
    // Still stretched over the new size after a resize.
    panneau.resize(80, 20);
    image = panneau.grab().toImage();
    // Column 77 lies beyond the old width of 40, so a picture still scaled for the former size
    // would not reach it.
    EXPECT_EQ(image.pixelColor(77, 2), QColor(0, 255, 0));

    // A null pixmap removes the picture, and the background colour returns although the style is
    // still Etire.
    panneau.DefinitImageFond(QPixmap());
    EXPECT_EQ(Pixel(panneau, 2, 2), QColor(0, 0, 0));
}

namespace {
// Counts the paint events of the widget it is installed on. The filter returns false so that each
// event still reaches the widget; returning true would stop the painting itself.
class CompteurDessins : public QObject
{
public:
    int dessins = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++dessins;
        return false;
    }
};
}

TEST(Panneau3D, UneValeurInchangeeNeRedessinePas)
{
    Panneau3D panneau;
    panneau.resize(100, 20);
    panneau.DefinitTexte(QStringLiteral("12"));
    panneau.DefinitPourcentRemplissage(40);
    // A hidden widget gets no paint events from update requests, so the count would stay at 0
    // whatever the setters did.
    panneau.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panneau));
    CompteurDessins compteur;
    panneau.installEventFilter(&compteur);
    // Lets the paints left over from showing the panel happen before the counter is reset;
    // otherwise they would be blamed on the setters below.
    QApplication::processEvents();
    compteur.dessins = 0;

    // The countdown sets its values on every tick, changed or not.
    panneau.DefinitTexte(QStringLiteral("12"));
    panneau.DefinitPourcentRemplissage(40);
    panneau.DefinitBiseau(Panneau3D::TypeBiseau::Aucun);
    panneau.DefinitCouleurFond(panneau.CouleurFond());
    panneau.DefinitImageFond(QPixmap());
    // The share of a fill that is off is kept but not shown.
    panneau.DefinitPourcentRemplissage(60);
    // Update requests are only queued, so a needless repaint would go unseen without this pass
    // through the event loop.
    QApplication::processEvents();
    EXPECT_EQ(compteur.dessins, 0);

    panneau.DefinitTexte(QStringLiteral("11"));
    QApplication::processEvents();
    // Shows that the counter does see a real change. The bound is loose because one change may
    // bring more than one paint.
    EXPECT_GT(compteur.dessins, 0);
}

TEST(Panneau3D, SignauxDeLaSouris)
{
    Panneau3D bouton;
    bouton.resize(60, 40);
    QSignalSpy enfoncee(&bouton, &Panneau3D::SourisEnfoncee);
    QSignalSpy relachee(&bouton, &Panneau3D::SourisRelachee);
    QSignalSpy deplacee(&bouton, &Panneau3D::SourisDeplacee);
    QSignalSpy clic(&bouton, &Panneau3D::Clic);
    QSignalSpy double_(&bouton, &Panneau3D::DoubleClic);

    QTest::mouseClick(&bouton, Qt::LeftButton, {}, QPoint(10, 12));
    // Stops the test here if the signal is missing, since the next lines index its first emission:
    // argument 0 is the button, argument 1 the position.
    ASSERT_EQ(enfoncee.size(), 1);
    EXPECT_EQ(enfoncee[0][0].value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(enfoncee[0][1].toPoint(), QPoint(10, 12));
    EXPECT_EQ(relachee.size(), 1);
    EXPECT_EQ(clic.size(), 1);

    // Right button: pressed and released, but no click.
    QTest::mouseClick(&bouton, Qt::RightButton, {}, QPoint(10, 12));
    EXPECT_EQ(enfoncee.size(), 2);
    EXPECT_EQ(enfoncee[1][0].value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(clic.size(), 1);

    // Released away from the panel: no click.
    QTest::mousePress(&bouton, Qt::LeftButton, {}, QPoint(10, 12));
    // The panel is 60 wide, so x = 100 is outside it. The release is still sent to the panel,
    // which has to look at the position before emitting Clic.
    QTest::mouseRelease(&bouton, Qt::LeftButton, {}, QPoint(100, 12));
    EXPECT_EQ(clic.size(), 1);

    // A simulated double click also contains ordinary presses and releases, so only DoubleClic is
    // counted here.
    QTest::mouseDClick(&bouton, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(double_.size(), 1);

    // Moves are reported without a button held (the command bar's hover).
    QMouseEvent mouvement(QEvent::MouseMove, QPointF(30, 20), bouton.mapToGlobal(QPointF(30, 20)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers straight to the panel and returns once it is handled, so the real
    // pointer's position plays no part.
    QApplication::sendEvent(&bouton, &mouvement);
    ASSERT_EQ(deplacee.size(), 1);
    EXPECT_EQ(deplacee.last()[0].value<Qt::MouseButtons>(), Qt::NoButton);
    EXPECT_EQ(deplacee.last()[1].toPoint(), QPoint(30, 20));
}

// The countdown over its gauge: whatever the fill and the panel colours, the
// digits read at a contrast of 4.5 or more over the filled part and over the
// rest. What the eye sees is measured: the most contrasted pixel of the
// digits on each side of the fill's edge.
TEST(Panneau3D, LegendeLisibleSurLaJaugeEtAcote)
{
    // Three cases ask for a colour that fails on at least one side: black on blue reaches only
    // 2.44, black on dark grey about 1.6, white on the light fill about 1.3. In the yellow case
    // black reads on both sides.
    struct Cas { const char* nom; QColor fond; QColor remplissage; QColor texte; } cas[] = {
        {"blue fill on light grey", QColor(0xC0, 0xC0, 0xC0), QColor(0, 0, 255), Qt::black},
        {"yellow fill on light grey", QColor(0xC0, 0xC0, 0xC0), QColor(255, 255, 0), Qt::black},
        {"blue fill on dark grey", QColor(0x30, 0x30, 0x30), QColor(0, 0, 255), Qt::black},
        {"white text asked, light fill", QColor(0, 0, 0x80), QColor(0xE0, 0xE0, 0xE0), Qt::white},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Panneau3D jauge;
        jauge.resize(200, 40);
        jauge.DefinitCouleurFond(c.fond);
        jauge.DefinitRemplissageActif(true);
        jauge.DefinitCouleurRemplissage(c.remplissage);
        jauge.DefinitPourcentRemplissage(50);
        Panneau3D chiffres(&jauge);
        chiffres.setGeometry(0, 3, 200, 34);
        chiffres.DefinitFondTransparent(true);
        QFont police = chiffres.Police();
        police.setPointSize(20);
        chiffres.DefinitPolice(police);
        chiffres.DefinitCouleurTexte(c.texte);
        chiffres.DefinitTexte(QStringLiteral("88"));  // straddles the edge at x = 100
        // Tells the caption which fill lies beneath it. One colour for the whole text would not do
        // in the first case: black is too weak on the blue, and white reaches only about 1.8 on
        // the light grey.
        chiffres.DefinitJaugeSousTexte(&jauge);

        const QImage image = jauge.grab().toImage();
        // This rectangle uses the gauge's coordinates, as the grabbed image does, so contains()
        // can sort the pixels directly. Were it empty, every pixel would count as outside the
        // fill.
        const QRect remplie = jauge.ZoneRemplie();
        ASSERT_FALSE(remplie.isEmpty());
        // 1 is the lowest possible contrast, so a side where no digit was drawn fails the checks
        // below.
        double meilleurDedans = 1, meilleurDehors = 1;
        for (int y = 5; y < 35; ++y) {
            for (int x = 40; x < 160; ++x) {
                const bool dedans = remplie.contains(x, y);
                // Each pixel is compared with the plain colour of its own side. Bare background
                // gives 1 and softened glyph edges give middling values, so the maximum comes from
                // the solid strokes.
                const double contraste = ContrasteCouleurs(image.pixelColor(x, y), dedans ? c.remplissage : c.fond);
                (dedans ? meilleurDedans : meilleurDehors) = std::max(dedans ? meilleurDedans : meilleurDehors, contraste);
            }
        }
        EXPECT_GE(meilleurDedans, 4.5);
        EXPECT_GE(meilleurDehors, 4.5);
    }
}

TEST(Panneau3D, CouleurLisibleGardeLaCouleurVoulueQuandElleSeLit)
{
    EXPECT_EQ(CouleurTexteLisible(QColor(0xC0, 0xC0, 0xC0), Qt::black), QColor(Qt::black));
    // The background comes first, then the wanted colour. Black on blue is under 4.5 and gives way
    // to white, which reaches about 8.6.
    EXPECT_EQ(CouleurTexteLisible(QColor(0, 0, 255), Qt::black), QColor(Qt::white));
    // Blue on yellow has a contrast of about 8, so it is kept although it is neither black nor
    // white.
    EXPECT_EQ(CouleurTexteLisible(QColor(255, 255, 0), QColor(0, 0, 255)), QColor(0, 0, 255));
    // The ratio is (lighter + 0.05) / (darker + 0.05) on relative luminances: blue has 0.0722, so
    // 0.1222 / 0.05 = 2.44, and white on black gives 1.05 / 0.05 = 21.
    EXPECT_NEAR(ContrasteCouleurs(Qt::black, QColor(0, 0, 255)), 2.44, 0.01);
    EXPECT_NEAR(ContrasteCouleurs(Qt::black, Qt::white), 21.0, 0.01);
}
