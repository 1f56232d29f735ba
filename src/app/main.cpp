// Zirvo 2001: one main window, started in the working directory, which holds
// every file of the game.
#include "app/Grille95.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zirvo 2001"));

    Grille95 fenetre;
    if (!fenetre.Demarre())
        return 1;
    fenetre.show();
    return application.exec();
}
