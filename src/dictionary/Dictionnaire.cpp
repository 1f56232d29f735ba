// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/Dictionnaire.h"

#include <algorithm>
#include <cstring>

// Stores a word list as two parallel byte arrays: the letters in fixed records, and one size per
// entry. Every change must touch both, or the index of a size would no longer match its record.
// Readers go through bounds-checked views into the letters, and the copying methods build on those
// views. Order is not kept here: CompareEntree only defines it for the code that searches and
// inserts.
Dictionnaire::Dictionnaire(int longueur)
    : longueur_(std::clamp(longueur, 5, LargeurCellule))
{
}

int Dictionnaire::CapaciteMaximale(int longueur)
{
    // The header holds a space and then at most L-1 digits.
    int capacite = 1;
    // Stops multiplying once past the limit, so a large length cannot overflow. Length 5 gives
    // 10000 - 1 = 9999; length 6 reaches 100000 and is cut to 32767.
    for (int i = 1; i < longueur && capacite <= NombreMotsMaximum; ++i)
        capacite *= 10;
    return std::min(capacite - 1, NombreMotsMaximum);
}

QByteArrayView Dictionnaire::VueMot(int i) const
{
    if (i < 0 || i >= tailles_.size())
        return QByteArrayView();
    return QByteArrayView(lettres_.constData() + qsizetype(i) * longueur_, uchar(tailles_.at(i)));
}

QByteArrayView Dictionnaire::Enregistrements(int premier, int nombre) const
{
    const qsizetype debut = std::clamp<qsizetype>(premier, 0, tailles_.size());
    // The sum is made in qsizetype, so a huge count cannot overflow. In a list of 10, asking for 5
    // from entry 8 gives the bounds 8 and 10, hence two records.
    const qsizetype fin = std::clamp<qsizetype>(qsizetype(premier) + std::max(nombre, 0), debut, tailles_.size());
    return QByteArrayView(lettres_.constData() + debut * longueur_, (fin - debut) * longueur_);
}

QByteArray Dictionnaire::Mot(int i) const
{
    return VueMot(i).toByteArray();
}

QByteArray Dictionnaire::Cellule(int i) const
{
    QByteArray cellule = Mot(i);
    cellule.resize(LargeurCellule, ' ');
    return cellule;
}

QVector<QByteArray> Dictionnaire::Mots() const
{
    QVector<QByteArray> mots;
    mots.reserve(tailles_.size());
    for (int i = 0; i < tailles_.size(); ++i)
        mots.append(Mot(i));
    return mots;
}

void Dictionnaire::Redimensionne(int nombre)
{
    RemplitDepuis(nombre, QByteArrayView(), 0);
}

void Dictionnaire::RemplitDepuis(int nombre, QByteArrayView lettres, int remplies)
{
    const int n = std::clamp(nombre, 0, NombreMotsMaximum);
    // Only whole records count: 23 bytes of 5-letter records with `remplies` at 6 give 4 entries,
    // and the last 3 bytes are dropped.
    const int r = int(std::clamp<qsizetype>(std::min<qsizetype>(remplies, lettres.size() / longueur_), 0, n));
    lettres_ = QByteArray(qsizetype(n) * longueur_, ' ');
    tailles_ = QByteArray(n, '\0');
    if (r > 0) {
        std::memcpy(lettres_.data(), lettres.data(), size_t(r) * size_t(longueur_));
        // Each copied record is given the full length, even if it contains spaces.
        std::memset(tailles_.data(), longueur_, size_t(r));
    }
}

void Dictionnaire::DefinitMot(int i, const QByteArray& mot)
{
    if (i < 0 || i >= tailles_.size())
        return;
    const qsizetype taille = std::min<qsizetype>(mot.size(), longueur_);
    char* cellule = lettres_.data() + qsizetype(i) * longueur_;
    std::memcpy(cellule, mot.constData(), size_t(taille));
    std::memset(cellule + taille, ' ', size_t(longueur_ - taille));
    // An empty text stores size 0, which makes the entry count as never filled.
    tailles_[i] = char(taille);
}

void Dictionnaire::InsereA(int index, const QByteArray& mot)
{
    const qsizetype i = std::clamp<qsizetype>(index, 0, tailles_.size());
    QByteArray cellule = mot.left(longueur_);
    const qsizetype taille = cellule.size();
    cellule.resize(longueur_, ' ');
    lettres_.insert(i * longueur_, cellule);
    tailles_.insert(i, char(taille));
}

void Dictionnaire::SupprimeA(int index)
{
    if (index < 0 || index >= tailles_.size())
        return;
    lettres_.remove(qsizetype(index) * longueur_, longueur_);
    tailles_.remove(index, 1);
}

int Dictionnaire::NombreMotsRemplis() const
{
    return int(tailles_.size() - tailles_.count('\0'));
}

int Dictionnaire::CompareEntree(QByteArrayView entree, QByteArrayView cle, int longueur)
{
    if (entree.isEmpty())
        return 1;
    const qsizetype a = std::min<qsizetype>(entree.size(), longueur);
    const qsizetype b = std::min<qsizetype>(cle.size(), longueur);
    // On a common prefix the sizes decide below: "ABC" sorts before "ABCDE". The test avoids
    // calling memcmp with an empty key's pointer.
    const int c = std::min(a, b) > 0 ? std::memcmp(entree.data(), cle.data(), size_t(std::min(a, b))) : 0;
    if (c != 0)
        return c;
    return a < b ? -1 : (a > b ? 1 : 0);
}
