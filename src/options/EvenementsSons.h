// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playing the sound events of the game.
//
// Nothing here waits: a sound is started and its end is told through the
// callback given with it, which gives the letter-by-letter marking of an
// attempt and the ball draw their rhythm when the window plays them in turn.
// Requests are played one after the other, in the order they came. Only the
// opening sound plays in the background; an event sound asked for while it
// still plays starts once it is over.
//
// Nothing here can hang the game: a sound that never ends is stopped a little
// after its own length, a request that keeps being refused is given up, and a
// request may set a ceiling past which its sound is cut (the closing sound).
#include "options/EvenementSon.h"
#include "options/SortieSon.h"
#include "storage/Reglages.h"

#include <deque>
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
    // A request is over (its sound ended, was stopped, or there was nothing
    // to play).
    using Fin = std::function<void()>;

    EvenementsSons(SortieSon& sortie, HorlogeSon& horloge, Rafraichissement rafraichit = {},
                   PointeurNormal pointeurNormal = {});

    // Sound event `evenement` (0..12) with the settings as they are now
    // (SonsActifs, FichiersSons): nothing when sounds are off, when the
    // machine has no wave output or when the event has no file; otherwise
    // `fin` comes when the sound has ended. A file that cannot be played gives
    // the system's alert sound instead. With `plafondMs` >= 0 the sound is
    // stopped once it has played that long. `fin` may come before this
    // returns when there is nothing to play.
    void JoueSon(int evenement, const Reglages& reglages, Fin fin = {}, int plafondMs = -1);

    // The opening sound, at the end of start-up: played in the background,
    // once per run, only with sounds on (SonsActifs 1) and a wave output. A
    // request that fails is not repeated.
    void JoueSonOuverture(const Reglages& reglages);
    bool SonOuvertureJoue() const { return m_ouvertureJouee; }

    // The listen buttons of the sound windows: plays `chemin` to its end
    // whatever SonsActifs says (still nothing without a wave output or with an
    // empty path).
    void Ecoute(const QString& chemin, Fin fin = {});

    // Whatever plays is stopped and the requests waiting are dropped, without
    // their ends (the game is closing).
    void Abandonne();
    // A request is playing or waiting.
    bool Occupe() const { return m_enCours || !m_file.empty(); }

    // Limits that keep the game from hanging.
    // How long after its own length a sound that has not ended is stopped.
    static constexpr int k_margeFinMs = 2000;
    // How long a request refused because another sound plays is repeated when
    // the end of that sound is not known (a sound that was not started here).
    static constexpr int k_attenteOccupeMs = 5000;
    // Pause between two requests.
    static constexpr int k_intervalleEssaiMs = 20;
    // Pause between two looks at a playing sound.
    static constexpr int k_intervalleSurveillanceMs = 100;

private:
    struct Demande
    {
        QString chemin;   // empty: nothing to play, only the end to tell
        Fin fin;
        int plafondMs = -1;
        bool evenement = true;  // an event sound: the window repainted first
        bool silence = false;   // nothing is played, the pointer is left alone
    };

    void Ajoute(Demande demande);
    void Suivante();
    void EssaieDemarrer();
    void Surveille();
    void Termine();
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

    std::deque<Demande> m_file;
    Demande m_courante;
    bool m_enCours = false;
    bool m_dansSuivante = false;
    // Scheduled continuations of an abandoned request find another number.
    quint64 m_numero = 0;
    qint64 m_limiteOccupe = 0;
    qint64 m_finAuPlusTard = 0;
};
