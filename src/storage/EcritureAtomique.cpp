// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/EcritureAtomique.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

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

// A name the writer gives its temporary files: "zirvo2K." and the extension
// of one of the game's files (INI, STA, OPT, da5..da8, dk5..dk8, SC5..SC8,
// SA5..SA8),
// then "." and six ASCII letters or digits.
bool EstTemporaireDuJeu(QStringView nom)
{
    static constexpr int k_longueur = 8 + 3 + 1 + 6;
    if (nom.size() != k_longueur || !nom.startsWith(QLatin1String("zirvo2K.")) || nom[11] != QLatin1Char('.'))
        return false;
    const QStringView extension = nom.mid(8, 3);
    if (extension != QLatin1String("INI") && extension != QLatin1String("STA") && extension != QLatin1String("OPT")) {
        const QStringView genre = extension.left(2);
        const char16_t chiffre = extension[2].unicode();
        const bool genreDuJeu = genre == QLatin1String("da") || genre == QLatin1String("dk")
                                || genre == QLatin1String("SC") || genre == QLatin1String("SA");
        if (!genreDuJeu || chiffre < u'5' || chiffre > u'8')
            return false;
    }
    for (const QChar c : nom.mid(12)) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z')))
            return false;
    }
    return true;
}

QString NatureFichier(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a directory");
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("not a plain file");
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
    // Only a plain file, or nothing, is replaced: the new file is renamed over
    // the old one, which would turn a pipe or a device (or the target of a
    // link to one) into a plain file.
    struct stat etat {};
    if (::stat(QFile::encodeName(chemin).constData(), &etat) == 0) {
        if (!S_ISREG(etat.st_mode)) {
            if (erreur)
                *erreur = QStringLiteral("%1 is not a regular file (%2); it is left as it is")
                              .arg(chemin, NatureFichier(etat.st_mode));
            return false;
        }
    } else if (errno != ENOENT) {
        if (erreur) *erreur = QStringLiteral("%1: %2").arg(chemin, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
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

QStringList SupprimeTemporairesPerimes(const QString& repertoire)
{
    // Only the names are read from the directory: a name is looked at more
    // closely (is it a plain file?) only once it is one of the writer's.
    // No name filter is given to the directory, which would compile a
    // regular expression at every start.
    QStringList supprimes;
    QDirIterator entrees(repertoire.isEmpty() ? QStringLiteral(".") : repertoire,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entrees.hasNext()) {
        entrees.next();
        const QString nom = entrees.fileName();
        if (!EstTemporaireDuJeu(nom))
            continue;
        const QFileInfo f(entrees.filePath());
        if (!f.isSymLink() && f.isFile() && QFile::remove(f.filePath()))
            supprimes << nom;
    }
    supprimes.sort();
    return supprimes;
}
