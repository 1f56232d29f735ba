// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/ui/EnregistrementPartie.h"

#include "platform/BoitesMessages.h"
#include "resources/Textes.h"
#include "storage/PartieSauvee.h"

#include <QDir>

bool EnregistrePartie(QWidget* parent, const QString& chemin, const PartieSauvee& partie, int langage)
{
    if (SauvePartie(chemin, partie))
        return true;
    MessageErreur(parent, MessageEchecFichier(EchecEcriture, langage));
    return false;
}

void AnnoncePartieBloquee(QWidget* parent, const QString& chemin, int langage)
{
    MessageAvertissement(parent, TexteLangue(134, langage),
                         TexteLangue(146, langage) + QLatin1Char('\n') + TexteLangue(126, langage) + QLatin1Char(' ')
                             + QDir::toNativeSeparators(chemin));
}
