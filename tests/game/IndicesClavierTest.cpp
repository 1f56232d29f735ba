// SPDX-License-Identifier: GPL-3.0-or-later
// Letter hints of the visual keyboard: proposals played through the rules
// and the hint each key shows after them.
#include "game/Clavier.h"
#include "game/IndicesClavier.h"
#include "game/Jeu.h"

#include "DictionnaireMemoire.h"
#include "EnvironnementScripte.h"
#include "HasardScripte.h"
#include "ReglagesDeJeu.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// Plays real proposals through `Jeu` with a two-word dictionary and scripted chance, then reads
// the hints from the screen state. `jeu` is declared last, so it is destroyed before the settings,
// dictionary and other objects it was built with.
class IndicesClavierTest : public ::testing::Test
{
protected:
    Reglages r;
    Dictionnaire dico = DictionnaireDe(6, {"BALLON", "CHEVAL"});
    HasardScripte hasard;
    EnvironnementScripte env;
    std::unique_ptr<Jeu> jeu;

    // Starts a fresh game on BALLON, and may be called several times in one test. The settings are
    // filled in first, then overridden, before `Jeu` is built. A failed ASSERT here leaves only
    // this method, not the calling test.
    void Prepare(int visibles = 0, int obligatoires = 0, int typeclavier = 0)
    {
        PrepareReglagesDeJeu(r);
        r.OptionVal = visibles;
        r.Futur3 = obligatoires;
        r.Typeclavier = typeclavier;
        jeu = std::make_unique<Jeu>(r, dico, hasard, env);
        jeu->Initialise();
        jeu->Clavier_INI();
        jeu->DefinitIndicesClavier(true);
        // BALLON first: the draw of entry 0.
        hasard.AjouteIndice(0, 2);
        jeu->CommandeNouveauOuArret();
        ASSERT_EQ(jeu->partie().Mot1.trimmed(), "BALLON");
    }

    // Skips the first `Futur3` letters, which are already in place, and types the rest. No Enter
    // is sent: the tests expect the marks right after the last letter.
    void Propose(const QString& mot)
    {
        for (QChar c : mot.mid(r.Futur3)) {
            jeu->TouchePressee(c.unicode());
            jeu->ToucheRelachee();
        }
    }

    // Each letter with a hint, as "A:R" (well placed, red), "A:V" (present,
    // green), "A:-" (absent), in the order of the alphabet.
    QString Indices() const
    {
        // Goes from letter to key to hint, so the text has the same order in both layouts. Letters
        // without a hint are left out, and an empty text means no hint at all.
        QStringList vus;
        const int disposition = Clavier::Disposition(r.Typeclavier);
        for (char c = 'A'; c <= 'Z'; ++c) {
            const int k = Clavier::TableTouches(c, disposition);
            switch (jeu->ecran().IndiceTouche[size_t(k)]) {
            case IndiceLettre::Inconnue: break;
            case IndiceLettre::Absente: vus << QStringLiteral("%1:-").arg(c); break;
            case IndiceLettre::Presente: vus << QStringLiteral("%1:V").arg(c); break;
            case IndiceLettre::BienPlacee: vus << QStringLiteral("%1:R").arg(c); break;
            }
        }
        return vus.join(' ');
    }
};

// A hint only ever rises, from absent to present to well placed. Against BALLON, CHEVAL has A and
// L out of place; LAVABO then puts A second, turning it red, while its other A is in excess and
// must not lower the hint. Proposals need not be in the dictionary to be marked.
TEST_F(IndicesClavierTest, ProposalsGiveEachKeyTheBestMarkOfItsLetter)
{
    const struct Cas { const char* nom; QStringList propositions; const char* attendu; } cas[] = {
        {"nothing proposed yet", {}, ""},
        {"absent and badly placed letters", {"CHEVAL"}, "A:V C:- E:- H:- L:V V:-"},
        {"a letter proposed more often than the word holds it",
         {"AAAAAA"}, "A:R"},
        {"both copies of a double letter", {"LLLLLL"}, "L:R"},
        {"badly placed, then well placed", {"CHEVAL", "LAVABO"}, "A:R B:V C:- E:- H:- L:V O:V V:-"},
        {"well placed, later marked absent in excess", {"BAAAAA", "AAAAAA"}, "A:R B:R"},
        {"well placed stays when a later proposal misplaces it", {"BOBBIN", "OBOBBB"}, "B:R I:- N:R O:V"},
    };
    for (const Cas& c : cas) {
        // A new game for each case, so that hints of the previous one don't carry over.
        Prepare();
        for (const QString& p : c.propositions)
            Propose(p);
        EXPECT_EQ(Indices(), c.attendu) << c.nom;
    }
}

// No proposal is made here: the letters given at the start count as well placed by themselves, B
// for one, then B and A for two.
TEST_F(IndicesClavierTest, LettersShownOrTypedInAdvanceAreWellPlaced)
{
    Prepare(1);
    EXPECT_EQ(Indices(), "B:R");
    Prepare(2, 2);
    EXPECT_EQ(Indices(), "A:R B:R");
}

// CHEVAL leaves A and L green and C, E, H and V absent. BALLON then turns its own letters red, and
// the absent ones stay until the next word begins.
TEST_F(IndicesClavierTest, ClearedAtEachNewWordAndWhenTheGameStops)
{
    Prepare();
    Propose("CHEVAL");
    Propose("BALLON");
    ASSERT_EQ(jeu->partie().Etat, EtatJeu::EntreMots);
    EXPECT_EQ(Indices(), "A:R B:R C:- E:- H:- L:R N:R O:R V:-"); // the word just found stays shown
    jeu->ClicSuivant();
    ASSERT_EQ(jeu->partie().Mot1.trimmed(), "CHEVAL");
    EXPECT_EQ(Indices(), "");
    // Hints must exist again before the stop, otherwise the last check would pass without anything
    // being cleared.
    Propose("BALLON");
    EXPECT_NE(Indices(), "");
    jeu->CommandeNouveauOuArret(); // stopped (the scripted answer says yes)
    ASSERT_EQ(jeu->partie().Etat, EtatJeu::AucunePartie);
    EXPECT_EQ(Indices(), "");
}

// Hints belong to letters, not keys. After the layout changes, `Clavier_INI` shows the same A on
// key 1 instead of key 11, without a new proposal.
TEST_F(IndicesClavierTest, KeysFollowTheLayoutAndNothingShowsWhenOff)
{
    Prepare(0, 0, 1);
    Propose("AAAAAA");
    EXPECT_EQ(jeu->ecran().IndiceTouche[11], IndiceLettre::BienPlacee); // A is Key(11) in qwerty
    EXPECT_EQ(jeu->ecran().IndiceTouche[1], IndiceLettre::Inconnue);    // Key(1) reads Q
    r.Typeclavier = 0;
    jeu->Clavier_INI();
    EXPECT_EQ(jeu->ecran().IndiceTouche[1], IndiceLettre::BienPlacee);
    // Turning hints off blanks every key on the screen state but does not forget the marks.
    jeu->DefinitIndicesClavier(false);
    for (IndiceLettre i : jeu->ecran().IndiceTouche)
        EXPECT_EQ(i, IndiceLettre::Inconnue);
    // Turned on again, what the word told so far comes back.
    jeu->DefinitIndicesClavier(true);
    EXPECT_EQ(jeu->ecran().IndiceTouche[1], IndiceLettre::BienPlacee);
}

// Lowercase e is stored under E, while é is not folded onto it: its well placed mark would
// otherwise have raised E above present. `ParTouche` is indexed by key number, and key 28, which
// has no letter, stays unknown.
TEST(IndicesClavier, OnlyLettersHaveHints)
{
    IndicesClavier i;
    i.Marque(QChar('e'), MarqueLettre::MalPlacee);
    i.Marque(QChar(0xE9), MarqueLettre::BienPlacee); // é
    i.Marque(QChar('1'), MarqueLettre::BienPlacee);
    EXPECT_EQ(i.Indice(QChar('E')), IndiceLettre::Presente);
    EXPECT_EQ(i.Indice(QChar('1')), IndiceLettre::Inconnue);
    const auto touches = i.ParTouche(1);
    EXPECT_EQ(touches[3], IndiceLettre::Presente); // E is Key(3)
    EXPECT_EQ(touches[28], IndiceLettre::Inconnue);
}

} // namespace
