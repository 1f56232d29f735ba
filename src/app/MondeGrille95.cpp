// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MondeGrille95.h"

#include "app/AccessibiliteGrille95.h"
#include "app/CarnetStatistiques.h"
#include "app/ControleurJeu.h"
#include "app/SortieSonsJeu.h"
#include "app/VueBarreCommandes.h"
#include "app/VueClavier.h"
#include "app/VueColonneDroite.h"
#include "app/VueColonneGauche.h"
#include "app/VueGrille.h"
#include "dictionary/DonneesLongueur.h"
#include "dictionary/NomsFichiers.h"
#include "dictionary/ui/AjoutMot.h"
#include "game/ui/Brelo.h"
#include "platform/BoitesMessages.h"
#include "platform/Panneau3D.h"
#include "resources/Textes.h"
#include "storage/Reglages.h"
#include "storage/ui/Bilan.h"
#include "storage/ui/EnregistrementPartie.h"
#include "storage/ui/EntreeScore.h"
#include "storage/ui/Sauve.h"

#include <QDate>
#include <QPixmap>
#include <QPushButton>

MondeGrille95::MondeGrille95(const LiensMondeGrille95& liens, const VuesGrille95& vues)
    : m_liens(liens)
    , m_vues(vues)
{
}

// --- Showing the game ---------------------------------------------------------------------

void MondeGrille95::Montre(const Ecran& e, const Partie& p)
{
    const AffichageGrille95& a = *m_liens.affichage;
    const int langue = m_liens.reglages->langue();
    m_vues.barre->Montre(p, e, a.boutonEnfonce, langue, a.langueAppliquee);
    QWidget* focus = m_vues.fenetre->focusWidget();
    // Suivant going with the focus would hand it on to the first command
    // button, the stop button during the next word: the input row takes it first.
    if (!e.SuivantVisible && focus == m_vues.grille->Suivant())
        m_vues.gameTitr->setFocus();
    m_vues.grille->Montre(e, p, a.couleurFond, langue, a.langueAppliquee);
    m_vues.clavier->Montre(e, a.clavierVisible);
    m_vues.gauche->Montre(e, p);
    m_vues.droite->Montre(e, m_liens.reglages->MotExistant != 0, m_liens.reglages->SonsActifs != 0);

    // Suivant takes the focus when it appears, and the input row at every
    // attempt; otherwise the focus holder keeps it, unless the player has
    // moved it to a command with Tab.
    const bool montreSuivant = e.SuivantVisible;
    focus = m_vues.fenetre->focusWidget();
    if (montreSuivant && !m_suivantVisible)
        m_vues.grille->Suivant()->setFocus();
    else if (p.EssaisCommences != m_essaisVus)
        m_vues.gameTitr->setFocus();
    else if (!montreSuivant && focus != m_vues.gameTitr && !AccessibiliteGrille95::GardeFocus(focus))
        m_vues.gameTitr->setFocus();
    m_suivantVisible = montreSuivant;
    m_essaisVus = p.EssaisCommences;
    if (m_accessibilite)
        m_accessibilite->Suit(e, p);
}

void MondeGrille95::MontreBarre()
{
    const AffichageGrille95& a = *m_liens.affichage;
    m_vues.barre->Montre(m_controleur->PartieMontree(), m_controleur->EcranMontre(), a.boutonEnfonce,
                         m_liens.reglages->langue(), a.langueAppliquee);
}

void MondeGrille95::RendFocusJeu()
{
    if (!m_controleur)
        return;
    if (m_controleur->EcranMontre().SuivantVisible)
        m_vues.grille->Suivant()->setFocus();
    else if (m_controleur->PartieMontree().Etat == EtatJeu::MotEnCours)
        m_vues.gameTitr->setFocus();
}

int MondeGrille95::MontreModal(QDialog& fenetre)
{
    const int resultat = MontreFenetreModale(fenetre, m_liens.montreModal);
    // Back in the game, the keys are the game's again.
    RendFocusJeu();
    return resultat;
}

// --- Sounds and the windows of a sequence's steps ------------------------------------------------

void MondeGrille95::JoueSon(int evenement, std::function<void()> fin)
{
    m_liens.sons->JoueSon(evenement, *m_liens.reglages, std::move(fin));
}

void MondeGrille95::FenetrePas(const PasSequence& pas)
{
    switch (pas.type) {
    case PasSequence::Type::Felicitation: FeliciteBonus(); break;
    case PasSequence::Type::EntreeScore:
        // The finished game is painted before the name is asked.
        m_vues.fenetre->repaint();
        InsereScore();
        break;
    case PasSequence::Type::AnnonceReprise: AnnonceReprise(); break;
    case PasSequence::Type::PartieBloquee: SignalePartieBloquee(); break;
    default: break;
    }
}

void MondeGrille95::FeliciteBonus()
{
    Brelo brelo(m_liens.reglages->langue(), m_vues.fenetre);
    MontreModal(brelo);
}

// The high-score entry of a finished game: the table read again, the name
// window `Saisie`, the insertion, the rewrite of the file and the `Scores` window.
void MondeGrille95::InsereScore()
{
    const Partie& p = m_controleur->jeu().partie();
    const Reglages& r = *m_liens.reglages;
    DonneesLongueur& d = *m_liens.donnees;
    bool statistiquesVues = false;
    if (!InsereScoreJoueur(m_vues.fenetre, d.CheminScores(), d.scores(), {p.Score, p.NbMotsJoues, p.NbBonus},
                           r.Nombre, r.langue(), m_liens.montreModal, QDate::currentDate(),
                           [this, &statistiquesVues](QWidget* parent) {
                               statistiquesVues = true;
                               OuvreStatistiques(parent);
                           })) {
        m_liens.finProgramme(1);
        return;
    }
    // The end of a game shows where it leaves the player's statistics,
    // unless they were just looked at from the high-score window.
    if (!statistiquesVues)
        OuvreStatistiques(m_vues.fenetre);
}

void MondeGrille95::OuvreStatistiques(QWidget* parent)
{
    CarnetStatistiques* carnet = m_liens.statistiques;
    MontreBilan(parent, carnet->statistiques(), m_liens.reglages->Nombre, m_liens.reglages->langue(), m_liens.locale,
                [carnet] { return carnet->Enregistre(); }, m_liens.montreModal);
}

// The notice of `Sauve` that the last saved game is resumed.
void MondeGrille95::AnnonceReprise()
{
    AnnonceReprisePartie(m_vues.fenetre, m_liens.reglages->langue(), *m_liens.imageTitre, m_liens.montreModal);
}

void MondeGrille95::SignalePartieBloquee()
{
    AnnoncePartieBloquee(m_vues.fenetre, FichierPartie(), m_liens.reglages->langue());
}

// --- The questions of the rules --------------------------------------------------------------

int MondeGrille95::AjoutMot(const QString& mot)
{
    DonneesLongueur& d = *m_liens.donnees;
    return DemandeAjoutMot(m_vues.fenetre, d.dictionnaire(), d.CheminDictionnaire(), mot, m_liens.reglages->langue(),
                           m_liens.montreModal);
}

// The question before a game in play is stopped; Enter or Escape answer No.
bool MondeGrille95::ConfirmeArret()
{
    m_vues.barre->Bouton(0)->repaint();
    const int l = m_liens.reglages->langue();
    return QuestionOuiNon(m_vues.fenetre, TitreApplication(), TexteLangue(IdTexte::QuestionArret, l), BoutonParDefaut::Non,
                          TexteLangue(IdTexte::Oui, l), TexteLangue(IdTexte::Non, l));
}

// The save question of the window `Sauve` when a game is stopped between words.
bool MondeGrille95::DemandeSauvegarde()
{
    // "Arrêt jeu" shows inset while its question is open, as the other
    // buttons do while their window is.
    m_vues.barre->Bouton(0)->repaint();
    return DemandeSauvegardePartie(m_vues.fenetre, m_liens.reglages->langue(), *m_liens.imageTitre,
                                   m_liens.montreModal);
}

// --- The saved-game file of the current length -----------------------------------------------

QString MondeGrille95::FichierPartie() const
{
    return ::CheminPartie(*m_liens.repertoire, m_liens.reglages->Nombre);
}

bool MondeGrille95::EcritPartieSauvee(const PartieSauvee& partie)
{
    return EnregistrePartie(m_vues.fenetre, FichierPartie(), partie, m_liens.reglages->langue());
}

std::optional<PartieSauvee> MondeGrille95::ReprendPartieSauvee()
{
    return ::ReprendPartie(FichierPartie());
}

bool MondeGrille95::PartieSauveeBloquee()
{
    return ::PartieSauveeBloquee(FichierPartie());
}
