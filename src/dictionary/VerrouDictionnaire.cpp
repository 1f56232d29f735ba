// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/VerrouDictionnaire.h"

#include "storage/VerrouDossier.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

namespace {

// The same file reached by two names (a symbolic link, a relative path) has
// one lock.
QString CheminVerrouDe(const QString& dictionnaire)
{
    const QFileInfo info(dictionnaire);
    // A name the system gives in bytes that are not UTF-8 comes back from
    // canonicalFilePath with those bytes lost, naming nothing: the path as
    // given is used then.
    const QString canonique = info.canonicalFilePath();
    const bool fidele = !canonique.isEmpty() && QFileInfo::exists(canonique);
    return (fidele ? canonique : info.absoluteFilePath()) + QStringLiteral(".lock");
}

} // namespace

VerrouDictionnaire::VerrouDictionnaire(const QString& cheminDictionnaire)
    : m_chemin(CheminVerrouDe(cheminDictionnaire)), m_dictionnaire(cheminDictionnaire), m_verrou(m_chemin)
{
}

QString VerrouDictionnaire::Prend(int attenteMs)
{
    // Tried again every 10 to 40 ms rather than after pauses that double:
    // a process running many short changes in a row would otherwise keep
    // the lock from one that sleeps through its gaps. With no time to wait
    // (the game), one try and no pause.
    QDeadlineTimer echeance(attenteMs);
    FichierVerrou::Resultat resultat;
    for (;;) {
        resultat = m_verrou.Prend();
        if (resultat != FichierVerrou::Resultat::TenuAilleurs || echeance.hasExpired())
            break;
        QThread::msleep(qMin<qint64>(10 + QRandomGenerator::global()->bounded(30),
                                     qMax<qint64>(echeance.remainingTime(), 1)));
    }
    switch (resultat) {
    case FichierVerrou::Resultat::Pris:
        return QString();
    case FichierVerrou::Resultat::TenuAilleurs: {
        InfoVerrou detenteur;
        if (m_verrou.Detenteur(&detenteur))
            return QStringLiteral("another process (%1, pid %2) is changing it: %3 still held after %4 s")
                .arg(detenteur.application.isEmpty() ? QStringLiteral("?") : detenteur.application)
                .arg(detenteur.pid)
                .arg(m_chemin)
                .arg(attenteMs / 1000);
        return QStringLiteral("another process is changing it: %1 still held after %2 s").arg(m_chemin).arg(attenteMs / 1000);
    }
    case FichierVerrou::Resultat::PasOrdinaire:
        return QStringLiteral("the lock %1 is not a regular file; it is left as it is").arg(m_chemin);
    case FichierVerrou::Resultat::Impossible:
        break;
    }
    return QStringLiteral("cannot create the lock %1 (%2)").arg(m_chemin, m_verrou.Erreur());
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
            m_verrou.Libere();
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
    return FichierVerrou::EstTenu(CheminVerrouDe(chemin));
}
