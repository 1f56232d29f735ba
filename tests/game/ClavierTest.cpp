// The two keyboard layouts: the key each letter lights and the letter each
// key types.
#include "game/Clavier.h"

#include <gtest/gtest.h>

TEST(Clavier, LetterKeysOfBothLayouts)
{
    // Key of A..Z, as the keyboard is drawn.
    const int azerty[26] = {1, 25, 23, 13, 3, 14, 15, 16, 8, 17, 18, 19, 20, 26, 9, 10, 11, 4, 12, 5, 7, 24, 21, 22, 6, 2};
    const int qwerty[26] = {11, 25, 23, 13, 3, 14, 15, 16, 8, 17, 18, 19, 27, 26, 9, 10, 1, 4, 12, 5, 7, 24, 2, 22, 6, 21};
    for (int l = 0; l < 26; ++l) {
        EXPECT_EQ(Clavier::TableTouches('A' + l, 1), azerty[l]) << char('A' + l);
        EXPECT_EQ(Clavier::TableTouches('A' + l, 2), qwerty[l]) << char('A' + l);
    }
}

TEST(Clavier, TablesAreExactInversesOnTheLetters)
{
    for (int d = 1; d <= 2; ++d) {
        int touchesSansLettre = 0;
        for (int k = 1; k <= 27; ++k) {
            const int c = Clavier::TableCaracteres(k, d);
            if (c == 0) {
                ++touchesSansLettre;
                EXPECT_EQ(k, d == 1 ? 27 : 20) << "layout " << d;
                continue;
            }
            EXPECT_EQ(Clavier::TableTouches(c, d), k) << "layout " << d << " key " << k;
        }
        EXPECT_EQ(touchesSansLettre, 1);
        for (int c = 'A'; c <= 'Z'; ++c)
            EXPECT_EQ(Clavier::TableCaracteres(Clavier::TableTouches(c, d), d), c) << "layout " << d;
    }
}

TEST(Clavier, BackspaceEnterAndOtherCodes)
{
    for (int d = 1; d <= 2; ++d) {
        EXPECT_EQ(Clavier::TableTouches(8, d), 28);
        EXPECT_EQ(Clavier::TableTouches(13, d), 29);
        for (int c : {0, 32, int('0'), int('9'), int('a'), int('z'), 127, 201, 233, 256, -1, 257, 100000})
            EXPECT_EQ(Clavier::TableTouches(c, d), 0) << c;
        for (int k : {0, 28, 29, 30, 31, -1})
            EXPECT_EQ(Clavier::TableCaracteres(k, d), 0) << k;
    }
    EXPECT_EQ(Clavier::TableTouches('A', 0), 0);
    EXPECT_EQ(Clavier::TableTouches('A', 3), 0);
}

TEST(Clavier, CaptionsAndLayoutOfTheSetting)
{
    auto rangee = [](int debut, int fin, int d) {
        QString s;
        for (int k = debut; k <= fin; ++k)
            s += Clavier::Legende(k, d);
        return s;
    };
    EXPECT_EQ(rangee(1, 10, 1) + rangee(11, 20, 1) + rangee(21, 27, 1), "AZERTYUIOPQSDFGHJKLMWXCVBNM");
    EXPECT_EQ(rangee(1, 10, 2) + rangee(11, 20, 2) + rangee(21, 27, 2), "QWERTYUIOPASDFGHJKLMZXCVBNM");
    EXPECT_EQ(Clavier::Disposition("0"), 1);
    EXPECT_EQ(Clavier::Disposition("1"), 2);
}
