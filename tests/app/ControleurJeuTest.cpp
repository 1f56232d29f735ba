// SPDX-License-Identifier: GPL-3.0-or-later
// The controller between the player, the rules and the outside world: each
// attempt gets its countdown and blink afresh, a key held across a window
// switch no longer blocks typing, and the effects of a step wait while its
// question is open.
#include "app/ControleurJeu.h"
#include "app/MondeJeu.h"
#include "dictionary/DonneesLongueur.h"

#include "DictionnaireMemoire.h"
#include "HasardScripte.h"
#include "ReglagesDeJeu.h"

#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The outside world: every sound ends at once; the questions are answered
// by the test, which may look at the game while one is open.
class MondeScripte : public MondeJeu
{
public:
    void Montre(const Ecran& ecran, const Partie&) override { dernier = ecran; }
    void JoueSon(int evenement, std::function<void()> fin) override
    {
        sons.append(evenement);
        if (fin)
            fin();
    }
    void FenetrePas(const PasSequence&) override {}
    int AjoutMot(const QString&) override
    {
        if (pendantQuestion)
            pendantQuestion();
        return ReponseAjoutRefuse;
    }
    bool ConfirmeArret() override { return true; }
    bool DemandeSauvegarde() override { return false; }
    bool EcritPartieSauvee(const PartieSauvee&) override { return true; }
    std::optional<PartieSauvee> ReprendPartieSauvee() override { return std::nullopt; }
    bool PartieSauveeBloquee() override { return false; }

    Ecran dernier;
    QList<int> sons;
    std::function<void()> pendantQuestion;
};

class ControleurJeuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PrepareReglagesDeJeu(r);
        r.SonsActifs = 1;
        donnees.dictionnaire() = DictionnaireDe(6, {"BALLON", "CHEVAL", "MAISON", "POMMES", "TOMATE"});
        c = std::make_unique<ControleurJeu>(r, donnees, hasard, monde, true);
        c->jeu().Initialise();
        c->jeu().CalculePoids();
        c->Rafraichit();
        // The first word of the list, six balls without a line.
        hasard.AjouteIndice(0, donnees.dictionnaire().NombreMots());
        for (int cellule : {1, 3, 7, 12, 16, 24})
            hasard.AjouteArrondi(cellule, 24);
        c->jeu().CommandeNouveauOuArret();
        c->Rafraichit();
        ASSERT_EQ(c->jeu().partie().Etat, EtatJeu::MotEnCours);
    }

    QTimer* Minuterie(const char* nom) const
    {
        auto* t = c->findChild<QTimer*>(QLatin1String(nom));
        EXPECT_NE(t, nullptr) << nom;
        return t;
    }

    void Appuie(QChar lettre)
    {
        const auto touche = static_cast<Qt::Key>(Qt::Key_A + (lettre.unicode() - 'A'));
        QKeyEvent e(QEvent::KeyPress, touche, Qt::NoModifier, QString(lettre.toLower()));
        c->ToucheEnfoncee(&e);
    }
    void Relache(QChar lettre)
    {
        const auto touche = static_cast<Qt::Key>(Qt::Key_A + (lettre.unicode() - 'A'));
        QKeyEvent e(QEvent::KeyRelease, touche, Qt::NoModifier, QString(lettre.toLower()));
        c->ToucheRelachee(&e);
    }
    void TapeEtValide(const QString& mot)
    {
        for (const QChar l : mot) {
            Appuie(l);
            Relache(l);
        }
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        c->ToucheEnfoncee(&appui);
        QKeyEvent relache(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        c->ToucheRelachee(&relache);
    }

    Reglages r;
    DonneesLongueur donnees;
    HasardScripte hasard;
    MondeScripte monde;
    std::unique_ptr<ControleurJeu> c;
};

// A proposal validated part-way through a second: the next attempt's first
// second is a whole one, and its cursor starts a whole blink.
TEST_F(ControleurJeuTest, ANewAttemptRestartsTheCountdownAndTheBlink)
{
    QTimer* compte = Minuterie("Timer1");
    QTimer* clignote = Minuterie("Timer2");
    ASSERT_TRUE(compte->isActive());
    ASSERT_TRUE(clignote->isActive());
    // No event loop runs: the timers only age. The wait is long beside the
    // blink's period so that a slow machine cannot blur the two outcomes.
    QTest::qSleep(600);
    TapeEtValide(QStringLiteral("ZZZZZZ"));
    ASSERT_EQ(c->jeu().partie().EssaiCourant, 1);
    ASSERT_TRUE(compte->isActive());
    ASSERT_TRUE(clignote->isActive());
    // Left running, the countdown would be due within 400 ms and the blink
    // already overdue; restarted, they have nearly 1000 and 500 ms to go.
    EXPECT_GT(compte->remainingTime(), 500);
    EXPECT_GT(clignote->remainingTime(), 250);
}

// A key held while the player switched to another window is never released
// here; once back, the next key types.
TEST_F(ControleurJeuTest, AKeyHeldAcrossAWindowSwitchNoLongerBlocksTyping)
{
    Appuie(QLatin1Char('Z'));
    EXPECT_EQ(monde.dernier.Saisie[0].lettre, QStringLiteral("Z"));
    c->FenetreActivee();
    Appuie(QLatin1Char('Y'));
    EXPECT_EQ(monde.dernier.Saisie[1].lettre, QStringLiteral("Y"));
}

// A step that asks for effects and then a question: its effects play once
// the question is answered, never behind the open window.
TEST_F(ControleurJeuTest, TheEffectsOfAStepWaitWhileItsQuestionIsOpen)
{
    r.MotExistant = 1;
    for (const QChar l : QStringLiteral("ZZZZZZ")) {
        Appuie(l);
        Relache(l);
    }
    monde.sons.clear();
    QList<int> sonsPendantQuestion{-1};
    monde.pendantQuestion = [&] { sonsPendantQuestion = monde.sons; };
    // The ball of a found word, asked by the same step as the question.
    hasard.AjouteArrondi(0, 30);
    c->jeu().TireBoule();
    c->jeu().ValideProposition();
    c->Rafraichit();
    EXPECT_TRUE(sonsPendantQuestion.isEmpty()) << sonsPendantQuestion.size();
    EXPECT_TRUE(monde.sons.contains(SonBouleJaune));
    EXPECT_FALSE(c->jeu().SequenceEnCours());
}

} // namespace
