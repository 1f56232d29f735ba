// SPDX-License-Identifier: GPL-3.0-or-later
// The loading window: its tiled background and its progress bar, painted
// once the load is over.
#include "dictionary/Dictionnaire.h"
#include "dictionary/ui/Lecture.h"
#include "platform/Panneau3D.h"

#include "PavageAttendu.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(Lecture, LeFondEstLaTuilePaveeDepuisLeCoin)
{
    Dictionnaire d(5);
    Lecture lecture(QStringLiteral("absent"), 5, 0, d);
    const QImage tuile = TuileDistinctive();
    lecture.DefinitImages(QPixmap(), QPixmap::fromImage(tuile));
    // Inside the window's frame, which it draws over its background.
    const QRect interieur = lecture.rect().adjusted(2, 2, -3, -3);
    EXPECT_TRUE(PavageExact(PeintureSeule(lecture), tuile, QColor(0xC0, 0xC0, 0xC0), interieur));

    // No tile: the plain grey.
    lecture.DefinitImages(QPixmap(), QPixmap());
    EXPECT_TRUE(PavageExact(PeintureSeule(lecture), QImage(), QColor(0xC0, 0xC0, 0xC0), interieur));
}

// The raised frame is the window's outermost pixels: the dark edge on its
// last column and row, with no strip of background outside it.
TEST(Lecture, LeCadreBordeLaFenetre)
{
    Dictionnaire d(5);
    Lecture lecture(QStringLiteral("absent"), 5, 0, d);
    lecture.DefinitImages(QPixmap(), QPixmap());
    const QImage image = PeintureSeule(lecture);
    const int w = image.width();
    const int h = image.height();
    const QColor sombre(0x40, 0x40, 0x40);
    EXPECT_EQ(image.pixelColor(w - 1, h / 2), sombre);
    EXPECT_EQ(image.pixelColor(w / 2, h - 1), sombre);
    EXPECT_EQ(image.pixelColor(w - 2, h / 2), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(image.pixelColor(1, h / 2), QColor(Qt::white));
}

// Every tenth of the load sets the bar, but the bar is painted only before
// the load (empty, with the caption) and once after it (full): a paint per
// tenth would cost far more than the load itself.
TEST(Lecture, LaBarreEstPeinteUneFoisLaLectureFinie)
{
    class Peintures : public QObject
    {
    public:
        bool eventFilter(QObject* objet, QEvent* evenement) override
        {
            if (evenement->type() == QEvent::Paint)
                remplissages << static_cast<Panneau3D*>(objet)->PourcentRemplissage();
            return false;
        }
        QList<int> remplissages;
    };

    Dictionnaire d(5);
    Lecture lecture(QStringLiteral(ZIRVO_SOURCE_DIR "/data/zirvo2K.da5"), 5, 0, d);
    auto* barre = lecture.findChild<Panneau3D*>(QStringLiteral("Pourcent"));
    ASSERT_NE(barre, nullptr);
    Peintures peintures;
    barre->installEventFilter(&peintures);
    QSignalSpy fin(&lecture, &QDialog::finished);
    lecture.show();
    ASSERT_TRUE(fin.wait(5000));
    ASSERT_EQ(lecture.Resultat(), ResultatLecture::Ok);
    ASSERT_GT(d.NombreMots(), 10);

    ASSERT_FALSE(peintures.remplissages.isEmpty());
    EXPECT_EQ(peintures.remplissages.last(), 100);
    EXPECT_EQ(peintures.remplissages.count(100), 1);
    for (int pourcent : peintures.remplissages)
        EXPECT_TRUE(pourcent == 0 || pourcent == 100) << pourcent;
}

} // namespace
