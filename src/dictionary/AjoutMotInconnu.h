// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Oui" to the unknown-word question: the proposal goes into the word list at
// its sorted place and the dictionary file is rewritten at once, after every
// "Oui", also when the word was already there. The answer to the game is 0
// in every case: the player accepted the word, so the proposal is evaluated
// (a failed rewrite keeps the word in memory; a full list keeps it out).
#include "dictionary/FichierDictionnaire.h"
#include "dictionary/ModificationDictionnaire.h"

#include <QByteArray>
#include <QString>

struct ResultatAjoutMot
{
    Insertion insertion;  // what InsereMot did (MotInvalide: nothing tried)
    bool ecritureTentee = false;
    bool ecrit = false;   // the file now holds the list
    QString erreur;       // why the rewrite failed

    // ReponseAjout: 0, the word is accepted.
    int Reponse() const { return 0; }
    bool EchecEcriture() const { return ecritureTentee && !ecrit; }
    bool DictionnairePlein() const { return insertion.Resultat == ResultatInsertion::DictionnairePlein; }
};

// `mot` holds the letters of the question window's cells. A word that is not
// L letters A to Z (the last cell empty) adds nothing and writes nothing.
ResultatAjoutMot AjouteMotInconnu(Dictionnaire& dictionnaire, const QByteArray& mot, const QString& chemin,
                                  const RappelProgression& progression = {});

// The notice shown when the list already holds the largest count its file
// header can state (no text of the game's table says it).
QString TexteDictionnairePlein(int capacite, int langage);
