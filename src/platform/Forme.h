// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A shape drawn on its container: the marks of the grid cells (red square,
// green oval) and the shapes of the logo tiles (the ranking gauge).
//
// A shape has a fill (opaque in its fill colour, or transparent) and a border
// (in its border colour and width, or none). With a transparent fill and no
// border it shows nothing: that is the "no mark" state. Like the shapes of
// the game's original windows it never takes the mouse: presses and moves go
// to the panel under it. It is drawn where it stands in its parent's stacking
// order, so create it before the label it must stay behind (or lower() it).
#include <QColor>
#include <QWidget>

class Forme : public QWidget
{
    Q_OBJECT

public:
    // Carre and Cercle take the largest square that fits, centred.
    enum class TypeForme { Rectangle, Carre, Ovale, Cercle };

    explicit Forme(QWidget* parent = nullptr);

    void DefinitType(TypeForme type);
    TypeForme Type() const { return m_type; }
    void DefinitCouleurRemplissage(const QColor& couleur);
    QColor CouleurRemplissage() const { return m_couleurRemplissage; }
    void DefinitRemplissagePlein(bool plein);  // false: transparent fill
    bool RemplissagePlein() const { return m_remplissagePlein; }
    void DefinitCouleurBordure(const QColor& couleur);
    QColor CouleurBordure() const { return m_couleurBordure; }
    void DefinitBordureVisible(bool visible);
    bool BordureVisible() const { return m_bordureVisible; }
    void DefinitLargeurBordure(int pixels);  // at least 1
    int LargeurBordure() const { return m_largeurBordure; }

    // A mark: the form, filled and outlined in one colour.
    void DefinitMarque(TypeForme type, const QColor& couleur);
    // No mark: transparent fill and no border.
    void Efface();
    // Something is drawn (an opaque fill or a border).
    bool Marquee() const { return m_remplissagePlein || m_bordureVisible; }

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    TypeForme m_type = TypeForme::Rectangle;
    QColor m_couleurRemplissage = Qt::black;
    bool m_remplissagePlein = false;
    QColor m_couleurBordure = Qt::black;
    bool m_bordureVisible = true;
    int m_largeurBordure = 1;
};
