// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The thirteen sound events of the game. The number of an event is also its
// index in Reglages::FichiersSons.
#include <QString>

enum EvenementSon : int
{
    SonOuverture = 0,         // end of start-up (played once, without waiting)
    SonFermeture = 1,         // the main window is closing
    SonNouveauJeu = 2,        // a new game starts
    SonArretJeu = 3,          // a game is stopped without the save question
    SonLettreBienPlacee = 4,  // each well-placed letter of an attempt
    SonLettreMalPlacee = 5,   // each badly placed letter
    SonLettreAbsente = 6,     // each absent letter
    SonMotTrouve = 7,         // the word is found
    SonMotManque = 8,         // the word is missed
    SonTempsDepasse = 9,      // the thinking time has run out
    SonBouleJaune = 10,       // a yellow ball is drawn
    SonBouleNoire = 11,       // a black ball is drawn
    SonSuperBonus = 12,       // a line of five balls is completed
};

constexpr int k_nombreEvenementsSons = 13;

inline bool EvenementSonValide(int evenement)
{
    return evenement >= 0 && evenement < k_nombreEvenementsSons;
}

// Label of the event in the sound window: a space and the event's text
// ("Ouverture du jeu" ... "Tirage boule noire"); event 12 reads " Super bonus"
// in both languages. Empty for a number outside 0..12.
QString LibelleEvenementSon(int evenement, int langage);

// What the file box of an event shows: a space and the path, or
// " < Pas de son >" / " < No sound >" when the event has no file.
QString TexteFichierSon(const QString& chemin, int langage);
