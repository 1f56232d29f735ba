#include "storage/EcritureAtomique.h"

#include <QSaveFile>

namespace {
qint64 g_octetsAvantEchec = -1;
}

void SimuleEchecEcriture(qint64 octetsAvantEchec)
{
    g_octetsAvantEchec = octetsAvantEchec;
}

bool EcritFichierAtomique(const QString& chemin, const QByteArray& contenu, QString* erreur)
{
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly)) {
        if (erreur) *erreur = fichier.errorString();
        return false;
    }
    if (g_octetsAvantEchec >= 0) {
        fichier.write(contenu.left(g_octetsAvantEchec));
        fichier.cancelWriting();
        fichier.commit();
        if (erreur) *erreur = QStringLiteral("simulated write failure");
        return false;
    }
    if (fichier.write(contenu) != contenu.size()) {
        if (erreur) *erreur = fichier.errorString();
        fichier.cancelWriting();
        fichier.commit();
        return false;
    }
    if (!fichier.commit()) {
        if (erreur) *erreur = fichier.errorString();
        return false;
    }
    return true;
}
