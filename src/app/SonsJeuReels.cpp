// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SonsJeuReels.h"

#include "options/EvenementsSons.h"
#include "platform/Sablier.h"
#include "app/SortieSonQt.h"

SonsJeuReels::SonsJeuReels()
    : m_sortie(std::make_unique<SortieSonQt>())
    // The window is repainted by the game before each sound; the pointer is
    // the normal one while a sound plays.
    , m_evenements(std::make_unique<EvenementsSons>(*m_sortie, *m_sortie, [] { RetireSablier(); },
                                                    [] { RetireSablier(); }))
{
}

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
