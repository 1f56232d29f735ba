// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Alt letters of the command bar. Each command keeps one letter in a
// language whatever the game's state, so that a letter never means one
// button now and another later: the letters are chosen once over every
// caption the bar can show (the first button's "new game" and "stop"
// captions each get their own), in the order of the bar, each caption taking
// its first letter not yet taken. A letter is only active while its caption
// is shown: Alt and the new-game letter do nothing during a word.
#include "game/EtatJeu.h"

#include <QChar>
#include <QString>

// The letter (A..Z) of command button `bouton` (0..6) while the game is in
// `etat`, in `langage` (0 French, 1 English); a null QChar when none.
QChar LettreCommande(int bouton, EtatJeu etat, int langage);

// Where `lettre` stands in `legende`, accents ignored (the É of a caption
// counts as an E): the character to underline; -1 when it is not there.
int PositionLettre(const QString& legende, QChar lettre);
