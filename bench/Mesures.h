#pragma once
// The measurements of zirvo-bench that are not Google Benchmark loops.

// "zirvo-bench --demarrage DIR [Qt options]": starts the game's main window
// on the data directory DIR as the game does, shows it and waits for its
// first paint; prints the times of each step and the peak memory, then
// quits. A configuration with the French language chosen is written first
// when DIR has none, so that no question window waits for an answer.
int MesureDemarrage(int argc, char** argv);

// "zirvo-bench --fenetre-nue [Qt options]": the floor the start-up is held
// against, a bare 543 x 480 Qt Widgets window, shown and painted once; prints
// the same figures, then quits.
int MesureFenetreNue(int argc, char** argv);
