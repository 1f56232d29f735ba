// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/VueBarreCommandes.h"

#include "app/PanneauxAccessibles.h"
#include "app/PanneauxFenetre.h"
#include "game/Jeu.h"
#include "game/RaccourcisCommandes.h"
#include "game/TextesAccessibles.h"
#include "platform/ImageJeu.h"
#include "platform/Twips.h"
#include "resources/Textes.h"

#include <QWidget>

using namespace PanneauxAccessibles;
using namespace PanneauxFenetre;

namespace {

// Texts of the command buttons 1 to 6 (button 0 follows the game state).
constexpr std::array<IdTexte, 7> k_texteBouton = {IdTexte::NouveauJeu, IdTexte::Reglages, IdTexte::Scores,
                                                  IdTexte::Dictionnaire, IdTexte::Sons, IdTexte::APropos,
                                                  IdTexte::Notice};
// Width of the window in the game's layout, in twips.
constexpr int k_largeurFenetre = 8150;

QPixmap Icone(IconeCommande icone)
{
    const int indice = int(icone);
    return indice >= 0 && indice <= 9 ? ImageJeu(QStringLiteral("ico%1").arg(indice)) : QPixmap();
}

} // namespace

VueBarreCommandes::VueBarreCommandes(QWidget* fenetre)
    : QObject(fenetre)
{
    m_fond = NouveauPanneau(fenetre, QStringLiteral("FondBout"), 0, 0, 9720, 780);
    m_fond->DefinitBiseau(Panneau3D::TypeBiseau::Releve);
    for (int i = 0; i < 7; ++i) {
        Panneau3D* b = NouveauPanneau(m_fond, Nom("Bouton", i), 0, 6, 1000, 768);
        b->DefinitAlignement(Qt::AlignHCenter | Qt::AlignBottom);
        b->DefinitLargeurBiseau(2);
        m_bouton[size_t(i)] = b;
        Panneau3D* img = NouvelleEtiquette(b, Nom("BoutImg", i), 0, 45, 480, 480, fenetre->font());
        img->DefinitStyleImage(Panneau3D::StyleImage::Centre);
        m_image[size_t(i)] = img;
        connect(b, &Panneau3D::SourisDeplacee, this, [this, i] { emit Survol(i); });
        connect(b, &Panneau3D::Clic, this, [this, i] { emit Clic(i); });
    }
    m_image[2]->DefinitImageFond(ImageJeu(QStringLiteral("bouton2")));
    m_image[5]->DefinitImageFond(ImageJeu(QStringLiteral("bouton5")));
    m_image[6]->DefinitImageFond(ImageJeu(QStringLiteral("bouton6")));
    Place();

    // For a screen reader and the keyboard alone: the buttons take the focus
    // from Tab and keep it over the game's repaints; pressing one is a click.
    DonneRole(m_fond, QAccessible::ToolBar, false);
    for (Panneau3D* b : m_bouton) {
        DonneRole(b, QAccessible::PushButton);
        b->setFocusPolicy(Qt::TabFocus);
        b->setProperty(k_garde, true);
        DefinitAction(b, [b] { emit b->Clic(); });
    }
}

void VueBarreCommandes::NommePourLecteur(const TextesAccessibles& t)
{
    NommeAccessible(m_fond, t.NomBarre());
    for (Panneau3D* b : m_bouton)
        NommeAccessible(b, t.LegendeParlee(b->Texte()), b->property(k_inactif).toBool() ? t.BoutonIndisponible() : QString());
}

QList<QWidget*> VueBarreCommandes::OrdreTabulation() const
{
    return QList<QWidget*>(m_bouton.begin(), m_bouton.end());
}

void VueBarreCommandes::Place()
{
    // Integer division: (8150 - 144) / 7 = 1143. Button 6 then starts at 100 + 6 * 1143 = 6958
    // and, 10 twips narrower than the step, ends at 8091, inside the 8150 of the window.
    const int w = (k_largeurFenetre - 144) / 7;
    for (size_t i = 0; i < 7; ++i) {
        const QRect g = GeometrieTwips(m_bouton[i]);
        PlaceTwips(m_bouton[i], 100 + w * int(i), g.y(), w - 10, 768);
        const QRect img = GeometrieTwips(m_image[i]);
        DeplaceTwips(m_image[i], (w - 10 - img.width()) / 2, 45);
    }
}

void VueBarreCommandes::DefinitTextes(int langage)
{
    for (size_t i = 1; i < 7; ++i)
        m_bouton[i]->DefinitTexte(TexteLangue(k_texteBouton[i], langage));
}

bool VueBarreCommandes::Survole(int bouton)
{
    if (bouton < 0 || bouton > 6 || bouton == m_survole || !Jeu::BoutonActif(m_etat, bouton))
        return false;
    m_survole = bouton;
    return true;
}

bool VueBarreCommandes::Eteint()
{
    if (m_survole == k_aucun)
        return false;
    // 9 lies outside the buttons 0 to 6, so no button matches it in Montre and none is raised.
    m_survole = k_aucun;
    return true;
}

void VueBarreCommandes::Montre(const Partie& p, const Ecran& e, int enfonce, int langage, bool avecTextes)
{
    // A word starts, or a game in play is stopped: the first button is the raised one.
    const bool enJeu = m_etat == EtatJeu::MotEnCours || m_etat == EtatJeu::EntreMots;
    if ((p.Etat == EtatJeu::MotEnCours && m_etat != EtatJeu::MotEnCours)
        || (p.Etat == EtatJeu::AucunePartie && enJeu))
        m_survole = 0;
    m_etat = p.Etat;
    for (int i = 0; i < 7; ++i) {
        Panneau3D* b = m_bouton[size_t(i)];
        const bool actif = Jeu::BoutonActif(p.Etat, i);
        Panneau3D::TypeBiseau biseau = Panneau3D::TypeBiseau::Aucun;
        if (i == enfonce || i == e.BoutonEnfonce)
            biseau = Panneau3D::TypeBiseau::Enfonce;
        else if (i == m_survole && actif)
            biseau = Panneau3D::TypeBiseau::Releve;
        b->DefinitBiseau(biseau);
        b->DefinitCouleurTexte(actif ? Noir : Gris);
        // A reader hears it greyed, and cannot press it, exactly when it is shown so.
        b->setProperty(k_inactif, !actif);
        if (i == 0 || i == 1 || i == 3 || i == 4) {
            const IconeCommande ico = Jeu::IconeBouton(p, i);
            if (ico != m_iconeAffichee[size_t(i)]) {
                m_iconeAffichee[size_t(i)] = ico;
                m_image[size_t(i)]->DefinitImageFond(Icone(ico));
            }
        }
    }
    if (avecTextes)
        m_bouton[0]->DefinitTexte(TexteLangue(Jeu::TexteBouton0(p.Etat), langage));
    // Each caption shows its Alt letter underlined, always, as the buttons
    // of the game's other windows do.
    for (int i = 0; i < 7; ++i) {
        Panneau3D* b = m_bouton[size_t(i)];
        b->DefinitSoulignement(avecTextes ? PositionLettre(b->Texte(), LettreCommande(i, p.Etat, langage)) : -1);
    }
}
