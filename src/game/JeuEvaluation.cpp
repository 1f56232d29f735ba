// SPDX-License-Identifier: GPL-3.0-or-later
// Evaluation of a validated proposal: the word check, the marks revealed
// letter by letter with their sounds, the letter points and the outcome.
#include "game/Jeu.h"

#include "dictionary/RechercheMot.h"
#include "game/Marques.h"
#include "game/PointsScore.h"

#include <algorithm>

void Jeu::VerifieProposition()
{
    const int n = Nombre();
    Partie& p = m_partie;

    if (MotExistantActif()) {
        if (MotConnu(m_dictionnaire, p.Mot2)) {
            p.Alerte = MessageAlerte::Aucun;
        } else {
            // The board is covered while the question is open.
            Alerte(MessageAlerte::MotInconnu);
            p.QuestionAjoutOuverte = true;
            const int reponse = m_env.AjoutMot(p.Mot2);
            p.QuestionAjoutOuverte = false;
            if (reponse != ReponseAjoutAjoute && reponse != ReponseAjoutPlein) {
                // Refused: the attempt is used up and nothing is written.
                EssaiPerdu();
                return;
            }
            // "Mot ajouté !" only for a word that went into the list; a full
            // list has already said why it did not.
            if (reponse == ReponseAjoutAjoute)
                Alerte(MessageAlerte::MotAjoute);
            else
                p.Alerte = MessageAlerte::Aucun;
        }
    }

    const EvaluationMarques e = CalculeMarques(p.Mot1, p.Mot2, n, p.LettresTrouvees);
    p.LettresMot = e.LettresMot;
    p.LettresProposition = e.LettresProposition;
    p.Marques = e.Marques;
    p.LettresUtilisees = e.LettresUtilisees;
    p.LettresTrouvees = e.LettresTrouvees;

    // The letters appear one by one, at the pace of their sounds.
    const int ligne = std::clamp(p.EssaiCourant, 0, 5) * 8;
    qint64 points = 0;
    for (int k = 0; k < n; ++k) {
        p.Plateau[ligne + k] = CasePlateau{ContenuCase::Lettre, p.LettresProposition[k], p.Marques[k], true};
        // The key's hint comes with the mark and its sound.
        m_indices.Marque(p.LettresProposition[k], p.Marques[k]);
        switch (p.Marques[k]) {
        case MarqueLettre::BienPlacee:
            points += 3;
            Effet(PasSequence::Son(SonLettreBienPlacee));
            break;
        case MarqueLettre::MalPlacee:
            points += 1;
            Effet(PasSequence::Son(SonLettreMalPlacee));
            break;
        default:
            Effet(PasSequence::Son(SonLettreAbsente));
            break;
        }
    }
    p.Score = ScoreAugmente(p.Score, points);
    AfficheRang();

    if (e.NombreBienPlaces == n) {
        p.SaisieActive = false;
        MotTrouve();
    } else if (p.EssaiCourant >= 5) {
        MotPerdu();
    } else {
        PrepareLigneSuivante();
        ++p.EssaiCourant;
        DemarreEssai();
    }
}
