// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the rules choose for the command bar and the button under the grid:
// a picture of the bar (its number is the picture's, ico0 to ico9) and a
// caption (one of the game's texts).
#include "resources/Textes.h"

enum class IconeCommande {
    Propre = -1,          // the button keeps a picture of its own
    NouveauJeu = 0,
    ArretJeu = 1,
    ArretSauve = 2,
    Reglages = 3,
    ReglagesGrise = 4,
    Dictionnaire = 5,
    DictionnaireGrise = 6,
    Sons = 7,
    SonsGrise = 8,
    NouveauJeuEteint = 9, // the attract blink of the new-game light
};

// The captions are texts of the table, by their names (IdTexte::NouveauJeu,
// ArretJeu, MotSuivant, ArretSauve, PartieFinie).
using TexteCommande = IdTexte;
