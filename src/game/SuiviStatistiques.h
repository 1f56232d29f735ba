// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps the player's statistics (storage/Statistiques.h) as games are
// played: the game tells each start and end of a game and of a word, this
// counts them for the word length and language of the game, times the words
// in play with the injected clock, and hands the statistics to be saved
// after every change to their holder (DepotStatistiques).
//
// A resumed saved game is the game that was stopped: it is not counted as
// played a second time. A word given up by stopping the game during it is
// not a word played (neither found nor lost), but ends the run of words
// found; its time in play counts.
#include "game/Horloge.h"
#include "storage/Statistiques.h"

// Where the statistics go after every change: their holder saves them.
// The main window's statistics book gives it; tests give one that counts.
class DepotStatistiques
{
public:
    virtual ~DepotStatistiques() = default;

    virtual void StatistiquesChangees(const Statistiques& statistiques) = 0;
};

class SuiviStatistiques
{
public:
    SuiviStatistiques(Statistiques& statistiques, const Horloge& horloge, DepotStatistiques& depot);

    // A game of `nombre` letters in `langue` begins; `reprise`: it is a saved
    // game taken up again.
    void PartieCommencee(int nombre, int langue, bool reprise);
    void MotCommence();
    // The word was found at attempt row `essaiCourant` (0..5).
    void MotTrouve(int essaiCourant);
    void MotPerdu();
    // The third word was lost: the game is over with `score`.
    void PartieFinie(qint64 score);
    // The game was stopped, during a word (`motEnCours`) or between two.
    void PartieArretee(bool motEnCours);

    const Statistiques& statistiques() const { return m_stats; }

private:
    StatistiquesJeu* Courante();
    void FinMot();
    void Change();

    Statistiques& m_stats;
    const Horloge& m_horloge;
    DepotStatistiques& m_depot;
    int m_nombre = 0;      // 0: no game being counted
    int m_langue = 0;
    qint64 m_debutMot = -1; // the clock when the word in play began, -1: none
};
