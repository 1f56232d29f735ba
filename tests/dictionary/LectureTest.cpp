// The loading window: its tiled background.
#include "dictionary/Dictionnaire.h"
#include "dictionary/ui/Lecture.h"

#include "PavageAttendu.h"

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

} // namespace
