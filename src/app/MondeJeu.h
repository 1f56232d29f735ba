#pragma once
// The outside world of a game in play, as its controller (ControleurJeu)
// sees it: where the game is shown, the sounds, the windows that the steps
// of a sequence open, the questions the rules ask and the saved-game file.
// The main window gives the real one; tests give a scripted one.
#include "game/Ecran.h"
#include "game/Partie.h"
#include "game/PasSequence.h"
#include "storage/PartieSauvee.h"

#include <QString>

#include <functional>
#include <optional>

class MondeJeu
{
public:
    virtual ~MondeJeu() = default;

    // Shows this state of the game.
    virtual void Montre(const Ecran& ecran, const Partie& partie) = 0;
    // Plays a sound event and calls `fin` at its end (at once when silent).
    virtual void JoueSon(int evenement, std::function<void()> fin) = 0;
    // The modal window of a step (bonus, score entry, resume notice...).
    virtual void FenetrePas(const PasSequence& pas) = 0;

    // The questions the rules ask, answered at once (modal windows).
    virtual int AjoutMot(const QString& mot) = 0;
    virtual bool ConfirmeArret() = 0;
    virtual bool DemandeSauvegarde() = 0;

    // The saved game of the current word length.
    virtual bool EcritPartieSauvee(const PartieSauvee& partie) = 0;
    virtual std::optional<PartieSauvee> ReprendPartieSauvee() = 0;
    virtual bool PartieSauveeBloquee() = 0;
};
