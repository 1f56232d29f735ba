// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small word list held in memory, for tests: the entries in the order
// given ("" leaves an entry never filled, as a short file does).
#include "dictionary/Dictionnaire.h"

#include <initializer_list>

inline Dictionnaire DictionnaireDe(int longueur, std::initializer_list<const char*> mots)
{
    Dictionnaire d(longueur);
    d.Redimensionne(int(mots.size()));
    int i = 0;
    for (const char* mot : mots)
        d.DefinitMot(i++, QByteArray(mot));
    return d;
}
