// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dictionary file: fixed-width records of L bytes, no separators. Record 1
// is the header (a space, the decimal word count, spaces up to L bytes); each
// following record is one word of L letters A to Z, in ascending order.
#include "dictionary/Dictionnaire.h"

#include <QByteArray>
#include <QString>
#include <functional>

// Called with 0, 10, ..., 100 as the entries are read or written, each value
// once at most, for the progress bar of the window doing the work.
using RappelProgression = std::function<void(int pourcent)>;

enum class ResultatLecture
{
    Ok,
    FichierIntrouvable, // nothing at that path (also a broken link or a loop of links), or a directory
    FichierIncorrect,   // damaged, or not a plain file: see LitDictionnaire
};

// Reads the word count at the start of a header record: digits, spaces
// ignored, up to the first other character; a record without a digit before
// such a character reads 0. A count above 32767 (however many digits) gives -1.
int LitNombreEnTete(const QByteArray& entete);

// The progress rule: after entry i (0-based) of n, p = floor(100 i / (n - 1)),
// n = 1 giving 100. Returns p when it is a multiple of ten, otherwise -1.
int PourcentProgression(int i, int n);

// Loads the file at `chemin`, records of `longueur` bytes (5 to 8), into
// `dictionnaire`. The count is the header's. A file holding fewer words than
// its header states loads, the missing entries left empty at the end.
// Incorrect, leaving `dictionnaire` untouched:
//   - more word records than the header states;
//   - no header record (empty file), or a size that is not a whole number of
//     records (a trailing partial record is a damaged word);
//   - a header count above 32767 (what no file the game writes can hold);
//   - a file that exists but cannot be opened or read;
//   - a named pipe, a device or a socket: refused without being opened,
//     since opening or reading one may never end.
ResultatLecture LitDictionnaire(const QString& chemin, int longueur, Dictionnaire& dictionnaire,
                                const RappelProgression& progression = {});

// The file contents for `dictionnaire`: the header, then one record per
// entry. Empty entries (left by a short file) are skipped and the header
// states the number of words actually written, so the result always reads
// back. An entry shorter than L is filled with spaces, as its cell is.
QByteArray ContenuDictionnaire(const Dictionnaire& dictionnaire);

// Replaces the file at `chemin` with ContenuDictionnaire, atomically: on any
// failure the previous file is left as it was and false is returned, with the
// reason in `erreur`. Also refuses (false) a list holding more words than
// the header of its length can state.
bool EcritDictionnaire(const QString& chemin, const Dictionnaire& dictionnaire,
                       const RappelProgression& progression = {}, QString* erreur = nullptr);
