// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game in progress: every field the rules of a word and of a game share.
#include "game/EtatJeu.h"
#include "game/Marques.h"

#include <QString>
#include <array>

struct Partie
{
    EtatJeu Etat = EtatJeu::AucunePartie;

    bool SaisieActive = false;     // a proposal is expected
    int EssaiCourant = 0;          // attempt row in play, 0..5
    quint32 EssaisCommences = 0;   // attempts started, never reset: each new one restarts the
                                   // countdown and gives the focus to the input row
    QString Mot1;                  // hidden word as drawn: 8 characters, the letters then spaces
    QString Mot2;                  // proposal being evaluated, exactly Nombre letters
    std::array<QChar, 8> Saisie{}; // the input row: the letters typed (capitals), null where empty
    int position = 99;             // next input cell 0..Nombre; 99 outside any word
    std::array<QChar, 8> LettresMot{};
    std::array<QChar, 8> LettresProposition{};
    std::array<MarqueLettre, 8> Marques{};
    std::array<int, 8> LettresUtilisees{};
    std::array<int, 8> LettresTrouvees{};  // letter known to the player
    int SecondesEcoulees = 0;
    int PourcentTemps = 0;
    int SecondesRestantes = 0;     // the countdown of the attempt; 0 when none is shown
    QString MotPrecedent;          // entry of the previous draw, across games too
    bool LigneBonusFaite = false;  // the ball grid is refilled before the next word
    bool PartieReprise = false;    // a saved game is being restored

    qint64 Score = 0;              // shown in Score(1)
    int NbMotsJoues = 0;
    int NbErreurs = 0;
    int NbBonus = 0;

    bool FenetreVisible = true;    // false while the main window is minimised
    bool ScoresDifferes = false;   // the high-score entry waits for the window

    int CompteTouches = 0;         // key presses since the last key release
    bool QuestionAjoutOuverte = false; // the unknown-word question is open: the countdown waits

    bool AnimationEnCours = false;
    int PhaseClignotement = 0;
};
