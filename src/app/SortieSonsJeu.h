// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's way to the sound events and to the listen buttons of the
// sound windows. Nothing here waits: the end of a sound is told through the
// callback given with it.
#include "storage/Reglages.h"

#include <functional>

class SortieSonsJeu
{
public:
    using Fin = std::function<void()>;

    virtual ~SortieSonsJeu() = default;
    // Sound event 0..12, played after any sound asked before; `fin` comes when
    // it has ended (at once when the sounds are off or the event has no wave
    // file, possibly before this returns). With `plafondMs` >= 0 the sound is
    // cut once it has played that long.
    virtual void JoueSon(int evenement, const Reglages& reglages, Fin fin, int plafondMs = -1) = 0;
    // The opening sound (event 0), started without waiting for its end. Only
    // called while the sounds are on; the sound layer checks that the system
    // has a wave-output device.
    virtual void DemarreSonOuverture(const Reglages& reglages) = 0;
    // A listen button of the sound windows: the wave file played to its end,
    // whatever SonsActifs says (nothing with an empty path or without a
    // wave-output device).
    virtual void Ecoute(const QString& chemin) = 0;
    // Whatever plays stops and the sounds waiting are dropped, their ends
    // untold (the game is closing).
    virtual void Abandonne() = 0;
    // `fin` once nothing played is heard any more: an ended sound may still
    // be sounding on the output (the program must not end before).
    virtual void QuandSilence(Fin fin)
    {
        if (fin)
            fin();
    }
};

// No sound at all: every end comes at once.
class SortieSonsMuette : public SortieSonsJeu
{
public:
    void JoueSon(int, const Reglages&, Fin fin, int) override
    {
        if (fin)
            fin();
    }
    void DemarreSonOuverture(const Reglages&) override {}
    void Ecoute(const QString&) override {}
    void Abandonne() override {}
};
