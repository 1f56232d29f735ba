// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics kept by the main window: a damaged file told once and
// started again from zero, a missing one silent, a file that cannot be
// written told once a run, and the game never held up by either.
#include "app/CarnetStatistiques.h"
#include "platform/BoitesMessagesSimulees.h"

#include "HorlogeScriptee.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class CarnetStatistiquesTest : public ::testing::Test
{
protected:
    void Pose(const QByteArray& octets)
    {
        QFile f(CheminStatistiques(dossier.path()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(octets);
    }
    QTemporaryDir dossier;
    BoitesMessagesSimulees boites;
    std::shared_ptr<HorlogeScriptee> horloge = std::make_shared<HorlogeScriptee>();
    Reglages reglages = [] {
        Reglages r;
        r.Langage = 1;
        return r;
    }();
};

TEST_F(CarnetStatistiquesTest, ADamagedFileIsToldOnceAndStartsAgainFromZero)
{
    Pose("ZIRVO2K-STA,1\r\n6,0,quatre\r\n");
    {
        CarnetStatistiques carnet(nullptr, horloge, reglages);
        carnet.Charge(dossier.path());
        ASSERT_EQ(boites.messages.size(), 1);
        EXPECT_EQ(boites.messages[0].genre, MessageAffiche::Genre::Erreur);
        EXPECT_EQ(boites.messages[0].texte, "Statistics file incorrect !\nThe statistics start again from zero.");
        EXPECT_TRUE(carnet.statistiques() == Statistiques());
    }
    // Replaced by empty statistics: the next start says nothing.
    CarnetStatistiques suivant(nullptr, horloge, reglages);
    suivant.Charge(dossier.path());
    EXPECT_EQ(boites.messages.size(), 1);
    EXPECT_EQ(LitStatistiques(CheminStatistiques(dossier.path())).origine, OrigineStatistiques::Fichier);
}

TEST_F(CarnetStatistiquesTest, NoFileIsTheFirstRunAndSaysNothing)
{
    CarnetStatistiques carnet(nullptr, horloge, reglages);
    carnet.Charge(dossier.path());
    EXPECT_TRUE(boites.messages.isEmpty());
    EXPECT_FALSE(QFile::exists(CheminStatistiques(dossier.path())));
    // The first change writes it.
    carnet.suivi()->PartieCommencee(7, 0, false);
    EXPECT_EQ(LitStatistiques(CheminStatistiques(dossier.path())).statistiques.De(7, 0).PartiesJouees, 1);
}

TEST_F(CarnetStatistiquesTest, AFileThatCannotBeWrittenIsToldOnceARunAndTheFiguresStayInMemory)
{
    // A folder in the file's place: damage told at start, and no write can replace it.
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("zirvo2K.STA")));
    reglages.Langage = 0;
    CarnetStatistiques carnet(nullptr, horloge, reglages);
    carnet.Charge(dossier.path());
    ASSERT_EQ(boites.messages.size(), 1);
    carnet.suivi()->PartieCommencee(6, 0, false);
    carnet.suivi()->MotCommence();
    horloge->Avance(61'400);
    carnet.suivi()->MotTrouve(0);
    // Not from inside the step that counted: once it is over.
    EXPECT_EQ(boites.messages.size(), 1);
    QCoreApplication::processEvents();
    ASSERT_EQ(boites.messages.size(), 2);
    EXPECT_EQ(boites.messages[1].texte, "Erreur d'écriture !\nLes statistiques ne sont pas enregistrées.");
    EXPECT_EQ(carnet.statistiques().De(6, 0).TrouvesAuEssai[0], 1);
    EXPECT_EQ(carnet.statistiques().De(6, 0).SecondesJeu, 61);
    EXPECT_TRUE(QFileInfo(CheminStatistiques(dossier.path())).isDir());
    // Once a run.
    carnet.suivi()->MotPerdu();
    QCoreApplication::processEvents();
    EXPECT_EQ(boites.messages.size(), 2);
}

} // namespace
