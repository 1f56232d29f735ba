// SPDX-License-Identifier: GPL-3.0-or-later
// Lines and fields shared by the configuration, high-score and saved-game files.
#include "storage/ChampsTexte.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>

// CRLF counts as one end, and a lone CR or LF ends a line too. An end closes the line before it
// and opens nothing, so "a\r\nb\r\n" is two lines, not three.
TEST(ChampsTexte, LinesEndAtCrLfLfOrCrWithOrWithoutAFinalEnd)
{
    EXPECT_EQ(DecoupeLignes("a\r\nb\r\n"), (QStringList{"a", "b"}));
    EXPECT_EQ(DecoupeLignes("a\nb"), (QStringList{"a", "b"}));
    EXPECT_EQ(DecoupeLignes("a\r\n\r\nb\rc"), (QStringList{"a", "", "b", "c"}));
    // No bytes give no line, while a lone end gives one empty line.
    EXPECT_EQ(DecoupeLignes(""), QStringList{});
    EXPECT_EQ(DecoupeLignes("\r\n"), QStringList{""});
    // Latin-1 bytes and NUL bytes come through as they are.
    const QStringList lignes = DecoupeLignes(QByteArray("C:\\Jeux\\\xe9t\xe9\0x", 13));
    // The length 13 is passed by hand because a plain C string would stop at the NUL: 8 bytes up
    // to the second backslash, 3 for the accented name, the NUL and the x.
    ASSERT_EQ(lignes.size(), 1);
    EXPECT_EQ(lignes[0], QString::fromUtf8("C:\\Jeux\\été") + QChar(0) + QLatin1Char('x'));
}

// A blank line has no field, yet a single comma has two empty ones. Spaces around a field are
// dropped and those between quotes kept. Damaged lines still return fields, so a caller has to
// look at the flag, not at the list.
TEST(ChampsTexte, FieldsQuotedOrBare)
{
    struct Cas
    {
        const char* ligne;
        QStringList champs;
        bool valide;
    };
    const Cas cas[] = {
        {"\"1\",0,\"1,60\",12", {"1", "0", "1,60", "12"}, true},
        {"0", {"0"}, true},
        {"", {}, true},
        {"   ", {}, true},
        {"a,", {"a", ""}, true},
        {",", {"", ""}, true},
        {"\"\",\"\"", {"", ""}, true},
        {" 12 , \" x \" ,7", {"12", " x ", "7"}, true},
        {"\"a,b", {"a,b"}, false},           // unterminated quote
        {"\"a\"b,c", {"a", "c"}, false},      // text after a closing quote
        {"a\"b\",c", {"a\"b\"", "c"}, false}, // quote inside a bare field
    };
    for (const Cas& c : cas) {
        // Starts as the opposite of the expected value, so that a split leaving the flag untouched
        // fails here.
        bool valide = !c.valide;
        EXPECT_EQ(DecoupeChamps(QString::fromLatin1(c.ligne), &valide), c.champs) << c.ligne;
        EXPECT_EQ(valide, c.valide) << c.ligne;
    }
}

TEST(ChampsTexte, WritingCanAlwaysBeReadBack)
{
    EXPECT_EQ(ChampCite("1,60"), QStringLiteral("\"1,60\""));
    // Quotes and line ends are dropped, not escaped, because the split has no escape for them:
    // this one change to the text is lost for good.
    EXPECT_EQ(ChampCite("a\"b\r\nc"), QStringLiteral("\"abc\""));
    EXPECT_EQ(ChampNu("12"), QStringLiteral("12"));
    EXPECT_EQ(ChampNu(qint64{-3}), QStringLiteral("-3"));
    // Bare, this value would split into the two fields 1 and 5.
    EXPECT_EQ(ChampNu("1,5"), QStringLiteral("\"1,5\""));
    // A bare empty field alone on its line would read back as no field at all.
    EXPECT_EQ(ChampNu(""), QStringLiteral("\"\""));
    EXPECT_EQ(LigneChamps({ChampCite("a"), ChampNu("0")}), QStringLiteral("\"a\",0\r\n"));

    const QStringList textes{"", " x ", "a,b", "a\"b", "é", "1", "\t"};
    QStringList ecrits;
    // Text i lands at 2i through ChampCite and at 2i+1 through ChampNu, so seven texts make
    // fourteen fields. ChampNu has to quote " x " as well, since a bare field loses its outer
    // spaces.
    for (const QString& t : textes)
        ecrits << ChampCite(t) << ChampNu(t);
    bool valide = false;
    // The two characters removed are the CRLF that LigneChamps adds; DecoupeChamps works on a line
    // without its end.
    const QStringList relus = DecoupeChamps(LigneChamps(ecrits).chopped(2), &valide);
    EXPECT_TRUE(valide);
    ASSERT_EQ(relus.size(), ecrits.size());
    for (int i = 0; i < textes.size(); ++i) {
        QString attendu = textes[i];
        attendu.remove(QLatin1Char('"'));
        EXPECT_EQ(relus[2 * i], attendu);
        EXPECT_EQ(relus[2 * i + 1], attendu);
    }
}

TEST(ChampsTexte, Integers)
{
    qint64 v = 0;
    EXPECT_TRUE(LitEntier(" 42 ", &v));
    EXPECT_EQ(v, 42);
    EXPECT_TRUE(LitEntier("-9223372036854775808", &v));
    EXPECT_EQ(v, std::numeric_limits<qint64>::min());
    EXPECT_TRUE(LitEntier("9223372036854775807", &v));
    // The whole text must be one decimal integer that fits in 64 bits. The value ending in 808 is
    // one above the maximum and is refused, not clamped.
    for (const char* faux : {"", "-", "1.5", "1,60", "12a", "0x10", "9223372036854775808", "99999999999999999999999"})
        EXPECT_FALSE(LitEntier(QString::fromLatin1(faux), &v)) << faux;
}

TEST(ChampsTexte, FilesOnDisk)
{
    QTemporaryDir dir;
    // Filled beforehand to show that a failed read empties the caller's list.
    QStringList lignes{"reste"};
    EXPECT_EQ(LitLignesFichier(dir.filePath("absent"), &lignes), LectureTexte::Absente);
    EXPECT_TRUE(lignes.isEmpty());
    // LitFichierDuJeu differs here: it reports a folder as damage.
    EXPECT_EQ(LitLignesFichier(dir.path(), &lignes), LectureTexte::Absente); // a directory

    QFile f(dir.filePath("gros"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(101, 'x'));
    // Closing flushes QFile's buffer; before that the reader could find fewer than 101 bytes.
    f.close();
    EXPECT_EQ(LitLignesFichier(f.fileName(), &lignes, 100), LectureTexte::TropGrosse);
    // The limit is inclusive: 101 bytes pass at 101 and fail at 100.
    EXPECT_EQ(LitLignesFichier(f.fileName(), &lignes, 101), LectureTexte::Lue);
    EXPECT_EQ(lignes, QStringList{QString(101, QLatin1Char('x'))});
}

TEST(ChampsTexte, AFileOfTheGameIsReadMissingOrDamaged)
{
    // Missing is only "nothing there": the first run, which tells nobody.
    // Anything else that is not a plain file under the limit is damage.
    QTemporaryDir dir;
    QFile f(dir.filePath("ours"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 20 bytes in all, so the limit of 64 lets the file through and the limit of 10 does not.
    f.write("ZIRVO2K-OPT,1\r\nA,1\r\n");
    f.close();
    ASSERT_TRUE(QFile::link(dir.filePath("nowhere"), dir.filePath("broken")));
    ASSERT_TRUE(QFile::link(dir.filePath("ours"), dir.filePath("link")));
    const struct Cas { const char* nom; qint64 limite; EtatFichier etat; } cas[] = {
        {"ours", 64, EtatFichier::Lu},
        {"link", 64, EtatFichier::Lu},
        {"ours", 10, EtatFichier::Abime},  // larger than the limit
        {"absent", 64, EtatFichier::Absent},
        {"broken", 64, EtatFichier::Absent},
        {"", 64, EtatFichier::Abime},      // the folder itself
    };
    for (const Cas& c : cas) {
        QStringList lignes{"reste"};
        EXPECT_EQ(LitFichierDuJeu(dir.filePath(QLatin1String(c.nom)), &lignes, c.limite), c.etat) << c.nom;
        // Lines come back only with Lu; the two other outcomes clear what the list held.
        EXPECT_EQ(lignes.isEmpty(), c.etat != EtatFichier::Lu) << c.nom;
    }
    QStringList lignes;
    ASSERT_EQ(LitFichierDuJeu(f.fileName(), &lignes, 64), EtatFichier::Lu);
    EXPECT_TRUE(EnteteValide(lignes, "ZIRVO2K-OPT", 1));
    EXPECT_EQ(LigneEntete("ZIRVO2K-OPT", 1), QStringLiteral("ZIRVO2K-OPT,1\r\n"));
}

// The header is exactly two fields, the kind and an integer version, and both must match. Quotes
// and outer spaces make no difference, and the lines after the first are not judged.
TEST(ChampsTexte, TheFirstLineNamesTheKindAndVersion)
{
    const struct Cas { QStringList lignes; bool valide; } cas[] = {
        {{"ZIRVO2K-STA,1", "x"}, true},
        {{" \"ZIRVO2K-STA\" , 1 "}, true},
        {{"ZIRVO2K-STA,2"}, false},
        {{"ZIRVO2K-OPT,1"}, false},
        {{"ZIRVO2K-STA"}, false},
        {{"ZIRVO2K-STA,1,1"}, false},
        {{"ZIRVO2K-STA,un"}, false},
        {{"\"ZIRVO2K-STA,1"}, false},
        {{}, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(EnteteValide(c.lignes, "ZIRVO2K-STA", 1), c.valide) << qPrintable(c.lignes.join('|'));
}

TEST(ChampsTexte, GarbageNeverBreaksTheSplit)
{
    // The fixed seed gives the same 2000 inputs on each run, so a failure can be reproduced.
    std::mt19937 alea(2001);
    const char alphabet[] = {'"', ',', '\r', '\n', ' ', '\t', '\0', 'a', '1', '\xff'};
    for (int essai = 0; essai < 2000; ++essai) {
        QByteArray octets;
        const int taille = static_cast<int>(alea() % 64);
        for (int i = 0; i < taille; ++i)
            octets.append(alphabet[alea() % sizeof(alphabet)]);
        for (const QString& ligne : DecoupeLignes(octets)) {
            bool valide = true;
            const QStringList champs = DecoupeChamps(ligne, &valide);
            // A line of n characters holds at most n commas, hence at most n + 1 fields.
            EXPECT_LE(champs.size(), ligne.size() + 1);
        }
    }
    // One huge line with many fields.
    const QString enorme = QString(200000, QLatin1Char(',')) + QLatin1Char('"');
    // 200000 commas separate 200001 fields; the last one opens a quote that nothing closes, which
    // makes the line invalid.
    bool valide = true;
    EXPECT_EQ(DecoupeChamps(enorme, &valide).size(), 200001);
    EXPECT_FALSE(valide);
}

// Bytes that give the text back: Latin-1 when it can hold the text (what the
// game always wrote), else a UTF-8 mark and UTF-8.
TEST(ChampsTexte, FaithfulBytesGiveTheTextBack)
{
    const struct Cas { QString texte; bool latin1; } cas[] = {
        {QStringLiteral("\"1\",\"C:\\\\Jeux\\\\x.gif\"\r\n"), true},
        {QString::fromUtf8("\"/jeux/été\"\r\nsuite"), true},
        {QString::fromUtf8("\"/jeux/Παιχνίδι\"\r\n\"2\"\r\n"), false},
        {QString::fromUtf8("\"/游戏/😀\"\r\n"), false},
        {QString::fromUtf8("ï»¿ begins like the mark\r\n"), false},
        {QString(), true},
    };
    for (const Cas& c : cas) {
        const QByteArray octets = EnOctetsFideles(c.texte);
        // The text beginning with "ï»¿" fits in Latin-1, but its first bytes would be EF BB BF,
        // the mark itself, and the reader would swallow them. It therefore has to be written as
        // UTF-8 behind a real mark.
        EXPECT_EQ(octets == EnOctets(c.texte), c.latin1) << c.texte.toStdString();
        // Empty parts are skipped because split yields one after a final CRLF, where the reader
        // yields no line.
        EXPECT_EQ(DecoupeLignesFideles(octets).join(QLatin1Char('|')),
                  c.texte.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).join(QLatin1Char('|')))
            << c.texte.toStdString();
    }
    // Latin-1 bytes without the mark stay Latin-1, whatever UTF-8 they may look like.
    EXPECT_EQ(DecoupeLignesFideles("\xc3\xa9t\xc3\xa9"), QStringList{QString::fromUtf8("Ã©tÃ©")});
}
