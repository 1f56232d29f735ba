#include "dictionary/Dictionnaire.h"

#include <algorithm>
#include <cstring>

Dictionnaire::Dictionnaire(int longueur)
    : longueur_(std::clamp(longueur, 5, LargeurCellule))
{
}

int Dictionnaire::CapaciteMaximale(int longueur)
{
    // The header holds a space and then at most L-1 digits.
    int capacite = 1;
    for (int i = 1; i < longueur && capacite <= NombreMotsMaximum; ++i)
        capacite *= 10;
    return std::min(capacite - 1, NombreMotsMaximum);
}

QByteArray Dictionnaire::Mot(int i) const
{
    if (i < 0 || i >= mots_.size())
        return QByteArray();
    return mots_.at(i);
}

QByteArray Dictionnaire::Cellule(int i) const
{
    QByteArray cellule = Mot(i);
    cellule.resize(LargeurCellule, ' ');
    return cellule;
}

void Dictionnaire::Redimensionne(int nombre)
{
    mots_.clear();
    mots_.resize(std::clamp(nombre, 0, NombreMotsMaximum));
}

void Dictionnaire::DefinitMot(int i, const QByteArray& mot)
{
    if (i < 0 || i >= mots_.size())
        return;
    mots_[i] = mot.left(longueur_);
}

void Dictionnaire::InsereA(int index, const QByteArray& mot)
{
    mots_.insert(std::clamp<qsizetype>(index, 0, mots_.size()), mot.left(longueur_));
}

void Dictionnaire::SupprimeA(int index)
{
    if (index >= 0 && index < mots_.size())
        mots_.remove(index);
}

int Dictionnaire::NombreMotsRemplis() const
{
    return int(std::count_if(mots_.cbegin(), mots_.cend(),
                             [](const QByteArray& m) { return !m.isEmpty(); }));
}

int Dictionnaire::CompareEntree(const QByteArray& entree, const QByteArray& cle, int longueur)
{
    if (entree.isEmpty())
        return 1;
    const qsizetype a = std::min<qsizetype>(entree.size(), longueur);
    const qsizetype b = std::min<qsizetype>(cle.size(), longueur);
    const int c = std::memcmp(entree.constData(), cle.constData(), size_t(std::min(a, b)));
    if (c != 0)
        return c;
    return a < b ? -1 : (a > b ? 1 : 0);
}
