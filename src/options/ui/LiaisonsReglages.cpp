// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/ui/LiaisonsReglages.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {

bool Suspendue(const bool* ecritureSuspendue)
{
    return ecritureSuspendue && *ecritureSuspendue;
}

// Calls `montre` now and whenever `champ` changes, for as long as `controle` lives.
template <typename Montre>
void Suit(QObject* controle, SourceReglages& reglages, const QString& champ, Montre montre)
{
    montre();
    QObject::connect(&reglages, &SourceReglages::Change, controle, [champ, montre](const QString& change) {
        if (change == champ)
            montre();
    });
}

} // namespace

void LieCase(QAbstractButton* caseACocher, SourceReglages& reglages, const QString& champ,
             const bool* ecritureSuspendue)
{
    Suit(caseACocher, reglages, champ, [caseACocher, &reglages, champ] {
        const QSignalBlocker bloque(caseACocher);
        caseACocher->setChecked(reglages.Entier(champ) != 0);
    });
    QObject::connect(caseACocher, &QAbstractButton::toggled, &reglages,
                     [&reglages, champ, ecritureSuspendue](bool coche) {
                         if (!Suspendue(ecritureSuspendue))
                             reglages.DefinitEntier(champ, coche ? 1 : 0);
                     });
}

void LieOptions(QButtonGroup* groupe, SourceReglages& reglages, const QString& champ,
                const bool* ecritureSuspendue)
{
    Suit(groupe, reglages, champ, [groupe, &reglages, champ] {
        if (QAbstractButton* option = groupe->button(reglages.Entier(champ) != 0 ? 1 : 0)) {
            const QSignalBlocker bloque(groupe);
            option->setChecked(true);
        }
    });
    QObject::connect(groupe, &QButtonGroup::idToggled, &reglages,
                     [&reglages, champ, ecritureSuspendue](int id, bool coche) {
                         if (coche && !Suspendue(ecritureSuspendue))
                             reglages.DefinitEntier(champ, id == 1 ? 1 : 0);
                     });
}

void LieBarre(QScrollBar* barre, SourceReglages& reglages, const QString& champ, const bool* ecritureSuspendue)
{
    Suit(barre, reglages, champ, [barre, &reglages, champ] { barre->setValue(int(reglages.Entier(champ))); });
    QObject::connect(barre, &QScrollBar::valueChanged, &reglages, [&reglages, champ, ecritureSuspendue](int valeur) {
        if (!Suspendue(ecritureSuspendue))
            reglages.DefinitEntier(champ, valeur);
    });
}
