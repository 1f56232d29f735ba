#pragma once
// Reading plain word lists (one entry per line, UTF-8) into the game's words.
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>

// The game's form of one list entry: accented Latin letters folded to their
// base letter (é -> E, ç -> C), the ligatures œ and æ written OE and AE,
// upper case. Empty when the entry is not then exactly `longueur` letters A to
// Z (apostrophes, hyphens, digits, other scripts: the entry is dropped whole),
// and, with `minusculesSeules`, when the entry holds an upper-case letter.
QByteArray FormeDuJeu(const QString& entree, int longueur, bool minusculesSeules);

// Calls `ligne` for every line of `source`, read in blocks, without its line
// end. A line longer than `longueurMaximale` bytes cannot be a word: it is
// skipped whole without being kept in memory. Returns false on a read error.
bool LitLignes(QIODevice& source, int longueurMaximale,
               const std::function<void(const QByteArray&)>& ligne);
