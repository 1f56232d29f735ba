// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small makers every region of the main window builds its controls with:
// a named panel placed in twips, a transparent label over a panel, and the
// colours the regions share.
#include "platform/Panneau3D.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace PanneauxFenetre {

extern const QColor Noir;
extern const QColor Gris;
extern const QColor GrisClair;   // &H00C0C0C0&
extern const QColor Bleu;
extern const QColor RougeFonce;

Panneau3D* NouveauPanneau(QWidget* parent, const QString& nom, int gauche, int haut, int largeur, int hauteur);
// "Base(indice)", the name of a control of an array.
QString Nom(const char* base, int indice);
// A label over a panel: transparent, and the mouse goes to the panel.
Panneau3D* NouvelleEtiquette(QWidget* parent, const QString& nom, int gauche, int haut, int largeur, int hauteur,
                             const QFont& police);

} // namespace PanneauxFenetre
