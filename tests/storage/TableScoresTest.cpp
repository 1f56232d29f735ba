// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score table: file format, rank and insertion, erase.
#include "storage/TableScores.h"

#include "storage/EcritureAtomique.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks the ten-line score table in memory and on disk: where a score ranks, what an insertion
// moves or drops, and which files are read or refused. The plain tests build tables with TableDe;
// those of the fixture write raw bytes into a temporary folder, then read them back through
// LitScores. Scores are held as text, so ranking depends on how that text is turned into a number.
// The locale is fixed here so that the expected dates do not follow the machine's settings.
const QLocale k_francais(QLocale::French, QLocale::France);

// A table whose scores are, from the best, the given values.
TableScores TableDe(std::initializer_list<qint64> scores)
{
    // Starting from an erased table leaves the lines beyond the list at score 0. The list must
    // hold at most ten values, best first: the index is not checked and nothing is sorted.
    TableScores t = ScoresEffaces();
    int i = 0;
    for (qint64 s : scores)
        t.entrees[static_cast<size_t>(i++)].score = QString::number(s);
    return t;
}

class TableScoresFichier : public ::testing::Test
{
protected:
    QString Ecrit(const QByteArray& contenu)
    {
        const QString chemin = dir.filePath("zirvo2K.SC6");
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
        // The QFile closes as it goes out of scope here, so the bytes are on disk before the
        // caller opens the path.
        return chemin;
    }
    static QByteArray Lignes(int n, const QByteArray& ligne = "\"ABC\",\"100\",\"2\",\"0\",\"01/02/2026\"")
    {
        QByteArray r;
        for (int i = 0; i < n; ++i)
            r += ligne + "\r\n";
        return r;
    }
    // The simulated failure outlives a test, and a failed ASSERT leaves the test early; resetting
    // it here keeps the next tests' writes working.
    void TearDown() override { SimuleEchecEcriture(-1); }
    QTemporaryDir dir;
};

} // namespace

TEST(TableScores, RankOfAScore)
{
    const TableScores t = TableDe({900, 800, 800, 500, 400, 300, 200, 100, 50, 10});
    EXPECT_EQ(RangScore(t, 901), 0);
    EXPECT_EQ(RangScore(t, 900), 1); // equal to the first: below it
    EXPECT_EQ(RangScore(t, 800), 3); // below both equal entries
    EXPECT_EQ(RangScore(t, 11), 9);
    // A rank of 10 is one past the last line, index 9: the score has no place.
    EXPECT_EQ(RangScore(t, 10), 10);
    EXPECT_FALSE(EntreDansScores(t, 10, 5)); // equal to the tenth stays out
    EXPECT_TRUE(EntreDansScores(t, 11, 5));
    EXPECT_FALSE(EntreDansScores(t, 5000, 0)); // no word played at all
}

TEST(TableScores, InsertShiftsDownAndLosesTheLast)
{
    TableScores t = TableDe({900, 800, 700, 600, 500, 400, 300, 200, 100, 10});
    t.entrees[8].nom = "NEUF";
    const QDate date(2026, 12, 14);
    // Rank 2 puts the new 800 below the old one at index 1. The words column comes from the 7
    // passed in, less the three misses that end a game: 7 - 3 = 4.
    EXPECT_EQ(InsereScore(t, "ZOE", 800, 7, 2, date, k_francais), 2);
    EXPECT_EQ(t.entrees[2], (EntreeScore{"ZOE", "800", "4", "2", "14/12/2026"}));
    EXPECT_EQ(t.ValeurScore(1), 800);
    EXPECT_EQ(t.ValeurScore(3), 700);
    EXPECT_EQ(t.entrees[9].nom, QStringLiteral("NEUF")); // old entry 8, old 9 lost
    EXPECT_EQ(t.ValeurScore(9), 100);

    // Just above the tenth: last line. Three misses, no word found: 0 words.
    EXPECT_EQ(InsereScore(t, "ABC", 101, 3, 0, date, k_francais), 9);
    EXPECT_EQ(t.entrees[9].mots, QStringLiteral("0"));
    // Not entering leaves the table alone.
    const TableScores avant = t;
    // The 101 inserted just before now holds the last line, and an equal score does not displace
    // it.
    EXPECT_EQ(InsereScore(t, "XYZ", 101, 3, 0, date, k_francais), -1);
    EXPECT_EQ(t.entrees, avant.entrees);
}

TEST(TableScores, AfterEraseAnyScoreAboveZeroIsFirst)
{
    TableScores t = TableDe({900});
    EffaceScores(t);
    EXPECT_EQ(t.entrees[0], (EntreeScore{"ZIRVO 2001", "0", "0", "0", ""}));
    // The erased lines all hold 0, so a score of 1 beats each of them.
    EXPECT_EQ(InsereScore(t, "ABC", 1, 3, 0, QDate(2026, 1, 2), k_francais), 0);
    EXPECT_EQ(t.entrees[0].date, QStringLiteral("02/01/2026"));
}

TEST(TableScores, DateUsesTheLocaleSeparator)
{
    const QDate d(2026, 3, 4);
    EXPECT_EQ(FormateDateScore(d, k_francais), QStringLiteral("04/03/2026"));
    // Day before month even for the United States: the locale supplies the separator, not the
    // order.
    EXPECT_EQ(FormateDateScore(d, QLocale(QLocale::English, QLocale::UnitedStates)), QStringLiteral("04/03/2026"));
    EXPECT_EQ(FormateDateScore(d, QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("04.03.2026"));
}

TEST_F(TableScoresFichier, FileFormatBothWays)
{
    TableScores t = ScoresEffaces();
    t.entrees[0] = EntreeScore{"ZOE", "1234", "12", "1", "14/12/2026"};
    QByteArray attendu = "\"ZOE\",\"1234\",\"12\",\"1\",\"14/12/2026\"\r\n";
    for (int i = 1; i < 10; ++i)
        attendu += "\"ZIRVO 2001\",\"0\",\"0\",\"0\",\"\"\r\n";
    EXPECT_EQ(FormateScores(t), attendu);

    const QString chemin = dir.filePath("zirvo2K.SC5");
    ASSERT_TRUE(EcritScores(chemin, t));
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), attendu);
    const auto relue = LitScores(chemin);
    ASSERT_TRUE(relue.has_value());
    EXPECT_EQ(relue->entrees, t.entrees);
}

TEST_F(TableScoresFichier, ReadsBareFieldsLfAndNoFinalLineEnd)
{
    QByteArray contenu = Lignes(9, "ABC,100,2,0,01/02/2026").replace("\r\n", "\n");
    contenu += "\"ZOE\",5,\"1\",0,\"\"";
    const auto t = LitScores(Ecrit(contenu));
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->entrees[0], (EntreeScore{"ABC", "100", "2", "0", "01/02/2026"}));
    EXPECT_EQ(t->entrees[9], (EntreeScore{"ZOE", "5", "1", "0", ""}));
}

TEST_F(TableScoresFichier, DamagedFilesAreRefused)
{
    EXPECT_FALSE(LitScores(dir.filePath("absent")).has_value());
    // Nine sound lines come first in the middle cases, so that the tenth alone can cause the
    // refusal.
    const QByteArray cas[] = {
        QByteArray(),
        Lignes(9),
        Lignes(9) + "\r\n",                                       // tenth line empty
        Lignes(9) + "\"ABC\",\"100\",\"2\",\"0\"\r\n",            // four fields
        Lignes(9) + "\"ABC\",\"100\",\"2\",\"0\",\"1\",\"x\"\r\n", // six fields
        Lignes(9) + "\"ABC,100,2,0,1\r\n",                        // unterminated quote
        QByteArray(2 * 1024 * 1024, 'x'),
    };
    for (const QByteArray& contenu : cas)
        EXPECT_FALSE(LitScores(Ecrit(contenu)).has_value()) << contenu.left(80).constData();
    // More lines than ten: the rest is ignored.
    EXPECT_TRUE(LitScores(Ecrit(Lignes(10) + "junk,\"\r\n")).has_value());
}

TEST_F(TableScoresFichier, ScoresReadAsTheirLeadingNumber)
{
    // Twenty-three digits overflow qint64 and stop at its maximum instead of wrapping; below,
    // leading blanks are skipped and text without digits counts as 0. The file is still accepted.
    QByteArray contenu = "A,99999999999999999999999,0,0,\r\n";
    contenu += "B,  42abc,0,0,\r\nC,abc,0,0,\r\n";
    contenu += Lignes(7);
    const auto t = LitScores(Ecrit(contenu));
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->ValeurScore(0), std::numeric_limits<qint64>::max());
    EXPECT_EQ(t->ValeurScore(1), 42);
    EXPECT_EQ(t->ValeurScore(2), 0);
    EXPECT_EQ(RangScore(*t, 1000000), 1);
}

TEST_F(TableScoresFichier, FailedWriteKeepsTheOldFile)
{
    const QByteArray ancien = Lignes(10);
    const QString chemin = Ecrit(ancien);
    // Armed only once the old file is in place, so that the failure hits the replacement.
    SimuleEchecEcriture(5);
    QString erreur;
    EXPECT_FALSE(EcritScores(chemin, ScoresEffaces(), &erreur));
    EXPECT_FALSE(erreur.isEmpty());
    SimuleEchecEcriture(-1);
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), ancien);
}
