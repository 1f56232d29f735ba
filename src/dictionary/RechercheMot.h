// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one bisection search over the word list, used by the game's check of a
// proposal, the unknown-word window and the dictionary editor alike.
#include "dictionary/Dictionnaire.h"

#include <QByteArray>
#include <QString>

struct EtatRecherche
{
    int Bas = -1;        // highest index known to hold a word smaller than the key
    int Haut = 0;        // lowest index known to hold a word greater than the key:
                         // where the key belongs when it is not found
    int Milieu = -1;     // last index compared; the key's index when found
    bool Trouve = false; // entry Milieu, cut to L characters, equals the key
    int Sondages = 0;    // entries compared to reach the answer
};

// Searches `cle` (L characters, upper case) in `dictionnaire`, comparing on
// the first L characters by character codes. At most 15 probes for the
// largest list.
//
// An empty list has nothing to compare: the result is Bas -1, Haut 0,
// Milieu -1 and Trouve false (so the key belongs at 0). Empty entries left at
// the end by a short file sort after every word and are never found.
EtatRecherche RechercheMot(const Dictionnaire& dictionnaire, const QByteArray& cle);
EtatRecherche RechercheMot(const Dictionnaire& dictionnaire, const QString& cle);

// The game's existence check: the proposal is known when the entry at Milieu
// equals it.
bool MotConnu(const Dictionnaire& dictionnaire, const QString& proposition);
