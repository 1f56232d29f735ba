// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the rules choose for the command bar and the button under the grid:
// a picture of the bar (its number is the picture's, ico0 to ico9) and a
// caption (its number is the text's in the game's text table).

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

enum class TexteCommande {
    NouveauJeu = 200,     // "Nouveau jeu"
    ArretJeu = 202,       // "Arrêt jeu"
    MotSuivant = 236,     // "<< Mot suivant >>"
    ArretSauve = 240,     // "Arrêt/Sauve"
    PartieFinie = 242,    // "<< Partie finie >>"
};
