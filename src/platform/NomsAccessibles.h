// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says of a window's controls: names and descriptions
// given in the window's language, for the controls whose caption is a
// picture, a separate panel or nothing at all.
#include <QString>
#include <QStringList>

class QWidget;

// The dynamic property that gives a widget of the game the accessible role
// it holds (a QAccessible::Role): the game's accessible factory reads it.
inline constexpr const char* k_roleAccessible = "zirvoRole";
// The dynamic property that keeps a panel out of a screen reader's sight (a
// caption that the control beside it already reads).
inline constexpr const char* k_cacheAccessible = "zirvoCache";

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

class QListWidget;


// Says `texte` through the screen reader, at once, as a notification of
// `fenetre`: for what a window shows of itself that no control reads (the
// outcome of a command). Nothing is shown.
void AnnonceAuLecteur(QWidget* fenetre, const QString& texte);

// A list that only a screen reader sees: out of the window's visible area, a
// Tab stop named `nom`, its rows walked with the arrow keys. For what a
// window shows as a table of panels that no control reads (scores, figures).
QListWidget* ListeLue(QWidget* fenetre, const QString& nom);
// Gives the list its rows, keeping the current row where there still is one.
void DefinitLignesLues(QListWidget* liste, const QStringList& lignes);
