// The places where the windows and parts of the game that are not built yet
// plug into the main window. Each one is called from exactly one place of
// Grille95.cpp; until its window exists it opens nothing and says nothing.
#include "app/Grille95.h"

#include "dictionary/NomsFichiers.h"
#include "dictionary/ui/GestionMots.h"
#include "storage/InstantaneSauvegarde.h"
#include "storage/ui/EnregistrementPartie.h"
#include "storage/ui/EntreeScore.h"
#include "storage/ui/Sauve.h"
#include "storage/ui/Scores.h"

// --- Command bar -------------------------------------------------------------------

// Command 1: the settings window `regles`, shown modally. The steps around it
// (animation stopped and restarted, captions, reload of the dictionary when
// the length or the language changed, window height, keyboard, centring) are
// already done by the caller.
void Grille95::OuvreReglages()
{
}

// Command 2: NouvScore := "0", then the high-score window `Scores`, modally.
void Grille95::OuvreScores()
{
    MontreScores(this, m_scores, m_nomSCO, m_reglages.nombre(), m_reglages.langage(), 0,
                 [this](QDialog& f) { return MontreModal(f); });
    m_jeu.DefinitScoresTable(ValeursScores(m_scores)); // the erase button may have emptied it
}

// Command 3: the dictionary editor `GestionMots`, modally.
void Grille95::OuvreGestionMots()
{
    OuvreEditeurDictionnaire(this, m_dictionnaire, m_nomFichier, m_reglages.langage(),
                             [this](QDialog& f) { return MontreModal(f); });
}

// Command 4: the sounds window `Sons`, modally.
void Grille95::OuvreSons()
{
}

// Command 5: the about window `Apropos`, modally.
void Grille95::OuvreApropos()
{
}

// Command 6: the help file of the language (FichierAide()) at its contents.
void Grille95::OuvreAide()
{
}

// --- Visual theme and desktop mask ---------------------------------------------------

// On every activation of the window: colours, textures and skin of the window
// and its panels (a prepared background goes into m_fondFenetre), and the
// keyboard layout.
void Grille95::AppliqueTheme()
{
}

// Before the settings window: what the theme must compare afterwards (the
// desktop colour Fondclavier, TypColBur and the desktop texture Futur2).
// MaskBurMemorise is kept by the window itself.
void Grille95::MemoriseThemeAvantReglages()
{
}

// The full-screen desktop mask `CacheBureau`, shown and hidden by the resize
// handler.
void Grille95::MontreCacheBureau()
{
}

void Grille95::CacheCacheBureau()
{
}

// At closing: the mask window `CacheBureau` and the texture window `FondTxt` go.
void Grille95::FermeFenetresTheme()
{
}

// --- High scores and saved games (asked by the rules of the game) -----------------------

// The high-score entry of a finished game: LitScores, the name window
// `Saisie`, the insertion, the rewrite of NomSCO and the `Scores` window.
void Grille95::InsereScore()
{
    const Partie& p = m_jeu.partie();
    if (!InsereScoreJoueur(this, m_nomSCO, m_scores, {p.Score, p.NbMotsJoues, p.NbBonus}, m_reglages.nombre(),
                           m_reglages.langage(), [this](QDialog& f) { return MontreModal(f); }))
        FinProgramme(1);
    else
        m_jeu.DefinitScoresTable(ValeursScores(m_scores));
}

// The save question of the window `Sauve` when a game is stopped between words.
bool Grille95::DemandeSauvegarde()
{
    return DemandeSauvegardePartie(this, m_reglages.langage(), m_imageTitre,
                                   [this](QDialog& f) { return MontreModal(f); });
}

// The notice of `Sauve` that the last saved game is resumed.
void Grille95::AnnonceReprise()
{
    AnnonceReprisePartie(this, m_reglages.langage(), m_imageTitre, [this](QDialog& f) { return MontreModal(f); });
}

// The saved-game file of the current length.
bool Grille95::EcritPartieSauvee(const InstantanePartie& partie)
{
    return EnregistrePartie(this, CheminPartie(m_repertoire, m_reglages.nombre()), partie, m_reglages.langage());
}

std::optional<InstantanePartie> Grille95::ReprendPartieSauvee()
{
    return RestaureInstantane(CheminPartie(m_repertoire, m_reglages.nombre()));
}
