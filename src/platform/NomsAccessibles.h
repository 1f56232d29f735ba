// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says of a window's controls: names and descriptions
// given in the window's language, for the controls whose caption is a
// picture, a separate panel or nothing at all.
#include <QString>

class QWidget;

// The dynamic property that gives a widget of the game the accessible role
// it holds (a QAccessible::Role): the game's accessible factory reads it.
inline constexpr const char* k_roleAccessible = "zirvoRole";

// Gives `controle` the accessible role `role` (a QAccessible::Role), for a
// widget whose class reads as nothing in particular: a frame that groups
// controls reads as a group, by its name.
void DonneRoleAccessible(QWidget* controle, int role);

// The French text for language 0, the English one otherwise.
QString SelonLangue(int langue, const char* francais, const char* anglais);

// Gives `controle` (when there is one) its accessible name, and its
// description when one is given.
void NommeControle(QWidget* controle, const QString& nom, const QString& description = QString());

// A focus trap (an invisible button that holds the focus so that Enter does
// nothing as the window opens): named after the window, with the way to its
// controls as description.
void NommePiegeFocus(QWidget* piege, const QString& titreFenetre, int langue);
