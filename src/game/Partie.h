// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game in progress: every field the rules of a word and of a game share,
// each held once. What the window shows is computed from it (Jeu::ecran()).
#include "game/EtatJeu.h"
#include "game/Marques.h"

#include <QString>
#include <array>

// A cell of the board: empty, a letter not known yet (shown as a dot), or a letter.
enum class ContenuCase { Vide, Inconnue, Lettre };

struct CasePlateau
{
    ContenuCase contenu = ContenuCase::Vide;
    QChar lettre;                                 // with ContenuCase::Lettre
    MarqueLettre marque = MarqueLettre::Absente;
    bool marquee = false;                         // a letter of a proposal, evaluated
};

// The message of the line under the board.
enum class MessageAlerte
{
    Aucun,
    MotInconnu,  // the proposal is not in the list; the question follows
    MotAjoute,   // the player added it
    Bravo,       // a found word drew a yellow ball
    MotEtait,    // the word missed, given below
};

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
    std::array<bool, 8> SaisieImposee{}; // the obligatory letters, typed in advance
    int position = 99;             // next input cell 0..Nombre; 99 outside any word
    int Curseur = -1;              // where the cursor bars stand, as the last input left them: under
                                   // cell 0..Nombre-1, under the whole row (Nombre), -1 nowhere
    std::array<CasePlateau, 48> Plateau{}; // cell = row * 8 + column
    std::array<QChar, 8> LettresMot{};
    std::array<QChar, 8> LettresProposition{};
    std::array<MarqueLettre, 8> Marques{};
    std::array<int, 8> LettresUtilisees{};
    std::array<int, 8> LettresTrouvees{};  // letter known to the player
    int SecondesEcoulees = 0;
    bool JaugeTemps = false;       // the time gauge fills: from a word's first attempt to its end or its ball
    int PourcentTemps = 0;         // how far it is filled
    int SecondesRestantes = -1;    // the countdown of the attempt; -1 when none is shown
    QString MotPrecedent;          // entry of the previous draw, across games too
    bool LigneBonusFaite = false;  // the first complete line of balls is the bonus, shown green; the
                                   // grid is refilled before the next word
    bool PartieReprise = false;    // a saved game is being restored
    bool BouleNoire = false;       // the found word drew the black ball: shown until the next word

    MessageAlerte Alerte = MessageAlerte::Aucun;
    int LangueAlerte = 0;          // the language the message was given in
    bool LogoAllume = false;       // the ranking gauge: lit green during a game
    int LogoRouges = 0;            // its first shapes red as far as the score ranks, 0..5

    qint64 Score = 0;              // shown in Score(1)
    int NbMotsJoues = 0;
    int NbErreurs = 0;
    int NbBonus = 0;
    bool CompteursMontres = false; // the counts beside the board are the game's (an emptied board shows 0)

    bool FenetreVisible = true;    // false while the main window is minimised
    bool ScoresDifferes = false;   // the high-score entry waits for the window

    int CompteTouches = 0;         // key presses since the last key release
    bool QuestionAjoutOuverte = false; // the unknown-word question is open: the countdown waits
    bool PremiereCommandeEnCours = false; // the first command runs (its question, its sound): button 0 inset

    bool AnimationEnCours = false;
    int PhaseClignotement = 0;
    bool NouveauJeuEteint = false; // the new-game button dim, by the attract blink or its end
};
