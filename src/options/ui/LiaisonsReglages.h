// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Controls bound to settings fields by name: a bound control shows its
// field when bound and whenever the field changes, and writes the field
// when the player changes the control. The settings object brings the value
// into the field's range and tells everyone else (SourceReglages::Change).
//
// `ecritureSuspendue`, when given, holds the writes back while it is true:
// a window that sets its controls by code says so there.
#include "storage/ObjetReglages.h"

class QAbstractButton;
class QButtonGroup;
class QScrollBar;

// A check box: checked for any value but 0; writes 1 or 0.
void LieCase(QAbstractButton* caseACocher, SourceReglages& reglages, const QString& champ,
             const bool* ecritureSuspendue = nullptr);
// Two options of a group, ids 0 and 1: option 1 for any value but 0;
// writes the id checked.
void LieOptions(QButtonGroup* groupe, SourceReglages& reglages, const QString& champ,
                const bool* ecritureSuspendue = nullptr);
// A scroll bar: its value is the field's, within the bar's range.
void LieBarre(QScrollBar* barre, SourceReglages& reglages, const QString& champ,
              const bool* ecritureSuspendue = nullptr);
