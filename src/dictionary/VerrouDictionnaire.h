// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Who may rewrite a dictionary file, and when.
//
// Every process that reads a dictionary file to rewrite it holds a lock on
// it meanwhile: a lock file (FichierVerrou) named after the file with ".lock"
// added, in the same folder. Two word-list tools run at once thus never lose
// each other's changes. A lock no live process holds (left by a process that
// was killed, empty, garbled) is taken over; a lock name taken by what is not
// a plain file (a pipe, a device, a link) is never opened, and refused.
//
// The game keeps its dictionaries in memory while it runs and rewrites a
// whole file from there (the dictionary editor, an unknown word added): a
// change another program made to that file meanwhile would be undone at the
// game's next write. So a program other than the game refuses to change a
// dictionary file in a folder a running game holds (VerrouDossier); and the
// game holds the file's lock while it reads it at start and while it
// rewrites it, so a change in progress when the game starts is either read
// whole by the game or refused.
#include "dictionary/FichierDictionnaire.h"

#include "storage/FichierVerrou.h"

#include <QString>

class VerrouDictionnaire
{
public:
    explicit VerrouDictionnaire(const QString& cheminDictionnaire);

    // Waits up to `attenteMs` for the lock (0: one try, no wait). Empty when taken, otherwise why
    // not (held by another process, not a plain file, or the lock file
    // cannot be made). The
    // lock is released when this object goes.
    QString Prend(int attenteMs);

    // Prend, for a program other than the game: once the lock is held, also
    // refuses (releasing it) when a running game holds the folder of the
    // file. Empty when the file may be changed, otherwise why not.
    QString PrendHorsJeu(int attenteMs);

    QString CheminVerrou() const { return m_chemin; }

private:
    QString m_chemin;
    QString m_dictionnaire;
    FichierVerrou m_verrou;
};

// How long the word-list tool waits for a dictionary another one is
// changing: far more than any rewrite takes (a full file is 262 KB).
constexpr int k_attenteVerrouMs = 5000;
// The game never waits on a lock: only a word-list tool's change holds one,
// for a few milliseconds. Its loading window looks again every
// k_repriseVerrouJeuMs, for at most k_attenteVerrouJeuMs in all, before it
// reads the file as it is.
constexpr int k_attenteVerrouJeuMs = 1000;
constexpr int k_repriseVerrouJeuMs = 20;

// True when another process holds the file's lock now (a word-list tool in
// the middle of a change). Takes nothing and waits for nothing.
bool DictionnaireEnChangement(const QString& chemin);

// The game's reading of a dictionary at start: LitDictionnaire with the
// file's lock held when it can be had at once. A lock that cannot be had (a
// tool stopped in the middle of its change, a read-only folder) does not keep
// the game from reading the file as it is.
ResultatLecture LitDictionnaireDuJeu(const QString& chemin, int longueur, Dictionnaire& dictionnaire,
                                     const RappelProgression& progression = {});

// The game's rewriting of a dictionary: EcritDictionnaire with the file's
// lock held, tried once. Without the lock nothing is written: false, with the reason in
// `erreur`, as for any other write failure.
bool EcritDictionnaireDuJeu(const QString& chemin, const Dictionnaire& dictionnaire,
                            const RappelProgression& progression = {}, QString* erreur = nullptr);
