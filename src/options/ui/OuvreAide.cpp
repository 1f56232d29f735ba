// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/ui/OuvreAide.h"

#include "platform/BoitesMessages.h"
#include "options/ui/VisionneuseAide.h"
#include "resources/Textes.h"

// Tries the help viewer first and shows the error box only when that fails; nothing is returned,
// so the caller does not learn which happened.
void OuvreAide(QWidget* appelant, const QString& repertoire, int langage, int sujet)
{
    if (AfficheAide(appelant, CheminFichierAide(repertoire, langage), AncreSujetAide(sujet)))
        return;
    const int langue = LangueTextes(langage);
    MessageErreur(appelant, MessageEchecFichier(IdTexte::EchecAideIntrouvable, langue));
}
