// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// zirvo-dico hunspell: the words a player knows from a hunspell dictionary,
// one a line on standard output (see MotsHunspell.h).
#include <QStringList>

// Usage lines of the command, for zirvo-dico's help.
extern const char* const UsageHunspell;

// `arguments`: what follows the command name. Returns the exit status
// (0 success, 1 a file cannot be read, 2 bad usage).
int CommandeHunspell(const QStringList& arguments);
