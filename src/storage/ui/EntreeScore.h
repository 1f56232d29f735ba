// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end of a game, seen from the main window: the table of the length is
// read again (a missing or damaged file shows "Fichier des scores
// introuvable !" / "Veuillez réinstaller le jeu." and the game must end), a
// result that beats the tenth entry asks the player's name in Saisie, goes
// in at its rank and is written, and the Scores window shows it framed. A
// failed write says "Erreur d'écriture !" and the window still shows the
// entry (the file keeps its previous table).
#include "storage/TableScores.h"
#include "platform/DialogueJeu.h"

#include <QDate>

#include <array>
#include <functional>

struct ResultatPartie
{
    qint64 Score = 0;     // Score(1)
    int NbMotsJoues = 0;
    int NbBonus = 0;
};

// False when the score file was missing or damaged: the message has been
// shown and the caller ends the program.
bool InsereScoreJoueur(QWidget* parent, const QString& nomSCO, TableScores& table, const ResultatPartie& resultat,
                       int nombre, int langage, const MontreFenetre& montre = {},
                       const QDate& date = QDate::currentDate(), std::function<void(QWidget*)> ouvreStatistiques = {});
