// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A lock file of the game: the folder's zirvo2K.LCK and each dictionary's
// FILE.lock. Like every file the game reads, a lock file can be left behind
// by a power cut (empty), edited by hand, copied from another machine, or
// replaced by a named pipe, a device or a link: none of these may keep the
// player out of the game, nor block it.
//
// The lock is a plain file made by the holder, which keeps it open with a
// kernel lock (flock) on it for as long as it holds it, and removes it when
// it lets it go. Whether a lock is held is asked of the kernel, never told
// from the file's content: a holder that was killed, or that ran before a
// power cut, holds no kernel lock, so its file is taken over whatever it
// says; and a holder in another PID namespace (a sandbox), whose PID means
// nothing here or names one of our own threads, is still seen as the live
// process it is. The content (PID, host, boot, start time, program) only
// names the holder in messages; it decides alone where the file system
// offers no kernel lock (CopieVivante).
//
// Nothing here waits: each try opens the path without following a link and
// without blocking (a named pipe opens at once), and a path that is not a
// plain file is refused without being opened.
#include <QByteArray>
#include <QString>

// What a lock file says of its holder.
struct InfoVerrou
{
    qint64 pid = 0;
    QString machine;      // host name
    QString demarrage;    // boot id of the kernel
    quint64 debut = 0;    // start time of the process, in clock ticks since boot
    QString executable;   // the program's file
    QString application;  // the program's name, for messages

    // The process that runs this code.
    static InfoVerrou CeProcessus();
};

// The lock file's content for `info`, and the reverse. A content that is
// empty, cut short, garbled or larger than k_tailleMaxiVerrou gives nothing.
QByteArray FormateVerrou(const InfoVerrou& info);
bool AnalyseVerrou(const QByteArray& contenu, InfoVerrou* info);
// Far more than the few lines a lock holds.
constexpr qint64 k_tailleMaxiVerrou = 4096;

// Whether `info` names a live copy of the same program on this machine since
// its last boot: a process of that PID, started at that time, running that
// program, other than this very process and its threads. Used where the file
// system has no kernel lock.
bool CopieVivante(const InfoVerrou& info);

class FichierVerrou
{
public:
    enum class Resultat
    {
        Pris,         // this object holds the lock
        TenuAilleurs, // a live process holds it
        PasOrdinaire, // the path is a directory, a pipe, a device, a socket or a link: left as it is
        Impossible,   // no lock can be made there (read-only or missing folder...)
    };

    explicit FichierVerrou(const QString& chemin);
    ~FichierVerrou();
    FichierVerrou(const FichierVerrou&) = delete;
    FichierVerrou& operator=(const FichierVerrou&) = delete;

    // One try, without waiting. Taken already: Pris.
    Resultat Prend();
    // Removes the file and lets the lock go (nothing when not held).
    void Libere();
    bool Tenu() const { return m_descripteur >= 0; }

    QString Chemin() const { return m_chemin; }
    // After TenuAilleurs: what the lock file says of its holder (false when
    // it says nothing readable, as a holder that just made it).
    bool Detenteur(InfoVerrou* info) const;
    // After Impossible: the system's reason.
    QString Erreur() const { return m_erreur; }

    // Whether a live process holds the lock at `chemin`, asked without
    // taking it, making it or removing it (a program looking at another's
    // folder leaves nothing there, and never keeps its owner out for a
    // moment). Not a plain file: no one holds it.
    static bool EstTenu(const QString& chemin);

    // For tests: act as on a file system without kernel locks, where only
    // the content tells a live holder (CopieVivante).
    static void SimuleSansVerrouNoyau(bool sans);

private:
    QString m_chemin;
    int m_descripteur = -1;
    bool m_detenteurLu = false;
    InfoVerrou m_detenteur;
    QString m_erreur;
};
