// SPDX-License-Identifier: GPL-3.0-or-later
// The command bar of the main window: the raised button, the seven
// commands and the quick toggles under the right column.
#include "app/Grille95.h"

#include "app/VueBarreCommandes.h"
#include "platform/BoitesMessages.h"
#include "platform/Panneau3D.h"
#include "resources/Textes.h"
#include "storage/Configuration.h"

// --- Command bar ----------------------------------------------------------------------------

void Grille95::SurvolBouton(int i)
{
    if (m_barre->Survole(i))
        m_monde->MontreBarre();
}

void Grille95::EteintBouton()
{
    if (m_barre->Eteint())
        m_monde->MontreBarre();
}

void Grille95::CommandeBouton(int i)
{
    if (i < 0 || i > 6 || m_termine || m_fermetureDemandee)
        return;
    if (jeu().SequenceEnCours()) {
        // A command asked while a row is marked or a ball drawn runs once
        // that is over, its button inset meanwhile; a greyed button (as the
        // player sees it now) takes nothing, and the first command asked wins.
        if (!Jeu::BoutonActif(m_controleur->PartieMontree().Etat, i))
            return;
        if (m_commandeEnAttente >= 0) {
            if (i != m_commandeEnAttente)
                Bip();  // refused: another command already waits
            return;
        }
        m_commandeEnAttente = i;
        m_affichage.boutonEnfonce = i;
        m_monde->MontreBarre();
        return;
    }
    if (!jeu().BoutonActif(i))
        return;
    if (i == 0) {
        const bool nouveauJeu = jeu().partie().Etat == EtatJeu::AucunePartie
                                || jeu().partie().Etat == EtatJeu::PartieFinie;
        jeu().CommandeNouveauOuArret();
        Synchronise();
        // A dictionary without a single word (a file whose header says 0)
        // cannot give a word: the game does not start and says why.
        if (nouveauJeu && !jeu().PeutTirerMot())
            MessageErreur(this, MessageEchecFichier(EchecDictionnaireIncorrect, m_reglages.langue()));
        m_monde->RendFocusJeu();
        return;
    }
    // The button stays inset, repainted at once, while its window is open.
    m_affichage.boutonEnfonce = i;
    m_monde->MontreBarre();
    m_barre->Bouton(i)->repaint();
    switch (i) {
    case 1: CommandeReglages(); break;
    case 2: OuvreScores(); break;
    case 3: OuvreGestionMots(); break;
    case 4: OuvreSons(); break;
    case 5: OuvreApropos(); break;
    case 6: OuvreAide(); break;
    default: break;
    }
    m_affichage.boutonEnfonce = -1;
    if (m_termine)
        return;
    // Flat again: it rises when the mouse next moves over it.
    m_barre->Eteint();
    Synchronise();
    m_monde->RendFocusJeu();
}

void Grille95::CommandeReglages()
{
    const int nombreAvant = m_reglages.Nombre;
    const int langageAvant = m_reglages.Langage;
    MemoriseThemeAvantReglages();

    jeu().ArreteAnimation();
    Synchronise();
    OuvreReglages();
    ApresReglages(nombreAvant, langageAvant);
}

bool Grille95::ApresReglages(int nombreAvant, int langageAvant)
{
    jeu().DemarreAnimation();
    m_affichage.boutonEnfonce = -1;
    m_barre->Eteint();

    AppliqueLangue();

    // The settings window minimised the game to refresh the mask: back.
    if (m_etatMasque.FinReglages())
        showNormal();
    if (m_reglages.Nombre != nombreAvant || m_reglages.Langage != langageAvant) {
        if (!ChoisitDictionnaire())
            return false;
    }
    if (!isMinimized() && !isMaximized()) {
        AjusteHauteur();
        jeu().Clavier_INI();
    }
    // The colours and textures of the settings, at once: the window is not
    // activated again after its dialog on every desktop.
    AppliqueTheme();
    CentreFenetre();
    Synchronise();
    return true;
}

void Grille95::BasculeReglage(int k)
{
    if (k < 0 || k > 3 || m_termine)
        return;
    // The sounds can be switched at any time, and the next letter of a row
    // being marked is already silent; the word check waits for the end.
    if (k < 2 && jeu().SequenceEnCours()) {
        m_basculeEnAttente = k;
        return;
    }
    const Reglages avant = m_reglages;
    jeu().BasculeReglage(k);
    m_objetReglages.SignaleChangements(avant);
    // Rewritten after every click, also when the word-check toggle was
    // refused during a game. A file that cannot be written keeps its old
    // contents; the new value holds for this run, and the player is told
    // that it will not be kept, as by the settings window.
    Synchronise();
    if (!EcritConfiguration(m_repertoire, m_reglages, GuillemetsConfiguration::Commun))
        MessageErreur(this, MessageEchecFichier(EchecEcriture, m_reglages.langue()));
}

void Grille95::LanceCommandesEnAttente()
{
    if (m_termine || m_fermetureDemandee || jeu().SequenceEnCours())
        return;
    const int bascule = m_basculeEnAttente;
    const int commande = m_commandeEnAttente;
    m_basculeEnAttente = -1;
    m_commandeEnAttente = -1;
    if (commande >= 0)
        m_affichage.boutonEnfonce = -1;
    if (bascule >= 0)
        BasculeReglage(bascule);
    if (commande >= 0)
        CommandeBouton(commande);
}
