// SPDX-License-Identifier: GPL-3.0-or-later
// The real wave output on a machine without a sound server (no wave-output
// device): silence without a message and without waiting; when a sound is
// over, on an output of the test's own; and its clock, which calls back
// later and never waits.
// Playing through a real server is checked by tests/options/son-reel.test.sh.
#include "app/SortieSonQt.h"

#include "options/EvenementsSons.h"
#include "platform/BoitesMessagesSimulees.h"
#include "platform/PeripheriqueAudio.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Before the audio module first looks for a sound server: point it at one
// that does not exist, and forbid starting one.
class SansServeur : public ::testing::Environment
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(m_dossier.isValid());
        const QString config = m_dossier.filePath(QStringLiteral("client.conf"));
        QFile fichier(config);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write("autospawn = no\n");
        fichier.close();
        qputenv("PULSE_CLIENTCONFIG", config.toLocal8Bit());
        qputenv("PULSE_SERVER", QFile::encodeName(m_dossier.filePath(QStringLiteral("aucun-serveur"))).prepend("unix:"));
    }

private:
    QTemporaryDir m_dossier;
};

const auto* const k_sansServeur = ::testing::AddGlobalTestEnvironment(new SansServeur);

QString Donnee(const char* nom)
{
    return QStringLiteral(ZIRVO_SOURCE_DIR "/data/") + QLatin1String(nom);
}

bool ClientSonCharge()
{
    QFile cartes(QStringLiteral("/proc/self/maps"));
    return cartes.open(QIODevice::ReadOnly) && cartes.readAll().contains("/libpulse.so");
}

// The sound server's client comes with the audio module, loaded at the
// first sound asked for: not by the wave output's creation nor by its clock,
// so a game whose sounds are off never loads it. (First in this program:
// nothing before it has asked for a sound.)
TEST(SortieSonQt, TheSoundClientIsLoadedAtTheFirstSoundOnly)
{
    ASSERT_FALSE(ClientSonCharge()) << "the game itself links the sound server's client";
    SortieSonQt sortie;
    int appels = 0;
    sortie.Programme(0, [&] { ++appels; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return appels == 1; }, 5000));
    EXPECT_FALSE(sortie.SonEnCours());
    EXPECT_FALSE(ClientSonCharge());

    // The module is found beside the programs and answers.
    EXPECT_EQ(sortie.NombrePeripheriques(), 0);
    EXPECT_TRUE(ClientSonCharge()) << "the audio module was not loaded";
}

// Without a server every request ends before it returns: a sequence never
// waits for a sound that cannot be heard.
TEST(SortieSonQt, NoDeviceMeansSilenceWithoutMessageOrWait)
{
    BoitesMessagesSimulees boites;
    SortieSonQt sortie;
    EXPECT_EQ(sortie.NombrePeripheriques(), 0);

    Reglages reglages;
    reglages.SonsActifs = 1;
    reglages.FichiersSons = QStringList(13, Donnee("wsup.wav"));
    reglages.FichiersSons[SonFermeture] = QStringLiteral("/pas/de/fichier.wav");
    EvenementsSons sons(sortie, sortie);
    int fins = 0;
    sons.JoueSonOuverture(reglages);
    sons.JoueSon(SonSuperBonus, reglages, [&] { ++fins; });
    sons.JoueSon(SonFermeture, reglages, [&] { ++fins; });
    sons.Ecoute(Donnee("wsup.wav"), [&] { ++fins; });
    EXPECT_EQ(fins, 3) << "a request waited for a sound that cannot play";
    EXPECT_FALSE(sons.Occupe());
    EXPECT_TRUE(boites.messages.isEmpty());
    EXPECT_EQ(boites.bips, 0) << "no alert sound either without a device";
    EXPECT_FALSE(sortie.SonEnCours());
    EXPECT_EQ(sortie.LecturesOuvertes(), 0);
}

TEST(SortieSonQt, AnswersToRequestsWithoutDevice)
{
    BoitesMessagesSimulees boites;
    SortieSonQt sortie;
    // A file that cannot be played is told apart from a device that fails.
    EXPECT_EQ(sortie.Demarre(QStringLiteral("/pas/de/fichier.wav")).etat, DemarrageSon::Illisible);
    EXPECT_EQ(sortie.Demarre(Donnee("README.md")).etat, DemarrageSon::Illisible);
    const DemarrageSon d = sortie.Demarre(Donnee("wlgod.wav"));
    EXPECT_EQ(d.etat, DemarrageSon::Echec);
    EXPECT_FALSE(sortie.SonEnCours());
    sortie.ArreteSon();

    sortie.SonAlerte();
    EXPECT_EQ(boites.bips, 1);
}

// An output of the test's own: it keeps the end notice of the last sound it
// was handed, for the test to give, and counts stops and released sounds.
struct TraceSortie
{
    int joues = 0;
    int arrets = 0;
    int liberees = 0;
    bool refuse = false;
    PeripheriqueAudio::Arret arret;
};

class SortieFactice : public PeripheriqueAudio
{
    class Lecture : public LectureAudio
    {
    public:
        explicit Lecture(std::shared_ptr<TraceSortie> trace) : m_trace(std::move(trace)) {}
        ~Lecture() override { ++m_trace->liberees; }
        void Arrete() override { ++m_trace->arrets; }

    private:
        std::shared_ptr<TraceSortie> m_trace;
    };

public:
    explicit SortieFactice(std::shared_ptr<TraceSortie> trace) : m_trace(std::move(trace)) {}
    int NombreSorties() override { return 1; }
    Depart Joue(QByteArray, int, int, Arret arret) override
    {
        ++m_trace->joues;
        m_trace->arret = std::move(arret);
        Depart depart;
        depart.lecture = std::make_unique<Lecture>(m_trace);
        depart.demarre = !m_trace->refuse;
        return depart;
    }

private:
    std::shared_ptr<TraceSortie> m_trace;
};

struct SortieSurFactice
{
    std::shared_ptr<TraceSortie> trace = std::make_shared<TraceSortie>();
    SortieSonQt sortie{std::make_unique<SortieFactice>(trace)};
    int fins = 0;

    SortieSurFactice()
    {
        QObject::connect(&sortie, &SortieSonQt::FinSon, [this] { ++fins; });
    }
};

// For the game a sound is over once its length has gone by, whenever the
// server tells it has played it: the game's pace never hangs on a late
// notice. The sound is let go (and silence told) only once heard whole, so
// the end of the closing sound is not cut, or a few seconds later when no
// notice ever comes.
TEST(SortieSonQt, ASoundEndsWithItsLengthAndIsLetGoOnceHeard)
{
    {
        SortieSurFactice s;
        ASSERT_EQ(s.sortie.Demarre(Donnee("wlgod.wav")).etat, DemarrageSon::Demarre);
        s.trace->arret(false); // the server says at once that it has played it all
        EXPECT_TRUE(s.sortie.SonEnCours()) << "over before its own length";
        EXPECT_EQ(s.sortie.Demarre(Donnee("wlgod.wav")).etat, DemarrageSon::Occupe);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !s.sortie.SonEnCours(); }, 5000));
        EXPECT_EQ(s.fins, 1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return s.trace->liberees == 1; }, 5000)) << "a heard sound is kept";
        EXPECT_EQ(s.trace->arrets, 0);
    }
    {
        SortieSurFactice s;
        ASSERT_EQ(s.sortie.Demarre(Donnee("wlgod.wav")).etat, DemarrageSon::Demarre);
        int silences = 0;
        s.sortie.QuandSilence([&] { ++silences; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return !s.sortie.SonEnCours(); }, 5000))
            << "the game waits for a server that tells late";
        EXPECT_EQ(s.fins, 1);
        const PeripheriqueAudio::Arret premiere = s.trace->arret;
        // The next sound plays beside it; that one fails, and its own
        // cleaning must leave the first one be.
        ASSERT_EQ(s.sortie.Demarre(Donnee("wlbad.wav")).etat, DemarrageSon::Demarre);
        s.trace->arret(true);
        EXPECT_TRUE(QTest::qWaitFor([&] { return s.trace->liberees == 1; }, 5000));
        EXPECT_EQ(s.sortie.LecturesOuvertes(), 1) << "let go while the server still plays it";
        EXPECT_EQ(silences, 0);
        premiere(false);
        EXPECT_TRUE(QTest::qWaitFor([&] { return silences == 1; }, 5000));
        EXPECT_EQ(s.trace->liberees, 2);
        EXPECT_EQ(s.trace->arrets, 0) << "the end of a sound heard whole was cut";
        EXPECT_EQ(s.fins, 2);
    }
    {
        // The output lost while it plays: over at once.
        SortieSurFactice s;
        ASSERT_EQ(s.sortie.Demarre(Donnee("wsup.wav")).etat, DemarrageSon::Demarre);
        s.trace->arret(true);
        EXPECT_FALSE(s.sortie.SonEnCours());
        EXPECT_EQ(s.fins, 1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return s.trace->liberees == 1; }, 5000));
    }
    {
        // No notice ever: let go some time after its end, silence told then.
        SortieSurFactice s;
        ASSERT_EQ(s.sortie.Demarre(Donnee("wlgod.wav")).etat, DemarrageSon::Demarre);
        int silences = 0;
        s.sortie.QuandSilence([&] { ++silences; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return silences == 1; }, 3 * SortieSonQt::k_vidangeMaxMs));
        EXPECT_EQ(s.sortie.LecturesOuvertes(), 0);
    }
}

// A stop (a sequence dropped, the game closing) cuts the sound and lets it go
// at once: nothing is left to drain, and a late notice changes nothing.
TEST(SortieSonQt, StopCutsAndReleasesAtOnce)
{
    SortieSurFactice s;
    ASSERT_EQ(s.sortie.Demarre(Donnee("wsup.wav")).etat, DemarrageSon::Demarre);
    s.sortie.ArreteSon();
    EXPECT_EQ(s.trace->arrets, 1);
    EXPECT_FALSE(s.sortie.SonEnCours());
    EXPECT_EQ(s.fins, 1);
    int silences = 0;
    s.sortie.QuandSilence([&] { ++silences; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.sortie.LecturesOuvertes() == 0; }, 5000));
    EXPECT_EQ(s.trace->liberees, 1);
    EXPECT_EQ(silences, 1);
    s.trace->arret(false);
    EXPECT_EQ(s.fins, 1);
    s.sortie.ArreteSon();
    EXPECT_EQ(s.trace->arrets, 1) << "a sound stopped twice";

    // Refused by the output at once: a failure, nothing held.
    s.trace->refuse = true;
    EXPECT_EQ(s.sortie.Demarre(Donnee("wsup.wav")).etat, DemarrageSon::Echec);
    EXPECT_FALSE(s.sortie.SonEnCours());
    EXPECT_EQ(s.sortie.LecturesOuvertes(), 0);
    EXPECT_EQ(s.trace->liberees, 2);
}

// The clock of the sound events never waits: the call comes later, from the
// event loop, once; the end of a sound brings it early.
TEST(SortieSonQt, ScheduledCallComesOnceAfterReturningAndEarlyAtTheEndOfASound)
{
    SortieSonQt sortie;
    int appels = 0;
    sortie.Programme(0, [&] { ++appels; });
    EXPECT_EQ(appels, 0) << "called before returning";
    EXPECT_TRUE(QTest::qWaitFor([&] { return appels == 1; }, 5000));

    int tot = 0;
    sortie.Programme(60000, [&] { ++tot; });
    emit sortie.FinSon();
    EXPECT_EQ(tot, 1) << "the end of a sound did not bring the call early";
    emit sortie.FinSon();
    QTest::qWait(20);
    EXPECT_EQ(tot, 1) << "called twice";
    EXPECT_TRUE(sortie.findChildren<QTimer*>().isEmpty()) << "a finished call left its timer";
}

} // namespace
