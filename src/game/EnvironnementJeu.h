#pragma once
// Everything the rules of a game need from the outside world: sounds, the
// screen, the modal questions and the saved-game file. The main window gives
// the real ones; tests give a scripted one.
#include <QString>
#include <array>
#include <optional>

// What a saved game keeps between two sessions of play.
struct InstantanePartie
{
    std::array<int, 25> Boules{};  // placed flags of the ball grid
    QString OptionVal;
    QString Aleatoire;
    QString IntervalTemps;
    QString MotExistant;
    QString Poidscore;             // as text, for the file; recomputed on restore
    qint64 Score = 0;
    int NbErreurs = 0;
    int NbMotsJoues = 0;
    int NbBonus = 0;
};

// Answers of the unknown-word question.
constexpr int ReponseAjoutAjoute = 0;
constexpr int ReponseAjoutRefuse = 1;
constexpr int ReponseAjoutPlein = 2;

class EnvironnementJeu
{
public:
    virtual ~EnvironnementJeu() = default;

    // Sound event 0..12; returns when the sound has ended (at once when
    // sounds are off). The real one shows the current state before playing.
    virtual void JoueSon(int evenement) = 0;
    // Put the current state on screen at once (before a long step).
    virtual void Rafraichit() = 0;
    // The widening-circle fill in red, then green, then blue, on ball cell
    // 0..24, or on the black-ball panel for -1; returns when it is over.
    virtual void AnimeRemplissage(int cellule) = 0;
    // Blocking pause during which no input is handled.
    virtual void Attend(int millisecondes) = 0;

    // Unknown-word question: ReponseAjoutAjoute (0) when the word was added,
    // ReponseAjoutRefuse (1) when refused, ReponseAjoutPlein (2) when the
    // player accepted it but the list was full: the proposal is evaluated and
    // nothing says the word was added.
    virtual int AjoutMot(const QString& mot) = 0;
    // Congratulation window of a bonus line; returns when it is closed.
    virtual void FeliciteBonus() = 0;
    // High-score entry at the end of a game.
    virtual void InsereScore() = 0;
    // Save question when the game is stopped between words: true for Yes.
    virtual bool DemandeSauvegarde() = 0;
    // Notice that the last saved game is resumed.
    virtual void AnnonceReprise() = 0;

    // Saved game of the current word length.
    virtual bool EcritPartieSauvee(const InstantanePartie& partie) = 0;
    // The saved game, read whole and then deleted; nothing when there is none
    // or it cannot be read (it then stays where it is).
    virtual std::optional<InstantanePartie> ReprendPartieSauvee() = 0;
};
