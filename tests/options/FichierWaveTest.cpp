// SPDX-License-Identifier: GPL-3.0-or-later
// The wave reader: the formats a player's files come in, damaged files that
// must be refused without reading out of bounds, and the game's own files.
#include "options/FichierWave.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstring>

namespace {

// Bytes go out low byte first whatever the host's order, so the files built here are identical on
// every machine.
void Ajoute16(QByteArray& b, quint16 v)
{
    char o[2];
    qToLittleEndian(v, o);
    b.append(o, 2);
}

void Ajoute32(QByteArray& b, quint32 v)
{
    char o[4];
    qToLittleEndian(v, o);
    b.append(o, 4);
}

// tailleDeclaree changes only the size field: the bytes and the padding still follow the real
// contents. That is how a test builds a chunk that claims more than it holds; a negative value
// declares the true size.
QByteArray Morceau(const char* id, const QByteArray& contenu, qint64 tailleDeclaree = -1)
{
    QByteArray b(id, 4);
    Ajoute32(b, quint32(tailleDeclaree < 0 ? contenu.size() : tailleDeclaree));
    b += contenu;
    // The padding byte is not counted in the declared size: "abc" declares 3 and takes 8 + 3 + 1 =
    // 12 bytes.
    if (contenu.size() & 1)
        b += '\0';
    return b;
}

// Nothing is checked here, so a test can describe an impossible format. A negative blocDeclare
// means the block align is computed from the channels and bits; sousFormat is written only for the
// extensible coding.
QByteArray Format(quint16 codage, quint16 canaux, quint32 frequence, quint16 bits, int blocDeclare = -1,
                  quint16 sousFormat = 0)
{
    QByteArray f;
    Ajoute16(f, codage);
    Ajoute16(f, canaux);
    Ajoute32(f, frequence);
    // Two channels of 16 bits give 4. The division truncates, so 12 bits on one channel would give
    // 1; cases with odd widths pass their own value.
    const quint16 bloc = quint16(blocDeclare < 0 ? canaux * bits / 8 : blocDeclare);
    // Unsigned arithmetic, so the product wraps instead of overflowing when a test passes
    // 0xFFFFFFFF.
    Ajoute32(f, frequence * bloc);
    Ajoute16(f, bloc);
    Ajoute16(f, bits);
    // The 22 declared below counts what follows it: 2 + 4 + 2 + 14 bytes.
    if (codage == 0xFFFE) {
        Ajoute16(f, 22);    // extension size
        Ajoute16(f, bits);  // valid bits
        Ajoute32(f, 0);     // channel mask
        Ajoute16(f, sousFormat);
        f += QByteArray(14, '\0'); // rest of the sub-format GUID
    }
    return f;
}

QByteArray Riff(const QByteArray& morceaux)
{
    QByteArray b("RIFF");
    // The 4 is the "WAVE" tag, which the RIFF size includes, unlike the eight bytes before it.
    Ajoute32(b, quint32(4 + morceaux.size()));
    b += "WAVE";
    b += morceaux;
    return b;
}

QByteArray Seize(std::initializer_list<qint16> valeurs)
{
    QByteArray b;
    for (qint16 v : valeurs)
        Ajoute16(b, quint16(v));
    return b;
}

QByteArray Flottants32(std::initializer_list<float> valeurs)
{
    QByteArray b;
    for (float v : valeurs) {
        quint32 bits;
        // Copies the float's bit pattern; a cast to quint32 would convert the value and lose 0.5.
        std::memcpy(&bits, &v, 4);
        Ajoute32(b, bits);
    }
    return b;
}

} // namespace

TEST(FichierWave, SampleCodingsAreConvertedToSixteenBits)
{
    // Each coding below spells these four values its own way. In 8 bits, 0xC0 is (192 - 128) * 256
    // = 16384. In 24 bits the low byte is dropped, so 0x000012 becomes 0 and 0x7FFFFF becomes
    // 32767. In float, 0.5 * 32768 is 16384, while -1.5 and 1.0 are held at the two ends of the
    // range.
    const QByteArray attendu = Seize({0, 16384, -32768, 32767});
    struct Cas { const char* nom; QByteArray fichier; } cas[] = {
        {"16-bit PCM", Riff(Morceau("fmt ", Format(1, 1, 22050, 16)) + Morceau("data", attendu))},
        {"8-bit PCM, unsigned",
         Riff(Morceau("fmt ", Format(1, 1, 22050, 8)) + Morceau("data", QByteArray("\x80\xC0\x00\xFF", 4)))},
        {"24-bit PCM",
         Riff(Morceau("fmt ", Format(1, 1, 22050, 24))
              + Morceau("data", QByteArray("\x12\x00\x00" "\x00\x00\x40" "\x00\x00\x80" "\xFF\xFF\x7F", 12)))},
        {"32-bit float",
         Riff(Morceau("fmt ", Format(3, 1, 22050, 32)) + Morceau("data", Flottants32({0.0f, 0.5f, -1.5f, 1.0f})))},
        {"extensible 16-bit PCM",
         Riff(Morceau("fmt ", Format(0xFFFE, 1, 22050, 16, -1, 1)) + Morceau("data", attendu))},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QString erreur;
        const auto son = AnalyseWave(c.fichier, &erreur);
        // Must stay an ASSERT: the lines below dereference son.
        ASSERT_TRUE(son) << erreur.toStdString();
        EXPECT_EQ(son->frequence, 22050);
        EXPECT_EQ(son->canaux, 1);
        // 8-bit keeps only 8 bits: 0xFF is 32512, not 32767.
        if (QByteArray(c.nom).startsWith("8-bit"))
            EXPECT_EQ(son->echantillons, Seize({0, 16384, -32768, 32512}));
        else
            EXPECT_EQ(son->echantillons, attendu);
    }
}

TEST(FichierWave, ChunksAreWalkedAndLengthIsComputed)
{
    // A list chunk of odd length before the format, another after the data:
    // the padding byte must be skipped.
    QByteArray donnees(22050 * 2 * 2, '\x01'); // one second of stereo
    const QByteArray fichier = Riff(Morceau("LIST", QByteArray("abc", 3)) + Morceau("fmt ", Format(1, 2, 22050, 16))
                                    + Morceau("data", donnees) + Morceau("cue ", QByteArray(8, 'x')));
    const auto son = AnalyseWave(fichier);
    ASSERT_TRUE(son);
    EXPECT_EQ(son->canaux, 2);
    // 88200 bytes at 4 bytes per frame make 22050 frames, which last 1000 ms at 22050 Hz.
    EXPECT_EQ(son->NombreTrames(), 22050);
    EXPECT_EQ(son->DureeMs(), 1000);

    // A data chunk that claims more than the file holds: what is there plays.
    QByteArray tronque = Riff(Morceau("fmt ", Format(1, 1, 8000, 16)) + Morceau("data", QByteArray(800, '\0'), 1u << 30));
    const auto court = AnalyseWave(tronque);
    ASSERT_TRUE(court);
    // 800 bytes are 400 mono samples, or 50 ms at 8000 Hz; the declared size of 1 << 30 must not
    // enter the duration.
    EXPECT_EQ(court->DureeMs(), 50);
    // An odd trailing byte is not half a sample.
    tronque.chop(1);
    ASSERT_TRUE(AnalyseWave(tronque));
    // 799 bytes remain, which hold 399 whole samples, hence 798.
    EXPECT_EQ(AnalyseWave(tronque)->echantillons.size(), 798);
}

TEST(FichierWave, DamagedFilesAreRefused)
{
    const QByteArray fmt = Morceau("fmt ", Format(1, 1, 22050, 16));
    const QByteArray data = Morceau("data", Seize({1, 2, 3}));
    // Where the computed block align would be wrong too (12 bits, no channel), the case passes 2,
    // so that the width or the channel count is what stands out as bad.
    struct Cas { const char* nom; QByteArray fichier; } cas[] = {
        {"empty", QByteArray()},
        {"not RIFF", QByteArray("MThd\0\0\0\x06\0\x01\0\x02", 12)},
        {"RIFF but not WAVE", QByteArray("RIFF\x04\0\0\0AVI ", 12)},
        {"header only", Riff(QByteArray())},
        {"no format", Riff(data)},
        {"no data", Riff(fmt)},
        {"format cut short", Riff(Morceau("fmt ", Format(1, 1, 22050, 16).left(10)) + data)},
        {"format declared longer than the file", Riff(Morceau("fmt ", QByteArray(6, '\0'), 1000))},
        {"compressed (ADPCM)", Riff(Morceau("fmt ", Format(2, 1, 22050, 4, 256)) + data)},
        {"12-bit samples", Riff(Morceau("fmt ", Format(1, 1, 22050, 12, 2)) + data)},
        {"no channel", Riff(Morceau("fmt ", Format(1, 0, 22050, 16, 2)) + data)},
        {"nine channels", Riff(Morceau("fmt ", Format(1, 9, 22050, 16)) + data)},
        {"frame rate 0", Riff(Morceau("fmt ", Format(1, 1, 0, 16)) + data)},
        {"frame rate far too high", Riff(Morceau("fmt ", Format(1, 1, 0xFFFFFFFFu, 16)) + data)},
        {"block align that does not fit", Riff(Morceau("fmt ", Format(1, 2, 22050, 16, 1)) + data)},
        {"extensible with an unknown sub-format", Riff(Morceau("fmt ", Format(0xFFFE, 1, 22050, 16, -1, 2)) + data)},
        {"chunk size running past the end", Riff(Morceau("JUNK", QByteArray(4, 'j'), 0xFFFFFFF0u) + fmt + data)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QString erreur;
        EXPECT_FALSE(AnalyseWave(c.fichier, &erreur));
        EXPECT_FALSE(erreur.isEmpty());
    }
    // Every prefix of a good file is read safely (a truncated download).
    const QByteArray bon = Riff(fmt + data);
    // The file is 12 + 24 + 14 = 50 bytes, so the cuts run from 0 to 49. Results are not compared,
    // since a cut inside the samples can still leave something playable.
    for (int n = 0; n < bon.size(); ++n)
        AnalyseWave(bon.left(n));
}

TEST(FichierWave, FilesThatCannotBeReadGiveNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_FALSE(LitFichierWave(QString()));
    EXPECT_FALSE(LitFichierWave(dir.filePath("absent.wav")));
    EXPECT_FALSE(LitFichierWave(dir.path())) << "a directory is not a sound";

    QFile gros(dir.filePath("gros.wav"));
    ASSERT_TRUE(gros.open(QIODevice::WriteOnly));
    ASSERT_TRUE(gros.write(Riff(Morceau("fmt ", Format(1, 1, 22050, 16)))));
    // One byte over the limit, behind a valid header.
    ASSERT_TRUE(gros.resize(k_tailleMaxiFichierWave + 1)); // sparse: no real space used
    gros.close();
    QString erreur;
    EXPECT_FALSE(LitFichierWave(gros.fileName(), &erreur));
    // The exact message matters: this file has no data chunk either, so a refusal alone would not
    // prove that the size was checked.
    EXPECT_EQ(erreur, QStringLiteral("file too big"));
}

TEST(FichierWave, ShippedSoundsAreShortMonoSixteenBitAndDistinct)
{
    const QDir data(QStringLiteral(ZIRVO_SOURCE_DIR "/data"));
    // Both bounds are inclusive, in milliseconds.
    struct Cas { const char* nom; qint64 miniMs; qint64 maxiMs; } cas[] = {
        {"wstart.wav", 1200, 2000}, {"wend.wav", 600, 2000}, {"wnew.wav", 200, 1200},
        {"wstop.wav", 200, 1200},   {"wlgod.wav", 100, 180}, {"wlbad.wav", 100, 180},
        {"wlnot.wav", 100, 180},    {"wyes.wav", 300, 1500}, {"wno.wav", 300, 1500},
        {"wtime.wav", 300, 1500},   {"wby.wav", 150, 800},   {"wbn.wav", 150, 800},
        {"wsup.wav", 1000, 2500},
    };
    QList<QByteArray> vus;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QString erreur;
        const auto son = LitFichierWave(data.filePath(c.nom), &erreur);
        ASSERT_TRUE(son) << erreur.toStdString();
        EXPECT_EQ(son->frequence, 22050);
        EXPECT_EQ(son->canaux, 1);
        EXPECT_GE(son->DureeMs(), c.miniMs);
        EXPECT_LE(son->DureeMs(), c.maxiMs);
        // Decoded samples are compared, so two files that differ only in their headers still count
        // as the same sound. The check comes before the append, or each sound would find itself.
        EXPECT_FALSE(vus.contains(son->echantillons)) << "two events share one sound";
        vus << son->echantillons;
    }
}
