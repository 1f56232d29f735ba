// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening an address with the system's default action: the game's web site in
// the browser, its contact address ("mailto:...") in the mail program.
// Only web and mail addresses are opened; anything else is refused.
#include <QString>
#include <QUrl>

#include <functional>

// What actually opens an address; tests install one that records it.
using OuvreurAdresse = std::function<bool(const QUrl&)>;
// Installs an opener; an empty one puts back the system's. Returns the
// previous one (empty: the system's).
OuvreurAdresse InstalleOuvreurAdresse(OuvreurAdresse ouvreur);

// True when the system took the address. Nothing is reported on failure.
bool LanceDocument(const QString& adresse);
// Opens a file of the game's own (its installed documentation) with the
// system's default program for it; only a readable regular file, never a
// folder, a program, a device or a pipe. True when the system took it.
bool LanceDocumentLocal(const QString& chemin);
