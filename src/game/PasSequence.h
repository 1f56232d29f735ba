// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One timed effect of a rule step. A step that has effects the player must
// see or hear in turn (the marks of a row with their sounds, the circles of
// a drawn ball, the pause on a completed line, the windows that follow a
// found or lost word) hands them to the outside world in order; the window
// plays them one after the other, showing the game as it was when each was
// asked; until the last one is over the game takes no command and keeps the
// keys and clicks on the input row for the row that opens after it.
#include "options/EvenementSon.h"

struct PasSequence
{
    enum class Type
    {
        Son,            // sound event `valeur` (an EvenementSon), played to its end
        Remplissage,    // red, green, blue widening circles on ball cell `valeur`, -1: the black ball
        Pause,          // `valeur` milliseconds with the screen as it is
        Felicitation,   // the window of a completed line of balls
        EntreeScore,    // the high-score entry of a finished game
        AnnonceReprise, // the notice that a saved game is resumed
        PartieBloquee,  // the notice that a saved game cannot be resumed: it cannot be deleted
    };

    Type type = Type::Pause;
    int valeur = 0;

    static PasSequence Son(EvenementSon evenement) { return {Type::Son, evenement}; }
    static PasSequence Remplissage(int cellule) { return {Type::Remplissage, cellule}; }
    static PasSequence Pause(int millisecondes) { return {Type::Pause, millisecondes}; }
    static PasSequence Felicitation() { return {Type::Felicitation, 0}; }
    static PasSequence EntreeScore() { return {Type::EntreeScore, 0}; }
    static PasSequence AnnonceReprise() { return {Type::AnnonceReprise, 0}; }
    static PasSequence PartieBloquee() { return {Type::PartieBloquee, 0}; }

    bool operator==(const PasSequence& autre) const { return type == autre.type && valeur == autre.valeur; }
};
