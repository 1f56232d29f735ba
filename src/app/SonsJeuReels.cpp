// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SonsJeuReels.h"

#include "app/EvenementsSons.h"
#include "app/SortieSonQt.h"
#include "game/Horloge.h"

// Builds the clock, the output and the event layer, then passes calls on: QuandSilence goes
// straight to the output, the rest to the event layer. Each initialiser dereferences members built
// before it, so the declaration order matters.
SonsJeuReels::SonsJeuReels()
    : m_horloge(std::make_unique<HorlogeSysteme>())
    , m_sortie(std::make_unique<SortieSonQt>(*m_horloge))
    , m_evenements(std::make_unique<EvenementsSons>(*m_sortie, *m_horloge))
{
}

// Defined here because unique_ptr needs complete types to delete.
SonsJeuReels::~SonsJeuReels() = default;

void SonsJeuReels::JoueSon(int evenement, const Reglages& reglages, Fin fin, int plafondMs)
{
    m_evenements->JoueSon(evenement, reglages, std::move(fin), plafondMs);
}

void SonsJeuReels::DemarreSonOuverture(const Reglages& reglages)
{
    m_evenements->JoueSonOuverture(reglages);
}

void SonsJeuReels::Ecoute(const QString& chemin)
{
    m_evenements->Ecoute(chemin);
}

void SonsJeuReels::Abandonne()
{
    m_evenements->Abandonne();
}

void SonsJeuReels::QuandSilence(Fin fin)
{
    m_sortie->QuandSilence(std::move(fin));
}
