// SPDX-License-Identifier: GPL-3.0-or-later
// The second settings file, zirvo2K.OPT: read back as written, damaged
// silently replaced by the defaults, missing never created by reading, and
// its settings object bringing writes into range with one change notice.
#include "storage/ReglagesAjoutes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks the small settings file on disk and the object that edits its values in memory. The file
// tests put exact bytes in a temporary folder with Pose, read them through LitReglagesAjoutes,
// then look at the value, at the origin reported and, through Contenu, at what is left on disk.
// The origin matters because a default value alone cannot tell a missing file from a damaged one.
// The last test leaves the disk alone and works on a structure in memory.
class ReglagesAjoutesTest : public ::testing::Test
{
protected:
    // Truncates first, so a short row leaves no tail of a longer one before it. The file is closed
    // when f goes out of scope, so the bytes are there for the next read. A failed ASSERT here
    // leaves Pose, not the calling test.
    void Pose(const QByteArray& octets)
    {
        QFile f(CheminReglagesAjoutes(dossier.path()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(octets);
    }
    // The marker keeps a file that cannot be opened apart from an empty one.
    QByteArray Contenu() const
    {
        QFile f(CheminReglagesAjoutes(dossier.path()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }
    QTemporaryDir dossier;
};

TEST_F(ReglagesAjoutesTest, WrittenThenReadBack)
{
    ReglagesAjoutes r;
    r.IndicesClavier = 1;
    ASSERT_TRUE(EcritReglagesAjoutes(dossier.path(), r));
    // Compared byte for byte, so the header, the field order and the CRLF endings are part of the
    // format.
    EXPECT_EQ(Contenu(), "ZIRVO2K-OPT,1\r\nIndicesClavier,1\r\n");
    const LectureReglagesAjoutes lu = LitReglagesAjoutes(dossier.path());
    EXPECT_EQ(lu.origine, OrigineReglagesAjoutes::Fichier);
    EXPECT_EQ(lu.reglages.IndicesClavier, 1);
}

TEST_F(ReglagesAjoutesTest, MissingMeansTheDefaultsAndWritesNothing)
{
    const LectureReglagesAjoutes lu = LitReglagesAjoutes(dossier.path());
    EXPECT_EQ(lu.origine, OrigineReglagesAjoutes::Absent);
    EXPECT_EQ(lu.reglages.IndicesClavier, 0); // off by default
    EXPECT_FALSE(QFile::exists(CheminReglagesAjoutes(dossier.path())));
}

TEST_F(ReglagesAjoutesTest, DamagedFilesGiveTheDefaultsInTheirPlace)
{
    // The lu column says whether the file is accepted. A missing field also gives 0 but is
    // accepted, so only the origin separates it from damage. The last row has valid lines followed
    // by blank ones, which are allowed, so its size alone gets it refused.
    const struct Cas { const char* nom; QByteArray octets; int indices; bool lu; } cas[] = {
        {"as written", "ZIRVO2K-OPT,1\r\nIndicesClavier,1\r\n", 1, true},
        {"LF, quoted, blanks", "ZIRVO2K-OPT,1\n \"IndicesClavier\" , \"1\" \n", 1, true},
        {"any number is on", "ZIRVO2K-OPT,1\r\nIndicesClavier,-7\r\n", 1, true},
        {"a field of a later version", "ZIRVO2K-OPT,1\r\nCouleurs,3\r\nIndicesClavier,1\r\n", 1, true},
        {"the field missing", "ZIRVO2K-OPT,1\r\n", 0, true},
        {"blank lines", "ZIRVO2K-OPT,1\r\n\r\nIndicesClavier,1\r\n\r\n", 1, true},
        {"empty", "", 0, false},
        {"another version", "ZIRVO2K-OPT,2\r\nIndicesClavier,1\r\n", 0, false},
        {"another kind of file", "ZIRVO2K-STA,1\r\nIndicesClavier,1\r\n", 0, false},
        {"not a number", "ZIRVO2K-OPT,1\r\nIndicesClavier,oui\r\n", 0, false},
        {"beyond 64 bits", "ZIRVO2K-OPT,1\r\nIndicesClavier,99999999999999999999\r\n", 0, false},
        {"a field given twice", "ZIRVO2K-OPT,1\r\nIndicesClavier,1\r\nIndicesClavier,0\r\n", 0, false},
        {"three fields on a line", "ZIRVO2K-OPT,1\r\nIndicesClavier,1,0\r\n", 0, false},
        {"an unterminated quote", "ZIRVO2K-OPT,1\r\n\"IndicesClavier,1\r\n", 0, false},
        {"a settings record", "\"1\",0,\"30\",0\r\n", 0, false},
        {"too large", "ZIRVO2K-OPT,1\r\nIndicesClavier,1\r\n" + QByteArray(40000, '\n'), 0, false},
    };
    for (const Cas& c : cas) {
        Pose(c.octets);
        const LectureReglagesAjoutes lu = LitReglagesAjoutes(dossier.path());
        EXPECT_EQ(lu.reglages.IndicesClavier, c.indices) << c.nom;
        // An empty file counts as damaged, not as absent: it is rewritten with the defaults.
        EXPECT_EQ(lu.origine, c.lu ? OrigineReglagesAjoutes::Fichier : OrigineReglagesAjoutes::DefautEcrit) << c.nom;
        if (!c.lu)
            EXPECT_EQ(Contenu(), "ZIRVO2K-OPT,1\r\nIndicesClavier,0\r\n") << c.nom << ": not replaced by the defaults";
    }
    // A directory in its place: the defaults, and it stays a directory.
    ASSERT_TRUE(QFile::remove(CheminReglagesAjoutes(dossier.path())));
    // The name must be the one CheminReglagesAjoutes builds, or the isDir check below fails.
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("zirvo2K.OPT")));
    EXPECT_EQ(LitReglagesAjoutes(dossier.path()).reglages.IndicesClavier, 0);
    EXPECT_TRUE(QFileInfo(CheminReglagesAjoutes(dossier.path())).isDir());
}

TEST_F(ReglagesAjoutesTest, TheObjectWritesByNameIntoRangeAndTellsEachChangeOnce)
{
    ReglagesAjoutes r;
    ObjetReglagesAjoutes objet(r);
    // Attached before the first write, as a spy records only the signals sent after it is made.
    QSignalSpy changes(&objet, &SourceReglages::Change);
    EXPECT_TRUE(objet.ChampEntier(QStringLiteral("IndicesClavier")));
    EXPECT_FALSE(objet.ChampEntier(QStringLiteral("Nombre"))); // the record's, not this file's
    // The result tells whether the name is known, not whether the value changed. 5 is brought to 1
    // and stored in r itself, so writing 1 next succeeds without a second signal.
    EXPECT_TRUE(objet.DefinitEntier(QStringLiteral("IndicesClavier"), 5));
    EXPECT_EQ(r.IndicesClavier, 1);
    EXPECT_TRUE(objet.DefinitEntier(QStringLiteral("IndicesClavier"), 1));
    // Stops the test here if nothing was recorded, since at(0) below needs an element.
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.at(0).at(0).toString(), QStringLiteral("IndicesClavier"));
    EXPECT_FALSE(objet.DefinitEntier(QStringLiteral("Inconnu"), 1));
    // An unknown name reads as 0, the same as a setting that is off; ChampEntier tells them apart.
    EXPECT_EQ(objet.Entier(QStringLiteral("Inconnu")), 0);
}

} // namespace
