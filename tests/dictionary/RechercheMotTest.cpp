// SPDX-License-Identifier: GPL-3.0-or-later
// The bisection search and the additions and deletions built on it.
#include "dictionary/ModificationDictionnaire.h"
#include "dictionary/RechercheMot.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Appends at index NombreMots(), so the list keeps the order of the arguments. Nothing here sorts
// them, and the bisection needs them alphabetical.
Dictionnaire Liste(int longueur, std::initializer_list<const char*> mots)
{
    Dictionnaire d(longueur);
    for (const char* mot : mots)
        d.InsereA(d.NombreMots(), mot);
    return d;
}

// Copies the entries into a QByteArrayList, so that a whole list can be compared with a literal in
// one check.
QByteArrayList Contenu(const Dictionnaire& d)
{
    QByteArrayList mots;
    for (const QByteArray& m : d.Mots())
        mots << m;
    return mots;
}

// The i-th word of `longueur` letters in alphabetical order: AAAAA, AAAAB, ...
QByteArray MotNumero(int i, int longueur)
{
    // Writes i in base 26 with 'A' as the zero digit, last letter first. For i = 27 and 5 letters,
    // 27 % 26 = 1 gives B, then 27 / 26 = 1 gives B again: AAABB. The padding with 'A' makes
    // numeric order and alphabetical order the same.
    QByteArray mot(longueur, 'A');
    for (int k = longueur - 1; k >= 0 && i > 0; --k, i /= 26)
        mot[k] = char('A' + i % 26);
    return mot;
}

// Shared by the tests as a constant; the expected indexes below count on these seven words holding
// places 0 to 6.
const Dictionnaire Cinq = Liste(5, {"ABIME", "BALLE", "CARTE", "LILAS", "MAGIE", "ROUTE", "TERRE"});

} // namespace

TEST(RechercheMot, FindsEveryWordAtItsIndexAndPlacesEveryGapKey)
{
    for (int i = 0; i < Cinq.NombreMots(); ++i) {
        const EtatRecherche e = RechercheMot(Cinq, Cinq.Mot(i));
        EXPECT_TRUE(e.Trouve) << Cinq.Mot(i).constData();
        EXPECT_EQ(e.Milieu, i);
    }
    // `haut` is the number of words below the key, which is where it would be inserted. NAVIR
    // comes after ABIME, BALLE, CARTE, LILAS and MAGIE, hence 5; TERRF comes after the seven
    // words, hence 7.
    struct Cas { const char* cle; int haut; } cas[] = {
        {"AAAAA", 0}, {"ABIMF", 1}, {"BALLA", 1}, {"CARTF", 3}, {"LILAR", 3},
        {"NAVIR", 5}, {"TERRA", 6}, {"TERRF", 7}, {"ZZZZZ", 7},
    };
    for (const Cas& c : cas) {
        const EtatRecherche e = RechercheMot(Cinq, QByteArray(c.cle));
        EXPECT_FALSE(e.Trouve) << c.cle;
        EXPECT_EQ(e.Haut, c.haut) << c.cle;
        EXPECT_EQ(e.Bas, c.haut - 1) << c.cle;
        // The last probe may have landed on either side of the gap, so both neighbours are
        // accepted.
        EXPECT_TRUE(e.Milieu == e.Bas || e.Milieu == e.Haut) << c.cle;
    }
}

TEST(RechercheMot, OneWordListComparesOnceAtIndexZero)
{
    const Dictionnaire un = Liste(6, {"MAISON"});
    EXPECT_TRUE(RechercheMot(un, QByteArray("MAISON")).Trouve);
    // A missing key goes to 0 or 1 depending on its side of the one word, while Milieu stays at 0,
    // the entry compared.
    EXPECT_EQ(RechercheMot(un, QByteArray("ANANAS")).Haut, 0);
    EXPECT_EQ(RechercheMot(un, QByteArray("ZEBRES")).Haut, 1);
    EXPECT_EQ(RechercheMot(un, QByteArray("ZEBRES")).Milieu, 0);
}

TEST(RechercheMot, EmptyListFindsNothingAndPlacesAtZero)
{
    const Dictionnaire vide(7);
    // With no entry to probe, the bounds keep their starting values, -1 and 0, and Milieu is -1.
    // Mot must answer that index with an empty word.
    const EtatRecherche e = RechercheMot(vide, QByteArray("ABCDEFG"));
    EXPECT_FALSE(e.Trouve);
    EXPECT_EQ(e.Bas, -1);
    EXPECT_EQ(e.Haut, 0);
    EXPECT_EQ(e.Milieu, -1);
    EXPECT_TRUE(vide.Mot(e.Milieu).isEmpty());
    EXPECT_FALSE(MotConnu(vide, "ABCDEFG"));
}

TEST(RechercheMot, EmptyEntriesOfAShortFileDoNotHideTheWords)
{
    // A header stating 9 words over 3 records leaves 6 empty entries at the end.
    Dictionnaire court = Liste(5, {"BALLE", "LILAS", "ROUTE"});
    // The list now has 9 entries, the last 6 empty. ZZZZZ must still be placed at 3, right after
    // ROUTE, so empty entries rank after the words; an empty key must not match one of them.
    for (int i = 0; i < 6; ++i)
        court.InsereA(court.NombreMots(), QByteArray());
    for (const char* mot : {"BALLE", "LILAS", "ROUTE"})
        EXPECT_TRUE(RechercheMot(court, QByteArray(mot)).Trouve) << mot;
    EXPECT_EQ(RechercheMot(court, QByteArray("ZZZZZ")).Haut, 3);
    EXPECT_FALSE(RechercheMot(court, QByteArray()).Trouve);
}

TEST(RechercheMot, ComparesOnTheFirstLCharactersOnly)
{
    const Dictionnaire d = Liste(5, {"BALLE", "ROUTE"});
    // A key padded with blanks to eight characters, the form Cellule gives, matches on its first
    // five. Case does matter: "balle" is not BALLE.
    EXPECT_TRUE(RechercheMot(d, QByteArray("ROUTE   ")).Trouve);
    EXPECT_EQ(d.Cellule(1), QByteArray("ROUTE   "));
    EXPECT_TRUE(MotConnu(d, QStringLiteral("BALLE")));
    EXPECT_FALSE(MotConnu(d, QStringLiteral("balle")));
}

TEST(RechercheMot, LargestListNeedsNoMoreThanFifteenProbesAndFindsAll)
{
    // Every other word, so that a key falls in each gap as well.
    Dictionnaire grand(8);
    // Entry i is word number 2i, so word 2i + 1 falls between entries i and i + 1 and must give
    // Haut = i + 1.
    for (int i = 0; i < Dictionnaire::NombreMotsMaximum; ++i)
        grand.InsereA(i, MotNumero(2 * i, 8));
    int plusDeSondages = 0;
    for (int i = 0; i < grand.NombreMots(); ++i) {
        const EtatRecherche present = RechercheMot(grand, grand.Mot(i));
        ASSERT_TRUE(present.Trouve) << i;
        ASSERT_EQ(present.Milieu, i);
        const EtatRecherche absent = RechercheMot(grand, MotNumero(2 * i + 1, 8));
        ASSERT_FALSE(absent.Trouve) << i;
        ASSERT_EQ(absent.Haut, i + 1);
        plusDeSondages = std::max({plusDeSondages, present.Sondages, absent.Sondages});
    }
    // '@' comes just before 'A' in ASCII, so this key falls before entry 0, the one gap the loop
    // did not try.
    const EtatRecherche avant = RechercheMot(grand, QByteArray("AAAAAAA@"));
    EXPECT_EQ(avant.Haut, 0);
    plusDeSondages = std::max(plusDeSondages, avant.Sondages);
    // 32,768 places for a key: fifteen halvings, and no search does with fewer.
    EXPECT_EQ(plusDeSondages, 15);
}

TEST(InsereMot, InsertsAtHautAndKeepsOrder)
{
    Dictionnaire d = Liste(5, {"BALLE", "ROUTE"});
    // The cases run in this order on the same list, and the indexes depend on it. ABIME at 0 makes
    // three words, so ZEBRE goes to 3; LILAS then goes to 2. A repeat gives the index of the word
    // already there, an invalid word gives -1.
    struct Cas { const char* mot; ResultatInsertion resultat; int index; } cas[] = {
        {"ABIME", ResultatInsertion::Ajoute, 0},
        {"ZEBRE", ResultatInsertion::Ajoute, 3},
        {"LILAS", ResultatInsertion::Ajoute, 2},
        {"LILAS", ResultatInsertion::DejaPresent, 2},
        {"lilas", ResultatInsertion::MotInvalide, -1},
        {"LILA", ResultatInsertion::MotInvalide, -1},
        {"LIL-S", ResultatInsertion::MotInvalide, -1},
    };
    for (const Cas& c : cas) {
        const Insertion r = InsereMot(d, c.mot);
        EXPECT_EQ(r.Resultat, c.resultat) << c.mot;
        EXPECT_EQ(r.Index, c.index) << c.mot;
    }
    EXPECT_EQ(Contenu(d), (QByteArrayList{"ABIME", "BALLE", "LILAS", "ROUTE", "ZEBRE"}));
}

TEST(InsereMot, RefusesWhenTheHeaderCannotStateOneMoreWord)
{
    // With five letters the header record is the tighter limit; from six letters on, the count
    // stops at 32767.
    EXPECT_EQ(Dictionnaire::CapaciteMaximale(5), 9999);
    for (int l : {6, 7, 8})
        EXPECT_EQ(Dictionnaire::CapaciteMaximale(l), 32767);

    Dictionnaire plein(5);
    for (int i = 0; i < 9999; ++i)
        plein.InsereA(i, MotNumero(i, 5));
    // The 9999 words begin with AA, since 9998 is below 26 * 26 * 26 = 17576. ZEBRE is thus valid
    // and absent, and the full list is what must refuse it.
    const Insertion r = InsereMot(plein, "ZEBRE");
    EXPECT_EQ(r.Resultat, ResultatInsertion::DictionnairePlein);
    EXPECT_EQ(plein.NombreMots(), 9999);
    // A word already there is still reported as present.
    EXPECT_EQ(InsereMot(plein, plein.Mot(0)).Resultat, ResultatInsertion::DejaPresent);
}

TEST(SupprimeMot, RemovesTheFoundEntryDownToAnEmptyList)
{
    Dictionnaire d = Liste(5, {"BALLE", "LILAS", "ROUTE"});
    EXPECT_EQ(SupprimeMot(d, "CARTE").Resultat, ResultatSuppression::Absent);
    const Suppression r = SupprimeMot(d, "LILAS");
    EXPECT_EQ(r.Resultat, ResultatSuppression::Supprime);
    EXPECT_EQ(r.Index, 1);
    EXPECT_EQ(Contenu(d), (QByteArrayList{"BALLE", "ROUTE"}));
    // ROUTE was at 2 and moved down to 1 when LILAS was removed, so an index from before a
    // deletion is out of date after it.
    EXPECT_EQ(SupprimeMot(d, "ROUTE").Index, 1);
    EXPECT_EQ(SupprimeMot(d, "BALLE").Index, 0);
    EXPECT_EQ(d.NombreMots(), 0);
    EXPECT_EQ(SupprimeMot(d, "BALLE").Resultat, ResultatSuppression::Absent);
    // A list emptied by deletions still takes a word, at index 0.
    EXPECT_EQ(InsereMot(d, "BALLE").Index, 0);
}

TEST(InsereMot, AddingThenDeletingAWordRestoresTheList)
{
    Dictionnaire d = Liste(6, {"ANANAS", "MAISON", "TOMATE"});
    const QByteArrayList avant = Contenu(d);
    // FRAISE lands between ANANAS and MAISON, so a deletion that took a neighbour instead would
    // show in the comparison.
    ASSERT_EQ(InsereMot(d, "FRAISE").Resultat, ResultatInsertion::Ajoute);
    ASSERT_EQ(SupprimeMot(d, "FRAISE").Resultat, ResultatSuppression::Supprime);
    EXPECT_EQ(Contenu(d), avant);
}
