// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's fonts on a system without "MS Sans Serif" or Wingdings.
#include <QFont>
#include <QString>

// The font of the game's captions at a point size ("MS Sans Serif" 8.25 bold
// for most of them). It is DejaVu Sans, or the system's sans-serif when that
// is missing, slightly condensed so that captions written for the narrower
// original font still fit their panels at the same point size.
QFont PoliceJeu(double points, bool gras = true);

// The text to draw in place of a character of the Wingdings symbol font, in
// PoliceJeu (DejaVu Sans has every one of them):
//   0xEF left arrow  -> "←"     0xFC check mark -> "✔"
//   0xFB cross       -> "✖"     '>'  tape reel  -> "▶" (listen)
//   '1'  open folder -> "…" (browse: no folder glyph in DejaVu Sans)
//   243  left-right arrow -> "↔"
// Any other code gives an empty text: a Wingdings letter is never shown as
// the plain letter it is coded with.
QString SymboleWingdings(int code);
