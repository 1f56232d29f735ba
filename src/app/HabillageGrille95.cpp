// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HabillageGrille95.h"

#include "options/ui/CacheBureau.h"
#include "options/ui/VisionneuseAide.h"
#include "platform/Panneau3D.h"
#include "storage/Reglages.h"

#include <QPainter>
#include <QWidget>

HabillageGrille95::HabillageGrille95(const Reglages& reglages, QWidget& fenetre, QColor& couleurFond)
    : m_reglages(reglages)
    , m_fenetre(fenetre)
    , m_couleurFond(couleurFond)
{
}

HabillageGrille95::~HabillageGrille95()
{
    // The mask is a window of its own, without a parent.
    delete m_cacheBureau;
}

void HabillageGrille95::Demarre()
{
    m_etatMasque = EtatMasque();
}

void HabillageGrille95::Applique(const QList<Panneau3D*>& panneaux, const std::function<void()>& clavier)
{
    m_fond = ::AppliqueTheme(m_reglages, m_theme, panneaux, clavier);
    m_couleurFond = m_fond.couleur;
}

void HabillageGrille95::ChoisitCouleur(const QColor& couleur)
{
    m_couleurFond = couleur;
    m_fond = FondFenetreJeu();
}

void HabillageGrille95::PeintFond(QPainter& peintre, QSize zone) const
{
    // Painted from the tile within the region being repainted (the painter
    // clips to it): a letter cell repaints only the tiles under it.
    if (m_fond.texture)
        PeintFondJeu(peintre, m_fond, zone);
    else
        peintre.fillRect(QRect(QPoint(0, 0), zone), m_couleurFond);
}

// MaskBur, the desktop colour Fondclavier, TypColBur and the desktop texture Futur2.
void HabillageGrille95::MemoriseAvantReglages()
{
    m_memoireMasque = MemoriseMasque(m_reglages);
    m_etatMasque.MemoriseAvantReglages(m_reglages);
}

bool HabillageGrille95::DemandeRafraichissement()
{
    return m_etatMasque.DecideRafraichissement(m_reglages);
}

bool HabillageGrille95::FinReglages()
{
    return m_etatMasque.FinReglages();
}

void HabillageGrille95::Redimensionnement(bool minimise)
{
    // The first resize shows the mask with the game, unless the game starts minimised.
    switch (m_etatMasque.Redimensionnement(minimise, m_reglages)) {
    case EtatMasque::Action::Montrer:
        if (!m_cacheBureau)
            m_cacheBureau = new CacheBureau(&m_reglages, &m_theme, &m_fenetre);
        m_cacheBureau->Montre();
        break;
    case EtatMasque::Action::Cacher:
        if (m_cacheBureau)
            m_cacheBureau->Cache();
        break;
    case EtatMasque::Action::Rien: break;
    }
}

void HabillageGrille95::FermeFenetres()
{
    delete m_cacheBureau;
    m_cacheBureau = nullptr;
    FermeAide();
}
