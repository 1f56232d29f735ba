// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game between the rules of a game and its file: a game stopped
// after a bonus is saved with the fresh grid the game gives, comes back at
// the next new game and is gone afterwards; a damaged file stays; a failed
// write says so and keeps the earlier save. Also the Sauve window.
#include "storage/PartieSauvee.h"
#include "storage/ui/EnregistrementPartie.h"
#include "storage/ui/Sauve.h"

#include "DictionnaireMemoire.h"
#include "EnvironnementScripte.h"
#include "HasardScripte.h"
#include "ReglagesDeJeu.h"
#include "game/Jeu.h"
#include "platform/BoitesMessagesSimulees.h"
#include "resources/Textes.h"
#include "storage/EcritureAtomique.h"
#include "storage/PartieSauvee.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A file that cannot be opened gives the text "<absent>", so a missing file and an empty one
// compare as different.
QByteArray Octets(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// `cases` names the cells set to 1; the others keep what a new PartieSauvee holds. The option
// values are fixed here, and the first test finds them again as the first five fields of the last
// line of the file.
PartieSauvee Sauvegarde(const std::vector<int>& cases, qint64 score, int erreurs, int mots, int bonus)
{
    PartieSauvee p;
    for (int c : cases)
        p.Boules[static_cast<size_t>(c)] = 1;
    p.OptionVal = 1;
    p.Aleatoire = 0;
    p.IntervalTemps = 30;
    p.MotExistant = 0;
    p.Poidscore = "1,60";
    p.Score = score;
    p.NbErreurs = erreurs;
    p.NbMotsJoues = mots;
    p.NbBonus = bonus;
    return p;
}

// The reverse of the `cases` list taken by Sauvegarde. The cells come out in ascending order,
// whatever order they were drawn in, so the result compares directly with a sorted list.
std::vector<int> Cases(const std::array<int, 25>& boules)
{
    std::vector<int> cases;
    for (int i = 0; i < 25; ++i)
        if (boules[static_cast<size_t>(i)])
            cases.push_back(i);
    return cases;
}

// The outside world of the game, with the saved-game file answered as the
// main window answers it.
class EnvironnementFichier : public EnvironnementScripte
{
public:
    QString chemin;
    int langage = 0;
    // A folder the game cannot change: the file reads but stays.
    bool dossierVerrouille = false;
    // The base class is called first so that the save is recorded in PartiesEcrites. Its own
    // answer is dropped: the game is told how the real write to `chemin` ended.
    bool EcritPartieSauvee(const PartieSauvee& partie) override
    {
        EnvironnementScripte::EcritPartieSauvee(partie);
        return EnregistrePartie(nullptr, chemin, partie, 0);
    }
    // The locked folder is played by handing over no game and leaving the file alone, so it is
    // still there when PartieSauveeBloquee looks for it. Otherwise ReprendPartie removes the file
    // as it gives the game back.
    std::optional<PartieSauvee> ReprendPartieSauvee() override
    {
        if (dossierVerrouille)
            return std::nullopt;
        return ReprendPartie(chemin);
    }
    // The leading :: is needed: without it the name finds this member, which takes no argument,
    // and the call does not compile.
    bool PartieSauveeBloquee() override { return ::PartieSauveeBloquee(chemin); }
    bool AjoutePas(const PasSequence& pas) override
    {
        // Only the blocked-save step brings up a message. It is then passed on like the other
        // steps, so the scripted environment still receives the whole sequence.
        if (pas.type == PasSequence::Type::PartieBloquee)
            AnnoncePartieBloquee(nullptr, chemin, langage);
        return EnvironnementScripte::AjoutePas(pas);
    }
};

class PartieEnregistree : public ::testing::Test
{
protected:
    QTemporaryDir dossier;
    Reglages r;
    Dictionnaire dico = DictionnaireDe(6, {"BALLON", "CHEVAL", "MAISON", "POMMES", "TOMATE"});
    HasardScripte hasard;
    EnvironnementFichier env;
    BoitesMessagesSimulees boites;
    // Declared last so that it is destroyed first, while the settings, dictionary, scripted chance
    // and environment it was built with still exist.
    std::unique_ptr<Jeu> jeu;

    void SetUp() override
    {
        env.chemin = dossier.filePath("zirvo2K.SA6");
        PrepareReglagesDeJeu(r);
        jeu = std::make_unique<Jeu>(r, dico, hasard, env);
        jeu->DefinitLocale(QLocale(QLocale::French, QLocale::France));
        jeu->Initialise();
        jeu->CalculePoids();
    }
    // The simulated failure outlives the test that sets it, so it is switched off here even when
    // an ASSERT has ended the test early.
    void TearDown() override { SimuleEchecEcriture(-1); }

    void Tape(const QString& touches)
    {
        for (QChar c : touches) {
            jeu->TouchePressee(c.unicode());
            jeu->ToucheRelachee();
        }
    }
};

} // namespace

TEST_F(PartieEnregistree, AGameSavedAfterABonusComesBackWithItsFreshGridOnce)
{
    // A saved game whose grid waits for cell 0 to complete row 0.
    ASSERT_TRUE(SauvePartie(env.chemin, Sauvegarde({1, 2, 3, 4, 6, 12, 18, 24}, 1000, 1, 3, 0)));
    // Index 0 draws BALLON, the word typed below; a different index would make those keys a wrong
    // answer and no bonus line would be made.
    hasard.AjouteIndice(0, dico.NombreMots());
    jeu->CommandeNouveauOuArret();
    EXPECT_EQ(env.NbAnnonces, 1);
    EXPECT_FALSE(QFile::exists(env.chemin)); // consumed
    hasard.AjouteArrondi(0, 30);
    Tape("BALLON");
    ASSERT_TRUE(jeu->partie().LigneBonusFaite);

    // Stopped between words, saved: the game hands over a fresh grid.
    env.ReponsesSauvegarde = {true};
    // The cells are scripted in drawing order, 23 before 20. The file and the grid only keep which
    // cells are set, so the lists expected below are sorted.
    for (int c : {0, 5, 11, 17, 23, 20})
        hasard.AjouteArrondi(c, 24);
    jeu->CommandeNouveauOuArret();
    ASSERT_EQ(env.PartiesEcrites.size(), 1u);
    const QList<QByteArray> lignes = Octets(env.chemin).split('\n');
    ASSERT_EQ(lignes.size(), 52); // 51 lines ended by CR LF
    std::vector<int> cases;
    // Splitting on LF leaves the CR at the end of each line, so a set cell reads "1\r" and not
    // "1". The first 25 lines are the grid.
    for (int i = 0; i < 25; ++i)
        if (lignes[i] == "1\r")
            cases.push_back(i);
    EXPECT_EQ(cases, (std::vector<int>{0, 5, 11, 17, 20, 23}));
    // One word was played on top of the resumed save: words 3 + 1 = 4, bonuses 0 + 1 = 1, errors
    // still 1, and the score went from 1000 to 1678. The last three counts are written without
    // quotes.
    EXPECT_EQ(lignes[50], "\"1\",\"0\",\"30\",\"0\",\"1,60\",\"1678\",1,4,1\r");

    // The next new game resumes it, and the one after starts from zero.
    hasard.AjouteIndice(2, dico.NombreMots());
    jeu->CommandeNouveauOuArret();
    EXPECT_EQ(env.NbAnnonces, 2);
    EXPECT_FALSE(QFile::exists(env.chemin));
    EXPECT_EQ(Cases(jeu->grilleBoules()), (std::vector<int>{0, 5, 11, 17, 20, 23}));
    EXPECT_EQ(jeu->partie().Score, 1678);
    EXPECT_EQ(jeu->partie().NbMotsJoues, 4);
    EXPECT_EQ(jeu->partie().NbErreurs, 1);
    EXPECT_EQ(jeu->partie().NbBonus, 1);
    jeu->CommandeNouveauOuArret(); // stop during the word: nothing saved
    // The resume above consumed the file and the stop during the word wrote no new one, so this
    // game has nothing to resume: the announcements stay at 2 and the score is 0.
    hasard.AjouteIndice(1, dico.NombreMots());
    jeu->CommandeNouveauOuArret();
    EXPECT_EQ(env.NbAnnonces, 2);
    EXPECT_EQ(jeu->partie().Score, 0);
    EXPECT_TRUE(boites.messages.isEmpty());
}

TEST_F(PartieEnregistree, ADamagedSaveIsLeftInPlaceAndTheGameStartsFromZero)
{
    ASSERT_TRUE(SauvePartie(env.chemin, Sauvegarde({1, 2, 3}, 700, 1, 3, 0)));
    // Only the first 50 lines are left.
    const QByteArray abime = Octets(env.chemin).split('\n').mid(0, 50).join('\n') + '\n';
    {
        // The inner block closes the file at its end, which puts the bytes on disk before they are
        // read again.
        QFile f(env.chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(abime);
    }
    // Called directly before the game tries: the refusal must not remove or alter the file,
    // because the game then meets the same bytes and they are compared once more at the end.
    EXPECT_FALSE(ReprendPartie(env.chemin).has_value());
    hasard.AjouteIndice(0, dico.NombreMots());
    jeu->CommandeNouveauOuArret();
    EXPECT_EQ(env.NbAnnonces, 0);
    EXPECT_EQ(jeu->partie().Score, 0);
    EXPECT_EQ(Octets(env.chemin), abime);
    EXPECT_TRUE(boites.messages.isEmpty()); // damaged, not stuck: nothing to say
}

TEST_F(PartieEnregistree, ASaveThatCannotBeRemovedStaysAndIsToldOncePerRunInTheGamesLanguage)
{
    // Indexed by `langage`, 0 for French and 1 for English. The path of the file is added when the
    // message is compared.
    const QString attendus[] = {
        QStringLiteral("La dernière partie enregistrée ne peut pas être reprise : son fichier ne peut pas être "
                       "retiré du dossier du jeu.\nFichier : "),
        QStringLiteral("The last saved game cannot be resumed: its file cannot be removed from the game's "
                       "folder.\nFile : "),
    };
    ASSERT_TRUE(SauvePartie(env.chemin, Sauvegarde({1, 2, 3}, 700, 1, 3, 0)));
    const QByteArray avant = Octets(env.chemin);
    env.dossierVerrouille = true;
    for (int langage : {0, 1}) {
        SCOPED_TRACE(langage);
        // A new run of the game.
        boites.messages.clear();
        env.langage = langage;
        // Rebuilding the game is what makes a new run, so the message is due again. Two games are
        // started in each run, and the single message expected afterwards shows that the second
        // one stayed silent.
        jeu = std::make_unique<Jeu>(r, dico, hasard, env);
        jeu->Initialise();
        for (int partie = 0; partie < 2; ++partie) {
            hasard.AjouteIndice(0, dico.NombreMots());
            jeu->CommandeNouveauOuArret();
            EXPECT_EQ(env.NbAnnonces, 0);
            EXPECT_EQ(jeu->partie().Score, 0);
            // Stopping here asks for no save, so the blocked file is not overwritten and the next
            // turn meets it again.
            jeu->CommandeNouveauOuArret(); // stopped during the word
        }
        ASSERT_EQ(boites.messages.size(), 1);
        EXPECT_EQ(boites.messages[0].genre, MessageAffiche::Genre::Avertissement);
        EXPECT_EQ(boites.messages[0].titre, TexteLangue(IdTexte::LecturePartie, langage));
        EXPECT_EQ(boites.messages[0].texte, attendus[langage] + QDir::toNativeSeparators(env.chemin));
        EXPECT_EQ(Octets(env.chemin), avant);
    }
}

TEST_F(PartieEnregistree, AFailedWriteSaysSoAndKeepsTheEarlierSaveWhole)
{
    const PartieSauvee ancienne = Sauvegarde({1, 2, 3}, 700, 1, 3, 0);
    ASSERT_TRUE(SauvePartie(env.chemin, ancienne));
    const QByteArray avant = Octets(env.chemin);
    // Byte 40 falls inside the grid, whose lines take three bytes with their CR LF: 13 whole lines
    // make 39 bytes, and the fourteenth is cut.
    SimuleEchecEcriture(40);
    EXPECT_FALSE(EnregistrePartie(nullptr, env.chemin, Sauvegarde({5, 6}, 9000, 0, 8, 2), 1));
    SimuleEchecEcriture(-1);
    EXPECT_EQ(Octets(env.chemin), avant);
    ASSERT_EQ(boites.messages.size(), 1);
    EXPECT_EQ(boites.messages[0].texte, "Write failure !\nPlease re-initialize the game.");

    // Reading the file back shows that it is still a complete save, with the earlier 700 points
    // and 3 words and not the 9000 and 8 of the refused one.
    const std::optional<PartieSauvee> lue = ReprendPartie(env.chemin);
    ASSERT_TRUE(lue);
    EXPECT_EQ(lue->Boules, ancienne.Boules);
    EXPECT_EQ(lue->Score, 700);
    EXPECT_EQ(lue->NbMotsJoues, 3);
    EXPECT_EQ(lue->Poidscore, "1,60");
}

TEST(SauveFenetre, QuestionModeAnswersYesOrNo)
{
    for (bool oui : {true, false}) {
        // Takes the place of the modal run of the window: it shows the window, drives it and
        // returns its result, from which DemandeSauvegardePartie makes its true or false.
        const MontreFenetre montre = [oui](QDialog& f) {
            auto& s = static_cast<Sauve&>(f);
            f.show();
            EXPECT_EQ(f.windowTitle(), "Enregistrement d'une partie");
            EXPECT_EQ(s.Message()->text(), "Voulez-vous enregistrer\nla partie en cours ?");
            EXPECT_TRUE(s.BoutonOui()->isVisible());
            EXPECT_TRUE(s.BoutonNon()->isVisible());
            EXPECT_FALSE(s.BoutonOk()->isVisible());
            EXPECT_TRUE(s.BoutonOui()->isDefault());
            // Neither Escape nor closing the window counts as an answer: it must stay open until
            // Oui or Non is clicked, otherwise a game could be dropped without a choice.
            QTest::keyClick(&f, Qt::Key_Escape);
            f.close();
            EXPECT_TRUE(f.isVisible());
            QTest::mouseClick(oui ? s.BoutonOui() : s.BoutonNon(), Qt::LeftButton);
            EXPECT_FALSE(f.isVisible());
            return f.result();
        };
        EXPECT_EQ(DemandeSauvegardePartie(nullptr, 0, QPixmap(), montre), oui);
    }
}

TEST(SauveFenetre, NoticeModeShowsOnlyOk)
{
    Sauve s(Sauve::Mode::Avis, 1);
    // A child widget does not count as visible until its window is shown, so the checks on the
    // buttons mean something only after this call.
    s.show();
    EXPECT_EQ(s.windowTitle(), "Reading of one game");
    EXPECT_EQ(s.Message()->text(), "You will play with the\nlast game memorized!");
    EXPECT_FALSE(s.BoutonOui()->isVisible());
    EXPECT_FALSE(s.BoutonNon()->isVisible());
    EXPECT_TRUE(s.BoutonOk()->isVisible());
    QTest::keyClick(&s, Qt::Key_Return);
    EXPECT_FALSE(s.isVisible());
}
