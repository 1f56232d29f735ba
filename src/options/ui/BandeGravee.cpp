// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/ui/BandeGravee.h"

#include "platform/NomsAccessibles.h"
#include "platform/PoliceJeu.h"
#include "platform/Twips.h"

#include <QAccessible>
#include <QPainter>
#include <QPalette>

void DessineBandeGravee(QPainter& peintre, int largeur, std::initializer_list<int> hauteursTwips)
{
    // `largeur` is in pixels but the line function takes twips, hence the conversion back.
    for (int y : hauteursTwips)
        DessineLigneGravee(peintre, 0, PixelsVersTwips(largeur), y);
}

void DessineLigneGravee(QPainter& peintre, int x1Twips, int x2Twips, int yTwips)
{
    const int x1 = TwipsVersPixels(x1Twips);
    const int x2 = TwipsVersPixels(x2Twips);
    const int y = TwipsVersPixels(yTwips);
    const int yBlanc = TwipsVersPixels(yTwips + 15);
    // The caller's pen is put back at the end, so lines can be drawn in the middle of other
    // painting.
    peintre.save();
    peintre.setPen(QPen(CouleurWindows(0x404040), 1));
    peintre.drawLine(x1, y, x2, y);
    peintre.setPen(QPen(Qt::white, 1));
    peintre.drawLine(x1, yBlanc, x2, yBlanc);
    peintre.restore();
}

void PrepareDialogue(QWidget* dialogue)
{
    QPalette palette = dialogue->palette();
    const QColor gris = CouleurWindows(0xC0C0C0);
    // Without a group, setColor changes the disabled group too, so the face stays grey there as
    // well.
    palette.setColor(QPalette::Window, gris);
    palette.setColor(QPalette::Button, gris);
    // Greyed controls keep the style's grey text.
    for (QPalette::ColorGroup groupe : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(groupe, QPalette::WindowText, Qt::black);
        palette.setColor(groupe, QPalette::ButtonText, Qt::black);
        palette.setColor(groupe, QPalette::Base, Qt::white);
        palette.setColor(groupe, QPalette::Text, Qt::black);
    }
    dialogue->setPalette(palette);
    dialogue->setAutoFillBackground(true);
    dialogue->setFont(PoliceJeu(8.25, true));
}

QFont PoliceAjustee(const QFont& police, const QString& texte, int largeur)
{
    QFont ajustee = police;
    // At most seven steps from 8.25 points, as 6.5 ends the loop even if the text is still too
    // wide. A font sized in pixels has a point size of -1 and comes back unchanged.
    while (ajustee.pointSizeF() > 6.5 && QFontMetrics(ajustee).horizontalAdvance(texte) > largeur)
        ajustee.setPointSizeF(ajustee.pointSizeF() - 0.25);
    return ajustee;
}

Cadre::Cadre(QWidget* parent, const QString& titre)
    : QWidget(parent)
    , m_titre(titre)
{
    // A group of controls, named by its caption (a reader says it as the
    // focus enters it, and names a pair of options by it).
    DonneRoleAccessible(this, QAccessible::Grouping);
    setAccessibleName(titre);
}

void Cadre::DefinitTitre(const QString& titre)
{
    if (titre == m_titre)
        return;
    m_titre = titre;
    // A reader names the controls inside by the frame they lie in (the
    // group of a pair of options).
    setAccessibleName(titre);
    update();
}

void Cadre::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    const QFontMetrics mesures(font());
    // The top edge runs through the middle of the caption: a text 14 pixels high puts it at 7.
    const int haut = m_titre.isEmpty() ? 0 : mesures.height() / 2;
    // Two pixels are left at the right and bottom, one for drawRect's outline and one for the
    // white copy: in a width of 100 the grey covers columns 0 to 98 and the white 1 to 99.
    const QRect bord = rect().adjusted(0, haut, -2, -2);
    // Etched: a dark grey rectangle with a white one a pixel lower right.
    peintre.setPen(Qt::white);
    // White goes first, so that the grey wins where the two outlines cross.
    peintre.drawRect(bord.translated(1, 1));
    peintre.setPen(CouleurWindows(0x808080));
    peintre.drawRect(bord);
    if (m_titre.isEmpty())
        return;
    const int gauche = TwipsVersPixels(120);
    // Two pixels wider than the text on each side; filling it with the window colour opens a gap
    // in the border behind the caption.
    const QRect zoneTitre(gauche - 2, 0, mesures.horizontalAdvance(m_titre) + 4, mesures.height());
    peintre.fillRect(zoneTitre, palette().color(QPalette::Window));
    peintre.setPen(palette().color(QPalette::WindowText));
    peintre.drawText(zoneTitre, Qt::AlignCenter, m_titre);
}
