// The real wave output on a machine without a sound server (no wave-output
// device): silence without a message and without waiting; and its clock,
// which calls back later and never waits.
// Playing through a real server is checked by tests/options/son-reel.test.sh.
#include "app/SortieSonQt.h"

#include "options/EvenementsSons.h"
#include "platform/BoitesMessagesSimulees.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Before Qt Multimedia first looks for a sound server: point it at one that
// does not exist, and forbid starting one.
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

bool MultimediaChargee()
{
    QFile cartes(QStringLiteral("/proc/self/maps"));
    return cartes.open(QIODevice::ReadOnly) && cartes.readAll().contains("libQt6Multimedia");
}

// Qt Multimedia and the sound server's client come with the audio module,
// loaded at the first sound asked for: not by the wave output's creation nor
// by its clock, so a game whose sounds are off never loads them. (First in
// this program: nothing before it has asked for a sound.)
TEST(SortieSonQt, QtMultimediaIsLoadedAtTheFirstSoundOnly)
{
    ASSERT_FALSE(MultimediaChargee()) << "the game itself links Qt Multimedia";
    SortieSonQt sortie;
    int appels = 0;
    sortie.Programme(0, [&] { ++appels; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return appels == 1; }, 5000));
    EXPECT_FALSE(sortie.SonEnCours());
    EXPECT_FALSE(MultimediaChargee());

    // The module is found beside the programs and answers.
    EXPECT_EQ(sortie.NombrePeripheriques(), 0);
    EXPECT_TRUE(MultimediaChargee()) << "the audio module was not loaded";
}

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
    QElapsedTimer chrono;
    chrono.start();
    sons.JoueSonOuverture(reglages);
    sons.JoueSon(SonSuperBonus, reglages);
    sons.JoueSon(SonFermeture, reglages);
    sons.Ecoute(Donnee("wsup.wav"));
    EXPECT_LT(chrono.elapsed(), 500);
    EXPECT_TRUE(boites.messages.isEmpty());
    EXPECT_EQ(boites.bips, 0) << "no alert sound either without a device";
    EXPECT_FALSE(sortie.SonEnCours());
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
