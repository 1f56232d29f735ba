// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts (the context menus of text views, the standard buttons of
// message boxes) in the game's language: Qt's French translations while the
// game is in French, none (Qt's English) otherwise.

// `langage`: 0 French, anything else English. Switching back and forth is
// cheap: the French translations are read once. True when Qt's texts are now
// in that language (false: French asked and its translations not found).
bool AppliqueTraductionsQt(int langage);
