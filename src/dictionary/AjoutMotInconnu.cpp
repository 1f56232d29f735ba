// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/AjoutMotInconnu.h"

#include "dictionary/VerrouDictionnaire.h"

// Inserts the word in memory, then rewrites the whole dictionary file. Only an invalid word
// returns early; a duplicate or a full list still leads to the rewrite.
ResultatAjoutMot AjouteMotInconnu(Dictionnaire& dictionnaire, const QByteArray& mot, const QString& chemin,
                                  const RappelProgression& progression)
{
    ResultatAjoutMot resultat;
    resultat.insertion = InsereMot(dictionnaire, mot);
    if (resultat.insertion.Resultat == ResultatInsertion::MotInvalide)
        return resultat;
    // Set before writing, so that EchecEcriture can tell a failed write from one that was never
    // tried.
    resultat.ecritureTentee = true;
    resultat.ecrit = EcritDictionnaireDuJeu(chemin, dictionnaire, progression, &resultat.erreur);
    return resultat;
}

QString TexteDictionnairePlein(int capacite, int langage)
{
    if (langage == 0)
        return QStringLiteral("Le dictionnaire est plein (%1 mots) :\nle mot n'y est pas ajouté.").arg(capacite);
    return QStringLiteral("The dictionary is full (%1 words):\nthe word is not added.").arg(capacite);
}
