// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandesGrille95.h"

#include "app/ControleurJeu.h"
#include "app/HabillageGrille95.h"
#include "app/MondeGrille95.h"
#include "app/SortieSonsJeu.h"
#include "app/VueBarreCommandes.h"
#include "dictionary/DonneesLongueur.h"
#include "dictionary/ui/GestionMots.h"
#include "options/ui/Apropos.h"
#include "options/ui/OuvreAide.h"
#include "options/ui/Regles.h"
#include "options/ui/Sons.h"
#include "platform/BoitesMessages.h"
#include "platform/Panneau3D.h"
#include "resources/Textes.h"
#include "storage/Configuration.h"
#include "storage/ObjetReglages.h"
#include "storage/ui/Scores.h"

#include <QTimer>
#include <QWidget>

CommandesGrille95::CommandesGrille95(const LiensCommandesGrille95& liens, QObject* parent)
    : QObject(parent)
    , m_liens(liens)
{
    // Once the sequence's loop has unwound: a command may open a window.
    connect(m_liens.controleur, &ControleurJeu::SequenceTerminee, this, [this] {
        if (m_commandeEnAttente >= 0 || m_basculeEnAttente >= 0)
            QTimer::singleShot(0, this, &CommandesGrille95::LanceEnAttente);
    });
}

// --- Command bar ----------------------------------------------------------------------------

void CommandesGrille95::Survol(int i)
{
    if (m_liens.barre->Survole(i))
        m_liens.monde->MontreBarre();
}

void CommandesGrille95::Eteint()
{
    if (m_liens.barre->Eteint())
        m_liens.monde->MontreBarre();
}

void CommandesGrille95::Commande(int i)
{
    ControleurJeu& c = *m_liens.controleur;
    Jeu& jeu = c.jeu();
    int& boutonEnfonce = m_liens.affichage->boutonEnfonce;
    if (i < 0 || i > 6 || c.EstArrete() || c.FermetureDemandee())
        return;
    if (jeu.SequenceEnCours()) {
        // A command asked while a row is marked or a ball drawn runs once
        // that is over, its button inset meanwhile; a greyed button (as the
        // player sees it now) takes nothing, and the first command asked wins.
        if (!Jeu::BoutonActif(c.PartieMontree().Etat, i))
            return;
        if (m_commandeEnAttente >= 0) {
            if (i != m_commandeEnAttente)
                Bip();  // refused: another command already waits
            return;
        }
        m_commandeEnAttente = i;
        boutonEnfonce = i;
        m_liens.monde->MontreBarre();
        return;
    }
    if (!jeu.BoutonActif(i))
        return;
    if (i == 0) {
        const bool nouveauJeu = jeu.partie().Etat == EtatJeu::AucunePartie
                                || jeu.partie().Etat == EtatJeu::PartieFinie;
        jeu.CommandeNouveauOuArret();
        c.Rafraichit();
        // A dictionary without a single word (a file whose header says 0)
        // cannot give a word: the game does not start and says why.
        if (nouveauJeu && !jeu.PeutTirerMot())
            MessageErreur(m_liens.fenetre, MessageEchecFichier(IdTexte::EchecDictionnaireIncorrect, m_liens.reglages->langue()));
        m_liens.monde->RendFocusJeu();
        return;
    }
    // The button stays inset, repainted at once, while its window is open.
    boutonEnfonce = i;
    m_liens.monde->MontreBarre();
    m_liens.barre->Bouton(i)->repaint();
    switch (i) {
    case 1: CommandeReglages(); break;
    case 2: OuvreScores(); break;
    case 3: OuvreGestionMots(); break;
    case 4: OuvreSons(); break;
    case 5: OuvreApropos(); break;
    case 6: OuvreAide(); break;
    default: break;
    }
    boutonEnfonce = -1;
    if (c.EstArrete())
        return;
    // Flat again: it rises when the mouse next moves over it.
    m_liens.barre->Eteint();
    c.Rafraichit();
    m_liens.monde->RendFocusJeu();
}

void CommandesGrille95::CommandeReglages()
{
    const int nombreAvant = m_liens.reglages->Nombre;
    const int langageAvant = m_liens.reglages->Langage;
    m_liens.habillage->MemoriseAvantReglages();

    m_liens.controleur->jeu().ArreteAnimation();
    m_liens.controleur->Rafraichit();
    OuvreReglages();
    m_liens.apresReglages(nombreAvant, langageAvant);
}

void CommandesGrille95::Bascule(int k)
{
    ControleurJeu& c = *m_liens.controleur;
    if (k < 0 || k > 3 || c.EstArrete())
        return;
    // The sounds can be switched at any time, and the next letter of a row
    // being marked is already silent; the word check waits for the end.
    if (k < 2 && c.jeu().SequenceEnCours()) {
        m_basculeEnAttente = k;
        return;
    }
    Reglages& r = *m_liens.reglages;
    const Reglages avant = r;
    c.jeu().BasculeReglage(k);
    m_liens.objetReglages->SignaleChangements(avant);
    // Rewritten after every click, also when the word-check toggle was
    // refused during a game. A file that cannot be written keeps its old
    // contents; the new value holds for this run, and the player is told
    // that it will not be kept, as by the settings window.
    c.Rafraichit();
    if (!EcritConfiguration(*m_liens.repertoire, r, GuillemetsConfiguration::Commun))
        MessageErreur(m_liens.fenetre, MessageEchecFichier(IdTexte::EchecEcriture, r.langue()));
}

void CommandesGrille95::LanceEnAttente()
{
    const ControleurJeu& c = *m_liens.controleur;
    if (c.EstArrete() || c.FermetureDemandee() || c.jeu().SequenceEnCours())
        return;
    const int bascule = m_basculeEnAttente;
    const int commande = m_commandeEnAttente;
    m_basculeEnAttente = -1;
    m_commandeEnAttente = -1;
    if (commande >= 0)
        m_liens.affichage->boutonEnfonce = -1;
    if (bascule >= 0)
        Bascule(bascule);
    if (commande >= 0)
        Commande(commande);
}

// --- The windows of the commands ---------------------------------------------------------------

// Command 1: the settings window `regles`, shown modally. The steps around it
// (animation stopped and restarted, captions, reload of the dictionary when
// the length or the language changed, window height, keyboard, centring) are
// the caller's.
void CommandesGrille95::OuvreReglages()
{
    ControleurJeu* c = m_liens.controleur;
    HabillageGrille95* habillage = m_liens.habillage;
    QWidget* fenetreJeu = m_liens.fenetre;
    LiensReglages liens;
    liens.reglages = m_liens.reglages;
    liens.objet = m_liens.objetReglages;
    liens.objetAjoutes = m_liens.objetAjoutes;
    liens.repertoire = *m_liens.repertoire;
    liens.locale = m_liens.locale;
    liens.theme = &habillage->theme();
    liens.fenetreJeu = fenetreJeu;
    liens.memoireMasque = &habillage->memoireMasque();
    Regles fenetre(liens, fenetreJeu);
    connect(&fenetre, &Regles::CouleurFondJeuChangee, this, [habillage, fenetreJeu](const QColor& couleur) {
        habillage->ChoisitCouleur(couleur);
        fenetreJeu->update();
    });
    // The quick toggle and the weight panel are painted from the settings.
    connect(&fenetre, &Regles::ReglagesJeuChanges, this, [c] {
        c->jeu().CalculePoids();
        c->Rafraichit();
    });
    connect(&fenetre, &Regles::ClavierChange, this, [c] {
        c->jeu().Clavier_INI();
        c->Rafraichit();
    });
    // A mask to refresh: the game minimised hides it, and the restore after
    // the window (the caller's steps) shows it again, repainted.
    connect(&fenetre, &Regles::RafraichissementMasqueDemande, this, [habillage, fenetreJeu] {
        if (habillage->DemandeRafraichissement())
            fenetreJeu->showMinimized();
    });
    m_liens.monde->MontreModal(fenetre);
}

// Command 2: the high-score window `Scores`, modally.
void CommandesGrille95::OuvreScores()
{
    DonneesLongueur& d = *m_liens.donnees;
    MondeGrille95* monde = m_liens.monde;
    MontreScores(m_liens.fenetre, d.scores(), d.CheminScores(), m_liens.reglages->Nombre, m_liens.reglages->langue(), 0,
                 m_liens.montreModal, [monde](QWidget* parent) { monde->OuvreStatistiques(parent); });
}

// Command 3: the dictionary editor `GestionMots`, modally.
void CommandesGrille95::OuvreGestionMots()
{
    DonneesLongueur& d = *m_liens.donnees;
    OuvreEditeurDictionnaire(m_liens.fenetre, d.dictionnaire(), d.CheminDictionnaire(), m_liens.reglages->langue(),
                             m_liens.montreModal);
}

// Command 4: the sounds window `Sons`, modally.
void CommandesGrille95::OuvreSons()
{
    LiensSons liens;
    liens.reglages = m_liens.reglages;
    liens.objet = m_liens.objetReglages;
    liens.repertoire = *m_liens.repertoire;
    liens.fenetreJeu = m_liens.fenetre;
    liens.montreModal = m_liens.montreModal;
    Sons fenetre(liens, m_liens.fenetre);
    SortieSonsJeu* sons = m_liens.sons;
    ControleurJeu* c = m_liens.controleur;
    connect(&fenetre, &Sons::EcouteDemandee, this, [sons](const QString& chemin) { sons->Ecoute(chemin); });
    connect(&fenetre, &Sons::ActivationSonsChangee, this, [c] { c->Rafraichit(); });
    m_liens.monde->MontreModal(fenetre);
}

// Command 5: the about window `Apropos`, modally.
void CommandesGrille95::OuvreApropos()
{
    MontreApropos(m_liens.fenetre, m_liens.reglages->langue(), m_liens.montreModal);
}

void CommandesGrille95::OuvreAide()
{
    ::OuvreAide(m_liens.fenetre, *m_liens.repertoire, m_liens.reglages->langue(), k_sommaireAide);
}
