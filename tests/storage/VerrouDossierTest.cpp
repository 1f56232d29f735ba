// The folder lock's decision at start-up, and the clearing of the temporary
// files a save cut short leaves behind (two real processes: DeuxCopiesTest).
#include "storage/Configuration.h"
#include "storage/EcritureAtomique.h"
#include "storage/VerrouDossier.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(VerrouDossier, StartClearsOnlyTheWritersOwnTemporaryFiles)
{
    QTemporaryDir dossier;
    const QStringList perimes = {"zirvo2K.INI.a1B2c3", "zirvo2K.da6.XyZ123", "zirvo2K.dk8.QwErTy",
                                 "zirvo2K.SC5.abcdef", "zirvo2K.SA7.000000"};
    const QStringList gardes = {"zirvo2K.INI", "zirvo2K.da6", "zirvo2K.INI.bak", "zirvo2K.INI.abcdefg",
                                "zirvo2K.INI.abc-ef", "zirvo2K.da9.abcdef", "zirvo2K.SC.abcdef",
                                "notes.txt.abcdef", "ZIRVO2K.INI.abcdef", "wstart.wav",
                                // near misses: five letters, another extension or
                                // digit, a letter from beyond ASCII, a name around
                                "zirvo2K.INI.abcde", "zirvo2K.INI.abc12!", "zirvo2K.dk4.abcdef",
                                "zirvo2K.sa5.abcdef", "zirvo2K.da5.abcdé1", "zirvo2K.INI_abcdef",
                                "xzirvo2K.INI.abcdef", "zirvo2K.INI.abcdef~"};
    for (const QString& nom : perimes + gardes) {
        QFile f(dossier.filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Not plain files: left alone whatever their names.
    ASSERT_TRUE(QDir(dossier.path()).mkdir("zirvo2K.SC6.abcdef"));
    ASSERT_TRUE(QFile::link(dossier.filePath("zirvo2K.INI"), dossier.filePath("zirvo2K.SA6.abcdef")));

    VerrouDossier verrou(dossier.path());
    EXPECT_EQ(verrou.PrendAuDemarrage(), QString());
    EXPECT_EQ(verrou.EtatVerrou(), VerrouDossier::Etat::Pris);

    QStringList restants = QDir(dossier.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    QStringList attendus = gardes;
    attendus << "zirvo2K.SC6.abcdef" << "zirvo2K.SA6.abcdef" << VerrouDossier::NomFichier();
    restants.sort();
    attendus.sort();
    EXPECT_EQ(restants, attendus);
}

TEST(VerrouDossier, AFolderWhereNoLockCanBeMadeStillPlays)
{
    QTemporaryDir dossier;
    VerrouDossier verrou(dossier.filePath("absent/dessous"));
    EXPECT_EQ(verrou.PrendAuDemarrage(), QString());
    EXPECT_EQ(verrou.EtatVerrou(), VerrouDossier::Etat::SansVerrou);
    EXPECT_TRUE(verrou.PeutJouer());
}

TEST(VerrouDossier, TheMessageFollowsTheFolderSettingsElseTheLocale)
{
    QTemporaryDir dossier;
    const QLocale francais(QLocale::French, QLocale::France);
    const QLocale anglais(QLocale::English, QLocale::UnitedKingdom);
    // No settings yet, or the language not chosen: the locale's.
    EXPECT_EQ(LangueDossier(dossier.path(), francais), 0);
    EXPECT_EQ(LangueDossier(dossier.path(), anglais), 1);
    ASSERT_TRUE(EcritConfiguration(dossier.path(), ReglagesParDefaut(dossier.path())));
    EXPECT_EQ(LangueDossier(dossier.path(), francais), 0);
    Reglages r = ReglagesParDefaut(dossier.path());
    r.Langage = 1;
    ASSERT_TRUE(EcritConfiguration(dossier.path(), r));
    const QByteArray avant = [&] {
        QFile f(CheminConfiguration(dossier.path()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    EXPECT_EQ(LangueDossier(dossier.path(), francais), 1);
    // Read only: the file is as it was.
    QFile f(CheminConfiguration(dossier.path()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), avant);
}
