// SPDX-License-Identifier: GPL-3.0-or-later
// Construction, settings read by the rules, the command bar and its states,
// the quick toggles, the window being minimised and restored.
#include "game/Jeu.h"

#include "dictionary/Dictionnaire.h"
#include "game/Clavier.h"
#include "storage/PoidsScore.h"
#include "game/SuiviStatistiques.h"
#include "resources/Textes.h"

#include <algorithm>

namespace {
const TableScores k_tableVide{};  // until the controller gives the length's own
} // namespace

Jeu::Jeu(Reglages& reglages, Dictionnaire& dictionnaire, SourceAleatoire& hasard, EnvironnementJeu& environnement)
    : m_reglages(reglages)
    , m_dictionnaire(dictionnaire)
    , m_hasard(hasard)
    , m_env(environnement)
    , m_table(&k_tableVide)
{
}

// --- Settings as the rules read them ------------------------------------------------

int Jeu::Nombre() const
{
    return std::clamp(m_reglages.Nombre, 5, 8);
}

int Jeu::Disposition() const
{
    return Clavier::Disposition(m_reglages.Typeclavier);
}

int Jeu::DureeEssai() const
{
    // The settings window keeps it within 5..60; a hand-edited value outside
    // would otherwise divide by zero or never fill the gauge.
    return std::clamp(m_reglages.IntervalTemps, 5, 60);
}

int Jeu::LettresObligatoires() const
{
    return std::clamp(m_reglages.Futur3, 0, 2);
}

bool Jeu::ValidationAuto() const
{
    return m_reglages.MotValidAuto == 0;
}

bool Jeu::MotExistantActif() const
{
    return m_reglages.MotExistant != 0;
}

// An index outside Mot1 gives a space, so callers can loop over the full word length even when
// Mot1 is shorter or empty.
QChar Jeu::LettreMot1(int k) const
{
    return k >= 0 && k < m_partie.Mot1.size() ? m_partie.Mot1.at(k) : QChar(' ');
}

void Jeu::Alerte(MessageAlerte message)
{
    m_partie.Alerte = message;
    m_partie.LangueAlerte = m_reglages.langue();
}

// --- Start-up -----------------------------------------------------------------------

void Jeu::Initialise()
{
    m_partie = Partie();
    m_minuteries = Minuteries();
    m_boules.fill(0);
    m_boulesReprises.fill(0);
    m_saisiesDifferees.clear();
    m_dispositionMontree = 0;
    m_poidsMontre.reset();
    Clavier_INI();
}

// --- Score weight and ranking gauge ---------------------------------------------------

void Jeu::CalculePoids()
{
    m_poidsCentiemes = ::CalculePoids(m_reglages, m_locale);
    m_poidsMontre = m_poidsCentiemes;
}

void Jeu::AfficheRang()
{
    if (m_partie.NbMotsJoues < 1 || m_partie.Score <= m_table->ValeurScore(9))
        return;
    const int rang = RangScore(*m_table, m_partie.Score);
    if (rang > 4)
        return;
    // Shapes once red stay red until the gauge is lit again.
    m_partie.LogoRouges = std::max(m_partie.LogoRouges, 5 - rang);
}

void Jeu::EteintLogo()
{
    m_partie.LogoAllume = false;
    m_partie.LogoRouges = 0;
}

void Jeu::AllumeLogo()
{
    m_partie.LogoAllume = true;
    m_partie.LogoRouges = 0;
}

// --- Command bar -----------------------------------------------------------------------

bool Jeu::BoutonActif(int bouton) const
{
    return BoutonActif(m_partie.Etat, bouton);
}

bool Jeu::BoutonActif(EtatJeu e, int bouton)
{
    switch (bouton) {
    case 0: case 2: case 5: case 6:
        return true;
    case 1:
        // Settings stay closed for the whole game, even between words.
        return e == EtatJeu::AucunePartie || e == EtatJeu::PartieFinie;
    // These two open again as soon as the word is over, so EntreMots is enough.
    case 3: case 4:
        return e != EtatJeu::MotEnCours;
    default:
        return false;
    }
}

IconeCommande Jeu::IconeBouton(int bouton) const
{
    return IconeBouton(m_partie, bouton);
}

IconeCommande Jeu::IconeBouton(const Partie& partie, int bouton)
{
    const EtatJeu e = partie.Etat;
    switch (bouton) {
    case 0:
        switch (e) {
        case EtatJeu::MotEnCours: return IconeCommande::ArretJeu;
        case EtatJeu::EntreMots: return IconeCommande::ArretSauve;
        default: return partie.NouveauJeuEteint ? IconeCommande::NouveauJeuEteint : IconeCommande::NouveauJeu;
        }
    case 1: return BoutonActif(e, 1) ? IconeCommande::Reglages : IconeCommande::ReglagesGrise;
    case 3: return BoutonActif(e, 3) ? IconeCommande::Dictionnaire : IconeCommande::DictionnaireGrise;
    case 4: return BoutonActif(e, 4) ? IconeCommande::Sons : IconeCommande::SonsGrise;
    default: return IconeCommande::Propre;
    }
}

TexteCommande Jeu::TexteBouton0() const
{
    return TexteBouton0(m_partie.Etat);
}

TexteCommande Jeu::TexteBouton0(EtatJeu etat)
{
    switch (etat) {
    case EtatJeu::MotEnCours: return TexteCommande::ArretJeu;
    case EtatJeu::EntreMots: return TexteCommande::ArretSauve;
    default: return TexteCommande::NouveauJeu;
    }
}

TexteCommande Jeu::TexteSuivant() const
{
    return TexteSuivant(m_partie.Etat);
}

TexteCommande Jeu::TexteSuivant(EtatJeu etat)
{
    return etat == EtatJeu::PartieFinie ? TexteCommande::PartieFinie : TexteCommande::MotSuivant;
}

void Jeu::RemetIconesNormales()
{
    // The icons of buttons 1, 3 and 4 follow the game state; only the blink
    // of the new-game button can be left over.
    m_partie.NouveauJeuEteint = false;
}

void Jeu::EtatAucunePartie()
{
    m_partie.Etat = EtatJeu::AucunePartie;
    m_partie.NouveauJeuEteint = false;
}

void Jeu::EtatEntreMots()
{
    m_partie.Etat = EtatJeu::EntreMots;
    m_partie.PourcentTemps = 0;
    m_partie.JaugeTemps = false;
    EffaceTemps();
}

void Jeu::PremiereCommande(bool enJeu)
{
    m_partie.PremiereCommandeEnCours = true;
    // A game in play never ends by mistake: the player says so first, and a
    // No leaves the game exactly as it was, its countdown going on.
    if (enJeu && !m_env.ConfirmeArret()) {
        m_partie.PremiereCommandeEnCours = false;
        return;
    }

    m_partie.position = 99;

    if (enJeu) {
        if (m_partie.Etat == EtatJeu::EntreMots && m_partie.NbMotsJoues >= 1) {
            if (m_env.DemandeSauvegarde())
                SauvePartie();
        } else {
            Effet(PasSequence::Son(SonArretJeu));
        }
        if (m_suivi)
            m_suivi->PartieArretee(m_partie.Etat == EtatJeu::MotEnCours);
        ArretePartie();
    } else {
        DemarrePartie();
    }
    m_partie.PremiereCommandeEnCours = false;
    PlaceCurseur();
}

void Jeu::ArretePartie()
{
    EtatAucunePartie();
    m_partie.SaisieActive = false;
    ArreteChrono();
    VidePlateau();
    m_partie.position = 99;
    DemarreAnimation();
}

void Jeu::DemarrePartie()
{
    // Checked first, so that a saved game is not consumed by a game that
    // cannot start; the window tells the player that nothing can be drawn.
    if (!PeutTirerMot())
        return;

    ArreteAnimation();
    Effet(PasSequence::Son(SonNouveauJeu));
    ReprendPartie();
    // A resumed game is the game that was stopped, not one more played.
    if (m_suivi)
        m_suivi->PartieCommencee(Nombre(), m_reglages.langue(), m_partie.PartieReprise);
    m_partie.LigneBonusFaite = false;
    if (m_partie.PartieReprise) {
        Effet(PasSequence::AnnonceReprise());
        NouveauMot();
        DevoileLettres();
        RemplitGrilleBoules();
        AllumeLogo();
        AfficheRang();
        m_partie.PartieReprise = false;
    } else {
        NouveauMot();
        DevoileLettres();
        RemplitGrilleBoules();
        AllumeLogo();
        m_partie.NbErreurs = 0;
        m_partie.NbMotsJoues = 0;
        m_partie.Score = 0;
        m_partie.NbBonus = 0;
        m_partie.CompteursMontres = true;
    }
}

// Values 0 and 1 switch MotExistant off and on, 2 and 3 do the same for the sounds; any other
// value is ignored. The sounds can be switched at any moment of a game.
void Jeu::BasculeReglage(int k)
{
    switch (k) {
    case 0:
    case 1:
        // The word-existence rule changes the weight, so only between games.
        if (!BoutonActif(1))
            return;
        m_reglages.MotExistant = k == 0 ? 0 : 1;
        CalculePoids();
        break;
    case 2:
        m_reglages.SonsActifs = 0;
        break;
    case 3:
        m_reglages.SonsActifs = 1;
        break;
    default:
        break;
    }
}

// --- Window minimised and restored -------------------------------------------------------

void Jeu::EtatFenetreChange(bool minimisee)
{
    // A game that ends while the window is minimised keeps its high-score
    // entry until the player can see it.
    if (minimisee) {
        m_partie.FenetreVisible = false;
        return;
    }
    m_partie.FenetreVisible = true;
    if (m_partie.ScoresDifferes) {
        m_partie.ScoresDifferes = false;
        Effet(PasSequence::EntreeScore());
    }
}

// Sets the flag but never clears it: one step may ask for several effects, and input stays ignored
// until FinSequence. The caller carries on at once, so the game state can be ahead of what the
// player sees and hears.
void Jeu::Effet(const PasSequence& pas)
{
    if (m_env.AjoutePas(pas))
        m_sequenceEnCours = true;
}
