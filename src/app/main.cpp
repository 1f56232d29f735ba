// Zirvo 2001: one main window, started in the working directory, which holds
// every file of the game.
#include "app/Grille95.h"
#include "app/SonsJeuReels.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zirvo 2001"));

    DependancesGrille95 dependances;
    dependances.sons = std::make_shared<SonsJeuReels>();
    Grille95 fenetre(dependances);
    if (!fenetre.Demarre())
        return 1;
    fenetre.show();
    return application.exec();
}
