// SPDX-License-Identifier: GPL-3.0-or-later
// The letter counts of the settings window stay consistent whichever bar moves.
#include "options/CompteursLettres.h"
#include "options/PoidsReglages.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {
// Expected counts, in the order visible, random, mandatory.
struct Etat
{
    int v, r, o;
};

void Attendu(const CompteursLettres& c, Etat e)
{
    EXPECT_EQ(c.Visibles(), e.v);
    EXPECT_EQ(c.Aleatoires(), e.r);
    EXPECT_EQ(c.Obligatoires(), e.o);
    // Both maxima follow the visible count, not what the other bar leaves free: a bar can be
    // pushed up to it, and the other one then gives way.
    EXPECT_EQ(c.MaxiAleatoires(), e.v);
    EXPECT_EQ(c.MaxiObligatoires(), e.v);
}
}

// From 2 visible letters to 1, the random one is given up and the mandatory one stays; at 0 both
// are gone.
TEST(CompteursLettres, BaisserLesVisiblesLibereLesAleatoiresDAbord)
{
    CompteursLettres c;
    c.Ouvre(2, 1, 1);
    Attendu(c, {2, 1, 1});
    c.ChangeVisibles(1);
    Attendu(c, {1, 0, 1});
    c.ChangeVisibles(0);
    Attendu(c, {0, 0, 0});
}

// The bar just moved wins and the other one shrinks to fit. With 2 visible, 2 random leave 0
// mandatory; asking then for 1 mandatory brings random back to 1.
TEST(CompteursLettres, DeuxAleatoiresPuisUneObligatoire)
{
    CompteursLettres c;
    c.Ouvre(2, 1, 1);
    c.ChangeAleatoires(2);
    Attendu(c, {2, 2, 0});
    c.ChangeObligatoires(1);
    Attendu(c, {2, 1, 1});
    c.ChangeObligatoires(2);
    Attendu(c, {2, 0, 2});
    c.ChangeAleatoires(1);
    Attendu(c, {2, 1, 1});
}

TEST(CompteursLettres, UneSeuleLettreVisibleNePeutEtreLesDeux)
{
    CompteursLettres c;
    c.Ouvre(1, 0, 1);
    c.ChangeAleatoires(1);
    Attendu(c, {1, 1, 0});
    c.ChangeObligatoires(1);
    Attendu(c, {1, 0, 1});
}

// With no visible letter the maxima are 0, so the 1 and the 2 asked for are both brought down to
// 0.
TEST(CompteursLettres, OuvertAZeroLesAutresBarresRestentAZero)
{
    CompteursLettres c;
    c.Ouvre(0, 0, 0);
    Attendu(c, {0, 0, 0});
    c.ChangeAleatoires(1);
    c.ChangeObligatoires(2);
    Attendu(c, {0, 0, 0});
    // Raising the visible count opens the other bars again.
    c.ChangeVisibles(1);
    c.ChangeObligatoires(1);
    Attendu(c, {1, 0, 1});
}

TEST(CompteursLettres, DesValeursHorsDesBarresSontRamenees)
{
    // Settings restored from a saved game or edited by hand.
    CompteursLettres c;
    // Each value is first brought into its range: 7 becomes 2, 5 becomes 2 and -3 becomes 0.
    c.Ouvre(7, 5, -3);
    Attendu(c, {2, 2, 0});
    // Each value fits alone but their sum, 2, exceeds the single visible letter. The random one
    // yields, as when the visible count is lowered.
    c.Ouvre(1, 1, 1);
    Attendu(c, {1, 0, 1});
    c.Ouvre(-1, 2, 2);
    Attendu(c, {0, 0, 0});
}

TEST(CompteursLettres, LaSommeNeDepassePasLesVisiblesQuelQueSoitLeParcours)
{
    // Every sequence of three moves from every opening state.
    for (int v0 = 0; v0 <= 2; ++v0)
        for (int r0 = 0; r0 <= v0; ++r0)
            for (int o0 = 0; o0 + r0 <= v0; ++o0)
                for (int coups = 0; coups < 9 * 9 * 9; ++coups) {
                    // `coups` is read as three base-9 digits, lowest first, each being one move:
                    // the quotient by 3 picks the bar, the remainder the value. For example 5
                    // gives 5, 0, 0: random set to 2, then visible set to 0 twice. The 10 opening
                    // states times 729 sequences make 7290 runs.
                    CompteursLettres c;
                    c.Ouvre(v0, r0, o0);
                    // A valid opening state must be kept as given, otherwise the sequences would
                    // not start where the loops say.
                    ASSERT_EQ(c.Aleatoires(), r0);
                    ASSERT_EQ(c.Obligatoires(), o0);
                    int reste = coups;
                    for (int k = 0; k < 3; ++k) {
                        const int coup = reste % 9;
                        reste /= 9;
                        const int barre = coup / 3;
                        const int valeur = coup % 3;
                        if (barre == 0)
                            c.ChangeVisibles(valeur);
                        else if (barre == 1)
                            c.ChangeAleatoires(valeur);
                        else
                            c.ChangeObligatoires(valeur);
                        // Checked after each move and not only at the end, since a later move
                        // could hide a sum that was briefly too large.
                        ASSERT_LE(c.Aleatoires() + c.Obligatoires(), c.Visibles());
                        ASSERT_GE(c.Aleatoires(), 0);
                        ASSERT_GE(c.Obligatoires(), 0);
                    }
                }
}

// `langage` picks the words and the locale picks the decimal sign, independently: the first case
// has French words with a decimal point. Two decimals are shown even for a whole number, as in
// 24.00.
TEST(PoidsReglages, TexteDuPanneauDePoids)
{
    struct Cas
    {
        int v, r, o;
        bool motExistant;
        int temps;
        int langage;
        QLocale::Language langue;
        QString attendu;
    };
    const Cas cas[] = {
        {0, 0, 0, true, 5, 0, QLocale::English, QStringLiteral("multiplié par 24.00")},
        {2, 0, 0, false, 60, 1, QLocale::English, QStringLiteral("multiplied with 0.50")},
        {1, 1, 0, false, 20, 1, QLocale::English, QStringLiteral("multiplied with 2.70")},
        // Exactly 0.625: the half goes up, with the French decimal comma.
        {2, 0, 0, false, 48, 0, QLocale::French, QStringLiteral("multiplié par 0,63")},
        {1, 0, 0, false, 30, 0, QLocale::French, QStringLiteral("multiplié par 1,60")},
    };
    for (const Cas& c : cas) {
        CompteursLettres compteurs;
        // The weight is computed from the counters, so the counts of each case pass through the
        // same limits as in the settings window.
        compteurs.Ouvre(c.v, c.r, c.o);
        const QLocale locale(c.langue);
        EXPECT_EQ(TexteAffPoids(PoidsReglagesCentiemes(compteurs, c.motExistant, c.temps),
                                c.langage, locale),
                  c.attendu);
    }
}
