// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/FichierAide.h"

#include "storage/Configuration.h"

// Works out the help file's path and the anchor to open in it; a topic of 0 or below gives the
// contents, 2 gives "sujet2".
QString CheminFichierAide(const QString& repertoire, int langage)
{
    const bool francais = langage == 0;
    return DansRepertoire(repertoire, francais ? QStringLiteral("zirvo2Kf") : QStringLiteral("zirvo2Ku"));
}

QString AncreSujetAide(int sujet)
{
    if (sujet <= k_sommaireAide)
        return QStringLiteral("sommaire");
    return QStringLiteral("sujet%1").arg(sujet);
}
