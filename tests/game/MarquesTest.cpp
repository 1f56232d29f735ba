// SPDX-License-Identifier: GPL-3.0-or-later
// The marks of a proposal: well placed first, then the leftmost free copy.
#include "game/Marques.h"

#include <gtest/gtest.h>

namespace {

QString EnChiffres(const EvaluationMarques& e, int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar('0' + int(e.Marques[i]));
    return s;
}

} // namespace

TEST(Marques, TableOfHiddenWordsAndProposals)
{
    struct Cas { const char* cache; const char* proposition; const char* marques; } cas[] = {
        {"BALLE", "LILAS", "10210"},
        {"ROUTE", "TERRE", "10102"},
        {"MAISON", "ANANAS", "110001"},
        {"BALLE", "BALLE", "22222"},
        {"BALLE", "CUIRS", "00000"},
        {"ABCDE", "EABCD", "11111"},
        {"LILAS", "BALLE", "01210"},   // two L in the proposal, two in the word
        {"AABBB", "BBAAA", "11110"},   // three A proposed, two in the word
        {"ALLEE", "LALLE", "11202"},   // well placed L and E served first
        {"ABAAA", "BAAAA", "11222"},
        {"ELEVES", "EEEEEE", "202020"},
        {"PAPAYER", "APAPAPA", "1111000"},
        {"ABCDEFGH", "HGFEDCBA", "11111111"},
        {"ANANASSE", "SANSASAN", "11102211"},
    };
    for (const Cas& c : cas) {
        const int n = int(qstrlen(c.cache));
        const EvaluationMarques e = CalculeMarques(c.cache, c.proposition, n);
        EXPECT_EQ(EnChiffres(e, n), QString(c.marques)) << c.cache << " / " << c.proposition;
        EXPECT_EQ(e.NombreBienPlaces, QString(c.marques).count('2')) << c.cache;
    }
}

TEST(Marques, EachHiddenLetterServesOneMarkAtMost)
{
    const EvaluationMarques e = CalculeMarques("ROUTE", "TERRE", 5);
    EXPECT_EQ(e.LettresUtilisees, (std::array<int, 8>{1, 0, 0, 1, 1, 0, 0, 0}));
    EXPECT_EQ(e.LettresMot[0], QChar('R'));
    EXPECT_EQ(e.LettresProposition[4], QChar('E'));
}

TEST(Marques, NewlyWellPlacedPositionsAreAddedToTheKnownLetters)
{
    const std::array<int, 8> connues{1, 0, 0, 0, 0, 0, 0, 0};
    const EvaluationMarques e = CalculeMarques("BALLE", "BILLE", 5, connues);
    EXPECT_EQ(e.LettresTrouvees, (std::array<int, 8>{1, 0, 1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(e.NouvellesTrouvees, (std::array<bool, 8>{false, false, true, true, true}));
    // A known letter not proposed again stays known.
    const EvaluationMarques f = CalculeMarques("BALLE", "CUIRS", 5, connues);
    EXPECT_EQ(f.LettresTrouvees, connues);
}

TEST(Marques, OnlyTheFirstNCharactersCountAndMissingOnesNeverMatch)
{
    // The hidden word is kept as an 8-character cell: letters, then spaces.
    EXPECT_EQ(EnChiffres(CalculeMarques("BALLE   ", "BALLE", 5), 5), "22222");
    EXPECT_EQ(CalculeMarques("BALLE   ", "BALLE", 5).Marques[5], MarqueLettre::Absente);
    EXPECT_EQ(EnChiffres(CalculeMarques("BAL", "BA", 5), 5), "22000");
    EXPECT_EQ(CalculeMarques("", "", 5).NombreBienPlaces, 0);
    EXPECT_EQ(CalculeMarques("ABCDEFGHIJ", "ABCDEFGHIJ", 12).NombreBienPlaces, 8);
}
