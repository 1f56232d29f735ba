#pragma once
// The saved game, seen from the main window: Yes to the save question writes
// the game of the current length; a file that cannot be written (full disk,
// read-only directory) leaves any earlier save whole and says "Erreur
// d'écriture !" / "Veuillez réinstaller le jeu."; the game stops in any case.
// Resuming reads the file whole, then deletes it (RestaureInstantane).
#include "game/EnvironnementJeu.h"

#include <QString>

class QWidget;

// True when the game is saved.
bool EnregistrePartie(QWidget* parent, const QString& chemin, const InstantanePartie& partie, int langage);
