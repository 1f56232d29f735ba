// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The marks of a proposal against the hidden word: 2 well placed, 1 badly
// placed, 0 absent. Well placed letters are served first; then, proposal
// positions left to right, each letter takes the leftmost copy of it in the
// hidden word that has not served a mark yet. Each hidden-word letter serves
// at most one mark.
#include <QChar>
#include <QString>
#include <array>

// The mark of one letter of a proposal (its number is the one the players'
// files and the tools print).
enum class MarqueLettre : quint8 { Absente = 0, MalPlacee = 1, BienPlacee = 2 };

struct EvaluationMarques
{
    std::array<QChar, 8> LettresMot{};         // letters of the hidden word
    std::array<QChar, 8> LettresProposition{}; // letters of the proposal
    std::array<MarqueLettre, 8> Marques{};     // per proposal position
    std::array<int, 8> LettresUtilisees{};     // 1 where a hidden-word letter served a mark
    std::array<int, 8> LettresTrouvees{};      // the known letters, well placed ones added
    std::array<bool, 8> NouvellesTrouvees{};   // well placed now and not known before
    int NombreBienPlaces = 0;                  // W: the word is found when W = n
};

// `motCache` and `proposition` are read on their first `n` characters (n is
// kept within 0..8; a missing character never matches anything).
// `lettresTrouvees` are the positions already known to the player.
EvaluationMarques CalculeMarques(const QString& motCache, const QString& proposition, int n,
                                 const std::array<int, 8>& lettresTrouvees = {});
