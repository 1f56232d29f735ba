// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Letter hints of the visual keyboard: for the word in play, the best mark
// known so far for each letter. A letter is well placed as soon as one of
// its copies was marked well placed or is shown in the grid (the letters
// given at the start, the obligatory ones typed in advance); present when a
// copy was marked badly placed; absent only when every copy proposed was
// marked absent and none was ever marked otherwise. A hint never goes down:
// "AA" against a word with one A marks one A and leaves the other absent,
// and the letter stays well placed or present.
#include "game/Marques.h"

#include <QChar>
#include <array>

enum class IndiceLettre : quint8 { Inconnue, Absente, Presente, BienPlacee };

class IndicesClavier
{
public:
    // A new word: nothing is known.
    void Efface();
    // A letter of the hidden word the player sees in the grid.
    void LettreConnue(QChar lettre);
    // One mark of an evaluated proposal.
    void Marque(QChar lettre, MarqueLettre marque);

    // The hint of a letter (A..Z, either case); Inconnue for anything else.
    IndiceLettre Indice(QChar lettre) const;
    // The hint of each visual key 1..27 in `disposition` (1 azerty, 2
    // qwerty); element 0 and keys 28..30 stay Inconnue.
    std::array<IndiceLettre, 31> ParTouche(int disposition) const;

private:
    void Eleve(QChar lettre, IndiceLettre indice);
    std::array<IndiceLettre, 26> m_lettres{};
};
