// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/RechercheMot.h"

EtatRecherche RechercheMot(const Dictionnaire& dictionnaire, const QByteArray& cle)
{
    EtatRecherche etat;
    etat.Haut = dictionnaire.NombreMots();
    etat.Bas = -1;
    if (etat.Haut == 0)
        return etat;

    // Each probe lies strictly between Bas and Haut, so it never leaves the list.
    for (;;) {
        etat.Milieu = etat.Bas + (etat.Haut - etat.Bas) / 2;
        const int c = dictionnaire.CompareA(etat.Milieu, cle);
        ++etat.Sondages;
        if (c < 0)
            etat.Bas = etat.Milieu;      // key greater than the entry
        else if (c > 0)
            etat.Haut = etat.Milieu;     // key smaller than the entry
        if (c == 0 || etat.Haut - etat.Bas == 1)
            break;
    }
    etat.Trouve = dictionnaire.CompareA(etat.Milieu, cle) == 0;
    return etat;
}

EtatRecherche RechercheMot(const Dictionnaire& dictionnaire, const QString& cle)
{
    return RechercheMot(dictionnaire, cle.toLatin1());
}

bool MotConnu(const Dictionnaire& dictionnaire, const QString& proposition)
{
    const QByteArray cle = proposition.toLatin1().left(dictionnaire.Longueur());
    const EtatRecherche etat = RechercheMot(dictionnaire, cle);
    return dictionnaire.CompareA(etat.Milieu, cle) == 0;
}
