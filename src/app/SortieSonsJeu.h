#pragma once
// The main window's way to the sound events and to the listen buttons of the
// sound windows.
#include "storage/Reglages.h"

class SortieSonsJeu
{
public:
    virtual ~SortieSonsJeu() = default;
    // Sound event 0..12, played to its end (nothing when the sounds are off
    // or the event has no wave file).
    virtual void JoueSon(int evenement, const Reglages& reglages) = 0;
    // The opening sound (event 0), started without waiting for its end. Only
    // called while the sounds are on; the sound layer checks that the system
    // has a wave-output device.
    virtual void DemarreSonOuverture(const Reglages& reglages) = 0;
    // A listen button of the sound windows: the wave file played to its end,
    // whatever SonsActifs says (nothing with an empty path or without a
    // wave-output device).
    virtual void Ecoute(const QString& chemin) = 0;
};

// No sound at all.
class SortieSonsMuette : public SortieSonsJeu
{
public:
    void JoueSon(int, const Reglages&) override {}
    void DemarreSonOuverture(const Reglages&) override {}
    void Ecoute(const QString&) override {}
};
