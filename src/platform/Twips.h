// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Places, sizes and colours as the game's windows give them: places and sizes
// in twips, colours as 32-bit values 0x00BBGGRR (written &H00BBGGRR& or as a
// decimal number in the configuration file).
//
// Qt's logical pixels already follow the screen's scale factor, so the game
// works at 96 logical dots per inch: 15 twips make one logical pixel on every
// screen, and a high-density screen simply draws each logical pixel bigger.
#include <QColor>
#include <QRect>
#include <QtGlobal>

class QWidget;

// Twips in one logical pixel (15 at 96 dots per inch). Every conversion below
// goes through this one function.
double TwipsParPixel();

// Twips to logical pixels, to the nearest pixel (halves away from zero), and back.
int TwipsVersPixels(int twips);
int PixelsVersTwips(int pixels);

// A rectangle given in twips, in logical pixels. Each of the four numbers is
// converted on its own, as the game's windows place each control on its own.
QRect RectangleTwips(int gauche, int haut, int largeur, int hauteur);

// Places and sizes a widget from twips, relative to its parent (for a top-level
// window: its client area on the screen).
void PlaceTwips(QWidget* widget, int gauche, int haut, int largeur, int hauteur);
void DeplaceTwips(QWidget* widget, int gauche, int haut);
void RedimensionneTwips(QWidget* widget, int largeur, int hauteur);

// The place and size of a widget, in twips (the reverse of PlaceTwips).
QRect GeometrieTwips(const QWidget* widget);

// 0x00BBGGRR to a colour and back. Only the three low bytes carry the colour;
// a value with a non-zero top byte (a damaged or hand-edited setting) keeps
// its low three bytes. The colour's alpha is not kept: the result is opaque.
QColor CouleurWindows(quint32 valeur);
quint32 ValeurCouleurWindows(const QColor& couleur);
