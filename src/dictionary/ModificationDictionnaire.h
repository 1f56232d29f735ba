// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The additions and deletions made by the unknown-word window and the
// dictionary editor. Both keep the list in strictly ascending order, without
// duplicates.
#include "dictionary/Dictionnaire.h"

#include <QByteArray>

enum class ResultatInsertion
{
    Ajoute,            // inserted at Index (the search's Haut)
    DejaPresent,       // found at Index, nothing changed
    DictionnairePlein, // the words already are as many as the file header can
                       // state (9999 for 5 letters, 32767 otherwise): refused,
                       // since the file written afterwards could not be read back
    MotInvalide,       // not exactly L letters A to Z: refused, nothing changed
};

enum class ResultatSuppression
{
    Supprime,          // the entry at Index (the search's Milieu) was removed
    Absent,            // not in the list (always so in an empty list)
};

struct Insertion
{
    ResultatInsertion Resultat = ResultatInsertion::MotInvalide;
    int Index = -1;
};

struct Suppression
{
    ResultatSuppression Resultat = ResultatSuppression::Absent;
    int Index = -1;
};

// Looks `mot` up; when absent, inserts it at Haut (the later words move up one
// place) and the count grows by one; when a short file (a header stating more
// words than follow) left empty entries at the end, the word takes the place
// of one and the count stays. Only the words count towards a full list.
Insertion InsereMot(Dictionnaire& dictionnaire, const QByteArray& mot);
// Looks `mot` up; when found, removes the entry at Milieu (the later words move
// down one place) and the count drops by one. Deleting the last word leaves
// an empty dictionary.
Suppression SupprimeMot(Dictionnaire& dictionnaire, const QByteArray& mot);

// True when `mot` is exactly `longueur` letters A to Z.
bool EstMotValide(const QByteArray& mot, int longueur);
