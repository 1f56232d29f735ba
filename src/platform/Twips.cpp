// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Twips.h"

#include <QWidget>
#include <cmath>

// Converts places and sizes between twips and pixels, and colours between 32-bit values and
// QColor. The widget functions round each number on its own through TwipsVersPixels and leave a
// null widget alone.
double TwipsParPixel()
{
    return 15.0;
}

int TwipsVersPixels(int twips)
{
    return static_cast<int>(std::lround(twips / TwipsParPixel()));
}

int PixelsVersTwips(int pixels)
{
    return static_cast<int>(std::lround(pixels * TwipsParPixel()));
}

QRect RectangleTwips(int gauche, int haut, int largeur, int hauteur)
{
    // A negative size becomes 0. As each number rounds apart, left 7 and width 7 give 0 and 0,
    // though 14 twips give 1 pixel.
    return QRect(TwipsVersPixels(gauche), TwipsVersPixels(haut),
                 qMax(0, TwipsVersPixels(largeur)), qMax(0, TwipsVersPixels(hauteur)));
}

void PlaceTwips(QWidget* widget, int gauche, int haut, int largeur, int hauteur)
{
    if (widget)
        widget->setGeometry(RectangleTwips(gauche, haut, largeur, hauteur));
}

void DeplaceTwips(QWidget* widget, int gauche, int haut)
{
    if (widget)
        widget->move(TwipsVersPixels(gauche), TwipsVersPixels(haut));
}

void RedimensionneTwips(QWidget* widget, int largeur, int hauteur)
{
    if (widget)
        widget->resize(qMax(0, TwipsVersPixels(largeur)), qMax(0, TwipsVersPixels(hauteur)));
}

QRect GeometrieTwips(const QWidget* widget)
{
    if (!widget)
        return QRect();
    const QRect g = widget->geometry();
    // Rounding is not undone: 100 twips become 7 pixels, which read back as 105.
    return QRect(PixelsVersTwips(g.x()), PixelsVersTwips(g.y()),
                 PixelsVersTwips(g.width()), PixelsVersTwips(g.height()));
}

QColor CouleurWindows(quint32 valeur)
{
    // Red is the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
    return QColor(int(valeur & 0xFF), int((valeur >> 8) & 0xFF), int((valeur >> 16) & 0xFF));
}

quint32 ValeurCouleurWindows(const QColor& couleur)
{
    const QColor c = couleur.toRgb();
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}
