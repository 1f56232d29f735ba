// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a whole file that may be damaged or huge: at most a given number of
// bytes are read, and the buffer grows with what actually comes, so a small
// file costs a small buffer whatever the limit, and the size the file reports
// beforehand is never trusted.
#include <QByteArray>
#include <QIODevice>

// Reads from `fichier` until its end or until `limite` bytes are in
// `contenu`. False on a read error (`contenu` then holds what came before).
bool LitAuPlus(QIODevice& fichier, qint64 limite, QByteArray* contenu);

class QFile;
class QString;

// What became of opening a file of the game for reading.
enum class OuvertureFichier
{
    Ouvert,       // a plain file, open for reading
    Absent,       // nothing there: no such file, a broken link, a loop of links
    Dossier,      // a directory
    PasOrdinaire, // a named pipe, a device, a socket: never opened, since
                  // opening or reading one may block the game for ever
    Illisible,    // a plain file that cannot be opened (permissions...)
};

// Opens `chemin` into `fichier` for reading, only when it is a plain file once
// links are followed. The check and the file opened are the same: a pipe put
// in its place in between is still refused, without blocking.
OuvertureFichier OuvreFichierOrdinaire(const QString& chemin, QFile& fichier);

// What became of reading a whole file of the game.
enum class LectureFichier
{
    Lu,           // the bytes are in the result
    Absent,       // as OuvertureFichier
    Dossier,
    PasOrdinaire,
    Illisible,    // it cannot be opened
    ErreurLecture,// opened, but a read failed
    TropGros,     // larger than the limit (announced or read): not one of ours
};

// The one way the game reads a whole file: opened only when it is a plain
// file (OuvreFichierOrdinaire), refused when it announces more than `limite`
// bytes, and read bounded (LitAuPlus) to one byte more than the limit, so
// that a file that grew since is refused too. `contenu` is empty unless Lu.
LectureFichier LitFichierBorne(const QString& chemin, qint64 limite, QByteArray* contenu);
