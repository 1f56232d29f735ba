// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics file: what is written reads back the same, every figure
// stays within its bounds and agrees with the others, and a file that is
// not ours is refused (FichiersAbimesTest holds the damaged files).
#include "storage/ChampsTexte.h"
#include "storage/Statistiques.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks one consistent sample record from several sides: its derived figures, its exact bytes on
// disk, and the repair of copies whose figures contradict each other. The sample is built afresh
// at each call, so a test can spoil its copy and still compare with an intact one. Its numbers
// hang together: changing one here shifts the totals, the bytes and the repaired values expected
// further down.
StatistiquesJeu Remplies()
{
    StatistiquesJeu s;
    s.PartiesJouees = 12;
    s.PartiesFinies = 9;
    s.TrouvesAuEssai = {1, 4, 9, 7, 3, 2};
    s.MotsPerdus = 27;
    s.SerieCourante = 3;
    s.MeilleureSerie = 8;
    s.DernierEssaiTrouve = 3;
    s.MeilleurScore = 2480;
    s.SommeScores = 11000;
    s.SecondesJeu = 7265;
    return s;
}

TEST(Statistiques, DerivedFigures)
{
    // The attempts add up to 1+4+9+7+3+2 = 26 words found, and the 27 lost make 53 played. The
    // average divides by the games finished, not by those played: 11000/9.
    const StatistiquesJeu s = Remplies();
    EXPECT_EQ(s.MotsTrouves(), 26);
    EXPECT_EQ(s.MotsJoues(), 53);
    EXPECT_EQ(s.PourcentTrouves(), 49); // 49.06
    EXPECT_EQ(s.ScoreMoyen(), 1222);    // 1222.2
    StatistiquesJeu moitie;
    moitie.TrouvesAuEssai[0] = 1;
    moitie.MotsPerdus = 7;
    EXPECT_EQ(moitie.PourcentTrouves(), 13); // 12.5 goes up
    // With no word and no finished game, both divisors are zero; the result must still be 0.
    EXPECT_EQ(StatistiquesJeu().PourcentTrouves(), 0);
    EXPECT_EQ(StatistiquesJeu().ScoreMoyen(), 0);
}

TEST(Statistiques, WrittenThenReadBackTheSame)
{
    Statistiques st;
    st.De(5, 0) = Remplies();
    st.De(8, 1).PartiesJouees = 1;
    st.De(8, 1).MotsPerdus = 1;
    QTemporaryDir dossier;
    const QString chemin = CheminStatistiques(dossier.path());
    ASSERT_TRUE(EcritStatistiques(chemin, st));
    const LectureStatistiques lue = LitStatistiques(chemin);
    EXPECT_EQ(lue.origine, OrigineStatistiques::Fichier);
    EXPECT_TRUE(lue.statistiques == st);

    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray octets = f.readAll();
    // A round trip alone would still pass if writer and reader changed their field order together,
    // so the bytes are spelled out: two indices, games played and finished, six attempts, words
    // lost, current and best streak, last attempt, best score, sum, seconds.
    EXPECT_TRUE(octets.startsWith("ZIRVO2K-STA,1\r\n5,0,12,9,1,4,9,7,3,2,27,3,8,3,2480,11000,7265\r\n5,1,"));
    // One header and eight records: a record left empty is written too, like the 5,1 line.
    EXPECT_EQ(octets.count("\r\n"), 9);
}

TEST(Statistiques, NoFileIsEmptyAndNotDamage)
{
    QTemporaryDir dossier;
    const LectureStatistiques lue = LitStatistiques(CheminStatistiques(dossier.path()));
    EXPECT_EQ(lue.origine, OrigineStatistiques::Absent);
    EXPECT_TRUE(lue.statistiques == Statistiques());
}

TEST(Statistiques, FiguresAreBoundedAndAgree)
{
    const qint64 max = k_plafondStatistique;
    // Each case spoils a sound record, and attendu tells which figure gives way. A best score of
    // 20000 drops to the sum, 11000; with a best of 1000 it is the sum that drops, to 9 games x
    // 1000 = 9000, which brings the average back to 1000.
    const struct Cas
    {
        const char* nom;
        std::function<void(StatistiquesJeu&)> change;
        std::function<bool(const StatistiquesJeu&)> attendu;
    } cas[] = {
        {"negative counts become 0", [](StatistiquesJeu& s) { s.MotsPerdus = -4; s.TrouvesAuEssai[2] = -1; },
         [](const StatistiquesJeu& s) { return s.MotsPerdus == 0 && s.TrouvesAuEssai[2] == 0; }},
        {"huge counts stop at the bound", [](StatistiquesJeu& s) { s.PartiesJouees = 1LL << 40; },
         [max](const StatistiquesJeu& s) { return s.PartiesJouees == max; }},
        {"no more games finished than played", [](StatistiquesJeu& s) { s.PartiesFinies = 99; },
         [](const StatistiquesJeu& s) { return s.PartiesFinies == 12; }},
        {"best streak within the words found", [](StatistiquesJeu& s) { s.MeilleureSerie = 500; },
         [](const StatistiquesJeu& s) { return s.MeilleureSerie == 26 && s.SerieCourante == 3; }},
        {"current streak within the best", [](StatistiquesJeu& s) { s.SerieCourante = 9; },
         [](const StatistiquesJeu& s) { return s.SerieCourante == 8; }},
        {"last attempt out of 1..6", [](StatistiquesJeu& s) { s.DernierEssaiTrouve = 7; },
         [](const StatistiquesJeu& s) { return s.DernierEssaiTrouve == 0; }},
        {"last attempt at which no word was found", [](StatistiquesJeu& s) { s.TrouvesAuEssai[2] = 0; },
         [](const StatistiquesJeu& s) { return s.DernierEssaiTrouve == 0; }},
        {"best score within the sum", [](StatistiquesJeu& s) { s.MeilleurScore = 20000; },
         [](const StatistiquesJeu& s) { return s.MeilleurScore == 11000; }},
        {"average above the best score", [](StatistiquesJeu& s) { s.MeilleurScore = 1000; },
         [](const StatistiquesJeu& s) { return s.SommeScores == 9000 && s.ScoreMoyen() == 1000; }},
        {"scores without a finished game", [](StatistiquesJeu& s) { s.PartiesFinies = 0; },
         [](const StatistiquesJeu& s) { return s.SommeScores == 0 && s.MeilleurScore == 0; }},
    };
    for (const Cas& c : cas) {
        StatistiquesJeu s = Remplies();
        c.change(s);
        NormaliseStatistiques(s);
        EXPECT_TRUE(c.attendu(s)) << c.nom;
    }
    StatistiquesJeu bonne = Remplies();
    NormaliseStatistiques(bonne);
    EXPECT_TRUE(bonne == Remplies()) << "a sound record is left as it is";
}

TEST(Statistiques, CountsReachingTheBoundStayThere)
{
    StatistiquesJeu s;
    s.TrouvesAuEssai[0] = k_plafondStatistique;
    s.SerieCourante = s.MeilleureSerie = k_plafondStatistique;
    s.MotTrouve(1);
    EXPECT_EQ(s.TrouvesAuEssai[0], k_plafondStatistique);
    EXPECT_EQ(s.MeilleureSerie, k_plafondStatistique);
    s.TrouvesAuEssai[1] = k_plafondStatistique;
    // Two full counts would add up to twice the bound, so the total needs its own cap.
    EXPECT_EQ(s.MotsTrouves(), k_plafondStatistique);
    s.PartiesFinies = 1;
    s.SommeScores = k_plafondStatistique - 1;
    // The sum is one below the bound, so this score overshoots it and must saturate.
    s.PartieFinie(5'000'000'000LL);
    EXPECT_EQ(s.SommeScores, k_plafondStatistique);
    EXPECT_EQ(s.MeilleurScore, k_plafondStatistique);
    s.AjouteTemps(-50);
    EXPECT_EQ(s.SecondesJeu, 0);
}

} // namespace
