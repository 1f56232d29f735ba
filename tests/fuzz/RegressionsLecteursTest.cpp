// SPDX-License-Identifier: GPL-3.0-or-later
// Every committed input of the fuzz targets, seeds and the inputs that once
// found a fault, fed to the same entry functions without libFuzzer.
#include "EntreesLecteurs.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

struct Cible
{
    const char* nom; // the fuzz target, and its folders under tests/fuzz/corpus and tests/fuzz/regressions
    EntreeLecteur entree;
};

const Cible k_cibles[] = {
    {"ConfigurationFuzz", EprouveConfiguration},
    {"DictionnaireFuzz", EprouveDictionnaire},
    {"ScoresFuzz", EprouveScores},
    {"PartieSauveeFuzz", EprouvePartieSauvee},
    {"ListeMotsFuzz", EprouveListeMots},
    {"StatistiquesFuzz", EprouveStatistiques},
    {"ReglagesAjoutesFuzz", EprouveReglagesAjoutes},
};

class RegressionsLecteurs : public ::testing::TestWithParam<Cible>
{
protected:
    // Runs every file of tests/fuzz/<dossier>/<target>/; returns how many.
    int Rejoue(const char* dossier)
    {
        const QDir d(QStringLiteral(ZIRVO_SOURCE_DIR "/tests/fuzz/%1/%2")
                         .arg(QLatin1String(dossier), QLatin1String(GetParam().nom)));
        int n = 0;
        for (const QFileInfo& info : d.entryInfoList(QDir::Files, QDir::Name)) {
            QFile f(info.filePath());
            EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(info.filePath());
            const QString faute = GetParam().entree(f.readAll());
            EXPECT_TRUE(faute.isEmpty()) << qPrintable(info.filePath()) << ": " << qPrintable(faute);
            ++n;
        }
        return n;
    }
};

} // namespace

TEST_P(RegressionsLecteurs, SeedsAndFoundFaultsReadSafely)
{
    EXPECT_GT(Rejoue("corpus"), 0) << "no seed for " << GetParam().nom;
    Rejoue("regressions");
}

INSTANTIATE_TEST_SUITE_P(Lecteurs, RegressionsLecteurs, ::testing::ValuesIn(k_cibles),
                         [](const ::testing::TestParamInfo<Cible>& info) { return std::string(info.param.nom); });
