// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playing the sound events of the game on the wave output (SortieSonQt).
//
// Nothing here waits: a sound is started and its end is told through the
// callback given with it, which gives the letter-by-letter marking of an
// attempt and the ball draw their rhythm when the window plays them in turn.
// Requests are played one after the other, in the order they came, each as
// soon as the output tells the one before has ended. Only the opening sound
// plays in the background; an event sound asked for while it still plays
// starts once it is over.
//
// Nothing here can hang the game: the output tells the end of every sound it
// starts, at its length at the latest (SortieSonQt), and a request may set a
// ceiling past which its sound is cut (the closing sound).
//
// The hourglass pointer goes when an event sound starts (what the event has
// just changed is on screen while the sound plays) and after every sound.
#include "options/EvenementSon.h"
#include "storage/Reglages.h"

#include <QObject>

#include <deque>
#include <functional>

class Horloge;
class SortieSonQt;

class EvenementsSons
{
public:
    // A request is over (its sound ended, was stopped, or there was nothing
    // to play).
    using Fin = std::function<void()>;

    EvenementsSons(SortieSonQt& sortie, Horloge& horloge);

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

private:
    struct Demande
    {
        QString chemin;   // empty: nothing to play, only the end to tell
        Fin fin;
        int plafondMs = -1;
        bool evenement = true;  // an event sound: the hourglass goes first
        bool silence = false;   // nothing is played, the pointer is left alone
    };
    // What the request in progress waits for from the output.
    enum class Attente
    {
        Rien,
        SortieLibre, // the background sound to end, to start its own
        FinSon,      // its own sound to end
    };

    void Ajoute(Demande demande);
    void Suivante();
    void EssaieDemarrer();
    void SurFinSon();
    void Termine();

    SortieSonQt& m_sortie;
    Horloge& m_horloge;
    bool m_ouvertureJouee = false;

    std::deque<Demande> m_file;
    Demande m_courante;
    bool m_enCours = false;
    Attente m_attente = Attente::Rien;
    bool m_dansSuivante = false;
    // Scheduled continuations of an abandoned request find another number.
    quint64 m_numero = 0;
    // The output's end notices come through it; it goes first, with them.
    QObject m_relais;
};
