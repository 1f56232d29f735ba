#pragma once
// The lock the word-list tool holds on a dictionary file while it reads,
// changes and rewrites it, so that two tools run at once never lose each
// other's changes: a QLockFile named after the file with ".lock" added, in
// the same folder. A lock left by a process that no longer runs is taken over.
#include <QLockFile>
#include <QString>

class VerrouDictionnaire
{
public:
    explicit VerrouDictionnaire(const QString& cheminDictionnaire);

    // Waits up to `attenteMs` for the lock. Empty when taken, otherwise why
    // not (held by another process, or the lock file cannot be made). The
    // lock is released when this object goes.
    QString Prend(int attenteMs);

    QString CheminVerrou() const { return m_chemin; }

private:
    QString m_chemin;
    QLockFile m_verrou;
};

// How long the tool waits for a dictionary another one is changing: far more
// than any rewrite takes (a full file is 262 KB).
constexpr int k_attenteVerrouMs = 5000;
