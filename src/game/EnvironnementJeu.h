// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the rules of a game need from the outside world: the timed
// effects (sounds, the ball fill, pauses, the windows that follow them), the
// modal questions and the saved-game file. The main window's controller gives
// the real ones; tests give a scripted one.
#include "game/PasSequence.h"
#include "storage/PartieSauvee.h"

#include <QString>
#include <optional>

// Answers of the unknown-word question.
constexpr int ReponseAjoutAjoute = 0;
constexpr int ReponseAjoutRefuse = 1;
constexpr int ReponseAjoutPlein = 2;

// The questions the rules ask and the saved-game file: what the controller's
// outside world (app/MondeJeu) answers as well, so both say it once.
class QuestionsJeu
{
public:
    virtual ~QuestionsJeu() = default;

    // Unknown-word question: ReponseAjoutAjoute (0) when the word was added,
    // ReponseAjoutRefuse (1) when refused, ReponseAjoutPlein (2) when the
    // player accepted it but the list was full: the proposal is evaluated and
    // nothing says the word was added.
    virtual int AjoutMot(const QString& mot) = 0;
    // The player asked to stop the game in play: true when the answer is Yes.
    virtual bool ConfirmeArret() = 0;
    // Save question when the game is stopped between words: true for Yes.
    virtual bool DemandeSauvegarde() = 0;

    // Saved game of the current word length.
    virtual bool EcritPartieSauvee(const PartieSauvee& partie) = 0;
    // The saved game, read whole and then deleted; nothing when there is none
    // or it cannot be read (it then stays where it is).
    virtual std::optional<PartieSauvee> ReprendPartieSauvee() = 0;
    // After ReprendPartieSauvee gave nothing: true when a whole saved game is
    // there all the same, one that could not be deleted (a read-only
    // folder). It is not resumed, since it would come back at every new game;
    // the step PartieBloquee tells the player why.
    virtual bool PartieSauveeBloquee() { return false; }
};

class EnvironnementJeu : public QuestionsJeu
{
public:
    // A timed effect, after those already asked. True when it is played
    // later, in turn: the game then waits for FinSequence(), keeping what is
    // typed meanwhile; false
    // when it was played at once (tests, which drain every step as it comes).
    virtual bool AjoutePas(const PasSequence& pas) = 0;
};
