// SPDX-License-Identifier: GPL-3.0-or-later
// Zirvo 2001: one main window, playing in the game's data directory, which
// holds every file of the game (storage/RepertoireDonnees.h decides which).
#include "app/AccessibiliteGrille95.h"
#include "app/Grille95.h"
#include "app/SonsJeuReels.h"
#include "platform/BoitesMessages.h"
#include "storage/RepertoireDonnees.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication::setApplicationName(QStringLiteral("Zirvo 2001"));
    QApplication::setApplicationVersion(QStringLiteral(ZIRVO_VERSION));
    if (const int statut = RepertoireDonnees::RepondSansFenetre(argc, argv); statut >= 0)
        return statut;
    AccessibiliteGrille95::PrepareBusAccessibilite();
    QApplication application(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral(ZIRVO_ID_BUREAU));

    // The installed data lies beside the executable's folder (bin/../share/zirvo2001).
    const auto donnees = RepertoireDonnees::Etablit(
        QDir(QApplication::applicationDirPath()).filePath(QStringLiteral(ZIRVO_DONNEES_INSTALLEES)));
    if (!donnees.ok) {
        MessageErreur(nullptr, QStringLiteral("Le dossier du jeu ne peut pas être préparé.\n"
                                              "The game's folder cannot be prepared."),
                      donnees.erreur);
        return 1;
    }

    DependancesGrille95 dependances;
    dependances.repertoire = donnees.repertoire;
    dependances.sons = std::make_shared<SonsJeuReels>();
    Grille95 fenetre(dependances);
    if (!fenetre.Demarre())
        return 1;
    fenetre.show();
    return application.exec();
}
