// SPDX-License-Identifier: GPL-3.0-or-later
// Word lists taken from a hunspell dictionary: which entries and forms are
// kept, the common-word and exclusion lists, odd files.
#include "MotsHunspell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A small French-like dictionary: long flags, stems that need an affix (the
// singular and the infinitive come from an empty suffix), morphology.
const char* const AffFrancais =
    "SET UTF-8\n"
    "FLAG long\n"
    "NEEDAFFIX ()\n"
    "SFX S. Y 2\n"
    "SFX S. 0 0 [^sxz] is:sg\n"
    "SFX S. 0 s [^sxz] is:pl\n"
    "SFX X. Y 3\n"
    "SFX X. 0 0 [ul] is:sg\n"
    "SFX X. l ux al is:pl\n"
    "SFX X. 0 x [aeo]u is:pl\n"
    "SFX F+ Y 4\n"
    "SFX F+ 0 0 [^sxz] is:mas is:sg\n"
    "SFX F+ 0 s [^sxz] is:mas is:pl\n"
    "SFX F+ 0 te t is:fem is:sg\n"
    "SFX F+ 0 tes t is:fem is:pl\n"
    "SFX a1 Y 3\n"
    "SFX a1 er er er po:infi\n"
    "SFX a1 er ai er po:ipsi po:1sg\n"
    "SFX a1 er as er po:ipsi po:2sg\n";

// The first line is the number of entries, to be kept in step when one is added. With long flags
// each flag takes two characters, so chat/F+() carries F+ and (), the latter being NEEDAFFIX: the
// bare stem isn't a word until a suffix applies, if only the empty one. From cheval, the rule "l
// ux al" removes the l and adds ux, giving chevaux.
const char* const DicFrancais =
    "9\n"
    "chat/F+() po:nom\n"
    "cheval/X.() po:nom is:mas\n"
    "maison/S.() po:nom is:fem\n"
    "élève/S.() po:nom is:epi\n"
    "manger/a1() po:v1_it____a\n"
    "Paris po:npr is:epi is:inv\n"
    "vite po:adv\n"
    "km po:nom\n"
    "abaque/S.() po:nom is:mas\n";

// English-like: one-letter flags, no morphology, vulgar words kept out of
// suggestions.
const char* const AffAnglais =
    "SET UTF-8\n"
    "NOSUGGEST !\n"
    "SFX S Y 3\n"
    "SFX S y ies [^aeiou]y\n"
    "SFX S 0 s [^sxzhy]\n"
    "SFX S 0 es [sxzh]\n";

// Again the first line counts the entries. The S rules depend on the ending: city gives cities,
// box gives boxes, house gives houses. In damn/S! the flags are S and !, the second declared as
// NOSUGGEST above. began and London have no flag and so no other form.
const char* const DicAnglais =
    "7\n"
    "city/S\n"
    "box/S\n"
    "think/S\n"
    "began\n"
    "house/S\n"
    "damn/S!\n"
    "London\n";

// Every test builds its dictionary and lists as real files in a folder of its own, because the
// extraction takes paths.
class MotsHunspellTest : public ::testing::Test
{
protected:
    QTemporaryDir dossier;

    // Writing a name again replaces the earlier file, so Francais can be called several times in
    // one test. The file is closed when `f` goes out of scope, before the caller gets to read it.
    QString Pose(const QString& nom, const QByteArray& octets)
    {
        const QString chemin = dossier.filePath(nom);
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
        return chemin;
    }

    QStringList Francais(const OptionsMotsHunspell& o)
    {
        return Extrait(Pose("fr.aff", AffFrancais), Pose("fr.dic", DicFrancais), o);
    }

    // For extractions that must succeed: a failure is reported with the error text, and the
    // summary in `bilan` is not looked at.
    QStringList Extrait(const QString& aff, const QString& dic, const OptionsMotsHunspell& o)
    {
        QStringList mots;
        BilanMotsHunspell bilan;
        QString erreur;
        EXPECT_TRUE(ExtraitMotsHunspell(aff, dic, o, mots, bilan, erreur)) << erreur.toStdString();
        return mots;
    }

    // Two filters: `classes` says which entries are kept, `classesFormes` which of them also give
    // their inflected forms. Verbs are only in the first, so manger is kept without mangeai. The
    // class "v" has to cover longer tags such as po:v1_it____a, and po:npr is in neither list,
    // which removes Paris.
    static OptionsMotsHunspell NomsEtInfinitifs()
    {
        OptionsMotsHunspell o;
        o.classes = {"nom", "adj", "adv", "v"};
        o.classesFormes = {"nom", "adj"};
        return o;
    }
};

} // namespace

TEST_F(MotsHunspellTest, BaseWordsPluralsAndFemininesButNoConjugationOrProperNoun)
{
    const QStringList mots = Francais(NomsEtInfinitifs());
    // The words come sorted by character code, not in French alphabetical order: élève follows
    // vite. For the same reason London comes before began in the English test.
    EXPECT_EQ(mots, QStringList({"abaque", "abaques", "chat", "chats", "chatte", "chattes", "cheval", "chevaux",
                                 "km", "maison", "maisons", "manger", "vite", "élève", "élèves"}));
    // chevalx would follow the rule's letters but not its condition: the
    // library refuses it. mangeai is a verb form, Paris a proper noun.
}

TEST_F(MotsHunspellTest, CommonListsKeepTheStemsFoundInEnoughOfThem)
{
    OptionsMotsHunspell o = NomsEtInfinitifs();
    // dictd indexes as they are: the word is what comes before the tab.
    o.listesCourantes = {Pose("a.index", "chat\tA\tb\ncheval\tC\td\nmanger\tE\tf\nEleve\tG\th\n"),
                         Pose("b.index", "  licence header\nchat\tA\tb\nmaison\tC\td\nélève\tE\tf\n")};
    o.minimumCourantes = 2;
    // chat is in both lists, and so is élève, since Eleve matches it once case and accents are
    // ignored. cheval, manger and maison are each in one list only. The forms follow their stem:
    // chatte is in neither list but is kept with chat.
    EXPECT_EQ(Francais(o), QStringList({"chat", "chats", "chatte", "chattes", "élève", "élèves"}));
    o.minimumCourantes = 1;
    EXPECT_EQ(Francais(o).size(), 11); // every stem but vite, km and abaque
}

TEST_F(MotsHunspellTest, ExcludedWordsGoWithTheirForms)
{
    OptionsMotsHunspell o = NomsEtInfinitifs();
    // Excluding a form also removes what is built on it, but not the word it comes from: chatte
    // takes chattes away and leaves chat. MAISON in capitals removes maison and maisons, so case
    // doesn't matter here either.
    o.listesExclues = {Pose("exclus.txt", "# comment\nchatte\nMAISON\n")};
    const QStringList mots = Francais(o);
    for (const char* absent : {"chatte", "chattes", "maison", "maisons"})
        EXPECT_FALSE(mots.contains(absent)) << absent;
    for (const char* present : {"chat", "chats", "cheval"})
        EXPECT_TRUE(mots.contains(present)) << present;
}

TEST_F(MotsHunspellTest, DictionaryWithoutMorphology)
{
    const QString aff = Pose("en.aff", AffAnglais), dic = Pose("en.dic", DicAnglais);
    OptionsMotsHunspell o;
    EXPECT_EQ(Extrait(aff, dic, o), QStringList({"London", "began", "box", "city", "house", "think"}))
        << "without --flags no forms; damn is marked offensive by the dictionary";
    // Without morphology it is the flags listed here that allow forms, and the next option narrows
    // them to the stems it names. think has the flag S but isn't among the nouns, so thinks isn't
    // made.
    o.drapeaux = {"S"};
    o.listesRacinesAFormes = {Pose("nouns.txt", "city n 1\nbox n 2\nhouse n 3\n")};
    // Limits the stems to those listed: began drops out, while london in lower case still lets
    // London through.
    o.listesRacines = {Pose("lemmas.txt", "city\nbox\nhouse\nthink\nlondon\n")};
    EXPECT_EQ(Extrait(aff, dic, o),
              QStringList({"London", "box", "boxes", "cities", "city", "house", "houses", "think"}));
    // Common lists that hold inflected forms can vouch for the forms too.
    o.listesCourantes = {Pose("common.txt", "box\nboxes\ncity\nhouse\nhouses\nthink\n")};
    // Each form must now be in the common list itself instead of following its stem: cities is not
    // there and goes, while boxes and houses stay. London goes too, being absent from that list.
    o.formesCourantes = true;
    EXPECT_EQ(Extrait(aff, dic, o), QStringList({"box", "boxes", "city", "house", "houses", "think"}));
}

TEST_F(MotsHunspellTest, Latin1Dictionary)
{
    const QString aff = Pose("l1.aff", "SET ISO8859-1\nSFX S Y 1\nSFX S 0 s .\n");
    // The accented letters are single Latin-1 bytes, which are not valid UTF-8. The words come out
    // right only if the SET line of the .aff file decides how the .dic file is decoded.
    const QString dic = Pose("l1.dic", QByteArray("2\n\xE9l\xE8ve/S\ngar\xE7on/S\n"));
    OptionsMotsHunspell o;
    o.drapeaux = {"S"};
    EXPECT_EQ(Extrait(aff, dic, o), QStringList({"garçon", "garçons", "élève", "élèves"}));
}

TEST_F(MotsHunspellTest, UnreadableFilesAreReported)
{
    const QString aff = Pose("fr.aff", AffFrancais), dic = Pose("fr.dic", DicFrancais);
    struct Cas { const char* nom; QString aff, dic; QStringList courantes; const char* message; };
    // Each case has a single fault and otherwise valid files, so the error has to name that very
    // file or encoding.
    const std::vector<Cas> cas = {
        {"missing .aff", dossier.filePath("none.aff"), dic, {}, "none.aff"},
        {"missing .dic", aff, dossier.filePath("none.dic"), {}, "none.dic"},
        {"missing list", aff, dic, {dossier.filePath("none.txt")}, "none.txt"},
        {"unknown encoding", Pose("x.aff", "SET KLINGON-8\n"), dic, {}, "KLINGON-8"},
    };
    for (const Cas& c : cas) {
        OptionsMotsHunspell o;
        o.listesCourantes = c.courantes;
        QStringList mots;
        BilanMotsHunspell bilan;
        QString erreur;
        EXPECT_FALSE(ExtraitMotsHunspell(c.aff, c.dic, o, mots, bilan, erreur)) << c.nom;
        EXPECT_TRUE(erreur.contains(QLatin1String(c.message))) << c.nom << ": " << erreur.toStdString();
    }
}

TEST_F(MotsHunspellTest, FrequencyJudgesEveryFormOnItsOwnRank)
{
    OptionsMotsHunspell o = NomsEtInfinitifs();
    // Ranks as a subtitle list gives them: maisons and élèves are not there,
    // abaque is rare while its plural is not, chatte is rare. A word spelt
    // twice (élève, eleve) keeps its better rank.
    o.listeFrequences = Pose("freq.txt", "chat\t1\nchats 50\nmaison\t10\ncheval\t5\nchevaux\t3000\n"
                                         "vite\t20\nchatte\t2000\nabaques\t7\n"
                                         "eleve\t900\n\xC3\xA9l\xC3\xA8ve\t30\npeut-\xC3\xAAtre\t2\n");
    // A word is kept when its own rank is at most 100. chevaux at 3000 goes while cheval at 5
    // stays, and abaques at 7 stays without its singular. A word missing from the list is dropped,
    // as maisons and manger are. élève gets 30, the better of 900 and 30.
    o.rangMaximal = 100;
    EXPECT_EQ(Francais(o), QStringList({"abaques", "chat", "chats", "cheval", "maison", "vite", "élève"}));
    // Seven-letter words get a threshold of their own.
    o.rangsMaximauxParLongueur[7] = 5000;
    EXPECT_EQ(Francais(o),
              QStringList({"abaques", "chat", "chats", "cheval", "chevaux", "maison", "vite", "élève"}));
    // vite, at rank 20, passes the general limit of 100 but not this one: the threshold for a
    // length replaces the general one instead of adding to it.
    o.rangsMaximauxParLongueur[4] = 1;
    EXPECT_FALSE(Francais(o).contains("vite")) << "the length's own threshold holds, though stricter";
}

TEST_F(MotsHunspellTest, AddedWordsPassTheFrequencyAndExclusionLists)
{
    const QString aff = Pose("en.aff", AffAnglais), dic = Pose("en.dic", DicAnglais);
    OptionsMotsHunspell o;
    o.listesRacines = {Pose("lemmas.txt", "city\nhouse\n")};
    // Irregular plurals the dictionary does not make, as a lexical database
    // lists them (plural, then base word).
    o.listesAjoutees = {Pose("irregular.txt", "teeth tooth\ngeese goose\nmice mouse\nlice louse\n")};
    o.listesExclues = {Pose("excluded.txt", "lice\n")};
    o.listeFrequences = Pose("freq.txt", "house 3\ncity 4\nteeth 9\nmice 20\nlice 5\ngeese 900\n");
    o.rangMaximal = 100;
    // teeth at 9 and mice at 20 are within 100, geese at 900 is not. lice would pass with 5 but is
    // excluded, so a good rank doesn't save an excluded word.
    EXPECT_EQ(Extrait(aff, dic, o), QStringList({"city", "house", "mice", "teeth"}));
    // rangMaximal is still 100 but has nothing to act on without a list, so geese comes back; the
    // exclusion of lice still holds.
    o.listeFrequences.clear();
    EXPECT_EQ(Extrait(aff, dic, o), QStringList({"city", "geese", "house", "mice", "teeth"}))
        << "without a frequency list every added word but the excluded ones";
}

TEST_F(MotsHunspellTest, FrequencyListsAreReadWithinBounds)
{
    // Good lists: byte order mark, CR LF, comments, further fields, spaces.
    {
        std::map<QByteArray, qint64> rangs;
        QString erreur;
        ASSERT_TRUE(LitFrequences(Pose("ok.txt", "\xEF\xBB\xBF# ranks\r\nchat\t1\t2134713\r\n\r\nC\xC5\x93ur  2\n"
                                                 "l'\t3\nchat\t7\nzinc 1000000000"),
                                  rangs, erreur)) << erreur.toStdString();
        // Words are folded to plain capitals, so Cœur becomes COEUR. chat is listed with ranks 1
        // and 7 and keeps the better one. "l'" is skipped without an error because of its
        // apostrophe. The rank of zinc is the highest one accepted: a case below refuses the next
        // number. Its line also has no line end, and must be read all the same.
        const std::map<QByteArray, qint64> attendus = {{"CHAT", 1}, {"COEUR", 2}, {"ZINC", 1000000000}};
        EXPECT_EQ(rangs, attendus);
    }
    // Begins with a valid line and is a single byte over the limit, so the size is the only reason
    // to refuse it.
    QFile grand(dossier.filePath("huge.txt"));
    ASSERT_TRUE(grand.open(QIODevice::WriteOnly));
    grand.write("chat 1\n");
    ASSERT_TRUE(grand.resize(k_tailleFrequencesMaximale + 1)); // sparse: no time spent writing
    grand.close();
    QDir(dossier.path()).mkdir("folder");
    struct Cas { const char* nom; QString chemin; const char* message; };
    const std::vector<Cas> cas = {
        {"no rank", Pose("a.txt", "chat 1\nchien\n"), "line 2"},
        {"rank 0", Pose("b.txt", "chat 0\n"), "line 1"},
        {"rank with letters", Pose("c.txt", "# x\nchat 12x\n"), "line 2"},
        {"negative rank", Pose("d.txt", "chat -3\n"), "line 1"},
        {"rank beyond the bound", Pose("e.txt", "chat 1000000001\n"), "line 1"},
        {"rank of twenty digits", Pose("f.txt", "chat 99999999999999999999\n"), "line 1"},
        {"no word", Pose("g.txt", "\t5\n"), "line 1"},
        {"missing file", dossier.filePath("none.txt"), "none.txt"},
        {"a folder", dossier.filePath("folder"), "not a regular file"},
        {"far too large", grand.fileName(), "larger than"},
    };
    for (const Cas& c : cas) {
        std::map<QByteArray, qint64> rangs;
        QString erreur;
        EXPECT_FALSE(LitFrequences(c.chemin, rangs, erreur)) << c.nom;
        EXPECT_TRUE(erreur.contains(QLatin1String(c.message))) << c.nom << ": " << erreur.toStdString();
    }
    // The extraction stops on a bad list instead of keeping no word.
    OptionsMotsHunspell o = NomsEtInfinitifs();
    // a.txt was written by the first case of the table above; its second line has no rank.
    o.listeFrequences = dossier.filePath("a.txt");
    o.rangMaximal = 10;
    QStringList mots;
    BilanMotsHunspell bilan;
    QString erreur;
    EXPECT_FALSE(ExtraitMotsHunspell(Pose("fr.aff", AffFrancais), Pose("fr.dic", DicFrancais), o, mots, bilan, erreur));
}

TEST(CleLigneListe, WordOfALine)
{
    // A tab ends the word if there is one, so "pomme de terre" keeps its spaces. Without a tab the
    // first space ends it, and "cat n 8 5 @" gives cat. A line that starts with a blank or with #
    // gives an empty key, meaning no word.
    const std::vector<std::pair<const char*, const char*>> cas = {
        {"chat\t8m\ts", "chat"},            // dictd index
        {"pomme de terre\tA\tb", "pomme de terre"},
        {"cat n 8 5 @", "cat"},             // lexical database index
        {"  1 This software", ""},          // licence header
        {"# comment", ""},
        {"maison", "maison"},
    };
    for (const auto& [ligne, cle] : cas)
        EXPECT_EQ(CleLigneListe(QString::fromUtf8(ligne)), QString::fromUtf8(cle)) << ligne;
    EXPECT_EQ(FormeComparee(QStringLiteral("Cœur")), "COEUR");
    // A key of several words has no compared form: the empty result shows that it can't stand for
    // a single word.
    EXPECT_EQ(FormeComparee(QStringLiteral("pomme de terre")), "");
}
