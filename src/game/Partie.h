#pragma once
// The game in progress: every field the rules of a word and of a game share.
#include "game/EtatJeu.h"
#include "game/Marques.h"

#include <QString>
#include <array>

struct Partie
{
    EtatJeu Etat = EtatJeu::AucunePartie;

    int SaisieActive = 0;          // 1 while a proposal is expected
    int EssaiCourant = 0;          // attempt row in play, 0..5
    QString Mot1;                  // hidden word as drawn: 8 characters, the letters then spaces
    QString Mot2;                  // proposal being evaluated, exactly Nombre letters
    int position = 99;             // next input cell 0..Nombre; 99 outside any word
    std::array<QChar, 8> LettresMot{};
    std::array<QChar, 8> LettresProposition{};
    std::array<MarqueLettre, 8> Marques{};
    std::array<int, 8> LettresUtilisees{};
    std::array<int, 8> LettresTrouvees{};  // letter known to the player
    int SecondesEcoulees = 0;
    int PourcentTemps = 0;
    QString MotPrecedent;          // entry of the previous draw, across games too
    int LigneBonusFaite = 0;       // the ball grid is refilled before the next word
    int PartieReprise = 0;         // a saved game is being restored

    qint64 Score = 0;              // shown in Score(1)
    int NbMotsJoues = 0;
    int NbErreurs = 0;
    int NbBonus = 0;

    int FenetreVisible = 1;        // 0 while the main window is minimised
    int ScoresDifferes = 0;        // the high-score entry waits for the window

    int CompteTouches = 0;         // key presses since the last key release

    bool AnimationEnCours = false;
    int PhaseClignotement = 0;
};
