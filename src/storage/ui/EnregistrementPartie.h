// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The saved game, seen from the main window: Yes to the save question writes
// the game of the current length; a file that cannot be written (full disk,
// read-only directory) leaves any earlier save whole and says "Erreur
// d'écriture !" / "Veuillez réinstaller le jeu."; the game stops in any case.
// Resuming reads the file whole, then deletes it (ReprendPartie); one
// that cannot be deleted stays and is not resumed, and the player is told.
#include "storage/PartieSauvee.h"

#include <QString>

class QWidget;

// True when the game is saved.
bool EnregistrePartie(QWidget* parent, const QString& chemin, const PartieSauvee& partie, int langage);

// The notice, titled "Lecture d'une partie" / "Reading of one game", that the
// saved game at `chemin` cannot be resumed because it cannot be removed from
// the game's folder, with the file's path.
void AnnoncePartieBloquee(QWidget* parent, const QString& chemin, int langage);
