// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/ObjetReglages.h"

#include <algorithm>

namespace {

const ChampReglages* ChampNumerique(const QString& nom)
{
    for (const ChampReglages& c : ChampsReglages()) {
        if (c.entier && QLatin1String(c.nom) == nom)
            return &c;
    }
    return nullptr;
}

// The value a field holds for `valeur`, by the same rule as the reader's.
int DansSonDomaine(const ChampReglages& c, qint64 valeur)
{
    switch (c.genre) {
    case GenreChamp::Drapeau: return valeur != 0 ? 1 : 0;
    case GenreChamp::Langue: return valeur == 0 || valeur == 1 ? int(valeur) : 5;
    default: return int(std::clamp(valeur, c.mini, c.maxi));
    }
}

} // namespace

ObjetReglages::ObjetReglages(Reglages& valeurs, QObject* parent)
    : SourceReglages(parent)
    , m_valeurs(valeurs)
{
}

bool ObjetReglages::ChampEntier(const QString& champ) const
{
    return ChampNumerique(champ) != nullptr;
}

qint64 ObjetReglages::Entier(const QString& champ) const
{
    const ChampReglages* c = ChampNumerique(champ);
    return c ? m_valeurs.*(c->entier) : 0;
}

bool ObjetReglages::DefinitEntier(const QString& champ, qint64 valeur)
{
    const ChampReglages* c = ChampNumerique(champ);
    if (!c)
        return false;
    const int nouvelle = DansSonDomaine(*c, valeur);
    if (m_valeurs.*(c->entier) != nouvelle) {
        m_valeurs.*(c->entier) = nouvelle;
        emit Change(champ);
    }
    return true;
}

void ObjetReglages::SignaleChangements(const Reglages& avant)
{
    for (const ChampReglages& c : ChampsReglages()) {
        bool change = false;
        if (c.entier)
            change = avant.*(c.entier) != m_valeurs.*(c.entier);
        else if (c.texte)
            change = avant.*(c.texte) != m_valeurs.*(c.texte);
        else if (c.genre == GenreChamp::Son)
            change = avant.FichiersSons.value(c.son) != m_valeurs.FichiersSons.value(c.son);
        if (change)
            emit Change(QLatin1String(c.nom));
    }
}
