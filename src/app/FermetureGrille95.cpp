// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FermetureGrille95.h"

#include "app/ControleurJeu.h"
#include "app/HabillageGrille95.h"
#include "app/SortieSonsJeu.h"
#include "options/EvenementSon.h"

#include <QTimer>
#include <QWidget>

// Carries a close over two asks: the first stops the game, starts the closing sound and refuses
// while it plays; the sound's end closes the window again, and that ask is granted. m_sonFini and
// m_enAttente link the asks to the sound's callbacks.
FermetureGrille95::FermetureGrille95(QWidget& fenetre, ControleurJeu& controleur, SortieSonsJeu& sons,
                                     const Reglages& reglages, HabillageGrille95& habillage,
                                     std::function<void()> relacheDossier)
    : m_fenetre(fenetre)
    , m_controleur(controleur)
    , m_sons(sons)
    , m_reglages(reglages)
    , m_habillage(habillage)
    , m_relacheDossier(std::move(relacheDossier))
{
}

bool FermetureGrille95::Demande()
{
    if (!m_controleur.FermetureDemandee()) {
        m_controleur.Ferme();
        m_sons.Abandonne();
        if (m_controleur.EstArrete()) {
            // A fatal file failure ended the program: no closing sound.
            m_sonFini = true;
        } else {
            m_sons.JoueSon(SonFermeture, m_reglages, [this] {
                m_sons.QuandSilence([this] {
                    // Read before the flag is set, so a repeated notice posts no second close.
                    const bool attendue = !m_sonFini;
                    m_sonFini = true;
                    // Called from inside Demande when there is nothing to play.
                    if (attendue && m_enAttente)
                        QTimer::singleShot(0, &m_fenetre, [this] { m_fenetre.close(); });
                });
            }, k_plafondSonMs);
        }
        // Skipped when the end already came inside JoueSon: the close is then granted in this same
        // call.
        if (!m_sonFini) {
            m_habillage.FermeFenetres();
            m_fenetre.hide();
            m_relacheDossier();
        }
    }
    if (!m_sonFini) {
        m_enAttente = true;
        return false;
    }
    // Needed for the paths that skipped the hiding above: a stopped program, or a sound over at
    // once.
    m_habillage.FermeFenetres();
    return true;
}
