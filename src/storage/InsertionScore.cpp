// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/InsertionScore.h"

#include <optional>

// Both functions keep the caller's table and the score file in step, but they commit in opposite
// orders. Insertion changes memory first: the table is replaced by the file's content before the
// ranking test, so even an unranked result refreshes it. Erasing writes first and touches memory
// only once that has succeeded.
IssueInsertionScore InsereScorePartie(const QString& chemin, TableScores& table, qint64 score,
                                      int nbMotsJoues, int nbBonus, const std::function<QString()>& demandeNom,
                                      const QDate& date, const QLocale& locale)
{
    IssueInsertionScore issue;
    const std::optional<TableScores> lue = LitScores(chemin);
    if (!lue) {
        issue.etat = IssueInsertionScore::Etat::FichierIntrouvable;
        return issue;
    }
    table = *lue;
    if (!EntreDansScores(table, score, nbMotsJoues))
        return issue;

    const QString nom = demandeNom ? demandeNom() : QString();
    const int rang = InsereScore(table, nom, score, nbMotsJoues, nbBonus, date, locale);
    if (rang < 0)
        return issue;
    issue.etat = IssueInsertionScore::Etat::Classe;
    // InsereScore counts from 0, so a best result comes back as 0 and is shown as 1.
    issue.NouvScore = rang + 1;
    issue.ecrit = EcritScores(chemin, table, &issue.erreur);
    return issue;
}

bool EffaceScoresFichier(const QString& chemin, TableScores& table, QString* erreur)
{
    const TableScores effacee = ScoresEffaces();
    if (!EcritScores(chemin, effacee, erreur))
        return false;
    table = effacee;
    return true;
}
