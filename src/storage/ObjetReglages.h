// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A settings file as one object, in the manner of a generated configuration
// class: its fields are read and written by the names of its field table,
// every write is brought into the field's range by the table, and a write
// that changes a value emits one signal naming the field. Windows bind their
// controls to field names (options/ui/LiaisonsReglages.h), so a window holds
// layout, not binding code.
//
// SourceReglages is what a binding needs of any settings file; a second
// settings file described by a table of its own plugs in by deriving from
// it. ObjetReglages is the one for the 37-field record (storage/Reglages.h).
#include "storage/Reglages.h"

#include <QObject>
#include <QString>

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

signals:
    // The field of that name holds a new value.
    void Change(const QString& champ);
};

class ObjetReglages : public SourceReglages
{
    Q_OBJECT

public:
    // Works on `valeurs`, which outlives it (the main window's record).
    explicit ObjetReglages(Reglages& valeurs, QObject* parent = nullptr);

    const Reglages& valeurs() const { return m_valeurs; }

    bool ChampEntier(const QString& champ) const override;
    qint64 Entier(const QString& champ) const override;
    bool DefinitEntier(const QString& champ, qint64 valeur) override;

    // A writer changed the record as a whole (a resumed game, the language
    // window): one Change for each field that differs from `avant`.
    void SignaleChangements(const Reglages& avant);

private:
    Reglages& m_valeurs;
};
