// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The data of the word length in play, in one owner: the word list of that
// length and language, the high-score table of that length, and the files
// they come from. The main window keeps one; the rules draw from its list
// and rank against its table, the dictionary editor and the unknown-word
// question change its list, the scores window and the name entry its table.
#include "dictionary/Dictionnaire.h"
#include "storage/TableScores.h"

#include <QString>

class DonneesLongueur
{
public:
    explicit DonneesLongueur(int longueur = 6) : m_dictionnaire(longueur) {}

    Dictionnaire& dictionnaire() { return m_dictionnaire; }
    const Dictionnaire& dictionnaire() const { return m_dictionnaire; }
    TableScores& scores() { return m_scores; }
    const TableScores& scores() const { return m_scores; }
    // The files of the length and language chosen last ("zirvo2K.da6", "zirvo2K.SC6").
    const QString& CheminDictionnaire() const { return m_cheminDictionnaire; }
    const QString& CheminScores() const { return m_cheminScores; }

    // The files of `longueur` and `langage` in `repertoire` become those in
    // play, and their high-score table is read. False when that file is
    // missing or damaged: the table in memory is left as it was. The word
    // list is loaded afterwards from CheminDictionnaire() (the loading
    // window reads it, showing its progress).
    bool Choisit(const QString& repertoire, int longueur, int langage);

private:
    Dictionnaire m_dictionnaire;
    TableScores m_scores;
    QString m_cheminDictionnaire;
    QString m_cheminScores;
};
