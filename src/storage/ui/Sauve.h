// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sauve, the saved-game window, in one of two modes: the question asked when
// a game is stopped between two words ("Voulez-vous enregistrer / la partie
// en cours ?", Oui / Non), and the notice that the last saved game resumes
// ("Vous allez jouer avec la / dernière partie enregistrée !", OK).
#include "platform/DialogueJeu.h"

class QLabel;
class QPushButton;

class Sauve : public DialogueJeu
{
    Q_OBJECT

public:
    static constexpr int Largeur = 4965;
    static constexpr int Hauteur = 2805;

    enum class Mode { Question, Avis };

    // `titre` is the game's title picture (GameTitr); `langage` 0 French, 1 English.
    Sauve(Mode mode, int langage, const QPixmap& titre = QPixmap(), QWidget* parent = nullptr);

    // Question mode: true once Oui was clicked.
    bool Reponse() const { return m_reponse; }
    QLabel* Message() const { return m_message; }
    QPushButton* BoutonOui() const { return m_oui; }
    QPushButton* BoutonNon() const { return m_non; }
    QPushButton* BoutonOk() const { return m_ok; }

private:
    bool m_reponse = false;
    QLabel* m_picture1 = nullptr;
    QLabel* m_picture2 = nullptr;
    QLabel* m_message = nullptr;
    QPushButton* m_oui = nullptr;
    QPushButton* m_non = nullptr;
    QPushButton* m_ok = nullptr;
};

// The save question; true for Oui.
bool DemandeSauvegardePartie(QWidget* parent, int langage, const QPixmap& titre = QPixmap(),
                             const MontreFenetre& montre = {});
// The notice that the last saved game is resumed.
void AnnonceReprisePartie(QWidget* parent, int langage, const QPixmap& titre = QPixmap(),
                          const MontreFenetre& montre = {});
