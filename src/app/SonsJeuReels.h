// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound events of the game on the machine's wave output, paced by the
// system's clock.
#include "app/SortieSonsJeu.h"

#include <memory>

class EvenementsSons;
class HorlogeSysteme;
class SortieSonQt;

class SonsJeuReels : public SortieSonsJeu
{
public:
    SonsJeuReels();
    ~SonsJeuReels() override;

    void JoueSon(int evenement, const Reglages& reglages, Fin fin, int plafondMs) override;
    void DemarreSonOuverture(const Reglages& reglages) override;
    void Ecoute(const QString& chemin) override;
    void Abandonne() override;
    void QuandSilence(Fin fin) override;

private:
    // In this order: each one's calls go with it, before what it uses.
    std::unique_ptr<HorlogeSysteme> m_horloge;
    std::unique_ptr<SortieSonQt> m_sortie;
    std::unique_ptr<EvenementsSons> m_evenements;
};
