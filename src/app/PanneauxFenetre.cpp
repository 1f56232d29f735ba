// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PanneauxFenetre.h"

#include "platform/Twips.h"

namespace PanneauxFenetre {

// Holds the colours and the maker functions that the window's regions share. NouvelleEtiquette
// builds on NouveauPanneau, so naming and placing in twips happen in one place for panels and
// labels alike.
const QColor Noir(0, 0, 0);
const QColor Gris(0x80, 0x80, 0x80);
const QColor GrisClair = CouleurWindows(12632256);
// Windows colour numbers keep red in the low byte and blue in the third, so 0x00FF0000 is blue,
// not red.
const QColor Bleu = CouleurWindows(0x00FF0000);
const QColor RougeFonce = CouleurWindows(0x000000C0);

Panneau3D* NouveauPanneau(QWidget* parent, const QString& nom, int gauche, int haut, int largeur, int hauteur)
{
    auto* p = new Panneau3D(parent);
    p->setObjectName(nom);
    PlaceTwips(p, gauche, haut, largeur, hauteur);
    return p;
}

QString Nom(const char* base, int indice)
{
    // Nom("Case", 3) gives "Case(3)".
    return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(indice);
}

Panneau3D* NouvelleEtiquette(QWidget* parent, const QString& nom, int gauche, int haut, int largeur, int hauteur,
                             const QFont& police)
{
    Panneau3D* p = NouveauPanneau(parent, nom, gauche, haut, largeur, hauteur);
    p->DefinitFondTransparent(true);
    p->DefinitPolice(police);
    p->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    return p;
}

} // namespace PanneauxFenetre
