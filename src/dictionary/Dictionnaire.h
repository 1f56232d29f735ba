// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The word list of one length and language, held in memory for the whole run.
//
// Each entry is the word's L letters (one byte per letter, A to Z in the
// files the game writes). An entry that was never filled (a file shorter than
// its header count leaves such entries at the end) reads as an empty text.
// Entries are always compared on their first L characters; the 8-character
// cell the editor's list shows is `Cellule`.
//
// The letters of all entries are kept in one block of L bytes an entry, as the
// file holds them, so that a load is one copy of the file's words and a
// lookup compares in place.
#include <QByteArray>
#include <QByteArrayView>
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
    int NombreMots() const { return int(tailles_.size()); }
    bool EstVide() const { return tailles_.isEmpty(); }

    // The largest count the file header of this length can state: the header
    // is a space followed by the digits, in a record of L bytes, so a 5-letter
    // file holds at most 9999 words; the other lengths stop at 32767.
    static int CapaciteMaximale(int longueur);
    int CapaciteMaximale() const { return CapaciteMaximale(longueur_); }

    // Entry i: the first L characters of the word, empty when the entry was
    // never filled. Any index, even outside 0..NombreMots-1, may be read: it
    // then reads empty, so a caller can never read out of bounds.
    QByteArray Mot(int i) const;
    // The same without a copy, valid until the list changes.
    QByteArrayView VueMot(int i) const;
    // Entry i as the 8-character cell of the list boxes: the word then spaces.
    QByteArray Cellule(int i) const;
    // Every entry, in order (a copy).
    QVector<QByteArray> Mots() const;
    // Entries `premier` to `premier + nombre - 1` as the file's records: L
    // bytes each, a shorter word followed by spaces (an empty entry is all
    // spaces). Valid until the list changes.
    QByteArrayView Enregistrements(int premier, int nombre) const;

    // Empties the list and makes it hold `nombre` empty entries (0..32767).
    void Redimensionne(int nombre);
    // Empties the list and fills it from `nombre` entries (0..32767) whose
    // first `remplies` hold the consecutive records of L bytes of `lettres`
    // (as many as it holds whole, `remplies` at most); the others stay empty.
    void RemplitDepuis(int nombre, QByteArrayView lettres, int remplies);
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
    static int CompareEntree(QByteArrayView entree, QByteArrayView cle, int longueur);
    // CompareEntree of entry i, in place.
    int CompareA(int i, QByteArrayView cle) const { return CompareEntree(VueMot(i), cle, longueur_); }

private:
    int longueur_;
    QByteArray lettres_;   // entry i at i * longueur_, longueur_ bytes whatever its size
    QByteArray tailles_;   // entry i holds tailles_[i] letters, 0 when empty
};
