// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The regions of the main window, and the focus holder that takes the keys
// during a word: what the window's outside world and its screen-reader side
// both reach the controls through. Grille95 builds them and outlives both.
class QWidget;
class VueBarreCommandes;
class VueClavier;
class VueColonneDroite;
class VueColonneGauche;
class VueGrille;

struct VuesGrille95
{
    QWidget* fenetre = nullptr;  // the main window: parent of the windows it opens
    VueBarreCommandes* barre = nullptr;
    VueColonneGauche* gauche = nullptr;
    VueGrille* grille = nullptr;
    VueColonneDroite* droite = nullptr;
    VueClavier* clavier = nullptr;
    QWidget* gameTitr = nullptr;  // the input row
};
