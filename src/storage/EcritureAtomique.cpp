#include "storage/EcritureAtomique.h"

#include <QSaveFile>

#include <utility>

namespace {
qint64 g_octetsAvantEchec = -1;
qint64 g_octetsAvantArret = -1;
std::function<void()> g_arret;

// Writes `contenu`, pausing in the hook of SimuleArretEcriture when it is set.
bool EcritContenu(QSaveFile& fichier, const QByteArray& contenu)
{
    qint64 ecrits = 0;
    if (g_octetsAvantArret >= 0 && g_arret) {
        ecrits = qMin<qint64>(g_octetsAvantArret, contenu.size());
        if (fichier.write(contenu.constData(), ecrits) != ecrits || !fichier.flush())
            return false;
        g_arret();
    }
    const qint64 reste = contenu.size() - ecrits;
    return fichier.write(contenu.constData() + ecrits, reste) == reste;
}
} // namespace

void SimuleEchecEcriture(qint64 octetsAvantEchec)
{
    g_octetsAvantEchec = octetsAvantEchec;
}

void SimuleArretEcriture(qint64 octetsAvantArret, std::function<void()> arret)
{
    g_octetsAvantArret = octetsAvantArret;
    g_arret = std::move(arret);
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
    if (!EcritContenu(fichier, contenu)) {
        if (erreur) *erreur = fichier.errorString();
        fichier.cancelWriting();
        fichier.commit();
        return false;
    }
    // What is still buffered must reach the disk before the new file replaces
    // the old one: commit() alone ignores a failure of that last write (a
    // full disk) and would put an empty or cut file in place of a sound one.
    if (!fichier.flush() || fichier.error() != QFileDevice::NoError) {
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
