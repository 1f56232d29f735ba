// SPDX-License-Identifier: GPL-3.0-or-later
// The sound events against a scripted wave output and a clock that only moves
// when the game waits: who is played, when, and that nothing can hang.
#include "options/EvenementsSons.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QStringList>

#include <deque>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Runs the game's sound events against a simulated output whose clock moves only when scheduled
// work is run. SortieSimulee plays both the wave output and the clock, and writes each call it
// accepts to a journal with its time. A test makes requests through Sons(), calls Draine to run
// the scheduled callbacks in turn, then compares the journal and the final time. Without Draine
// the clock stands still, which is how the tests prove that a request returns at once.
constexpr qint64 k_jamais = std::numeric_limits<qint64>::max() / 4;

// A wave output on a simulated clock. Each file has a length; a sound plays
// from its start until start + length, and refuses every other request
// meanwhile, as the real output does.
class SortieSimulee : public SortieSon, public HorlogeSon
{
public:
    struct Fichier
    {
        qint64 dureeMs = 100;
        bool illisible = false;
        bool sansFin = false; // the output never reports its end
    };

    int peripheriques = 1;
    QMap<QString, Fichier> fichiers;
    bool refuseToujours = false; // something outside the game holds the output
    qint64 maintenant = 0;
    // The moment the current sound ends, or -1 when none was started or the last one was stopped.
    qint64 finSon = -1;
    QStringList journal;
    int requetesRefusees = 0;

    int NombrePeripheriques() override
    {
        // The question itself is logged, so a test can tell "sounds off, output never asked" from
        // "asked, and there is none".
        journal << QStringLiteral("peripheriques");
        return peripheriques;
    }
    DemarrageSon Demarre(const QString& chemin) override
    {
        DemarrageSon d;
        if (refuseToujours || SonEnCours()) {
            // Refusals are counted and kept out of the journal, whose content would otherwise
            // depend on how often the game tries again.
            ++requetesRefusees;
            d.etat = DemarrageSon::Occupe;
            return d;
        }
        // A file nobody described is readable and lasts 100 ms.
        const Fichier f = fichiers.value(chemin, Fichier{});
        if (f.illisible) {
            d.etat = DemarrageSon::Illisible;
            return d;
        }
        journal << QStringLiteral("joue %1 @%2").arg(chemin).arg(maintenant);
        // k_jamais is a quarter of the largest value, so adding waits or margins to it cannot
        // overflow. The length reported below stays the normal one: the caller cannot know that
        // this sound will not end.
        finSon = f.sansFin ? k_jamais : maintenant + f.dureeMs;
        d.etat = DemarrageSon::Demarre;
        d.dureeMs = f.dureeMs;
        return d;
    }
    // The end is excluded: a sound of 140 ms started at 0 is over at 140, and the next may start
    // at that same moment.
    bool SonEnCours() override { return finSon >= 0 && maintenant < finSon; }
    void ArreteSon() override
    {
        journal << QStringLiteral("arrete @%1").arg(maintenant);
        finSon = -1;
    }
    void SonAlerte() override { journal << QStringLiteral("alerte @%1").arg(maintenant); }

    qint64 MaintenantMs() override { return maintenant; }
    void Programme(int millisecondes, std::function<void()> suite) override
    {
        // Should this fail, the qMax below still moves the clock by 1 ms, so the simulation goes
        // on.
        EXPECT_GT(millisecondes, 0) << "a wait of nothing could spin for ever";
        // Like the real one, the call comes early when the sound ends.
        const qint64 fin = maintenant + qMax(1, millisecondes);
        // For a sound ending at 140, a wait of 1000 asked at 0 is due at 140. Once the sound is
        // over, or if it never ends, the full wait applies.
        programmes.push_back({(SonEnCours() && finSon < fin) ? finSon : fin, std::move(suite)});
    }
    // Runs what was scheduled, the clock moving to each one's time.
    void Draine()
    {
        for (int n = 0; !programmes.empty(); ++n) {
            // The bound turns an endless chain of callbacks into a failed test instead of a hang.
            ASSERT_LT(n, 100000) << "endless scheduling";
            // Taken out of the queue before it runs, because the callback may itself schedule more
            // work in the same queue.
            auto prochain = std::move(programmes.front());
            programmes.pop_front();
            // Callbacks run in the order they were asked for, not by time; the clock therefore
            // never goes back for one that was due earlier.
            maintenant = qMax(maintenant, prochain.first);
            prochain.second();
        }
    }
    std::deque<std::pair<qint64, std::function<void()>>> programmes;

    // The space after "joue" is part of the filter, which keeps the entries of sounds that really
    // started.
    QStringList Joues() const { return journal.filter(QStringLiteral("joue ")); }
};

class EvenementsSonsTest : public ::testing::Test
{
protected:
    // File names carry the event's index, s0.wav to s12.wav, so the journal tells which entry was
    // read. The lengths set here are those the expected times are worked out from.
    EvenementsSonsTest()
    {
        reglages.SonsActifs = 1;
        reglages.FichiersSons.clear();
        for (int i = 0; i < k_nombreEvenementsSons; ++i)
            reglages.FichiersSons << QStringLiteral("s%1.wav").arg(i);
        sortie.fichiers[QStringLiteral("s0.wav")].dureeMs = 1500;
        sortie.fichiers[QStringLiteral("s4.wav")].dureeMs = 140;
        sortie.fichiers[QStringLiteral("s5.wav")].dureeMs = 140;
        sortie.fichiers[QStringLiteral("s6.wav")].dureeMs = 130;
    }

    // Each call makes a new object, as a new run of the game would, so a test that needs one run
    // keeps the reference. The vector keeps the objects alive because callbacks still waiting in
    // the output may refer to them. The output is passed twice, once as output and once as clock.
    EvenementsSons& Sons()
    {
        return *m_sons.emplace_back(std::make_unique<EvenementsSons>(
            sortie, sortie,
            [this] { sortie.journal << QStringLiteral("rafraichit @%1").arg(sortie.maintenant); },
            [this] { sortie.journal << QStringLiteral("pointeur @%1").arg(sortie.maintenant); }));
    }
    std::vector<std::unique_ptr<EvenementsSons>> m_sons;

    Reglages reglages;
    SortieSimulee sortie;
};

TEST_F(EvenementsSonsTest, EventSoundIsShownThenPlayedToItsEnd)
{
    Sons().JoueSon(SonLettreBienPlacee, reglages);
    sortie.Draine();
    // The refresh comes before the sound, and the pointer callback only when it has ended, at 140.
    EXPECT_EQ(sortie.journal, (QStringList{"peripheriques", "rafraichit @0", "joue s4.wav @0", "pointeur @140"}));
    EXPECT_EQ(sortie.maintenant, 140);
}

TEST_F(EvenementsSonsTest, NothingIsPlayedWhenThereIsNothingToPlay)
{
    struct Cas
    {
        const char* nom;
        int sonsActifs;
        int peripheriques;
        int evenement;
        QString fichier;
        QStringList journal;
    } cas[] = {
        {"sounds off", 0, 1, 4, "s4.wav", {}},
        {"no wave output", 1, 0, 4, "s4.wav", {"peripheriques"}},
        {"no wave output, sounds off", 0, 0, 4, "s4.wav", {}},
        {"empty entry", 1, 1, 4, "", {"peripheriques", "rafraichit @0", "pointeur @0"}},
        {"event out of range", 1, 1, 13, "s4.wav", {"peripheriques", "rafraichit @0", "pointeur @0"}},
        {"negative event", 1, 1, -1, "s4.wav", {"peripheriques", "rafraichit @0", "pointeur @0"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        reglages.SonsActifs = c.sonsActifs;
        // Only entry 4 varies. In the out-of-range rows it holds a playable file, so an index
        // wrongly brought back to it would show in the journal.
        reglages.FichiersSons[4] = c.fichier;
        sortie.peripheriques = c.peripheriques;
        sortie.journal.clear();
        Sons().JoueSon(c.evenement, reglages);
        sortie.Draine();
        EXPECT_EQ(sortie.journal, c.journal);
        // With no sound to wait for, no time may pass, even where the two callbacks run.
        EXPECT_EQ(sortie.maintenant, 0);
    }
}

TEST_F(EvenementsSonsTest, EightLetterRowPlaysEachSoundAfterThePrevious)
{
    const int rangee[8] = {4, 5, 6, 4, 4, 6, 5, 4};
    EvenementsSons& sons = Sons();
    qint64 attendu = 0;
    QStringList joues;
    for (int e : rangee) {
        joues << QStringLiteral("joue s%1.wav @%2").arg(e).arg(attendu);
        // The starts add up as 0, 140, 280, 410 and so on, and the row ends at 1100.
        attendu += sortie.fichiers[QStringLiteral("s%1.wav").arg(e)].dureeMs;
        sons.JoueSon(e, reglages);
        sortie.Draine();
        EXPECT_EQ(sortie.maintenant, attendu) << "returned before the sound ended";
    }
    EXPECT_EQ(sortie.Joues(), joues);
    // The next sound is not even asked for while one is playing.
    EXPECT_EQ(sortie.requetesRefusees, 0);
}

TEST_F(EvenementsSonsTest, EventSoundWaitsForTheOpeningSound)
{
    EvenementsSons& sons = Sons();
    sons.JoueSonOuverture(reglages);
    EXPECT_EQ(sortie.maintenant, 0) << "the opening sound must not hold start-up";
    sortie.maintenant = 300; // the player clicks New game while it plays
    sons.JoueSon(SonNouveauJeu, reglages);
    sortie.Draine();
    EXPECT_EQ(sortie.Joues(), (QStringList{"joue s0.wav @0", "joue s2.wav @1500"}));
    // The output, not the game, says that it is busy: the event's request is refused at least
    // once, then accepted at 1500.
    EXPECT_GT(sortie.requetesRefusees, 0);
    EXPECT_FALSE(sortie.journal.join(' ').contains("arrete")) << "the opening sound was cut";
}

TEST_F(EvenementsSonsTest, LongOpeningSoundIsWaitedForToItsEnd)
{
    // A player's own opening sound may be much longer than the game's.
    sortie.fichiers[QStringLiteral("s0.wav")].dureeMs = 20000;
    EvenementsSons& sons = Sons();
    sons.JoueSonOuverture(reglages);
    sons.JoueSon(SonNouveauJeu, reglages);
    sortie.Draine();
    // The second sound starts exactly at the end of the first, so the wait follows the sound's own
    // length.
    EXPECT_EQ(sortie.Joues(), (QStringList{"joue s0.wav @0", "joue s2.wav @20000"}));
}

TEST_F(EvenementsSonsTest, SoundThatNeverEndsIsStoppedAfterItsLengthAndAMargin)
{
    sortie.fichiers[QStringLiteral("s4.wav")].sansFin = true;
    Sons().JoueSon(SonLettreBienPlacee, reglages);
    sortie.Draine();
    // The output still gives 140 ms as the length; the margin is counted from there.
    const qint64 limite = 140 + EvenementsSons::k_margeFinMs;
    EXPECT_EQ(sortie.journal.filter("arrete"), QStringList{QStringLiteral("arrete @%1").arg(limite)});
    EXPECT_EQ(sortie.maintenant, limite);
}

TEST_F(EvenementsSonsTest, RequestThatIsAlwaysRefusedIsGivenUp)
{
    sortie.refuseToujours = true;
    Sons().JoueSon(SonLettreBienPlacee, reglages);
    sortie.Draine();
    EXPECT_TRUE(sortie.Joues().isEmpty());
    // Given up no sooner than the allowed wait, and less than 100 ms after it, which leaves room
    // for the last retry.
    EXPECT_GE(sortie.maintenant, EvenementsSons::k_attenteOccupeMs);
    EXPECT_LT(sortie.maintenant, EvenementsSons::k_attenteOccupeMs + 100);
    EXPECT_EQ(sortie.journal.filter("arrete").size(), 1) << "the stuck sound is stopped once";
    // The request ends like any other, with the pointer callback, though nothing was played.
    EXPECT_TRUE(sortie.journal.last().startsWith("pointeur"));
}

TEST_F(EvenementsSonsTest, OpeningSoundThatNeverEndsIsStoppedForTheNextEvent)
{
    sortie.fichiers[QStringLiteral("s0.wav")].sansFin = true;
    EvenementsSons& sons = Sons();
    sons.JoueSonOuverture(reglages);
    sons.JoueSon(SonNouveauJeu, reglages);
    sortie.Draine();
    const qint64 arret = 1500 + EvenementsSons::k_margeFinMs;
    EXPECT_GE(sortie.maintenant, arret);
    // The room of 1000 ms covers the retries and the next sound itself, which lasts the default
    // 100 ms.
    EXPECT_LT(sortie.maintenant, arret + 1000);
    EXPECT_EQ(sortie.Joues().size(), 2);
    EXPECT_TRUE(sortie.Joues().last().startsWith("joue s2.wav @"));
    EXPECT_EQ(sortie.journal.filter("arrete").size(), 1);
}

TEST_F(EvenementsSonsTest, UnplayableFileGivesTheAlertSoundWithoutWaiting)
{
    sortie.fichiers[QStringLiteral("s7.wav")].illisible = true;
    Sons().JoueSon(SonMotTrouve, reglages);
    sortie.Draine();
    // Failure is known at the start, so the alert and the pointer callback both come at time 0.
    EXPECT_EQ(sortie.journal, (QStringList{"peripheriques", "rafraichit @0", "alerte @0", "pointeur @0"}));
}

TEST_F(EvenementsSonsTest, OpeningSoundPlaysOncePerRunInTheBackground)
{
    EvenementsSons& sons = Sons();
    sons.JoueSonOuverture(reglages);
    // Past the end of the first sound, at 1500: the output is free, so only the once-per-run rule
    // can hold the second call back.
    sortie.maintenant = 5000;
    sons.JoueSonOuverture(reglages);
    EXPECT_EQ(sortie.Joues(), QStringList{"joue s0.wav @0"});
    EXPECT_TRUE(sons.SonOuvertureJoue());
    // The opening sound does without the refresh that an event sound asks for.
    EXPECT_TRUE(sortie.journal.filter("rafraichit").isEmpty());
}

TEST_F(EvenementsSonsTest, OpeningSoundNeedsSoundsOnAndAnOutput)
{
    struct Cas { const char* nom; int sonsActifs; int peripheriques; bool joue; } cas[] = {
        {"sounds on", 1, 1, true},
        {"sounds off", 0, 1, false},
        {"a value other than 1", 2, 1, false},
        {"no wave output", 1, 0, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        reglages.SonsActifs = c.sonsActifs;
        sortie.peripheriques = c.peripheriques;
        sortie.journal.clear();
        // Nothing is drained here, so the first row's sound would still be playing at time 0.
        // Without this a later row could stay silent because the output is busy rather than for
        // the reason it tests.
        sortie.finSon = -1;
        EvenementsSons& sons = Sons();
        sons.JoueSonOuverture(reglages);
        EXPECT_EQ(sortie.Joues().size(), c.joue ? 1 : 0);
        EXPECT_EQ(sons.SonOuvertureJoue(), c.joue);
    }
}

TEST_F(EvenementsSonsTest, FailedOpeningSoundIsNotRepeated)
{
    sortie.fichiers[QStringLiteral("s0.wav")].illisible = true;
    EvenementsSons& sons = Sons();
    sons.JoueSonOuverture(reglages);
    sons.JoueSonOuverture(reglages);
    EXPECT_EQ(sortie.journal.filter("alerte").size(), 1);
    // A failed attempt counts as the one allowed, so the alert is not heard twice.
    EXPECT_TRUE(sons.SonOuvertureJoue());
    EXPECT_EQ(sortie.maintenant, 0);

    // Refused because a sound already plays: not repeated either.
    SortieSimulee occupee;
    occupee.refuseToujours = true;
    // The two callbacks may be left out.
    EvenementsSons sons2(occupee, occupee);
    sons2.JoueSonOuverture(reglages);
    // One refusal and no more: the opening sound is not tried again, where an event sound would
    // wait its turn.
    EXPECT_EQ(occupee.requetesRefusees, 1);
    EXPECT_EQ(occupee.maintenant, 0);
}

TEST_F(EvenementsSonsTest, ListeningPlaysWhateverTheSoundsSetting)
{
    reglages.SonsActifs = 0;
    EvenementsSons& sons = Sons();
    // Takes a path and no settings, so neither the sounds switch nor the event list can affect it.
    sons.Ecoute(QStringLiteral("s5.wav"));
    sortie.Draine();
    // No refresh entry here, unlike JoueSon.
    EXPECT_EQ(sortie.journal, (QStringList{"peripheriques", "joue s5.wav @0", "pointeur @140"}));

    sortie.journal.clear();
    sons.Ecoute(QString());
    sortie.Draine();
    // An empty path is accepted and plays nothing.
    EXPECT_TRUE(sortie.Joues().isEmpty());

    sortie.journal.clear();
    sortie.peripheriques = 0;
    sons.Ecoute(QStringLiteral("s5.wav"));
    sortie.Draine();
    EXPECT_EQ(sortie.journal, QStringList{"peripheriques"});
}

TEST_F(EvenementsSonsTest, SettingsAreReadAtEveryCall)
{
    EvenementsSons& sons = Sons();
    reglages.SonsActifs = 0;
    sons.JoueSon(SonLettreAbsente, reglages);
    sortie.Draine();
    // The same object is used after the change: it must not have kept the earlier switch or file
    // name.
    reglages.SonsActifs = 1;
    reglages.FichiersSons[6] = QStringLiteral("autre.wav");
    sons.JoueSon(SonLettreAbsente, reglages);
    sortie.Draine();
    EXPECT_EQ(sortie.Joues(), QStringList{"joue autre.wav @0"});
}

// Nothing waits: a request returns at once and tells its end later, and the
// requests made meanwhile play one after the other, each end told in turn.
TEST_F(EvenementsSonsTest, RequestsReturnAtOnceAndEndInTurn)
{
    EvenementsSons& sons = Sons();
    QStringList fins;
    sons.JoueSon(SonLettreBienPlacee, reglages, [&] { fins << QStringLiteral("4 @%1").arg(sortie.maintenant); });
    sons.JoueSon(SonLettreMalPlacee, reglages, [&] { fins << QStringLiteral("5 @%1").arg(sortie.maintenant); });
    reglages.SonsActifs = 0;  // silent, but its end still comes after the others
    sons.JoueSon(SonLettreAbsente, reglages, [&] { fins << QStringLiteral("6 @%1").arg(sortie.maintenant); });
    EXPECT_EQ(sortie.maintenant, 0);
    EXPECT_TRUE(fins.isEmpty());
    EXPECT_TRUE(sons.Occupe());
    sortie.Draine();
    // The settings count when the request is made, not when its turn comes: s5 plays at 140
    // although the sounds were switched off by then.
    EXPECT_EQ(sortie.Joues(), (QStringList{"joue s4.wav @0", "joue s5.wav @140"}));
    // The silent third request adds no time to 140 + 140, but its end is told after the second
    // one's.
    EXPECT_EQ(fins, (QStringList{"4 @140", "5 @280", "6 @280"}));
    EXPECT_FALSE(sons.Occupe());
}

// A one-minute wave: as the closing sound it is cut at its ceiling; chosen
// for another event it keeps its whole length.
TEST_F(EvenementsSonsTest, CeilingCutsALongSoundOnlyWhereAsked)
{
    const qint64 minute = 60000;
    sortie.fichiers[QStringLiteral("s1.wav")].dureeMs = minute;
    sortie.fichiers[QStringLiteral("s7.wav")].dureeMs = minute;
    EvenementsSons& sons = Sons();
    bool fini = false;
    // The last argument is the ceiling in milliseconds for this request. The end is told even when
    // the sound is cut.
    sons.JoueSon(SonFermeture, reglages, [&] { fini = true; }, 3000);
    sortie.Draine();
    EXPECT_TRUE(fini);
    EXPECT_EQ(sortie.journal.filter("arrete"), QStringList{"arrete @3000"});
    EXPECT_EQ(sortie.maintenant, 3000);

    sons.JoueSon(SonMotTrouve, reglages);
    sortie.Draine();
    EXPECT_EQ(sortie.journal.filter("arrete").size(), 1) << "another event's long sound was cut";
    // 3000 + 60000 = 63000: the ceiling of the earlier request does not carry over to this one.
    EXPECT_EQ(sortie.maintenant, 3000 + minute);
}

TEST_F(EvenementsSonsTest, AbandonStopsTheSoundAndDropsWhatWaits)
{
    EvenementsSons& sons = Sons();
    int fins = 0;
    sons.JoueSon(SonLettreBienPlacee, reglages, [&] { ++fins; });
    sons.JoueSon(SonLettreMalPlacee, reglages, [&] { ++fins; });
    // Stops the playing sound at once and empties the queue; the ends of both requests are
    // dropped, not told.
    sons.Abandonne();
    EXPECT_FALSE(sons.Occupe());
    sortie.Draine();  // the first sound's scheduled look finds nothing to do
    EXPECT_EQ(fins, 0);
    EXPECT_EQ(sortie.Joues(), QStringList{"joue s4.wav @0"});
    // Stopped at time 0, before its 140 ms, and a single time although the scheduled callback
    // still runs afterwards.
    EXPECT_EQ(sortie.journal.filter("arrete"), QStringList{"arrete @0"});

    sons.JoueSon(SonFermeture, reglages, [&] { ++fins; });
    sortie.Draine();
    EXPECT_EQ(fins, 1) << "requests after the abandon play";
}

// Language 0 is French and 1 English. Texts start with a space, and index 13, one past the last
// event, gives an empty label.
TEST(EvenementSon, LabelsAndFileTexts)
{
    EXPECT_EQ(LibelleEvenementSon(0, 0), QStringLiteral(" Ouverture du jeu"));
    EXPECT_EQ(LibelleEvenementSon(0, 1), QStringLiteral(" Beginning of the game"));
    EXPECT_EQ(LibelleEvenementSon(11, 0), QStringLiteral(" Tirage boule noire"));
    EXPECT_EQ(LibelleEvenementSon(11, 1), QStringLiteral(" Taking black marker"));
    EXPECT_EQ(LibelleEvenementSon(12, 0), QStringLiteral(" Super bonus"));
    EXPECT_EQ(LibelleEvenementSon(12, 1), QStringLiteral(" Super bonus"));
    EXPECT_TRUE(LibelleEvenementSon(13, 0).isEmpty());
    EXPECT_EQ(TexteFichierSon(QString(), 0), QStringLiteral(" < Pas de son >"));
    EXPECT_EQ(TexteFichierSon(QString(), 1), QStringLiteral(" < No sound >"));
    // A chosen file is shown with its whole path; only the text for an empty entry depends on the
    // language.
    EXPECT_EQ(TexteFichierSon(QStringLiteral("/jeu/wyes.wav"), 1), QStringLiteral(" /jeu/wyes.wav"));
}

} // namespace
