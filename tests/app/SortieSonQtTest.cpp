// SPDX-License-Identifier: GPL-3.0-or-later
// The real wave output on a machine without a sound server (no wave-output
// device): silence without a message and without waiting; and when a sound
// is over, on a device of the test's own and the scripted clock.
// Playing through a real server is checked by tests/options/son-reel.test.sh.
#include "app/SortieSonQt.h"

#include "HorlogeScriptee.h"
#include "PeripheriqueFactice.h"
#include "app/EvenementsSons.h"
#include "options/FichierWave.h"
#include "platform/BoitesMessagesSimulees.h"

#include <QTemporaryDir>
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
// first sound asked for: not by the wave output's creation, nor by asking
// whether a sound plays or stopping none, so a game whose sounds are off
// never loads it. (First in this program: nothing before it has asked for a
// sound.)
TEST(SortieSonQt, TheSoundClientIsLoadedAtTheFirstSoundOnly)
{
    ASSERT_FALSE(ClientSonCharge()) << "the game itself links the sound server's client";
    HorlogeScriptee horloge;
    SortieSonQt sortie(horloge);
    EXPECT_FALSE(sortie.SonEnCours());
    sortie.ArreteSon();
    horloge.Draine();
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
    HorlogeScriptee horloge;
    SortieSonQt sortie(horloge);
    EXPECT_EQ(sortie.NombrePeripheriques(), 0);

    Reglages reglages;
    reglages.SonsActifs = 1;
    reglages.FichiersSons = QStringList(13, Donnee("wsup.wav"));
    reglages.FichiersSons[SonFermeture] = QStringLiteral("/pas/de/fichier.wav");
    EvenementsSons sons(sortie, horloge);
    int fins = 0;
    sons.JoueSonOuverture(reglages);
    sons.JoueSon(SonSuperBonus, reglages, [&] { ++fins; });
    sons.JoueSon(SonFermeture, reglages, [&] { ++fins; });
    sons.Ecoute(Donnee("wsup.wav"), [&] { ++fins; });
    EXPECT_EQ(fins, 3) << "a request waited for a sound that cannot play";
    EXPECT_FALSE(sons.Occupe());
    EXPECT_EQ(horloge.Prevus(), 0) << "something waits on the clock";
    EXPECT_TRUE(boites.messages.isEmpty());
    EXPECT_EQ(boites.bips, 0) << "no alert sound either without a device";
    EXPECT_FALSE(sortie.SonEnCours());
    EXPECT_EQ(sortie.LecturesOuvertes(), 0);
}

TEST(SortieSonQt, AnswersToRequestsWithoutDevice)
{
    BoitesMessagesSimulees boites;
    HorlogeScriptee horloge;
    SortieSonQt sortie(horloge);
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

// The wave output on a device of the test's own and the scripted clock.
struct SortieSurFactice
{
    std::shared_ptr<PeripheriqueFactice::Trace> trace = std::make_shared<PeripheriqueFactice::Trace>();
    HorlogeScriptee horloge;
    SortieSonQt sortie{std::make_unique<PeripheriqueFactice>(trace), horloge};
    int fins = 0;

    SortieSurFactice()
    {
        QObject::connect(&sortie, &SortieSonQt::FinSon, [this] { ++fins; });
    }
};

qint64 DureeFichier(const char* nom)
{
    const auto son = LitFichierWave(Donnee(nom));
    return son ? son->DureeMs() : -1;
}

// For the game a sound is over once its length (and the output's start-up
// delay) has gone by, whenever the server tells it has played it: the game's
// pace never hangs on a late notice, nor hurries on an early one. The sound
// is let go (and silence told) only once heard whole, so the end of the
// closing sound is not cut, or a few seconds later when no notice ever comes.
TEST(SortieSonQt, ASoundEndsWithItsLengthAndIsLetGoOnceHeard)
{
    const qint64 duree = DureeFichier("wlgod.wav") + SortieSonQt::k_delaiDemarrageMs;
    ASSERT_GT(duree, SortieSonQt::k_delaiDemarrageMs);
    {
        SortieSurFactice s;
        const DemarrageSon d = s.sortie.Demarre(Donnee("wlgod.wav"));
        ASSERT_EQ(d.etat, DemarrageSon::Demarre);
        EXPECT_EQ(d.dureeMs, duree);
        s.trace->arret(false); // the server says at once that it has played it all
        s.horloge.Avance(duree - 1);
        EXPECT_TRUE(s.sortie.SonEnCours()) << "over before its own length";
        EXPECT_EQ(s.sortie.Demarre(Donnee("wlgod.wav")).etat, DemarrageSon::Occupe);
        EXPECT_EQ(s.fins, 0);
        s.horloge.Avance(1);
        EXPECT_FALSE(s.sortie.SonEnCours()) << "still playing past its length";
        EXPECT_EQ(s.fins, 1);
        s.horloge.Avance(0);
        EXPECT_EQ(s.trace->liberees, 1) << "a heard sound is kept";
        EXPECT_EQ(s.trace->arrets, 0);
    }
    {
        SortieSurFactice s;
        ASSERT_EQ(s.sortie.Demarre(Donnee("wlgod.wav")).etat, DemarrageSon::Demarre);
        int silences = 0;
        s.sortie.QuandSilence([&] { ++silences; });
        s.horloge.Avance(duree);
        EXPECT_FALSE(s.sortie.SonEnCours()) << "the game waits for a server that tells late";
        EXPECT_EQ(s.fins, 1);
        const PeripheriqueAudio::Arret premiere = s.trace->arret;
        // The next sound plays beside it; that one fails, and its own
        // cleaning must leave the first one be.
        ASSERT_EQ(s.sortie.Demarre(Donnee("wlbad.wav")).etat, DemarrageSon::Demarre);
        s.trace->arret(true);
        EXPECT_EQ(s.fins, 2) << "a lost output does not end the sound at once";
        s.horloge.Avance(0);
        EXPECT_EQ(s.trace->liberees, 1);
        EXPECT_EQ(s.sortie.LecturesOuvertes(), 1) << "let go while the server still plays it";
        EXPECT_EQ(silences, 0);
        premiere(false);
        s.horloge.Avance(0);
        EXPECT_EQ(silences, 1);
        EXPECT_EQ(s.trace->liberees, 2);
        EXPECT_EQ(s.trace->arrets, 0) << "the end of a sound heard whole was cut";
        EXPECT_EQ(s.fins, 2);
    }
    {
        // No notice ever: let go a few seconds after its end, silence told then.
        SortieSurFactice s;
        ASSERT_EQ(s.sortie.Demarre(Donnee("wlgod.wav")).etat, DemarrageSon::Demarre);
        int silences = 0;
        s.sortie.QuandSilence([&] { ++silences; });
        s.horloge.Avance(duree + SortieSonQt::k_vidangeMaxMs - 1);
        EXPECT_EQ(silences, 0) << "let go before the server could tell";
        EXPECT_EQ(s.sortie.LecturesOuvertes(), 1);
        s.horloge.Avance(1);
        EXPECT_EQ(silences, 1);
        EXPECT_EQ(s.sortie.LecturesOuvertes(), 0);
        EXPECT_EQ(s.trace->liberees, 1);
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
    s.horloge.Avance(0);
    EXPECT_EQ(s.sortie.LecturesOuvertes(), 0);
    EXPECT_EQ(s.trace->liberees, 1);
    EXPECT_EQ(silences, 1);
    s.trace->arret(false);
    s.horloge.Draine(); // its length goes by: nothing is told again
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

// The output goes (the game ends) with its calls still on the clock: they
// never come.
TEST(SortieSonQt, CallsOnTheClockDieWithTheOutput)
{
    auto trace = std::make_shared<PeripheriqueFactice::Trace>();
    HorlogeScriptee horloge;
    {
        SortieSonQt sortie(std::make_unique<PeripheriqueFactice>(trace), horloge);
        ASSERT_EQ(sortie.Demarre(Donnee("wsup.wav")).etat, DemarrageSon::Demarre);
        EXPECT_GT(horloge.Prevus(), 0);
    }
    EXPECT_EQ(trace->liberees, 1);
    horloge.Draine(); // under the sanitizers, a call into the dead output fails here
}

} // namespace
