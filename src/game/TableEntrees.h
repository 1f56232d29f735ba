// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What becomes of each key and click the game is given: one table, by the
// kind of input, the moment it comes and the state of the game. Every typed
// character, key pressed or released, click on the visual keyboard, click on
// the button over the input row and the first command of the bar goes
// through it, and so does the input kept during a sequence when it is given
// back to the row.
#include "game/EtatJeu.h"

enum class GenreEntree
{
    Repetition,     // a character typed while its key is still held down
    Caractere,      // a letter, Backspace or Enter typed
    AutreCaractere, // any other character typed
    Suppression,    // Delete pressed down
    AutreTouche,    // any other key pressed down, a click beside the visual keys
    Relachement,    // a key released
    ToucheVisuelle, // a key of the visual keyboard clicked, or a right click on it
    ToucheMorte,    // a left click on the letter key the layout leaves unused
    Suivant,        // the button over the input row
    Commande,       // the first command of the bar: new game, or stop
};

enum class MomentEntree
{
    Libre,    // nothing is playing
    Sequence, // the effects of a step are playing
    Reprise,  // kept during a sequence, now given back to the row
};

enum class SuiteEntree
{
    Ignoree,    // nothing happens
    Ligne,      // goes to the input row now
    Gardee,     // waits for the row that opens after the sequence (its key shown pressed);
                // given back, it goes on waiting for the next word's row
    Abandonnee, // given back to a game that has ended or stopped: dropped, with all that waits
    Relachee,   // the keys count as released: the next press types
    MotSuivant, // the next word is drawn
    Remise,     // the finished game's board is cleared, the attract animation starts
    Demarre,    // a new game starts
    Arret,      // the game in play is stopped, once the player says so
};

// `gardeesPleines`: as much input waits as a row can ever use; nothing more is kept.
SuiteEntree DecideEntree(GenreEntree genre, MomentEntree moment, EtatJeu etat, bool gardeesPleines);
