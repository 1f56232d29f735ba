// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names of the data files of one word length, all kept in the data directory
// (`Repertoire`, the working directory at start-up).
#include <QString>

// Language 0 is French, any other value English. A length outside 5..8 gives
// an empty name (no such file exists, so loading it reports a missing file).
QString NomFichierDictionnaire(int longueur, int langage); // "zirvo2K.da5" / "zirvo2K.dk5" ...
QString NomFichierScores(int longueur);                    // "zirvo2K.SC5" ...
QString NomFichierPartie(int longueur);                    // "zirvo2K.SA5" ...

// `repertoire` and `nom` joined with one "/".
QString CheminDonnees(const QString& repertoire, const QString& nom);

QString CheminDictionnaire(const QString& repertoire, int longueur, int langage);
QString CheminScores(const QString& repertoire, int longueur);
QString CheminPartie(const QString& repertoire, int longueur);
