// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// zirvo-demarrage: the game's main window measured in a program that links
// what zirvo2001 links and nothing more (no Google Benchmark).

// "zirvo-demarrage --demarrage DIR [Qt options]": starts the game's main window
// on the data directory DIR as the game does, shows it and waits for its
// first paint; prints the times of each step and the peak memory, then
// quits. A configuration with the French language chosen is written first
// when DIR has none, so that no question window waits for an answer.
int MesureDemarrage(int argc, char** argv);

// "zirvo-demarrage --saisie DIR N [Qt options]": the main window shown, a new game
// started, then N proposals typed key by key (any letters: the word check is
// off in the configuration written when DIR has none); prints the time from
// each key press to the end of the paint that shows its letter, and from the
// last letter of each proposal to the end of the paint of its first mark.
int MesureSaisie(int argc, char** argv);
