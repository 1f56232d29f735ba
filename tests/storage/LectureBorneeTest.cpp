// SPDX-License-Identifier: GPL-3.0-or-later
// Bounded reading of a whole file: never more than the limit, whatever size
// the file announces, and everything up to it.
#include "storage/LectureBornee.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// A device that announces no size and hands out a few bytes a read, as a
// pipe or a file of /proc does.
class SourceSequentielle : public QIODevice
{
public:
    // Opened here because QIODevice refuses reads on a closed device, so a test can hand the
    // object straight to LitAuPlus.
    explicit SourceSequentielle(QByteArray octets) : m_octets(std::move(octets)) { open(ReadOnly); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* donnees, qint64 maximum) override
    {
        // A call gives 7 bytes at most, fewer when the caller asks for less or the data runs out:
        // 100003 bytes are 14286 full steps and a last one of 1. Past the end n is 0.
        const qint64 n = std::min<qint64>({maximum, 7, m_octets.size() - m_position});
        std::copy_n(m_octets.constData() + m_position, n, donnees);
        m_position += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_octets;
    qint64 m_position = 0;
};

} // namespace

TEST(LectureBornee, ReadsUpToTheLimitWhateverTheSizeAnnounced)
{
    QTemporaryDir dossier;
    QFile f(dossier.filePath("f"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The tail differs from the filler, so a result cut one byte short or missing its end cannot
    // compare equal.
    const QByteArray octets = QByteArray(100000, 'x') + "fin";
    f.write(octets);
    f.close();

    // The limits sit around the size of 100003: one below drops the final "n", the exact size and
    // one above give the whole file, and 0 succeeds with nothing read.
    struct Cas { qint64 limite; qsizetype attendu; } cas[] = {
        {1, 1}, {100002, 100002}, {100003, 100003}, {100004, 100003}, {1 << 24, 100003}, {0, 0},
    };
    for (const Cas& c : cas) {
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The old content must be gone afterwards, even with a limit of 0.
        QByteArray lu("avant");
        EXPECT_TRUE(LitAuPlus(f, c.limite, &lu));
        EXPECT_EQ(lu, octets.left(c.attendu)) << c.limite;
        f.close();
    }

    // A single read returns 7 bytes at most, so any limit above that is met only by reading
    // repeatedly. For 200000, left() returns all 100003 bytes.
    for (qint64 limite : {0, 5, 20000, 100003, 200000}) {
        SourceSequentielle source(octets);
        QByteArray lu;
        EXPECT_TRUE(LitAuPlus(source, limite, &lu));
        EXPECT_EQ(lu, octets.left(qsizetype(limite))) << limite;
    }

    QFile vide(dossier.filePath("vide"));
    ASSERT_TRUE(vide.open(QIODevice::WriteOnly));
    vide.close();
    ASSERT_TRUE(vide.open(QIODevice::ReadOnly));
    QByteArray lu("avant");
    EXPECT_TRUE(LitAuPlus(vide, 10, &lu));
    EXPECT_TRUE(lu.isEmpty());
}

TEST(LectureBornee, AWholeFileIsReadOnlyWhenPlainAndWithinTheLimit)
{
    QTemporaryDir dossier;
    QFile f(dossier.filePath("f"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("0123456789");
    f.close();
    ASSERT_EQ(::mkfifo(QFile::encodeName(dossier.filePath("tube")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(dossier.filePath("tube"), dossier.filePath("lien")));
    // A file of exactly the limit is read; one byte over is refused, not truncated. The empty name
    // makes filePath return the folder itself.
    const struct Cas { const char* nom; qint64 limite; LectureFichier attendu; } cas[] = {
        {"f", 10, LectureFichier::Lu},
        {"f", 9, LectureFichier::TropGros},
        {"f", 0, LectureFichier::TropGros},
        {"absent", 10, LectureFichier::Absent},
        {"", 10, LectureFichier::Dossier},
        {"tube", 10, LectureFichier::PasOrdinaire},  // never opened: it would wait for a writer
        {"lien", 10, LectureFichier::PasOrdinaire},
    };
    for (const Cas& c : cas) {
        QByteArray lu("avant");
        EXPECT_EQ(LitFichierBorne(dossier.filePath(QLatin1String(c.nom)), c.limite, &lu), c.attendu) << c.nom;
        // Any refusal must empty the buffer too, leaving neither "avant" nor a partial read.
        EXPECT_EQ(lu, c.attendu == LectureFichier::Lu ? QByteArray("0123456789") : QByteArray()) << c.nom;
    }
}

// An empty file gives true and no bytes, so only the return value tells a failed read from it.
TEST(LectureBornee, ReadErrorIsReported)
{
    QBuffer ferme;
    QByteArray lu;
    EXPECT_FALSE(LitAuPlus(ferme, 10, &lu)); // not open: read fails
}
