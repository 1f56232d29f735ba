// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end of a game and the high-score table of its word length: the table
// is read again from its file, the result is compared with the tenth entry,
// the player gives a name, the entry goes in at its rank and the file is
// rewritten. The name entry and the table window are the caller's (asked
// through `demandeNom`, shown from NouvScore).
#include "storage/TableScores.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <functional>

struct IssueInsertionScore
{
    enum class Etat {
        FichierIntrouvable, // missing or damaged file: texts 114 and 118, then the game ends
        NonClasse,          // the result does not enter the table (no name asked)
        Classe,             // entered at rank NouvScore
    };
    Etat etat = Etat::NonClasse;
    int NouvScore = 0;      // 1-based rank of the new entry, 0 when none
    bool ecrit = false;     // the file holds the new entry
    QString erreur;         // why the rewrite failed
};

// `table` is the main window's table: it receives what the file holds, then
// the new entry (also when the rewrite fails, so the window shows it). On a
// missing or damaged file it is left as it was.
IssueInsertionScore InsereScorePartie(const QString& chemin, TableScores& table, qint64 score,
                                      int nbMotsJoues, int nbBonus, const std::function<QString()>& demandeNom,
                                      const QDate& date = QDate::currentDate(),
                                      const QLocale& locale = QLocale());

// The erase button of the table window: ten erased entries, written at once.
// On a failed write the table in memory keeps its entries, as the file does.
bool EffaceScoresFichier(const QString& chemin, TableScores& table, QString* erreur = nullptr);
