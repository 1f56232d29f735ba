// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/ui/EnregistrementPartie.h"

#include "platform/BoitesMessages.h"
#include "resources/Textes.h"
#include "storage/PartieSauvee.h"

#include <QDir>

// Puts the player's messages around the saved game: EnregistrePartie attempts the write and shows
// an error only when it fails, and AnnoncePartieBloquee warns that a save cannot be resumed.
// Neither deletes or retries anything.
bool EnregistrePartie(QWidget* parent, const QString& chemin, const PartieSauvee& partie, int langage)
{
    if (SauvePartie(chemin, partie))
        return true;
    MessageErreur(parent, MessageEchecFichier(IdTexte::EchecEcriture, langage));
    return false;
}

// The caller decides that the save is blocked; `chemin` is used here only for display.
void AnnoncePartieBloquee(QWidget* parent, const QString& chemin, int langage)
{
    MessageAvertissement(parent, TexteLangue(IdTexte::LecturePartie, langage),
                         TexteLangue(IdTexte::RepriseImpossible, langage) + QLatin1Char('\n')
                             + TexteLangue(IdTexte::LibelleFichier, langage) + QLatin1Char(' ')
                             + QDir::toNativeSeparators(chemin));
}
