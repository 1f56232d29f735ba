// SPDX-License-Identifier: GPL-3.0-or-later
// The two keyboard layouts: the key each letter lights and the letter each
// key types.
#include "game/Clavier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

// The keyboard as it is drawn: each row of keys, from its first key, reads
// these letters; the one key a layout leaves out types nothing.
namespace {

// One expected layout, written out independently of the tables under test. The rows hold 26
// letters for 27 keys, so one key is left blank.
struct ClavierDessine
{
    int numero;
    const char* rangees[3]; // keys 1..10, 11..20, 21..27
    // Layout 1 has six letters in its last row, keys 21 to 26, which leaves 27. Layout 2 has nine
    // in its middle row, keys 11 to 19, which leaves 20.
    int toucheSansLettre;
};
const ClavierDessine k_dispositions[] = {
    {1, {"AZERTYUIOP", "QSDFGHJKLM", "WXCVBN"}, 27},
    {2, {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"}, 20},
};

} // namespace

// Walks the drawn rows and checks both directions for each letter. In layout 1, S is at index 1 of
// the second row, so its key is 11 + 1 = 12.
TEST(Clavier, LetterKeysFollowTheRowsOfEachLayout)
{
    const int premiereTouche[3] = {1, 11, 21};
    for (const ClavierDessine& d : k_dispositions) {
        for (int r = 0; r < 3; ++r) {
            const QByteArray rangee(d.rangees[r]);
            for (int i = 0; i < rangee.size(); ++i) {
                const int touche = premiereTouche[r] + i;
                EXPECT_EQ(Clavier::TableCaracteres(touche, d.numero), rangee[i])
                    << "layout " << d.numero << " key " << touche;
                EXPECT_EQ(Clavier::TableTouches(rangee[i], d.numero), touche)
                    << "layout " << d.numero << " letter " << rangee[i];
            }
        }
        EXPECT_EQ(Clavier::TableCaracteres(d.toucheSansLettre, d.numero), 0) << "layout " << d.numero;
    }
}

// Starts from the letters instead of the drawing: 26 letters must land on 26 different keys, none
// of them the blank one.
TEST(Clavier, EachLetterHasExactlyOneKeyPerLayout)
{
    for (const ClavierDessine& d : k_dispositions) {
        std::set<int> touches;
        for (int c = 'A'; c <= 'Z'; ++c) {
            const int touche = Clavier::TableTouches(c, d.numero);
            EXPECT_GE(touche, 1) << char(c);
            EXPECT_LE(touche, 27) << char(c);
            EXPECT_NE(touche, d.toucheSansLettre) << char(c);
            // `insert` gives false in `second` when the key is already in the set, which means two
            // letters share it.
            EXPECT_TRUE(touches.insert(touche).second) << char(c) << " shares key " << touche;
        }
        // Gathers what the 27 keys type, skipping 0, then sorts it. A missing letter or one typed
        // twice makes the text differ from the alphabet.
        QString lettres;
        for (int k = 1; k <= 27; ++k)
            if (const int c = Clavier::TableCaracteres(k, d.numero))
                lettres += QChar(c);
        std::sort(lettres.begin(), lettres.end());
        EXPECT_EQ(lettres, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")) << "layout " << d.numero;
    }
}

// Checks the round trip from key to letter to key and back from letter to key to letter, without
// the drawn rows. The blank key is the one exception and must occur exactly once.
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
    // Codes 8 and 13 map to keys 28 and 29, but those keys give no character back, so the inverse
    // holds for letters only. Lowercase, accented, negative and large codes give 0, as does a
    // layout other than 1 or 2.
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

// Captions differ from the tables on the blank key: it reads M, so M appears twice among the 27
// captions, on keys 20 and 27 in both layouts.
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
    // The setting counts from 0 while layouts count from 1.
    EXPECT_EQ(Clavier::Disposition(0), 1);
    EXPECT_EQ(Clavier::Disposition(1), 2);
}
