// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the dictionary files, their names and the progress rule.
#include "dictionary/FichierDictionnaire.h"
#include "dictionary/ModificationDictionnaire.h"
#include "dictionary/NomsFichiers.h"
#include "storage/EcritureAtomique.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The i-th word of `longueur` letters in alphabetical order: AAAAA, AAAAB, ...
QByteArray MotNumero(int i, int longueur)
{
    // The number is written in base 26 with A as zero and the last letter as units: 27 in 5
    // letters is AAABB. The words therefore rise with i.
    QByteArray mot(longueur, 'A');
    for (int k = longueur - 1; k >= 0 && i > 0; --k, i /= 26)
        mot[k] = char('A' + i % 26);
    return mot;
}

class FichierDictionnaire : public ::testing::Test
{
protected:
    QTemporaryDir dossier;

    // Writes raw bytes without going through EcritDictionnaire, so the reader can be given files
    // the writer would not produce. Each call replaces the previous content of that name, which
    // lets a loop reuse it.
    QString Ecrit(const QByteArray& octets, const QString& nom = "zirvo2K.da5")
    {
        const QString chemin = dossier.filePath(nom);
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(octets);
        return chemin;
    }

    static QByteArray Lit(const QString& chemin)
    {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }
};

} // namespace

TEST(NomsFichiers, NamesEachLengthAndLanguage)
{
    EXPECT_EQ(NomFichierDictionnaire(6, 0), "zirvo2K.da6");
    EXPECT_EQ(NomFichierDictionnaire(6, 1), "zirvo2K.dk6");
    // Language 0 gives "da"; 1 and 3 both give "dk", so another value does not lead to a new name.
    EXPECT_EQ(NomFichierDictionnaire(8, 3), "zirvo2K.dk8");
    EXPECT_EQ(NomFichierScores(6), "zirvo2K.SC6");
    EXPECT_EQ(NomFichierPartie(5), "zirvo2K.SA5");
    EXPECT_EQ(CheminDictionnaire("/jeu", 5, 0), "/jeu/zirvo2K.da5");
    // A folder that already ends with a slash, the root included, does not get a second one.
    EXPECT_EQ(CheminScores("/jeu/", 7), "/jeu/zirvo2K.SC7");
    EXPECT_EQ(CheminPartie("/", 8), "/zirvo2K.SA8");
    // Lengths run from 5 to 8; the neighbours 4 and 9 give an empty name.
    EXPECT_TRUE(NomFichierDictionnaire(4, 0).isEmpty());
    EXPECT_TRUE(NomFichierScores(9).isEmpty());
}

TEST(LitNombreEnTete, DigitsAndSpacesUpToTheFirstOtherCharacter)
{
    // Spaces are skipped even between digits, so " 8 1 2" is 812, while an x or a minus sign stops
    // the reading: " -5  " gives 0. 32767 is the highest count accepted; above it the result is
    // -1, including for numbers too long for an integer.
    struct Cas { const char* entete; int nombre; } cas[] = {
        {" 812   ", 812}, {"812    ", 812}, {"   812 ", 812}, {" 8 1 2", 812},
        {" 12x45", 12}, {"     ", 0}, {" x12 ", 0}, {" -5  ", 0}, {"00042", 42},
        {" 32767  ", 32767}, {" 32768  ", -1}, {"99999999", -1},
        {"999999999999999999999999", -1},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(LitNombreEnTete(c.entete), c.nombre) << c.entete;
}

TEST(PourcentProgression, MultiplesOfTenOnly)
{
    // The percentage runs from the first index to the last, i * 100 / (n - 1). A single word has
    // no such range and counts as 100, an empty list gives -1.
    EXPECT_EQ(PourcentProgression(0, 1), 100);
    EXPECT_EQ(PourcentProgression(0, 11), 0);
    EXPECT_EQ(PourcentProgression(1, 11), 10);
    EXPECT_EQ(PourcentProgression(10, 11), 100);
    EXPECT_EQ(PourcentProgression(1, 7), -1);   // 16 %
    EXPECT_EQ(PourcentProgression(0, 0), -1);
}

TEST_F(FichierDictionnaire, LoadsAWellFormedFileWithProgress)
{
    const QString chemin = Ecrit(" 3   BALLELILASROUTE");
    Dictionnaire d;
    QList<int> pas;
    ASSERT_EQ(LitDictionnaire(chemin, 5, d, [&](int p) { pas << p; }), ResultatLecture::Ok);
    EXPECT_EQ(d.Longueur(), 5);
    EXPECT_EQ(d.NombreMots(), 3);
    EXPECT_EQ(d.Mot(0), "BALLE");
    EXPECT_EQ(d.Mot(2), "ROUTE");
    // The indices 0, 1 and 2 of three words fall on 0, 50 and 100.
    EXPECT_EQ(pas, (QList<int>{0, 50, 100}));
}

TEST_F(FichierDictionnaire, ProgressOfOneWordIsAHundredAndOfManyIsEachTenOnce)
{
    Dictionnaire d;
    QList<int> pas;
    // The length comes from the argument, not the file name: "x6" serves as well as a real name.
    ASSERT_EQ(LitDictionnaire(Ecrit(" 1    MAISON", "x6"), 6, d, [&](int p) { pas << p; }),
              ResultatLecture::Ok);
    EXPECT_EQ(pas, QList<int>{100});

    Dictionnaire grand(5);
    for (int i = 0; i < 1000; ++i)
        grand.InsereA(i, MotNumero(i, 5));
    pas.clear();
    ASSERT_TRUE(EcritDictionnaire(dossier.filePath("g5"), grand, [&](int p) { pas << p; }));
    // With 1000 words, neighbouring indices share a percentage: 0 to 9 all give 0. Each step must
    // still be reported once.
    EXPECT_EQ(pas, (QList<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    pas.clear();
    ASSERT_EQ(LitDictionnaire(dossier.filePath("g5"), 5, d, [&](int p) { pas << p; }), ResultatLecture::Ok);
    EXPECT_EQ(pas.size(), 11);
}

TEST_F(FichierDictionnaire, FewerWordsThanTheHeaderLeavesEmptyEntriesAtTheEnd)
{
    Dictionnaire d;
    // The header promises five words and the file holds two, which is accepted: entries 2 to 4
    // exist but are empty.
    ASSERT_EQ(LitDictionnaire(Ecrit(" 5   BALLEROUTE"), 5, d), ResultatLecture::Ok);
    EXPECT_EQ(d.NombreMots(), 5);
    EXPECT_EQ(d.NombreMotsRemplis(), 2);
    EXPECT_TRUE(d.Mot(4).isEmpty());
    EXPECT_EQ(d.Cellule(4), QByteArray(8, ' '));

    // Writing it back keeps only the words and states their number.
    ASSERT_EQ(InsereMot(d, "LILAS").Resultat, ResultatInsertion::Ajoute);
    const QString chemin = dossier.filePath("court5");
    ASSERT_TRUE(EcritDictionnaire(chemin, d));
    EXPECT_EQ(Lit(chemin), " 3   BALLELILASROUTE");
}

TEST_F(FichierDictionnaire, DamagedFilesAreIncorrectAndLeaveTheListAlone)
{
    // A file may hold fewer words than it states, never more, and must be made of whole records.
    // In the last case ABCDE counts as 0, so BALLE is one word too many. The 8-letter cases give
    // the header room for numbers above the limit.
    struct Cas { const char* nom; int longueur; QByteArray octets; } cas[] = {
        {"one more word than the header", 5, " 1   BALLEROUTE"},
        {"header of 0 with a word", 5, " 0   BALLE"},
        {"no header at all", 5, ""},
        {"trailing partial record", 5, " 2   BALLEROU"},
        {"header count above 32767", 8, " 40000  ABSOLUES"},
        {"header count overflowing", 8, "99999999ABSOLUES"},
        {"letters in the header", 5, "ABCDEBALLE"},
    };
    for (const Cas& c : cas) {
        // A fresh list with one word for each case. For the 8-letter files the length must stay 5
        // as well, which shows that the list is not set up for the new length before the file is
        // accepted.
        Dictionnaire d(5);
        d.InsereA(0, "GARDE");
        EXPECT_EQ(LitDictionnaire(Ecrit(c.octets), c.longueur, d), ResultatLecture::FichierIncorrect) << c.nom;
        EXPECT_EQ(d.NombreMots(), 1) << c.nom;
        EXPECT_EQ(d.Longueur(), 5) << c.nom;
    }
}

TEST_F(FichierDictionnaire, HugeFileIsRefusedWithoutLoadingIt)
{
    // Three words stated, 40000 records present: the size alone contradicts the header.
    QByteArray octets = " 3   ";
    octets += QByteArray(5 * 40000, 'A');
    Dictionnaire d;
    EXPECT_EQ(LitDictionnaire(Ecrit(octets), 5, d), ResultatLecture::FichierIncorrect);
}

TEST_F(FichierDictionnaire, MissingFileOrDirectoryIsMissing)
{
    Dictionnaire d;
    EXPECT_EQ(LitDictionnaire(dossier.filePath("zirvo2K.dk7"), 7, d), ResultatLecture::FichierIntrouvable);
    // A folder, or an empty path, is reported like a missing file and not as a damaged one.
    EXPECT_EQ(LitDictionnaire(dossier.path(), 7, d), ResultatLecture::FichierIntrouvable);
    EXPECT_EQ(LitDictionnaire(QString(), 7, d), ResultatLecture::FichierIntrouvable);
}

TEST_F(FichierDictionnaire, HeaderWithoutLeadingSpaceOrWithExtraSpacesReadsTheSameCount)
{
    // Each header is 7 bytes, one record of this length; where the digit stands in it does not
    // matter.
    for (const char* entete : {"2      ", "   2   ", " 2     "}) {
        Dictionnaire d;
        ASSERT_EQ(LitDictionnaire(Ecrit(QByteArray(entete) + "ABSENCEBATEAUX", "h7"), 7, d),
                  ResultatLecture::Ok) << entete;
        EXPECT_EQ(d.NombreMots(), 2);
        EXPECT_EQ(d.Mot(1), "BATEAUX");
    }
}

TEST_F(FichierDictionnaire, WritesHeaderAndRecordsByteForByteAndReadsThemBack)
{
    Dictionnaire d(7);
    for (int i = 0; i < 812; ++i)
        d.InsereA(i, MotNumero(i, 7));
    const QString chemin = dossier.filePath("zirvo2K.da7");
    ASSERT_TRUE(EcritDictionnaire(chemin, d));
    const QByteArray octets = Lit(chemin);
    // 812 words and the header make 813 records of 7 bytes, with the number after one space and
    // padded to the width.
    EXPECT_EQ(octets.size(), 813 * 7);
    EXPECT_EQ(octets.left(7), " 812   ");

    Dictionnaire relu;
    ASSERT_EQ(LitDictionnaire(chemin, 7, relu), ResultatLecture::Ok);
    EXPECT_EQ(relu.Mots(), d.Mots());

    // The shortest and the longest length. An empty dictionary is the header alone: " 0" and l - 2
    // spaces, so 5 or 8 bytes.
    for (int l : {5, 8}) {
        const QString vide = dossier.filePath(QStringLiteral("vide%1").arg(l));
        ASSERT_TRUE(EcritDictionnaire(vide, Dictionnaire(l)));
        EXPECT_EQ(Lit(vide), QByteArray(" 0") + QByteArray(l - 2, ' '));
        // `relu` still holds the words of the previous load, so a count of 0 shows that reading
        // replaces them.
        ASSERT_EQ(LitDictionnaire(vide, l, relu), ResultatLecture::Ok);
        EXPECT_EQ(relu.NombreMots(), 0);
    }
}

TEST_F(FichierDictionnaire, RefusesToWriteMoreWordsThanTheHeaderCanState)
{
    // A 5-letter file whose header has no leading space can state 10000 words:
    // it loads, but writing it back would need a 6-byte header.
    QByteArray octets = "10000";
    // Five digits fill the 5-byte header exactly, with no room for the space the writer puts in
    // front.
    for (int i = 0; i < 10000; ++i)
        octets += MotNumero(i, 5);
    const QString chemin = Ecrit(octets);
    Dictionnaire d;
    ASSERT_EQ(LitDictionnaire(chemin, 5, d), ResultatLecture::Ok);
    QString erreur;
    EXPECT_FALSE(EcritDictionnaire(chemin, d, {}, &erreur));
    EXPECT_FALSE(erreur.isEmpty());
    // The refusal comes with an error text and leaves the file as it was, byte for byte.
    EXPECT_EQ(Lit(chemin), octets);
}

TEST_F(FichierDictionnaire, FailedWriteKeepsThePreviousFile)
{
    const QString chemin = Ecrit(" 1   BALLE");
    Dictionnaire d(5);
    d.InsereA(0, "ROUTE");
    SimuleEchecEcriture(3);
    const bool ecrit = EcritDictionnaire(chemin, d);
    // Switched off before the checks, so that the last write below fails because its folder does
    // not exist and not because of the simulation.
    SimuleEchecEcriture(-1);
    EXPECT_FALSE(ecrit);
    EXPECT_EQ(Lit(chemin), " 1   BALLE");
    EXPECT_FALSE(EcritDictionnaire(dossier.filePath("absent/zirvo2K.da5"), d));
}
