// SPDX-License-Identifier: GPL-3.0-or-later
// The data of the length in play: choosing a length and language names its
// files and reads its high scores; a missing or damaged table is refused and
// the one in memory kept.
#include "dictionary/DonneesLongueur.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void Ecrit(const QString& chemin, const QByteArray& contenu)
{
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenu);
}

QByteArray Table(qint64 premier)
{
    QByteArray t;
    for (int i = 0; i < 10; ++i)
        t += "\"ZIR\",\"" + QByteArray::number(premier - i) + "\",\"1\",\"0\",\"01/01/2027\"\r\n";
    return t;
}

TEST(DonneesLongueur, ChoosingALengthNamesItsFilesAndReadsItsScores)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    Ecrit(dossier.filePath("zirvo2K.SC7"), Table(700));
    Ecrit(dossier.filePath("zirvo2K.SC5"), "\"A\",\"1\",\"1\",\"0\",\"\"\r\n");  // one line: damaged

    DonneesLongueur donnees;
    ASSERT_TRUE(donnees.Choisit(dossier.path(), 7, 1));
    EXPECT_EQ(donnees.CheminDictionnaire(), dossier.filePath("zirvo2K.dk7"));
    EXPECT_EQ(donnees.CheminScores(), dossier.filePath("zirvo2K.SC7"));
    EXPECT_EQ(donnees.scores().ValeurScore(0), 700);

    struct Cas { int longueur; const char* scores; } refus[] = {{5, "zirvo2K.SC5"}, {8, "zirvo2K.SC8"}};
    for (const Cas& c : refus) {
        SCOPED_TRACE(c.longueur);
        EXPECT_FALSE(donnees.Choisit(dossier.path(), c.longueur, 0));
        EXPECT_EQ(donnees.CheminScores(), dossier.filePath(c.scores));
        EXPECT_EQ(donnees.scores().ValeurScore(0), 700);  // the table in play stays
    }
}

} // namespace
