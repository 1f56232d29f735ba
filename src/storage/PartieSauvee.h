#pragma once
// A game stopped between two words and kept for later, in the file
// zirvo2K.SA5 to zirvo2K.SA8 of its word length: 51 lines, CR LF.
//   lines 1..25   the ball grid, cell 0 to 24, a bare 0 or 1 each
//   lines 26..50  a bare 0 each, ignored when read
//   line 51       "OptionVal","Aleatoire","IntervalTemps","MotExistant",
//                 "Poidscore","score",NbErreurs,NbMotsJoues,NbBonus
// The hidden word, the attempt grid and the obligatory letters are not kept.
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
    QString OptionVal;
    QString Aleatoire;
    QString IntervalTemps;
    QString MotExistant;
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
// line 51 without exactly nine well-formed fields, or a value out of range
// (OptionVal 0..2, Aleatoire 0..OptionVal, IntervalTemps 5..60, MotExistant
// 0 or 1, score 0..2147483647, NbErreurs 0..2, NbMotsJoues NbErreurs..32767,
// NbBonus 0..32767). Every field may be quoted or bare; lines 26 to 50 and
// the weight text are not looked at; lines after the 51st are ignored.
std::optional<PartieSauvee> LitPartieSauvee(const QString& chemin);

// Reads the saved game and, once it is fully read, deletes the file: a game
// is resumed once. Empty, leaving the file where it is, when it is missing,
// damaged or cannot be deleted (it would otherwise be offered again).
std::optional<PartieSauvee> ReprendPartie(const QString& chemin);

// After ReprendPartie gave nothing: true when the file still holds a saved
// game that reads whole, which is then one it could not delete (a read-only
// folder or file system).
bool PartieSauveeBloquee(const QString& chemin);

// Puts the restored settings into `reglages` (OptionVal, Aleatoire,
// IntervalTemps, MotExistant). The obligatory letters (Futur3) are not saved:
// when the restored settings show fewer letters than the current obligatory
// ones need, Futur3 is lowered so that Aleatoire + Futur3 <= OptionVal still
// holds. The caller then recomputes the weight (CalculePoids).
void AppliquePartieSauvee(Reglages& reglages, const PartieSauvee& partie);
