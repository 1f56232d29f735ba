// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/ModificationDictionnaire.h"

#include "dictionary/RechercheMot.h"

bool EstMotValide(const QByteArray& mot, int longueur)
{
    if (mot.size() != longueur)
        return false;
    for (char c : mot)
        if (c < 'A' || c > 'Z')
            return false;
    return true;
}

Insertion InsereMot(Dictionnaire& dictionnaire, const QByteArray& mot)
{
    Insertion resultat;
    if (!EstMotValide(mot, dictionnaire.Longueur()))
        return resultat;
    const EtatRecherche etat = RechercheMot(dictionnaire, mot);
    if (etat.Trouve) {
        resultat.Resultat = ResultatInsertion::DejaPresent;
        resultat.Index = etat.Milieu;
        return resultat;
    }
    resultat.Index = etat.Haut;
    // What the rewrite will hold: the empty entries of a short file take no room.
    if (dictionnaire.NombreMotsRemplis() >= dictionnaire.CapaciteMaximale()) {
        resultat.Resultat = ResultatInsertion::DictionnairePlein;
        return resultat;
    }
    dictionnaire.InsereA(etat.Haut, mot);
    // A short file's empty entries at the end: the new word takes the place
    // of one, so the list never grows past what its header once stated.
    const int dernier = dictionnaire.NombreMots() - 1;
    if (dernier > etat.Haut && dictionnaire.VueMot(dernier).isEmpty())
        dictionnaire.SupprimeA(dernier);
    resultat.Resultat = ResultatInsertion::Ajoute;
    return resultat;
}

Suppression SupprimeMot(Dictionnaire& dictionnaire, const QByteArray& mot)
{
    Suppression resultat;
    const EtatRecherche etat = RechercheMot(dictionnaire, mot);
    if (!etat.Trouve)
        return resultat;
    dictionnaire.SupprimeA(etat.Milieu);
    resultat.Resultat = ResultatSuppression::Supprime;
    resultat.Index = etat.Milieu;
    return resultat;
}
