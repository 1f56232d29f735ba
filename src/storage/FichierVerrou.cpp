// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/FichierVerrou.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool s_sansVerrouNoyau = false;

const QByteArray k_entete = QByteArrayLiteral("zirvo2001-lock");

// A small file of /proc, read with a bound.
QByteArray LitProc(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return QByteArray();
    return f.read(k_tailleMaxiVerrou);
}

QString LienProc(const QString& chemin)
{
    char tampon[4096];
    const ssize_t n = readlink(QFile::encodeName(chemin).constData(), tampon, sizeof tampon - 1);
    if (n <= 0)
        return QString();
    QString cible = QFile::decodeName(QByteArray(tampon, int(n)));
    // The program was replaced on disk (an upgrade) while it runs: still it.
    if (cible.endsWith(QLatin1String(" (deleted)")))
        cible.chop(10);
    return cible;
}

// Field 22 of /proc/PID/stat: the start time, in clock ticks since boot. The
// program's name (field 2, in parentheses) may hold spaces and parentheses:
// the fields are counted after its last ')'.
bool DebutProcessus(qint64 pid, quint64* debut)
{
    const QByteArray stat = LitProc(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype fin = stat.lastIndexOf(')');
    if (fin < 0)
        return false;
    const QList<QByteArray> champs = stat.mid(fin + 1).simplified().split(' ');
    // champs[0] is field 3 (the state).
    if (champs.size() < 20)
        return false;
    bool ok = false;
    *debut = champs[19].toULongLong(&ok);
    return ok;
}

QString IdDemarrage()
{
    return QString::fromLatin1(LitProc(QStringLiteral("/proc/sys/kernel/random/boot_id")).trimmed());
}

QByteArray LitContenu(int descripteur)
{
    QByteArray contenu;
    char tampon[1024];
    while (contenu.size() <= k_tailleMaxiVerrou) {
        const ssize_t n = pread(descripteur, tampon, sizeof tampon, contenu.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        contenu.append(tampon, int(n));
    }
    return contenu;
}

void EcritContenu(int descripteur, const QByteArray& contenu)
{
    // What the file says only names the holder: a full disk that keeps it
    // from being written does not keep the lock from holding.
    if (ftruncate(descripteur, 0) != 0)
        return;
    qint64 fait = 0;
    while (fait < contenu.size()) {
        const ssize_t n = pwrite(descripteur, contenu.constData() + fait, size_t(contenu.size() - fait), fait);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        fait += n;
    }
}

bool MemeFichier(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

InfoVerrou InfoVerrou::CeProcessus()
{
    InfoVerrou info;
    info.pid = getpid();
    info.machine = QSysInfo::machineHostName();
    info.demarrage = IdDemarrage();
    DebutProcessus(info.pid, &info.debut);
    info.executable = LienProc(QStringLiteral("/proc/self/exe"));
    info.application = QCoreApplication::instance() ? QCoreApplication::applicationName() : QString();
    if (info.application.isEmpty())
        info.application = QFileInfo(info.executable).fileName();
    return info;
}

QByteArray FormateVerrou(const InfoVerrou& info)
{
    // One value a line; a value that could hold a line end (a path) is
    // percent-encoded.
    QByteArray contenu = k_entete + '\n';
    contenu += "pid=" + QByteArray::number(info.pid) + '\n';
    contenu += "host=" + info.machine.toUtf8().toPercentEncoding() + '\n';
    contenu += "boot=" + info.demarrage.toUtf8().toPercentEncoding() + '\n';
    contenu += "start=" + QByteArray::number(info.debut) + '\n';
    contenu += "exe=" + QFile::encodeName(info.executable).toPercentEncoding("/") + '\n';
    contenu += "app=" + info.application.toUtf8().toPercentEncoding() + '\n';
    return contenu;
}

bool AnalyseVerrou(const QByteArray& contenu, InfoVerrou* info)
{
    if (contenu.isEmpty() || contenu.size() > k_tailleMaxiVerrou || !contenu.endsWith('\n'))
        return false;
    const QList<QByteArray> lignes = contenu.chopped(1).split('\n');
    static const char* const cles[] = {"pid=", "host=", "boot=", "start=", "exe=", "app="};
    if (lignes.size() != 1 + int(std::size(cles)) || lignes[0] != k_entete)
        return false;
    QByteArray valeurs[std::size(cles)];
    for (size_t i = 0; i < std::size(cles); ++i) {
        if (!lignes[int(i) + 1].startsWith(cles[i]))
            return false;
        valeurs[i] = lignes[int(i) + 1].mid(qsizetype(std::strlen(cles[i])));
    }
    InfoVerrou lu;
    bool pidOk = false, debutOk = false;
    lu.pid = valeurs[0].toLongLong(&pidOk);
    lu.debut = valeurs[3].toULongLong(&debutOk);
    if (!pidOk || !debutOk || lu.pid <= 0)
        return false;
    lu.machine = QString::fromUtf8(QByteArray::fromPercentEncoding(valeurs[1]));
    lu.demarrage = QString::fromUtf8(QByteArray::fromPercentEncoding(valeurs[2]));
    lu.executable = QFile::decodeName(QByteArray::fromPercentEncoding(valeurs[4]));
    lu.application = QString::fromUtf8(QByteArray::fromPercentEncoding(valeurs[5]));
    *info = lu;
    return true;
}

bool CopieVivante(const InfoVerrou& info)
{
    const InfoVerrou ici = InfoVerrou::CeProcessus();
    // Another machine or an earlier boot: its PIDs mean nothing here.
    if (info.pid <= 0 || info.machine != ici.machine || info.demarrage != ici.demarrage)
        return false;
    // In a fresh PID namespace the dead holder's PID may be ours, or one of
    // our own threads'.
    if (info.pid == ici.pid || QFileInfo::exists(QStringLiteral("/proc/self/task/%1").arg(info.pid)))
        return false;
    // A PID reused by another process since: its start time tells.
    quint64 debut = 0;
    if (!DebutProcessus(info.pid, &debut) || debut != info.debut)
        return false;
    // Another user's process hides its program: the start time has spoken.
    const QString programme = LienProc(QStringLiteral("/proc/%1/exe").arg(info.pid));
    return programme.isEmpty() || programme == info.executable;
}

FichierVerrou::FichierVerrou(const QString& chemin)
    : m_chemin(chemin)
{
}

FichierVerrou::~FichierVerrou()
{
    Libere();
}

void FichierVerrou::SimuleSansVerrouNoyau(bool sans)
{
    s_sansVerrouNoyau = sans;
}

FichierVerrou::Resultat FichierVerrou::Prend()
{
    if (m_descripteur >= 0)
        return Resultat::Pris;
    m_detenteurLu = false;
    m_erreur.clear();
    const QByteArray nom = QFile::encodeName(m_chemin);
    // A few turns at most: each one that is given up saw the file removed or
    // replaced by a holder letting it go in the meantime.
    for (int tour = 0; tour < 8; ++tour) {
        struct stat avant;
        if (lstat(nom.constData(), &avant) == 0 && !S_ISREG(avant.st_mode))
            return Resultat::PasOrdinaire;
        int descripteur = open(nom.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
        if (descripteur < 0) {
            const int erreur = errno;
            if (erreur == EINTR)
                continue;
            if (erreur == ELOOP || erreur == EISDIR || erreur == ENXIO || erreur == ENODEV)
                return Resultat::PasOrdinaire;
            // A lock there that this process may only read, or not even
            // read (left by a copy that ran as another user, or with other
            // rights): whether someone holds it is still told; when no one
            // does, it is removed and made anew, where the folder allows.
            if (erreur == EACCES || erreur == EROFS || erreur == EPERM) {
                const int lecture = open(nom.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
                struct stat st;
                const bool ordinaire = lecture >= 0 ? fstat(lecture, &st) == 0 && S_ISREG(st.st_mode)
                                                    : lstat(nom.constData(), &st) == 0 && S_ISREG(st.st_mode);
                if (lecture >= 0 && ordinaire && flock(lecture, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
                    m_detenteurLu = AnalyseVerrou(LitContenu(lecture), &m_detenteur);
                    close(lecture);
                    return Resultat::TenuAilleurs;
                }
                if (lecture >= 0)
                    close(lecture);
                if (ordinaire && unlink(nom.constData()) == 0)
                    continue;
            }
            m_erreur = QString::fromLocal8Bit(std::strerror(erreur));
            return Resultat::Impossible;
        }
        struct stat ouvert;
        if (fstat(descripteur, &ouvert) != 0 || !S_ISREG(ouvert.st_mode)) {
            close(descripteur);
            return Resultat::PasOrdinaire;
        }
        bool noyau = !s_sansVerrouNoyau;
        if (noyau && flock(descripteur, LOCK_EX | LOCK_NB) != 0) {
            const int erreur = errno;
            if (erreur == EWOULDBLOCK) {
                m_detenteurLu = AnalyseVerrou(LitContenu(descripteur), &m_detenteur);
                close(descripteur);
                return Resultat::TenuAilleurs;
            }
            if (erreur == EINTR) {
                close(descripteur);
                continue;
            }
            noyau = false; // a file system without kernel locks
        }
        if (noyau) {
            // Ours, unless the holder let it go between our opening and our
            // lock: it removed the file, and a newcomer may have made another.
            struct stat maintenant;
            if (stat(nom.constData(), &maintenant) != 0 || !MemeFichier(maintenant, ouvert)) {
                close(descripteur);
                continue;
            }
        } else {
            InfoVerrou lu;
            if (AnalyseVerrou(LitContenu(descripteur), &lu) && CopieVivante(lu)) {
                m_detenteur = lu;
                m_detenteurLu = true;
                close(descripteur);
                return Resultat::TenuAilleurs;
            }
        }
        EcritContenu(descripteur, FormateVerrou(InfoVerrou::CeProcessus()));
        m_descripteur = descripteur;
        return Resultat::Pris;
    }
    m_erreur = QStringLiteral("the lock file keeps changing");
    return Resultat::Impossible;
}

bool FichierVerrou::EstTenu(const QString& chemin)
{
    const QByteArray nom = QFile::encodeName(chemin);
    struct stat avant;
    if (lstat(nom.constData(), &avant) != 0 || !S_ISREG(avant.st_mode))
        return false;
    const int descripteur = open(nom.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descripteur < 0)
        return false;
    bool tenu = false;
    struct stat ouvert;
    if (fstat(descripteur, &ouvert) == 0 && S_ISREG(ouvert.st_mode)) {
        int resultat;
        do
            resultat = s_sansVerrouNoyau ? -1 : flock(descripteur, LOCK_SH | LOCK_NB);
        while (resultat != 0 && errno == EINTR && !s_sansVerrouNoyau);
        if (resultat == 0) {
            flock(descripteur, LOCK_UN);
        } else if (!s_sansVerrouNoyau && errno == EWOULDBLOCK) {
            tenu = true;
        } else {
            InfoVerrou lu;
            tenu = AnalyseVerrou(LitContenu(descripteur), &lu) && CopieVivante(lu);
        }
    }
    close(descripteur);
    return tenu;
}

void FichierVerrou::Libere()
{
    if (m_descripteur < 0)
        return;
    // Removed while still locked, and only when it is still our file.
    const QByteArray nom = QFile::encodeName(m_chemin);
    struct stat ici, ouvert;
    if (fstat(m_descripteur, &ouvert) == 0 && lstat(nom.constData(), &ici) == 0 && MemeFichier(ici, ouvert))
        unlink(nom.constData());
    close(m_descripteur);
    m_descripteur = -1;
}

bool FichierVerrou::Detenteur(InfoVerrou* info) const
{
    if (m_detenteurLu && info)
        *info = m_detenteur;
    return m_detenteurLu;
}
