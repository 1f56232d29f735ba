// SPDX-License-Identifier: GPL-3.0-or-later
// The player of the timed effects: steps in turn, each shown first, a sound's
// end awaited, the circles of a drawn ball in their order, and a dropped
// sequence that stays dropped.
#include "app/Sequenceur.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// The owner's side, scripted: sounds held until the test ends them, windows
// closed at once, everything written down in order.
struct Scene : EffetsPas
{
    std::vector<Sequenceur::Fin> sonsRetenus;
    QStringList journal;
    int termines = 0;

    void JoueSon(int e, std::function<void()> fin) override
    {
        journal << QStringLiteral("son %1").arg(e);
        sonsRetenus.push_back(std::move(fin));
    }
    void FenetrePas(const PasSequence& p) override { journal << QStringLiteral("fenetre %1").arg(int(p.type)); }

    std::unique_ptr<Sequenceur> Cree(bool immediat)
    {
        auto s = std::make_unique<Sequenceur>(*this, immediat);
        QObject::connect(s.get(), &Sequenceur::Montre,
                         [this](const ApercuJeu& a) { journal << QStringLiteral("montre ") + a.ecran.Alerteur; });
        QObject::connect(s.get(), &Sequenceur::Termine, [this] { ++termines; });
        return s;
    }
    void FinSon()
    {
        ASSERT_FALSE(sonsRetenus.empty());
        Sequenceur::Fin fin = std::move(sonsRetenus.front());
        sonsRetenus.erase(sonsRetenus.begin());
        fin();
    }
};

ApercuJeu Apercu(const QString& alerte)
{
    ApercuJeu a;
    a.ecran.Alerteur = alerte;
    return a;
}

TEST(Sequenceur, StepsPlayInTurnEachShownFirstAndASoundIsAwaited)
{
    Scene scene;
    auto s = scene.Cree(true);
    s->Ajoute(PasSequence::Son(SonLettreBienPlacee), Apercu("a"));
    s->Ajoute(PasSequence::Son(SonLettreMalPlacee), Apercu("b"));
    s->Ajoute(PasSequence::Pause(500), Apercu("c"));
    s->Ajoute(PasSequence::Felicitation(), Apercu("d"));
    EXPECT_TRUE(scene.journal.isEmpty()) << "nothing plays before Lance";
    s->Lance();
    // Step b is not shown yet, since the end of sound 4 is still held.
    EXPECT_EQ(scene.journal, (QStringList{"montre a", "son 4"}));
    ASSERT_NE(s->ApercuCourant(), nullptr);
    EXPECT_EQ(s->ApercuCourant()->ecran.Alerteur, "a");
    s->Lance();  // already playing: nothing more
    EXPECT_EQ(scene.journal.size(), 2);

    scene.FinSon();
    EXPECT_EQ(scene.journal.last(), "son 5");
    EXPECT_EQ(scene.termines, 0);
    scene.FinSon();
    // This single FinSon runs three steps: it ends sound 5, the pause of 500 passes without an
    // event loop in immediate mode, and the last step opens its window. Termine then comes before
    // FinSon returns.
    EXPECT_EQ(scene.journal, (QStringList{"montre a", "son 4", "montre b", "son 5", "montre c", "montre d", "fenetre 3"}));
    EXPECT_EQ(scene.termines, 1);
    EXPECT_FALSE(s->EnCours());
    EXPECT_EQ(s->ApercuCourant(), nullptr);
}

TEST(Sequenceur, StepsAskedWhenTheLastEndsPlayToo)
{
    Scene scene;
    auto s = scene.Cree(true);
    // Termine comes again when the added step ends; without this flag the handler would add and
    // launch steps endlessly.
    bool relance = false;
    QObject::connect(s.get(), &Sequenceur::Termine, [&] {
        if (relance)
            return;
        relance = true;
        s->Ajoute(PasSequence::Pause(10), Apercu("ensuite"));
        s->Lance();
    });
    s->Ajoute(PasSequence::Pause(10), Apercu("premier"));
    s->Lance();
    EXPECT_EQ(scene.journal, (QStringList{"montre premier", "montre ensuite"}));
    // One for "premier", one for "ensuite", whose Termine finds relance set and returns.
    EXPECT_EQ(scene.termines, 2);
}

TEST(Sequenceur, DroppedSequenceIgnoresALateEnd)
{
    Scene scene;
    auto s = scene.Cree(true);
    s->Ajoute(PasSequence::Son(SonLettreBienPlacee), Apercu("a"));
    s->Ajoute(PasSequence::Son(SonLettreMalPlacee), Apercu("b"));
    s->Lance();
    s->Abandonne();
    EXPECT_FALSE(s->EnCours());
    // The end held from before Abandonne is called now: it must neither show b nor emit Termine.
    scene.FinSon();
    EXPECT_EQ(scene.journal, (QStringList{"montre a", "son 4"}));
    EXPECT_EQ(scene.termines, 0);
}

// The end of a dropped sound may come once a new sequence plays (a sound
// output that tells its end late): it must not end the new sequence's sound.
TEST(Sequenceur, ALateEndOfADroppedSoundLeavesTheNextSequenceWaiting)
{
    Scene scene;
    auto s = scene.Cree(true);
    s->Ajoute(PasSequence::Son(SonLettreBienPlacee), Apercu("a"));
    s->Lance();
    s->Abandonne();
    s->Ajoute(PasSequence::Son(SonLettreMalPlacee), Apercu("b"));
    s->Ajoute(PasSequence::Son(SonLettreAbsente), Apercu("c"));
    s->Lance();
    ASSERT_EQ(scene.sonsRetenus.size(), 2u);
    scene.FinSon();  // the dropped one
    EXPECT_EQ(scene.journal, (QStringList{"montre a", "son 4", "montre b", "son 5"}));
    EXPECT_TRUE(s->EnCours());
    scene.FinSon();
    EXPECT_EQ(scene.journal.last(), "son 6");
    scene.FinSon();
    EXPECT_EQ(scene.termines, 1);
}

// The real animation: red, green then blue circles, each from 0 to 100 %, in
// that order, then the end of the fill and the next step. Only the order is
// checked; the test waits for the end without timing it.
TEST(Sequenceur, DrawnBallFillsThreeCirclesInOrder)
{
    Scene scene;
    auto s = scene.Cree(false);
    std::vector<std::pair<int, int>> images;
    // A value no cell of this test has, so an early FinRemplissage shows up.
    int fin = -99;
    QObject::connect(s.get(), &Sequenceur::Remplissage, [&](int cellule, int cercle, int pourcent) {
        EXPECT_EQ(cellule, 7);
        images.emplace_back(cercle, pourcent);
    });
    QObject::connect(s.get(), &Sequenceur::FinRemplissage, [&](int cellule) { fin = cellule; });
    s->Ajoute(PasSequence::Remplissage(7), Apercu("boule"));
    s->Ajoute(PasSequence::Son(SonBouleJaune), Apercu("son"));
    s->Lance();
    EXPECT_EQ(fin, -99) << "the fill ended before returning";
    // The sound step comes after the fill, so its request marks the fill as over. The wait runs
    // the event loop that drives the animation; 10 s is only a ceiling.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !scene.sonsRetenus.empty(); }, 10000));
    EXPECT_EQ(fin, 7);
    ASSERT_FALSE(images.empty());
    EXPECT_EQ(images.front(), std::make_pair(0, 0));
    EXPECT_EQ(images.back(), std::make_pair(2, 100));
    for (size_t k = 1; k < images.size(); ++k) {
        const auto& a = images[k - 1];
        const auto& b = images[k];
        // The percentage may fall back only when the circle number rises: (0, 100) then (1, 0)
        // passes, (1, 40) then (0, 50) fails. Repeated images are accepted.
        EXPECT_TRUE(b.first > a.first || (b.first == a.first && b.second >= a.second)) << k;
    }
    EXPECT_EQ(Sequenceur::DureeDeclaree(PasSequence::Remplissage(7)), 3 * Sequenceur::k_dureeCercleMs);
    EXPECT_EQ(Sequenceur::CouleursCercles()[0], QColor(255, 0, 0));
    EXPECT_EQ(Sequenceur::CouleursCercles()[1], QColor(0, 255, 0));
    EXPECT_EQ(Sequenceur::CouleursCercles()[2], QColor(0, 0, 255));
    scene.FinSon();
    EXPECT_EQ(scene.termines, 1);
}

} // namespace
