// SPDX-License-Identifier: GPL-3.0-or-later
// The score weight and the points of a found word.
#include "game/PointsScore.h"
#include "storage/PoidsScore.h"

#include "storage/Reglages.h"

#include <gtest/gtest.h>

namespace {
// Checks the score weight, kept in whole hundredths, from the settings through its text to the
// points of a found word. CalculePoids returns the number and leaves its text in the settings
// record, FormatePoids and LitPoids convert between the two, and PointsMotTrouve applies the
// weight. The two locales differ here in their decimal mark, comma against dot.
const QLocale k_francais(QLocale::French, QLocale::France);
const QLocale k_anglais(QLocale::English, QLocale::UnitedStates);
}

TEST(PoidsScore, WeightForSettings)
{
    struct Cas
    {
        int visibles, aleatoires, obligatoires, motExistant, temps, centiemes;
    };
    // The rows fit a base of 2, 1.6 or 1 for visibles 0, 1 or 2, plus 0.2 per unit of aleatoires
    // and obligatoires, doubled by motExistant, times 30 / temps. Fourth row: (1.6 + 0.2) x 30 /
    // 20 = 2.70.
    const Cas cas[] = {
        {1, 0, 0, 0, 30, 160},  // default settings
        {0, 0, 0, 1, 5, 2400},  // hardest
        {2, 0, 0, 0, 60, 50},   // easiest
        {1, 1, 0, 0, 20, 270},
        {1, 0, 1, 0, 30, 180},
        {2, 0, 0, 0, 48, 63},   // exactly 0.625: half away from zero
        {2, 1, 1, 0, 30, 140},
        {2, 2, 0, 0, 30, 140},
        {2, 0, 2, 0, 30, 140},
        {2, 1, 0, 1, 30, 240},
        {2, 0, 1, 0, 30, 120},
        {0, 0, 0, 0, 7, 857},   // 8.571...
        {1, 0, 0, 0, 16, 300},
        {1, 1, 0, 0, 16, 338},  // 3.375, a half that single precision could miss
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(CalculePoidsCentiemes(c.visibles, c.aleatoires, c.obligatoires, c.motExistant, c.temps),
                  c.centiemes)
            << c.visibles << c.aleatoires << c.obligatoires << c.motExistant << " " << c.temps;
    }
}

TEST(PoidsScore, FromSettingsRecordWithLocale)
{
    Reglages r;
    r.OptionVal = 2;
    r.Aleatoire = 0;
    r.Futur3 = 0;
    r.MotExistant = 0;
    r.IntervalTemps = 48;
    r.Nombre = 8; // the word length plays no part
    // 30 / 48 = 0.625 gives 63. The call also stores the text in r, so the later call with the
    // other locale overwrites it.
    EXPECT_EQ(CalculePoids(r, k_francais), 63);
    EXPECT_EQ(r.Poidscore, QStringLiteral("0,63"));
    EXPECT_EQ(TexteVisuPoids(r.Poidscore), QStringLiteral("X 0,63"));
    CalculePoids(r, k_anglais);
    EXPECT_EQ(r.Poidscore, QStringLiteral("0.63"));

    // Damaged settings never divide by zero.
    Reglages vide;
    EXPECT_GT(CalculePoidsCentiemes(vide), 0);
}

TEST(PoidsScore, FormatAndReadBack)
{
    EXPECT_EQ(FormatePoids(160, k_francais), QStringLiteral("1,60"));
    EXPECT_EQ(FormatePoids(160, k_anglais), QStringLiteral("1.60"));
    EXPECT_EQ(FormatePoids(2400, k_anglais), QStringLiteral("24.00")); // no digit grouping
    EXPECT_EQ(FormatePoids(5, k_francais), QStringLiteral("0,05"));

    for (int c : {50, 63, 160, 270, 2400})
        for (const QLocale& l : {k_francais, k_anglais, QLocale::c()})
            EXPECT_EQ(LitPoids(FormatePoids(c, l), l), c);
    // Either decimal mark is read under either locale, outer blanks are dropped, and one decimal
    // counts as tenths: 1,6 is 160.
    EXPECT_EQ(LitPoids("1.60", k_francais), 160);
    EXPECT_EQ(LitPoids(" 1,6 ", k_anglais), 160);
    EXPECT_EQ(LitPoids("24", k_anglais), 2400);
    // The last text would be 9,999,999,900 hundredths, more than a 32-bit int holds.
    for (const char* faux : {"", "1,", ",60", "1,600", "1.6.0", "a", "-1,60", "1 60", "99999999"})
        EXPECT_FALSE(LitPoids(QString::fromLatin1(faux), k_francais).has_value()) << faux;
}

TEST(PoidsScore, FoundWordPoints)
{
    EXPECT_EQ(PointsMotTrouve(0, 160), 160);
    EXPECT_EQ(PointsMotTrouve(5, 50), 25);
    EXPECT_EQ(PointsMotTrouve(0, 2400), 2400);
    EXPECT_EQ(PointsMotTrouve(1, 429), 386); // 90 x 4.29 = 386.1
    EXPECT_EQ(PointsMotTrouve(3, 63), 44);   // 70 x 0.63 = 44.1
    // The fraction is cut, not rounded: rounding would give 686.
    EXPECT_EQ(PointsMotTrouve(2, 857), 685); // 80 x 8.57 = 685.6
    // Beyond 5 the formula no longer applies: it would still give 40 x 1.6 = 64.
    EXPECT_EQ(PointsMotTrouve(6, 160), 0);
    EXPECT_EQ(PointsMotTrouve(-1, 160), 0);
}
