// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/VueClavier.h"

#include "app/PanneauxAccessibles.h"
#include "app/PanneauxFenetre.h"
#include "game/Clavier.h"
#include "game/TextesAccessibles.h"
#include "platform/Forme.h"
#include "platform/PoliceJeu.h"
#include "platform/Twips.h"

#include <QWidget>

using namespace PanneauxAccessibles;
using namespace PanneauxFenetre;

// Builds thirty key panels on the window and turns mouse presses into SourisEnfoncee, which only
// reports them: a key goes in when Appuie is called. A release goes straight to Releve. The timer
// m_eclair and m_toucheEclair are shared by Appuie, Releve, ReleveTout and FinEclair, so that a
// flashing key rises on its timeout and not on a release. Montre copies captions, hints and
// visibility from an Ecran. Keys are numbered from 1, and slot 0 of both arrays stays null.
VueClavier::VueClavier(QWidget* fenetre)
    : QObject(fenetre)
    , m_eclair(this)
{
    m_eclair.setObjectName(QStringLiteral("EclairTouche"));
    m_eclair.setSingleShot(true);
    m_eclair.setInterval(40);
    connect(&m_eclair, &QTimer::timeout, this, &VueClavier::FinEclair);
    for (int k = 1; k <= 30; ++k) {
        // Positions are in twips. The pitch of 480 is 12 less than the width of 492, so neighbours
        // overlap: key 1 spans 2040 to 2532 and key 2 starts at 2520. Keys 28 and 29 continue the
        // third row the same way, key 27 ending at 5664 and key 28 starting at 5652.
        int gauche = 0, haut = 0, largeur = 492, hauteur = 456;
        if (k <= 10) {
            gauche = 2040 + 480 * (k - 1);
            haut = 5412;
        } else if (k <= 20) {
            gauche = 2148 + 480 * (k - 11);
            haut = 5856;
        } else if (k <= 27) {
            gauche = 2292 + 480 * (k - 21);
            haut = 6312;
        } else if (k == 28) {
            gauche = 5652, haut = 6312, largeur = 732;
        } else if (k == 29) {
            gauche = 6372, haut = 6312, largeur = 732;
        } else {
            gauche = 720, haut = 5772, largeur = 612, hauteur = 612;
        }
        Panneau3D* touche = NouveauPanneau(fenetre, Nom("Key", k), gauche, haut, largeur, hauteur);
        touche->DefinitBiseau(Panneau3D::TypeBiseau::Releve);
        touche->DefinitLargeurBiseau(2);
        touche->DefinitCouleurFond(GrisClair);
        touche->DefinitPolice(PoliceJeu(12, true));
        if (k == 28) {
            touche->DefinitCouleurFond(CouleurWindows(0x000080FF));
            touche->DefinitTexte(SymboleWingdings(0xEF));
        } else if (k == 29) {
            touche->DefinitCouleurFond(CouleurWindows(0x0000C000));
            touche->DefinitTexte(SymboleWingdings(0xFC));
        } else if (k == 30) {
            touche->DefinitCouleurFond(CouleurWindows(0x000000FF));
            touche->DefinitTexte(SymboleWingdings(0xFB));
        }
        // Slots 28 to 30 of m_indice stay null, so MontreIndice must be called with a key from 1
        // to 27 only.
        if (k <= 27) {
            // The letter's hint: a small mark of the grid's kind in the key's
            // corner, clear of its caption; none until the option shows one.
            auto* marque = new Forme(touche);
            marque->setObjectName(Nom("Indice", k));
            // The mark spans 327 to 447, which leaves 45 twips to the right edge of the key, as
            // much as above it.
            PlaceTwips(marque, 492 - 45 - 120, 45, 120, 120);
            marque->Efface();
            m_indice[size_t(k)] = marque;
        }
        connect(touche, &Panneau3D::SourisEnfoncee, this, [this, k](Qt::MouseButton b, QPoint) {
            if (b == Qt::LeftButton || b == Qt::RightButton)
                emit SourisEnfoncee(k, b == Qt::RightButton);
        });
        // A right click anywhere on the keyboard holds the validation key.
        connect(touche, &Panneau3D::SourisRelachee, this, [this, k](Qt::MouseButton b, QPoint) {
            if (b == Qt::LeftButton)
                Releve(k);
            else if (b == Qt::RightButton)
                Releve(Clavier::ToucheValide);
        });
        m_key[size_t(k)] = touche;
        // A screen reader presses a key as the mouse does, down then up.
        DonneRole(touche, QAccessible::Button);
        // Both signals pass through the two connections above, in this order: the press is
        // reported first, then Releve lifts the key unless it is flashing.
        DefinitAction(touche, [touche] {
            emit touche->SourisEnfoncee(Qt::LeftButton, QPoint(1, 1));
            emit touche->SourisRelachee(Qt::LeftButton, QPoint(1, 1));
        });
    }
}

void VueClavier::NommePourLecteur(const TextesAccessibles& t, const Ecran& e)
{
    for (size_t k = 1; k <= 30; ++k)
        NommeAccessible(m_key[k], t.Touche(int(k), e.LegendeTouche[k], e.IndiceTouche[k]), t.NomClavier());
}

void VueClavier::Montre(const Ecran& e, bool visible)
{
    for (size_t k = 1; k <= 30; ++k) {
        Panneau3D* touche = m_key[k];
        if (k <= 27) {
            touche->DefinitTexte(e.LegendeTouche[k]);
            MontreIndice(int(k), e.IndiceTouche[k]);
        }
        // Only keys 20 and 27 depend on the layout; the others follow `visible` alone.
        const bool selonDisposition = (k == 20 || k == 27) ? e.ToucheVisible[k] : true;
        touche->setVisible(visible && selonDisposition);
    }
}

QColor VueClavier::CouleurLegende()
{
    return QColor(Qt::black);
}

QColor VueClavier::CouleurLegendeAbsente()
{
    return QColor(0x80, 0x80, 0x80);
}

void VueClavier::MontreIndice(int touche, IndiceLettre indice)
{
    Forme* marque = m_indice[size_t(touche)];
    switch (indice) {
    case IndiceLettre::BienPlacee: marque->DefinitMarque(Forme::TypeForme::Rectangle, CouleurWindows(0x000000FF)); break;
    case IndiceLettre::Presente: marque->DefinitMarque(Forme::TypeForme::Ovale, CouleurWindows(0x0000FF00)); break;
    // An absent letter and a letter without a hint both lose the mark; the caption colour set
    // below tells them apart.
    default: marque->Efface(); break;
    }
    m_key[size_t(touche)]->DefinitCouleurTexte(indice == IndiceLettre::Absente ? CouleurLegendeAbsente()
                                                                              : CouleurLegende());
}

void VueClavier::Appuie(int touche, bool eclair)
{
    if (touche < 1 || touche > 30)
        return;
    if (eclair) {
        // A new flash ends the one before it.
        if (m_toucheEclair != 0 && m_toucheEclair != touche)
            Leve(m_toucheEclair);
        m_toucheEclair = touche;
        // Starting a running timer restarts it, so a second press of the same key within 40 ms
        // keeps it inset for a full 40 ms more.
        m_eclair.start();
    }
    m_key[size_t(touche)]->DefinitBiseau(Panneau3D::TypeBiseau::Enfonce);
}

void VueClavier::Releve(int touche)
{
    // The flashing key is left to FinEclair; without this test a quick release would cut its flash
    // short.
    if (touche < 1 || touche > 30 || touche == m_toucheEclair)
        return;
    Leve(touche);
}

void VueClavier::ReleveTout()
{
    m_eclair.stop();
    // Cleared before the keys are lifted, so that no key is still taken for a flashing one and
    // Releve works on all of them again.
    m_toucheEclair = 0;
    for (int k = 1; k <= 30; ++k)
        Leve(k);
}

void VueClavier::FinEclair()
{
    if (m_toucheEclair == 0)
        return;
    Leve(m_toucheEclair);
    m_toucheEclair = 0;
}

void VueClavier::Leve(int touche)
{
    m_key[size_t(touche)]->DefinitBiseau(Panneau3D::TypeBiseau::Releve);
}

void VueClavier::DefinitVisible(bool visible)
{
    // ToucheVisible is not consulted here, so keys 20 and 27 follow the layout again only at the
    // next Montre.
    for (size_t k = 1; k <= 30; ++k)
        m_key[k]->setVisible(visible);
}

void VueClavier::DefinitPolices()
{
    for (size_t k = 1; k <= 27; ++k)
        m_key[k]->DefinitPolice(PoliceJeu(12, true));
    // The constructor gives all keys size 12; the symbols on these three get their larger sizes
    // only here.
    m_key[28]->DefinitPolice(PoliceJeu(14, true));
    m_key[29]->DefinitPolice(PoliceJeu(16, true));
    m_key[30]->DefinitPolice(PoliceJeu(22, true));
}

QList<Panneau3D*> VueClavier::PanneauxTheme() const
{
    QList<Panneau3D*> p;
    // Keys 28 to 30 are left out: the constructor gives them background colours of their own.
    for (size_t k = 1; k <= 27; ++k)
        p.append(m_key[k]);
    return p;
}
