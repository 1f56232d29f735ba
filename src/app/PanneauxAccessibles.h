// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the game's own panels read for a screen reader: a panel takes the
// role, state and press action the main window gives it through dynamic
// properties; the attempt grid reads as a table of its cells. The factory
// installed once makes these interfaces for every panel of the game.
#include "platform/NomsAccessibles.h"

#include <QAccessible>
#include <QString>

#include <functional>
#include <vector>

class QAccessibleInterface;
class QObject;
class QWidget;

namespace PanneauxAccessibles {

// Dynamic properties read by the accessible interface of a panel.
inline constexpr const char* k_role = k_roleAccessible;    // QAccessible::Role
inline constexpr const char* k_inactif = "zirvoInactif";   // greyed command
inline constexpr const char* k_coche = "zirvoCoche";       // toggle on or off
inline constexpr const char* k_cache = k_cacheAccessible;  // out of the word's width: not shown
inline constexpr const char* k_feuille = "zirvoFeuille";   // read as one: its pictures and labels are not children
inline constexpr const char* k_garde = "zirvoGardeFocus";  // keeps the focus over the game's repaints
inline constexpr const char* k_essais = "zirvoEssais";     // the attempt grid: its number of columns (the word's length)
inline constexpr const char* k_case = "zirvoCase";         // a cell of the attempt grid: row * 8 + column
inline constexpr const char* k_ligne = "zirvoLigne";       // the words of each row, for its description
inline constexpr const char* k_saisie = "zirvoSaisie";     // the input row: its letters, read as a text
inline constexpr const char* k_curseur = "zirvoCurseur";   // the input row: the cursor's place in its letters
inline constexpr const char* k_fenetre = "zirvoFenetre";   // the main window: the title it is read by
inline constexpr const char* k_raccourci = "zirvoRaccourci"; // the keys that press it ("Alt+J")
inline constexpr int k_rangees = 6;                         // attempts of a word

// The role `w` reads as; `feuille`: read as one, without its pictures and
// labels as children.
void DonneRole(QWidget* w, QAccessible::Role role, bool feuille = true);
// The cells of table `tableau`, 8 to a row (the attempt grid: it reads as
// many columns as the word has letters).
void DefinitCases(QWidget* tableau, std::vector<QWidget*> cases);
// The press action of control `w` (replaced by a later call).
void DefinitAction(QWidget* w, std::function<void()> action);
// The name and description a screen reader gives `w` (null: nothing),
// set only when they change.
void NommeAccessible(QWidget* w, const QString& nom, const QString& description = QString());
// Runs the press action of `w`, if it has one.
void Declenche(QWidget* w);
// `w` has a press action.
bool AUneAction(const QWidget* w);
// The cell `indice` of table `tableau` as DefinitCases gave it (null: none).
QWidget* CaseTableau(const QWidget* tableau, int indice);

} // namespace PanneauxAccessibles

// The factory Qt asks for the interface of an object (QAccessible::installFactory).
QAccessibleInterface* FabriqueAccessible(const QString& classe, QObject* objet);
