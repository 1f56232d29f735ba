// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game stopped between two words and kept for later, in the file
// zirvo2K.SA5 to zirvo2K.SA8 of its word length: 51 lines, CR LF.
//   lines 1..25   the ball grid, cell 0 to 24, a bare 0 or 1 each
//   lines 26..50  a bare 0 each, ignored when read
//   line 51       "OptionVal","Aleatoire","IntervalTemps","MotExistant",
//                 "Poidscore","score",NbErreurs,NbMotsJoues,NbBonus
// The hidden word, the attempt grid and the obligatory letters are not kept.
//
// One model for the file and for the game: the rules fill it when the
// player stops between two words and take it back at the next new game.
#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

struct Reglages;

// The largest score, and the largest count of words or bonuses, a saved game
// holds. The game keeps its score and counts within them, and the writer
// holds what it is given to them, so that every game stopped can be resumed.
constexpr qint64 k_scoreMaximalPartie = 2147483647;
constexpr int k_compteMaximalPartie = 32767;

struct PartieSauvee
{
    std::array<int, 25> Boules{}; // 1 where the ball grid holds a ball
    // The difficulty settings the game was played with (see Reglages).
    int OptionVal = 0;
    int Aleatoire = 0;
    int IntervalTemps = 0;
    int MotExistant = 0;
    QString Poidscore;            // as the writer showed it; not used when read
    qint64 Score = 0;
    int NbErreurs = 0;
    int NbMotsJoues = 0;
    int NbBonus = 0;
};

// The file contents (Latin-1, 51 lines ended by CR LF). The score and the
// counts are held to the ranges the reader accepts.
QByteArray FormatePartieSauvee(const PartieSauvee& partie);

// Writes the file atomically, replacing any earlier save of that length. On
// failure nothing is replaced and false is returned, with the reason in
// `erreur`. A grid holding a complete line must have been refilled by the
// caller beforehand.
bool SauvePartie(const QString& chemin, const PartieSauvee& partie, QString* erreur = nullptr);

// Reads a saved game without touching the file. Empty when the file is
// missing or damaged: fewer than 51 lines, a ball flag other than 0 or 1,
// line 51 without exactly nine well-formed fields, a settings field that is
// not an integer, or a count out of range (score 0..2147483647, NbErreurs
// 0..2, NbMotsJoues NbErreurs..32767, NbBonus 0..32767). The four settings
// are returned as written (within the range of an int): the resume brings
// them into their ranges with the rule of every settings record
// (AppliquePartieSauvee). Every field may be quoted or bare; lines 26 to 50
// and the weight text are not looked at; lines after the 51st are ignored.
std::optional<PartieSauvee> LitPartieSauvee(const QString& chemin);

// Reads the saved game and, once it is fully read, deletes the file: a game
// is resumed once. Empty, leaving the file where it is, when it is missing,
// damaged or cannot be deleted (it would otherwise be offered again).
std::optional<PartieSauvee> ReprendPartie(const QString& chemin);

// After ReprendPartie gave nothing: true when the file still holds a saved
// game that reads whole, which is then one it could not delete (a read-only
// folder or file system).
bool PartieSauveeBloquee(const QString& chemin);
// The difficulty settings of `reglages` into `partie`, to be saved.
void PrendReglages(PartieSauvee& partie, const Reglages& reglages);

// Puts the restored settings into `reglages` (OptionVal, Aleatoire,
// IntervalTemps, MotExistant), then makes the record normal
// (NormaliseReglages): a value out of range is brought into it, and the
// obligatory letters (Futur3, not saved) give way when the restored settings
// show fewer letters than they need. The caller then recomputes the weight
// (CalculePoids).
void AppliquePartieSauvee(Reglages& reglages, const PartieSauvee& partie);
