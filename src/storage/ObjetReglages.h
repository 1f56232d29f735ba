// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A settings file as one object, in the manner of a generated configuration
// class: its fields are read and written by the names of its field table,
// every write is brought into the field's range by the table, and a write
// that changes a value emits one signal naming the field. Windows bind their
// controls to field names (options/ui/LiaisonsReglages.h), so a window holds
// layout, not binding code.
//
// SourceReglages is what a binding needs of any settings file. ObjetSurTable
// is the whole object made from a field table: a settings file described by
// a table (fields with `nom`, `genre`, `entier` and `texte` member pointers,
// `mini` and `maxi`) gets its object in one line. ObjetReglages is the one
// for the 37-field record (storage/Reglages.h).
#include "storage/Reglages.h"

#include <QLatin1String>
#include <QObject>
#include <QString>

#include <type_traits>

class SourceReglages : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Whether the table has a numeric field (integer, flag, language) of that name.
    virtual bool ChampEntier(const QString& champ) const = 0;
    // The value of a numeric field; 0 for a name the table does not have.
    virtual qint64 Entier(const QString& champ) const = 0;
    // Writes a numeric field, brought into its range; emits Change(champ)
    // when the value held changed. False for a name the table does not have.
    virtual bool DefinitEntier(const QString& champ, qint64 valeur) = 0;

    // The same for the text fields (paths): any text is held as it is.
    virtual bool ChampTexte(const QString& champ) const = 0;
    virtual QString Texte(const QString& champ) const = 0;
    virtual bool DefinitTexte(const QString& champ, const QString& valeur) = 0;

signals:
    // The field of that name holds a new value.
    void Change(const QString& champ);
};

// Whether a field of the table holds another value in `a` than in `b`.
// A table with fields of its own kind (the record's sound files) adds an
// overload for its field type.
template <typename Champ, typename Valeurs>
bool ChampDiffere(const Champ& c, const Valeurs& a, const Valeurs& b)
{
    if (c.entier)
        return a.*(c.entier) != b.*(c.entier);
    return c.texte && a.*(c.texte) != b.*(c.texte);
}
bool ChampDiffere(const ChampReglages& c, const Reglages& a, const Reglages& b);

// The settings object of the values `Valeurs` described by the table that
// `Table()` returns. Works on values that outlive it.
template <typename Valeurs, auto Table>
class ObjetSurTable : public SourceReglages
{
public:
    using Champ = typename std::decay_t<decltype(Table())>::value_type;

    explicit ObjetSurTable(Valeurs& valeurs, QObject* parent = nullptr)
        : SourceReglages(parent)
        , m_valeurs(valeurs)
    {
    }

    const Valeurs& valeurs() const { return m_valeurs; }

    // The numeric field of that name in the table, or null.
    static const Champ* ChampNumerique(const QString& nom)
    {
        for (const Champ& c : Table())
            if (c.entier && QLatin1String(c.nom) == nom)
                return &c;
        return nullptr;
    }

    bool ChampEntier(const QString& champ) const override { return ChampNumerique(champ) != nullptr; }

    qint64 Entier(const QString& champ) const override
    {
        const Champ* c = ChampNumerique(champ);
        return c ? m_valeurs.*(c->entier) : 0;
    }

    bool DefinitEntier(const QString& champ, qint64 valeur) override
    {
        const Champ* c = ChampNumerique(champ);
        if (!c)
            return false;
        const int nouvelle = DansSonDomaine(c->genre, c->mini, c->maxi, valeur);
        if (m_valeurs.*(c->entier) != nouvelle) {
            m_valeurs.*(c->entier) = nouvelle;
            emit Change(champ);
        }
        return true;
    }

    bool ChampTexte(const QString& champ) const override { return ChampDeTexte(champ) != nullptr; }

    QString Texte(const QString& champ) const override
    {
        const Champ* c = ChampDeTexte(champ);
        return c ? m_valeurs.*(c->texte) : QString();
    }

    bool DefinitTexte(const QString& champ, const QString& valeur) override
    {
        const Champ* c = ChampDeTexte(champ);
        if (!c)
            return false;
        if (m_valeurs.*(c->texte) != valeur) {
            m_valeurs.*(c->texte) = valeur;
            emit Change(champ);
        }
        return true;
    }

    // A writer changed the values as a whole (a resumed game, the language
    // window): one Change for each field that differs from `avant`, in the
    // table's order.
    void SignaleChangements(const Valeurs& avant)
    {
        for (const Champ& c : Table())
            if (ChampDiffere(c, avant, m_valeurs))
                emit Change(QLatin1String(c.nom));
    }

private:
    // A text the player sets (a derived text, the weight, is not one).
    static const Champ* ChampDeTexte(const QString& nom)
    {
        for (const Champ& c : Table())
            if (c.texte && c.genre == GenreChamp::Texte && QLatin1String(c.nom) == nom)
                return &c;
        return nullptr;
    }

    Valeurs& m_valeurs;
};

class ObjetReglages : public ObjetSurTable<Reglages, &ChampsReglages>
{
public:
    using ObjetSurTable::ObjetSurTable;
};
