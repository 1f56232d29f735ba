// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics of whole games played headless through the rules: words
// found at each attempt, lost, given up, games stopped, saved and resumed,
// games over; the figures they leave for the length and the language.
#include "game/Jeu.h"
#include "game/SuiviStatistiques.h"

#include "DictionnaireMemoire.h"
#include "EnvironnementScripte.h"
#include "HasardScripte.h"
#include "HorlogeScriptee.h"
#include "ReglagesDeJeu.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Time in play per proposal typed, and outside any word (which must not count).
constexpr qint64 k_parProposition = 10'000;
constexpr qint64 k_entreMots = 100'000;
constexpr qint64 k_avantAbandon = 4'000;

// The holder's side: counts what it is handed and keeps the last.
struct DepotCompte : DepotStatistiques
{
    int enregistrements = 0;
    Statistiques dernieres;
    void StatistiquesChangees(const Statistiques& s) override
    {
        ++enregistrements;
        dernieres = s;
    }
};

class StatistiquesJeuTest : public ::testing::Test
{
protected:
    Reglages r;
    // Two words: the draw, which never gives the previous word again, gives
    // the other one each time, whatever the numbers.
    Dictionnaire dico = DictionnaireDe(6, {"BALLON", "CHEVAL"});
    HasardScripte hasard;
    EnvironnementScripte env;
    HorlogeScriptee horloge;
    Statistiques stats;
    DepotCompte depot;
    std::unique_ptr<SuiviStatistiques> suivi;
    std::unique_ptr<Jeu> jeu;

    void SetUp() override
    {
        PrepareReglagesDeJeu(r);
        suivi = std::make_unique<SuiviStatistiques>(stats, horloge, depot);
        jeu = std::make_unique<Jeu>(r, dico, hasard, env);
        jeu->DefinitLocale(QLocale(QLocale::French, QLocale::France));
        jeu->Initialise();
        jeu->CalculePoids();
        jeu->DefinitSuiviStatistiques(suivi.get());
    }

    void Propose(const QString& mot)
    {
        horloge.Avance(k_parProposition);
        for (QChar c : mot) {
            jeu->TouchePressee(c.unicode());
            jeu->ToucheRelachee();
        }
    }

    QString MotCache() const { return jeu->partie().Mot1.trimmed(); }
    QString MotFaux() const { return MotCache() == QLatin1String("BALLON") ? "CHEVAL" : "BALLON"; }

    // Plays a script of tokens separated by spaces:
    //   N      new game (after the button of a finished game, if need be)
    //   1..6   the word found at that attempt
    //   x      the word lost (six wrong proposals)
    //   a      the game stopped during a word (the next one, between words)
    //   s / n  the game stopped between two words, saved / not saved
    void Joue(const QString& script)
    {
        for (const QString& jeton : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const EtatJeu etat = jeu->partie().Etat;
            if (jeton == QLatin1String("N")) {
                if (etat == EtatJeu::PartieFinie)
                    jeu->ClicSuivant();
                horloge.Avance(k_entreMots);
                jeu->CommandeNouveauOuArret();
                ASSERT_EQ(jeu->partie().Etat, EtatJeu::MotEnCours) << script.toStdString();
            } else if (jeton == QLatin1String("s") || jeton == QLatin1String("n")) {
                ASSERT_EQ(etat, EtatJeu::EntreMots) << script.toStdString();
                env.ReponsesSauvegarde = {jeton == QLatin1String("s")};
                horloge.Avance(k_entreMots);
                jeu->CommandeNouveauOuArret();
            } else if (jeton == QLatin1String("a")) {
                if (etat == EtatJeu::EntreMots) {
                    horloge.Avance(k_entreMots);
                    jeu->ClicSuivant();
                }
                ASSERT_EQ(jeu->partie().Etat, EtatJeu::MotEnCours) << script.toStdString();
                horloge.Avance(k_avantAbandon);
                jeu->CommandeNouveauOuArret();
            } else {
                if (etat == EtatJeu::EntreMots) {
                    horloge.Avance(k_entreMots);
                    jeu->ClicSuivant();
                }
                ASSERT_EQ(jeu->partie().Etat, EtatJeu::MotEnCours) << script.toStdString();
                const int essai = jeton == QLatin1String("x") ? 0 : jeton.toInt();
                for (int i = 1; i < (essai == 0 ? 7 : essai); ++i)
                    Propose(MotFaux());
                if (essai != 0)
                    Propose(MotCache());
            }
        }
    }
};

struct Attendu
{
    qint64 jouees, finies;
    std::array<qint64, 6> trouves;
    qint64 perdus, serie, meilleure;
    int dernier;
    qint64 secondes;
};

TEST_F(StatistiquesJeuTest, PlayedGamesLeaveTheirFigures)
{
    const struct Cas { const char* nom; const char* script; Attendu a; } cas[] = {
        {"found at each attempt, then game over", "N 1 2 3 4 5 6 x x x",
         {1, 1, {1, 1, 1, 1, 1, 1}, 3, 0, 6, 6, (21 + 18) * 10}},
        {"game over without a word found", "N x x x", {1, 1, {}, 3, 0, 0, 0, 180}},
        {"a lost word ends the streak, not the best one", "N 1 1 x 2 n",
         {1, 0, {2, 1, 0, 0, 0, 0}, 1, 1, 2, 2, (1 + 1 + 6 + 2) * 10}},
        {"stopped between words: played, not finished", "N 2 3 n",
         {1, 0, {0, 1, 1, 0, 0, 0}, 0, 2, 2, 3, 50}},
        {"stopped during a word: given up, not played, ends the streak", "N 2 a",
         {1, 0, {0, 1, 0, 0, 0, 0}, 0, 0, 1, 2, 20 + 4}},
        {"the streak goes on across stopped games", "N 1 2 n N 3 4 n",
         {2, 0, {1, 1, 1, 1, 0, 0}, 0, 4, 4, 4, 100}},
        {"saved and resumed: one game", "N 1 x s N 2 x x",
         {1, 1, {1, 1, 0, 0, 0, 0}, 3, 0, 1, 2, (1 + 6 + 2 + 12) * 10}},
        {"saved and resumed twice: still one game", "N x s N x s N x",
         {1, 1, {}, 3, 0, 0, 0, 180}},
        {"two games over", "N x x x N 1 x x x", {2, 1 + 1, {1, 0, 0, 0, 0, 0}, 6, 0, 1, 1, 370}},
    };
    for (const Cas& c : cas) {
        SetUp();
        stats = Statistiques();
        env.Fichier.reset();
        Joue(c.script);
        const StatistiquesJeu& s = stats.De(6, 0);
        const Attendu& a = c.a;
        EXPECT_EQ(s.PartiesJouees, a.jouees) << c.nom;
        EXPECT_EQ(s.PartiesFinies, a.finies) << c.nom;
        EXPECT_EQ(s.TrouvesAuEssai, a.trouves) << c.nom;
        EXPECT_EQ(s.MotsPerdus, a.perdus) << c.nom;
        EXPECT_EQ(s.SerieCourante, a.serie) << c.nom;
        EXPECT_EQ(s.MeilleureSerie, a.meilleure) << c.nom;
        EXPECT_EQ(s.DernierEssaiTrouve, a.dernier) << c.nom;
        EXPECT_EQ(s.SecondesJeu, a.secondes) << c.nom;
        // Nothing went to another length or language.
        for (int n = 5; n <= 8; ++n)
            for (int l = 0; l <= 1; ++l)
                if (n != 6 || l != 0)
                    EXPECT_TRUE(stats.De(n, l).Vide()) << c.nom << " " << n << "/" << l;
    }
}

TEST_F(StatistiquesJeuTest, FinishedGamesGiveTheBestAndTheAverageScore)
{
    std::vector<qint64> finales;
    for (const char* script : {"N 1 2 x x x", "N x x x", "N 3 1 1 x x x"}) {
        Joue(script);
        ASSERT_EQ(jeu->partie().Etat, EtatJeu::PartieFinie);
        finales.push_back(jeu->partie().Score);
    }
    // A stopped game's score is not a finished game's.
    Joue("N 1 1 1 n");
    const StatistiquesJeu& s = stats.De(6, 0);
    EXPECT_EQ(s.PartiesFinies, 3);
    EXPECT_EQ(s.MeilleurScore, *std::max_element(finales.begin(), finales.end()));
    EXPECT_EQ(s.SommeScores, finales[0] + finales[1] + finales[2]);
    EXPECT_EQ(s.ScoreMoyen(), (finales[0] + finales[1] + finales[2] + 1) / 3);
    EXPECT_GT(finales[0], finales[1]);
}

TEST_F(StatistiquesJeuTest, EachLengthAndLanguageKeepsItsOwnFigures)
{
    Joue("N 2 n");
    r.Langage = 1;
    Joue("N 3 3 n");
    Dictionnaire cinq = DictionnaireDe(5, {"TABLE", "POMME"});
    r.Nombre = 5;
    Jeu autre(r, cinq, hasard, env);
    autre.Initialise();
    autre.DefinitSuiviStatistiques(suivi.get());
    autre.CommandeNouveauOuArret();
    const QString mot = autre.partie().Mot1.trimmed();
    for (QChar c : mot) {
        autre.TouchePressee(c.unicode());
        autre.ToucheRelachee();
    }
    EXPECT_EQ(stats.De(6, 0).TrouvesAuEssai[1], 1);
    EXPECT_EQ(stats.De(6, 0).PartiesJouees, 1);
    EXPECT_EQ(stats.De(6, 1).TrouvesAuEssai[2], 2);
    EXPECT_EQ(stats.De(6, 1).PartiesJouees, 1);
    EXPECT_EQ(stats.De(5, 1).TrouvesAuEssai[0], 1);
    EXPECT_EQ(stats.De(5, 0).PartiesJouees, 0);
}

TEST_F(StatistiquesJeuTest, AGameResumedFromASaveMadeBeforeStatisticsCountsOnceItEnds)
{
    PartieSauvee ancienne;
    ancienne.OptionVal = 1;
    ancienne.IntervalTemps = 30;
    ancienne.Score = 400;
    ancienne.NbErreurs = 2;
    ancienne.NbMotsJoues = 6;
    env.Fichier = ancienne;
    Joue("N x");
    const StatistiquesJeu& s = stats.De(6, 0);
    EXPECT_EQ(s.PartiesFinies, 1);
    EXPECT_EQ(s.PartiesJouees, 1);
    EXPECT_EQ(s.MotsPerdus, 1);
    EXPECT_GE(s.MeilleurScore, 400);
}

TEST_F(StatistiquesJeuTest, EveryChangeIsHandedOnToBeSaved)
{
    Joue("N 1");
    const int apresMot = depot.enregistrements;
    EXPECT_GE(apresMot, 2); // the game started, the word found
    EXPECT_EQ(depot.dernieres, stats);
    Joue("n");
    EXPECT_GT(depot.enregistrements, apresMot);
    EXPECT_EQ(depot.dernieres, stats) << "the stop is handed on too";
    // Without a tracker the game plays as before.
    jeu->DefinitSuiviStatistiques(nullptr);
    const Statistiques avant = stats;
    Joue("N 1 x x x");
    EXPECT_EQ(stats, avant);
}

} // namespace
