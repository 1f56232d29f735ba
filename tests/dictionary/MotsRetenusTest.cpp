// SPDX-License-Identifier: GPL-3.0-or-later
// The words kept from long lists: every distinct word once, in order, through
// the sorting and merging of repeats that keeps the memory small.
#include "MotsRetenus.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <set>

namespace {

TEST(MotsRetenus, GardeChaqueMotUneFoisDansLOrdre)
{
    // 400,000 words drawn from 3 letters out of 5: many repeats, several
    // compactions, and the room growing while most words are new.
    for (int longueur : {1, 5, 8}) {
        SCOPED_TRACE(longueur);
        QRandomGenerator hasard(longueur);
        MotsRetenus mots(longueur);
        std::set<QByteArray> attendus;
        for (int i = 0; i < 400000; ++i) {
            QByteArray mot(longueur, 'A');
            for (int k = 0; k < std::min(3, longueur); ++k)
                mot[longueur - 1 - k] = char('A' + hasard.bounded(26));
            mots.Ajoute(mot);
            attendus.insert(mot);
        }
        EXPECT_EQ(mots.Liste(), QList<QByteArray>(attendus.begin(), attendus.end()));
        EXPECT_EQ(mots.Mot(mots.Nombre()), QByteArray());
        EXPECT_EQ(mots.Mot(-1), QByteArray());
    }
}

TEST(MotsRetenus, IgnoreCeQuiNEstPasUnMotDeSaLongueur)
{
    MotsRetenus mots(5);
    for (const char* mot : {"BALLE", "balle", "BALL", "BALLES", "BAL E", "BALL\xc9", "", "BALLE"})
        mots.Ajoute(QByteArray(mot));
    EXPECT_EQ(mots.Liste(), QList<QByteArray>{"BALLE"});
}

} // namespace
