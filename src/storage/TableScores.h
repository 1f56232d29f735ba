// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The high-score table of one word length: its ten best results, best first,
// kept in the files zirvo2K.SC5 to zirvo2K.SC8 as ten lines of five quoted
// fields (name, score, words, bonus, date). The game never creates these
// files; a missing or damaged one is reported and ends the program.
#include <QDate>
#include <QLocale>
#include <QString>

#include <array>
#include <optional>

constexpr int k_entreesScores = 10;

struct EntreeScore
{
    QString nom;   // 3 to 6 capitals, or "ZIRVO 2001" in an erased entry
    QString score; // decimal digits
    QString mots;  // words found in that game
    QString bonus; // bonus lines completed in that game
    QString date;  // dd/mm/yyyy with the locale's date separator, or empty

    bool operator==(const EntreeScore& autre) const
    {
        return nom == autre.nom && score == autre.score && mots == autre.mots && bonus == autre.bonus
               && date == autre.date;
    }
};

struct TableScores
{
    std::array<EntreeScore, k_entreesScores> entrees; // entry 0 is the best

    // Score of an entry as a number: the leading number of its text (blanks,
    // an optional sign, digits; 0 when there is none), held at the bounds of
    // 64 bits when larger.
    qint64 ValeurScore(int indice) const;
};

// The score written at the start of a text, as above.
qint64 NombreEnTete(const QString& texte);

// Reads the table at `chemin`. Empty when the file is missing or damaged:
// fewer than ten lines, a line without exactly five well-formed fields
// (quoted or bare), or a file too large to be one. Lines after the tenth
// are ignored. The window then shows texts 114 and 118 and ends the game.
std::optional<TableScores> LitScores(const QString& chemin);

// The file contents: ten lines of five quoted fields, CR LF, Latin-1.
QByteArray FormateScores(const TableScores& table);

// Rewrites the file atomically. On failure the previous file is untouched,
// false is returned with the reason in `erreur`, and the table in memory
// keeps what the caller put in it.
bool EcritScores(const QString& chemin, const TableScores& table, QString* erreur = nullptr);

// Rank of a score: the number of entries, from the first, whose score is
// greater than or equal to it, stopping at the first lower one. An equal
// score ranks below the entry already there. 0..10 (10: below them all).
int RangScore(const TableScores& table, qint64 score);

// Whether a finished game enters the table: it beats the tenth entry and at
// least one word was played.
bool EntreDansScores(const TableScores& table, qint64 score, int nbMotsJoues);

// "14/12/2026": two-digit day, two-digit month and four-digit year joined by
// the locale's date separator.
QString FormateDateScore(const QDate& date, const QLocale& locale = QLocale());

// The date separator of the locale's short date format ('/' when it has none).
QString SeparateurDate(const QLocale& locale);

// Inserts a finished game: the entries from its rank down move one place, the
// last one is lost, and the entry at the rank becomes name, score, words found
// (nbMotsJoues - 3, since a game ends at its third missed word; never below 0),
// bonus lines and date. Returns the rank (0..9), or -1, leaving the table as
// it was, when the game does not enter it (see EntreDansScores).
int InsereScore(TableScores& table, const QString& nom, qint64 score, int nbMotsJoues, int nbBonus,
                const QDate& date, const QLocale& locale = QLocale());

// The table of the erase button: ten entries "ZIRVO 2001", "0", "0", "0", "".
TableScores ScoresEffaces();
void EffaceScores(TableScores& table);
