// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/LectureBornee.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Reads a file in three layers. OuvreFichierOrdinaire yields an open file checked on its own
// descriptor, LitAuPlus fills a buffer under a hard cap, and LitFichierBorne chains the two and
// folds their outcomes into one result. The middle layer may leave partial bytes behind after an
// error; the outer one reads into a local buffer, so its caller never sees them.
bool LitAuPlus(QIODevice& fichier, qint64 limite, QByteArray* contenu)
{
    contenu->clear();
    if (limite <= 0)
        return true;
    // The size announced only sizes the first buffer: one byte more, so that
    // the end of the file is seen without growing it.
    const qint64 annonce = fichier.isSequential() ? 0 : fichier.size() - fichier.pos();
    // With a limit of 4097, a 100-byte file gets 101 bytes: one read brings 100, the next finds
    // room for one more and returns 0. A sequential device starts at 1 byte, and the clamp also
    // covers a position past the end.
    contenu->resize(std::clamp<qint64>(annonce + 1, 1, limite));
    qint64 lus = 0;
    for (;;) {
        if (lus == contenu->size()) {
            if (lus >= limite)
                break;
            // Capacity goes 1, 4096, 8192 and so on, cut to the limit; the test above stops the
            // loop before a resize could fail to add room.
            contenu->resize(std::min<qint64>(limite, std::max<qint64>(2 * lus, 4096)));
        }
        const qint64 n = fichier.read(contenu->data() + lus, contenu->size() - lus);
        if (n < 0) {
            contenu->resize(lus);
            return false;
        }
        if (n == 0)
            break;
        lus += n;
    }
    contenu->resize(lus);
    return true;
}

OuvertureFichier OuvreFichierOrdinaire(const QString& chemin, QFile& fichier)
{
    if (chemin.isEmpty())
        return OuvertureFichier::Absent;
    const QByteArray nom = QFile::encodeName(chemin);
    // Looked at before opening: opening a pipe waits for a writer, and
    // opening a device may do anything.
    struct stat avant {};
    if (::stat(nom.constData(), &avant) != 0)
        return errno == ENOENT || errno == ENOTDIR || errno == ELOOP || errno == ENAMETOOLONG
                   ? OuvertureFichier::Absent
                   : OuvertureFichier::Illisible;
    if (S_ISDIR(avant.st_mode))
        return OuvertureFichier::Dossier;
    if (!S_ISREG(avant.st_mode))
        return OuvertureFichier::PasOrdinaire;
    // Non-blocking, in case something else was put there since.
    const int fd = ::open(nom.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno == ENOENT || errno == ELOOP ? OuvertureFichier::Absent : OuvertureFichier::Illisible;
    struct stat ouvert {};
    // Judged on the descriptor, so a later change of the path cannot matter. If fstat fails, the
    // zeroed structure is not a directory and the answer is PasOrdinaire.
    if (::fstat(fd, &ouvert) != 0 || !S_ISREG(ouvert.st_mode)) {
        ::close(fd);
        return S_ISDIR(ouvert.st_mode) ? OuvertureFichier::Dossier : OuvertureFichier::PasOrdinaire;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    fichier.setFileName(chemin);
    // Once this succeeds, the QFile owns the descriptor and closes it.
    if (!fichier.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return OuvertureFichier::Illisible;
    }
    return OuvertureFichier::Ouvert;
}

LectureFichier LitFichierBorne(const QString& chemin, qint64 limite, QByteArray* contenu)
{
    contenu->clear();
    QFile fichier;
    switch (OuvreFichierOrdinaire(chemin, fichier)) {
    case OuvertureFichier::Ouvert:
        break;
    case OuvertureFichier::Absent:
        return LectureFichier::Absent;
    case OuvertureFichier::Dossier:
        return LectureFichier::Dossier;
    case OuvertureFichier::PasOrdinaire:
        return LectureFichier::PasOrdinaire;
    case OuvertureFichier::Illisible:
        return LectureFichier::Illisible;
    }
    // The size announced may only refuse the file, never let it through.
    if (fichier.size() > limite)
        return LectureFichier::TropGros;
    QByteArray lu;
    // For a limit of 4096, a file that has grown to 5000 bytes stops at 4097 and fails the size
    // test below. The error state is checked as well, because LitAuPlus takes a read of no bytes
    // for the end.
    if (!LitAuPlus(fichier, limite + 1, &lu) || fichier.error() != QFileDevice::NoError)
        return LectureFichier::ErreurLecture;
    if (lu.size() > limite)
        return LectureFichier::TropGros;
    *contenu = std::move(lu);
    return LectureFichier::Lu;
}
