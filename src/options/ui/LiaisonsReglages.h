// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Controls bound to settings fields by name, one binder per kind of control:
// a bound control shows its field when bound and whenever the field changes,
// and a control the player sets writes the field when he changes it. The
// settings object brings the value into the field's range and tells everyone
// else (SourceReglages::Change).
//
// At binding, a control the player sets also writes back what it shows: a
// value it cannot show (a bar's value outside its range, a choice of two
// that holds any number) comes back as shown.
#include "storage/ObjetReglages.h"

#include <QPixmap>

#include <functional>
#include <memory>

class Panneau3D;
class QAbstractButton;
class QButtonGroup;
class QScrollBar;

// A check box: checked for any value but 0; writes 1 or 0.
void LieCase(QAbstractButton* caseACocher, SourceReglages& reglages, const QString& champ);
// Two options of a group, ids 0 and 1: option 1 for any value but 0;
// writes the id checked.
void LieOptions(QButtonGroup* groupe, SourceReglages& reglages, const QString& champ);
// The settings object a window binds its controls to: the one it is given
// (the game window's, so that its other parts hear each change), or else
// one of its own over the same values, kept in `propre`.
template <typename Objet, typename Valeurs>
Objet& ObjetDonneOuPropre(Objet* donne, Valeurs& valeurs, std::unique_ptr<Objet>& propre)
{
    if (donne)
        return *donne;
    propre = std::make_unique<Objet>(valeurs);
    return *propre;
}

// A scroll bar: its value is the field's, within the bar's range.
void LieBarre(QScrollBar* barre, SourceReglages& reglages, const QString& champ);

// Controls that only show a field, which the window changes by other means.
// A bar's maximum: the field's value (never below 0). The bar's value, when
// the new maximum cuts it, is cut silently: its own field tells the value.
void LieMaximum(QScrollBar* barre, SourceReglages& reglages, const QString& champ);
// A panel: the field's number as its text.
void LieNombre(Panneau3D* panneau, SourceReglages& reglages, const QString& champ);
// A colour swatch: the field's colour (0x00BBGGRR) as its background.
void LieNuance(Panneau3D* nuance, SourceReglages& reglages, const QString& champ);
// A picture swatch: the picture `image` gives for the path the text field
// holds, as its background.
void LieImage(Panneau3D* vignette, SourceReglages& reglages, const QString& champ,
              std::function<QPixmap(const QString& chemin)> image);
