// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saisie, the name entry of a new high score: "Nouveau score !", a frame
// "Entrez votre nom :" with six letter tiles filled from the left. The window
// takes every key: letters (in capitals), Backspace, and Enter, which closes
// it once three letters are typed. There is no other way out.
#include "storage/SaisieNom.h"
#include "platform/DialogueJeu.h"

#include <array>

class Panneau3D;
class QGroupBox;

class Saisie : public DialogueJeu
{
    Q_OBJECT

public:
    static constexpr int Largeur = 4095;
    static constexpr int Hauteur = 1650;

    // `langage`: 0 French, 1 English.
    explicit Saisie(int langage, QWidget* parent = nullptr);

    // The name accepted with Enter (NomScore); empty until then.
    QString NomScore() const { return m_saisie.Nom(); }
    Panneau3D* Relief(int i) const { return m_relief.at(static_cast<size_t>(i)); }

protected:
    bool ToucheEnfoncee(int code, QKeyEvent* evenement) override;
    void ToucheRelachee(QKeyEvent* evenement) override;

private:
    void AfficheLettres();

    SaisieNom m_saisie;
    QGroupBox* m_fond = nullptr;
    std::array<Panneau3D*, 6> m_relief{};
};

// Opens Saisie over `parent` (centred on it) and returns the name typed.
QString DemandeNomScore(QWidget* parent, int langage, const MontreFenetre& montre = {});
