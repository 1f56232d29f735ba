// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's own pictures, built into the program (":/pictures/"):
//   ico0 .. ico9       command-bar icons, 32 × 32: 0 traffic light with green lit,
//                      9 the same with green dim, 1 word in play (red lit),
//                      2 between words (a floppy: stop and save), 3/4 settings
//                      (a gear), 5/6 dictionary (a book), 7/8 sounds (a
//                      loudspeaker), each enabled / greyed
//   bouton2, bouton5, bouton6   own icons of the scores, about and help buttons
//   reg0 .. reg3       quick toggles: word check on / off, sounds on / off
//   boule-jaune, boule-verte, boule-noire   the balls, 32 × 32 icons whose ball
//                      keeps to the middle 23 pixels (a ball cell is 25 wide)
//   drapeau-damier     chequered flag on grey, 180 × 182 (bonus window)
//   drapeau-fr, drapeau-en, autres-pays     language window
//   titre              the title picture "ZIRVO 2001"
//   logo-tile          the tile of the loading and about windows
// Each is drawn at twice its size too, used on high-density screens.
#include <QPixmap>
#include <QString>
#include <QStringList>

// The picture of that name (without ".png"), sized in logical pixels; a null
// picture for an unknown name.
QPixmap ImageJeu(const QString& nom);

// Every picture name above.
QStringList NomsImagesJeu();
