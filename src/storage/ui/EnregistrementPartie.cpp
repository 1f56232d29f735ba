#include "storage/ui/EnregistrementPartie.h"

#include "platform/BoitesMessages.h"
#include "resources/Textes.h"
#include "storage/InstantaneSauvegarde.h"

bool EnregistrePartie(QWidget* parent, const QString& chemin, const InstantanePartie& partie, int langage)
{
    if (EnregistreInstantane(chemin, partie))
        return true;
    MessageErreur(parent, TexteLangue(124, langage), TexteLangue(118, langage));
    return false;
}
