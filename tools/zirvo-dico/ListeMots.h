#pragma once
// Reading plain word lists (one entry per line, UTF-8) into the game's words.
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>
#include <set>

// The game's form of one list entry: accented Latin letters folded to their
// base letter (é -> E, ç -> C), the ligatures œ and æ written OE and AE,
// upper case. Empty when the entry is not then exactly `longueur` letters A to
// Z (apostrophes, hyphens, digits, other scripts: the entry is dropped whole),
// and, with `minusculesSeules`, when the entry holds an upper-case letter.
QByteArray FormeDuJeu(const QString& entree, int longueur, bool minusculesSeules);

// Calls `ligne` for every line of `source`, read in blocks, without its line
// end (LF, CR alone, or CR LF, which gives an empty line between). A line longer than `longueurMaximale` bytes cannot be a word: it is
// skipped whole without being kept in memory. Returns false on a read error.
bool LitLignes(QIODevice& source, int longueurMaximale,
               const std::function<void(const QByteArray&)>& ligne);

// Lines longer than this cannot be a word, even one written with combining
// accents: they are skipped.
constexpr int k_longueurLigneListeMaximale = 1024;

// Reads one word list from `source` (see LitLignes) and adds the game's form
// of each of its entries (see FormeDuJeu) to `mots`. A byte order mark at the
// start of the list is dropped. Returns false on a read error; the words read
// until then stay in `mots`.
bool AjouteListeMots(QIODevice& source, int longueur, bool minusculesSeules, std::set<QByteArray>& mots);
