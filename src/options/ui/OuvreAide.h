// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help of the game: the help file of the current language opened in the
// game's help viewer, at its contents (help command, F1) or at a topic (the
// settings window asks for topic 2). A help file that cannot be opened is
// reported in an error box ("Fichier d'aide introuvable !" and "Veuillez
// réinstaller le jeu.") and the game goes on.
#include "options/FichierAide.h"

#include <QString>

class QWidget;

// `sujet`: k_sommaireAide for the contents, or a topic number.
// `langage` as the settings hold it (0 French, any other value English).
void OuvreAide(QWidget* appelant, const QString& repertoire, int langage, int sujet = k_sommaireAide);
