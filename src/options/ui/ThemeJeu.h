// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The visual theme of the game: the three pictures it can tile or lay on its
// surfaces, and how they are applied.
//
//   the game texture (Futur1), tiled over the game window when TypColJeu is 1;
//   the desktop texture (Futur2), tiled over the desktop mask when TypColBur is 1;
//   the skin (Futur4), laid stretched on the game's panels when TypColTxt is 1.
//
// Each picture holder keeps its picture for the whole run. An empty holder
// tiles as its own plain colour: dark grey for the game, black for the mask,
// dark green for the skin.
#include "storage/Configuration.h"

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QString>

#include <array>
#include <functional>

class Panneau3D;
class QPainter;
class QWidget;

class ThemeJeu
{
public:
    // The picture of a holder; a null picture while the holder is empty.
    QPixmap Image(TextureConfiguration texture) const;
    // The colour of an empty holder.
    static QColor CouleurVide(TextureConfiguration texture);

    // Loads a picture file into a holder. A file that does not exist (or an
    // empty path) empties the holder and returns true; a file that exists
    // but cannot be decoded (LitImage) leaves the holder as it was and
    // returns false.
    bool ChargeFichier(TextureConfiguration texture, const QString& chemin);

    // The loader the configuration reader calls for the three pictures of
    // the record (LitConfiguration's `chargeTexture`): a picture that cannot
    // be decoded empties its holder, so that surface shows its plain colour.
    ChargeTexture Chargeur();

    // Picture files beyond this are not decoded (nor pictures beyond
    // k_pixelsImageMaxi pixels, ImageBornee.h).
    static constexpr qint64 k_tailleMaxiFichier = 16 * 1024 * 1024;

    // A picture file decoded, or a null picture when the file is missing, is
    // not a picture the game can read (GIF, BMP, JPEG or PNG, told by its
    // content whatever its name), or is larger than the limits above (its
    // size is read from its header, before any decoding).
    static QPixmap LitImage(const QString& chemin);

private:
    std::array<QPixmap, 3> m_images;
};

// The background of the game window: the plain colour, or, when `texture` is
// set, the game texture tiled from the window's top-left corner over the
// colour of its holder (an empty holder: that colour alone). It is painted
// from the tile itself at each paint (PeintFondJeu): no picture of the
// window's size is kept, and a window that grows stays covered.
struct FondFenetreJeu
{
    bool texture = false;
    QPixmap tuile;
    QColor couleurVide;
    QColor couleur;
};

// The background for the settings: the colour MaxiJoueur while TypColJeu is
// not "1", else the game texture (an empty holder shows as dark grey).
FondFenetreJeu CalculeFondJeu(const Reglages& reglages, const ThemeJeu& theme);

// Paints the background over the area (0, 0, zone) of the painter's device;
// only what lies in the painter's clip (the region being repainted) costs.
void PeintFondJeu(QPainter& peintre, const FondFenetreJeu& fond, QSize zone);

// The skin laid on every panel of the list (stretched over each panel), then
// the letters of the visual keyboard laid out again. An empty skin holder
// leaves the panels plain.
void PoseTextureTitres(const ThemeJeu& theme, const QList<Panneau3D*>& panneaux,
                       const std::function<void()>& disposeClavier);

// The skin taken off every panel of the list, then the keyboard laid out again.
void OteTextureTitres(const QList<Panneau3D*>& panneaux, const std::function<void()>& disposeClavier);

// Run by the game window each time it becomes active: returns the background
// it must paint (CalculeFondJeu), and lays the skin on its panels
// or takes it off (TypColTxt "1" or not), then has its keyboard laid out again.
FondFenetreJeu AppliqueTheme(const Reglages& reglages, const ThemeJeu& theme, const QList<Panneau3D*>& panneaux,
                             const std::function<void()>& disposeClavier);
