// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/EvenementSon.h"

#include "resources/Textes.h"

// Turns an event number or a sound path into display text; the number is checked first because it
// serves as a rank among the texts, which event 12 bypasses.
QString LibelleEvenementSon(int evenement, int langage)
{
    if (!EvenementSonValide(evenement))
        return QString();
    if (evenement == SonSuperBonus)
        return QStringLiteral(" Super bonus");
    return QLatin1Char(' ') + TexteLangue(TexteDeRang(IdTexte::EvenementsSons, evenement), langage);
}

QString TexteFichierSon(const QString& chemin, int langage)
{
    if (chemin.isEmpty())
        return QStringLiteral(" < ") + TexteLangue(IdTexte::PasDeSon, langage) + QStringLiteral(" >");
    return QLatin1Char(' ') + chemin;
}
