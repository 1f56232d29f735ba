// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Forme.h"

#include <QPainter>
#include <QPainterPath>

// Draws one shape from stored properties. The setters keep each new value but ask for a repaint
// only when it can show, so a colour set while its fill or border is off appears once that part is
// turned on. DefinitMarque and Efface only combine these setters, and paintEvent reads the result.
Forme::Forme(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setFocusPolicy(Qt::NoFocus);
}

void Forme::DefinitType(TypeForme type)
{
    if (type == m_type)
        return;
    m_type = type;
    if (Marquee())
        update();
}

void Forme::DefinitCouleurRemplissage(const QColor& couleur)
{
    if (couleur == m_couleurRemplissage)
        return;
    m_couleurRemplissage = couleur;
    if (m_remplissagePlein)
        update();
}

void Forme::DefinitRemplissagePlein(bool plein)
{
    if (plein == m_remplissagePlein)
        return;
    m_remplissagePlein = plein;
    update();
}

void Forme::DefinitCouleurBordure(const QColor& couleur)
{
    if (couleur == m_couleurBordure)
        return;
    m_couleurBordure = couleur;
    if (m_bordureVisible)
        update();
}

void Forme::DefinitBordureVisible(bool visible)
{
    if (visible == m_bordureVisible)
        return;
    m_bordureVisible = visible;
    update();
}

void Forme::DefinitLargeurBordure(int pixels)
{
    pixels = qMax(1, pixels);
    if (pixels == m_largeurBordure)
        return;
    m_largeurBordure = pixels;
    if (m_bordureVisible)
        update();
}

void Forme::DefinitMarque(TypeForme type, const QColor& couleur)
{
    // Set field by field: each setter repaints only when it changes something.
    DefinitType(type);
    DefinitCouleurRemplissage(couleur);
    DefinitCouleurBordure(couleur);
    DefinitRemplissagePlein(true);
    DefinitBordureVisible(true);
}

void Forme::Efface()
{
    // The type, colours and border width stay as they were; only the two visibility flags change.
    DefinitRemplissagePlein(false);
    DefinitBordureVisible(false);
}

void Forme::paintEvent(QPaintEvent*)
{
    if (!Marquee())
        return;
    QRect zone = rect();
    if (m_type == TypeForme::Carre || m_type == TypeForme::Cercle) {
        const int cote = qMin(zone.width(), zone.height());
        // An area of 31 × 20 gives a side of 20 placed at x = 5, y = 0.
        zone = QRect((zone.width() - cote) / 2, (zone.height() - cote) / 2, cote, cote);
    }
    // Half the shorter side at most, or the inner rectangle would turn inside out: a width of 5 in
    // a 10 × 6 shape is cut to 3.
    const int trait = m_bordureVisible ? qMin(m_largeurBordure, qMin(zone.width(), zone.height()) / 2) : 0;
    QPainter peintre(this);

    if (m_type == TypeForme::Rectangle || m_type == TypeForme::Carre) {
        // Whole pixels: the border is a frame inside the shape's rectangle.
        const QRect dedans = zone.adjusted(trait, trait, -trait, -trait);
        if (m_remplissagePlein)
            peintre.fillRect(dedans, m_couleurRemplissage);
        if (trait > 0) {
            QPainterPath cadre;
            // The inner rectangle is covered twice, so this rule leaves it out and a transparent
            // fill stays transparent.
            cadre.setFillRule(Qt::OddEvenFill);
            cadre.addRect(zone);
            cadre.addRect(dedans);
            peintre.fillPath(cadre, m_couleurBordure);
        }
        return;
    }

    // Ovals and circles, anti-aliased; the border lies inside the rectangle.
    const QRectF ovale = QRectF(zone).adjusted(trait / 2.0, trait / 2.0, -trait / 2.0, -trait / 2.0);
    peintre.setRenderHint(QPainter::Antialiasing, true);
    // No border needs NoPen, since a QPen of width 0 still draws a one-pixel line.
    peintre.setPen(trait > 0 ? QPen(m_couleurBordure, trait) : QPen(Qt::NoPen));
    peintre.setBrush(m_remplissagePlein ? QBrush(m_couleurRemplissage) : QBrush(Qt::NoBrush));
    peintre.drawEllipse(ovale);
}
