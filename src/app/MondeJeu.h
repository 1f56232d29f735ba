// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The outside world of a game in play, as its controller (ControleurJeu)
// sees it: where the game is shown, the sounds, the windows that the steps
// of a sequence open, and the questions the rules ask with the saved-game
// file (QuestionsJeu, the same the rules see: the controller only shows the
// game before a question and holds the effects back while it is open).
// The main window gives the real one; tests give a scripted one.
#include "game/Ecran.h"
#include "game/EnvironnementJeu.h"
#include "game/Partie.h"
#include "game/PasSequence.h"

#include <functional>

class MondeJeu : public QuestionsJeu
{
public:
    // Shows this state of the game.
    virtual void Montre(const Ecran& ecran, const Partie& partie) = 0;
    // Plays a sound event and calls `fin` at its end (at once when silent).
    virtual void JoueSon(int evenement, std::function<void()> fin) = 0;
    // The modal window of a step (bonus, score entry, resume notice...).
    virtual void FenetrePas(const PasSequence& pas) = 0;
};
