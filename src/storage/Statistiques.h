// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's statistics, kept for every word length (5 to 8) and each of
// the two languages: games played and finished, words found and lost, the
// streaks of words found in a row, the attempt at which each word was found,
// the best and the average score of a finished game and the time spent
// playing. They live in the file zirvo2K.STA of the data folder, beside the
// settings and the score tables, one line per length and language.
//
// The file, CR LF lines of bare integers separated by commas:
//   line 1       ZIRVO2K-STA,1          the kind of file and its version
//   lines 2..9   length,language,played,finished,found at attempt 1..6,
//                lost,current streak,best streak,attempt of the last word
//                found (0: none yet),best score,sum of the scores,seconds
// one line for each length 5..8 and language 0..1, in any order, each once.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Every figure is held within 0..this, as a saved game holds its score: a
// count that reaches it stays there.
constexpr qint64 k_plafondStatistique = 2147483647;
constexpr int k_essaisParMot = 6;

// The figures of one word length in one language.
struct StatistiquesJeu
{
    qint64 PartiesJouees = 0;  // games started (a resumed game is the same game)
    qint64 PartiesFinies = 0;  // games that went on to their third lost word
    std::array<qint64, k_essaisParMot> TrouvesAuEssai{}; // words found at attempt 1..6
    qint64 MotsPerdus = 0;
    qint64 SerieCourante = 0;  // words found in a row, up to now
    qint64 MeilleureSerie = 0;
    int DernierEssaiTrouve = 0; // attempt 1..6 of the last word found, 0 before any
    qint64 MeilleurScore = 0;  // of a finished game
    qint64 SommeScores = 0;    // of the finished games, for their average
    qint64 SecondesJeu = 0;    // time words were in play

    qint64 MotsTrouves() const;
    qint64 MotsJoues() const;
    // Share of the words played that were found, in whole percent (rounded
    // half up); 0 before any word.
    int PourcentTrouves() const;
    // Average score of a finished game, rounded half up; 0 before any.
    qint64 ScoreMoyen() const;
    bool Vide() const;

    // --- What a game tells -------------------------------------------------
    void PartieCommencee();
    // A word found at attempt `essai` (1..6; anything else is not counted).
    void MotTrouve(int essai);
    void MotPerdu();
    // A word given up in play (the game stopped during it): not a word
    // played, but the run of words found stops there.
    void MotAbandonne();
    void PartieFinie(qint64 score);
    void AjouteTemps(qint64 secondes);

    bool operator==(const StatistiquesJeu& autre) const;
    bool operator!=(const StatistiquesJeu& autre) const { return !(*this == autre); }
};

// Brings the figures into their bounds and makes them agree with each other
// (no more games finished than played, streaks within the words found, the
// best score within the sum); a hand-edited file cannot show what no game
// could have left.
void NormaliseStatistiques(StatistiquesJeu& s);

constexpr int k_longueurMin = 5;
constexpr int k_longueurMax = 8;

struct Statistiques
{
    // 4 lengths x 2 languages.
    std::array<StatistiquesJeu, 8> tables{};

    // The figures of `nombre` letters (held within 5..8) in `langue` (0 French,
    // anything else English).
    StatistiquesJeu& De(int nombre, int langue);
    const StatistiquesJeu& De(int nombre, int langue) const;

    bool operator==(const Statistiques& autre) const { return tables == autre.tables; }
};

// Path of the statistics file in the data directory.
QString CheminStatistiques(const QString& repertoire);

// The file contents.
QByteArray FormateStatistiques(const Statistiques& statistiques);

// The statistics held by the lines of a file, or nothing when it is not one
// of ours: a first line other than the kind and version above, a line
// without exactly 17 fields, a field that is not an integer, a length or a
// language out of range, a length and language given twice or not at all.
// Numbers are then brought into bounds (NormaliseStatistiques). Lines after
// the ninth are ignored.
std::optional<Statistiques> AnalyseStatistiques(const QStringList& lignes);

enum class OrigineStatistiques
{
    Fichier, // read as it was
    Absent,  // no file yet (the first game since statistics exist): empty
    Abime,   // damaged, unreadable or not a plain file: empty, the player is told
};

struct LectureStatistiques
{
    Statistiques statistiques;
    OrigineStatistiques origine = OrigineStatistiques::Absent;
};

// Reads the file at `chemin`; never fails: empty statistics when it is
// missing or damaged (origine says which).
LectureStatistiques LitStatistiques(const QString& chemin);

// Rewrites the file atomically: on failure the previous file is untouched
// and false is returned, with the reason in `erreur`.
bool EcritStatistiques(const QString& chemin, const Statistiques& statistiques, QString* erreur = nullptr);
