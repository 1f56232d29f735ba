#pragma once
// Playing the sound events of the game.
//
// Event sounds are synchronous: JoueSon returns when the sound has ended,
// which gives the letter-by-letter marking of an attempt and the ball draw
// their rhythm. Only the opening sound plays in the background; an event
// sound asked for while it still plays waits for its end.
//
// Nothing here can hang the game: a sound that never ends is stopped a little
// after its own length, and a request that keeps being refused is given up.
#include "options/EvenementSon.h"
#include "options/SortieSon.h"
#include "storage/Reglages.h"

#include <functional>

class EvenementsSons
{
public:
    // Before an event sound: the normal mouse pointer and the main window
    // repainted, so that what the event has just changed is on screen while
    // the sound plays.
    using Rafraichissement = std::function<void()>;
    // After a sound: the normal mouse pointer again.
    using PointeurNormal = std::function<void()>;

    EvenementsSons(SortieSon& sortie, HorlogeSon& horloge, Rafraichissement rafraichit = {},
                   PointeurNormal pointeurNormal = {});

    // Sound event `evenement` (0..12) with the settings as they are now
    // (SonsActifs, FichiersSons): nothing when sounds are off, when the
    // machine has no wave output or when the event has no file; otherwise
    // returns when the sound has ended. A file that cannot be played gives the
    // system's alert sound instead.
    void JoueSon(int evenement, const Reglages& reglages);

    // The opening sound, at the end of start-up: played in the background,
    // once per run, only with sounds on (SonsActifs 1) and a wave output. A
    // request that fails is not repeated.
    void JoueSonOuverture(const Reglages& reglages);
    bool SonOuvertureJoue() const { return m_ouvertureJouee; }

    // The listen buttons of the sound windows: plays `chemin` to its end
    // whatever SonsActifs says (still nothing without a wave output or with an
    // empty path).
    void Ecoute(const QString& chemin);

    // Limits that keep the game from hanging.
    // How long after its own length a sound that has not ended is stopped.
    static constexpr int k_margeFinMs = 2000;
    // How long a request refused because another sound plays is repeated when
    // the end of that sound is not known (a sound that was not started here).
    static constexpr int k_attenteOccupeMs = 5000;
    // Pause between two requests.
    static constexpr int k_intervalleEssaiMs = 20;

private:
    // The file played to its end, after any sound still playing.
    void JoueJusquaLaFin(const QString& chemin);
    void Rafraichit();
    void RemetPointeur();

    SortieSon& m_sortie;
    HorlogeSon& m_horloge;
    Rafraichissement m_rafraichit;
    PointeurNormal m_pointeurNormal;
    bool m_ouvertureJouee = false;
    // When the sound started in the background should be over (the time of
    // the clock), or -1 when there is none.
    qint64 m_finSonFond = -1;
};
