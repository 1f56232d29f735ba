// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game: file format, resume once, damaged files stay.
#include "storage/PartieSauvee.h"

#include "storage/PoidsScore.h"
#include "storage/Configuration.h"

#include "storage/EcritureAtomique.h"
#include "storage/Reglages.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>

namespace {

PartieSauvee Exemple()
{
    PartieSauvee p;
    for (int i : {0, 6, 12, 18, 3})
        p.Boules[static_cast<size_t>(i)] = 1;
    p.OptionVal = 2;
    p.Aleatoire = 1;
    p.IntervalTemps = 48;
    p.MotExistant = 1;
    p.Poidscore = "1,40";
    p.Score = 1234;
    p.NbErreurs = 2;
    p.NbMotsJoues = 7;
    p.NbBonus = 1;
    return p;
}

bool Egales(const PartieSauvee& a, const PartieSauvee& b)
{
    return a.Boules == b.Boules && a.OptionVal == b.OptionVal && a.Aleatoire == b.Aleatoire
           && a.IntervalTemps == b.IntervalTemps && a.MotExistant == b.MotExistant && a.Poidscore == b.Poidscore
           && a.Score == b.Score && a.NbErreurs == b.NbErreurs && a.NbMotsJoues == b.NbMotsJoues
           && a.NbBonus == b.NbBonus;
}

class PartieSauveeFichier : public ::testing::Test
{
protected:
    QString chemin() const { return dir.filePath("zirvo2K.SA6"); }
    void Ecrit(const QByteArray& contenu)
    {
        QFile f(chemin());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }
    // The lines of the example file, so a test can damage one.
    static QList<QByteArray> Lignes() { return FormatePartieSauvee(Exemple()).split('\n'); }
    static QByteArray Joint(const QList<QByteArray>& l) { return l.join('\n'); }
    void TearDown() override { SimuleEchecEcriture(-1); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(PartieSauveeFichier, FileLayout)
{
    const QByteArray contenu = FormatePartieSauvee(Exemple());
    QByteArray attendu;
    for (int i = 0; i < 25; ++i)
        attendu += ((i % 6 == 0 && i < 24) || i == 3) ? "1\r\n" : "0\r\n";
    for (int i = 0; i < 25; ++i)
        attendu += "0\r\n";
    attendu += "\"2\",\"1\",\"48\",\"1\",\"1,40\",\"1234\",2,7,1\r\n";
    EXPECT_EQ(contenu, attendu);
}

TEST_F(PartieSauveeFichier, ResumedOnceThenGone)
{
    ASSERT_TRUE(SauvePartie(chemin(), Exemple()));
    EXPECT_TRUE(PartieSauveeBloquee(chemin())); // whole: stuck if it could not be deleted
    const auto lue = ReprendPartie(chemin());
    ASSERT_TRUE(lue.has_value());
    EXPECT_TRUE(Egales(*lue, Exemple()));
    EXPECT_FALSE(QFile::exists(chemin()));
    EXPECT_FALSE(ReprendPartie(chemin()).has_value());
    EXPECT_FALSE(PartieSauveeBloquee(chemin()));
}

TEST_F(PartieSauveeFichier, BareOrQuotedFieldsAndIgnoredLines)
{
    QList<QByteArray> l = Lignes();
    l[0] = "\"1\"\r";
    l[30] = "\"n'importe quoi\",42\r";
    l[50] = "2,1,48,1,x,1234,\"2\",\"7\",\"1\"\r";
    Ecrit(Joint(l).replace("\r", "") + "\nlignes en trop\n");
    const auto lue = LitPartieSauvee(chemin());
    ASSERT_TRUE(lue.has_value());
    EXPECT_EQ(lue->Boules[0], 1);
    EXPECT_EQ(lue->Score, 1234);
    EXPECT_EQ(lue->NbMotsJoues, 7);
    EXPECT_TRUE(QFile::exists(chemin())); // reading alone never deletes
}

TEST_F(PartieSauveeFichier, DamagedFilesAreNotResumedAndStay)
{
    const auto Remplace = [](int ligne, const QByteArray& texte) {
        QList<QByteArray> l = Lignes();
        l[ligne] = texte + "\r";
        return Joint(l);
    };
    const QByteArray cas[] = {
        QByteArray(),
        Joint(Lignes().mid(0, 50)),                                   // 50 lines
        Remplace(4, "2"),                                             // a flag neither 0 nor 1
        Remplace(4, ""),
        Remplace(4, "1,0"),
        Remplace(50, "\"2\",\"1\",\"48\",\"1\",\"1,40\",\"1234\",2,7"), // eight fields
        Remplace(50, "\"2\",\"1\",\"48\",\"1\",\"1,40\",\"12a\",2,7,1"),
        Remplace(50, "\"2\",\"un\",\"48\",\"1\",\"1,40\",\"1234\",2,7,1"),  // a setting not a number
        Remplace(50, "\"2\",\"1\",\"30\",\"1\",\"1,40\",\"1234\",3,7,1"), // game already over
        Remplace(50, "\"2\",\"1\",\"30\",\"1\",\"1,40\",\"99999999999\",2,7,1"),
        Remplace(50, "\"2\",\"1\",\"30\",\"1\",\"1,40,\"1234\",2,7,1"),
        QByteArray(3 * 1024 * 1024, '\n'),
    };
    for (const QByteArray& contenu : cas) {
        Ecrit(contenu);
        EXPECT_FALSE(ReprendPartie(chemin()).has_value()) << contenu.right(60).constData();
        EXPECT_TRUE(QFile::exists(chemin()));
        // Damaged, not stuck: nothing to tell the player.
        EXPECT_FALSE(PartieSauveeBloquee(chemin())) << contenu.right(60).constData();
    }
    EXPECT_FALSE(ReprendPartie(dir.filePath("zirvo2K.SA7")).has_value());
}

// What the writer is given beyond what the reader accepts is held to the
// bound: a save the reader refused would never be resumed.
TEST_F(PartieSauveeFichier, ScoreAndCountsAreWrittenWithinWhatTheReaderAccepts)
{
    const struct Cas
    {
        qint64 score;
        int mots, bonus;
        qint64 scoreLu;
        int motsLus, bonusLus;
    } cas[] = {
        {2147483647, 32767, 32767, 2147483647, 32767, 32767},
        {2147483648LL, 32768, 40000, 2147483647, 32767, 32767},
        {std::numeric_limits<qint64>::max(), std::numeric_limits<int>::max(), 0, 2147483647, 32767, 0},
        {-5, 1, -1, 0, 2, 0}, // and never fewer words than errors (2)
    };
    for (const Cas& c : cas) {
        PartieSauvee p = Exemple();
        p.Score = c.score;
        p.NbMotsJoues = c.mots;
        p.NbBonus = c.bonus;
        ASSERT_TRUE(SauvePartie(chemin(), p));
        const auto lue = ReprendPartie(chemin());
        ASSERT_TRUE(lue.has_value()) << c.score;
        EXPECT_EQ(lue->Score, c.scoreLu) << c.score;
        EXPECT_EQ(lue->NbMotsJoues, c.motsLus) << c.score;
        EXPECT_EQ(lue->NbBonus, c.bonusLus) << c.score;
    }
    // One more than the bound, written by hand, is refused.
    Ecrit(Joint(Lignes()).replace("\"1234\"", "\"2147483648\""));
    EXPECT_FALSE(LitPartieSauvee(chemin()).has_value());
}

TEST_F(PartieSauveeFichier, FailedSaveKeepsTheEarlierOne)
{
    ASSERT_TRUE(SauvePartie(chemin(), Exemple()));
    PartieSauvee autre = Exemple();
    autre.Score = 1;
    SimuleEchecEcriture(20);
    EXPECT_FALSE(SauvePartie(chemin(), autre));
    SimuleEchecEcriture(-1);
    const auto lue = LitPartieSauvee(chemin());
    ASSERT_TRUE(lue.has_value());
    EXPECT_EQ(lue->Score, 1234);
}

// The settings of a resumed game over the current ones: the saved ones come
// back brought into their ranges, and the obligatory letters (not saved) give
// way to the letters the saved game shows.
TEST(PartieSauvee, ResumedSettingsOverTheCurrentOnes)
{
    struct Lettres { int visibles, aleatoires, obligatoires; };
    const struct Cas
    {
        Lettres courants;      // current OptionVal, Aleatoire, Futur3
        Lettres sauves;        // saved OptionVal, Aleatoire (obligatoires unused)
        int tempsSauve;
        Lettres attendus;
        int tempsAttendu;
        int poids;             // hundredths, with the word check of the saved game (on)
    } cas[] = {
        {{2, 0, 2}, {1, 0, 0}, 48, {1, 0, 1}, 48, 225},   // 2 obligatory, saved with 1 shown
        {{2, 0, 2}, {2, 0, 0}, 48, {2, 0, 2}, 48, 175},   // enough shown: kept
        {{2, 0, 1}, {2, 2, 0}, 48, {2, 2, 0}, 48, 175},
        {{2, 1, 1}, {1, 1, 0}, 30, {1, 1, 0}, 30, 360},
        {{1, 0, 1}, {0, 0, 0}, 30, {0, 0, 0}, 30, 400},
        {{0, 0, 0}, {2, 1, 0}, 30, {2, 1, 0}, 30, 240},
        // Hand-edited files: out of range, brought back into it.
        {{2, 0, 2}, {7, 1, 0}, 99, {2, 1, 1}, 60, 140},
        {{1, 0, 0}, {1, 5, 0}, 0, {1, 1, 0}, 5, 2160},
        {{1, 0, 1}, {-3, -1, 0}, 30, {0, 0, 0}, 30, 400},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.courants.visibles << c.courants.aleatoires << c.courants.obligatoires
                                        << " x " << c.sauves.visibles << c.sauves.aleatoires);
        Reglages r = ReglagesParDefaut(QStringLiteral("/jeu"));
        r.OptionVal = c.courants.visibles;
        r.Aleatoire = c.courants.aleatoires;
        r.Futur3 = c.courants.obligatoires;
        r.Langage = 1;
        PartieSauvee p = Exemple();
        p.OptionVal = c.sauves.visibles;
        p.Aleatoire = c.sauves.aleatoires;
        p.IntervalTemps = c.tempsSauve;
        AppliquePartieSauvee(r, p);
        EXPECT_EQ(r.OptionVal, c.attendus.visibles);
        EXPECT_EQ(r.Aleatoire, c.attendus.aleatoires);
        EXPECT_EQ(r.Futur3, c.attendus.obligatoires);
        EXPECT_EQ(r.IntervalTemps, c.tempsAttendu);
        EXPECT_EQ(r.MotExistant, 1);
        EXPECT_EQ(r.Langage, 1);  // the other settings are not the saved game's
        EXPECT_EQ(CalculePoidsCentiemes(r), c.poids);
        EXPECT_FALSE(NormaliseReglages(r));
    }
}
