// The places where the windows and parts of the game that are not built yet
// plug into the main window. Each one is called from exactly one place of
// Grille95.cpp; until its window exists it opens nothing and says nothing.
#include "app/Grille95.h"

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
}

// Command 3: the dictionary editor `GestionMots`, modally.
void Grille95::OuvreGestionMots()
{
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
}

// The save question of the window `Sauve` when a game is stopped between words.
bool Grille95::DemandeSauvegarde()
{
    return false;
}

// The notice of `Sauve` that the last saved game is resumed.
void Grille95::AnnonceReprise()
{
}

// The saved-game file of the current length.
bool Grille95::EcritPartieSauvee(const InstantanePartie&)
{
    return false;
}

std::optional<InstantanePartie> Grille95::ReprendPartieSauvee()
{
    return std::nullopt;
}
