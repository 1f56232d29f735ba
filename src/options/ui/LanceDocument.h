// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening an address with the system's default action: the game's web site in
// the browser, its contact address ("mailto:...") in the mail program.
// Only web and mail addresses are opened; anything else is refused.
//
// The desktop opens them through the game's replaceable boxes
// (platform/BoitesMessages.h), so that a test records them.
#include <QString>

// True when the system took the address. Nothing is reported on failure.
bool LanceDocument(const QString& adresse);
// Opens a file of the game's own (its installed documentation) with the
// system's default program for it; only a readable regular file, never a
// folder, a program, a device or a pipe. True when the system took it.
bool LanceDocumentLocal(const QString& chemin);
