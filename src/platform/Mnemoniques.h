// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keyboard access to a window's buttons: Alt and a letter of each caption,
// underlined in the caption. Only the underline changes what is shown.
class QWidget;

// Gives each visible button, check box and option button of `fenetre` that
// has a caption the first letter of that caption not yet taken in the window
// (a to z; push buttons first, then the others, each in the order of the
// controls), a letter without a tail below the line (not g, j, p, q, y)
// where the caption has one free, after removing any earlier marks:
// call it again whenever the captions change (another language).
void PoseMnemoniques(QWidget* fenetre);
