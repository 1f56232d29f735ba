#include "dictionary/VerrouDictionnaire.h"

#include "storage/VerrouDossier.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {

// The same file reached by two names (a symbolic link, a relative path) has
// one lock.
QString CheminVerrouDe(const QString& dictionnaire)
{
    const QFileInfo info(dictionnaire);
    const QString canonique = info.canonicalFilePath();
    return (canonique.isEmpty() ? info.absoluteFilePath() : canonique) + QStringLiteral(".lock");
}

} // namespace

VerrouDictionnaire::VerrouDictionnaire(const QString& cheminDictionnaire)
    : m_chemin(CheminVerrouDe(cheminDictionnaire)), m_dictionnaire(cheminDictionnaire), m_verrou(m_chemin)
{
}

QString VerrouDictionnaire::Prend(int attenteMs)
{
    // Tried again every 10 to 40 ms (Qt's lock waits that long once, then
    // tries again) rather than with one long QLockFile wait, whose pauses
    // double up to seconds: a process running many short changes in a row
    // would otherwise keep the lock from one that sleeps through its gaps.
    // With no time to wait (the game), one try and no pause.
    QDeadlineTimer echeance(attenteMs);
    for (bool premier = true;; premier = false) {
        const int pas = premier ? 0
                                : int(qMin<qint64>(10 + QRandomGenerator::global()->bounded(30),
                                                   qMax<qint64>(echeance.remainingTime(), 0)));
        if (m_verrou.tryLock(pas))
            return QString();
        if (m_verrou.error() != QLockFile::LockFailedError || echeance.hasExpired())
            break;
    }
    switch (m_verrou.error()) {
    case QLockFile::LockFailedError: {
        qint64 pid = 0;
        QString machine, application;
        if (m_verrou.getLockInfo(&pid, &machine, &application))
            return QStringLiteral("another process (%1, pid %2) is changing it: %3 still held after %4 s")
                .arg(application.isEmpty() ? QStringLiteral("?") : application)
                .arg(pid)
                .arg(m_chemin)
                .arg(attenteMs / 1000);
        return QStringLiteral("another process is changing it: %1 still held after %2 s").arg(m_chemin).arg(attenteMs / 1000);
    }
    case QLockFile::PermissionError:
        return QStringLiteral("cannot create the lock %1 (permission denied)").arg(m_chemin);
    case QLockFile::NoError:
    case QLockFile::UnknownError:
        break;
    }
    return QStringLiteral("cannot create the lock %1").arg(m_chemin);
}

QString VerrouDictionnaire::PrendHorsJeu(int attenteMs)
{
    if (QString erreur = Prend(attenteMs); !erreur.isEmpty())
        return erreur;
    // Looked at with the file's lock held: a game starting from now on waits
    // for it before reading the file, so it reads what is written here.
    // The folder named, and the one the file really is in when a link leads
    // elsewhere.
    const QFileInfo info(m_dictionnaire);
    QStringList dossiers{info.absolutePath()};
    if (const QString canonique = info.canonicalFilePath(); !canonique.isEmpty())
        dossiers << QFileInfo(canonique).absolutePath();
    for (const QString& dossier : dossiers) {
        if (VerrouDossier::TenuParUnJeu(dossier)) {
            m_verrou.unlock();
            return QStringLiteral("Zirvo 2001 is open in %1 and would undo the change when it next "
                                  "writes its dictionary; close the game first")
                .arg(QDir::toNativeSeparators(dossier));
        }
    }
    return QString();
}

ResultatLecture LitDictionnaireDuJeu(const QString& chemin, int longueur, Dictionnaire& dictionnaire,
                                     const RappelProgression& progression)
{
    VerrouDictionnaire verrou(chemin);
    verrou.Prend(0);
    return LitDictionnaire(chemin, longueur, dictionnaire, progression);
}

bool EcritDictionnaireDuJeu(const QString& chemin, const Dictionnaire& dictionnaire,
                            const RappelProgression& progression, QString* erreur)
{
    VerrouDictionnaire verrou(chemin);
    if (const QString occupe = verrou.Prend(0); !occupe.isEmpty()) {
        if (erreur)
            *erreur = occupe;
        return false;
    }
    return EcritDictionnaire(chemin, dictionnaire, progression, erreur);
}

bool DictionnaireEnChangement(const QString& chemin)
{
    QLockFile verrou(CheminVerrouDe(chemin));
    if (verrou.tryLock(0))
        return false;
    return verrou.error() == QLockFile::LockFailedError;
}
