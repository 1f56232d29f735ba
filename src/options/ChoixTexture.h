// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the texture chooser offers for each surface of the theme, and the path
// it hands back.
#include <QString>
#include <QStringList>

// The surface a texture is chosen for.
enum class CibleTexture
{
    FondJeu = 0,     // background of the game window (Futur1)
    FondBureau = 1,  // desktop mask (Futur2)
    Titres = 2,      // skin of the panels (Futur4)
};

// The file patterns of the chooser's file list: "skin*.gif", "skin*.bmp",
// "skin*.jpg" for the panels, "texture*.gif", "texture*.bmp" for the others.
QStringList MotifsTexture(CibleTexture cible);

// The text the name panel shows before a pick: "*.gif;*.jpg;*.bmp" for the
// panels, "*.gif;*.bmp" for the others.
QString ExtensionsTexture(CibleTexture cible);

// A file name matches one of the patterns. Letter case is ignored, as on the
// game's home system, so "Texture11.GIF" is offered too.
bool CorrespondMotifTexture(const QString& nomFichier, CibleTexture cible);

// The chosen file: the directory, a separator unless the directory already
// ends with one (a root such as "/" or "C:\"), and the file name.
QString CheminTextureChoisie(const QString& repertoire, const QString& nomFichier);
