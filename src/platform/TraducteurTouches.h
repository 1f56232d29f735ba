// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one translation of Qt's key events into the codes the game's handlers
// know: the character a key types (8 Backspace, 13 Enter, 27 Escape, the
// letter or sign typed) and the code of a key going down (46 Delete, letters
// and digits as their capital code).
class QKeyEvent;

namespace TraducteurTouches {

// The character typed, 0 for none.
int CodeCaractere(const QKeyEvent* evenement);
// The code of the key going down, 0 for a key the game does not know.
int CodeToucheEnfoncee(const QKeyEvent* evenement);
// What a key types in a text box of a dialog: Backspace 8, Enter 13, the
// character typed; 0 for other control characters (Tab, Escape...).
int CodeSaisie(const QKeyEvent* evenement);

} // namespace TraducteurTouches
