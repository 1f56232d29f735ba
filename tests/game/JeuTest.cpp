// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games played headless through the rules: entry, evaluation, thinking
// time, found and lost words, the end of a game, balls and bonus lines, the
// word draw, stop and resume, the attract animation and the command bar.
#include "game/Jeu.h"

#include "DictionnaireMemoire.h"
#include "EnvironnementScripte.h"
#include "PartieEnCours.h"
#include "ReglagesDeJeu.h"
#include "HasardScripte.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

// GoogleTest finds this printer through the namespace of its argument, so it stays in the global
// namespace with QString. In the unnamed namespace below it would not be found.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {
// Kept in ascending order, because Boules() lists cells from 0 to 24 and is compared with this
// list directly.
const std::vector<int> CasesDepart = {1, 3, 7, 12, 16, 24}; // six balls, no line
} // namespace

class JeuTest : public ::testing::Test
{
public:
    Reglages r;
    Dictionnaire dico = DictionnaireDe(6, {"BALLON", "CHEVAL", "MAISON", "POMMES", "TOMATE"});
    HasardScripte hasard;
    EnvironnementScripte env;
    TableScores table;  // the high scores the game ranks against
    std::unique_ptr<Jeu> jeu;

    static TableScores TableDe(const std::array<qint64, 10>& scores)
    {
        TableScores t;
        for (int i = 0; i < 10; ++i)
            t.entrees[i].score = QString::number(scores[i]);
        return t;
    }

    void SetUp() override
    {
        PrepareReglagesDeJeu(r);
        // Sounds are on because many tests compare the exact list of sounds in env.Sons.
        r.SonsActifs = 1;
        NouveauJeu();
    }

    // Replaces the game by a fresh one, with no word in play and no previous word, while r, dico,
    // hasard and env keep their state.
    void NouveauJeu()
    {
        jeu = std::make_unique<Jeu>(r, dico, hasard, env);
        // Set before CalculePoids, which writes the weight with the decimal separator of the
        // locale: 1,60 in French.
        jeu->DefinitLocale(QLocale(QLocale::French, QLocale::France));
        jeu->Initialise();
        jeu->CalculePoids();
    }

    // Starts a game on word `mot` of the list, the letter positions `positions`
    // drawn for the first row, then the six balls on `cases`.
    void Demarre(int mot = 0, const std::vector<int>& cases = CasesDepart, const std::vector<int>& positions = {})
    {
        // The draws must be scripted in the order in which the game asks for them: the word, the
        // letter places, then the balls.
        hasard.AjouteIndice(mot, dico.NombreMots());
        for (int p : positions)
            hasard.AjouteIndice(p, 6);
        for (int c : cases)
            hasard.AjouteArrondi(c, 24);
        // The same command starts or stops a game, so this helper is for a moment when none is
        // running.
        jeu->CommandeNouveauOuArret();
        // A failed assertion leaves this helper only; the calling test goes on.
        ASSERT_EQ(jeu->partie().Etat, EtatJeu::MotEnCours);
        // A draw left over would be taken by the next step of the test and shift everything after
        // it.
        EXPECT_EQ(hasard.Restants(), 0u);
        // Clears what the start recorded, so the sounds a test compares begin with its own
        // actions. Counters such as NbAnnonces keep their value.
        env.Oublie();
    }

    // Next word after the button over the input row.
    void Suivant(int mot)
    {
        // Scripts the word alone. After a completed bonus line the grid is refilled as well, and
        // the test has to script those balls itself.
        hasard.AjouteIndice(mot, dico.NombreMots());
        jeu->ClicSuivant();
    }

    void Tape(const QString& touches)
    {
        // Each press is released before the next one, since the game ignores presses while a key
        // is held. Backspace and Enter can be typed as \b and \r.
        for (QChar c : touches) {
            jeu->TouchePressee(c.unicode());
            jeu->ToucheRelachee();
        }
    }

    QString Saisie() const
    {
        QString s;
        for (int k = 0; k < 6; ++k)
            s += jeu->ecran().Saisie[k].lettre;
        return s;
    }
    QString Ligne(int rangee) const
    {
        QString s;
        for (int k = 0; k < 6; ++k) {
            const QString l = jeu->ecran().Grille[rangee * 8 + k].lettre;
            s += l.isEmpty() ? QStringLiteral("_") : l;
        }
        return s;
    }
    QString MarquesLigne(int rangee) const
    {
        QString s;
        for (int k = 0; k < 6; ++k)
            s += QChar('0' + int(jeu->ecran().Grille[rangee * 8 + k].marque));
        return s;
    }
    std::vector<int> Boules() const
    {
        std::vector<int> cases;
        for (int i = 0; i < 25; ++i)
            if (jeu->grilleBoules()[i])
                cases.push_back(i);
        return cases;
    }
    bool GrilleVide() const
    {
        for (const CaseGrille& c : jeu->ecran().Grille)
            if (!c.lettre.isEmpty() || c.marque != MarqueLettre::Absente)
                return false;
        return true;
    }

    static PartieSauvee Sauvegarde(const std::vector<int>& cases, qint64 score, int erreurs, int mots, int bonus)
    {
        PartieSauvee p;
        for (int c : cases)
            p.Boules[c] = 1;
        // These settings are the ones that give the weight 1,60 below; only the grid, the score
        // and the counts vary between tests.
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

    // Loses the word in play with six wrong proposals.
    void PerdMot(const QString& faux)
    {
        // The sixth letter validates the row, so `faux` needs six letters and r.MotValidAuto must
        // not be 1, or the rows would wait for Enter.
        for (int i = 0; i < 6; ++i)
            Tape(faux);
    }

    // Two words lost: the third, the game's last, is in play.
    void DeuxMotsPerdus()
    {
        Demarre(0);
        PerdMot("CHEVAL");
        Suivant(1);
        PerdMot("BALLON");
        Suivant(2);
    }
};

namespace {

// --- A found word ------------------------------------------------------------------------------

// A step never waits: its effects go out as one sequence and the game is left
// in its final state, ignoring commands and ticks until the window has played
// them all; a key or a click meanwhile waits for the next row. A release
// still counts, so the next key after the sequence types.
TEST_F(JeuTest, CommandsAndTicksWaitForTheEndOfTheSequence)
{
    Demarre(0);
    env.Differe = true;
    hasard.AjouteArrondi(2, 30);
    Tape("ballo");
    jeu->TouchePressee('n');
    EXPECT_TRUE(jeu->SequenceEnCours());
    EXPECT_EQ(env.Sons, (std::vector<int>{4, 4, 4, 4, 4, 4, 7, 10}));
    EXPECT_EQ(jeu->partie().Etat, EtatJeu::EntreMots) << "the step has run to its end";
    const qint64 score = jeu->partie().Score;

    jeu->ToucheRelachee();
    jeu->ClicSuivant();
    jeu->CommandeNouveauOuArret();
    jeu->TickTimer1();
    jeu->TickDemo();
    jeu->SourisEnfonceeTouche(1, false);
    EXPECT_EQ(jeu->partie().Etat, EtatJeu::EntreMots);
    EXPECT_EQ(jeu->partie().Score, score);
    EXPECT_EQ(env.NbQuestionsSauvegarde, 0);
    EXPECT_EQ(env.NbConfirmationsArret, 0);
    EXPECT_EQ(env.Sons.size(), 8u);

    jeu->FinSequence();
    EXPECT_FALSE(jeu->SequenceEnCours());
    hasard.AjouteIndice(1, dico.NombreMots());
    jeu->ClicSuivant();
    EXPECT_EQ(jeu->partie().Etat, EtatJeu::MotEnCours);
    EXPECT_FALSE(jeu->SequenceEnCours()) << "a step without effects does not wait";
    Tape("b");
    EXPECT_EQ(Saisie(), "AB") << "the click during the ball draw, then the key after";
}

// Keys and clicks that come while a sequence plays go to the row that opens
// after it (the next word's first row when the word has ended), in the order
// they came, each once.
struct CasSequence
{
    const char* nom;
    std::function<void(JeuTest&)> lance;  // leaves a sequence playing
    bool motFini;                         // the row opens only with the next word
};

void PrintTo(const CasSequence& c, std::ostream* os)
{
    *os << c.nom;
}

class SaisiePendantSequence : public JeuTest, public ::testing::WithParamInterface<CasSequence>
{
public:
    // What the player does during the sequence: a letter held down, the
    // row cleared with Delete, letters, Backspace, a click on the visual
    // key E (azerty Key(3)), a last letter.
    void Saisit()
    {
        jeu->TouchePressee('x');
        jeu->ToucheRelachee();
        jeu->ToucheEnfoncee(46);
        jeu->ToucheRelachee();
        jeu->TouchePressee('b');
        jeu->TouchePressee('b');  // the server's repeat of a held key
        jeu->ToucheRelachee();
        Tape("q");
        jeu->TouchePressee(8);
        jeu->ToucheRelachee();
        Tape("o");
        jeu->SourisEnfonceeTouche(3, false);
        jeu->SourisEnfonceeTouche(20 + 7, false);  // Key(27) has no letter in azerty
        Tape("u");
    }
};

TEST_P(SaisiePendantSequence, VaALaRangeeSuivanteDansLOrdre)
{
    GetParam().lance(*this);
    ASSERT_TRUE(jeu->SequenceEnCours());
    const quint32 appuis = jeu->dernierAppui().numero;
    Saisit();
    EXPECT_GT(jeu->dernierAppui().numero, appuis) << "each key shows pressed as it comes";
    EXPECT_EQ(jeu->SaisiesEnAttente(), 8);

    jeu->FinSequence();
    if (GetParam().motFini) {
        EXPECT_EQ(Saisie(), "") << "no row is open between words";
        EXPECT_EQ(jeu->SaisiesEnAttente(), 8);
        Suivant(1);
    }
    EXPECT_EQ(jeu->partie().Etat, EtatJeu::MotEnCours);
    EXPECT_EQ(Saisie(), "BOEU");
    EXPECT_EQ(jeu->partie().position, 4);
    EXPECT_EQ(jeu->SaisiesEnAttente(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, SaisiePendantSequence,
    ::testing::Values(
        CasSequence{"MarquesDUneRangee", [](JeuTest& t) {
            t.Demarre(0);
            t.env.Differe = true;
            t.Tape("CHEVAL");
        }, false},
        CasSequence{"MotTrouveEtBouleJaune", [](JeuTest& t) {
            t.Demarre(0);
            t.env.Differe = true;
            t.hasard.AjouteArrondi(2, 30);
            t.Tape("BALLON");
        }, true},
        CasSequence{"BouleNoire", [](JeuTest& t) {
            t.Demarre(0);
            t.env.Differe = true;
            t.hasard.AjouteArrondi(28, 30);
            t.Tape("BALLON");
        }, true},
        CasSequence{"LigneBonusEtFelicitations", [](JeuTest& t) {
            t.Demarre(0, {0, 1, 2, 3, 7, 12});
            t.env.Differe = true;
            t.hasard.AjouteArrondi(4, 30);
            t.Tape("BALLON");
            EXPECT_EQ(t.env.NbFelicitations, 1);
        }, true},
        CasSequence{"EssaiPerduAuTemps", [](JeuTest& t) {
            t.r.IntervalTemps = 5;
            t.Demarre(0);
            t.env.Differe = true;
            for (int i = 0; i < 6; ++i)
                t.jeu->TickTimer1();
            EXPECT_EQ(t.jeu->partie().EssaiCourant, 1);
        }, false},
        CasSequence{"MotPerdu", [](JeuTest& t) {
            t.Demarre(0);
            for (int i = 0; i < 5; ++i)
                t.Tape("CHEVAL");
            t.env.Differe = true;
            t.Tape("CHEVAL");
            EXPECT_EQ(t.jeu->partie().Etat, EtatJeu::EntreMots);
        }, true},
        CasSequence{"NouveauJeu", [](JeuTest& t) {
            t.env.Differe = true;
            t.Demarre(0);
        }, false}),
    [](const ::testing::TestParamInfo<CasSequence>& i) { return std::string(i.param.nom); });

// A full row among the keys kept is validated as it comes back; what follows
// it waits for the end of that row's own marks.
TEST_F(JeuTest, ARowTypedDuringASequenceIsValidatedAndTheRestWaitsAgain)
{
    Demarre(0);
    env.Differe = true;
    Tape("CHEVAL");
    Tape("MAISONPO");
    EXPECT_EQ(jeu->SaisiesEnAttente(), 8);
    env.Oublie();
    jeu->FinSequence();
    EXPECT_EQ(Ligne(1), "MAISON");
    EXPECT_EQ(env.Sons.size(), 6u) << "the second row's marks";
    EXPECT_TRUE(jeu->SequenceEnCours());
    EXPECT_EQ(jeu->SaisiesEnAttente(), 2);
    jeu->FinSequence();
    EXPECT_EQ(Saisie(), "PO");
    EXPECT_EQ(jeu->partie().EssaiCourant, 2);
}

// A game that ends or stops has no row for what was typed: it is dropped, and
// nothing is kept while no game runs.
TEST_F(JeuTest, InputDuringTheLastSequenceOfAGameIsDropped)
{
    DeuxMotsPerdus();
    for (int i = 0; i < 5; ++i)
        Tape("CHEVAL");
    env.Differe = true;
    Tape("CHEVAL");
    ASSERT_EQ(jeu->partie().Etat, EtatJeu::PartieFinie);
    Tape("ab");
    EXPECT_EQ(jeu->SaisiesEnAttente(), 0);

    // Kept between words, dropped when the game is stopped there.
    jeu->FinSequence();
    jeu->ClicSuivant();
    env.Differe = false;
    Demarre(0);
    env.Differe = true;
    hasard.AjouteArrondi(2, 30);
    Tape("BALLON");
    Tape("ab");
    jeu->FinSequence();
    ASSERT_EQ(jeu->partie().Etat, EtatJeu::EntreMots);
    EXPECT_EQ(jeu->SaisiesEnAttente(), 2);
    jeu->CommandeNouveauOuArret();
    ASSERT_EQ(jeu->partie().Etat, EtatJeu::AucunePartie);
    EXPECT_EQ(jeu->SaisiesEnAttente(), 0);
}

TEST_F(JeuTest, WordFoundOnTheFirstAttemptRevealsLetterByLetterAndScores178)
{
    EXPECT_EQ(jeu->TexteBouton0(), TexteCommande::NouveauJeu);
    Demarre(0);
    EXPECT_EQ(jeu->partie().Mot1, "BALLON  ");
    EXPECT_EQ(Ligne(0), "B.....");
    EXPECT_EQ(jeu->TexteBouton0(), TexteCommande::ArretJeu);
    EXPECT_EQ(jeu->IconeBouton(0), IconeCommande::ArretJeu);
    EXPECT_TRUE(jeu->minuteries().Timer1 && jeu->minuteries().Timer2);
    EXPECT_EQ(jeu->ecran().InfoTimer, "30");
    EXPECT_TRUE(jeu->ecran().TitreSaisieBleu);
    for (int b : {1, 3, 4})
        EXPECT_FALSE(jeu->BoutonActif(b)) << b;

    // Each sound comes after its own cell is shown, and not before.
    std::vector<QString> vus;
    env.Espion = [&](const QString& e) {
        if (e == "son 4" || e == "son 5" || e == "son 6")
            vus.push_back(Ligne(0) + "/" + MarquesLigne(0));
    };
    hasard.AjouteArrondi(2, 30); // the ball lands on cell 2
    Tape("ballon");
    env.Espion = nullptr;

    const std::vector<QString> attendus = {"B...../200000", "BA..../220000", "BAL.../222000",
                                           "BALL../222200", "BALLO./222220", "BALLON/222222"};
    EXPECT_EQ(vus, attendus);
    EXPECT_EQ(env.Sons, (std::vector<int>{4, 4, 4, 4, 4, 4, 7, 10}));
    EXPECT_EQ(jeu->partie().Score, 178); // 6 x 3 letter points + 100 x 1.60
    EXPECT_EQ(jeu->partie().Etat, EtatJeu::EntreMots);
    EXPECT_EQ(jeu->TexteBouton0(), TexteCommande::ArretSauve);
    EXPECT_EQ(jeu->TexteSuivant(), TexteCommande::MotSuivant);
    EXPECT_EQ(jeu->IconeBouton(0), IconeCommande::ArretSauve);
    EXPECT_TRUE(jeu->ecran().SuivantVisible);
    EXPECT_FALSE(jeu->BoutonActif(1));
    EXPECT_TRUE(jeu->BoutonActif(3) && jeu->BoutonActif(4));
    EXPECT_EQ(jeu->IconeBouton(3), IconeCommande::Dictionnaire);
    EXPECT_EQ(jeu->ecran().Alerteur, "BRAVO !");
    EXPECT_EQ(env.Remplissages, std::vector<int>{2});
    EXPECT_EQ(jeu->ecran().Boules[2], ImageBoule::Jaune);
    EXPECT_EQ(Boules(), (std::vector<int>{1, 2, 3, 7, 12, 16, 24}));
    EXPECT_EQ(jeu->partie().NbMotsJoues, 1);
    EXPECT_EQ(jeu->ecran().VisuMots, 1);
    EXPECT_EQ(jeu->ecran().VisuErreurs, 0);
    EXPECT_FALSE(jeu->partie().SaisieActive);
    EXPECT_FALSE(jeu->minuteries().Timer1 || jeu->minuteries().Timer2);
    EXPECT_FALSE(jeu->ecran().TempsRempli);
    EXPECT_TRUE(jeu->ecran().InfoTimer.isEmpty());

    // Between words the ticks and keys change nothing.
    jeu->TickTimer1();
    Tape("A");
    EXPECT_EQ(jeu->partie().Score, 178);
    EXPECT_EQ(env.Sons.size(), 8u);
}

// --- Entry -------------------------------------------------------------------------------------------

TEST_F(JeuTest, TypingErasingClearingAndTheThreeWaysToValidate)
{
    r.MotValidAuto = 1; // wait for Enter
    Demarre(0);

    // Each taken press names its visual key: a typed one flashes, one
    // pressed with the mouse or Delete is held; a refused one counts nothing.
    const auto appui = [&] { return jeu->dernierAppui(); };
    const auto pris = [&](quint32 avant, int touche, bool eclair) {
        return appui().numero == avant + 1 && appui().touche == touche && appui().eclair == eclair;
    };
    quint32 n = appui().numero;
    jeu->TouchePressee('b');
    EXPECT_TRUE(pris(n, 25, true)); // B flashes its key
    n = appui().numero;
    jeu->TouchePressee('c'); // the key is still held: repeats are ignored
    EXPECT_EQ(appui().numero, n);
    jeu->ToucheRelachee();
    EXPECT_EQ(Saisie(), "B");

    n = appui().numero;
    Tape(QString("4.") + QChar(0xE9)); // digits, punctuation, accented letters
    Tape("\r");                        // Enter on a row that is not full
    EXPECT_EQ(Saisie(), "B");
    EXPECT_EQ(appui().numero, n);
    Tape("aX\b");
    EXPECT_EQ(Saisie(), "BA");
    EXPECT_TRUE(jeu->ecran().BarreVisible[2]);
    EXPECT_FALSE(jeu->ecran().BarreVisible[1]);

    n = appui().numero;
    jeu->ToucheEnfoncee(CodeSuppression); // Delete clears the row
    EXPECT_TRUE(pris(n, 30, false));
    EXPECT_EQ(Saisie(), "");
    EXPECT_EQ(jeu->partie().position, 0);
    jeu->ToucheRelachee();
    n = appui().numero;
    jeu->ToucheEnfoncee(CodeSuppression); // nothing left to clear
    EXPECT_EQ(appui().numero, n);

    // The visual keyboard, azerty: key 1 is A, key 27 is not used.
    jeu->SourisEnfonceeTouche(25, false);
    EXPECT_TRUE(pris(n, 25, false));
    jeu->SourisEnfonceeTouche(1, false);
    n = appui().numero;
    jeu->SourisEnfonceeTouche(27, false);
    EXPECT_EQ(appui().numero, n);
    EXPECT_EQ(Saisie(), "BA");
    jeu->SourisEnfonceeTouche(28, false);
    EXPECT_EQ(Saisie(), "B");
    jeu->SourisEnfonceeTouche(30, false);
    EXPECT_EQ(Saisie(), "");

    // A full row waits, every bar shown; Backspace still erases its last letter.
    Tape("CHEVAX\bL");
    EXPECT_EQ(Saisie(), "CHEVAL");
    Tape("Z");
    EXPECT_EQ(Saisie(), "CHEVAL");
    for (int k = 0; k < 6; ++k)
        EXPECT_TRUE(jeu->ecran().BarreVisible[k]) << k;
    EXPECT_TRUE(env.Sons.empty());
    Tape("\r");
    EXPECT_EQ(Ligne(0), "CHEVAL");
    EXPECT_EQ(MarquesLigne(0), "000011");
    EXPECT_EQ(Ligne(1), "B.....");
    EXPECT_EQ(jeu->partie().EssaiCourant, 1);
    EXPECT_EQ(Saisie(), "");
    EXPECT_EQ(jeu->partie().Score, 2);

    // A right click anywhere on the keyboard validates a full row.
    Tape("MAISON");
    n = jeu->dernierAppui().numero;
    jeu->SourisEnfonceeTouche(3, true);
    EXPECT_EQ(jeu->dernierAppui().numero, n + 1);
    EXPECT_EQ(jeu->dernierAppui().touche, 29); // held until the right button is released
    EXPECT_FALSE(jeu->dernierAppui().eclair);
    EXPECT_EQ(MarquesLigne(1), "020022");
    EXPECT_EQ(Ligne(2), "BA..ON"); // known letters carried over
    EXPECT_EQ(jeu->partie().Score, 11);

    // The validation key.
    Tape("POMMES");
    jeu->SourisEnfonceeTouche(29, false);
    EXPECT_EQ(Ligne(2), "POMMES");
    EXPECT_EQ(jeu->partie().EssaiCourant, 3);
}

TEST_F(JeuTest, ObligatoryLettersAreTypedAgainAndCannotBeErased)
{
    r.Futur3 = 2;
    Demarre(0);
    EXPECT_EQ(Saisie(), "BA");
    EXPECT_TRUE(jeu->ecran().Saisie[0].obligatoire && jeu->ecran().Saisie[1].obligatoire);
    EXPECT_EQ(jeu->partie().position, 2);
    EXPECT_TRUE(jeu->ecran().BarreVisible[2]);

    Tape("\b");
    jeu->SourisEnfonceeTouche(28, false);
    EXPECT_EQ(Saisie(), "BA");
    Tape("L\b\b");
    EXPECT_EQ(Saisie(), "BA");
    Tape("L");
    EXPECT_FALSE(jeu->ecran().Saisie[2].obligatoire);
    jeu->ToucheEnfoncee(CodeSuppression);
    jeu->ToucheRelachee();
    EXPECT_EQ(Saisie(), "BA");
    EXPECT_TRUE(jeu->ecran().Saisie[1].obligatoire);

    Tape("RRES"); // validates at once and types the first letters again
    EXPECT_EQ(Ligne(0), "BARRES");
    EXPECT_EQ(Saisie(), "BA");
    EXPECT_EQ(jeu->partie().position, 2);
}

TEST_F(JeuTest, KeyboardLayoutFollowsTheSetting)
{
    r.Typeclavier = 1;
    // A change of r.Typeclavier reaches the captions and visible keys only through this call.
    jeu->Clavier_INI();
    EXPECT_EQ(jeu->ecran().LegendeTouche[1], "Q");
    EXPECT_EQ(jeu->ecran().LegendeTouche[21], "Z");
    // The key without a letter is hidden: 20 in qwerty, while 27, unused in azerty, now appears.
    EXPECT_FALSE(jeu->ecran().ToucheVisible[20]);
    EXPECT_TRUE(jeu->ecran().ToucheVisible[27]);
    r.Typeclavier = 7; // unknown: nothing changes
    jeu->Clavier_INI();
    EXPECT_EQ(jeu->ecran().LegendeTouche[1], "Q");

    r.Typeclavier = 1;
    r.MotValidAuto = 1;
    Demarre(0);
    // Keys 1 and 27 type Q and M here; with azerty the first would type A and the second nothing.
    jeu->SourisEnfonceeTouche(1, false);
    jeu->SourisEnfonceeTouche(27, false);
    const quint32 n = jeu->dernierAppui().numero;
    jeu->SourisEnfonceeTouche(20, false); // not used by qwerty
    EXPECT_EQ(jeu->dernierAppui().numero, n);
    EXPECT_EQ(Saisie(), "QM");
    jeu->TouchePressee('m');
    EXPECT_EQ(jeu->dernierAppui().numero, n + 1);
    EXPECT_EQ(jeu->dernierAppui().touche, 27); // M is key 27 in qwerty
    EXPECT_TRUE(jeu->dernierAppui().eclair);
}

// --- Thinking time ------------------------------------------------------------------------------------

TEST_F(JeuTest, FiveSecondsCountDownThenTheAttemptIsLostKeepingTheLetters)
{
    // With five seconds each tick is a fifth of the gauge, 20 %. The five ticks bring the display
    // to 0 and a sixth one loses the attempt, so a row lasts six ticks.
    r.IntervalTemps = 5;
    Demarre(0);
    Tape("BA");
    EXPECT_EQ(jeu->ecran().InfoTimer, "5");
    const char* restes[] = {"4", "3", "2", "1", "0"};
    for (int t = 0; t < 5; ++t) {
        jeu->TickTimer1();
        EXPECT_EQ(jeu->ecran().InfoTimer, restes[t]);
        EXPECT_EQ(jeu->partie().PourcentTemps, 20 * (t + 1));
        EXPECT_EQ(jeu->partie().EssaiCourant, 0);
    }
    EXPECT_TRUE(env.Sons.empty());
    jeu->TickTimer1();
    // A row that runs out plays 9 and none of the letter sounds, as no proposal was evaluated.
    EXPECT_EQ(env.Sons, std::vector<int>{9});
    EXPECT_EQ(jeu->partie().EssaiCourant, 1);
    EXPECT_EQ(Ligne(1), "B.....");
    EXPECT_EQ(Ligne(0), "B....."); // nothing written on the lost row
    // The letters typed so far move on with the player to the next row.
    EXPECT_EQ(Saisie(), "BA");
    EXPECT_EQ(jeu->partie().position, 2);
    EXPECT_EQ(jeu->ecran().InfoTimer, "5");
    EXPECT_EQ(jeu->partie().PourcentTemps, 0);
    EXPECT_TRUE(jeu->minuteries().Timer1);

    // Rows 1 to 5 run out too: the sixth time-out loses the word.
    for (int t = 0; t < 5 * 6; ++t)
        jeu->TickTimer1();
    // One sound 9 per row, the last row included, and then 8 for the lost word.
    EXPECT_EQ(env.NombreSons(9), 6);
    EXPECT_EQ(env.Sons.back(), 8);
    EXPECT_EQ(jeu->partie().Etat, EtatJeu::EntreMots);
    EXPECT_EQ(jeu->partie().NbErreurs, 1);
    EXPECT_EQ(jeu->ecran().Alerteur, "Le mot était\nBALLON");
    EXPECT_FALSE(jeu->minuteries().Timer1);
}

TEST_F(JeuTest, GaugeShareRoundsHalvesToEven)
{
    // One tick of 40 is 2.5 %. The first tick tells the rule apart, as rounding halves up would
    // give 3; the third, 7.5, gives 8 either way.
    r.IntervalTemps = 40;
    Demarre(0);
    const int attendus[] = {2, 5, 8, 10}; // 2.5 -> 2, 7.5 -> 8
    for (int attendu : attendus) {
        jeu->TickTimer1();
        EXPECT_EQ(jeu->partie().PourcentTemps, attendu);
    }
}

// --- Lost words and the end of a game --------------------------------------------------------------

TEST_F(JeuTest, ThreeLostWordsEndTheGameAndTheScoreEntryWaitsForTheWindow)
{
    Demarre(0);
    PerdMot("CHEVAL");
    EXPECT_EQ(Ligne(5), "CHEVAL"); // the sixth proposal is shown and marked
    EXPECT_EQ(MarquesLigne(5), "000011");
    EXPECT_EQ(env.Sons.back(), 8);
    EXPECT_EQ(jeu->ecran().Alerteur, "Le mot était\nBALLON");
    EXPECT_EQ(jeu->partie().Score, 12); // letter points only
    EXPECT_EQ(jeu->partie().NbErreurs, 1);
    EXPECT_EQ(jeu->partie().NbMotsJoues, 1);
    EXPECT_EQ(jeu->ecran().VisuMots, 0);
    EXPECT_EQ(jeu->ecran().VisuErreurs, 1);
    EXPECT_EQ(jeu->partie().Etat, EtatJeu::EntreMots);

    Suivant(1);
    EXPECT_EQ(jeu->partie().Mot1, "CHEVAL  ");
    EXPECT_EQ(jeu->partie().MotPrecedent, "BALLON  ");
    EXPECT_EQ(jeu->ecran().Alerteur, "");
    EXPECT_EQ(Ligne(0), "C.....");
    EXPECT_EQ(Ligne(1), "______");
    PerdMot("BALLON");
    EXPECT_EQ(jeu->partie().NbErreurs, 2);

    Suivant(2);
    jeu->EtatFenetreChange(true); // minimised during the word
    PerdMot("BALLON");
    EXPECT_EQ(jeu->partie().Etat, EtatJeu::PartieFinie);
    EXPECT_EQ(jeu->TexteSuivant(), TexteCommande::PartieFinie);
    EXPECT_EQ(jeu->TexteBouton0(), TexteCommande::NouveauJeu);
    EXPECT_EQ(jeu->IconeBouton(0), IconeCommande::NouveauJeu);
    EXPECT_TRUE(jeu->BoutonActif(1) && jeu->BoutonActif(3) && jeu->BoutonActif(4));
    EXPECT_TRUE(jeu->ecran().SuivantVisible);
    EXPECT_FALSE(jeu->ecran().TitreSaisieBleu);
    EXPECT_FALSE(jeu->minuteries().Timer1);
    EXPECT_EQ(env.NbInsereScore, 0);
    EXPECT_TRUE(jeu->partie().ScoresDifferes);
    jeu->EtatFenetreChange(false);
    EXPECT_EQ(env.NbInsereScore, 1);
    EXPECT_FALSE(jeu->partie().ScoresDifferes);

    jeu->ClicSuivant();
    EXPECT_EQ(jeu->partie().Etat, EtatJeu::AucunePartie);
    EXPECT_EQ(jeu->partie().Score, 0);
    EXPECT_EQ(jeu->ecran().VisuMots, 0);
    EXPECT_EQ(jeu->ecran().VisuErreurs, 0);
    EXPECT_TRUE(GrilleVide());
    EXPECT_TRUE(Boules().empty());
    EXPECT_FALSE(jeu->ecran().SuivantVisible);
    EXPECT_EQ(jeu->ecran().Logo[0], FormeLogo::Transparente);

    Demarre(3);
    EXPECT_EQ(jeu->partie().NbErreurs, 0);
    EXPECT_EQ(jeu->partie().NbMotsJoues, 0);
}

TEST_F(JeuTest, GameOverWithTheWindowShownEntersTheScoreAtOnceEvenFromADamagedCount)
{
    // A hand-edited saved game already holding three lost words still ends.
    env.Fichier = Sauvegarde(CasesDepart, 0, 3, 3, 0);
    Demarre(0, {});
    PerdMot("CHEVAL");
    EXPECT_EQ(jeu->partie().Etat, EtatJeu::PartieFinie);
    EXPECT_EQ(env.NbInsereScore, 1);
    EXPECT_FALSE(jeu->partie().ScoresDifferes);
}

// --- Word check -------------------------------------------------------------------------------------

TEST_F(JeuTest, UnknownWordAcceptedIntoAFullListIsEvaluatedWithoutWordAdded)
{
    r.MotExistant = 1;
    Demarre(0);
    // One answer is used for each unknown word, in this order.
    env.ReponsesAjout = {ReponseAjoutPlein, ReponseAjoutAjoute};
    Tape("ZZZZZZ"); // accepted, but the full list kept it out
    EXPECT_EQ(jeu->ecran().Alerteur, "");
    // The player accepted the word, so it is written and marked like a known one although the list
    // did not take it.
    EXPECT_EQ(Ligne(0), "ZZZZZZ");
    EXPECT_EQ(MarquesLigne(0), "000000");
    EXPECT_EQ(jeu->partie().EssaiCourant, 1);
    Tape("ZZZZZN"); // really added
    EXPECT_EQ(jeu->ecran().Alerteur, "Mot ajouté !");
}

TEST_F(JeuTest, UnknownWordRefusedCostsTheAttemptAndAddedIsEvaluated)
{
    r.MotExistant = 1;
    Demarre(0);
    // 1 refuses the word, which costs the attempt; 0 adds it.
    env.ReponsesAjout = {1, 0};
    bool cacheVu = false;
    QString tempsPendantQuestion;
    // Runs while the question is open, the one moment when the covered grid and the stopped clock
    // can be seen.
    env.Espion = [&](const QString& e) {
        if (e.startsWith("ajout")) {
            cacheVu = jeu->ecran().CacheVisible;
            // A tick that arrives during the question must not count; the time display stays
            // empty.
            jeu->TickTimer1();
            tempsPendantQuestion = jeu->ecran().InfoTimer;
        }
    };
    Tape("ZZZZZZ");
    EXPECT_TRUE(cacheVu);
    EXPECT_FALSE(jeu->ecran().CacheVisible);
    EXPECT_EQ(tempsPendantQuestion, "");
    EXPECT_EQ(env.MotsDemandes, std::vector<QString>{"ZZZZZZ"});
    EXPECT_EQ(jeu->ecran().Alerteur, "Mot inconnu !");
    // The refused word is not written: the row keeps its hint and gets no marks, sounds or points.
    EXPECT_EQ(Ligne(0), "B.....");
    EXPECT_EQ(MarquesLigne(0), "000000");
    EXPECT_EQ(Ligne(1), "B.....");
    EXPECT_EQ(jeu->partie().EssaiCourant, 1);
    EXPECT_TRUE(env.Sons.empty());
    EXPECT_EQ(jeu->partie().Score, 0);
    EXPECT_TRUE(jeu->minuteries().Timer1);
    // The next row starts with its full time, whatever the question took.
    EXPECT_EQ(jeu->ecran().InfoTimer, "30");

    Tape("ZZZZZN"); // added to the dictionary by the question window
    EXPECT_EQ(jeu->ecran().Alerteur, "Mot ajouté !");
    EXPECT_EQ(Ligne(1), "ZZZZZN");
    EXPECT_EQ(MarquesLigne(1), "000002");
    // Five absent letters, then the N in place. The refused word before it played nothing, so
    // these six are the whole list.
    EXPECT_EQ(env.Sons, (std::vector<int>{6, 6, 6, 6, 6, 4}));

    Tape("CHEVAL"); // a known word asks nothing
    // Still two questions, for the two unknown words.
    EXPECT_EQ(env.MotsDemandes.size(), 2u);
    EXPECT_EQ(Ligne(2), "CHEVAL");
}

TEST_F(JeuTest, RefusedWordOnTheSixthRowLosesTheWord)
{
    r.MotExistant = 1;
    Demarre(0);
    // No answer is scripted, and each unanswered question counts as a refusal, so six questions
    // cost the six rows.
    PerdMot("ZZZZZZ");
    EXPECT_EQ(env.MotsDemandes.size(), 6u);
    EXPECT_EQ(jeu->partie().Etat, EtatJeu::EntreMots);
    EXPECT_EQ(jeu->partie().NbErreurs, 1);
    // The single sound is that of the lost word, since refused rows play no letter sounds.
    EXPECT_EQ(env.Sons, std::vector<int>{8});
}

// --- Score weight and ranking gauge -------------------------------------------------------------------

TEST_F(JeuTest, WeightFromTheSettings)
{
    // The expected weights fit a base of 60, 48 or 30 for 0, 1 or 2 letters shown, plus 6 each for
    // `a` and `f`, doubled by the word check and divided by the seconds. The fifth case gives (48
    // + 6) x 2 / 20 = 5.40; the second, 30 / 48 = 0.625, shows as 0,63.
    struct Cas { int v; int a; int f; int existe; int temps; QLocale::Language langue; const char* visu; } cas[] = {
        {1, 0, 0, 0, 30, QLocale::French, "X 1,60"},
        {2, 0, 0, 0, 48, QLocale::French, "X 0,63"},
        {0, 0, 0, 1, 5, QLocale::English, "X 24.00"},
        {2, 1, 1, 0, 60, QLocale::French, "X 0,70"},
        {1, 1, 0, 1, 20, QLocale::French, "X 5,40"},
        {2, 0, 1, 0, 30, QLocale::French, "X 1,20"},
    };
    for (const Cas& c : cas) {
        r.OptionVal = c.v;
        r.Aleatoire = c.a;
        r.Futur3 = c.f;
        r.MotExistant = c.existe;
        r.IntervalTemps = c.temps;
        // The locale has to be set before the weight is computed, since it chooses between 24.00
        // and 24,00.
        jeu->DefinitLocale(QLocale(c.langue));
        jeu->CalculePoids();
        EXPECT_EQ(jeu->ecran().VisuPoids, c.visu);
        EXPECT_EQ("X " + r.Poidscore, c.visu);
    }
}

TEST_F(JeuTest, FoundWordPointsUseTheWeightAndTheAttemptRow)
{
    r.OptionVal = 0;
    r.MotExistant = 1;
    r.IntervalTemps = 5; // weight 24.00
    // Changed settings take effect on the weight only once it is computed again.
    jeu->CalculePoids();
    Demarre(0);
    hasard.AjouteArrondi(0, 30);
    Tape("BALLON");
    // Six well-placed letters at 3 points, plus 100 times the weight of 24.00.
    EXPECT_EQ(jeu->partie().Score, 18 + 2400);
}

TEST_F(JeuTest, RankingGauge)
{
    table = TableDe({1000, 900, 800, 700, 600, 500, 400, 300, 200, 100});
    jeu->DefinitTableScores(table);
    jeu->AllumeLogo();
    Partie& p = PartieEnCours::De(*jeu);
    auto rouges = [&] {
        int n = 0;
        for (FormeLogo f : jeu->ecran().Logo)
            n += f == FormeLogo::RectangleRouge ? 1 : 0;
        return n;
    };
    p.NbMotsJoues = 0; // during the first word the gauge never moves
    p.Score = 5000;
    jeu->AfficheRang();
    EXPECT_EQ(rouges(), 0);

    p.NbMotsJoues = 1;
    struct Cas { qint64 score; int rouges; } cas[] = {{50, 0}, {600, 0}, {601, 1}, {1000, 4}, {1001, 5}};
    for (const Cas& c : cas) {
        jeu->AllumeLogo();
        p.Score = c.score;
        jeu->AfficheRang();
        EXPECT_EQ(rouges(), c.rouges) << c.score;
        if (c.rouges > 0) {
            EXPECT_EQ(jeu->ecran().Logo[0], FormeLogo::RectangleRouge);
        }
    }
}

// --- Word draw and first letters ------------------------------------------------------------------------

TEST_F(JeuTest, DrawSkipsThePreviousWordAndEmptyEntriesAcrossGames)
{
    // The game reads the list in place, so the new words apply without a new Jeu. Entries 1 and 3
    // are empty.
    dico = DictionnaireDe(6, {"BALLON", "", "CHEVAL", ""});
    Demarre(0);
    jeu->CommandeNouveauOuArret(); // stop
    // Four draws for one word: 0 is BALLON again, 1 and 3 are empty, and 2 gives CHEVAL. The
    // previous word is remembered although its game was stopped.
    hasard.Ajoute({HasardScripte::PourIndice(0, 4), HasardScripte::PourIndice(1, 4),
                   HasardScripte::PourIndice(3, 4), HasardScripte::PourIndice(2, 4)});
    for (int c : CasesDepart)
        hasard.AjouteArrondi(c, 24);
    jeu->CommandeNouveauOuArret();
    EXPECT_EQ(jeu->partie().Mot1, "CHEVAL  ");
    EXPECT_EQ(jeu->partie().MotPrecedent, "BALLON  ");
    EXPECT_EQ(hasard.Restants(), 0u);
    // No draw was made beyond the script, so the search ended at the first word that qualified.
    EXPECT_EQ(hasard.HorsScript, 0);
}

TEST_F(JeuTest, TheLastEntryCanBeDrawn)
{
    // A draw just below 1 has to give the last of the five places: 0.9999999 x 5 is cut down to 4,
    // and must not become 5.
    hasard.Ajoute(0.9999999);
    ASSERT_TRUE(jeu->NouveauMot());
    EXPECT_EQ(jeu->partie().Mot1, "TOMATE  ");
}

TEST_F(JeuTest, ASingleWordListGivesItsWordAgainInsteadOfWaitingForever)
{
    dico = DictionnaireDe(6, {"", "BALLON", ""});
    // From the second pass on, the one word is also the previous word. Refusing it then would
    // leave nothing to draw and the search would not end.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(jeu->NouveauMot());
        EXPECT_EQ(jeu->partie().Mot1, "BALLON  ");
    }
}

TEST_F(JeuTest, NoWordToDrawLeavesTheGameUnstartedAndTheSavedGameInPlace)
{
    env.Fichier = Sauvegarde(CasesDepart, 500, 1, 2, 0);
    // Three ways to have nothing to draw: empty entries only, no entry at all, and words of five
    // letters for a game of six.
    for (Dictionnaire d : {DictionnaireDe(6, {"", ""}), Dictionnaire(6), DictionnaireDe(5, {"BALLE"})}) {
        dico = d;
        EXPECT_FALSE(jeu->PeutTirerMot());
        EXPECT_FALSE(jeu->NouveauMot());
        jeu->CommandeNouveauOuArret();
        EXPECT_EQ(jeu->partie().Etat, EtatJeu::AucunePartie);
        EXPECT_EQ(jeu->TexteBouton0(), TexteCommande::NouveauJeu);
        EXPECT_TRUE(env.Sons.empty());
        // Resuming removes the saved file, so the check for a word has to come before the file is
        // touched, or the saved game would be lost.
        EXPECT_TRUE(env.Fichier.has_value());
    }
}

TEST_F(JeuTest, InitialLettersByShownAndRandomCounts)
{
    // `v` is how many letters are shown and `a` how many of those stand at a drawn place; the
    // others are taken from the start of the word.
    struct Cas { int v; int a; std::vector<int> positions; const char* ligne; } cas[] = {
        {0, 0, {}, "......"},
        {1, 0, {}, "B....."},
        {1, 1, {3}, "...L.."},
        {1, 1, {0}, "B....."},
        {2, 0, {}, "BA...."},
        {2, 1, {0, 0, 4}, "B...O."},    // the second place is drawn again until it is not 0
        {2, 2, {2, 2, 2, 5}, "..L..N"}, // and again until it differs from the first
    };
    for (const Cas& c : cas) {
        r.OptionVal = c.v;
        r.Aleatoire = c.a;
        // Needed for each case: the game of the last one is still running, so Demarre would stop
        // it, and BALLON would be passed over as the previous word.
        NouveauJeu();
        Demarre(0, CasesDepart, c.positions);
        EXPECT_EQ(Ligne(0), c.ligne) << c.v << c.a;
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(jeu->partie().LettresTrouvees[k], QString(c.ligne)[k] != '.' ? 1 : 0) << c.v << c.a << k;
        // The letters shown on the grid are hints only and are not typed into the entry row.
        EXPECT_EQ(Saisie(), "");
    }
}

// --- Balls and bonus lines --------------------------------------------------------------------------------

TEST_F(JeuTest, FreshGridHasSixBallsAndRepeatsPicksOnPlacedCells)
{
    // Eight draws for six balls: the second 1 and the second 3 fall on cells already taken and are
    // drawn again.
    Demarre(0, {1, 1, 3, 7, 3, 12, 16, 24});
    EXPECT_EQ(Boules(), CasesDepart);
    for (int c : CasesDepart)
        EXPECT_EQ(jeu->ecran().Boules[c], ImageBoule::Jaune);
    // -1 means that no line is complete, which a fresh grid has to guarantee.
    EXPECT_EQ(Jeu::PremiereLigneComplete(jeu->grilleBoules()), -1);
}

TEST_F(JeuTest, BlackBallPlacesNothingAndGoesAtTheNextWord)
{
    Demarre(0);
    hasard.AjouteArrondi(1, 30);  // a placed cell: drawn again
    hasard.AjouteArrondi(27, 30); // black
    Tape("BALLON");
    EXPECT_TRUE(jeu->ecran().BouleNoireVisible);
    EXPECT_EQ(jeu->ecran().Alerteur, "");
    // -1 stands for a fill without a cell, as the black ball takes none: the grid ends at 24.
    EXPECT_EQ(env.Remplissages, std::vector<int>{-1});
    EXPECT_EQ(env.Sons.back(), 11);
    EXPECT_EQ(Boules(), CasesDepart);
    // The black ball costs no points: the score is the same 178 as with a placed one.
    EXPECT_EQ(jeu->partie().Score, 178);

    Suivant(1);
    EXPECT_FALSE(jeu->ecran().BouleNoireVisible);
}

// Each step of a sequence shows the game as it was when the step was asked:
// the marks play with the cursor where the player last saw it, a drawn ball
// fills an empty cell and holds its ball from its sound on, the line it
// completes turns green with its own sound, and the time-out sound plays
// over the full gauge.
TEST_F(JeuTest, EachStepShowsTheGameAsItWasWhenAsked)
{
    Demarre(0, {0, 1, 2, 3, 7, 12});
    std::vector<QString> vus;
    const auto boules = [this](std::initializer_list<int> cases) {
        QString s;
        for (int c : cases)
            s += QChar('0' + int(jeu->ecran().Boules[size_t(c)]));
        return s;
    };
    env.Espion = [&](const QString& e) {
        if (e == "son 6" && vus.empty()) {
            QString barres;
            for (bool b : jeu->ecran().BarreVisible)
                barres += b ? '1' : '0';
            vus.push_back("barres " + barres);
        } else if (e.startsWith("remplissage") || e == "son 10" || e == "son 12") {
            vus.push_back(e + " " + boules({0, 1, 2, 3, 4}));
        }
    };
    Tape("CHEVAL");  // validated by its last letter
    hasard.AjouteArrondi(4, 30);
    Tape("BALLON");
    env.Espion = nullptr;
    EXPECT_EQ(vus, (std::vector<QString>{"barres 00000100", "remplissage 4 11110", "son 10 11111", "son 12 22222"}));

    NouveauJeu();
    r.IntervalTemps = 5;
    Demarre(0);
    QString jauge;
    env.Espion = [&](const QString& e) {
        if (e == "son 9")
            jauge = QString::number(jeu->ecran().PourcentTemps) + "% " + jeu->ecran().InfoTimer;
    };
    for (int t = 0; t < 6; ++t)
        jeu->TickTimer1();
    EXPECT_EQ(jauge, "100% 0");
    EXPECT_EQ(jeu->ecran().PourcentTemps, 0);
    EXPECT_EQ(jeu->ecran().InfoTimer, "5") << "the next attempt's countdown";
}

TEST_F(JeuTest, BallCompletingTwoLinesRewardsOnlyTheFirstAndTheGridIsRefilledAtTheNextWord)
{
    // Row 0 and the diagonal both wait for cell 0.
    env.Fichier = Sauvegarde({1, 2, 3, 4, 6, 12, 18, 24}, 1000, 1, 3, 0);
    Demarre(0, {});
    EXPECT_EQ(env.NbAnnonces, 1);
    hasard.AjouteArrondi(0, 30);
    Tape("BALLON");
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(jeu->ecran().Boules[c], ImageBoule::Verte) << c;
    for (int c : {6, 12, 18, 24})
        EXPECT_EQ(jeu->ecran().Boules[c], ImageBoule::Jaune) << c;
    EXPECT_EQ((std::vector<int>(env.Sons.end() - 3, env.Sons.end())), (std::vector<int>{7, 10, 12}));
    EXPECT_EQ(env.NbFelicitations, 1);
    EXPECT_EQ(jeu->partie().Score, 1000 + 18 + 160 + 500);
    EXPECT_EQ(jeu->partie().NbBonus, 1);
    EXPECT_TRUE(jeu->partie().LigneBonusFaite);

    hasard.AjouteIndice(1, 5);
    for (int c : CasesDepart)
        hasard.AjouteArrondi(c, 24);
    jeu->ClicSuivant();
    EXPECT_EQ(Boules(), CasesDepart);
    EXPECT_FALSE(jeu->partie().LigneBonusFaite);
    EXPECT_EQ(hasard.Restants(), 0u);
}

TEST_F(JeuTest, RestoredGridHoldingACompleteLineIsReplacedByAFreshOne)
{
    env.Fichier = Sauvegarde({0, 1, 2, 3, 4, 9}, 0, 0, 1, 0);
    Demarre(0, CasesDepart);
    EXPECT_EQ(Boules(), CasesDepart);
    EXPECT_FALSE(jeu->partie().PartieReprise);
}

// --- Stop, save and resume ---------------------------------------------------------------------------------

TEST_F(JeuTest, StopDuringTheFirstWordAsksNothing)
{
    Demarre(0);
    Tape("BAL");
    jeu->CommandeNouveauOuArret();
    EXPECT_EQ(env.Sons, std::vector<int>{3});
    EXPECT_EQ(env.NbQuestionsSauvegarde, 0);
    EXPECT_TRUE(env.PartiesEcrites.empty());
    EXPECT_EQ(jeu->partie().Etat, EtatJeu::AucunePartie);
    EXPECT_FALSE(jeu->partie().SaisieActive);
    EXPECT_EQ(jeu->partie().position, 99);
    EXPECT_EQ(jeu->partie().Score, 0);
    EXPECT_TRUE(GrilleVide());
    EXPECT_TRUE(Boules().empty());
    EXPECT_EQ(Saisie(), "");
    EXPECT_FALSE(jeu->minuteries().Timer1 || jeu->minuteries().Timer2);
    EXPECT_FALSE(jeu->ecran().TitreSaisieBleu);
    EXPECT_EQ(jeu->ecran().Logo[4], FormeLogo::Transparente);
    EXPECT_TRUE(jeu->BoutonActif(1));
    EXPECT_EQ(jeu->IconeBouton(1), IconeCommande::Reglages);
    jeu->TickTimer1();
    Tape("A");
    EXPECT_EQ(env.Sons.size(), 1u);
}

TEST_F(JeuTest, StopBetweenWordsAfterABonusSavesAFreshGridAndTheNextGameResumesIt)
{
    env.Fichier = Sauvegarde({1, 2, 3, 4, 6, 12, 18, 24}, 1000, 1, 3, 0);
    Demarre(0, {});
    hasard.AjouteArrondi(0, 30);
    Tape("BALLON");
    ASSERT_TRUE(jeu->partie().LigneBonusFaite);

    env.ReponsesSauvegarde = {true};
    const std::vector<int> neuves = {0, 5, 11, 17, 23, 20};
    for (int c : neuves)
        hasard.AjouteArrondi(c, 24);
    jeu->CommandeNouveauOuArret();
    EXPECT_EQ(env.NbQuestionsSauvegarde, 1);
    EXPECT_EQ(env.NombreSons(3), 0);
    ASSERT_EQ(env.PartiesEcrites.size(), 1u);
    const PartieSauvee& s = env.PartiesEcrites[0];
    std::vector<int> cases;
    for (int i = 0; i < 25; ++i)
        if (s.Boules[i])
            cases.push_back(i);
    EXPECT_EQ(cases, (std::vector<int>{0, 5, 11, 17, 20, 23}));
    EXPECT_EQ(s.Score, 1678);
    EXPECT_EQ(s.NbErreurs, 1);
    EXPECT_EQ(s.NbMotsJoues, 4);
    EXPECT_EQ(s.NbBonus, 1);
    EXPECT_EQ(s.Poidscore, "1,60");
    EXPECT_EQ(jeu->partie().Etat, EtatJeu::AucunePartie);
    EXPECT_TRUE(Boules().empty());

    // The saved settings come back with the game, and the weight is recomputed.
    env.Fichier->OptionVal = 2;
    env.Fichier->IntervalTemps = 20;
    env.Fichier->MotExistant = 1;
    table = TableDe({2000, 1900, 1800, 1700, 1600, 1500, 1400, 1300, 1200, 1100});
    jeu->DefinitTableScores(table);
    hasard.AjouteIndice(2, 5);
    jeu->CommandeNouveauOuArret();
    EXPECT_EQ(env.NbAnnonces, 2);
    EXPECT_FALSE(env.Fichier.has_value());
    EXPECT_EQ(jeu->partie().Mot1, "MAISON  ");
    EXPECT_EQ(Ligne(0), "MA....");
    EXPECT_EQ(Boules(), (std::vector<int>{0, 5, 11, 17, 20, 23}));
    EXPECT_EQ(jeu->partie().Score, 1678);
    EXPECT_EQ(jeu->partie().NbMotsJoues, 4);
    EXPECT_EQ(jeu->ecran().VisuMots, 3);
    EXPECT_EQ(jeu->ecran().VisuErreurs, 1);
    EXPECT_EQ(jeu->partie().NbBonus, 1);
    EXPECT_EQ(r.MotExistant, 1);
    EXPECT_EQ(r.IntervalTemps, 20);
    EXPECT_EQ(jeu->ecran().VisuPoids, "X 3,00");
    EXPECT_EQ(jeu->ecran().InfoTimer, "20");
    EXPECT_FALSE(jeu->partie().PartieReprise);
    EXPECT_EQ(jeu->ecran().Logo[0], FormeLogo::RectangleRouge); // ranked at once: fifth place
    EXPECT_EQ(jeu->ecran().Logo[1], FormeLogo::CercleVert);

    // Stopping during a word of a running game: no question, nothing saved.
    jeu->CommandeNouveauOuArret();
    EXPECT_EQ(env.NbQuestionsSauvegarde, 1);
    EXPECT_EQ(env.PartiesEcrites.size(), 1u);
    EXPECT_EQ(env.NombreSons(3), 1);
}

TEST_F(JeuTest, ScoreAndCountsStopAtWhatASavedGameHoldsSoTheSaveCanBeResumed)
{
    // The bonus line waits for cell 0; the word, its marks and the bonus
    // would take the score past 2^31 - 1 and the counts past 32767.
    env.Fichier = Sauvegarde({1, 2, 3, 4, 6, 12, 18, 24}, 2147483000, 1, 32767, 32767);
    Demarre(0, {});
    hasard.AjouteArrondi(0, 30);
    Tape("BALLON");
    ASSERT_EQ(env.NbFelicitations, 1);
    // 2147483000 + 18 + 160 + 500 is 2147483678, which is 31 too many; the score stops at the
    // limit and does not wrap to a negative number.
    EXPECT_EQ(jeu->partie().Score, 2147483647);
    EXPECT_EQ(jeu->partie().NbMotsJoues, 32767);
    EXPECT_EQ(jeu->partie().NbBonus, 32767);

    env.ReponsesSauvegarde = {true};
    // The bonus line was completed, so a fresh grid is drawn before the save.
    for (int c : CasesDepart)
        hasard.AjouteArrondi(c, 24);
    jeu->CommandeNouveauOuArret();
    ASSERT_EQ(env.PartiesEcrites.size(), 1u);
    EXPECT_EQ(env.PartiesEcrites[0].Score, 2147483647);
    EXPECT_EQ(env.PartiesEcrites[0].NbMotsJoues, 32767);
    EXPECT_EQ(env.PartiesEcrites[0].NbBonus, 32767);
}

TEST_F(JeuTest, ASavedGameThatCannotBeDeletedIsNotResumedAndToldOncePerRun)
{
    env.PartieBloquee = true;
    for (int partie = 0; partie < 2; ++partie) {
        SCOPED_TRACE(partie);
        env.Espion = [this](const QString& evenement) {
            // Told right after the attempt to resume, before the game starts.
            if (evenement == QStringLiteral("bloquee"))
                EXPECT_EQ(env.Journal.value(env.Journal.size() - 2), QStringLiteral("lit"));
        };
        Demarre(0);
        // Still 1 on the second pass: the message is not repeated for the next game.
        EXPECT_EQ(env.NbSignalementsBlocage, 1);
        EXPECT_EQ(env.NbAnnonces, 0);
        // The file could not be removed, so its game is left alone and a new one starts from 0.
        EXPECT_EQ(jeu->partie().Score, 0);
        jeu->CommandeNouveauOuArret(); // stopped during the first word
    }
}

TEST_F(JeuTest, StopBetweenWordsAnsweredNoSavesNothing)
{
    Demarre(0);
    PerdMot("CHEVAL");
    jeu->CommandeNouveauOuArret();
    // No answer is scripted, which counts as no: the question is asked and nothing is written.
    EXPECT_EQ(env.NbQuestionsSauvegarde, 1);
    EXPECT_TRUE(env.PartiesEcrites.empty());
    EXPECT_EQ(jeu->partie().Etat, EtatJeu::AucunePartie);
    EXPECT_EQ(jeu->partie().NbMotsJoues, 1); // kept until the next game
    EXPECT_EQ(jeu->ecran().VisuMots, 0);
}

// A new game starts from nothing: the bonus lines, score and words of the
// game before are not carried into the next one's save or score entry.
TEST_F(JeuTest, ANewGameStartsWithoutTheLastGamesBonusScoreAndWords)
{
    env.Fichier = Sauvegarde({1, 2, 3, 4, 6, 12, 18, 24}, 1000, 1, 3, 0);
    Demarre(0, {});
    hasard.AjouteArrondi(0, 30);
    Tape("BALLON");  // its ball completes a line
    ASSERT_EQ(jeu->partie().NbBonus, 1);
    env.ReponsesSauvegarde = {false};
    jeu->CommandeNouveauOuArret();
    ASSERT_TRUE(env.PartiesEcrites.empty());

    Demarre(1);
    hasard.AjouteArrondi(0, 30);
    Tape("CHEVAL");
    env.ReponsesSauvegarde = {true};
    jeu->CommandeNouveauOuArret();
    ASSERT_EQ(env.PartiesEcrites.size(), 1u);
    EXPECT_EQ(env.PartiesEcrites[0].NbBonus, 0);
    EXPECT_EQ(env.PartiesEcrites[0].NbMotsJoues, 1);
    EXPECT_EQ(env.PartiesEcrites[0].NbErreurs, 0);
    EXPECT_LT(env.PartiesEcrites[0].Score, 1000);
}

// Stopping a game in play is asked first, during a word and between words;
// a No leaves it exactly as it was; starting a game asks nothing.
TEST_F(JeuTest, StoppingAGameInPlayAsksFirstAndNoLeavesItAsItWas)
{
    Demarre(0);
    EXPECT_EQ(env.NbConfirmationsArret, 0) << "a new game asks nothing";
    Tape("BAL");
    env.ReponsesArret = {false};
    jeu->CommandeNouveauOuArret();
    EXPECT_EQ(env.NbConfirmationsArret, 1);
    EXPECT_EQ(jeu->partie().Etat, EtatJeu::MotEnCours);
    EXPECT_EQ(jeu->partie().position, 3);
    EXPECT_EQ(Saisie(), "BAL");
    EXPECT_TRUE(jeu->minuteries().Timer1 && jeu->minuteries().Timer2);
    EXPECT_EQ(jeu->ecran().BoutonEnfonce, -1);
    EXPECT_TRUE(env.Sons.empty()) << "no stop sound";
    Tape("LON");
    EXPECT_EQ(jeu->partie().Etat, EtatJeu::EntreMots) << "the word goes on and is found";

    // Between words: a No asks nothing more; a Yes then asks to save.
    env.ReponsesArret = {false};
    jeu->CommandeNouveauOuArret();
    EXPECT_EQ(env.NbConfirmationsArret, 2);
    EXPECT_EQ(env.NbQuestionsSauvegarde, 0);
    EXPECT_EQ(jeu->partie().Etat, EtatJeu::EntreMots);
    EXPECT_TRUE(jeu->ecran().SuivantVisible);
    env.ReponsesArret = {true};
    jeu->CommandeNouveauOuArret();
    EXPECT_EQ(env.NbConfirmationsArret, 3);
    EXPECT_EQ(env.NbQuestionsSauvegarde, 1);
    EXPECT_EQ(jeu->partie().Etat, EtatJeu::AucunePartie);
}

// --- Attract animation ------------------------------------------------------------------------------------

TEST_F(JeuTest, AttractAnimationFillsALineThenEmptiesTheGridAndStopsForAGame)
{
    jeu->DemarreAnimation(); // off
    EXPECT_FALSE(jeu->minuteries().TimerDemo);
    jeu->TickDemo();
    EXPECT_TRUE(Boules().empty());

    r.CurAnim = 1;
    jeu->DemarreAnimation();
    EXPECT_TRUE(jeu->minuteries().TimerDemo);
    for (int c : {0, 1, 0, 2, 3, 4})
        hasard.AjouteArrondi(c, 24);
    bool vertPendantAttente = false;
    env.Espion = [&](const QString& e) {
        if (e == "attend 500") {
            vertPendantAttente = jeu->ecran().Boules[4] == ImageBoule::Verte && jeu->ecran().Boules[0] == ImageBoule::Verte;
        }
    };
    std::vector<bool> eteinte;
    for (int t = 0; t < 4; ++t) {
        jeu->TickDemo();
        eteinte.push_back(jeu->partie().NouveauJeuEteint);
        EXPECT_EQ(jeu->IconeBouton(0), eteinte.back() ? IconeCommande::NouveauJeuEteint : IconeCommande::NouveauJeu);
    }
    EXPECT_EQ(eteinte, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(Boules(), (std::vector<int>{0, 1, 2, 3}));
    jeu->TickDemo();
    EXPECT_TRUE(vertPendantAttente);
    EXPECT_TRUE(env.Journal.contains("attend 500"));
    EXPECT_TRUE(Boules().empty());
    EXPECT_TRUE(env.Sons.empty());
    EXPECT_EQ(jeu->partie().Etat, EtatJeu::AucunePartie);
    env.Espion = nullptr;

    hasard.AjouteArrondi(10, 24);
    jeu->TickDemo();
    Demarre(0); // the game's own grid replaces the animation's
    EXPECT_FALSE(jeu->minuteries().TimerDemo);
    EXPECT_EQ(Boules(), CasesDepart);
    jeu->TickDemo();
    EXPECT_EQ(Boules(), CasesDepart);

    jeu->CommandeNouveauOuArret(); // stop: the animation starts again
    EXPECT_TRUE(jeu->minuteries().TimerDemo);
    EXPECT_EQ(jeu->IconeBouton(0), IconeCommande::NouveauJeu);
}

TEST_F(JeuTest, AnimationSwitchedOffWhileStoppedLeavesTheNewGameButtonLitOnceTheCaptionsAreSetAgain)
{
    // The settings command stops the animation (the dim light), the player
    // switches it off, and it does not start again: the captions put the lit
    // light back.
    r.CurAnim = 1;
    jeu->DemarreAnimation();
    jeu->ArreteAnimation();
    EXPECT_EQ(jeu->IconeBouton(0), IconeCommande::NouveauJeuEteint);
    r.CurAnim = 0;
    jeu->DemarreAnimation();
    // Starting with the setting off changes nothing at all, the dimmed button included; only the
    // next call lights it again.
    EXPECT_EQ(jeu->IconeBouton(0), IconeCommande::NouveauJeuEteint);
    jeu->RemetIconesNormales();
    EXPECT_EQ(jeu->IconeBouton(0), IconeCommande::NouveauJeu);
    EXPECT_EQ(jeu->IconeBouton(1), IconeCommande::Reglages);

    // During a word the icons stay those of the game state.
    Demarre(0);
    // The call follows the state of the game, so it cannot bring back the between-games icons
    // while a word is in play.
    jeu->RemetIconesNormales();
    EXPECT_EQ(jeu->IconeBouton(0), IconeCommande::ArretJeu);
    EXPECT_EQ(jeu->IconeBouton(1), IconeCommande::ReglagesGrise);
}

// --- Command bar ------------------------------------------------------------------------------------------

TEST_F(JeuTest, QuickToggles)
{
    // The toggles go in pairs: 0 and 1 for the word check, 2 and 3 for the sounds, and the odd one
    // switches on.
    jeu->BasculeReglage(1); // word check on, only between games
    EXPECT_EQ(r.MotExistant, 1);
    // The word check doubles the weight, from 1,60 to 3,20, and the display follows at once.
    EXPECT_EQ(jeu->ecran().VisuPoids, "X 3,20");

    Demarre(0);
    // Refused during a word, as the weight of the running game would change with it; the sounds
    // below can be switched at any time.
    jeu->BasculeReglage(0);
    EXPECT_EQ(r.MotExistant, 1);
    EXPECT_EQ(jeu->ecran().VisuPoids, "X 3,20");
    jeu->BasculeReglage(2);
    EXPECT_EQ(r.SonsActifs, 0);
    jeu->BasculeReglage(3);
    EXPECT_EQ(r.SonsActifs, 1);
    EXPECT_EQ(jeu->IconeBouton(3), IconeCommande::DictionnaireGrise);
    EXPECT_EQ(jeu->IconeBouton(4), IconeCommande::SonsGrise);
    EXPECT_EQ(jeu->IconeBouton(1), IconeCommande::ReglagesGrise);
    EXPECT_EQ(jeu->IconeBouton(2), IconeCommande::Propre);
}

TEST_F(JeuTest, LengthChangeResetsTheBoard)
{
    Demarre(0);
    PerdMot("CHEVAL");
    Suivant(1);
    PerdMot("BALLON");
    // BALLON can be drawn again, because only the word just before it, CHEVAL, is excluded.
    Suivant(0);
    PerdMot("CHEVAL");
    ASSERT_EQ(jeu->partie().Etat, EtatJeu::PartieFinie);
    // Clears a finished game completely, with its score and its message, without going through the
    // button over the input row.
    jeu->PrepareGrille();
    EXPECT_EQ(jeu->partie().Etat, EtatJeu::AucunePartie);
    EXPECT_FALSE(jeu->ecran().SuivantVisible);
    EXPECT_TRUE(GrilleVide());
    EXPECT_TRUE(Boules().empty());
    EXPECT_EQ(jeu->partie().Score, 0);
    EXPECT_EQ(jeu->ecran().Alerteur, "");
}

// Keys kept during a row that ends the game go with it, whatever comes first.
TEST_F(JeuTest, KeysKeptBeyondTheRowThatEndsTheGameAreDropped)
{
    for (const bool suppressionDAbord : {true, false}) {
        SCOPED_TRACE(suppressionDAbord ? "Delete first" : "a letter first");
        NouveauJeu();
        env.Differe = false;
        DeuxMotsPerdus();
        for (int i = 0; i < 4; ++i)
            Tape("CHEVAL");
        env.Differe = true;
        Tape("CHEVAL");
        Tape("CHEVAL");  // the sixth row, kept: it ends the game
        if (suppressionDAbord)
            jeu->ToucheEnfoncee(CodeSuppression);
        Tape("ab");
        if (!suppressionDAbord)
            jeu->ToucheEnfoncee(CodeSuppression);
        jeu->ToucheRelachee();
        jeu->FinSequence();
        ASSERT_EQ(jeu->partie().Etat, EtatJeu::PartieFinie);
        EXPECT_EQ(jeu->SaisiesEnAttente(), 3) << "waiting for the end of the last marks";
        jeu->FinSequence();
        EXPECT_EQ(jeu->SaisiesEnAttente(), 0);
    }
}

// A row several times over can wait; past that a key is lost, and not shown
// pressed.
TEST_F(JeuTest, AtMostSixtyFourKeysWaitForTheRow)
{
    Demarre(0);
    env.Differe = true;
    Tape("CHEVAL");
    for (int i = 0; i < 64; ++i)
        Tape("a");
    EXPECT_EQ(jeu->SaisiesEnAttente(), 64);
    const quint32 appuis = jeu->dernierAppui().numero;
    Tape("b");
    jeu->SourisEnfonceeTouche(25, false);
    EXPECT_EQ(jeu->SaisiesEnAttente(), 64);
    EXPECT_EQ(jeu->dernierAppui().numero, appuis);
}

// --- Every key and click, in every state of the game ---------------------------------------------

// What the player does.
enum class Geste { Lettre, LettreTenue, Chiffre, Suppr, AutreTouche, Relache, SourisB, SourisMorte, Suivant, Commande };
// What it does, as seen from outside.
enum class Effet
{
    Rien,    // nothing changes
    Rangee,  // the input row takes it: a letter, a cleared row or a message gone
    Gardee,  // kept for the next row, its key shown pressed at once
    Relache, // the held key counts as released
    Mot,     // the next word
    Remise,  // the finished game's board cleared
    Partie,  // a new game
    Arret,   // the stop question
};

struct CasEntree
{
    const char* nom;
    EtatJeu etat;
    bool sequence;
    Geste geste;
    Effet effet;
};

void PrintTo(const CasEntree& c, std::ostream* os)
{
    *os << c.nom;
}

class EntreeSelonEtat : public JeuTest, public ::testing::WithParamInterface<CasEntree>
{
public:
    // The game in the state of the case, with a sequence playing or not. A
    // word in play has "Mot ajouté !" under the board and its first letter
    // typed in advance, so that a key which types nothing is still seen
    // clearing the message.
    void Amene(EtatJeu etat, bool sequence)
    {
        switch (etat) {
        case EtatJeu::AucunePartie:
            if (sequence) {
                Demarre(0);
                env.Differe = true;
                jeu->CommandeNouveauOuArret();  // the stop sound
            }
            break;
        case EtatJeu::MotEnCours:
            r.Futur3 = 1;
            r.MotExistant = 1;
            Demarre(0);
            env.ReponsesAjout = {ReponseAjoutAjoute};
            env.Differe = sequence;
            Tape("ZZZZZ");  // after the obligatory B: a full row, added, marked
            ASSERT_EQ(jeu->ecran().Alerteur, QStringLiteral("Mot ajouté !"));
            ASSERT_EQ(Saisie(), "B");
            break;
        case EtatJeu::EntreMots:
            Demarre(0);
            env.Differe = sequence;
            hasard.AjouteArrondi(2, 30);
            Tape("BALLON");
            break;
        case EtatJeu::PartieFinie:
            DeuxMotsPerdus();
            for (int i = 0; i < 5; ++i)
                Tape("CHEVAL");
            env.Differe = sequence;
            Tape("CHEVAL");
            break;
        }
        ASSERT_EQ(jeu->partie().Etat, etat);
        ASSERT_EQ(jeu->SequenceEnCours(), sequence);
        env.Oublie();
        env.NbConfirmationsArret = 0;
    }

    void Fait(Geste g)
    {
        switch (g) {
        case Geste::Lettre: jeu->TouchePressee('c'); break;
        case Geste::LettreTenue:
            PartieEnCours::De(*jeu).CompteTouches = 1;  // a key is held down
            jeu->TouchePressee('c');
            break;
        case Geste::Chiffre: jeu->TouchePressee('4'); break;
        case Geste::Suppr: jeu->ToucheEnfoncee(CodeSuppression); break;
        case Geste::AutreTouche: jeu->ToucheEnfoncee(16); break;
        case Geste::Relache:
            PartieEnCours::De(*jeu).CompteTouches = 1;
            jeu->ToucheRelachee();
            break;
        case Geste::SourisB: jeu->SourisEnfonceeTouche(25, false); break;
        case Geste::SourisMorte: jeu->SourisEnfonceeTouche(27, false); break;  // no letter in azerty
        case Geste::Suivant: jeu->ClicSuivant(); break;
        case Geste::Commande: jeu->CommandeNouveauOuArret(); break;
        }
    }
};

TEST_P(EntreeSelonEtat, FaitCeQueLEtatDuJeuPermet)
{
    const CasEntree& c = GetParam();
    Amene(c.etat, c.sequence);
    const QString saisie = Saisie();
    const QString alerte = jeu->ecran().Alerteur;
    const quint32 appuis = jeu->dernierAppui().numero;
    const int gardees = jeu->SaisiesEnAttente();
    const quint32 essais = jeu->partie().EssaisCommences;

    Fait(c.geste);

    const Partie& p = jeu->partie();
    const bool rangee = Saisie() != saisie || jeu->ecran().Alerteur != alerte || jeu->dernierAppui().numero != appuis;
    const bool etatGarde = p.Etat == c.etat && env.NbConfirmationsArret == 0;
    switch (c.effet) {
    case Effet::Rien:
        EXPECT_FALSE(rangee);
        EXPECT_TRUE(etatGarde);
        EXPECT_EQ(jeu->SaisiesEnAttente(), gardees);
        EXPECT_EQ(p.EssaisCommences, essais);
        if (c.geste == Geste::Relache)
            ADD_FAILURE() << "a release always counts";
        break;
    case Effet::Rangee:
        EXPECT_TRUE(rangee);
        EXPECT_TRUE(etatGarde);
        EXPECT_EQ(jeu->SaisiesEnAttente(), gardees) << "taken now, not kept";
        break;
    case Effet::Gardee:
        EXPECT_EQ(jeu->SaisiesEnAttente(), gardees + 1);
        EXPECT_NE(jeu->dernierAppui().numero, appuis) << "its key shown pressed";
        EXPECT_EQ(Saisie(), saisie) << "the row waits";
        EXPECT_TRUE(etatGarde);
        break;
    case Effet::Relache:
        EXPECT_EQ(p.CompteTouches, 0);
        EXPECT_FALSE(rangee);
        EXPECT_TRUE(etatGarde);
        break;
    case Effet::Mot:
        EXPECT_EQ(p.Etat, EtatJeu::MotEnCours);
        EXPECT_EQ(p.EssaisCommences, essais + 1);
        break;
    case Effet::Remise:
        EXPECT_EQ(p.Etat, EtatJeu::AucunePartie);
        EXPECT_TRUE(GrilleVide());
        break;
    case Effet::Partie:
        EXPECT_EQ(p.Etat, EtatJeu::MotEnCours);
        EXPECT_EQ(p.NbMotsJoues, 0);
        EXPECT_EQ(env.NbConfirmationsArret, 0);
        break;
    case Effet::Arret:
        EXPECT_EQ(env.NbConfirmationsArret, 1);
        EXPECT_EQ(p.Etat, EtatJeu::AucunePartie);
        break;
    }
}

// The table the game follows, state by state: each line is one gesture in
// the eight situations (no game, word in play, between words, game over;
// first with nothing playing, then during a sequence).
std::vector<CasEntree> TableDesEntrees()
{
    using E = Effet;
    struct Ligne
    {
        Geste geste;
        const char* nom;
        std::array<Effet, 8> effets;
    };
    const Ligne lignes[] = {
        //                                  ---------- nothing playing ----------  ------------ a sequence ------------
        //                                  none      word      between   over      none     word      between   over
        {Geste::Lettre, "Lettre",           {E::Rien, E::Rangee, E::Rien, E::Rien,   E::Rien, E::Gardee, E::Gardee, E::Rien}},
        {Geste::LettreTenue, "LettreTenue", {E::Rien, E::Rien, E::Rien, E::Rien,     E::Rien, E::Rien, E::Rien, E::Rien}},
        {Geste::Chiffre, "Chiffre",         {E::Rien, E::Rangee, E::Rien, E::Rien,   E::Rien, E::Rien, E::Rien, E::Rien}},
        {Geste::Suppr, "Suppr",             {E::Rien, E::Rangee, E::Rien, E::Rien,   E::Rien, E::Gardee, E::Gardee, E::Rien}},
        {Geste::AutreTouche, "AutreTouche", {E::Rien, E::Rien, E::Rien, E::Rien,     E::Rien, E::Rien, E::Rien, E::Rien}},
        {Geste::Relache, "Relache",         {E::Relache, E::Relache, E::Relache, E::Relache, E::Relache, E::Relache, E::Relache, E::Relache}},
        {Geste::SourisB, "SourisB",         {E::Rien, E::Rangee, E::Rien, E::Rien,   E::Rien, E::Gardee, E::Gardee, E::Rien}},
        {Geste::SourisMorte, "SourisMorte", {E::Rien, E::Rangee, E::Rien, E::Rien,   E::Rien, E::Rien, E::Rien, E::Rien}},
        {Geste::Suivant, "Suivant",         {E::Rien, E::Rien, E::Mot, E::Remise,    E::Rien, E::Rien, E::Rien, E::Rien}},
        {Geste::Commande, "Commande",       {E::Partie, E::Arret, E::Arret, E::Partie, E::Rien, E::Rien, E::Rien, E::Rien}},
    };
    static const char* const situations[] = {"SansPartie", "MotEnCours", "EntreMots", "PartieFinie"};
    static std::vector<std::string> noms;  // the names outlive the cases
    std::vector<CasEntree> cas;
    noms.reserve(std::size(lignes) * 8);
    for (const Ligne& l : lignes)
        for (int i = 0; i < 8; ++i) {
            noms.push_back(std::string(l.nom) + situations[i % 4] + (i >= 4 ? "Sequence" : ""));
            cas.push_back({noms.back().c_str(), EtatJeu(i % 4), i >= 4, l.geste, l.effets[size_t(i)]});
        }
    return cas;
}

INSTANTIATE_TEST_SUITE_P(Table, EntreeSelonEtat, ::testing::ValuesIn(TableDesEntrees()),
                         [](const ::testing::TestParamInfo<CasEntree>& i) { return std::string(i.param.nom); });

} // namespace
