// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged, hand-edited or foreign files of each kind, and what the game does
// with them. The rows complete the cases the tests of each reader already
// hold (ConfigurationTest, TableScoresTest, PartieSauveeTest,
// FichierDictionnaireTest, zirvo-dico.test.sh); docs/damaged-files.md lists
// them all.
#include "ListeMots.h"

#include "dictionary/FichierDictionnaire.h"
#include "storage/Configuration.h"
#include "storage/PartieSauvee.h"
#include "storage/Statistiques.h"
#include "storage/TableScores.h"

#include <QBuffer>
#include <QStringEncoder>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

namespace {

const QLocale k_francais(QLocale::French, QLocale::France);

class FichiersAbimes : public ::testing::Test
{
protected:
    // Truncating lets the rows of a table reuse one file name without leftovers of a longer
    // earlier row. The file is closed when the function returns, so the caller's reader finds all
    // the bytes.
    QString Pose(const QString& nom, const QByteArray& octets)
    {
        const QString chemin = dossier.filePath(nom);
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(octets);
        return chemin;
    }
    QTemporaryDir dossier;
};

// A record of the quick toggles' writer, French, with some fields (1-based) replaced.
QByteArray Configuration(std::initializer_list<std::pair<int, QByteArray>> remplaces = {})
{
    Reglages r = ReglagesParDefaut(QStringLiteral("/jeu"));
    r.Langage = 0;
    r.Poidscore = QStringLiteral("1.60"); // no comma, so that a split on commas gives the fields
    // The CR LF is taken off before the split and put back after the join; otherwise it would
    // belong to the last field and be lost when that field is replaced.
    QList<QByteArray> champs = FormateConfiguration(r, GuillemetsConfiguration::Commun).chopped(2).split(',');
    // Field numbers count from 1 and the list from 0: {7, "\"+08\""} replaces champs[6].
    for (const auto& [numero, champ] : remplaces)
        champs[numero - 1] = champ;
    return champs.join(',') + "\r\n";
}

// Text as some editors save "Unicode": every character followed by a NUL.
QByteArray Utf16(const QByteArray& texte)
{
    // The result is little-endian without a byte order mark: 'A' becomes 41 00. The NUL is added
    // as a character, since a string literal "\0" would be taken as an empty string and add
    // nothing.
    QByteArray r;
    for (char c : texte)
        r += QByteArray(1, c) + '\0';
    return r;
}

// Fifty flag lines, of which only the one at index 3 is set, then the line of options and counts.
// With a single set flag, replacing "\r\n1\r\n" changes exactly one line; the final 1 of the last
// line follows a comma and is not matched.
QByteArray Partie(const QByteArray& ligne51 = "\"2\",\"1\",\"48\",\"1\",\"1,40\",\"1234\",2,7,1")
{
    QByteArray r;
    for (int i = 0; i < 50; ++i)
        r += i == 3 ? "1\r\n" : "0\r\n";
    return r + ligne51 + "\r\n";
}

// Ten lines in all: the one given and nine filler entries with a score of 0. A row can therefore
// damage the first line while the number of lines stays right.
QByteArray Scores(const QByteArray& premiere = "\"ZOE\",\"900\",\"9\",\"1\",\"14/12/2026\"")
{
    QByteArray r = premiere + "\r\n";
    for (int i = 1; i < 10; ++i)
        r += "\"ZIRVO 2001\",\"0\",\"0\",\"0\",\"\"\r\n";
    return r;
}

} // namespace

TEST_F(FichiersAbimes, Configuration)
{
    // Gardee means that the record is read from the file, even if some values are adjusted;
    // Remplacee means that the whole record gives way to the default one, not just the bad field.
    enum Issue { Gardee, Remplacee };
    const QByteArray bon = Configuration();
    // The number rows show two limits. 4294967296 and -2147483649 do not fit in 32 bits, yet the
    // record is kept; 23 digits do not fit in 64 bits either, and the record is lost. The record
    // must also be the first line: text after it is ignored, but an empty line before it is not
    // skipped.
    const struct Cas { const char* nom; QByteArray octets; Issue issue; } cas[] = {
        {"LF line end", bon.chopped(2) + "\n", Gardee},
        {"CR line end", bon.chopped(1), Gardee},
        {"no line end", bon.chopped(2), Gardee},
        {"more lines after the record", bon + "[Zirvo]\r\nautre=1\r\n", Gardee},
        {"blanks around the fields", Configuration({{7, " \"8\" "}}), Gardee},
        {"a number written +08", Configuration({{7, "\"+08\""}}), Gardee},
        {"Latin-1 letters in a path", Configuration({{32, "\"C:\\Jeux\\\xe9t\xe9.gif\""}}), Gardee},
        {"an empty line before the record", "\r\n" + bon, Remplacee},
        {"truncated in the middle", bon.left(bon.size() / 2), Remplacee},
        // Numbers out of range are brought into it (ConfigurationTest has the values).
        {"negative thinking time", Configuration({{3, "\"-30\""}}), Gardee},
        {"negative colour", Configuration({{5, "-1"}}), Gardee},
        {"validation setting beyond 32 bits", Configuration({{29, "\"4294967296\""}}), Gardee},
        {"desktop mask setting beyond 32 bits", Configuration({{31, "\"-2147483649\""}}), Gardee},
        {"huge thinking time", Configuration({{3, "99999999999999999999999"}}), Remplacee},
        {"NUL byte in a number", Configuration({{7, QByteArray("\"6") + '\0' + "\""}}), Remplacee},
        {"opening quote missing", Configuration({{8, "0\""}}), Remplacee},
        {"quote inside a path", Configuration({{32, "\"a\"b.gif\""}}), Remplacee},
        {"UTF-8 byte order mark", "\xEF\xBB\xBF" + bon, Gardee},  // how paths outside Latin-1 are kept
        {"UTF-16 text", Utf16(bon), Remplacee},
    };
    for (const Cas& c : cas) {
        // The file is laid down again for each row because a refused record is overwritten on disk
        // by the default one.
        Pose(QStringLiteral("zirvo2K.INI"), c.octets);
        const ResultatConfiguration r = LitConfiguration(dossier.path(), {}, k_francais);
        // The language tells the two records apart: the test record holds 0 and the default one
        // holds 5, so a default passed off as the file's own would be seen.
        if (c.issue == Gardee) {
            EXPECT_EQ(r.origine, OrigineConfiguration::Fichier) << c.nom;
            EXPECT_EQ(r.reglages.Langage, 0) << c.nom;
        } else {
            // Silently replaced by the default record: the language is asked again.
            EXPECT_EQ(r.origine, OrigineConfiguration::DefautEcrit) << c.nom;
            EXPECT_EQ(r.reglages.Langage, 5) << c.nom;
        }
    }
}

TEST_F(FichiersAbimes, NumbersOfTheConfigurationReachTheGameInTheirPlainForm)
{
    // "02" or " +08 " pass as numbers, and the game compares some settings as
    // text (the obligatory letters, the keyboard layout): read as written, the
    // weight would count two obligatory letters that the game never asks.
    Pose(QStringLiteral("zirvo2K.INI"),
         Configuration({{1, "\"2\""}, {7, "\" +08 \""}, {10, "\"01\""}, {34, "\"02\""}, {29, "-0"}}));
    const ResultatConfiguration r = LitConfiguration(dossier.path(), {}, k_francais);
    // If the record were refused, the checks below would judge the default settings, so the test
    // stops here.
    ASSERT_EQ(r.origine, OrigineConfiguration::Fichier);
    // Each value has lost its spelling: "2" gives 2, " +08 " gives 8, "01" gives 1, "02" gives 2
    // and -0 gives 0.
    EXPECT_EQ(r.reglages.OptionVal, 2);
    EXPECT_EQ(r.reglages.Nombre, 8);
    EXPECT_EQ(r.reglages.Typeclavier, 1);
    EXPECT_EQ(r.reglages.Futur3, 2);
    EXPECT_EQ(r.reglages.MotValidAuto, 0);
}

TEST_F(FichiersAbimes, HighScores)
{
    const QByteArray bon = Scores();
    // `lue` says whether the table is accepted as a whole; one bad line refuses all ten. The
    // blank-line row inserts its empty line just after the first LF, so it stands second. A byte
    // order mark is refused here, although the configuration accepts one.
    const struct Cas { const char* nom; QByteArray octets; bool lue; } cas[] = {
        {"CR line ends", Scores().replace("\r\n", "\r"), true},
        {"negative score", Scores("\"ZOE\",\"-5\",\"9\",\"1\",\"\""), true},
        {"NUL and Latin-1 bytes in a name", Scores(QByteArray("\"Z") + '\0' + "\xc9\",\"900\",\"9\",\"1\",\"\""), true},
        {"blanks around bare fields", Scores(" ZOE , 900 ,9,1, 14/12/2026 "), true},
        {"a blank line among the ten", bon.left(bon.indexOf('\n') + 1) + "\r\n" + bon.mid(bon.indexOf('\n') + 1), false},
        {"text after a closing quote", Scores("\"ZOE\"x,\"900\",\"9\",\"1\",\"\""), false},
        {"opening quote missing", Scores("ZOE\",\"900\",\"9\",\"1\",\"\""), false},
        {"UTF-8 byte order mark", "\xEF\xBB\xBF" + bon, false},
        {"UTF-16 text", Utf16(bon), false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(LitScores(Pose(QStringLiteral("zirvo2K.SC6"), c.octets)).has_value(), c.lue) << c.nom;

    // cas[1] is the negative-score row, picked by its position: a row inserted before it would
    // change what is tested here.
    const auto negatif = LitScores(Pose(QStringLiteral("zirvo2K.SC6"), cas[1].octets));
    ASSERT_TRUE(negatif.has_value());
    EXPECT_EQ(negatif->ValeurScore(0), -5);
    // Even a result of 0 is above -5, so it takes rank 0, the first place.
    EXPECT_EQ(RangScore(*negatif, 0), 0); // any result beats it

    // A directory in place of the file: the score file is missing.
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("zirvo2K.SC7")));
    // The name exists but cannot be read as a file, and the answer is the same empty result as for
    // a damaged table.
    EXPECT_FALSE(LitScores(dossier.filePath(QStringLiteral("zirvo2K.SC7"))).has_value());
}

TEST_F(FichiersAbimes, SavedGame)
{
    // The nine fields of the last line are counted strictly, so a tenth is refused. Cutting 8
    // bytes removes ",2,7,1" and the CR LF, which leaves six fields.
    const struct Cas { const char* nom; QByteArray octets; bool reprise; } cas[] = {
        {"CR line ends", Partie().replace("\r\n", "\r"), true},
        {"blanks around a flag", Partie().replace("\r\n1\r\n", "\r\n 1 \r\n"), true},
        {"ten fields", Partie("\"2\",\"1\",\"48\",\"1\",\"1,40\",\"1234\",2,7,1,0"), false},
        {"negative score", Partie("\"2\",\"1\",\"48\",\"1\",\"1,40\",\"-5\",2,7,1"), false},
        {"negative bonus count", Partie("\"2\",\"1\",\"48\",\"1\",\"1,40\",\"1234\",2,7,-1"), false},
        {"huge word count", Partie("\"2\",\"1\",\"48\",\"1\",\"1,40\",\"1234\",2,99999999999999999999,1"), false},
        {"cut inside the last line", Partie().chopped(8), false},
        {"NUL byte in a flag", Partie().replace("\r\n1\r\n", QByteArray("\r\n1") + '\0' + "\r\n"), false},
    };
    for (const Cas& c : cas) {
        const QString chemin = Pose(QStringLiteral("zirvo2K.SA6"), c.octets);
        EXPECT_EQ(ReprendPartie(chemin).has_value(), c.reprise) << c.nom;
        // Resumed once and gone, or left where it is to be tried again.
        EXPECT_EQ(QFile::exists(chemin), !c.reprise) << c.nom;
    }

    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("zirvo2K.SA7")));
    EXPECT_FALSE(ReprendPartie(dossier.filePath(QStringLiteral("zirvo2K.SA7"))).has_value());
    // A refused directory is left in place as a refused file is.
    EXPECT_TRUE(QFileInfo(dossier.filePath(QStringLiteral("zirvo2K.SA7"))).isDir());
}

// The statistics file: a good one with some fields (1-based) of one line
// (0: the header, 1..8 the tables) replaced.
QByteArray FichierStatistiques(int ligne = -1, std::initializer_list<std::pair<int, QByteArray>> remplaces = {})
{
    // Only the table of length 6 and language 0 is filled, with values that differ from a new
    // Statistiques, so a reader that falls back to empty tables cannot pass for one that read the
    // file.
    Statistiques s;
    s.De(6, 0).PartiesJouees = 4;
    s.De(6, 0).TrouvesAuEssai[2] = 5;
    s.De(6, 0).MeilleureSerie = 3;
    QList<QByteArray> lignes = FormateStatistiques(s).split('\n');
    // With the default of -1 no line is touched, and the split and join on LF give back the same
    // bytes.
    if (ligne >= 0) {
        // The split on LF left a CR at the end of the line. It is removed here so that it does not
        // stick to the last field, and added again after the join.
        QList<QByteArray> champs = lignes[ligne].chopped(1).split(',');
        for (const auto& [numero, champ] : remplaces)
            champs[numero - 1] = champ;
        lignes[ligne] = champs.join(',') + "\r";
    }
    return lignes.join('\n');
}

TEST_F(FichiersAbimes, Statistics)
{
    // More text after these bytes is accepted, as the row with notes shows, so the file with 200
    // KB added at the end of the test is refused for its size and not for its contents.
    const QByteArray bon = FichierStatistiques();
    const struct Cas { const char* nom; QByteArray octets; bool lue; } cas[] = {
        {"as written", bon, true},
        {"LF line ends", QByteArray(bon).replace("\r\n", "\n"), true},
        {"no final line end", bon.chopped(2), true},
        {"lines after the tables", bon + "notes\r\n", true},
        {"tables in another order", bon.left(bon.indexOf('\n') + 1) + bon.mid(bon.indexOf('\n') + 1).split('\n').mid(1, 7).join('\n') + "\n" + bon.mid(bon.indexOf('\n') + 1).split('\n').first() + "\n", true},
        {"quoted numbers", FichierStatistiques(3, {{3, "\"4\""}}), true},
        {"negative count (brought to 0)", FichierStatistiques(3, {{10, "-7"}}), true},
        {"count beyond 64 bits", FichierStatistiques(3, {{3, "99999999999999999999999"}}), false},
        {"a word for a number", FichierStatistiques(3, {{3, "quatre"}}), false},
        {"a decimal number", FichierStatistiques(3, {{5, "1.5"}}), false},
        {"NUL byte in a number", FichierStatistiques(3, {{3, QByteArray("4") + '\0'}}), false},
        {"empty field", FichierStatistiques(3, {{3, ""}}), false},
        {"another version", FichierStatistiques(0, {{2, "2"}}), false},
        {"another kind of file", FichierStatistiques(0, {{1, "ZIRVO2K-SCO"}}), false},
        {"length out of range", FichierStatistiques(3, {{1, "9"}}), false},
        {"language out of range", FichierStatistiques(3, {{2, "5"}}), false},
        {"a table given twice", FichierStatistiques(3, {{1, "5"}, {2, "0"}}), false},
        {"a field more", FichierStatistiques(3, {{17, "0,0"}}), false},
        {"a table missing", bon.left(bon.lastIndexOf("8,1,")), false},
        {"empty file", QByteArray(), false},
        {"truncated in the middle", bon.left(bon.size() / 2), false},
        {"UTF-16 text", Utf16(bon), false},
        {"the score file's contents", Scores(), false},
    };
    for (const Cas& c : cas) {
        const LectureStatistiques lue = LitStatistiques(Pose(QStringLiteral("zirvo2K.STA"), c.octets));
        EXPECT_EQ(lue.origine, c.lue ? OrigineStatistiques::Fichier : OrigineStatistiques::Abime) << c.nom;
        // A file that is read must give back the 5 stored by FichierStatistiques, and a damaged
        // one must give wholly empty statistics, with nothing kept from the lines before the
        // damage.
        if (c.lue)
            EXPECT_EQ(lue.statistiques.De(6, 0).TrouvesAuEssai[2], 5) << c.nom;
        else
            EXPECT_TRUE(lue.statistiques == Statistiques()) << c.nom;
    }
    // Too large to be one: refused without being read whole.
    EXPECT_EQ(LitStatistiques(Pose(QStringLiteral("zirvo2K.STA"), bon + QByteArray(200 * 1024, '0'))).origine,
              OrigineStatistiques::Abime);
    // A directory in its place is damage, told, not a first run.
    ASSERT_TRUE(QFile::remove(dossier.filePath(QStringLiteral("zirvo2K.STA"))));
    // The file of the same name has to be removed first, or the directory could not be created.
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("zirvo2K.STA")));
    EXPECT_EQ(LitStatistiques(dossier.filePath(QStringLiteral("zirvo2K.STA"))).origine, OrigineStatistiques::Abime);
}

TEST_F(FichiersAbimes, Dictionary)
{
    // Outcome: the number of entries and of words loaded, or -1 for "Fichier du
    // dictionnaire incorrect !" (the game ends).
    const struct Cas { const char* nom; QByteArray octets; int entrees; int mots; } cas[] = {
        {"header only, stating 3 words", " 3   ", 3, 0},
        {"negative count alone", " -5  ", 0, 0},
        {"negative count with a word", " -5  BALLE", -1, -1},
        {"count with a plus sign", "+1   BALLE", -1, -1},
        {"count split by a space", "1 2  BALLE", 12, 1},
        {"shorter than a header", " 1", -1, -1},
        {"lower case, digits, NUL and Latin-1 in words", QByteArray(" 4   balleB4LLE") + '\0' + "ALLE\xc9LLES", 4, 4},
        {"words on lines ended by CR LF", " 2   \r\nBALLE\r\nROUTE\r\n", -1, -1},
        {"words on lines ended by LF", " 2  \nBALLE\nROUTE\n", -1, -1},
    };
    for (const Cas& c : cas) {
        // A new dictionary for each row, so that words loaded by the row before cannot be counted.
        Dictionnaire d(5);
        const ResultatLecture r = LitDictionnaire(Pose(QStringLiteral("zirvo2K.da5"), c.octets), 5, d);
        if (c.entrees < 0) {
            // Only the refusal is checked; what the dictionary then holds is not looked at.
            EXPECT_EQ(r, ResultatLecture::FichierIncorrect) << c.nom;
            continue;
        }
        ASSERT_EQ(r, ResultatLecture::Ok) << c.nom;
        // The stated count and the words really present are separate: " 3   " gives 3 entries and
        // 0 filled words.
        EXPECT_EQ(d.NombreMots(), c.entrees) << c.nom;
        EXPECT_EQ(d.NombreMotsRemplis(), c.mots) << c.nom;
    }
}

// The words a list gives to "zirvo-dico build -l `longueur`".
QList<QByteArray> MotsDeLaListe(const QByteArray& liste, int longueur = 5)
{
    // The length decides which words are kept. The list comes back in capitals, without accents
    // and in alphabetical order, whatever the order of the entries.
    MotsRetenus m(longueur);
    QBuffer tampon;
    // The data must be set before the buffer is opened, since QBuffer refuses new data while it is
    // open.
    tampon.setData(liste);
    tampon.open(QIODevice::ReadOnly);
    EXPECT_TRUE(AjouteListeMots(tampon, false, m));
    return m.Liste();
}

// Unlike the overload for bytes, this one encodes real text in either byte order. Without WriteBom
// no mark is written, which leaves the reader to recognise the encoding from the bytes.
QByteArray Utf16(const QString& texte, QStringConverter::Encoding codage, bool marque)
{
    QStringEncoder encodeur(codage, marque ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    // The encoder gives an object that refers back to it; the conversion to QByteArray takes place
    // in this return, while the encoder still exists.
    return encodeur(texte);
}

TEST_F(FichiersAbimes, WordListsGivenToZirvoDico)
{
    using L = QList<QByteArray>;
    const auto mots = [](const QByteArray& liste) { return MotsDeLaListe(liste); };
    // The literal is split after the mark because the b of "balle" is a hexadecimal digit and
    // would be read as part of \xBF. The parentheses around L keep the comma of the list from
    // separating two macro arguments.
    EXPECT_EQ(mots("\xEF\xBB\xBF" "balle\nroute\n"), (L{"BALLE", "ROUTE"})) << "UTF-8 byte order mark";
    EXPECT_EQ(mots("balle\rroute\r"), (L{"BALLE", "ROUTE"})) << "CR line ends";
    EXPECT_EQ(mots("balle\r\n\r\nroute"), (L{"BALLE", "ROUTE"})) << "CR LF and blank lines";
    EXPECT_EQ(mots("\tballe \t\n"), L{"BALLE"}) << "tabs around an entry";
    // These three entries give BALLE once in all.
    EXPECT_EQ(mots("ba lle\nbal-le\nb\xc3\xa0lle"), L{"BALLE"}) << "inner blank or hyphen";
    EXPECT_EQ(mots(QByteArray()), L{}) << "empty list";
}

TEST_F(FichiersAbimes, WordListEncodings)
{
    // Six-letter words: ÉLÈVES, CŒURS, GARÇON hold the letters that differ
    // from one encoding to the other.
    const QString texte = QStringLiteral("élèves\r\ncœurs\r\ngarçon\r\nballes\r\n");
    // Expected in alphabetical order, not in that of the text. "cœurs" has five characters but
    // counts as six letters, because œ becomes OE before the length is compared.
    const QList<QByteArray> tous{"BALLES", "COEURS", "ELEVES", "GARCON"};
    // The mixed list shows that one line in Latin-1 does not settle how the next is read. In the
    // surrogate row the length 14 is given because the bytes contain NULs: seven units of two
    // bytes. That entry is dropped whole, not shortened to GARCON, and the last odd byte of the
    // row before adds no word.
    const struct Cas
    {
        const char* nom;
        QByteArray octets;
        QList<QByteArray> mots;
    } cas[] = {
        {"UTF-8", texte.toUtf8(), tous},
        {"UTF-8 with a byte order mark", "\xEF\xBB\xBF" + texte.toUtf8(), tous},
        {"Windows-1252 (Latin-1 with œ at 0x9C)", "\xe9l\xe8ves\r\nc\x9curs\r\ngar\xe7on\r\nballes\r\n", tous},
        {"Latin-1 and UTF-8 lines in one list", "\xe9l\xe8ves\n" + QStringLiteral("garçon\n").toUtf8(),
         {"ELEVES", "GARCON"}},
        {"UTF-16 little-endian with a byte order mark", Utf16(texte, QStringConverter::Utf16LE, true), tous},
        {"UTF-16 big-endian with a byte order mark", Utf16(texte, QStringConverter::Utf16BE, true), tous},
        {"UTF-16 little-endian without a mark", Utf16(texte, QStringConverter::Utf16LE, false), tous},
        {"UTF-16 big-endian without a mark", Utf16(texte, QStringConverter::Utf16BE, false), tous},
        {"UTF-16 with a character outside the BMP, and a last odd byte",
         Utf16(QStringLiteral("balles\n\U0001F600\nc\U0001F600urs\ngarçon\n"), QStringConverter::Utf16LE, true) + 'x',
         {"BALLES", "GARCON"}},
        {"UTF-16 with a lone surrogate", Utf16(QStringLiteral("balles\n"), QStringConverter::Utf16LE, true)
                                             + QByteArray("\x00\xd8g\0a\0r\0\xe7\0o\0n\0", 14), {"BALLES"}},
        {"a lone byte", "x", {}},
        {"one word without a line end", "balles", {"BALLES"}},
    };
    // The length 6 replaces the default of 5, with which none of the words expected here would be
    // kept.
    for (const Cas& c : cas)
        EXPECT_EQ(MotsDeLaListe(c.octets, 6), c.mots) << c.nom;
}
