// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/ui/EntreeScore.h"

#include "platform/BoitesMessages.h"
#include "resources/Textes.h"
#include "storage/InsertionScore.h"
#include "storage/ui/Saisie.h"
#include "storage/ui/Scores.h"

// Takes a finished game's result through the score table: InsereScorePartie does the insertion and
// its outcome picks what the player sees. Only a score file that cannot be used returns false.
bool InsereScoreJoueur(QWidget* parent, const QString& nomSCO, TableScores& table, const ResultatPartie& resultat,
                       int nombre, int langage, const MontreFenetre& montre, const QDate& date,
                       std::function<void(QWidget*)> ouvreStatistiques)
{
    const IssueInsertionScore issue = InsereScorePartie(
        nomSCO, table, resultat.Score, resultat.NbMotsJoues, resultat.NbBonus,
        [&] { return DemandeNomScore(parent, langage, montre); }, date);
    switch (issue.etat) {
    case IssueInsertionScore::Etat::FichierIntrouvable:
        MessageErreur(parent, MessageEchecFichier(IdTexte::EchecScoresIntrouvables, langage));
        return false;
    // An unranked result ends here, with no message and no score window.
    case IssueInsertionScore::Etat::NonClasse:
        return true;
    case IssueInsertionScore::Etat::Classe:
        break;
    }
    // No return here: the entry is in `table`, which MontreScores displays.
    if (!issue.ecrit)
        MessageErreur(parent, MessageEchecFichier(IdTexte::EchecEcriture, langage));
    MontreScores(parent, table, nomSCO, nombre, langage, issue.NouvScore, montre, std::move(ouvreStatistiques));
    return true;
}
