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
