#pragma once
// The word list of one length and language, held in memory for the whole run.
//
// Each entry is the word's L letters (one byte per letter, A to Z in the
// files the game writes). An entry that was never filled (a file shorter than
// its header count leaves such entries at the end) reads as an empty text.
// Entries are always compared on their first L characters; the 8-character
// cell the editor's list shows is `Cellule`.
#include <QByteArray>
#include <QVector>

class Dictionnaire
{
public:
    // Width of a displayed cell: the longest word, 8 letters.
    static constexpr int LargeurCellule = 8;
    // Largest count a file header can hold, whatever the length.
    static constexpr int NombreMotsMaximum = 32767;

    // `longueur` is the word length and the record width of the file, 5 to 8
    // (a value outside is brought back into that range).
    explicit Dictionnaire(int longueur = 5);

    int Longueur() const { return longueur_; }
    int NombreMots() const { return mots_.size(); }
    bool EstVide() const { return mots_.isEmpty(); }

    // The largest count the file header of this length can state: the header
    // is a space followed by the digits, in a record of L bytes, so a 5-letter
    // file holds at most 9999 words; the other lengths stop at 32767.
    static int CapaciteMaximale(int longueur);
    int CapaciteMaximale() const { return CapaciteMaximale(longueur_); }

    // Entry i: the first L characters of the word, empty when the entry was
    // never filled. Any index, even outside 0..NombreMots-1, may be read: it
    // then reads empty, so a caller can never read out of bounds.
    QByteArray Mot(int i) const;
    // Entry i as the 8-character cell of the list boxes: the word then spaces.
    QByteArray Cellule(int i) const;
    const QVector<QByteArray>& Mots() const { return mots_; }

    // Empties the list and makes it hold `nombre` empty entries (0..32767).
    void Redimensionne(int nombre);
    // Fills entry i (ignored outside the list); the text is cut to L characters.
    void DefinitMot(int i, const QByteArray& mot);
    // Inserts at `index` (clamped into 0..NombreMots) / removes entry `index`
    // (ignored outside the list). No order or count check: see InsereMot and
    // SupprimeMot for the game's own additions and deletions.
    void InsereA(int index, const QByteArray& mot);
    void SupprimeA(int index);

    // Number of entries that hold a word (entries left empty by a short file
    // are not counted).
    int NombreMotsRemplis() const;

    // Compares entry text `entree` with `cle` on their first `longueur`
    // characters, by character codes: negative, zero or positive as the entry
    // is smaller, equal or greater. An empty entry sorts after every key, so
    // that the empty entries a short file leaves at the end of the list keep
    // it in order and the bisection still finds every word before them.
    static int CompareEntree(const QByteArray& entree, const QByteArray& cle, int longueur);

private:
    int longueur_;
    QVector<QByteArray> mots_;
};
