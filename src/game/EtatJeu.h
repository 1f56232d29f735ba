// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four states of a game, as the command bar shows them. Captions, icons
// and which buttons are available are derived from this state, never the
// other way round.
enum class EtatJeu
{
    AucunePartie, // "Nouveau jeu" offered, nothing running
    MotEnCours,   // a word is in play: "Arrêt jeu", timers running
    EntreMots,    // a word is finished: "Arrêt/Sauve", "<< Mot suivant >>" shown
    PartieFinie,  // third word lost: "Nouveau jeu", "<< Partie finie >>" shown
};
