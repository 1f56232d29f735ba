// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table of the game's texts in French and in English. The French text of
// a pair has an even number n, its English text n + 1; a caller passes the
// French number and the language (0 French, 1 English), which is added to it.
#include <QList>
#include <QString>

// The language of the texts for a language value: 0 French, any other
// value English (so "not chosen yet", 5, reads in English). Every window that
// is given a language goes through this one rule.
constexpr int LangueTextes(int langage)
{
    return langage == 0 ? 0 : 1;
}

// Text `numero` + `langage`. A number that holds no text gives an empty string.
QString TexteLangue(int numero, int langage);
// The numbers that hold a text, in the order of the table (sorted, each once:
// a lookup bisects it).
QList<int> NumerosTextes();

// Same as TexteLangue above, with the language as the settings hold it ("0", "1"); a text that is
// not a number counts as 0.
QString TexteLangue(int numero, const QString& langage);

// The version label of the game in the language (0 French, any other value
// English). It is always shown followed by " B".
QString LibelleVersion(int langage);

// Title of the main window: "Zirvo 2001 - " + version label + " B -".
QString TitreFenetreJeu(int langage);

// The texts of a file failure, by the numbers of the table.
enum TexteEchec : int
{
    EchecAideIntrouvable = 110,          // "Fichier d'aide introuvable !"
    EchecScoresIntrouvables = 114,       // "Fichier des scores introuvable !"
    EchecReinstaller = 118,              // "Veuillez réinstaller le jeu." (the second line)
    EchecDictionnaireIntrouvable = 120,  // "Fichier du dictionnaire introuvable !"
    EchecDictionnaireIncorrect = 122,    // "Fichier du dictionnaire incorrect ! "
    EchecEcriture = 124,                 // "Erreur d'écriture !"
};

// Message of a file failure: the failure's text, a line break, then
// EchecReinstaller.
QString MessageEchecFichier(TexteEchec echec, int langage);
